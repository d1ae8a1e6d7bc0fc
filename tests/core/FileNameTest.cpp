/*
 * Tests the file-name type against tables of cases, each run in either the DOS style or the native
 * style. The areas covered are how a name is classified and whether it is absolute, how assigning
 * text normalises its separators, how it splits into parts, and how trailing separators are
 * handled. Also covered: resolving against a base, failing above a root, and making a name
 * relative and back again. An ordinary or drive name must match what the toolkit's own file-name
 * class gives. The ErrorCollector defined here captures the error messages that failing calls log,
 * so the tests can count them.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <vector>

#include "qol/qolFileName.h"

// Every case names its style: the drive-letter examples run in the DOS
// style, their Linux counterparts in the native style.
namespace {

// The native cases expect Unix rules: "/" is the only separator and "\" is an ordinary character.
// They therefore hold where wxPATH_NATIVE means the Unix format.
constexpr wxPathFormat Dos = wxPATH_DOS;
constexpr wxPathFormat Native = wxPATH_NATIVE;

// Labels failure messages; every style other than Dos prints as "native".
const char* StyleName(wxPathFormat style) {
  return style == Dos ? "DOS" : "native";
}

/** Collects error messages while alive, so that an expected error neither
 *  reaches standard error nor goes unnoticed. */
class ErrorCollector : public wxLog {
 public:
  // The constructor saves the previous logging state and switches logging on, so errors are
  // recorded even inside a block that silenced logging. It then installs this collector as the
  // active target and keeps the old target, which the destructor reinstalls.
  ErrorCollector() : wasEnabled(wxLog::EnableLogging(true)) { previous = wxLog::SetActiveTarget(this); }
  // Undoes the constructor in reverse order, so the log target and enabled state that were active
  // before this object was created are restored when it leaves scope.
  ~ErrorCollector() override {
    wxLog::SetActiveTarget(previous);
    wxLog::EnableLogging(wasEnabled);
  }
  // Holds only messages of level wxLOG_Error, in the order they were logged.
  std::vector<wxString> errors;

 protected:
  // Every other level is dropped, so warnings and informational messages neither reach standard
  // error nor count as errors.
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    if (level == wxLOG_Error) errors.push_back(msg);
  }

 private:
  bool wasEnabled;
  wxLog* previous = nullptr;
};

}  // namespace

// Each case is checked three ways: the static kind, the static absoluteness test, and IsAbsolute
// of a constructed name. This keeps the static helpers and the instance in agreement.
TEST(FileNameTest, KindsAndAbsoluteness) {
  struct Case {
    wxPathFormat style;
    const char* text;
    qolFileName::Kind kind;
    bool absolute;
  };
  // In DOS style, "D:x" is a drive name and counts as absolute, "1:x" is ordinary because a digit
  // is not a drive letter, and "\x" is not absolute because it has no drive. In native style a
  // colon means nothing and a backslash pair is plain text.
  const Case cases[] = {
      {Dos, "D:\\x", qolFileName::Drive, true},
      {Dos, "D:x", qolFileName::Drive, true},
      {Dos, "\\\\server\\share", qolFileName::Network, true},
      {Dos, "ab://srv/x", qolFileName::Url, true},
      {Dos, "file:x", qolFileName::Url, true},
      {Dos, "\\x", qolFileName::Ordinary, false},
      {Dos, "x", qolFileName::Ordinary, false},
      {Dos, ".\\x", qolFileName::Ordinary, false},
      {Dos, "~\\x", qolFileName::Ordinary, false},
      {Dos, "1:x", qolFileName::Ordinary, false},
      {Dos, "", qolFileName::Ordinary, false},
      {Native, "/x", qolFileName::Ordinary, true},
      // No name is expanded: "~" is a directory of that name.
      {Native, "~", qolFileName::Ordinary, false},
      {Native, "~/x", qolFileName::Ordinary, false},
      {Native, "~x", qolFileName::Ordinary, false},
      {Native, "x", qolFileName::Ordinary, false},
      {Native, "./x", qolFileName::Ordinary, false},
      {Native, "\\x", qolFileName::Ordinary, false},
      // Drives and colons are ordinary characters; only "://" makes a URL.
      {Native, "D:/x", qolFileName::Ordinary, false},
      {Native, "D:x", qolFileName::Ordinary, false},
      {Native, "10:30 notes.txt", qolFileName::Ordinary, false},
      {Native, "note:1.txt", qolFileName::Ordinary, false},
      {Native, "file:x", qolFileName::Ordinary, false},
      {Native, "//server/share", qolFileName::Network, true},
      {Native, "\\\\server\\share", qolFileName::Ordinary, false},
      {Native, "http://host/x", qolFileName::Url, true},
      {Native, "file:///x", qolFileName::Url, true},
  };
  // Every case is checked in its own style; a failure message names the style and the text.
  for (const Case& c : cases) {
    EXPECT_EQ(qolFileName::KindOf(c.text, c.style), c.kind) << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(qolFileName::IsAbsolutePath(c.text, c.style), c.absolute)
        << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(qolFileName(c.text, c.style).IsAbsolute(), c.absolute) << StyleName(c.style) << " " << c.text;
  }
}

