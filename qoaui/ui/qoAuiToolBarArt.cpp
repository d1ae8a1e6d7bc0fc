/*
 * Draws the toolbar in a theme's colours. The constructor copies the config's colour table, and
 * TakeColours derives from it the gradient, text, border, button and gripper colours that every
 * drawing method reads. The table is kept, so UpdateColoursFromSystem and copies made by Clone
 * keep the theme rather than the system colours. Labels take their height from a fixed sample and
 * their width from their own text.
 */
#include "qoaui/ui/qoAuiToolBarArt.h"

#include <wx/dc.h>
#include <wx/window.h>

namespace {
wxColour ToColour(const qolColour& c) { return wxColour(c.red, c.green, c.blue); }

// The label height is measured on letters with ascenders and descenders, so
// every label of the row takes the same height whatever its text.
const char kLabelSample[] = "ABCDHgj";
}  // namespace

qoAuiToolBarArt::qoAuiToolBarArt(const qoAuiConfig& config) {
  // All kColourCount slots are copied, so the art no longer reads the config after construction.
  for (int slot = 0; slot < qoAuiConfig::kColourCount; ++slot) table[slot] = config.GetColour(slot);
  TakeColours();
}

void qoAuiToolBarArt::TakeColours() {
  gradientTop = ToColour(table[2]);
  gradientBottom = ToColour(table[3]);
  // Slot 6 is the caption text colour of the theme, 8 its border colour.
  textColour = ToColour(table[6]);
  borderColour = ToColour(table[8]);
  // Buttons start from the gradient's top colour; the pressed and hover fills are that colour
  // lightened to 150 and 170.
  m_baseColour = ToColour(table[2]);
  m_highlightColour = m_baseColour;
  const wxColour gripper = ToColour(table[9]);
  // The gripper is drawn with a darker and a lighter shade of slot 9, plus white.
  m_gripperPen1 = wxPen(gripper.ChangeLightness(40));
  m_gripperPen2 = wxPen(gripper.ChangeLightness(60));
  m_gripperPen3 = *wxWHITE_PEN;
}

// A plain member copy, so the clone keeps the same table and derived colours.
wxAuiToolBarArt* qoAuiToolBarArt::Clone() { return new qoAuiToolBarArt(*this); }

void qoAuiToolBarArt::UpdateColoursFromSystem() { TakeColours(); }

void qoAuiToolBarArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect) {
  wxRect area = rect;
  // One pixel taller, so the gradient's last row isn't left to the border.
  area.SetHeight(area.GetHeight() + 1);
  // wxSOUTH runs from gradientTop at the top edge to gradientBottom at the bottom.
  dc.GradientFillLinear(area, gradientTop, gradientBottom, wxSOUTH);
}

void qoAuiToolBarArt::DrawPlainBackground(wxDC& dc, wxWindow*, const wxRect& rect) {
  wxRect area = rect;
  area.SetHeight(area.GetHeight() + 1);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(gradientTop));
  dc.DrawRectangle(area);
}

void qoAuiToolBarArt::DrawLabel(wxDC& dc, wxWindow*, const wxAuiToolBarItem& item, const wxRect& rect) {
  dc.SetFont(m_font);
  dc.SetTextForeground(textColour);
  int textWidth = 0, textHeight = 0;
  dc.GetTextExtent(kLabelSample, &textWidth, &textHeight);
  dc.GetTextExtent(item.GetLabel(), &textWidth, nullptr);
  dc.SetClippingRegion(rect);
  // Centred vertically on the sample height: with a 20 pixel rect and 14 pixel text, the text
  // starts 3 pixels down. The clip keeps long labels inside rect.
  dc.DrawText(item.GetLabel(), rect.x, rect.y + (rect.height - textHeight) / 2);
  dc.DestroyClippingRegion();
}

wxSize qoAuiToolBarArt::GetLabelSize(wxDC& dc, wxWindow*, const wxAuiToolBarItem& item) {
  dc.SetFont(m_font);
  int width = 0, height = 0;
  dc.GetTextExtent(kLabelSample, &width, &height);
  // The width comes from the label itself, the height from the sample.
  dc.GetTextExtent(item.GetLabel(), &width, nullptr);
  return wxSize(width, height);
}

void qoAuiToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) {
  int textWidth = 0, textHeight = 0;
  if (m_flags & wxAUI_TB_TEXT) {
    dc.SetFont(m_font);
    dc.GetTextExtent(kLabelSample, &textWidth, &textHeight);
    dc.GetTextExtent(item.GetLabel(), &textWidth, nullptr);
  }

  const int state = item.GetState();
  const bool disabled = (state & wxAUI_BUTTON_STATE_DISABLED) != 0;
  const wxBitmap bitmap = disabled ? item.GetDisabledBitmapFor(wnd) : item.GetBitmapFor(wnd);
  const wxSize bitmapSize = bitmap.IsOk() ? bitmap.GetLogicalSize() : wxSize(0, 0);

  int bitmapX, bitmapY, textX, textY;
  if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
    bitmapX = rect.x + (rect.width - bitmapSize.x) / 2;
    // With labels below, the bitmap is centred in the space above the text. In a 50 pixel rect
    // with a 24 pixel bitmap and 14 pixel text, bitmapY is y + 6 and textY is y + 35.
    bitmapY = rect.y + (rect.height - textHeight - bitmapSize.y) / 2;
    textX = rect.x + (rect.width - textWidth) / 2 + 1;
    textY = rect.y + rect.height - textHeight - 1;
  } else {
    // Otherwise the bitmap sits 3 device-independent pixels from the left edge, and the text
    // starts 3 more beyond it.
    bitmapX = rect.x + wnd->FromDIP(3);
    bitmapY = rect.y + (rect.height - bitmapSize.y) / 2;
    textX = bitmapX + wnd->FromDIP(3) + bitmapSize.x;
    textY = rect.y + (rect.height - textHeight) / 2;
  }

  if (!disabled) {
    const bool checked = (state & wxAUI_BUTTON_STATE_CHECKED) != 0;
    wxColour fill;
    // Pressed wins over hover or sticky, which win over checked; an idle, unchecked button gets no
    // fill and shows the background.
    if (state & wxAUI_BUTTON_STATE_PRESSED) {
      fill = GetPressedColour();
    } else if ((state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky()) {
      fill = GetHoverColour();
    } else if (checked) {
      fill = GetHoverColour();
    }
    if (fill.IsOk()) {
      dc.SetPen(wxPen(borderColour));
      dc.SetBrush(wxBrush(fill));
      dc.DrawRectangle(rect);
    }
  }

  if (bitmap.IsOk()) dc.DrawBitmap(bitmap, bitmapX, bitmapY, true);

  if ((m_flags & wxAUI_TB_TEXT) && !item.GetLabel().empty()) {
    dc.SetFont(m_font);
    // Disabled text moves away from its own lightness: dark text is lightened to 160, light text
    // darkened to 60.
    dc.SetTextForeground(disabled ? textColour.ChangeLightness(textColour.GetLuminance() < 0.5 ? 160 : 60)
                                  : textColour);
    dc.DrawText(item.GetLabel(), textX, textY);
  }
}

void qoAuiToolBarArt::DrawControlLabel(wxDC& dc, wxWindow*, const wxAuiToolBarItem& item, const wxRect& rect) {
  // Only labels drawn below the controls are drawn here; in every other case nothing is drawn.
  if (!(m_flags & wxAUI_TB_TEXT) || m_textOrientation != wxAUI_TBTOOL_TEXT_BOTTOM) return;
  dc.SetFont(m_font);
  int textWidth = 0, textHeight = 0;
  dc.GetTextExtent(kLabelSample, &textWidth, &textHeight);
  dc.GetTextExtent(item.GetLabel(), &textWidth, nullptr);
  // In the theme's text colour: the toolkit's default would vanish on the
  // dark theme.
  dc.SetTextForeground(textColour);
  dc.DrawText(item.GetLabel(), rect.x + (rect.width - textWidth) / 2 + 1, rect.y + rect.height - textHeight - 1);
}

void qoAuiToolBarArt::DrawSeparator(wxDC& dc, wxWindow*, const wxRect& rect) {
  const bool horizontal = (m_flags & wxAUI_TB_VERTICAL) != 0;
  wxRect line = rect;
  if (horizontal) {
    line.y += line.height / 2;
    line.height = 1;
    const int inset = line.width / 8;
    line.x += inset;
    line.width -= 2 * inset;
  } else {
    line.x += line.width / 2;
    line.width = 1;
    const int inset = line.height / 8;
    line.y += inset;
    line.height -= 2 * inset;
  }
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(borderColour));
  dc.DrawRectangle(line);
  // A light line beside the dark one makes the groove.
  line.Offset(horizontal ? 0 : 1, horizontal ? 1 : 0);
  dc.SetBrush(wxBrush(gradientTop.ChangeLightness(115)));
  dc.DrawRectangle(line);
}
