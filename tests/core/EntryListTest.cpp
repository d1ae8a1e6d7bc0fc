#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "filelist/EntryIndexTable.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"

namespace {
class EntryListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
  }
  void TearDown() override { MainConfig::Get().SetDefaults(); }

  static FileEntry Named(const wxString& name, uint64_t size = 0) {
    FileEntry entry(name, "");
    entry.size = size;
    return entry;
  }

  /** The full names in the list's order. */
  static std::vector<wxString> Names(EntryList& list) {
    std::vector<wxString> names;
    EntryList::Locked locked = list.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) names.push_back(locked.GetEntry(i)->GetFullName());
    return names;
  }

  /** Every entry is found at its own index. */
  static void ExpectIndexesMatch(EntryList& list) {
    EntryList::Locked locked = list.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) EXPECT_EQ(locked.IndexOf(locked.GetEntry(i)), i);
  }
};
}  // namespace

// The list holds its own copies; batches it adopts keep their objects.
TEST_F(EntryListTest, OwnsCopiesAndAdoptsBatches) {
  EntryList list;
  EntryList::Locked locked = list.Lock();
  FileEntry original = Named("/x/a.txt");
  original.pending = true;
  FileEntry* copy = locked.Add(original);
  ASSERT_NE(copy, &original);
  original.SetFileName("/x/changed.txt", "");
  EXPECT_EQ(copy->GetFullName(), "/x/a.txt");
  EXPECT_TRUE(locked.Contains(copy));
  EXPECT_FALSE(locked.Contains(&original));
  EXPECT_EQ(locked.IndexOf(&original), EntryList::npos);
  EXPECT_TRUE(locked.HasPending());
  locked.ClearPendingFlags();
  EXPECT_FALSE(locked.HasPending());

  std::vector<std::unique_ptr<FileEntry>> batch;
  batch.push_back(std::make_unique<FileEntry>(Named("/x/b.txt")));
  batch.push_back(std::make_unique<FileEntry>(Named("/x/c.txt")));
  const FileEntry* b = batch[0].get();
  const FileEntry* c = batch[1].get();
  locked.Adopt(std::move(batch));
  EXPECT_TRUE(batch.empty());
  ASSERT_EQ(locked.GetCount(), 3u);
  EXPECT_EQ(locked.GetEntry(1), b);
  EXPECT_EQ(locked.IndexOf(c), 2u);

  locked.Clear();
  EXPECT_EQ(locked.GetCount(), 0u);
  EXPECT_FALSE(locked.Contains(b));
}

// The list itself is sorted, in either direction, and the lookup of an
// entry's index follows it; entries keep their addresses.
TEST_F(EntryListTest, SortsByAColumnBothWays) {
  struct Case {
    int column;
    bool ascending;
    std::vector<wxString> order;
  };
  const Case cases[] = {
      {ColumnFullFileName, true, {"/d/a.txt", "/d/b.txt", "/d/c.log", "/e/c.log"}},
      {ColumnFullFileName, false, {"/e/c.log", "/d/c.log", "/d/b.txt", "/d/a.txt"}},
      // Equal sizes fall back to the full name, and descending turns that
      // around too.
      {ColumnSize, true, {"/d/a.txt", "/d/c.log", "/d/b.txt", "/e/c.log"}},
      {ColumnSize, false, {"/e/c.log", "/d/b.txt", "/d/c.log", "/d/a.txt"}},
      {ColumnExt, true, {"/d/c.log", "/e/c.log", "/d/a.txt", "/d/b.txt"}},
      {ColumnExt, false, {"/d/b.txt", "/d/a.txt", "/e/c.log", "/d/c.log"}},
      // A column that finds every entry equal leaves the order alone.
      {ColumnSpace, true, {"/d/b.txt", "/d/a.txt", "/e/c.log", "/d/c.log"}},
      {ColumnSpace, false, {"/d/b.txt", "/d/a.txt", "/e/c.log", "/d/c.log"}},
  };
  for (const Case& c : cases) {
    EntryList list;
    std::map<wxString, const FileEntry*> added;
    {
      EntryList::Locked locked = list.Lock();
      for (const auto& [name, size] : {std::pair<const char*, uint64_t>{"/d/b.txt", 30},
                                       {"/d/a.txt", 10},
                                       {"/e/c.log", 30},
                                       {"/d/c.log", 20}}) {
        added[name] = locked.Add(Named(name, size));
      }
      locked.Sort(c.column, 24, c.ascending, false);
    }
    EXPECT_EQ(Names(list), c.order) << "column " << c.column << (c.ascending ? " ascending" : " descending");
    EntryList::Locked locked = list.Lock();
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(locked.GetEntry(i), added[c.order[i]]);
      EXPECT_EQ(locked.IndexOf(added[c.order[i]]), i);
    }
  }
}

