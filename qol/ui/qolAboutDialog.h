#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>

#include "qol/qolAboutInfo.h"

/**
 * The about box: the program's image and version line, the "Information"
 * group (internal character code, the locale's code, the toolkit and the
 * support library) and an OK button. The texts come assembled from
 * qolAboutInfo; an invalid image falls back to the toolkit's information
 * icon.
 */
class qolAboutDialog : public wxDialog {
 public:
  qolAboutDialog(wxWindow* parent, const qolAboutInfo& info, const wxBitmapBundle& image);

  using wxDialog::Show;
  /** Shows the about box modally. */
  static void Show(wxWindow* parent, const qolAboutInfo& info, const wxBitmapBundle& image);
};
