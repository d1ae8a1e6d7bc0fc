#include "cli/CliArgs.h"

namespace {
// Whether `word` is a bundle of the command's short options: every letter
// up to the first one that takes a value is one of them.
bool IsBundle(const wxString& word, const wxString& switches, const wxString& valued) {
  for (size_t k = 1; k < word.length(); ++k) {
    if (valued.Find(word[k]) != wxNOT_FOUND) return true;
    if (switches.Find(word[k]) == wxNOT_FOUND) return false;
  }
  return true;
}

// Splits every combined short option word before "--" into single options:
// "-rt" gives "-r", "-t"; at a letter that takes a value the rest of the
// word is that value ("-j4" gives "-j", "4"). A word with a letter the
// command doesn't know stays whole.
std::vector<wxString> SplitShortOptions(const std::vector<wxString>& words, const wxString& switches,
                                        const wxString& valued) {
  std::vector<wxString> split;
  split.reserve(words.size());
  bool operands = false;
  for (const wxString& word : words) {
    if (word == "--") operands = true;
    if (operands || word.length() <= 2 || word[0] != '-' || word[1] == '-' ||
        !IsBundle(word, switches, valued)) {
      split.push_back(word);
      continue;
    }
    for (size_t k = 1; k < word.length(); ++k) {
      const wxUniChar letter = word[k];
      split.push_back(wxString("-") + letter);
      if (valued.Find(letter) != wxNOT_FOUND) {
        if (k + 1 < word.length()) split.push_back(word.Mid(k + 1));
        break;
      }
    }
  }
  return split;
}
}  // namespace

CliArgs::CliArgs(std::vector<wxString> arguments, const wxString& switches, const wxString& valued)
    : args(SplitShortOptions(arguments, switches, valued)), operandsFrom(args.size()) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      operandsFrom = i;
      break;
    }
  }
}

bool CliArgs::IsName(const wxString& arg, const wxString& shortName, const wxString& longName) const {
  return (!shortName.empty() && arg == "-" + shortName) || (!longName.empty() && arg == "--" + longName);
}

bool CliArgs::TakeSwitch(const wxString& shortName, const wxString& longName) {
  bool found = false;
  for (size_t i = 0; i < operandsFrom;) {
    if (IsName(args[i], shortName, longName)) {
      args.erase(args.begin() + i);
      --operandsFrom;
      found = true;
    } else {
      ++i;
    }
  }
  return found;
}

bool CliArgs::TakeValue(const wxString& shortName, const wxString& longName, wxString* value, bool* missing) {
  *missing = false;
  bool found = false;
  const wxString withEquals = "--" + longName + "=";
  for (size_t i = 0; i < operandsFrom;) {
    if (!longName.empty() && args[i].StartsWith(withEquals)) {
      *value = args[i].Mid(withEquals.length());
      args.erase(args.begin() + i);
      --operandsFrom;
      found = true;
    } else if (IsName(args[i], shortName, longName)) {
      if (i + 1 >= operandsFrom) {
        *missing = true;
        return false;
      }
      *value = args[i + 1];
      args.erase(args.begin() + i, args.begin() + i + 2);
      operandsFrom -= 2;
      found = true;
    } else {
      ++i;
    }
  }
  return found;
}

wxString CliArgs::FirstUnknownOption() const {
  for (size_t i = 0; i < operandsFrom; ++i) {
    if (args[i].length() > 1 && args[i][0] == '-') return args[i];
  }
  return wxString();
}

std::vector<wxString> CliArgs::Operands() const {
  std::vector<wxString> result;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i == operandsFrom) continue;  // the "--" itself
    result.push_back(args[i]);
  }
  return result;
}