// DOS style turns "/" into "\", merges doubled separators and strips trailing ones. A root keeps
// its separator: "\" stays, and "//server/" becomes "\\server\". A "://" URL instead keeps "/" and
// turns "\" into "/". Native style leaves "\" alone, so "a\b\" and "D:\data\" are unchanged.
TEST(FileNameTest, AssignStripsAndConvertsSeparators) {
  struct Case {
    wxPathFormat style;
    const char* text;
    const char* stored;
  };
  const Case cases[] = {
      {Dos, "D:/data/sub/", "D:\\data\\sub"},
      {Dos, "ab://srv/a\\b", "ab://srv/a/b"},
      {Dos, "file:///C:/x/", "file:\\\\\\C:\\x"},
      {Dos, "FILE://h/x", "FILE:\\\\h\\x"},
      {Dos, "D:\\", "D:"},
      {Dos, "\\\\server\\share\\", "\\\\server\\share"},
      {Dos, "//server/", "\\\\server\\"},
      {Dos, "\\", "\\"},
      {Dos, "a//b\\\\c", "a\\b\\c"},
      {Dos, "", ""},
      {Native, "/data/sub/", "/data/sub"},
      {Native, "/data//sub", "/data/sub"},
      {Native, "a\\b\\", "a\\b\\"},
      {Native, "/", "/"},
      {Native, "\\\\server\\share\\x", "\\\\server\\share\\x"},
      {Native, "//server/share\\x/", "//server/share/x"},
      {Native, "D:\\data\\", "D:\\data\\"},
      {Native, "D:/data/", "D:/data"},
      {Native, "ab://srv/a\\b", "ab://srv/a/b"},
      {Native, "file:///x\\y", "file:///x/y"},
  };
  // Each stored form must be a fixed point of Assign; otherwise a name that is written out and
  // read back in would drift.
  for (const Case& c : cases) {
    qolFileName name(c.text, c.style);
    EXPECT_EQ(name.GetFullPath(), c.stored) << StyleName(c.style) << " " << c.text;
    // Assigning the name its own text changes nothing.
    name.Assign(name.GetFullPath());
    EXPECT_EQ(name.GetFullPath(), c.stored) << StyleName(c.style) << " " << c.text;
  }
  // Assign with an explicit style switches the name to that style: the native "a/b" becomes DOS
  // "a\b", and IsDosStyle turns true.
  qolFileName name("a/b", Native);
  name.Assign("a/b", Dos);
  EXPECT_EQ(name.GetFullPath(), "a\\b");
  EXPECT_TRUE(name.IsDosStyle());
}

