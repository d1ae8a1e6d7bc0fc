#pragma once

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

#include "qoaui/qoAuiConfig.h"

/**
 * The drawing of the toolbar in the colours of a theme: a vertical gradient
 * background from table slot 2 to slot 3, buttons drawn on slot 2 (stepped
 * lighter when pressed or hovered), labels and separators in the theme's
 * text and border colours. Everything else is the toolkit's default drawing.
 */
class qoAuiToolBarArt : public wxAuiGenericToolBarArt {
 public:
  /** Takes the colours of the config's current theme. */
  explicit qoAuiToolBarArt(const qoAuiConfig& config = qoAuiConfig::Get());

  wxAuiToolBarArt* Clone() override;

  void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
  void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
  void DrawLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
  void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
  void DrawControlLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
  void DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
  wxSize GetLabelSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override;
  /** The theme's colours stay: the system colours don't replace them. */
  void UpdateColoursFromSystem() override;

  wxColour GetGradientTop() const { return gradientTop; }
  wxColour GetGradientBottom() const { return gradientBottom; }
  /** The base colour of the buttons and its pressed and hovered steps. */
  wxColour GetButtonColour() const { return m_baseColour; }
  wxColour GetPressedColour() const { return m_baseColour.ChangeLightness(150); }
  wxColour GetHoverColour() const { return m_baseColour.ChangeLightness(170); }
  wxColour GetTextColour() const { return textColour; }
  wxColour GetBorderColour() const { return borderColour; }

 private:
  void TakeColours();

  qolColour table[qoAuiConfig::kColourCount];
  wxColour gradientTop;
  wxColour gradientBottom;
  wxColour textColour;
  wxColour borderColour;
};
