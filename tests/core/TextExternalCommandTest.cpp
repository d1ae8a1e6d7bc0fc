// The external command of the text output: splitting the configured command
// into words, the temporary file, and a real program started on it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "qol/qolCharCode.h"
#include "support/TestPaths.h"
#include "textout/TextExternalCommand.h"

namespace {
using Words = std::vector<wxString>;

std::string Utf8(const wxString& s) { return s.utf8_string(); }

// Waits until the file has the expected bytes; false after the timeout.
bool WaitForContent(const std::string& path, const std::string& bytes, long timeoutMs = 10000) {
  wxStopWatch watch;
  while (testsupport::ReadFile(path) != bytes) {
    if (watch.Time() > timeoutMs) return false;
    wxMilliSleep(10);
  }
  return true;
}

// A program that copies the file it is given to $DEST, through a second name
// so that the test never sees half a copy.
std::string WriteCopyScript(const std::string& dir, const std::string& dest) {
  const std::string script = dir + "/copy it.sh";
  EXPECT_TRUE(testsupport::WriteFile(
      script, "#!/bin/sh\ncp \"$1\" \"" + dest + ".part\" && mv \"" + dest + ".part\" \"" + dest + "\"\n"));
  chmod(script.c_str(), 0700);
  return script;
}
}  // namespace

