/*
 * Maps a command id and a snapshot of the window's state to whether the command is enabled and,
 * for toggles and hash types, checked. Ids are matched exactly first, then by two ranges. An id in
 * neither is reported unknown, so the caller lets the toolkit handle it.
 */
#include "app/MainCommandRules.h"

#include "app/MainMenuTable.h"

namespace {
MainCommandRules::Check CheckOf(bool on) {
  return on ? MainCommandRules::Check::On : MainCommandRules::Check::Off;
}
}  // namespace

// The result starts known; only the fall-through at the end clears it. Nearly every rule requires
// the window idle. Id 1015 is the reverse and is enabled only while busy.
MainCommandRules::Result MainCommandRules::Evaluate(int id, const State& s) {
  Result r;
  r.known = true;
  const bool idle = !s.busy;
  switch (id) {
    case 1001:
    case 1002:
    case 5000:
    case 1007:
    case 1016:
    case 1057:
    case 1059:
    case 1060:
      r.enabled = idle;
      return r;
    case 5004:
    case 1003:
    case 5035:
    case 1006:
    case 1014:
    case 1058:
    case 5034:
    case 5037:
      r.enabled = idle && s.rows > 0;
      return r;
    case 5032:
    case 3800:
    case 5038:
    case 1012:
    case 1013:
      r.enabled = idle && s.selected > 0;
      return r;
    case 1004:
    case 1005:
      // cksum (type 1) has no binary or text mode.
      r.enabled = idle && s.selected > 0 && s.hashType != 1;
      return r;
    case 3851:
    case 3852:
      r.enabled = idle && s.rows > 0 && !s.findStringEmpty;
      return r;
    case 1015:
      r.enabled = s.busy;
      return r;
    case 1008:
      r.enabled = true;
      r.check = CheckOf(s.showToolbar);
      return r;
    case 1009:
      r.enabled = idle && s.showToolbar;
      r.check = CheckOf(s.showToolbarText);
      return r;
    case 1010:
      r.enabled = idle && s.showToolbar;
      return r;
    case 1011:
      r.enabled = idle;
      r.check = CheckOf(s.statusbarShown);
      return r;
    // Exit stops the work and exits: the window closes without waiting for
    // a worker.
    case 5006:
    case 5009:
    case 5014:
      r.enabled = true;
      return r;
    default:
      break;
  }
  if (id >= 3802 && id <= 3850) {
    r.enabled = idle && s.selected > 0;
    return r;
  }
  // An id in this range that the menu table maps to no type (TypeOfId below 0) is enabled but gets
  // no check mark.
  if (id >= 1017 && id <= 1056) {
    r.enabled = idle;
    const int type = MainMenuTable::TypeOfId(id);
    if (type >= 0) r.check = CheckOf(type == s.hashType);
    return r;
  }
  // Unknown ids keep the defaults (enabled, no check), but callers must look at known first.
  r.known = false;
  return r;
}
