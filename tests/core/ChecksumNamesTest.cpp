// The names the save dialog proposes: default names from templates with
// keywords, names kept or replaced for a list from a checksum file, the
// Edit menu's insertions and case changes; and the registration offered
// after a checksum file was chosen.
#include <gtest/gtest.h>

#include "checksum/ChecksumNames.h"
#include "checksum/ChecksumRecognizer.h"
#include "checksum/ChecksumRegistration.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"

namespace {
const int kMd5 = HashTypeMd5;
const int kSha1 = 29;
const int kSha256 = 30;
const int kCrc32 = HashTypeCrc32;

// 2010-05-02 07:08:09, local time.
wxDateTime FixedTime() {
  // The fixed moment makes keyword expansion repeatable: the cases below expect %YEAR%%MONTH%%DAY%
  // to give 20100502 and %HOUR%%MINUTE%%SECOND% to give 070809, so months and hours come out
  // zero-padded to two digits.
  return wxDateTime(2, wxDateTime::May, 2010, 7, 8, 9);
}

// Google Test constructs a new fixture for each test, so a test that replaces templates or
// registers a name leaves the next test with the default lists again.
class ChecksumNamesTest : public ::testing::Test {
 protected:
  // This runs once before the first fixture of the suite is constructed, so the member lists below
  // are made after the hash types have been built.
  static void SetUpTestSuite() { HashMgr::Get().Build(); }
  ChecksumNamesTest() {
    // A registered name of a real type beside the default "(Confirm)" ones.
    registered.insert(registered.begin(), ChecksumInfo(kSha256, "report.sha", kSha256));
  }
  // Each call builds a new ChecksumNames from the current lists, so a loop that reassigns
  // templates gets the new templates on its next call. Fixed host and user names keep %HOST% and
  // %USER% independent of the machine running the tests.
  ChecksumNames Names(const wxString& baseDir = wxString()) {
    ChecksumNames names(templates, registered, baseDir, FixedTime());
    names.SetHostName("buildhost");
    names.SetUserName("alice");
    return names;
  }
  ChecksumInfoList templates = MakeDefaultChecksumNames();
  ChecksumInfoList registered = MakeDefaultChecksumInfos();
};
}  // namespace