TEST(TextExternalCommand, SplitsWordsLikeAShell) {
  struct Case {
    const char* command;
    Words words;
  };
  const Case cases[] = {
      {"xdg-open %FILE%", {"xdg-open", "%FILE%"}},
      {"  a \t b  ", {"a", "b"}},
      {"'my editor' \"%FILE%\"", {"my editor", "%FILE%"}},
      {"a'b c'd", {"ab cd"}},
      {"say \"x \\\"y\\\" \\z\"", {"say", "x \"y\" \\z"}},
      {"one\\ word 'back\\slash'", {"one word", "back\\slash"}},
      {"prog '' \"\"", {"prog", "", ""}},
      {"", {}},
      {"   ", {}},
      {"'unclosed quote", {"unclosed quote"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextExternalCommand::SplitWords(c.command), c.words) << c.command;
}

TEST(TextExternalCommand, ReplacesFileInsideWordsAfterSplitting) {
  // Blanks, quotes and a "$" in the path stay inside one argument.
  const wxString path = "/tmp/a dir/it's \"$HOME\".txt";
  struct Case {
    const char* command;
    Words argv;
  };
  const Case cases[] = {
      {"view %FILE%", {"view", path}},
      {"view '%FILE%'", {"view", path}},
      {"view --file=%FILE% -x", {"view", "--file=" + path, "-x"}},
      {"diff %FILE% %FILE%", {"diff", path, path}},
      {"'my viewer' --new", {"my viewer", "--new"}},  // no placeholder: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(TextExternalCommand::BuildArgv(c.command, path), c.argv) << c.command;
  EXPECT_EQ(TextExternalCommand::JoinForDisplay({"view", "a b", "it's", "plain"}),
            "view 'a b' 'it'\\''s' plain");
}

TEST(TextExternalCommand, TempFileIsNewPrivateAndInTheChosenCode) {
  const std::string dir = testsupport::MakeTempDir("text cmd");
  const wxString wdir = wxString::FromUTF8(dir);
  const wxString text = wxString::FromUTF8("abc \xE3\x81\x82\r\n");
  const TextExternalCommand::FileResult a = TextExternalCommand::WriteTempFile(wdir, text, CharCode::ShiftJis, true);
  const TextExternalCommand::FileResult b = TextExternalCommand::WriteTempFile(wdir, text, CharCode::Utf16LE, true);
  ASSERT_TRUE(a.written);
  ASSERT_TRUE(b.written);
  EXPECT_FALSE(a.replaced);
  EXPECT_NE(a.path, b.path);
  EXPECT_TRUE(a.path.StartsWith(wdir + "/qo"));
  EXPECT_TRUE(a.path.EndsWith(".txt"));
  struct stat st{};
  ASSERT_EQ(stat(Utf8(a.path).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Shift_JIS has no byte order mark; UTF-16LE has one.
  EXPECT_EQ(testsupport::ReadFile(Utf8(a.path)), std::string("abc \x82\xA0\r\n"));
  EXPECT_EQ(testsupport::ReadFile(Utf8(b.path)),
            std::string("\xFF\xFE" "a\0b\0c\0 \0\x42\x30\r\0\n\0", 16));

  // Characters the code can't hold are replaced and reported; the file is
  // still written.
  const TextExternalCommand::FileResult c = TextExternalCommand::WriteTempFile(wdir, text, CharCode::Ascii, true);
  EXPECT_TRUE(c.written);
  EXPECT_TRUE(c.replaced);
  EXPECT_EQ(testsupport::ReadFile(Utf8(c.path)).substr(0, 4), "abc ");
}

TEST(TextExternalCommand, TempFileFailsInAMissingDirectory) {
  const std::string dir = testsupport::MakeTempDir("text cmd") + "/missing";
  const TextExternalCommand::FileResult r =
      TextExternalCommand::WriteTempFile(wxString::FromUTF8(dir), "x", CharCode::Utf8, false);
  EXPECT_TRUE(r.path.empty());
  EXPECT_FALSE(r.written);
}

TEST(TextExternalCommand, StartsAProgramOnTheFileAsOneArgument) {
  // The temporary directory's name holds blanks and a quote: the program
  // must still get the whole path as its first argument.
  const std::string dir = testsupport::MakeTempDir("tmp dir 'with' blanks");
  const std::string dest = dir + "/copied.txt";
  const std::string script = WriteCopyScript(dir, dest);
  const wxString text = wxString::FromUTF8("line 1\r\n\xE6\x97\xA5\xE6\x9C\xAC.txt\r\n");
  const TextExternalCommand::FileResult file =
      TextExternalCommand::WriteTempFile(wxString::FromUTF8(dir), text, CharCode::Utf8, false);
  ASSERT_TRUE(file.written);
  const std::vector<wxString> argv = TextExternalCommand::BuildArgv(
      "\"" + wxString::FromUTF8(script) + "\" %FILE% \"ignored $(touch " + wxString::FromUTF8(dir) + "/x)\"", file.path);
  ASSERT_EQ(argv.size(), 3u);
  ASSERT_TRUE(TextExternalCommand::Start(argv));
  EXPECT_TRUE(WaitForContent(dest, testsupport::ReadFile(Utf8(file.path))));
  EXPECT_EQ(testsupport::ReadFile(dest), Utf8(text));
  // No shell ever saw the words.
  EXPECT_TRUE(testsupport::ReadFile(dir + "/x").empty());
  struct stat st{};
  EXPECT_NE(stat((dir + "/x").c_str(), &st), 0);
}

TEST(TextExternalCommand, AsciiWithAJapaneseNameStillRuns) {
  const std::string dir = testsupport::MakeTempDir("ascii");
  const std::string dest = dir + "/copied.txt";
  const std::string script = WriteCopyScript(dir, dest);
  const wxString text = wxString::FromUTF8("/data/\xE6\x97\xA5\xE6\x9C\xAC.txt\r\n");
  const TextExternalCommand::FileResult file =
      TextExternalCommand::WriteTempFile(wxString::FromUTF8(dir), text, CharCode::Ascii, true);
  EXPECT_TRUE(file.written);
  EXPECT_TRUE(file.replaced);
  std::string expected;
  qolCharCode::Encode(text, CharCode::Ascii, expected);
  ASSERT_TRUE(TextExternalCommand::Start(TextExternalCommand::BuildArgv("\"" + wxString::FromUTF8(script) + "\" %FILE%", file.path)));
  EXPECT_TRUE(WaitForContent(dest, expected));
}

TEST(TextExternalCommand, ProgramsThatCantStart) {
  const std::string dir = testsupport::MakeTempDir("nostart");
  const std::string plain = dir + "/not executable";
  ASSERT_TRUE(testsupport::WriteFile(plain, "#!/bin/sh\n"));
  chmod(plain.c_str(), 0600);
  const std::vector<Words> cases = {
      {},
      {"vellumix-no-such-program-here", "x"},
      {wxString::FromUTF8(dir + "/missing"), "x"},
      {wxString::FromUTF8(plain), "x"},
      {wxString::FromUTF8(dir)},  // a directory
  };
  for (const Words& argv : cases) {
    EXPECT_FALSE(TextExternalCommand::Start(argv)) << (argv.empty() ? std::string() : Utf8(argv[0]));
  }
  // A program found on PATH by its bare name.
  EXPECT_FALSE(TextExternalCommand::FindProgram("sh").empty());
}