// The list sorts by keys made once per row (the status, time, size and
// mode columns); the order is the one FileEntry::Compare gives, both ways,
// names in either order rule, times before 1970 included. A long list
// sorts its halves on two threads and merges them: the order is the same.
class KeyedSortTest : public EntryListTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyedSortTest, MatchesTheEntryOrder) {
  const int count = GetParam();
  std::mt19937 random(11);
  const char* values[] = {"", "aa", "AA", "bb"};
  const EntryError errors[] = {EntryError::None, EntryError::None, EntryError::CantOpen, EntryError::ReadError};
  std::vector<FileEntry> model;
  for (int i = 0; i < count; ++i) {
    FileEntry e(wxString::Format("/d/f%d.txt", static_cast<int>(random() % (count / 4))), "");
    e.StoreNewHash(24, values[random() % 4]);
    e.StorePreHash(24, values[random() % 4]);
    e.SetFileStatus(random() % 3 * 1000, static_cast<time_t>(random() % 5) * 100000000 - 200000000);
    e.SetError(errors[random() % 4]);
    e.binaryMode = random() % 2 == 0;
    model.push_back(e);
  }
  for (int column : {ColumnStatus, ColumnSize, ColumnModifiedTime, ColumnMode, ColumnFullFileName})
  for (bool natural : {false, true}) {
    for (bool ascending : {true, false}) {
      EntryList list;
      {
        EntryList::Locked locked = list.Lock();
        for (const FileEntry& e : model) locked.Add(e);
        locked.Sort(column, 24, ascending, natural);
      }
      std::vector<FileEntry> expected = model;
      std::stable_sort(expected.begin(), expected.end(), [&](const FileEntry& a, const FileEntry& b) {
        const int order = a.Compare(b, column, 24, natural);
        return ascending ? order < 0 : order > 0;
      });
      EntryList::Locked locked = list.Lock();
      ASSERT_EQ(locked.GetCount(), expected.size());
      for (size_t i = 0; i < expected.size(); ++i) {
        const FileEntry& got = *locked.GetEntry(i);
        ASSERT_EQ(got.GetFullName(), expected[i].GetFullName()) << "column " << column << " row " << i;
        ASSERT_EQ(got.GetStatusText(24), expected[i].GetStatusText(24)) << "column " << column << " row " << i;
        ASSERT_EQ(got.size, expected[i].size) << "column " << column << " row " << i;
        ASSERT_EQ(got.modifiedTime, expected[i].modifiedTime) << "column " << column << " row " << i;
        ASSERT_EQ(got.binaryMode, expected[i].binaryMode) << "column " << column << " row " << i;
        ASSERT_EQ(locked.IndexOf(locked.GetEntry(i)), i);
      }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(ShortAndLong, KeyedSortTest, ::testing::Values(200, 30000));

// Many entries go in one call; pointers that name nothing (twice the same,
// or never listed) are ignored, and the rest keep their order and indexes.
TEST_F(EntryListTest, RemovesManyAtOnce) {
  EntryList list;
  std::vector<const FileEntry*> f;
  {
    EntryList::Locked locked = list.Lock();
    for (const char* name : {"/f0", "/f1", "/f2", "/f3", "/f4", "/f5"}) f.push_back(locked.Add(Named(name)));
  }
  const FileEntry unlisted = Named("/f1");
  {
    EntryList::Locked locked = list.Lock();
    EXPECT_EQ(locked.Remove({f[4], f[1], &unlisted, f[1], f[5]}), 3u);
    EXPECT_FALSE(locked.Contains(f[1]));
    EXPECT_FALSE(locked.Contains(f[4]));
    EXPECT_EQ(locked.IndexOf(f[5]), EntryList::npos);
    EXPECT_EQ(locked.Remove({}), 0u);
  }
  EXPECT_EQ(Names(list), (std::vector<wxString>{"/f0", "/f2", "/f3"}));
  ExpectIndexesMatch(list);
  EXPECT_EQ(list.Lock().Remove({f[0], f[2], f[3]}), 3u);
  EXPECT_EQ(list.Lock().GetCount(), 0u);
}

// A writer changes the list while a reader walks it, each under the lock:
// the reader must always find a whole list, entry i of size i at index i.
// Without the lock the walk meets a vector or an index being rebuilt.
TEST_F(EntryListTest, AWriterAndAReaderUnderTheLock) {
  constexpr size_t kCount = 3000;
  EntryList list;
  std::atomic<bool> torn{false};
  std::thread reader([&] {
    for (;;) {
      EntryList::Locked locked = list.Lock();
      const size_t count = locked.GetCount();
      for (size_t i = 0; i < count; ++i) {
        const FileEntry* entry = locked.GetEntry(i);
        if (entry->size != i || locked.IndexOf(entry) != i) torn = true;
      }
      if (count == kCount || torn) break;
    }
  });
  // Appends one at a time or in batches, and now and then takes the last
  // one away again, so that entry i always has size i.
  for (size_t step = 0;; ++step) {
    EntryList::Locked locked = list.Lock();
    const size_t count = locked.GetCount();
    if (count == kCount) break;
    if (step % 7 == 6) {
      locked.Remove({locked.GetEntry(count - 1)});
    } else if (step % 5 == 4) {
      std::vector<std::unique_ptr<FileEntry>> batch;
      for (size_t i = count; i < std::min(count + 3, kCount); ++i) {
        batch.push_back(std::make_unique<FileEntry>(Named("/w", i)));
      }
      locked.Adopt(std::move(batch));
    } else {
      locked.Add(Named("/w", count));
    }
  }
  reader.join();
  EXPECT_FALSE(torn);
  ExpectIndexesMatch(list);
}

// The index table against a model: random additions, moves and removals of
// addresses, from pools small enough that the runs in the table often wrap
// around its end and are closed again by removals, and from a large one.
TEST(EntryIndexTableTest, FollowsAModel) {
  std::vector<char> arena(16 * 4096);
  auto address = [&arena](size_t i) { return reinterpret_cast<const FileEntry*>(arena.data() + 16 * i); };
  std::mt19937 random(5);
  for (size_t pool : {5, 9, 40, 4096}) {
    EntryIndexTable table;
    std::map<const FileEntry*, size_t> model;
    for (int step = 0; step < 100000; ++step) {
      const FileEntry* p = address(random() % pool);
      if (random() % 3 == 0) {
        ASSERT_EQ(table.Erase(p), model.erase(p) == 1);
      } else {
        const size_t index = random() % 1000;
        table.Set(p, index);
        model[p] = index;
      }
      if (pool < 100 || step % 1000 == 0) {
        for (size_t i = 0; i < pool; ++i) {
          const auto it = model.find(address(i));
          ASSERT_EQ(table.Find(address(i)), it == model.end() ? EntryIndexTable::npos : it->second) << step;
        }
      }
    }
    EXPECT_EQ(table.Size(), model.size());
    table.Clear();
    EXPECT_FALSE(table.Contains(address(1)));
  }
}
