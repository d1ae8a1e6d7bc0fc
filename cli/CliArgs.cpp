#include "cli/CliArgs.h"

CliArgs::CliArgs(std::vector<wxString> arguments) : args(std::move(arguments)), operandsFrom(args.size()) {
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
