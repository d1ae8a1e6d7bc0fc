#pragma once

#include <wx/choice.h>

#include "qol/qolLineFeed.h"

/**
 * The choice of a line feed code: "Windows (CR+LF)", "Old Macintosh (CR)",
 * "UNIX (LF)", then "Auto Detect" when detection is allowed, each carrying
 * its id.
 */
class qolLfCodeChoice : public wxChoice {
 public:
  qolLfCodeChoice(wxWindow* parent, wxWindowID id, bool allowAuto);

  /** Selects the item of the id (0 to 3); -1, and nothing changes, for an id
   *  without an item. Returns the index selected. */
  virtual int SetSelectionById(LfCodeId id);
  /** The id of the selected item, or -1. */
  virtual LfCodeId GetSelectedId() const;

  /** Selects "Auto Detect" when allowed, else CR+LF, and the first item
   *  when neither is there. */
  bool TransferDataToWindow() override;

 private:
  bool allowAuto;
};
