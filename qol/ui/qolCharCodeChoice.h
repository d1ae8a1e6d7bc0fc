#pragma once

#include <wx/choice.h>

#include "qol/qolCodeBase.h"

/**
 * The choice of a character code: the display name of every enabled code
 * of the character-code table, each carrying its native id (UTF-16 stands for
 * UTF-16LE, which therefore has no item of its own), then "Auto Detect"
 * (20) when detection is allowed, as when a file is opened.
 */
class qolCharCodeChoice : public wxChoice {
 public:
  qolCharCodeChoice(wxWindow* parent, wxWindowID id, bool allowAuto);

  /** Selects the code a key or display name means; a disabled or unknown
   *  name leaves the selection as it was. */
  virtual void SetSelectionByName(const wxString& name);
  /** Selects the item of the code; -1, and nothing changes, for a disabled
   *  or unknown id. Returns the index selected. */
  virtual int SetSelectionById(CharCodeId id);
  /** The id of the selected item, or -1. */
  virtual CharCodeId GetSelectedId() const;
  /** The key name of the selected code (the name settings store); empty
   *  when nothing is selected. */
  virtual wxString GetSelectedKeyName() const;

  /** Selects "Auto Detect" when allowed, else the default code, and the
   *  first item when neither is there. */
  bool TransferDataToWindow() override;

 private:
  bool allowAuto;
};
