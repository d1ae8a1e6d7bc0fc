/*
 * Checks the texts of the About box. Make fills the title, version line, labels and library line
 * from the values given to it. ForProgram takes the two code names from a qolCharCode and the
 * library version from the wxWidgets build macros.
 */
#include <gtest/gtest.h>

#include <wx/version.h>

#include "qol/qolAboutInfo.h"
#include "qol/qolCharCode.h"

TEST(qolAboutInfo, TextsFromGivenValues) {
  // The last three arguments, 3, 2 and 4, become the version 3.2.4 in the library line.
  const qolAboutInfo info = qolAboutInfo::Make("vellumix", "0.12.7", "Unicode (UTF-32)", "Unicode (UTF-8)", 3, 2, 4);
  EXPECT_EQ(info.title, "About vellumix");
  EXPECT_EQ(info.versionLine, "vellumix  Version 0.12.7");
  EXPECT_EQ(info.groupTitle, "Information");
  EXPECT_EQ(info.insideLanguageLabel, "Inside Language:");
  EXPECT_EQ(info.insideLanguage, "Unicode (UTF-32)");
  EXPECT_EQ(info.localeLabel, "Locale:");
  EXPECT_EQ(info.locale, "Unicode (UTF-8)");
  EXPECT_EQ(info.libraryLabel, "Library:");
  EXPECT_EQ(info.library, "wxWidgets (Unicode) 3.2.4\nveriza 0.7.5");
}

// The code names come from the character-code service of the locale; the
// internal code follows the width of wchar_t (32 bits here: UTF-32).
TEST(qolAboutInfo, CodeNamesFollowTheLocale) {
  struct Case {
    const char* locale;
    const char* charset;
    const char* expectedLocale;
  };
  // The locale name is not the charset repeated. An ISO-8859-1 charset under English gives
  // "English (ASCII)", and EUC-JP under Japanese gives the SHIFT_JIS name.
  const Case cases[] = {
      {"English", "UTF-8", "Unicode (UTF-8)"},
      {"English", "ISO-8859-1", "English (ASCII)"},
      {"Japanese", "EUC-JP", "Japanese (SHIFT_JIS)"},
  };
  for (const Case& c : cases) {
    const qolCharCode codes(c.locale, c.charset);
    const qolAboutInfo info = qolAboutInfo::ForProgram("vellumix", "0.12.7", codes);
    // The expected internal code follows sizeof(wchar_t), so the check also holds where wchar_t
    // has 16 bits.
    EXPECT_EQ(info.insideLanguage, sizeof(wchar_t) == 4 ? "Unicode (UTF-32)" : "Unicode (UTF-16)") << c.charset;
    EXPECT_EQ(info.locale, c.expectedLocale) << c.locale << " " << c.charset;
    EXPECT_EQ(info.library, wxString::Format("wxWidgets (Unicode) %d.%d.%d\nveriza 0.7.5", wxMAJOR_VERSION,
                                             wxMINOR_VERSION, wxRELEASE_NUMBER));
  }
}
