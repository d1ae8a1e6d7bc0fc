// How a file entry keeps its name and values: every text comes back exactly
// as it was given, and the compact forms order and compare as the texts do.
#include <gtest/gtest.h>
#include <wx/log.h>

#include <string>
#include <vector>

#include "filelist/EntryName.h"
#include "filelist/FileEntry.h"
#include "filelist/HashTexts.h"
#include "filelist/StoredText.h"
#include "qol/qolFileName.h"

namespace {
int Sign(int v) {
  return (v > 0) - (v < 0);
}

wxString Units(std::initializer_list<uint32_t> units) {
  wxString text;
  for (uint32_t u : units) text.append(1, static_cast<wchar_t>(u));
  return text;
}

std::string Stored(const wxString& text) {
  std::string bytes;
  StoredText::Append(bytes, text);
  return bytes;
}
}  // namespace

// Every unit a wxString can hold comes back, at every length of its form;
// the bytes order as the units do, as unsigned numbers.
TEST(StoredTextTest, RoundTripAndOrder) {
  const std::vector<uint32_t> units = {0,        0x41,     0x7F,     0x80,      0x7FF,     0x800,
                                       0xD800,   0xDFFF,   0xFFFF,   0x10000,   0x1F600,   0x1000E9,
                                       0x10FFFF, 0x1FFFFF, 0x200000, 0x3FFFFFF, 0x4000000, 0x7FFFFFFF};
  std::vector<std::string> forms;
  for (uint32_t u : units) {
    const wxString text = Units({'x', u, 'y'});
    const std::string bytes = Stored(text);
    EXPECT_EQ(StoredText::ToString(bytes), text) << std::hex << u;
    EXPECT_EQ(StoredText::IsAscii(bytes), u < 0x80) << std::hex << u;
    size_t pos = 1;
    EXPECT_EQ(StoredText::NextUnit(bytes, pos), u);
    EXPECT_EQ(bytes[pos], 'y');
    forms.push_back(bytes);
  }
  for (size_t i = 0; i + 1 < forms.size(); ++i) EXPECT_LT(forms[i], forms[i + 1]) << i;
  // A file name with a byte that isn't UTF-8, as the file-name converter
  // gives it, goes to the bytes of the file system unchanged.
  const wxString latin1 = wxString(" caf") + wxUniChar(0x1000E9);
  EXPECT_EQ(StoredText::ToString(Stored(latin1)), latin1);
  EXPECT_EQ(StoredText::ToString(""), "");
}

// The parts are pieces of the full name where they can be; a part that is
// not is kept beside it. Copies and moves are whole, for names kept in the
// object and for longer ones.
TEST(EntryNameTest, PartsOfTheFullName) {
  const std::string longDir = "/d/" + std::string(EntryName::kLocalBytes, 'x');
  const std::string longFull = longDir + "/a.txt";
  struct Case {
    const char* full;
    const char* path;
    const char* base;
    const char* name;
    const char* ext;
  };
  const Case cases[] = {
      {"/d/sub/report.txt", "/d/sub", "report.txt", "report", "txt"},
      {"/d/.profile", "/d", ".profile", ".profile", ""},
      {"/a.b.c", "/", "a.b.c", "a.b", "c"},
      {"http://host/p/q.cgi?x=1.2", "http://host/p", "q.cgi?x=1.2", "q", "cgi"},
      {"/", "/", "", "", ""},
      {"", "", "", "", ""},
      {"/d/a.txt", "/elsewhere", "b.txt", "a.txt", "t"},  // pieces found nowhere, or elsewhere
      {longFull.c_str(), longDir.c_str(), "a.txt", "a", "txt"},
      {"/d/a.txt", longDir.c_str(), "a.txt", "a", "txt"},  // short, but not with its parts
  };
  for (const Case& c : cases) {
    EntryName name;
    name.Assign(wxString::FromUTF8(c.full), c.path, c.base, c.name, c.ext);
    EntryName copy = name;
    EntryName assigned;
    assigned.Assign("/other/x.y", "/other", "x.y", "x", "y");
    assigned = copy;
    const EntryName moved = std::move(copy);
    EntryName moveAssigned;
    moveAssigned = EntryName(name);
    for (const EntryName* n : std::vector<const EntryName*>{&name, &assigned, &moved, &moveAssigned}) {
      EXPECT_EQ(n->Full(), c.full);
      EXPECT_EQ(n->IsEmpty(), c.full[0] == 0);
      EXPECT_EQ(n->Path(), c.path) << c.full;
      EXPECT_EQ(n->BaseFileName(), c.base) << c.full;
      EXPECT_EQ(n->FileName(), c.name) << c.full;
      EXPECT_EQ(n->Ext(), c.ext) << c.full;
    }
  }
}

// The entry's parts are those of the name resolution, in any script and
// with undecodable bytes, and come back as the same strings.
TEST(EntryNameTest, EntryPartsComeBackUnchanged) {
  wxLogNull quiet;
  const wxString odd = wxString("/d/") + wxUniChar(0x1000FF) + "é.😀";
  const wxString names[] = {"/d/sub/a.txt", "/d/日本語/名前.テキスト", odd, "http://host/p/q.cgi?x=1",
                            "/d/x."};
  for (const wxString& text : names) {
    const FileEntry e(text, "/d");
    qolFileName file(text);
    file.MakeAbsolute("/d");
    EXPECT_EQ(e.GetFullName(), file.GetFullPath());
    EXPECT_EQ(e.GetPath(), file.GetPath()) << text;
    EXPECT_EQ(e.GetBaseFileName(), file.GetFullName()) << text;
    EXPECT_EQ(e.GetFileName(), file.GetName()) << text;
    EXPECT_EQ(e.GetExt(), file.GetExt()) << text;
  }
}

