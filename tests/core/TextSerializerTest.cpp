// The file list as text: checksum lines, fixed-width and delimited columns,
// line ends, and the whole text of BuildText.
#include <gtest/gtest.h>

#include <vector>

#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "textout/TextSerializer.h"

namespace {
constexpr int kMd5 = 24;
const char kValueA[] = "0123456789abcdef0123456789abcdef";
const char kValueB[] = "fedcba9876543210fedcba9876543210";

class TextSerializerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    Add(L"/d/short.txt", 7, kValueA, true);
    Add(L"/d/\u65e5\u672c\u8a9e.bin", 1234, kValueB, false);  // three wide characters
  }
  void Add(const wxString& name, uint64_t size, const char* value, bool binary) {
    FileEntry entry(name, wxString());
    entry.SetFileStatus(size, 0);
    entry.StoreNewHash(kMd5, value);
    entry.binaryMode = binary;
    list.Lock().Add(entry);
  }
  // The settings for columns: fixed width or delimited.
  static TextSerializer::Settings Columns(std::vector<int> items, bool fixed, wxChar item = 0, wxChar text = 0) {
    TextSerializer::Settings s;
    s.useChecksumFormat = false;
    s.format.fixedWidth = fixed;
    s.format.items = std::move(items);
    s.format.itemDelimiter = item;
    s.format.textDelimiter = text;
    if (!fixed) {
      s.options.itemDelimiter = item;
      s.options.textDelimiter = text;
    }
    return s;
  }
  wxString Build(const TextSerializer::Settings& settings, LfCodeId lf = LfCode::Lf) {
    return TextSerializer::BuildText(list, kMd5, settings, lf);
  }

  EntryList list;
};
}  // namespace

// With the checksum format, each line is the entry's checksum file line
// with its full name; the line end follows every line.
TEST_F(TextSerializerTest, ChecksumFormatGivesTheChecksumLines) {
  const TextSerializer::Settings settings;
  wxString expected;
  {
    EntryList::Locked locked = list.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i)
      expected += locked.GetEntry(i)->GetChecksumLine(kMd5, false, true, wxString(), settings.options) + "\r\n";
  }
  EXPECT_EQ(Build(settings, LfCode::CrLf), expected);
  EXPECT_TRUE(expected.StartsWith(wxString(kValueA) + " *"));
}

TEST_F(TextSerializerTest, ColumnLines) {
  struct Case {
    const char* what;
    TextSerializer::Settings settings;
    LfCodeId lf;
    wxString text;
  };
  const Case cases[] = {
      // The default format: value, blank, mode mark, full name; nothing
      // trails the last item.
      {"default columns", Columns({8, 14, 12, 0}, true), LfCode::Lf,
       wxString(kValueA) + " */d/short.txt\n" + wxString(kValueB) + L"  /d/\u65e5\u672c\u8a9e.bin\n"},
      // Names with extension padded to the widest by display width (a wide character
      // counts two): "short.txt" is 9, the Japanese name 3 * 2 + 4 = 10.
      {"fixed width", Columns({2, 6}, true), LfCode::Lf,
       wxString("short.txt 7\n") + L"\u65e5\u672c\u8a9e.bin1234\n"},
      {"delimited", Columns({6, 2}, false, ';'), LfCode::CrLf, wxString("7;short.txt\r\n") + L"1234;\u65e5\u672c\u8a9e.bin\r\n"},
      {"no item delimiter", Columns({6, 2}, false, 0), LfCode::Lf, wxString("7short.txt\n") + L"1234\u65e5\u672c\u8a9e.bin\n"},
      {"no line ends", Columns({6}, false, '\t'), LfCode::Auto, "71234"},
      {"a column twice", Columns({6, 6, 3}, true), LfCode::Lf, wxString("7   7   short\n") + L"12341234\u65e5\u672c\u8a9e\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Build(c.settings, c.lf), c.text) << c.what;
}

// A delimiter inside a name is escaped, or the text is quoted when there
// is a text delimiter.
TEST_F(TextSerializerTest, DelimiterInsideANameIsEscapedOrQuoted) {
  list.Lock().Clear();
  Add("/d/a;b.txt", 1, kValueA, true);
  EXPECT_EQ(Build(Columns({2}, false, ';')), "a\\;b.txt\n");
  EXPECT_EQ(Build(Columns({2, 6}, false, ';', '"')), "\"a;b.txt\";\"1\"\n");
}

TEST_F(TextSerializerTest, EmptyListAndLinesPastTheEnd) {
  TextSerializer serializer(list, kMd5, TextSerializer::Settings());
  serializer.Begin(LfCode::Lf);
  wxString line = "old";
  EXPECT_TRUE(serializer.GetLine(1, line));
  EXPECT_FALSE(serializer.GetLine(2, line));
  EXPECT_TRUE(line.empty());
  serializer.End();
  list.Lock().Clear();
  EXPECT_EQ(Build(TextSerializer::Settings()), wxString());
  EXPECT_EQ(Build(Columns({2, 6}, true)), wxString());
}
