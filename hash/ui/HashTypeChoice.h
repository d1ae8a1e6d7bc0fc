#pragma once

#include <wx/choice.h>

#include "qol/qolTypes.h"

/**
 * The choice of a hash type: the real types 0 to 35 in id order, after the
 * two pseudo types "(Confirm)" and "(General File)" when they are allowed.
 * Each item shows the type's display name and carries its id; the item of
 * the current hash type setting is selected at construction.
 */
class HashTypeChoice : public wxChoice {
 public:
  /** `realOnly`: leave out the pseudo types. */
  HashTypeChoice(wxWindow* parent, wxWindowID id, bool realOnly);

  /** Selects the first item of the id; nothing changes when none has it. */
  void SelectHashType(int id);
  /** The id of the selected item; -1 when nothing is selected. */
  int GetHashType() const;
  /** The id carried by an item; -1 for a position without an item. */
  int GetHashTypeAt(unsigned int item) const;
  /** Shows the items in a stored font (the toolbar's "ToolbarHashFont")
   *  and takes the size that fits it; a font the toolkit can't make
   *  leaves the control's font. */
  void ApplyFont(const qolFontInfo& info);
};
