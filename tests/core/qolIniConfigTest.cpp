// The in-memory settings store against the toolkit's file store as an
// oracle: the same text must read to the same groups, entries and listing
// order, and the same calls must give the same results and the same written
// text, lines of comments, unknown lines and new lines in their places.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "qol/qolIniConfig.h"
#include "qol/qolIniSyntax.h"

namespace {
// The toolkit's store asserts on some damaged files and then reads on; the
// oracle is to read them silently too.
class QuietToolkit {
 public:
  QuietToolkit() : handler(wxSetAssertHandler(nullptr)) {}
  ~QuietToolkit() { wxSetAssertHandler(handler); }

 private:
  wxLogNull noLog;
  wxAssertHandler_t handler;
};

std::unique_ptr<wxFileConfig> Oracle(const std::string& text) {
  wxMemoryInputStream in(text.data(), text.size());
  auto store = std::make_unique<wxFileConfig>(in, wxConvUTF8);
  store->SetExpandEnvVars(false);
  return store;
}

std::string OracleText(wxFileConfig& store) {
  wxMemoryOutputStream out;
  store.Save(out, wxConvUTF8);
  std::string text(out.GetLength(), '\0');
  out.CopyTo(text.data(), text.size());
  return text;
}

// Everything the listing calls show, in their order, from the root down.
std::string Dump(wxConfigBase& store) {
  const wxString current = store.GetPath();
  std::string dump;
  std::vector<wxString> pending{"/"};
  while (!pending.empty()) {
    const wxString group = pending.back();
    pending.pop_back();
    store.SetPath(group);
    dump += "[" + group.utf8_string() + "] " + std::to_string(store.GetNumberOfEntries()) + " " +
            std::to_string(store.GetNumberOfGroups(true)) + "\n";
    wxString name;
    long index = 0;
    for (bool more = store.GetFirstEntry(name, index); more; more = store.GetNextEntry(name, index)) {
      wxString value = "<none>";
      store.Read(name, &value);
      dump += name.utf8_string() + "=" + value.utf8_string() + "\n";
    }
    std::vector<wxString> children;
    for (bool more = store.GetFirstGroup(name, index); more; more = store.GetNextGroup(name, index)) {
      children.push_back((group == "/" ? group : group + "/") + name);
    }
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  store.SetPath(current);
  return dump;
}

void ExpectSame(wxFileConfig& oracle, qolIniConfig& store, const std::string& context) {
  EXPECT_EQ(store.GetText(), OracleText(oracle)) << context;
  EXPECT_EQ(Dump(store), Dump(oracle)) << context;
  EXPECT_EQ(store.GetPath(), oracle.GetPath()) << context;
}

const char* const kTexts[] = {
    "",
    "A=1\nB=2\n",
    "; comment\n\n# another\nRoot=r\n[G]\nx = 1 \n  y=  two words\n[G/Sub]\nz=3\n[H]\n",
    "a=1\nA=2\na=3\n",                                  // one name three times, in two spellings
    "[G]\nx=1\n[g]\ny=2\n[G]\nz=3\n",                   // a group header twice
    "!fixed=1\nfixed=2\n",                              // a value the user may not change
    "[a\\]b]\nk\\=ey=v\\=al\n[unclosed\nno equals sign\n=empty name\n",
    "[]\nr=1\n[..]\ns=2\n[a/../b]\nt=3\n[a/./c]\nu=4\n[/d//e/]\nv=5\n",
    "[deep/er/est]\nx=1\n[deep]\ny=2\n",
    "crlf=1\r\ncr=2\rlf=3\n\r\n\r\n",
    "q=\"  quoted  \"\nr=\"in\\\"side\" and \"more\"\ns=tab\\there\\\\ \\x\nt=\"open\nu=back\\\n",
    "[G] ; trailing comment\nx=1\n[H] junk\ny=2\n",
    "\xE3\x80\x80wide=space before\n\xC3\xA9t\xC3\xA9=\xC3\xA9\n\xC3\x89T\xC3\x89=capital\n",
    "key with spaces   =   value with spaces   \n\tindented=1\n",
};

TEST(qolIniConfigOracle, ReadsEveryTextAsTheToolkitsStore) {
  QuietToolkit quiet;
  for (const char* text : kTexts) {
    auto oracle = Oracle(text);
    qolIniConfig store(text);
    ExpectSame(*oracle, store, text);
  }
}

TEST(qolIniConfigOracle, PlacesNewLinesAsTheToolkitsStore) {
  QuietToolkit quiet;
  const std::vector<std::pair<const char*, const char*>> writes = {
      {"Root2", "new root entry"}, {"G/w", "after the last entry of G"}, {"G/Sub/zz", "in a subgroup"},
      {"deep/er/new", "a group that had no header"}, {"New/Nested/k", " leading space"},
      {"H/x", "in an empty group"}, {"G/x", "changed"}, {"fixed", "refused"}, {"a", "3"},
  };
  for (const char* text : kTexts) {
    auto oracle = Oracle(text);
    qolIniConfig store(text);
    for (const auto& [key, value] : writes) {
      EXPECT_EQ(store.Write(key, value), oracle->Write(key, value)) << text << key;
    }
    ExpectSame(*oracle, store, text);
  }
}

// Seeded random calls of every kind on both stores; each result, the path
// and at the end the text and the listing must agree.
TEST(qolIniConfigOracle, RandomCallsGiveTheSameResults) {
  QuietToolkit quiet;
  const std::vector<wxString> groups = {"g", "G", "h", "g/s", "g/S", "h/t/u", "x y", "/g", "g/./s", "k/../h"};
  const std::vector<wxString> names = {"a", "A", "b", "x y", "k=1", "[n]", "01", "1", wxString::FromUTF8("\xC3\xA9"),
                                       wxString::FromUTF8("\xC3\x89")};
  const std::vector<wxString> values = {"", "v", " lead", "\"q\"", "a\\b", "tab\t", "trail ", "x=y;z",
                                        wxString::FromUTF8("\xE6\x97\xA5")};
  for (unsigned seed = 1; seed <= 100; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](const std::vector<wxString>& from) { return from[random() % from.size()]; };
    const auto key = [&] { return pick(groups) + "/" + pick(names); };
    const std::string text = kTexts[seed % std::size(kTexts)];
    auto oracle = Oracle(text);
    qolIniConfig store(text);
    std::string log = "text: " + text + "\n";
    for (int step = 0; step < 200; ++step) {
      const unsigned op = random() % 13;
      std::string call;
      // Calls on the current group stay out of the root: the toolkit's store
      // crashes when its root loses the entry it places new ones after (see
      // the root test below).
      if ((op == 3 || op == 5 || op == 9) && store.GetPath().empty()) {
        log += "SetPath g\n";
        oracle->SetPath("g");
        store.SetPath("g");
      }
      bool expected = false, actual = false;
      if (op <= 2) {
        const wxString k = key(), v = pick(values);
        call = "Write " + k.utf8_string() + "=" + v.utf8_string();
        expected = oracle->Write(k, v);
        actual = store.Write(k, v);
      } else if (op == 3) {
        const wxString k = pick(names);
        call = "Write here " + k.utf8_string();
        expected = oracle->Write(k, static_cast<long>(step));
        actual = store.Write(k, static_cast<long>(step));
      } else if (op == 4) {
        const wxString k = key();
        wxString a = "-", b = "-";
        call = "Read " + k.utf8_string();
        expected = oracle->Read(k, &a);
        actual = store.Read(k, &b);
        EXPECT_EQ(b, a) << log << call;
      } else if (op == 5) {
        const wxString k = random() % 2 ? key() : pick(names);
        const bool alsoGroup = random() % 2;
        call = "DeleteEntry " + k.utf8_string() + (alsoGroup ? " and group" : "");
        expected = oracle->DeleteEntry(k, alsoGroup);
        actual = store.DeleteEntry(k, alsoGroup);
      } else if (op == 6) {
        const wxString g = pick(groups);
        call = "DeleteGroup " + g.utf8_string();
        expected = oracle->DeleteGroup(g);
        actual = store.DeleteGroup(g);
      } else if (op == 7) {
        const wxString k = random() % 2 ? key() : pick(groups);
        call = "Has " + k.utf8_string();
        expected = oracle->HasGroup(k) * 2 + oracle->HasEntry(k);
        actual = store.HasGroup(k) * 2 + store.HasEntry(k);
        // The toolkit's store leaves its current group part-way along a
        // path that isn't there; setting the path again puts it back.
        oracle->SetPath(oracle->GetPath());
      } else if (op == 8) {
        const unsigned which = random() % 3;
        const wxString p = which == 0 ? wxString() : which == 1 ? wxString("..") : pick(groups);
        call = "SetPath " + p.utf8_string();
        oracle->SetPath(p);
        store.SetPath(p);
      } else if (op == 9) {
        const wxString a = pick(names), b = pick(names);
        call = "RenameEntry " + a.utf8_string() + " " + b.utf8_string();
        expected = oracle->RenameEntry(a, b);
        actual = store.RenameEntry(a, b);
      } else if (op == 10) {
        const wxString a = pick(groups).BeforeFirst('/'), b = pick(names);
        call = "RenameGroup " + a.utf8_string() + " " + b.utf8_string();
        expected = oracle->RenameGroup(a, b);
        actual = store.RenameGroup(a, b);
      } else if (op == 11) {
        const wxString g = pick(groups) + "/";
        call = "Write group " + g.utf8_string();
        expected = oracle->Write(g, wxString());
        actual = store.Write(g, wxString());
      } else {
        call = "DeleteAll";
        expected = oracle->DeleteAll();
        actual = store.DeleteAll();
        // The toolkit's store keeps its path text while it goes back to the
        // root group; the store under test goes back to the root path too.
        oracle->SetPath(wxString());
      }
      log += call + "\n";
      ASSERT_EQ(actual, expected) << log;
      ASSERT_EQ(store.GetPath(), oracle->GetPath()) << log;
    }
    ExpectSame(*oracle, store, log);
    if (HasFailure()) return;
  }
}

TEST(qolIniConfigContent, ChangesCountOnlyWhenTheContentDiffers) {
  qolIniConfig store("; note\n[G]\nx=1\n[H]\ny=2\n");
  EXPECT_FALSE(store.ContentChanged());
  ASSERT_TRUE(store.Write("G/x", "1"));
  EXPECT_FALSE(store.ContentChanged()) << "the same value again";
  ASSERT_TRUE(store.Write("G/x", "2"));
  EXPECT_TRUE(store.ContentChanged());
  ASSERT_TRUE(store.Write("G/x", "1"));
  EXPECT_FALSE(store.ContentChanged()) << "the value came back";
  ASSERT_TRUE(store.DeleteGroup("G"));
  EXPECT_TRUE(store.ContentChanged());
  ASSERT_TRUE(store.Write("G/x", "1"));
  EXPECT_FALSE(store.ContentChanged()) << "a group moved to the end";
  ASSERT_TRUE(store.RenameGroup("H", "K"));
  EXPECT_TRUE(store.ContentChanged());
  store.MarkSaved();
  EXPECT_FALSE(store.ContentChanged());
  ASSERT_TRUE(store.RenameGroup("K", "H"));
  EXPECT_TRUE(store.ContentChanged());
  ASSERT_TRUE(store.DeleteAll());
  EXPECT_TRUE(store.ContentChanged());
  EXPECT_TRUE(store.GetContent().empty());
}

// The toolkit's store keeps the root's place for new entries on the line of
// its first entry even after that entry is gone; here new root entries then
// go to the top of the text.
TEST(qolIniConfigRoot, NewRootEntriesFindAPlaceAfterTheFirstOneWasRemoved) {
  qolIniConfig store("a=1\nb=2\n[G]\nx=1\n");
  ASSERT_TRUE(store.DeleteEntry("a"));
  ASSERT_TRUE(store.DeleteEntry("b"));
  ASSERT_TRUE(store.Write("c", "3"));
  EXPECT_EQ(store.GetText(), "c=3\n[G]\nx=1\n");
}

TEST(qolIniConfigDepth, DeeplyNestedGroupsNeedNoRecursion) {
  wxString deep = "d";
  for (int i = 0; i < 100000; ++i) deep += "/d";
  qolIniConfig store(("[" + deep + "]\nx=1\n").utf8_string());
  ASSERT_TRUE(store.Write(deep + "/d/y", "2"));
  EXPECT_EQ(store.GetContent().size(), 2u);
  EXPECT_EQ(store.GetNumberOfGroups(true), 100002u);
  ASSERT_TRUE(store.DeleteGroup("d"));
  EXPECT_EQ(store.GetText(), "");
}

TEST(qolIniSyntax, ValuesAndNamesSurviveEscaping) {
  const wxString samples[] = {"", "plain", " lead", "trail ", "\"quoted\"", "in\"side", "a\\b\\", "tab\tnl\ncr\r",
                              "=;#[x]", wxString::FromUTF8("caf\xC3\xA9 \xF0\x9F\x98\x80")};
  for (const wxString& value : samples) {
    const std::string line = ("k=" + qolIniSyntax::EscapeValue(value)).utf8_string();
    const qolIniSyntax::Parts parts = qolIniSyntax::Split(line);
    ASSERT_EQ(parts.kind, qolIniSyntax::Kind::Entry) << line;
    EXPECT_EQ(qolIniSyntax::UnescapeValue(parts.value), value) << line;
  }
  for (const wxString& name : samples) {
    if (name.empty() || wxIsspace(name.Last())) continue;  // trailing spaces of a name are cut on reading
    const std::string line = (qolIniSyntax::EscapeName(name) + "=1").utf8_string();
    const qolIniSyntax::Parts parts = qolIniSyntax::Split(line);
    ASSERT_EQ(parts.kind, qolIniSyntax::Kind::Entry) << line;
    EXPECT_EQ(qolIniSyntax::UnescapeName(parts.name), name) << line;
  }
}
}  // namespace
