// Threads the system refuses: the parse of a checksum file, the sort of the
// list and the computation go on with the threads they get, down to the
// calling one, and give what they give with every thread; so does
// vellumix-cli check.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "filelist/EntryComputation.h"
#include "filelist/EntryList.h"
#include "filelist/FileColumn.h"
#include "filelist/FileEntry.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolThreadStarter.h"
#include "settings/MainConfig.h"
#include "support/TestBytes.h"
#include "support/TestPaths.h"

namespace {
constexpr int kMd5 = 24;

std::string Md5(const std::string& bytes) {
  return ComputeHash(kMd5, bytes.data(), bytes.size());
}

/** What a place gave: one text per row, line or count, compared whole. */
using Outcome = std::vector<std::string>;

std::string Utf8(const wxString& text) {
  return std::string(text.utf8_str());
}

/** The entries of a list in its order, with what a run leaves in them. */
void AddRows(EntryList& list, Outcome& out) {
  EntryList::Locked locked = list.Lock();
  for (size_t i = 0; i < locked.GetCount(); ++i) {
    const FileEntry& e = *locked.GetEntry(i);
    out.push_back(Utf8(e.GetFullName()) + "|" + Utf8(e.GetNewHash(kMd5)) + "|" + Utf8(e.GetPreHash(kMd5)) +
                  "|" + Utf8(e.GetStatusText(kMd5)) + "|" + std::to_string(e.size) + "|" +
                  std::to_string(locked.IndexOf(&e)));
  }
}

/** Lets every start through or refuses as a policy says, and counts the
 *  starts asked for and those refused. */
class Refusal {
 public:
  enum Kind { None, All, AfterFirst };

  explicit Refusal(Kind kind) {
    const qolThreadStarter::Policy refuses = kind == All ? qolThreadStarter::RefuseAll()
                                             : kind == AfterFirst
                                                 ? qolThreadStarter::RefuseAfter(1)
                                                 : qolThreadStarter::Policy([](size_t) { return false; });
    qolThreadStarter::SetPolicy([this, refuses](size_t start) {
      ++asked;
      const bool refused = refuses(start);
      if (refused) ++this->refused;
      return refused;
    });
  }
  ~Refusal() { qolThreadStarter::SetPolicy(nullptr); }
  Refusal(const Refusal&) = delete;
  Refusal& operator=(const Refusal&) = delete;

  std::atomic<size_t> asked{0};
  std::atomic<size_t> refused{0};
};

class ThreadRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    qolCharCode::Get().Init("English", "UTF-8");
    MainConfig::Get().SetDefaults();
    dir = testsupport::MakeTempDir("refusal");
  }
  void TearDown() override {
    qolThreadStarter::SetPolicy(nullptr);
    MainConfig::Get().SetDefaults();
  }
  std::string dir;
};
}  // namespace

