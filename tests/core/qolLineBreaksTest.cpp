// Line break marks in Japanese text of help pages: between the characters
// of a run, never before closing punctuation or small kana nor after an
// opening bracket, and never inside tags, <pre> or <title>.
#include <gtest/gtest.h>

#include "qol/qolLineBreaks.h"

namespace {
// The expected text with "|" standing for a break mark.
wxString Marked(const char* text) {
  wxString result = wxString::FromUTF8(text);
  result.Replace("|", qolLineBreaks::BreakMark());
  return result;
}
}  // namespace

TEST(qolLineBreaks, MarksBreaksBetweenCjkCharactersOnly) {
  const struct {
    const char* html;
    const char* marked;  // "|" is a break mark
  } cases[] = {
      {"Plain English text.", "Plain English text."},
      {"日本語", "日|本|語"},
      // No line begins with 、 or a small kana.
      {"は、ファイル", "は、|ファ|イ|ル"},
      {"（ハッシュ値）を", "（ハッ|シュ|値）|を"},
      // At white space and at tags the text breaks (or not) as before.
      {"vellumix は、36 種類", "vellumix は、|36 種|類"},
      {"<b>設定</b>と", "<b>設|定</b>と"},
      {"値abc", "値|abc"},
      // Attribute values, <pre> and <title> stay as written.
      {"<a href=\"x.html\" title=\"日本\">日本</a>", "<a href=\"x.html\" title=\"日本\">日|本</a>"},
      {"<TITLE>日本</TITLE><pre>日本\n語</pre>日本", "<TITLE>日本</TITLE><pre>日本\n語</pre>日|本"},
      {"<presto>日本</presto>", "<presto>日|本</presto>"},
      // A line end of the source inside such text is no blank of it.
      {"日本\n語", "日|本|語"},
      {"日本 \r\n  語", "日|本|語"},
      {"ファ\nイル、\n。", "ファ|イ|ル、。"},
      {"日本\nabc", "日|本\nabc"},
      {"日本 語", "日|本 語"},
      {"<pre>日\n本</pre>", "<pre>日\n本</pre>"},
      // A tag left open at the end is kept whole.
      {"日本<b", "日|本<b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qolLineBreaks::MarkCjkBreaks(wxString::FromUTF8(c.html)), Marked(c.marked)) << c.html;
  }
}
