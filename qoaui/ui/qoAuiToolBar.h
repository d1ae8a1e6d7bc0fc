#pragma once

#include <wx/aui/auibar.h>
#include <wx/bmpbndl.h>

#include "qoaui/qoAuiConfig.h"

/**
 * A docking toolbar drawn in the theme's colours (qoAuiToolBarArt) that
 * makes the disabled image of every tool from its normal image, at each
 * scale the image comes in, so a disabled tool is as crisp as an enabled one.
 */
class qoAuiToolBar : public wxAuiToolBar {
 public:
  /** showLabels puts each tool's label under its image. The theme is the
   *  config's (the global one unless given). */
  qoAuiToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, bool showLabels,
               const qoAuiConfig& config = qoAuiConfig::Get());

  /** Adds a normal or check tool; its help text (tooltip and status text)
   *  is longHelp when not empty, else shortHelp. */
  wxAuiToolBarItem* AddImageTool(int id, const wxString& label, const wxBitmapBundle& image,
                                 const wxString& shortHelp, const wxString& longHelp = wxString(),
                                 wxItemKind kind = wxITEM_NORMAL);

  /** The disabled form of an image for a theme, at 1x and 2x of its
   *  default size. */
  static wxBitmapBundle MakeDisabled(const wxBitmapBundle& image, int theme);
  /** The disabled form of one bitmap for a theme. */
  static wxBitmap MakeDisabled(const wxBitmap& bitmap, int theme);

  /** Whether labels are shown under the images. */
  bool ShowsLabels() const { return (GetWindowStyleFlag() & wxAUI_TB_TEXT) != 0; }

 private:
  int theme;
};
