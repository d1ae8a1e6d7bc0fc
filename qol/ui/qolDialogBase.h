#pragma once

#include <wx/dialog.h>
#include <wx/sizer.h>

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

 protected:
  /** The row of the dialog's two closing buttons: the default button
   *  (wxID_OK) labelled `okLabel` and the wxID_CANCEL button labelled
   *  `cancelLabel`, in the platform's order. */
  wxStdDialogButtonSizer* CreateCloseButtons(const wxString& okLabel, const wxString& cancelLabel);

 private:
  void OnMove(wxMoveEvent& event);
  void OnSize(wxSizeEvent& event);
};
