/*
 * Holds the process-wide settings pointer. Current() reads it with acquire and answers from the
 * static defaults while it is null; SetCurrent() publishes it with release, so a reader sees a
 * fully built object.
 */
#include "hash/HashSettings.h"

#include <atomic>

namespace {
class DefaultHashSettings final : public HashSettings {
 public:
  bool IsCapitalLetterHash(int hashType) const override { return DefaultCapitalLetterHash(hashType); }
  bool IsCksumConformPosix() const override { return true; }
};

const DefaultHashSettings g_defaults;
std::atomic<const HashSettings*> g_current{nullptr};
}  // namespace

const HashSettings& HashSettings::Current() {
  const HashSettings* s = g_current.load(std::memory_order_acquire);
  return s != nullptr ? *s : g_defaults;
}

void HashSettings::SetCurrent(const HashSettings* settings) {
  g_current.store(settings, std::memory_order_release);
}
