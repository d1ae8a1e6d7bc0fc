#pragma once

#include <cstddef>

/**
 * When the main window's commands are enabled and checked: one rule per
 * command id, evaluated from a snapshot of the window's state each time the
 * toolkit refreshes the interface.
 */
class MainCommandRules {
 public:
  /** What the rules look at. */
  struct State {
    bool busy = false;
    size_t rows = 0;
    size_t selected = 0;
    int hashType = 0;
    bool findStringEmpty = true;
    bool showToolbar = true;
    bool showToolbarText = true;
    bool statusbarShown = true;
  };

  enum class Check { None, Off, On };

  struct Result {
    bool known = false;  ///< false for ids the table has no rule for
    bool enabled = true;
    Check check = Check::None;
  };

  /** The rule of an id applied to a state. */
  static Result Evaluate(int id, const State& state);

  /** True for the commands that run while the window is busy. */
  static bool RunsWhileBusy(int id) { return id == 5006 || id == 5009 || id == 5014; }
};
