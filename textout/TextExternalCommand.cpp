/*
 * Turns a command line into an argument vector with shell-like quoting, puts a file path in place
 * of the %FILE% placeholder, writes text in a chosen character code to a new temporary file, and
 * starts a program without a shell. BuildArgv splits first and substitutes afterwards, and Start
 * converts each word to file name bytes before handing the vector to the toolkit. JoinForDisplay
 * turns a vector back into one line, quoting words so SplitWords would split it the same way.
 */
#include "textout/TextExternalCommand.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#ifdef __UNIX__
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "qol/qolCharCode.h"
#include "qol/qolFileNameConv.h"

namespace {
const wxString kFilePlaceholder = "%FILE%";

bool IsBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

#ifdef __UNIX__
// Loops because write may take fewer bytes than asked; EINTR is retried, and a zero return counts
// as failure so the loop cannot spin.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
#endif
}  // namespace

std::vector<wxString> TextExternalCommand::SplitWords(const wxString& command) {
  std::vector<wxString> words;
  wxString word;
  bool inWord = false;  // a word is open even when it is still empty ("")
  const size_t n = command.length();
  for (size_t i = 0; i < n; ++i) {
    const wxUniChar c = command[i];
    if (IsBlank(c)) {
      // Runs of blanks add no words; only quotes make an empty word: a  '' gives "a" and "".
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    // Single quotes copy everything literally up to the closing quote; an unclosed quote runs to
    // the end of the line.
    if (c == '\'') {
      for (++i; i < n && command[i] != '\''; ++i) word += command[i];
    } else if (c == '"') {
      for (++i; i < n && command[i] != '"'; ++i) {
        const wxUniChar d = command[i];
        if (d == '\\' && i + 1 < n) {
          const wxUniChar e = command[i + 1];
          if (e == '\\' || e == '"' || e == '$' || e == '`') {
            word += e;
            ++i;
            continue;
          }
        }
        word += d;
      }
    } else if (c == '\\') {
      // An unquoted backslash takes the next character literally; a trailing one is dropped.
      if (i + 1 < n) word += command[++i];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::vector<wxString> TextExternalCommand::BuildArgv(const wxString& command, const wxString& path) {
  std::vector<wxString> argv = SplitWords(command);
  // Substituting after splitting keeps a path with spaces or quotes as one word, and also fills a
  // placeholder inside a word such as --in=%FILE%.
  for (wxString& word : argv) word.Replace(kFilePlaceholder, path);
  return argv;
}

wxString TextExternalCommand::JoinForDisplay(const std::vector<wxString>& argv) {
  wxString line;
  for (const wxString& word : argv) {
    if (!line.empty()) line += ' ';
    // Empty words and words with blanks, quotes or backslashes are single-quoted, an inner quote
    // becoming '\'': it's shows as 'it'\''s'.
    if (word.empty() || word.find_first_of(" \t'\"\\") != wxString::npos) {
      wxString quoted = word;
      quoted.Replace("'", "'\\''");
      line << '\'' << quoted << '\'';
    } else {
      line += word;
    }
  }
  return line;
}

TextExternalCommand::FileResult TextExternalCommand::WriteTempFile(const wxString& dir, const wxString& text,
                                                                   CharCodeId code, bool bom) {
  FileResult result;
  std::string bytes = bom ? qolCharCode::GetBom(code) : std::string();
  std::string body;
  // replaced records that Encode returned false; the body it produced is still written.
  result.replaced = !qolCharCode::Encode(text, code, body);
  bytes += body;
#ifdef __UNIX__
  // mkstemps creates the file exclusively with mode 0600 under a name no
  // other process can have taken, so nobody else can read the list or slip
  // a link in its place. The ".txt" ending lets the desktop's opener pick
  // its program for plain text.
  std::string pattern = qolFileNameConv::ToBytes(wxFileName(dir, "qoXXXXXX.txt").GetFullPath());
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // The suffix length 4 keeps ".txt" out of the characters mkstemps replaces.
  const int fd = mkstemps(name.data(), 4);
  if (fd < 0) return result;
  fchmod(fd, S_IRUSR | S_IWUSR);
  result.path = qolFileNameConv::FromBytes(name.data());
  const bool wrote = WriteAll(fd, bytes);
  // close is checked as well, since a write error can surface only there; written needs both.
  result.written = close(fd) == 0 && wrote;
#else
  wxFile file;
  result.path = wxFileName::CreateTempFileName(wxFileName(dir, "qo").GetFullPath(), &file);
  if (result.path.empty()) return result;
  const bool wrote = file.Write(bytes.data(), bytes.size()) == bytes.size();
  result.written = file.Close() && wrote;
#endif
  return result;
}

wxString TextExternalCommand::FindProgram(const wxString& name) {
  if (name.empty()) return wxString();
  // A name with a path separator is used as given, never searched on PATH.
  if (name.Contains(wxFILE_SEP_PATH)) return wxFileName::IsFileExecutable(name) ? name : wxString();
  wxString pathList;
  if (!wxGetEnv("PATH", &pathList)) return wxString();
  for (const wxString& dir : wxSplit(pathList, wxPATH_SEP[0], '\0')) {
    // An empty PATH entry stands for the current directory.
    const wxString candidate = wxFileName(dir.empty() ? wxString(".") : dir, name).GetFullPath();
    if (wxFileName::FileExists(candidate) && wxFileName::IsFileExecutable(candidate)) return candidate;
  }
  return wxString();
}

bool TextExternalCommand::Start(const std::vector<wxString>& argv) {
  // The toolkit starts a program asynchronously without telling whether
  // it could run it, so a program that isn't there is caught first.
  if (argv.empty() || FindProgram(argv.front()).empty()) return false;
  std::vector<std::string> bytes;
  // Arguments become file name bytes so the program receives a path with the same bytes the file
  // system holds.
  for (const wxString& word : argv) bytes.push_back(qolFileNameConv::ToBytes(word));
  std::vector<const char*> pointers;
  for (const std::string& word : bytes) pointers.push_back(word.c_str());
  pointers.push_back(nullptr);
  // An asynchronous wxExecute returns the new process id, so only a positive result counts as
  // started.
  return wxExecute(pointers.data(), wxEXEC_ASYNC) > 0;
}