// Values come back as given: packed digits of one letter case, anything
// else as text; a second type, a replaced and a removed value leave the
// others alone.
TEST(HashTextsTest, ValuesComeBackAsGiven) {
  const wxString values[] = {
      "900150983cd24fb0d6963f7d28e17f72",
      "900150983CD24FB0D6963F7D28E17F72",
      "900150983Cd24fb0d6963f7d28e17f72",  // mixed case stays mixed
      "4294967295",                        // cksum in decimal
      "123",                               // an odd number of digits
      "0",
      "abc ",
      "   ",
      "é1",
      wxString('f', 128),
      wxString('x', 300),  // longer than a one-byte length
  };
  for (const wxString& v : values) {
    HashTexts texts;
    texts.Set(HashTexts::Expected, 35, "01");
    texts.Set(HashTexts::Computed, 24, v);
    texts.Set(HashTexts::Expected, 24, "Ab");
    const HashTexts copy = texts;
    for (const HashTexts* t : {static_cast<const HashTexts*>(&texts), &copy}) {
      EXPECT_EQ(t->Get(HashTexts::Computed, 24), v);
      EXPECT_EQ(t->Get(HashTexts::Expected, 24), "Ab");
      EXPECT_EQ(t->Get(HashTexts::Expected, 35), "01");
      EXPECT_FALSE(t->Has(HashTexts::Computed, 35));
    }
    texts.Set(HashTexts::Computed, 24, "ff");
    EXPECT_EQ(texts.Get(HashTexts::Computed, 24), "ff");
    texts.Set(HashTexts::Expected, 24, "");
    EXPECT_FALSE(texts.Has(HashTexts::Expected, 24));
    EXPECT_EQ(texts.Get(HashTexts::Expected, 35), "01");
    EXPECT_EQ(copy.Get(HashTexts::Computed, 24), v);
  }
  HashTexts texts;
  texts.Set(HashTexts::Computed, 36, "ab");
  texts.Set(HashTexts::Computed, -1, "ab");
  EXPECT_FALSE(texts.Has(HashTexts::Computed, 36));
  EXPECT_EQ(texts.Get(HashTexts::Computed, -1), "");
}

// The comparison without letter case orders packed and stored values as
// wxString::CmpNoCase orders their texts.
TEST(HashTextsTest, CompareAsTheTexts) {
  const wxString values[] = {"",  "0",  "00", "0a", "0A",   "0b", "1", "a",
                             "A", "aB", "Ab", "9f", "abc ", "é",  "É", "zz"};
  for (const wxString& a : values) {
    for (const wxString& b : values) {
      HashTexts x, y;
      x.Set(HashTexts::Computed, 3, a);
      y.Set(HashTexts::Expected, 3, b);
      EXPECT_EQ(HashTexts::CompareNoCase(x, HashTexts::Computed, 3, y, HashTexts::Expected, 3),
                Sign(a.CmpNoCase(b)))
          << a << " / " << b;
    }
  }
}

// An expected size goes with its expected value: replacing or removing the
// value replaces or drops it; the computed value and other types leave it
// alone; a copy keeps it.
TEST(HashTextsTest, ExpectedSizeGoesWithItsValue) {
  HashTexts texts;
  EXPECT_FALSE(texts.GetExpectedSize(1));
  texts.Set(HashTexts::Expected, 1, "4294967295", UINT64_C(18446744073709551615));
  texts.Set(HashTexts::Expected, 24, "ab");
  texts.Set(HashTexts::Computed, 1, "12345");
  const HashTexts copy = texts;
  for (const HashTexts* t : {static_cast<const HashTexts*>(&texts), &copy}) {
    EXPECT_EQ(t->GetExpectedSize(1), UINT64_C(18446744073709551615));
    EXPECT_EQ(t->Get(HashTexts::Expected, 1), "4294967295");
    EXPECT_EQ(t->Get(HashTexts::Computed, 1), "12345");
    EXPECT_FALSE(t->GetExpectedSize(24));
    EXPECT_FALSE(t->GetExpectedSize(0));
  }
  texts.Set(HashTexts::Expected, 1, "7", 0);
  EXPECT_EQ(texts.GetExpectedSize(1), UINT64_C(0));
  texts.Set(HashTexts::Expected, 1, "7");  // a value without a size
  EXPECT_FALSE(texts.GetExpectedSize(1));
  texts.Set(HashTexts::Expected, 1, "7", 300);
  texts.Set(HashTexts::Expected, 1, "", 300);  // no value: no size either
  EXPECT_FALSE(texts.GetExpectedSize(1));
  EXPECT_FALSE(texts.Has(HashTexts::Expected, 1));
  EXPECT_EQ(texts.Get(HashTexts::Computed, 1), "12345");
  EXPECT_EQ(texts.Get(HashTexts::Expected, 24), "ab");
  EXPECT_EQ(copy.GetExpectedSize(1), UINT64_C(18446744073709551615));
}
