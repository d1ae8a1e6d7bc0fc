// Finding the help book: the interface's language before English, the
// program's folder before the installed data folder, and the places named
// when there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/filename.h>

#include "qol/qolHelpBook.h"
#include "support/TestPaths.h"

namespace {
std::string BookIn(const std::string& dir, const std::string& language) {
  return dir + "/docs/" + language + "/vellumix.htb";
}

// Writes a book at each of `books` ("program/ja", "data/en", ...) below a
// fresh folder and returns that folder.
std::string MakeBooks(const std::vector<std::string>& books) {
  const std::string root = testsupport::MakeTempDir("help");
  for (const std::string& book : books) {
    const std::string where = root + "/" + book.substr(0, book.find('/'));
    const std::string path = BookIn(where, book.substr(book.find('/') + 1));
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(testsupport::WriteFile(path, "PK"));
  }
  return root;
}
}  // namespace

TEST(qolHelpBook, LanguageIsTheLocalesFirstTwoLetters) {
  const struct {
    const char* canonicalName;
    const char* language;
  } cases[] = {
      {"ja_JP", "ja"}, {"JA", "ja"}, {"en_GB", "en"}, {"pt_BR", "pt"},
      // No locale, or a name that would not be a plain folder name.
      {"", ""}, {"C", ""}, {"./", ""}, {"..", ""}, {"1a", ""}, {"/e", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qolHelpBook::LanguageOf(c.canonicalName), c.language) << c.canonicalName;
}

TEST(qolHelpBook, FindsTheLanguageFirstThenEnglishProgramFolderFirst) {
  const struct {
    std::vector<std::string> books;
    const char* language;
    const char* found;  // "" when none is found
  } cases[] = {
      {{"program/ja", "program/en", "data/ja"}, "ja_JP", "program/ja"},
      // The language wins over the folder: an installed Japanese book
      // before the English one beside the program.
      {{"data/ja", "program/en"}, "ja_JP", "data/ja"},
      {{"program/en", "data/en"}, "ja", "program/en"},
      {{"data/en"}, "ja", "data/en"},
      {{"program/ja", "program/en"}, "", "program/en"},
      {{"program/ja", "program/en"}, "C", "program/en"},
      {{"program/de"}, "ja", ""},
      {{}, "en_US", ""},
  };
  for (const auto& c : cases) {
    const std::string root = MakeBooks(c.books);
    const qolHelpBook book(root + "/program", root + "/data");
    const std::string found = c.found;
    const std::string expected =
        found.empty() ? std::string() : BookIn(root + "/" + found.substr(0, found.find('/')), found.substr(found.find('/') + 1));
    EXPECT_EQ(book.Find(c.language), expected) << c.language << " " << found;
  }
}

TEST(qolHelpBook, CandidatesNameEveryPlaceOnceInSearchOrder) {
  const qolHelpBook book("/opt/v/bin", "/usr/share/vellumix/");
  const wxArrayString ja = book.Candidates("ja_JP");
  ASSERT_EQ(ja.size(), 4u);
  EXPECT_EQ(ja[0], "/opt/v/bin/docs/ja/vellumix.htb");
  EXPECT_EQ(ja[1], "/usr/share/vellumix/docs/ja/vellumix.htb");
  EXPECT_EQ(ja[2], "/opt/v/bin/docs/en/vellumix.htb");
  EXPECT_EQ(ja[3], "/usr/share/vellumix/docs/en/vellumix.htb");

  // English is looked for once; a data folder equal to the program folder
  // (a build tree) or missing adds nothing.
  EXPECT_EQ(book.Candidates("en_US").size(), 2u);
  EXPECT_EQ(qolHelpBook("/opt/v", "/opt/v/").Candidates("ja").size(), 2u);
  EXPECT_EQ(qolHelpBook("/opt/v", "").Candidates("").size(), 1u);
}
