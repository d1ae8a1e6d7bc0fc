// The bytes of a checksum file walked in runs of lines: whatever the runs
// and pieces, the lines and their numbers are those of the whole file
// decoded at once, in every code; long lines are skipped undecoded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "checksum/ChecksumByteLines.h"
#include "checksum/ChecksumLineParser.h"
#include "qol/qolCharCode.h"

using namespace std::string_literals;

namespace {
using NumberedLines = std::vector<std::pair<size_t, wxString>>;

// The lines of the whole text decoded at once.
NumberedLines Reference(const std::string& bytes, CharCodeId id) {
  wxString text;
  qolCharCode::Decode(id, bytes, text);
  NumberedLines lines;
  ChecksumLineParser::ForEachLine(
      text.wx_str(), text.wx_str() + text.length(),
      [&](const wxChar* b, const wxChar* e, size_t n) { lines.emplace_back(n, wxString(b, e)); });
  return lines;
}

struct Walked {
  NumberedLines lines;
  std::vector<size_t> longLines;
  bool conversionError = false;
};

// The lines of the bytes cut into `pieces` pieces walked in runs of
// `runBytes`, numbered as a reader numbers them across pieces.
Walked Walk(const std::string& bytes, CharCodeId id, size_t pieces, size_t runBytes, size_t maxLine) {
  const ChecksumByteLines text(bytes.data(), bytes.size(), id, runBytes, maxLine);
  Walked walked;
  size_t from = 0;
  size_t base = 0;
  for (size_t end : text.Split(pieces)) {
    const size_t pieceBase = base;
    base += text.Walk(
        from, end,
        [&](const wxString& run, size_t numberBase) {
          ChecksumLineParser::ForEachLine(
              run.wx_str(), run.wx_str() + run.length(), [&](const wxChar* b, const wxChar* e, size_t n) {
                walked.lines.emplace_back(n + numberBase + pieceBase, wxString(b, e));
              });
          return true;
        },
        [&](size_t n) { walked.longLines.push_back(n + pieceBase); }, walked.conversionError);
    from = end;
  }
  return walked;
}

// JIS that stays in JIS X 0208 across line breaks, as a stateful encoder
// may leave it: 日本 on lines 1 and 3 (after an empty line 2), then back to
// ASCII on line 4.
std::string StatefulJis() {
  return "\x1B$BF|K\\\r\n\nF|K\\\n\x1B(Bab\rF|\n"s;
}
}  // namespace

TEST(ChecksumByteLinesTest, RunsAndPiecesReadAsTheWholeText) {
  qolCharCode::Get().Init("English", "UTF-8");
  const wxString text = wxString::FromUTF8(
      "0123 *日本語/ファイル.txt\r\n\r\nx\ry\n\n\rz 表.txt\r\n"
      "a\r\r\nb\n\r\nc😀\n");
  struct Case {
    CharCodeId id;
    std::string bytes;
  };
  std::vector<Case> cases;
  for (CharCodeId id : {CharCode::Utf8, CharCode::ShiftJis, CharCode::EucJp, CharCode::Utf16LE,
                        CharCode::Utf16BE, CharCode::Utf32LE, CharCode::Utf32BE, CharCode::Jis}) {
    // Characters a code can't hold are not the point here.
    const wxString fit = qolCharCode::IsUnicode(id) ? text : text.BeforeLast(wxT('c'));
    std::string bytes;
    ASSERT_TRUE(qolCharCode::Encode(fit, id, bytes)) << id;
    cases.push_back({id, bytes});
  }
  cases.push_back({CharCode::Jis, StatefulJis()});
  // A UTF-16 file cut in the middle of a unit.
  cases.push_back({CharCode::Utf16LE, cases[3].bytes + "\x41"});

  for (const Case& c : cases) {
    const NumberedLines expected = Reference(c.bytes, c.id);
    for (size_t pieces : {1, 2, 3, 5}) {
      for (size_t run : {1, 2, 3, 7, 64, 1 << 20}) {
        SCOPED_TRACE("code " + std::to_string(c.id) + ", " + std::to_string(pieces) + " pieces, runs of " +
                     std::to_string(run));
        const Walked walked = Walk(c.bytes, c.id, pieces, run, 1 << 16);
        EXPECT_EQ(walked.lines, expected);
        EXPECT_TRUE(walked.longLines.empty());
      }
    }
  }
  // The stateful case really carries its state.
  const NumberedLines jis = Reference(StatefulJis(), CharCode::Jis);
  ASSERT_EQ(jis.size(), 4u);
  EXPECT_EQ(jis[1], std::make_pair(size_t{3}, wxString::FromUTF8("日本")));
}

// A line longer than the limit is numbered and skipped; the lines around it
// are read, and a JIS escape inside it still counts for the lines after it.
TEST(ChecksumByteLinesTest, LongLinesAreCountedNotDecoded) {
  struct Case {
    const char* what;
    CharCodeId id;
    std::string bytes;
    size_t maxLine;
    NumberedLines lines;
    std::vector<size_t> longLines;
  };
  const std::string ten(10, 'x');
  std::string utf16;
  for (char c : "ab\n" + ten + "x\r\ncd"s) utf16 += std::string{c, '\0'};
  const Case cases[] = {
      {"at the limit and past it",
       CharCode::Utf8,
       "ab\n" + ten + "\n" + ten + "x\r\n\ncd",
       10,
       {{1, "ab"}, {2, wxString(ten)}, {5, "cd"}},
       {3}},
      {"the last line, without a break", CharCode::Utf8, "ab\n" + ten + "x", 10, {{1, "ab"}}, {2}},
      {"the first line", CharCode::Utf8, ten + "x\rab", 10, {{2, "ab"}}, {1}},
      {"UTF-16, by bytes", CharCode::Utf16LE, utf16, 20, {{1, "ab"}, {3, "cd"}}, {2}},
      {"JIS, shifted inside",
       CharCode::Jis,
       "ab\n\x1B$B" + std::string(20, 'F') + "\nF|\n",
       10,
       {{1, "ab"}, {3, wxString::FromUTF8("日")}},
       {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t run : {1, 5, 1 << 20}) {
      const Walked walked = Walk(c.bytes, c.id, 1, run, c.maxLine);
      EXPECT_EQ(walked.lines, c.lines) << "runs of " << run;
      EXPECT_EQ(walked.longLines, c.longLines) << "runs of " << run;
    }
  }
}

TEST(ChecksumByteLinesTest, UndecodableBytesAreReported) {
  // A Shift_JIS lead byte without its trail byte (UTF-8 keeps any byte).
  const std::string bytes = "good\nbad\x82\nmore\n";
  for (size_t run : {1, 1 << 20}) {
    const Walked walked = Walk(bytes, CharCode::ShiftJis, 2, run, 1 << 16);
    EXPECT_TRUE(walked.conversionError);
    ASSERT_EQ(walked.lines.size(), 3u);
    EXPECT_EQ(walked.lines[2], std::make_pair(size_t{3}, wxString("more")));
  }
  EXPECT_FALSE(Walk("good\n", CharCode::Utf8, 1, 1, 1 << 16).conversionError);
}
