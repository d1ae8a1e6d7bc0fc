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
  /** Shows a failed save of `path`: `message` with the path as detail;
   *  when the save left `keptCopy`, the copy of the file's old content (a
   *  file written in place), the message says so and the copy's path
   *  follows the file's on a line of its own. */
  static void ShowWriteError(wxWindow* parent, const wxString& message, const wxString& path,
                             const wxString& keptCopy);
};