// A refused thread is an empty one, and its task never runs; the policy
// counts the starts from the moment it is set.
TEST_F(ThreadRefusalTest, StarterRefusesAsThePolicySays) {
  std::atomic<int> ran{0};
  const auto task = [&ran] { ++ran; };
  qolThreadStarter::SetPolicy(qolThreadStarter::RefuseAfter(2));
  std::vector<bool> made;
  for (int i = 0; i < 4; ++i) {
    std::thread thread = qolThreadStarter::Start(task);
    made.push_back(thread.joinable());
    if (thread.joinable()) thread.join();
  }
  EXPECT_EQ(made, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(ran.load(), 2);
  qolThreadStarter::SetPolicy(nullptr);
  std::thread thread = qolThreadStarter::Start(task);
  ASSERT_TRUE(thread.joinable());
  thread.join();
  EXPECT_EQ(ran.load(), 3);
}

namespace {
/** One place that starts threads: it sets up its input once, then runs as
 *  often as asked and tells what it gave. `threads` is whether the place
 *  asks for a thread at all on this machine. */
struct Place {
  const char* name;
  std::function<bool()> threads;
  std::function<void(const std::string& dir)> prepare;
  std::function<Outcome(const std::string& dir)> run;
};

// The computation of `-j 8` over files of every kind: each file is read
// once (the bytes read add up to the files' sizes), its value or error
// goes to its own entry, and the hand-back comes in list order.
const std::vector<std::string> kComputeNames = [] {
  std::vector<std::string> names;
  for (int i = 0; i < 24; ++i) names.push_back("c" + std::to_string(i) + ".bin");
  return names;
}();

void PrepareCompute(const std::string& dir) {
  for (size_t i = 0; i < kComputeNames.size(); ++i) {
    if (i % 7 == 5) continue;  // listed, never written
    ASSERT_TRUE(
        testsupport::WriteFile(dir + "/" + kComputeNames[i],
                               testsupport::PatternBytes(i * 9973 % 300000, static_cast<uint32_t>(i))));
  }
}

Outcome RunCompute(const std::string& dir) {
  EntryList list;
  std::vector<FileEntry*> set;
  uint64_t bytes = 0;
  for (size_t i = 0; i < kComputeNames.size(); ++i) {
    FileEntry entry(wxString::FromUTF8(kComputeNames[i]), wxString::FromUTF8(dir));
    const std::string content = testsupport::PatternBytes(i * 9973 % 300000, static_cast<uint32_t>(i));
    if (i % 7 != 5) bytes += content.size();
    // Every third expects another value.
    entry.StorePreHash(kMd5, i % 3 == 0 ? std::string(32, '0') : Md5(content));
    set.push_back(list.Lock().Add(entry));
  }
  EntryComputation run(list, kMd5, 8);
  std::vector<size_t> handed;
  run.Run(set, [&handed](size_t i) { handed.push_back(i); });
  Outcome out;
  AddRows(list, out);
  const EntryComputation::Progress& progress = run.GetProgress();
  out.push_back("done " + std::to_string(progress.filesDone) + " computed " +
                std::to_string(progress.computed) + " errors " + std::to_string(progress.errors) + " up to " +
                std::to_string(progress.doneUpTo));
  out.push_back(progress.bytesDone == bytes ? "every file read once"
                                            : "bytes read " + std::to_string(progress.bytesDone));
  std::string order;
  for (size_t i : handed) order += std::to_string(i) + " ";
  out.push_back("handed back " + order);
  return out;
}

// The parse of a checksum file several times the size that goes to a
// thread of its own, with lines that repeat names, lines that don't
// parse, and names of files that exist and that don't.
void PrepareParse(const std::string& dir) {
  std::string text;
  for (size_t i = 0; text.size() < 1500000; ++i) {
    const std::string name = "p" + std::to_string(i % 9000) + ".txt";
    if (i % 13 == 4) {
      text += "not a checksum line\n";
    } else {
      text += Md5(name) + " *" + name + "\n";
    }
  }
  ASSERT_TRUE(testsupport::WriteFile(dir + "/list.md5", text));
  for (size_t i = 0; i < 9000; i += 11)
    ASSERT_TRUE(testsupport::WriteFile(dir + "/p" + std::to_string(i) + ".txt", "x"));
}

Outcome RunParse(const std::string& dir) {
  ChecksumIO io(MainConfig::Get().GetEntryOptions());
  io.SetKeepLines(true);
  EntryList list;
  OpenData data;
  data.hashType = kMd5;
  data.fileName = wxString::FromUTF8(dir + "/list.md5");
  data.charCode = "UTF-8";
  data.lfCode = 0;
  ChecksumIOView view;
  ResultData result;
  Outcome out;
  out.push_back(io.Read(view, list, data, result) ? "read" : "not read: " + Utf8(io.GetReadErrorText()));
  out.push_back("parsed " + std::to_string(io.GetParsedCount()) + " unread " +
                std::to_string(io.GetUnreadCount()) + " missing " + std::to_string(io.GetMissingCount()) +
                " added " + std::to_string(result.count));
  std::string unread;
  for (size_t number : io.GetUnreadLineNumbers()) unread += std::to_string(number) + " ";
  out.push_back("unread lines " + unread);
  EntryList::Locked locked = list.Lock();
  for (const ChecksumIO::Line& line : io.GetLines()) {
    out.push_back(std::to_string(line.number) + " " + Utf8(line.rawName) + " " + Utf8(line.value) + " row " +
                  std::to_string(locked.IndexOf(line.entry)));
  }
  return out;
}

// The sort of a list long enough to sort its halves on two threads, by a
// column with ties and by name.
Outcome RunSort(const std::string&) {
  std::mt19937 random(7);
  EntryList list;
  {
    EntryList::Locked locked = list.Lock();
    for (int i = 0; i < 30000; ++i) {
      FileEntry entry(wxString::Format("/d/s%d.txt", static_cast<int>(random() % 9000)), "");
      entry.size = random() % 50;
      entry.StorePreHash(kMd5, std::to_string(i));  // tells apart entries with one name
      locked.Add(entry);
    }
  }
  Outcome out;
  for (int column : {ColumnSize, ColumnFullFileName}) {
    for (bool ascending : {true, false}) {
      list.Lock().Sort(column, kMd5, ascending, false);
      AddRows(list, out);
    }
  }
  return out;
}

bool TwoCores() {
  return std::thread::hardware_concurrency() > 1;
}

const Place kPlaces[] = {
    {"compute", [] { return true; }, PrepareCompute, RunCompute},
    {"parse", TwoCores, PrepareParse, RunParse},
    {"sort", TwoCores, [](const std::string&) {}, RunSort},
};

struct RefusalCase {
  const Place* place;
  Refusal::Kind kind;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.place->name << (c.kind == Refusal::All ? ", refused always" : ", refused after the first");
}

class RefusedPlaceTest : public ThreadRefusalTest, public ::testing::WithParamInterface<RefusalCase> {};

std::string CaseName(const ::testing::TestParamInfo<RefusalCase>& info) {
  return std::string(info.param.place->name) +
         (info.param.kind == Refusal::All ? "RefusedAlways" : "RefusedAfterFirst");
}
}  // namespace

// Each place gives the same list, lines, values and counts with threads
// refused as with every thread it asks for, and it did ask.
TEST_P(RefusedPlaceTest, SameResultAsWithThreads) {
  const Place& place = *GetParam().place;
  place.prepare(dir);
  if (HasFatalFailure()) return;
  Outcome expected;
  {
    const Refusal allowed(Refusal::None);
    expected = place.run(dir);
    if (place.threads()) {
      EXPECT_GT(allowed.asked.load(), 0u) << "the place starts no thread";
    }
  }
  ASSERT_FALSE(expected.empty());
  const Refusal refusal(GetParam().kind);
  const Outcome got = place.run(dir);
  if (place.threads()) {
    EXPECT_GT(refusal.asked.load(), 0u) << "the place starts no thread";
    const size_t allowedStarts = GetParam().kind == Refusal::All ? 0 : 1;
    EXPECT_EQ(refusal.refused.load(), refusal.asked.load() - allowedStarts);
  }
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "row " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Places, RefusedPlaceTest,
    ::testing::Values(RefusalCase{&kPlaces[0], Refusal::All}, RefusalCase{&kPlaces[0], Refusal::AfterFirst},
                      RefusalCase{&kPlaces[1], Refusal::All}, RefusalCase{&kPlaces[1], Refusal::AfterFirst},
                      RefusalCase{&kPlaces[2], Refusal::All}, RefusalCase{&kPlaces[2], Refusal::AfterFirst}),
    CaseName);

namespace {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

/** The output of check without its time, which may differ between runs. */
std::string WithoutTime(std::string out) {
  const size_t time = out.rfind("  Time:");
  if (time != std::string::npos) out.erase(time, out.find('\n', time) - time);
  return out;
}
}  // namespace

// Under an address space a little larger than a run on one thread needs,
// the system refuses every thread (each wants an 8 MiB stack): check -j 8
// of a list long enough to parse in pieces still prints every line as a
// run with threads does, with the same exit status, instead of aborting.
// With room for a stack but not for a heap of its own (the system reserves
// 64 MiB for one), a thread is made but runs out of memory at once: the
// piece it could not parse is parsed again on the calling thread.
TEST_F(ThreadRefusalTest, CheckPrintsEverythingWithoutThreads) {
  if (kSanitized) GTEST_SKIP() << "a sanitizer's shadow memory does not fit an address-space limit";
  std::string text;
  for (size_t i = 0; text.size() < 600000; ++i) {
    const std::string name = "k" + std::to_string(i % 40) + ".txt";
    // One line of each file expects another value: the run has errors.
    text += (i == 41 ? std::string(32, '0') : Md5(name)) + " *" + name + "\n";
    if (i < 40) {
      ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, name));
    }
  }
  ASSERT_TRUE(testsupport::WriteFile(dir + "/list.md5", text));
  const auto run = [&](const std::string& limit, const std::string& jobs, std::string* out) {
    std::string err;
    const int status =
        testsupport::RunCommand("cd '" + dir + "' && sh -c '" + limit + "exec \"$0\" check -j " + jobs +
                                    " list.md5' '" + VELLUMIX_CLI_PATH + "'",
                                out, &err);
    *out = WithoutTime(*out) + err;
    return status;
  };
  std::string expected;
  const int expectedStatus = run("", "8", &expected);
  ASSERT_EQ(expectedStatus, 1) << expected;
  ASSERT_NE(expected.find("k1.txt: NG: hash value is different\n"), std::string::npos) << expected;

  // The smallest limit, to 1 MiB, under which a run of one job gives the
  // same; the threads' stacks are 8 MiB whatever the caller's limit.
  const auto limited = [](size_t kib) {
    return "ulimit -s 8192 && ulimit -v " + std::to_string(kib) + " && ";
  };
  size_t least = 0;
  for (size_t kib = 8 * 1024; kib <= 1024 * 1024 && least == 0; kib += 1024) {
    std::string out;
    if (run(limited(kib), "1", &out) == expectedStatus && out == expected) least = kib;
  }
  ASSERT_NE(least, 0u) << "no limit lets check run";
  struct Case {
    size_t moreKib;
    const char* jobs;
  };
  const Case cases[] = {{3 * 1024, "8"}, {16 * 1024, "1"}};
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(run(limited(least + c.moreKib), c.jobs, &out), expectedStatus)
        << "limit " << least + c.moreKib << " KiB\n"
        << out;
    EXPECT_EQ(out, expected) << "limit " << least + c.moreKib << " KiB";
  }
}
