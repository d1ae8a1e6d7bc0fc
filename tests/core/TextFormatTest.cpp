// The text format settings: the rules by which stored values are taken.
#include <gtest/gtest.h>

#include <string>

#include "qol/qolFileConfig.h"
#include "textout/TextFormat.h"

namespace {
// Builds the store from the INI text held in memory, with no file involved.
std::unique_ptr<qolFileConfig> StoreOf(const std::string& ini) { return qolFileConfig::FromBytes(ini.data(), ini.size()); }

TextFormat Loaded(const std::string& ini) {
  auto store = StoreOf(ini);
  TextFormat format;
  // Load must report success even when it rejects some values.
  EXPECT_TRUE(format.Load(*store, "TextFormat"));
  return format;
}

TEST(TextFormatLoad, TakesOnlyAllowedDelimitersAndColumnIds) {
  struct Case {
    const char* ini;
    wxChar item;
    wxChar text;
    std::vector<int> items;
  };
  const std::vector<int> defaults{8, 14, 12, 0};
  // A rejected delimiter keeps its default of tab or double quote, while 0 is accepted for both.
  // Item ids 20 and -1 are dropped while repeated ids are kept, and Items=x in the main group
  // leaves an empty list.
  const Case cases[] = {
      {"[TextFormat]\nItemDelimiter=124\nTextDelimiter=65\n", '\t', '"', defaults},
      {"[TextFormat]\nItemDelimiter=44\nTextDelimiter=39\n", ',', '\'', defaults},
      {"[TextFormat]\nItemDelimiter=0\nTextDelimiter=0\n", 0, 0, defaults},
      {"[TextFormat]\nItemDelimiter=65580\n", '\t', '"', defaults},  // not a 16-bit character
      {"[TextFormat/Items]\n001=3\n002=3\n003=20\n004=-1\n005=14\n", '\t', '"', {3, 3, 14}},
      {"[TextFormat]\nItems=x\n", '\t', '"', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    const TextFormat format = Loaded(c.ini);
    EXPECT_EQ(format.itemDelimiter, c.item);
    EXPECT_EQ(format.textDelimiter, c.text);
    EXPECT_EQ(format.items, c.items);
  }
}

TEST(TextFormatLoad, AMissingKeyKeepsEverything) {
  auto store = StoreOf("[Other]\nFixedWidth=0\n");
  TextFormat format;
  format.fixedWidth = false;
  format.items = {1};
  // Without a TextFormat group, Load still succeeds and changes no field.
  EXPECT_TRUE(format.Load(*store, "TextFormat"));
  EXPECT_FALSE(format.fixedWidth);
  EXPECT_EQ(format.items, std::vector<int>{1});
}

TEST(TextFormatSave, ReplacesTheGroupAndReadsBackEqual) {
  auto store = StoreOf("[TextFormat/Items]\n001=1\n002=2\n003=3\n004=4\n005=5\n");
  TextFormat written;
  written.fixedWidth = false;
  written.itemDelimiter = ';';
  written.textDelimiter = 0;
  written.items = {6, 6};
  // Differing from the defaults keeps the round trip from passing by chance. Save must drop the
  // five stored items so that only the two written ones read back.
  ASSERT_NE(written, TextFormat());
  ASSERT_TRUE(written.Save(*store, "TextFormat"));
  const TextFormat read = Loaded(store->GetText());
  EXPECT_EQ(read, written);
}
}  // namespace
