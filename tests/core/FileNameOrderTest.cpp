#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "filelist/FileNameOrder.h"
#include "filelist/StoredText.h"
#include "qol/qolCharCode.h"

namespace {
int Sign(int v) {
  return (v > 0) - (v < 0);
}
}  // namespace

// The stored form of the file entries orders names exactly as the names
// themselves, plain and natural, in a Unicode default code and in byte
// codes, where lower-casing, the encoding (Shift_JIS puts kana after the
// ASCII letters, EUC-JP kanji above them) and the exact tie-break of names
// that differ only in case all count. The pieces include a shared
// directory, so that names part after a long common start, and a character
// that stands for an undecodable byte of a file name.
TEST(FileNameOrderTest, StoredFormsGiveTheOrdersOfTheNames) {
  const std::vector<wxString> pieces = {"a", "A", "b",  "Z", "_", "~", "1",  "10", "007", "/",          ".",
                                        " ", "é", "É",  "ß", "ｶ", "日", "本", "Ω",  "ω",   "/home/user/", "😀",
                                        wxString(wxUniChar(0x1000E9))};
  std::mt19937 random(11);
  std::vector<wxString> names;
  for (int i = 0; i < 300; ++i) {
    wxString name;
    for (int k = random() % 5; k >= 0; --k) name += pieces[random() % pieces.size()];
    names.push_back(name);
  }
  names.push_back(wxString());
  std::vector<std::string> stored(names.size());
  for (size_t i = 0; i < names.size(); ++i) StoredText::Append(stored[i], names[i]);
  const std::pair<const char*, const char*> locales[] = {
      {"English", "UTF-8"}, {"Japanese", "SHIFT_JIS"}, {"Japanese", "EUC-JP"}, {"English", "ANSI_X3.4-1968"}};
  for (const auto& [language, charset] : locales) {
    qolCharCode::Get().Init(language, charset);
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = 0; j < names.size(); ++j) {
        ASSERT_EQ(Sign(FileNameOrder::ComparePlainStored(stored[i], stored[j])),
                  Sign(FileNameOrder::ComparePlain(names[i], names[j])))
            << charset << ": " << names[i] << " / " << names[j];
        ASSERT_EQ(Sign(FileNameOrder::CompareStored(stored[i], stored[j], true)),
                  Sign(FileNameOrder::Compare(names[i], names[j], true)))
            << charset << ": " << names[i] << " / " << names[j];
      }
    }
  }
  qolCharCode::Get().Init("English", "UTF-8");
}