// The path is the text before the last separator; a root keeps its separator ("D:\a.txt" gives
// "D:\", "/a.txt" gives "/"), and "D:a.txt" keeps "D:". For a URL, the extension is read only from
// the part before the first "?", "#" or "&". So "page.php?id=1.2" gives "page" and "php", while
// "get&x.y" gives "get" and no extension.
TEST(FileNameTest, SplitsIntoParts) {
  struct Case {
    wxPathFormat style;
    const char* text;
    const char* path;
    const char* fullName;
    const char* name;
    const char* ext;
  };
  const Case cases[] = {
      {Dos, "D:\\data\\sub\\a.txt", "D:\\data\\sub", "a.txt", "a", "txt"},
      {Dos, "D:\\a.txt", "D:\\", "a.txt", "a", "txt"},
      {Dos, "D:a.txt", "D:", "a.txt", "a", "txt"},
      {Dos, "D:\\data\\sub\\", "D:\\data", "sub", "sub", ""},
      {Dos, "D:\\", "D:", "", "", ""},
      {Dos, "\\\\server\\share\\x.tar.gz", "\\\\server\\share", "x.tar.gz", "x.tar", "gz"},
      {Dos, "\\\\server\\share", "\\\\server", "share", "share", ""},
      {Dos, "\\\\server\\", "\\\\server", "", "", ""},
      {Dos, "\\\\server\\share\\.cfg", "\\\\server\\share", ".cfg", "", "cfg"},
      {Dos, "http://host/dir/page.php?id=1.2", "http://host/dir", "page.php?id=1.2", "page", "php"},
      {Dos, "http://host/a.b#frag.x", "http://host", "a.b#frag.x", "a", "b"},
      {Dos, "http://host/get&x.y", "http://host", "get&x.y", "get", ""},
      {Dos, "http://host", "http://host", "", "", ""},
      {Dos, "mailto:x@y.z", "mailto:", "x@y.z", "x@y", "z"},
      {Dos, ".profile", "", ".profile", ".profile", ""},
      {Native, "/data/sub/a.txt", "/data/sub", "a.txt", "a", "txt"},
      {Native, "/a.txt", "/", "a.txt", "a", "txt"},
      {Native, "/", "/", "", "", ""},
      {Native, "a\\b.txt", "", "a\\b.txt", "a\\b", "txt"},
      {Native, "/home/u/.profile", "/home/u", ".profile", ".profile", ""},
      {Native, "//server/share/x.tar.gz", "//server/share", "x.tar.gz", "x.tar", "gz"},
      {Native, "D:\\data\\a.txt", "", "D:\\data\\a.txt", "D:\\data\\a", "txt"},
      {Native, "D:/data/a.txt", "D:/data", "a.txt", "a", "txt"},
      {Native, "a.", "", "a.", "a", ""},
  };
  // In native style "\" is not a separator, so "D:\data\a.txt" has an empty path and the whole
  // text as its full name.
  for (const Case& c : cases) {
    const qolFileName name(c.text, c.style);
    EXPECT_EQ(name.GetPath(), c.path) << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(name.GetFullName(), c.fullName) << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(name.GetName(), c.name) << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(name.GetExt(), c.ext) << StyleName(c.style) << " " << c.text;
  }
}

// Ordinary and drive paths follow the toolkit's rules; the toolkit itself
// is the reference.
TEST(FileNameTest, OrdinaryPartsAgreeWithToolkit) {
  // Only ordinary and drive paths are listed; network and URL names are left out, since the
  // toolkit is not the reference for them.
  struct Case {
    wxPathFormat style;
    const char* text;
  };
  const Case cases[] = {
      {Dos, "D:\\data\\sub\\a.txt"},
      {Dos, "D:\\a.txt"},
      {Dos, "D:a.txt"},
      {Dos, "D:"},
      {Dos, "\\x.y"},
      {Dos, "x"},
      {Dos, ".\\x"},
      {Dos, "..\\a.b.c"},
      {Dos, ".bashrc"},
      {Dos, "a."},
      {Dos, ".."},
      {Dos, "D:\\a.b\\c"},
      {Dos, "a/b\\\\c.d"},
      {Native, "/data/sub/a.txt"},
      {Native, "/"},
      {Native, "/x"},
      {Native, "x"},
      {Native, "./x"},
      {Native, ".bashrc"},
      {Native, "a."},
      {Native, "a//b"},
      {Native, "/a/.hidden"},
      {Native, "/a.b/c"},
      {Native, "a\\b"},
      {Native, ".."},
      {Native, "~/x.y"},
  };
  for (const Case& c : cases) {
    // GetFormat resolves the native style to the concrete format, so both sides parse with the
    // same rules. The path is asked for with wxPATH_GET_VOLUME because the file-name type keeps
    // the drive in its path.
    const wxPathFormat format = wxFileName::GetFormat(c.style);
    const wxFileName reference(c.text, format);
    const qolFileName name(c.text, c.style);
    EXPECT_EQ(name.GetFullPath(), reference.GetFullPath(format)) << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(name.GetPath(), reference.GetPath(wxPATH_GET_VOLUME, format))
        << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(name.GetFullName(), reference.GetFullName()) << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(name.GetName(), reference.GetName()) << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(name.GetExt(), reference.GetExt()) << StyleName(c.style) << " " << c.text;
  }
}

