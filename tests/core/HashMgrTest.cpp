/*
 * Checks the type registry reached through HashMgr::Get() and the short-name table: which ids
 * count as valid, exact name lookup, that every real type round-trips its name and builds an
 * engine whose empty-message value has the registered length, the name forms for pseudo and
 * unknown ids, and short-name lookup. SetUp calls Build on the shared registry before each test,
 * so every lookup sees a filled registry.
 */
#include <gtest/gtest.h>

#include "hash/HashMgr.h"
#include "hash/HashShortNames.h"

class HashMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { HashMgr::Get().Build(); }
  // Only a reference to the shared instance; the fixture owns no registry of its own.
  HashMgr& mgr = HashMgr::Get();
};

TEST_F(HashMgrTest, IsValidSeparatesRealAndPseudoTypes) {
  struct Case { int id; bool realOnly; bool valid; };
  const Case cases[] = {
      {-3, false, true}, {-2, false, true}, {-3, true, false}, {-2, true, false},
      {-1, false, false}, {-1, true, false}, {36, false, false}, {36, true, false},
      {35, false, true}, {35, true, true}, {0, true, true},
  };
  // Ids -3 and -2 pass only when realOnly is false; -1, and 36 just past the last real id 35, fail
  // either way.
  for (const Case& c : cases) EXPECT_EQ(HashMgr::IsValid(c.id, c.realOnly), c.valid) << c.id << " " << c.realOnly;
}

TEST_F(HashMgrTest, FindByNameIsExact) {
  EXPECT_EQ(mgr.FindByName("MD5"), 24);
  // Matching is exact: a change of case or a trailing space gives -1.
  EXPECT_EQ(mgr.FindByName("md5"), -1);
  EXPECT_EQ(mgr.FindByName("MD5 "), -1);
  EXPECT_EQ(mgr.FindByName("(General)"), -2);
  // The pseudo id -2 is found by its name, not by the display name that
  // NamesForPseudoAndUnknownIds checks.
  EXPECT_EQ(mgr.FindByName("(General File)"), -1);
  EXPECT_EQ(mgr.FindByName("HAVAL (160-4)"), 13);
  EXPECT_EQ(mgr.FindByName("WHIRLPOOL 2003"), 35);
}

TEST_F(HashMgrTest, EveryRealTypeHasNameLengthAndEngine) {
  for (int id = 0; id < HashTypeCount; ++id) {
    EXPECT_FALSE(mgr.GetName(id).empty()) << id;
    EXPECT_EQ(mgr.FindByName(mgr.GetName(id)), id);
    auto engine = HashMgr::CreateHash(id);
    ASSERT_TRUE(engine) << id;
    // The value of the empty message has the registered length (Cksum's
    // decimal form is the exception the registry documents).
    if (id != 1) {
      EXPECT_EQ(static_cast<int>(ComputeHash(id, "", 0).size()), mgr.GetHexLength(id)) << id;
    }
  }
  // Pseudo and out-of-range ids give no engine, and ComputeHash gives an empty string for id -3.
  EXPECT_EQ(HashMgr::CreateHash(-2), nullptr);
  EXPECT_EQ(HashMgr::CreateHash(36), nullptr);
  EXPECT_EQ(ComputeHash(-3, "", 0), "");
}

TEST_F(HashMgrTest, NamesForPseudoAndUnknownIds) {
  EXPECT_EQ(mgr.GetDisplayName(-2), "(General File)");
  EXPECT_EQ(mgr.GetName(-2), "(General)");
  EXPECT_EQ(mgr.GetDescription(9), "HAVAL (192bits, 3passes)");
  EXPECT_EQ(mgr.GetName(9), "HAVAL (192-3)");
  EXPECT_EQ(mgr.GetDescription(24), "MD5");
  EXPECT_EQ(mgr.GetDisplayName(24), "MD5");
  EXPECT_EQ(mgr.GetHexLength(-2), 0);
  // An unknown id such as 99 gives empty names and a length of 0.
  EXPECT_EQ(mgr.GetName(99), "");
  EXPECT_EQ(mgr.GetDescription(99), "");
  EXPECT_EQ(mgr.GetDisplayName(99), "");
  EXPECT_EQ(mgr.GetHexLength(99), 0);
}

TEST_F(HashMgrTest, ShortNames) {
  EXPECT_EQ(FindHashShortName("rmd160"), 26);
  EXPECT_EQ(FindHashShortName("RIPEMD160"), 26);
  EXPECT_EQ(FindHashShortName("Haval160_4"), 13);
  EXPECT_EQ(FindHashShortName("WHIRLPOOL"), 35);
  EXPECT_EQ(FindHashShortName("WHIRLPOOL2001"), 34);
  EXPECT_EQ(FindHashShortName("SHA-1"), -1);
  EXPECT_EQ(GetPrimaryShortName(35), "WHIRLPOOL");
  EXPECT_EQ(GetPrimaryShortName(2), "CRC16CCITT");
  // FindHashShortName knows only short names, so "SHA-1" fails there, while FindByNameOrShortName
  // also accepts the registry name "SHA-256"; neither finds "(Confirm)".
  EXPECT_EQ(mgr.FindByNameOrShortName("sha256"), 30);
  EXPECT_EQ(mgr.FindByNameOrShortName("SHA-256"), 30);
  EXPECT_EQ(mgr.FindByNameOrShortName("(Confirm)"), -1);
  // Every id has exactly one primary name; WHIRLPOOL2003 comes before it.
  int primaries[HashTypeCount] = {};
  int index2003 = -1, indexWhirlpool = -1;
  // The table ends at an entry whose id is -1; each real id must be marked primary exactly once.
  for (int i = 0; HashShortNames[i].id != -1; ++i) {
    if (HashShortNames[i].primary) ++primaries[HashShortNames[i].id];
    if (std::string(HashShortNames[i].shortName) == "WHIRLPOOL2003") index2003 = i;
    if (std::string(HashShortNames[i].shortName) == "WHIRLPOOL") indexWhirlpool = i;
  }
  for (int id = 0; id < HashTypeCount; ++id) EXPECT_EQ(primaries[id], 1) << id;
  EXPECT_LT(index2003, indexWhirlpool);
}
