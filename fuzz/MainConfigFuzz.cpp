// Reads arbitrary bytes as a settings file. Loading must never fail, and
// what was loaded must survive a write and a read unchanged (apart from the
// two lists that an empty value cannot keep: an empty column list and an
// empty text format item list come back as their defaults).
//
// The write holds only the keys whose value differs from the defaults: the
// others read back as their defaults, which the full write and read of the
// defaults, checked once at the start, shows. So an input costs what it
// changes, not a write and a read of every default list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <wx/init.h>
#include <wx/log.h>

#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileConfig.h"
#include "settings/MainConfig.h"
#include "settings/MainConfigKeys.h"
#include "settings/MainConfigWriter.h"

namespace {
const char* const kToolbarGroup = "zavozudu";

// The defaults are made once: making the default lists is most of what
// setting a configuration to its defaults costs.
const MainConfig& Defaults() {
  static const MainConfig defaults;
  return defaults;
}

const qoAuiConfig& DefaultToolbar() {
  static const qoAuiConfig toolbar = [] {
    qoAuiConfig initial;
    initial.Init(true);
    return initial;
  }();
  return toolbar;
}

// Loads a store the way start-up does: the defaults, then what the store
// holds.
void LoadAll(qolFileConfig& store, MainConfig& config, qoAuiConfig& toolbar) {
  config = Defaults();
  config.Load(store);
  toolbar = DefaultToolbar();
  toolbar.Load(store, kToolbarGroup);
}


// Passes to the program's writer the keys whose value differs from the
// defaults, and the keys that have no value of their own (the version and
// the window library, which are always written).
class ChangedKeysWriter {
 public:
  ChangedKeysWriter(const MainConfig& config, const MainConfig& defaults, wxConfigBase& store)
      : config(config), defaults(defaults), writer(config, store) {}

  bool Succeeded() const { return writer.Succeeded(); }

  template <class Kind>
  void operator()(const char* key, const Kind& kind) {
    writer(key, kind);
  }
  template <class Member, class Kind>
  void operator()(const char* key, Member MainConfig::*member, const Kind& kind) {
    if (!(config.*member == defaults.*member)) writer(key, member, kind);
  }
  // Two names of one character code are the same setting.
  void operator()(const char* key, wxString MainConfig::*member, const mainconfigkeys::CharCodeKey& kind) {
    if (!qolCharCode::Get().NamesEqual(config.*member, defaults.*member)) writer(key, member, kind);
  }

 private:
  const MainConfig& config;
  const MainConfig& defaults;
  MainConfigWriter writer;
};


// The settings written (all of them, or those that differ from the defaults)
// and read back from the text.
std::unique_ptr<qolFileConfig> Written(const MainConfig& config, const qoAuiConfig& toolbar, bool changedOnly) {
  auto store = qolFileConfig::FromBytes("", 0);
  bool ok = true;
  if (changedOnly) {
    ChangedKeysWriter writer(config, Defaults(), *store);
    mainconfigkeys::VisitMainConfigKeys(writer);
    ok = writer.Succeeded();
  } else {
    ok = config.Save(*store);
  }
  if (ok && (!changedOnly || toolbar != DefaultToolbar())) ok = toolbar.Save(*store, kToolbarGroup);
  if (!ok) {
    std::fprintf(stderr, "writing the settings failed\n");
    std::abort();
  }
  const std::string text = store->GetText();
  return qolFileConfig::FromBytes(text.data(), text.size());
}

void ExpectReadBack(const MainConfig& config, const qoAuiConfig& toolbar, const MainConfig& expected,
                    bool changedOnly) {
  auto reread = Written(config, toolbar, changedOnly);
  MainConfig again = Defaults();
  qoAuiConfig againToolbar;
  LoadAll(*reread, again, againToolbar);
  if (again != expected || againToolbar != toolbar) {
    std::fprintf(stderr, "the settings changed on a write and a read:\n%s\n",
                 Written(again, againToolbar, false)->GetText().c_str());
    std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wxInitialize();
  wxLog::EnableLogging(false);
  HashMgr::Get().Build();
  // The defaults survive the full write and read, so that a key left out
  // of a write reads back as what it would have been written as.
  ExpectReadBack(Defaults(), DefaultToolbar(), Defaults(), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto store = qolFileConfig::FromBytes(data, size);
  MainConfig loaded = Defaults();
  qoAuiConfig toolbar;
  LoadAll(*store, loaded, toolbar);

  MainConfig expected = loaded;
  if (expected.items.empty()) expected.items = Defaults().items;
  if (expected.textFormat.items.empty()) expected.textFormat.items = Defaults().textFormat.items;
  ExpectReadBack(loaded, toolbar, expected, true);
  return 0;
}
