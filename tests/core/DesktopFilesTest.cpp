// The file types the desktop learns from the installed MIME definition: a
// file the program recognises as a checksum file by its name must be one of
// them, so that the file manager offers the program for it, and the desktop
// entry must claim every one of them.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "checksum/ChecksumInfo.h"
#include "hash/HashMgr.h"
#include "support/TestPaths.h"

namespace {
std::string ResourcePath(const std::string& name) { return testsupport::DataDir() + "/../../resources/desktop/" + name; }

// The text between `open` and the next quote, from `from` on; npos past
// the last one. (Plain scanning: a regular expression over the whole file
// recurses too deep for the sanitizer build's stack.)
std::string QuotedAfter(const std::string& text, const std::string& open, size_t& from) {
  const size_t start = text.find(open, from);
  if (start == std::string::npos) {
    from = std::string::npos;
    return std::string();
  }
  const size_t valueStart = start + open.size();
  const size_t valueEnd = text.find('"', valueStart);
  from = valueEnd;
  return text.substr(valueStart, valueEnd - valueStart);
}

// Glob pattern -> MIME type, as the MIME database reads the definition.
std::multimap<std::string, std::string> ReadGlobs() {
  const std::string xml = testsupport::ReadFile(ResourcePath("vellumix-mime.xml"));
  std::multimap<std::string, std::string> globs;
  size_t at = 0;
  for (;;) {
    const std::string type = QuotedAfter(xml, "<mime-type type=\"", at);
    if (at == std::string::npos) break;
    const size_t typeEnd = xml.find("</mime-type>", at);
    const std::string body = xml.substr(at, typeEnd == std::string::npos ? std::string::npos : typeEnd - at);
    size_t g = 0;
    for (;;) {
      const std::string pattern = QuotedAfter(body, "<glob pattern=\"", g);
      if (g == std::string::npos) break;
      globs.emplace(pattern, type);
    }
    at = typeEnd;
    if (at == std::string::npos) break;
  }
  return globs;
}

// The types of a file name; globs ignore letter case, as the database does.
std::set<std::string> TypesOf(const std::string& fileName, const std::multimap<std::string, std::string>& globs) {
  std::set<std::string> types;
  for (const auto& [pattern, type] : globs) {
    if (fnmatch(pattern.c_str(), fileName.c_str(), FNM_CASEFOLD) == 0) types.insert(type);
  }
  return types;
}

TEST(DesktopFiles, EveryDefaultChecksumNameHasAFileType) {
  HashMgr::Get().Build();
  const auto globs = ReadGlobs();
  ASSERT_FALSE(globs.empty());
  for (const ChecksumInfo& info : MakeDefaultChecksumInfos()) {
    std::string name(info.fileName.utf8_str());
    for (char& c : name) {
      if (c == '*') c = 'x';
    }
    EXPECT_EQ(TypesOf(name, globs).size(), 1u) << name;
    EXPECT_EQ(TypesOf(std::string(info.fileName.Lower().utf8_str()), globs).size(), 1u) << name;
  }
}

TEST(DesktopFiles, CommonNamesHaveTheirOwnTypes) {
  const auto globs = ReadGlobs();
  const struct {
    const char* name;
    const char* type;
  } cases[] = {
      {"MD5SUM", "text/x-checksum-md5"},       {"md5sum", "text/x-checksum-md5"},
      {"MD5SUMS", "text/x-checksum-md5"},      {"backup.md5", "text/x-checksum-md5"},
      {"SHA1SUM", "text/x-checksum-sha1"},     {"disc.sha1", "text/x-checksum-sha1"},
      {"SHA256SUMS", "text/x-checksum-sha256"}, {"image.SHA256", "text/x-checksum-sha256"},
      {"x.sha512", "text/x-checksum-sha512"},  {"SHA512SUMS", "text/x-checksum-sha512"},
      {"album.sfv", "text/x-checksum-sfv"},    {"CKSUM.SUM", "text/x-checksum"},
      {"file.crc32", "text/x-checksum"},       {"HAVAL256_5SUM", "text/x-checksum"},
      {"x.whirlpool", "text/x-checksum"},      {"RMD160SUMS", "text/x-checksum"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypesOf(c.name, globs), std::set<std::string>{c.type}) << c.name;
  }
  // Ordinary files stay what they are.
  for (const char* name : {"notes.txt", "md5.c", "SUM", "photo.jpg"}) {
    EXPECT_TRUE(TypesOf(name, globs).empty()) << name;
  }
}

TEST(DesktopFiles, TheDesktopEntryOpensEveryType) {
  const std::string entry = testsupport::ReadFile(ResourcePath("vellumix.desktop"));
  std::smatch line;
  ASSERT_TRUE(std::regex_search(entry, line, std::regex(R"(\nMimeType=([^\n]*))")));
  std::set<std::string> claimed;
  const std::string list = line[1];
  for (size_t at = 0; at < list.size();) {
    const size_t end = list.find(';', at);
    claimed.insert(list.substr(at, end - at));
    at = end == std::string::npos ? list.size() : end + 1;
  }
  std::set<std::string> defined;
  for (const auto& glob : ReadGlobs()) defined.insert(glob.second);
  EXPECT_EQ(claimed, defined);
}
}  // namespace
