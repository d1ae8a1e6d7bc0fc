/*
 * Builds the toolbar's disabled tool images. ToPixels copies a wxImage into qoAuiDisabledImage's
 * plain pixels, Make changes them, and FromPixels turns them back, for the 1x and 2x sizes of a
 * bundle. The theme is read from the config once, at construction, and is used for every tool
 * added afterwards.
 */
#include "qoaui/ui/qoAuiToolBar.h"

#include <wx/image.h>

#include "qoaui/qoAuiDisabledImage.h"
#include "qoaui/ui/qoAuiToolBarArt.h"

namespace {
// The index of the dark theme, whose disabled images are darkened rather
// than lightened.
const int kBlackTheme = 1;

qoAuiDisabledImage::Pixels ToPixels(const wxImage& image) {
  qoAuiDisabledImage::Pixels pixels;
  pixels.width = image.GetWidth();
  pixels.height = image.GetHeight();
  const std::size_t count = static_cast<std::size_t>(pixels.width) * pixels.height;
  pixels.rgb.assign(image.GetData(), image.GetData() + count * 3);
  // Alpha and mask are carried over so that Make can turn both into its single mask colour.
  if (image.HasAlpha()) pixels.alpha.assign(image.GetAlpha(), image.GetAlpha() + count);
  if (image.HasMask()) {
    pixels.hasMask = true;
    pixels.mask = qolColour(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue());
  }
  return pixels;
}

wxImage FromPixels(const qoAuiDisabledImage::Pixels& pixels) {
  // Made without clearing, since every rgb byte is copied over. No alpha is copied, so
  // transparency comes only from the mask colour.
  wxImage image(pixels.width, pixels.height, false);
  std::copy(pixels.rgb.begin(), pixels.rgb.end(), image.GetData());
  if (pixels.hasMask) image.SetMaskColour(pixels.mask.red, pixels.mask.green, pixels.mask.blue);
  return image;
}
}  // namespace

qoAuiToolBar::qoAuiToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           bool showLabels, const qoAuiConfig& config)
    : wxAuiToolBar(parent, id, pos, size, wxAUI_TB_DEFAULT_STYLE | (showLabels ? wxAUI_TB_TEXT : 0)),
      theme(config.GetTheme()) {
  SetArtProvider(new qoAuiToolBarArt(config));
}

wxAuiToolBarItem* qoAuiToolBar::AddImageTool(int id, const wxString& label, const wxBitmapBundle& image,
                                             const wxString& shortHelp, const wxString& longHelp,
                                             wxItemKind kind) {
  const wxString help = longHelp.empty() ? shortHelp : longHelp;
  // The same help string fills both the tooltip and the status text; the disabled bundle is
  // computed here, once per tool.
  return AddTool(id, label, image, MakeDisabled(image, theme), kind, help, help, nullptr);
}

wxBitmap qoAuiToolBar::MakeDisabled(const wxBitmap& bitmap, int theme) {
  if (!bitmap.IsOk()) return wxBitmap();
  qoAuiDisabledImage::Pixels pixels = ToPixels(bitmap.ConvertToImage());
  qoAuiDisabledImage::Make(pixels, theme == kBlackTheme);
  return wxBitmap(FromPixels(pixels));
}

wxBitmapBundle qoAuiToolBar::MakeDisabled(const wxBitmapBundle& image, int theme) {
  if (!image.IsOk()) return wxBitmapBundle();
  const wxSize size = image.GetDefaultSize();
  wxVector<wxBitmap> bitmaps;
  bitmaps.push_back(MakeDisabled(image.GetBitmap(size), theme));
  // The 2x bitmap is taken from the bundle at that size, so the disabled image stays sharp on
  // high-resolution screens.
  bitmaps.push_back(MakeDisabled(image.GetBitmap(size * 2), theme));
  return wxBitmapBundle::FromBitmaps(bitmaps);
}
