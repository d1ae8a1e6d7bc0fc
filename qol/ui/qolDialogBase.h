#pragma once

#include <wx/dialog.h>

#include "qol/ui/qolTopLevelWindowBase.h"

/**
 * The base of the program's dialogs: a dialog that remembers its place and
 * size under a keyword. It is placed from the record when first shown
 * (modal or not) and records every move and resize, and its last place
 * when it is hidden or destroyed, so a dialog only names its keyword.
 */
class qolDialogBase : public wxDialog, public qolTopLevelWindowBase {
 public:
  /** `keyword` empty: the window is remembered under its title. */
  qolDialogBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& keyword,
                long style = wxDEFAULT_DIALOG_STYLE, bool centreWhenNew = true);

  bool Show(bool show = true) override;
  int ShowModal() override;
  void EndModal(int returnCode) override;
  bool Destroy() override;

 private:
  void OnMove(wxMoveEvent& event);
  void OnSize(wxSizeEvent& event);
};
