#pragma once

#include <wx/dialog.h>

/**
 * The error dialog: a message with a read-only detail line (a path or a
 * command line) that the user can select and copy.
 */
class qolLogDialog : public wxDialog {
 public:
  qolLogDialog(wxWindow* parent, const wxString& title, const wxString& message, const wxString& detail);

  /** Shows the dialog modally. */
  static void Show(wxWindow* parent, const wxString& message, const wxString& detail);
};
