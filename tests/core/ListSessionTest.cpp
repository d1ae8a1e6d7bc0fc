// The list session without a window: how incoming names are sorted and
// worked off, and the record of the list's checksum file and base folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checksum/ListSession.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/TestPaths.h"

namespace {
const int kMd5 = HashTypeMd5;
const int kSha256 = 30;

class ListSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    dir = testsupport::MakeTempDir("session");
    // Registered lists are read without a question.
    config.checksumInfos = {{kSha256, "*.sha256", kSha256}, {kMd5, "*.md5", kMd5}};
  }
  wxString Put(const std::string& name, const std::string& bytes = "x") {
    EXPECT_TRUE(testsupport::WriteFile(dir + "/" + name, bytes));
    return Path(name);
  }
  wxString Path(const std::string& name) const { return wxString::FromUTF8(dir + "/" + name); }
  std::string Describe(const ListSession::Step& step) const {
    switch (step.kind) {
      case ListSession::Step::Add: {
        std::string text = "add";
        for (const wxString& name : step.names) text += " " + name.AfterLast('/').ToStdString();
        return text;
      }
      case ListSession::Step::Read:
        return "read " + std::to_string(step.hashType) + " " + step.checksumFile.AfterLast('/').ToStdString();
      case ListSession::Step::Compute:
        return "compute";
      case ListSession::Step::Idle:
        return "idle";
    }
    return "?";
  }

  std::string dir;
  MainConfig config;
  EntryList entries;
};

// Every queued add at once first, then the lists one by one in the order of
// their types (first come first within a type), then the pending entries'
// computation when asked for; a name that is neither file nor folder is
// left to the add, which reports it.
TEST_F(ListSessionTest, QueueOrder) {
  ListSession session(entries);
  const std::vector<wxString> names = {Put("b.md5"),    Put("one.txt"), Put("c.sha256"),
                                       Path("missing"), Put("a.md5"),   Put("two.txt")};
  session.Accept(names, nullptr, config.GetRecognitionRules());
  EXPECT_FALSE(session.IsQueueEmpty());
  std::vector<std::string> steps;
  for (int i = 0; i < 6; ++i) steps.push_back(Describe(session.Next(false)));
  EXPECT_EQ(steps, (std::vector<std::string>{"add one.txt missing two.txt", "read 24 b.md5", "read 24 a.md5",
                                             "read 30 c.sha256", "idle", "idle"}));
  EXPECT_TRUE(session.IsQueueEmpty());

  // Names that arrive while lists wait are added before the next list.
  session.Accept({Put("x.md5"), Put("y.md5")}, nullptr, config.GetRecognitionRules());
  EXPECT_EQ(Describe(session.Next(false)), "read 24 x.md5");
  session.Accept({Put("three.txt")}, nullptr, config.GetRecognitionRules());
  EXPECT_EQ(Describe(session.Next(false)), "add three.txt");
  EXPECT_EQ(Describe(session.Next(false)), "read 24 y.md5");

  // With nothing queued: the computation only when asked for and pending.
  EXPECT_EQ(Describe(session.Next(true)), "idle");
  FileEntry pending(Path("one.txt"), wxString());
  pending.pending = true;
  entries.Lock().Add(pending);
  EXPECT_EQ(Describe(session.Next(false)), "idle");
  EXPECT_EQ(Describe(session.Next(true)), "compute");
}

// With the recognition off every name is added, lists included.
TEST_F(ListSessionTest, RecognitionOffAddsEverything) {
  config.enableDropChecksum = false;
  ListSession session(entries);
  session.Accept({Put("a.md5"), Put("SHA256SUMS")}, nullptr, config.GetRecognitionRules());
  EXPECT_EQ(Describe(session.Next(false)), "add a.md5 SHA256SUMS");
}

// The list's base folder comes from the first names added to a list
// without a checksum file; a read makes its file current only while no base
// is set and no other file is current; a save always does; an emptied list
// forgets both.
TEST_F(ListSessionTest, ListRecord) {
  ListSession session(entries);
  ASSERT_TRUE(wxMkdir(Path("sub")));
  session.SetListBase({Path("sub"), Put("a.txt")});
  EXPECT_EQ(session.GetListBaseDir(), Path("sub"));
  session.SetListBase({Put("b.txt")});
  EXPECT_EQ(session.GetListBaseDir(), Path("sub"));  // set once

  OpenData read;
  read.fileName = Path("sums.md5");
  session.RememberOpenData(read, false);
  EXPECT_EQ(session.GetOpenData().fileName, wxString());  // the base is set

  session.GetSummary().SetUnreadLines(Path("sums.md5"), 3);
  session.ResetListRecord();
  EXPECT_EQ(session.GetListBaseDir(), wxString());
  EXPECT_EQ(session.GetSummary().GetUnreadLines(), 0u);
  session.RememberOpenData(read, false);
  EXPECT_EQ(session.GetOpenData().fileName, Path("sums.md5"));
  OpenData other;
  other.fileName = Path("other.md5");
  session.RememberOpenData(other, false);
  EXPECT_EQ(session.GetOpenData().fileName, Path("sums.md5"));  // another list stays out
  session.RememberOpenData(other, true);
  EXPECT_EQ(session.GetOpenData().fileName, Path("other.md5"));
  // With a checksum file the base stays unset.
  session.SetListBase({Put("c.txt")});
  EXPECT_EQ(session.GetListBaseDir(), wxString());
}
}  // namespace