TEST(FileNameTest, TrailingSeparators) {
  struct Case {
    wxPathFormat style;
    const char* text;
    const char* stripped;
    const char* ensured;
  };
  const Case cases[] = {
      {Dos, "D:\\", "D:", "D:\\"},
      {Dos, "D:", "D:", "D:\\"},
      {Dos, "D:\\data\\sub\\", "D:\\data\\sub", "D:\\data\\sub\\"},
      {Dos, "D:\\data/", "D:\\data", "D:\\data/"},
      {Dos, "\\\\server\\share\\", "\\\\server\\share", "\\\\server\\share\\"},
      {Dos, "\\\\server\\", "\\\\server\\", "\\\\server\\"},
      {Dos, "\\\\server\\\\", "\\\\server\\", "\\\\server\\\\"},
      {Dos, "\\\\", "\\\\", "\\\\"},
      {Dos, "\\", "\\", "\\"},
      {Dos, "a/\\", "a", "a/\\"},
      {Dos, "ab://", "ab://", "ab://"},
      {Dos, "ab:///", "ab://", "ab:///"},
      {Dos, "ab://h/x//", "ab://h/x", "ab://h/x//"},
      {Dos, "ab://h", "ab://h", "ab://h/"},
      {Dos, "", "", ""},
      {Native, "/", "/", "/"},
      {Native, "/a/", "/a", "/a/"},
      {Native, "/a", "/a", "/a/"},
      {Native, "a\\", "a\\", "a\\/"},
      {Native, "D:\\", "D:\\", "D:\\/"},
      {Native, "D:/", "D:", "D:/"},
      {Native, "D:", "D:", "D:/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qolFileName::StripTrailingSeparators(c.text, c.style), c.stripped)
        << StyleName(c.style) << " " << c.text;
    EXPECT_EQ(qolFileName::EnsureTrailingSeparator(c.text, c.style), c.ensured)
        << StyleName(c.style) << " " << c.text;
  }
  // ConvertSeparators maps both "/" and "\" to the given character but, unlike Assign, keeps
  // doubled separators: "b//c" becomes "b\\c".
  EXPECT_EQ(qolFileName::ConvertSeparators("D:/a\\b//c", '\\'), "D:\\a\\b\\\\c");
  EXPECT_EQ(qolFileName::ConvertSeparators("..\\a\\b", '/'), "../a/b");
}

// The base is used only for a name that is not absolute. A DOS name starting with "\" takes just
// the drive of the base. "." and ".." are resolved in both the name and the base. In native style,
// ".." above "/" stays at "/": "../../a.txt" in "/sums" gives "/a.txt". A URL base is joined with
// "/" even in DOS style, and ".." stops at the host. A query such as "?x=../y" is not resolved. An
// empty name stays empty.
TEST(FileNameTest, MakeAbsolute) {
  struct Case {
    wxPathFormat style;
    const char* text;
    const char* base;
    const char* absolute;
  };
  const Case cases[] = {
      {Dos, "D:\\data\\sub\\..\\a.txt", "E:\\anything", "D:\\data\\a.txt"},
      {Dos, "D:\\data\\sub\\..\\a.txt", "", "D:\\data\\a.txt"},
      {Dos, "a.txt", "D:\\sums", "D:\\sums\\a.txt"},
      {Dos, "..\\a.txt", "D:\\sums", "D:\\a.txt"},
      {Dos, "a.txt", "D:\\sums\\", "D:\\sums\\a.txt"},
      {Dos, "a.txt", "D:/sums", "D:\\sums\\a.txt"},
      {Dos, "a.txt", "D:\\", "D:\\a.txt"},
      {Dos, "a.txt", "D:", "D:\\a.txt"},
      {Dos, "x/./y\\\\a.txt", "D:\\sums", "D:\\sums\\x\\y\\a.txt"},
      {Dos, "Sub\\A.TXT", "D:\\Data", "D:\\Data\\Sub\\A.TXT"},
      {Dos, "\\a.txt", "D:\\sums", "D:\\a.txt"},
      {Dos, "~\\a.txt", "D:\\sums", "D:\\sums\\~\\a.txt"},
      {Dos, "a.txt", "D:\\sums\\..\\other", "D:\\other\\a.txt"},
      {Dos, "D:", "E:\\x", "D:"},
      {Dos, "D:x", "E:\\x", "D:x"},
      {Dos, "D:\\data\\..", "E:\\", "D:"},
      {Dos, "\\\\srv\\share\\..\\b\\a.txt", "D:\\", "\\\\srv\\b\\a.txt"},
      {Dos, "a.txt", "\\\\srv\\share", "\\\\srv\\share\\a.txt"},
      {Dos, "a.txt", "//srv/share/", "\\\\srv\\share\\a.txt"},
      {Dos, "a.txt", "http://host/dir", "http://host/dir/a.txt"},
      {Dos, "sub\\a.txt", "http://host/dir/", "http://host/dir/sub/a.txt"},
      {Dos, "..\\..\\..\\a.txt", "http://host/dir", "http://host/a.txt"},
      {Dos, "\\a.txt", "http://host/dir", "http://host/a.txt"},
      {Dos, "a.txt", "file:///C:/sums", "file:\\\\\\C:\\sums\\a.txt"},
      {Dos, "http://host/a/../b.txt?x=../y", "D:\\", "http://host/b.txt?x=../y"},
      {Dos, "D:\\a.txt", "http://host", "D:\\a.txt"},
      {Dos, "a.txt", "http://host", "http://host/a.txt"},
      {Dos, "a\\b.txt", "\\\\srv", "\\\\srv\\a\\b.txt"},
      {Dos, "", "D:\\sums", ""},
      {Native, "/data/sub/../a.txt", "/elsewhere", "/data/a.txt"},
      {Native, "a.txt", "/sums", "/sums/a.txt"},
      {Native, "../a.txt", "/sums", "/a.txt"},
      {Native, "a.txt", "/", "/a.txt"},
      {Native, "a\\b.txt", "/sums", "/sums/a\\b.txt"},
      {Native, "..\\a.txt", "/sums", "/sums/..\\a.txt"},
      {Native, "./x//y/./a.txt", "/sums/", "/sums/x/y/a.txt"},
      {Native, "/data/..", "/x", "/"},
      {Native, "/..", "/x", "/"},
      {Native, "/../a.txt", "/sums", "/a.txt"},
      {Native, "../../a.txt", "/sums", "/a.txt"},
      {Native, "a.txt", "/../sums", "/sums/a.txt"},
      {Native, "~x/a", "/sums", "/sums/~x/a"},
      {Native, "~/a.txt", "/sums", "/sums/~/a.txt"},
      {Native, "~", "/sums", "/sums/~"},
      {Native, "D:/data/../a.txt", "/sums", "/sums/D:/a.txt"},
      {Native, "D:x", "/sums", "/sums/D:x"},
      {Native, "10:30 notes.txt", "/sums", "/sums/10:30 notes.txt"},
      {Native, "//srv/share/x/../a", "/sums", "//srv/share/a"},
      {Native, "a.txt", "http://host/dir/", "http://host/dir/a.txt"},
      {Native, "a.txt", "http://host", "http://host/a.txt"},
      {Native, "a/b.txt", "//srv", "//srv/a/b.txt"},
      {Native, "note:1.txt", "/sums", "/sums/note:1.txt"},
      {Native, "ab://srv/x/../y", "/sums", "ab://srv/y"},
  };
  for (const Case& c : cases) {
    qolFileName name(c.text, c.style);
    // Every case here must succeed; the failures are covered by the next tests.
    EXPECT_TRUE(name.MakeAbsolute(c.base)) << StyleName(c.style) << " " << c.text << " in " << c.base;
    EXPECT_EQ(name.GetFullPath(), c.absolute) << StyleName(c.style) << " " << c.text << " in " << c.base;
  }
}

// Without a base, or with the relative base "rel", the name is resolved against the current
// directory: "x/a.txt" with "rel" gives cwd + "/rel/x/a.txt".
TEST(FileNameTest, MakeAbsoluteUsesTheCurrentDirectory) {
  qolFileName name("x/./a.txt");
  EXPECT_TRUE(name.MakeAbsolute());
  EXPECT_EQ(name.GetFullPath(), wxGetCwd() + "/x/a.txt");
  name.Assign("x/a.txt");
  EXPECT_TRUE(name.MakeAbsolute("rel"));
  EXPECT_EQ(name.GetFullPath(), wxGetCwd() + "/rel/x/a.txt");
}

// The failures are ".." above a DOS drive root, two ".." steps above a share, and ".." in the
// base. One step above a share to the server is allowed: "\\srv\share\..\b\a.txt" becomes
// "\\srv\b\a.txt".
TEST(FileNameTest, ParentAboveRootFailsAndKeepsName) {
  struct Case {
    wxPathFormat style;
    const char* text;
    const char* base;
  };
  const Case cases[] = {
      {Dos, "D:\\..\\a.txt", "D:\\sums"},
      {Dos, "..\\..\\a.txt", "D:\\sums"},
      {Dos, "a.txt", "D:\\..\\sums"},
      {Dos, "\\\\srv\\share\\..\\..\\a.txt", "D:\\"},
      {Native, "//srv/share/../../a.txt", "/sums"},
  };
  for (const Case& c : cases) {
    qolFileName name(c.text, c.style);
    const wxString before = name.GetFullPath();
    // The collector is created after the name's text is saved, so it captures only what
    // MakeAbsolute logs. Exactly one error is required, and it must mention "..".
    ErrorCollector log;
    EXPECT_FALSE(name.MakeAbsolute(c.base)) << StyleName(c.style) << " " << c.text << " in " << c.base;
    EXPECT_EQ(name.GetFullPath(), before) << StyleName(c.style) << " " << c.text;
    ASSERT_EQ(log.errors.size(), 1u) << StyleName(c.style) << " " << c.text;
    EXPECT_TRUE(log.errors[0].Contains("..")) << log.errors[0];
  }
}

// A name gets a relative form only when it shares its volume with the base. A different drive,
// server, URL host or kind fails, as does the drive-relative "D:x" and ".." above a root; on
// failure the name keeps its text. Drive, server and path compare without letter case in DOS style
// ("d:\SUMS" against "D:\sums"), as does a URL host. Native paths compare with case, so
// "/Sums/a.txt" against "/sums" gives "../Sums/a.txt".
TEST(FileNameTest, MakeRelativeTo) {
  struct Case {
    wxPathFormat style;
    const char* text;
    const char* base;
    const char* relative;  // nullptr: fails and keeps the name
  };
  const Case cases[] = {
      {Dos, "D:\\sums\\x\\a.txt", "D:\\sums", "x\\a.txt"},
      {Dos, "D:\\a.txt", "D:\\sums", "..\\a.txt"},
      {Dos, "E:\\a.txt", "D:\\sums", nullptr},
      {Dos, "D:\\sums\\a.txt", "D:\\sums\\", "a.txt"},
      {Dos, "d:\\SUMS\\a.txt", "D:\\sums", "a.txt"},
      {Dos, "D:\\a\\b\\c.txt", "D:\\a\\x\\y", "..\\..\\b\\c.txt"},
      {Dos, "D:\\sums", "D:\\sums", "..\\sums"},
      {Dos, "D:\\x.txt", "D:\\", "x.txt"},
      {Dos, "D:\\x.txt", "D:", "x.txt"},
      {Dos, "D:\\sums\\sub\\..\\a.txt", "D:\\sums\\.", "a.txt"},
      {Dos, "\\\\srv\\share\\a.txt", "\\\\SRV\\share", "a.txt"},
      {Dos, "\\\\srv\\share\\a.txt", "\\\\other\\share", nullptr},
      {Dos, "\\\\srv\\share\\a.txt", "D:\\", nullptr},
      {Dos, "D:\\..\\a.txt", "D:\\", nullptr},
      {Dos, "D:x", "D:\\sums", nullptr},
      {Dos, "", "D:\\sums", ""},
      {Dos, "http://host/dir/sub/a.txt", "http://HOST/dir", "sub/a.txt"},
      {Dos, "http://host/a.txt?q=1/2", "http://host/dir", "../a.txt?q=1/2"},
      {Dos, "http://host/a.txt", "http://other/dir", nullptr},
      {Dos, "http://host/a.txt", "D:\\sums", nullptr},
      {Native, "/sums/x/a.txt", "/sums", "x/a.txt"},
      {Native, "/a.txt", "/sums", "../a.txt"},
      {Native, "/Sums/a.txt", "/sums", "../Sums/a.txt"},
      {Native, "/sums/a.txt", "/", "sums/a.txt"},
      {Native, "/", "/", "."},
      {Native, "/sums/../sums/./a.txt", "/sums/", "a.txt"},
      {Native, "/sums/a.txt", "/sums/x/..", "a.txt"},
      {Native, "//srv/share/a.txt", "/sums", nullptr},
      {Native, "/a.txt", "//srv/share", nullptr},
      {Native, "/sums/note:1.txt", "/sums", "note:1.txt"},
      {Native, "/sums/~/a.txt", "/sums", "~/a.txt"},
      {Native, "/sums/~x", "/sums", "~x"},
      {Native, "/sums/D:x", "/sums", "D:x"},
  };
  for (const Case& c : cases) {
    qolFileName name(c.text, c.style);
    const wxString before = name.GetFullPath();
    // The collector keeps the errors of the failing cases off standard error; their number is not
    // checked here.
    ErrorCollector log;
    const bool done = name.MakeRelativeTo(c.base);
    EXPECT_EQ(done, c.relative != nullptr) << StyleName(c.style) << " " << c.text << " to " << c.base;
    EXPECT_EQ(name.GetFullPath(), c.relative ? wxString(c.relative) : before)
        << StyleName(c.style) << " " << c.text << " to " << c.base;
  }
}

// What the checksum file writer makes relative, the reader must find again.
TEST(FileNameTest, RelativeNamesResolveBackToTheSameFile) {
  // The native cases include relative texts that look like special forms, such as "D:x", "\\x",
  // "ab:/c" and "~". Each must stay relative, so that the reader does not take it as absolute and
  // resolve it somewhere else.
  struct Case {
    wxPathFormat style;
    const char* text;
    const char* base;
  };
  const Case cases[] = {
      {Dos, "D:\\sums\\x\\a.txt", "D:\\sums"},
      {Dos, "D:\\a.txt", "D:\\sums\\deep\\er"},
      {Dos, "D:\\sums", "D:\\sums"},
      {Dos, "\\\\srv\\share\\a\\b.txt", "\\\\srv\\share\\c"},
      {Dos, "http://host/a/b.txt", "http://host/a/c"},
      {Dos, "http://host/a/b.txt?q=1/2", "http://host/c"},
      {Dos, "http://host/a.txt", "http://host"},
      {Native, "/sums/x/a.txt", "/sums"},
      {Native, "/a.txt", "/sums/deep"},
      {Native, "/x/y.txt", "/"},
      {Native, "/sums/a\\b.txt", "/sums"},
      {Native, "/sums/note:1.txt", "/sums"},
      {Native, "/sums/~", "/sums"},
      {Native, "/sums/~/a", "/sums"},
      {Native, "/sums/D:x", "/sums"},
      {Native, "/sums/\\\\x", "/sums"},
      {Native, "/sums/ab:/c", "/sums"},
  };
  for (const Case& c : cases) {
    qolFileName name(c.text, c.style);
    const wxString original = name.GetFullPath();
    // The relative form must not count as absolute; otherwise the reader would skip the base and
    // arrive at another file.
    ASSERT_TRUE(name.MakeRelativeTo(c.base)) << StyleName(c.style) << " " << c.text;
    EXPECT_FALSE(name.IsAbsolute()) << StyleName(c.style) << " " << name.GetFullPath();
    const wxString relative = name.GetFullPath();
    // The reader starts from the bare text.
    qolFileName read(relative, c.style);
    // Resolving the bare relative text against the same base must give back exactly the full path
    // the name had before it was made relative.
    ASSERT_TRUE(read.MakeAbsolute(c.base)) << StyleName(c.style) << " " << relative;
    EXPECT_EQ(read.GetFullPath(), original) << StyleName(c.style) << " via " << relative;
  }
}
