// Reads arbitrary bytes as a settings file. Loading must never fail, and
// what was loaded must survive a write and a read unchanged (apart from the
// two lists that an empty value cannot keep: an empty column list and an
// empty text format item list come back as their defaults).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <wx/init.h>
#include <wx/log.h>

#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolFileConfig.h"
#include "settings/MainConfig.h"

namespace {
const char* const kToolbarGroup = "zavozudu";

// Loads a store the way start-up does.
void LoadAll(qolFileConfig& store, MainConfig& config, qoAuiConfig& toolbar) {
  config.SetDefaults();
  config.Load(store);
  toolbar.Init(true);
  toolbar.Load(store, kToolbarGroup);
}

std::unique_ptr<qolFileConfig> Written(const MainConfig& config, const qoAuiConfig& toolbar) {
  auto store = qolFileConfig::FromBytes("", 0);
  if (!config.Save(*store) || !toolbar.Save(*store, kToolbarGroup)) {
    std::fprintf(stderr, "writing the settings failed\n");
    std::abort();
  }
  const std::string text = store->GetText();
  return qolFileConfig::FromBytes(text.data(), text.size());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wxInitialize();
  wxLog::EnableLogging(false);
  HashMgr::Get().Build();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto store = qolFileConfig::FromBytes(data, size);
  MainConfig loaded;
  qoAuiConfig toolbar;
  LoadAll(*store, loaded, toolbar);

  MainConfig expected = loaded;
  static const MainConfig defaults;
  if (expected.items.empty()) expected.items = defaults.items;
  if (expected.textFormat.items.empty()) expected.textFormat.items = defaults.textFormat.items;

  auto reread = Written(loaded, toolbar);
  MainConfig again;
  qoAuiConfig againToolbar;
  LoadAll(*reread, again, againToolbar);
  if (again != expected || againToolbar != toolbar) {
    std::fprintf(stderr, "the settings changed on a write and a read:\n%s\n", Written(again, againToolbar)->GetText().c_str());
    std::abort();
  }
  return 0;
}
