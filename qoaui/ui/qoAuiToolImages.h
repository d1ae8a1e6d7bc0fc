#pragma once

#include <wx/bmpbndl.h>
#include <wx/gdicmn.h>

#include "qoaui/qoAuiImageResolver.h"

/**
 * The images of the toolbar tools and the program: a file of the image's
 * name from an "icons" folder when one exists and loads, else the built-in
 * vector image, which is drawn crisp at every scale.
 */
class qoAuiToolImages {
 public:
  /** The default size of the tool images in pixels at scale 1. */
  static constexpr int kToolSize = 24;

  /** The image named fileName ("save.png"): the first replacement file the
   *  resolver offers that loads, else the built-in one at the given default
   *  size. An invalid bundle when neither exists. */
  static wxBitmapBundle Get(const wxString& fileName, const qoAuiImageResolver& resolver,
                            const wxSize& size = wxSize(kToolSize, kToolSize));
  /** The same with the running program's "icons" folders. */
  static wxBitmapBundle Get(const wxString& fileName, const wxSize& size = wxSize(kToolSize, kToolSize));

  /** Only the built-in image; invalid for a name that has none. */
  static wxBitmapBundle Builtin(const wxString& fileName, const wxSize& size = wxSize(kToolSize, kToolSize));

 private:
  static wxBitmapBundle LoadFile(const wxString& path, const wxSize& size);
};