TEST_F(ChecksumNamesTest, ProposedNames) {
  struct Case {
    const char* what;
    wxString name;
    int type;
    wxString baseDir;
    wxString expected;
  };
  // The directory of the given name is kept and only the file part changes. For example,
  // "/data/list.txt" with MD5 keeps "/data" and takes the MD5 template, giving "/data/MD5.SUM".
  // baseDir is used only when the name is empty, which is why "/ignored" has no effect on a bare
  // "list.txt".
  const Case cases[] = {
      {"same type keeps the file", "/sums/MD5.SUM", kMd5, "", "/sums/MD5.SUM"},
      {"letter case of the registered name aside", "/sums/md5.sum", kMd5, "", "/sums/md5.sum"},
      {"type change gives the new default", "/sums/MD5.SUM", kSha1, "", "/sums/SHA1.SUM"},
      {"registered name of the type kept", "/data/report.sha", kSha256, "", "/data/report.sha"},
      {"registered name of another type", "/data/report.sha", kMd5, "", "/data/MD5.SUM"},
      {"unregistered name", "/data/list.txt", kMd5, "", "/data/MD5.SUM"},
      {"no name: the list base", "", kCrc32, "/photos/2010", "/photos/2010/CRC32.SUM"},
      {"no name, base with separator", "", kMd5, "/photos/", "/photos/MD5.SUM"},
      {"no name, no base: the bare template", "", kMd5, "", "MD5.SUM"},
      {"bare name without directory", "list.txt", kMd5, "/ignored", "MD5.SUM"},
      {"a file in the root", "/list.txt", kMd5, "", "/MD5.SUM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Names(c.baseDir).ProposeName(c.name, c.type), c.expected);
  }
}

TEST_F(ChecksumNamesTest, TemplatesWithKeywords) {
  struct Case {
    wxString pattern;
    wxString directory;
    wxString expected;
  };
  const Case cases[] = {
      {"%DIR%_%YEAR%%MONTH%%DAY%.md5", "/photos/2010", "/photos/2010/2010_20100502.md5"},
      {"%DIR%_%YEAR%%MONTH%%DAY%.md5", "/photos/2010/", "/photos/2010/2010_20100502.md5"},
      {"%HOUR%%MINUTE%%SECOND%-%HOUR%.md5", "/x", "/x/070809-07.md5"},
      {"%HOST%_%USER%.md5", "/x", "/x/buildhost_alice.md5"},
      // The root has no name.
      {"%DIR%.md5", "/", "/.md5"},
      {"%DIR%.md5", "", ".md5"},
      {"plain.md5", "/x", "/x/plain.md5"},
      {"plain.md5", "", "plain.md5"},
      // Unknown keywords and lone "%" stay.
      {"%NOPE%_100%.md5", "/x", "/x/%NOPE%_100%.md5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern + " in " + c.directory);
    // The SHA1 template comes first and a second MD5 template comes last, so the expectation shows
    // that the first template of the requested type is used and that templates of other types are
    // skipped.
    templates = {ChecksumInfo(kSha1, "unused", kSha1), ChecksumInfo(kMd5, c.pattern, kMd5),
                 ChecksumInfo(kMd5, "second.md5", kMd5)};
    EXPECT_EQ(Names().MakeDefaultName(c.directory, kMd5), c.expected);
  }
}

TEST_F(ChecksumNamesTest, TypeWithoutTemplateGivesTheDirectory) {
  templates.clear();
  // With no template for the type, the result is the directory plus a separator, and an empty
  // directory gives an empty result.
  EXPECT_EQ(Names().MakeDefaultName("/data", kMd5), "/data/");
  EXPECT_EQ(Names().MakeDefaultName("", kMd5), "");
}

TEST_F(ChecksumNamesTest, PlatformNamesAreAskedOnlyForTheirKeywords) {
  templates = {ChecksumInfo(kMd5, "%HOST%-%USER%", kMd5)};
  // SetHostName and SetUserName are not called here, so the keywords take the platform values. The
  // test compares those values with the static getters rather than with fixed strings.
  ChecksumNames names(templates, registered, wxString(), FixedTime());
  const wxString made = names.MakeDefaultName("/x", kMd5);
  EXPECT_EQ(made, "/x/" + ChecksumNames::GetPlatformHostName() + "-" + ChecksumNames::GetPlatformUserName());
  EXPECT_FALSE(ChecksumNames::GetPlatformUserName().empty());
}

TEST(ChecksumNamesEdit, InsertionsAndCaseChanges) {
  struct Case {
    wxString name;
    wxString text;
    bool atHead;
    wxString expected;
  };
  // The text joins the name with "_", either in front of the file part or just before its last
  // extension, so "list.tar.md5" becomes "list.tar_x.md5". Empty text returns the name unchanged,
  // with no stray separator.
  const Case cases[] = {
      {"/a/list.md5", "20100502", false, "/a/list_20100502.md5"},
      {"/a/list.md5", "20100502", true, "/a/20100502_list.md5"},
      {"/a/README", "20100502", false, "/a/README_20100502"},
      {"/a/README", "20100502", true, "/a/20100502_README"},
      {"list.md5", "x", false, "list_x.md5"},
      {"list.md5", "x", true, "x_list.md5"},
      {"/a/list.tar.md5", "x", false, "/a/list.tar_x.md5"},
      {"/list.md5", "x", true, "/x_list.md5"},
      {"/a/list.md5", "", true, "/a/list.md5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " + " + c.text);
    EXPECT_EQ(ChecksumNames::InsertIntoName(c.name, c.text, c.atHead), c.expected);
  }
  // Only the file part changes case; the directories "/a/Dir" and "/A/Dir" keep theirs.
  EXPECT_EQ(ChecksumNames::ChangeCase("/a/Dir/list.md5", true), "/a/Dir/LIST.MD5");
  EXPECT_EQ(ChecksumNames::ChangeCase("/A/Dir/LIST.Md5", false), "/A/Dir/list.md5");
  EXPECT_EQ(ChecksumNames::ChangeCase("List.md5", false), "list.md5");
  // GetDirectoryName returns the name of the parent directory only. It is empty when the file sits
  // in the root or has no directory at all.
  EXPECT_EQ(ChecksumNames::GetDirectoryName("/photos/2010/list.md5"), "2010");
  EXPECT_EQ(ChecksumNames::GetDirectoryName("/list.md5"), "");
  EXPECT_EQ(ChecksumNames::GetDirectoryName("list.md5"), "");
}

TEST_F(ChecksumNamesTest, RegistrationOffers) {
  // The helper fills only the name and the type; the remaining OpenData fields keep their
  // defaults.
  auto record = [](const wxString& name, int type) {
    OpenData data;
    data.fileName = name;
    data.hashType = type;
    return data;
  };
  struct Case {
    const char* what;
    OpenData data;
    bool enable;
    bool show;
    ChecksumRegistration::Kind kind;
    wxString settingName;
  };
  // An unregistered name is offered as an Append with its bare file name as the setting name. A
  // name matched by a "(Confirm)" pattern is offered as a Retype of that pattern. Every other case
  // gets None: a real type already registered, either switch off, no file part, or type -1.
  const Case cases[] = {
      {"unregistered name", record("/d/list.txt", kSha1), true, true, ChecksumRegistration::Append,
       "list.txt"},
      {"(Confirm) pattern", record("/d/a.md5", kMd5), true, true, ChecksumRegistration::Retype, "*.MD5"},
      {"registered with a real type", record("/d/report.sha", kSha1), true, true, ChecksumRegistration::None,
       ""},
      {"drop recognition off", record("/d/list.txt", kSha1), false, true, ChecksumRegistration::None, ""},
      {"question switched off", record("/d/list.txt", kSha1), true, false, ChecksumRegistration::None, ""},
      {"no file name", record("/d/", kSha1), true, true, ChecksumRegistration::None, ""},
      {"no real type", record("/d/list.txt", -1), true, true, ChecksumRegistration::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChecksumRegistration offer(c.data, c.enable, c.show, registered);
    EXPECT_EQ(offer.GetKind(), c.kind);
    EXPECT_EQ(offer.GetSettingName(), c.settingName);
  }

  // Applying: a new name with the type as both types; a pattern retyped.
  const size_t before = registered.size();
  // Applying an Append adds the file name at the end of the list, with the chosen type as both its
  // type and its default type.
  ChecksumRegistration(record("/d/list.txt", kSha1), true, true, registered).Apply(registered);
  ASSERT_EQ(registered.size(), before + 1);
  EXPECT_EQ(registered.back(), ChecksumInfo(kSha1, "list.txt", kSha1));
  // Applying a Retype changes the type of the matched "*.MD5" record to SHA1 and keeps MD5 as its
  // default type. Looking it up through "/e/b.md5" shows that the pattern was changed, not a
  // single file registered.
  ChecksumRegistration(record("/d/a.md5", kSha1), true, true, registered).Apply(registered);
  const ChecksumInfo* star = ChecksumRecognizer::FindChecksumInfo("/e/b.md5", registered);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(*star, ChecksumInfo(kSha1, "*.MD5", kMd5));
  // Registered now: nothing more to offer.
  EXPECT_EQ(ChecksumRegistration(record("/d/list.txt", kSha1), true, true, registered).GetKind(),
            ChecksumRegistration::None);
}
