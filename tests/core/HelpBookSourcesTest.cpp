// The sources of the help books: every page, contents entry, index entry
// and link leads to a page (and an anchor) that exists, every page is in
// the book, and each language has the same pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <wx/string.h>

#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {
fs::path HelpDir() { return fs::path(testsupport::DataDir()) / ".." / ".." / "resources" / "help"; }

std::set<std::string> Languages() {
  std::set<std::string> languages;
  for (const auto& entry : fs::directory_iterator(HelpDir())) {
    if (entry.is_directory()) languages.insert(entry.path().filename().string());
  }
  return languages;
}

std::set<std::string> Pages(const fs::path& dir) {
  std::set<std::string> pages;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".html") pages.insert(entry.path().filename().string());
  }
  return pages;
}

// The "Key=value" options and the file list of a project file.
struct Project {
  std::map<std::string, std::string> options;
  std::set<std::string> files;
};

Project ReadProject(const fs::path& path) {
  Project project;
  std::string section;
  std::string text = testsupport::ReadFile(path.string());
  std::regex lineBreak("\r?\n");
  for (std::sregex_token_iterator it(text.begin(), text.end(), lineBreak, -1), end; it != end; ++it) {
    const std::string line = *it;
    if (line.empty()) continue;
    if (line.front() == '[') {
      section = line;
    } else if (section == "[OPTIONS]" && line.find('=') != std::string::npos) {
      project.options[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    } else if (section == "[FILES]") {
      project.files.insert(line);
    }
  }
  return project;
}

// Every link target of a page or a contents file: href="..." and the
// value of a "Local" parameter. Links out of the book are left out.
std::set<std::string> Targets(const std::string& text) {
  std::set<std::string> targets;
  const std::regex link(R"re((?:href|HREF)="([^"]*)"|name="Local" value="([^"]*)")re");
  for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
    const std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    if (target.find("://") == std::string::npos && target.rfind("mailto:", 0) != 0) targets.insert(target);
  }
  return targets;
}

bool HasAnchor(const std::string& page, const std::string& anchor) {
  return page.find("<a name=\"" + anchor + "\">") != std::string::npos;
}
}  // namespace

TEST(HelpBookSources, EveryLinkLeadsToAPageAndAnchorOfTheBook) {
  ASSERT_FALSE(Languages().empty()) << HelpDir();
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    const fs::path dir = HelpDir() / language;
    std::set<std::string> sources = Pages(dir);
    sources.insert("contents.hhc");
    sources.insert("index.hhk");
    for (const std::string& source : sources) {
      const std::string text = testsupport::ReadFile((dir / source).string());
      ASSERT_FALSE(text.empty()) << source;
      for (const std::string& target : Targets(text)) {
        const std::string file = target.substr(0, target.find('#'));
        const std::string page = file.empty() ? text : testsupport::ReadFile((dir / file).string());
        EXPECT_FALSE(page.empty()) << source << " links to " << target;
        if (target.find('#') != std::string::npos) {
          EXPECT_TRUE(HasAnchor(page, target.substr(target.find('#') + 1))) << source << " links to " << target;
        }
      }
    }
  }
}

TEST(HelpBookSources, TheProjectNamesEveryPageATitleAndItsContents) {
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    const fs::path dir = HelpDir() / language;
    const Project project = ReadProject(dir / "vellumix.hhp");
    EXPECT_EQ(wxString::FromUTF8(project.options.at("Title")).Left(9), "vellumix ");
    // The title, contents and index are read as UTF-8, whatever the
    // locale. The viewer decodes the contents and index by this charset
    // after reading them: a charset of their own would decode them twice
    // and leave every name empty.
    EXPECT_EQ(project.options.at("Charset"), "UTF-8");
    for (const char* file : {"contents.hhc", "index.hhk"}) {
      EXPECT_EQ(testsupport::ReadFile((dir / file).string()).find("charset"), std::string::npos) << file;
    }
    for (const char* option : {"Contents file", "Index file", "Default topic"}) {
      EXPECT_TRUE(fs::exists(dir / project.options.at(option))) << option;
    }
    // A page missing from the file list is left out of the full-text search.
    EXPECT_EQ(project.files, Pages(dir));
  }
}

TEST(HelpBookSources, EveryLanguageHasTheSamePagesInUtf8) {
  const std::set<std::string> english = Pages(HelpDir() / "en");
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    EXPECT_EQ(Pages(HelpDir() / language), english);
    for (const std::string& page : Pages(HelpDir() / language)) {
      const std::string text = testsupport::ReadFile((HelpDir() / language / page).string());
      // The viewer decodes a page by the charset it declares.
      EXPECT_NE(text.find("charset=UTF-8"), std::string::npos) << page;
      EXPECT_FALSE(wxString::FromUTF8(text).empty()) << page << " is not valid UTF-8";
      EXPECT_NE(text.find("<title>"), std::string::npos) << page;
    }
  }
}
