/*
 * Shows a label drawn in a text colour and a background colour, beside two bitmap buttons whose
 * swatches show those colours. Each button opens the colour dialog on its own colour. A changed
 * choice is stored, redrawn by ShowColours and announced by a wxColourPickerEvent sent through the
 * panel's own event handling. SetColours replaces both colours without sending an event.
 */
#include "qol/ui/qolColourPanel.h"

#include <wx/bmpbuttn.h>
#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
wxColour ToColour(const qolColour& c) {
  return wxColour(c.red, c.green, c.blue);
}

qolColour FromColour(const wxColour& c) {
  return qolColour(c.Red(), c.Green(), c.Blue());
}

// A swatch of the colour with a dark frame, so that a white one still shows.
wxBitmap Swatch(const qolColour& colour) {
  // 28 by 14 pixels; the black pen draws a one-pixel frame around the filled rectangle.
  wxBitmap bitmap(28, 14);
  wxMemoryDC dc(bitmap);
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(ToColour(colour)));
  dc.DrawRectangle(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
  // The bitmap is released from the DC before it is returned, so that a button can use it.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}
}  // namespace

qolColourPanel::qolColourPanel(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxString& textTip, const wxString& backTip)
    : wxPanel(parent, id) {
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  // The name sits on a panel of its own so that its background colour
  // shows on every platform (a plain label has no window to paint on some).
  auto* namePanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
  auto* nameSizer = new wxBoxSizer(wxHORIZONTAL);
  name = new wxStaticText(namePanel, wxID_ANY, label);
  nameSizer->Add(name, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);
  namePanel->SetSizer(nameSizer);
  sizer->Add(namePanel, 1, wxEXPAND | wxRIGHT, 5);

  // These swatches are redrawn by the ShowColours call at the end of the constructor.
  textButton = new wxBitmapButton(this, wxID_ANY, Swatch(textColour));
  textButton->SetToolTip(textTip);
  backButton = new wxBitmapButton(this, wxID_ANY, Swatch(backColour));
  backButton->SetToolTip(backTip);
  sizer->Add(textButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
  sizer->Add(backButton, 0, wxALIGN_CENTER_VERTICAL);
  SetSizer(sizer);

  textButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(true); });
  backButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(false); });
  ShowColours();
}

void qolColourPanel::SetColours(const qolColour& text, const qolColour& back) {
  textColour = text;
  backColour = back;
  ShowColours();
}

void qolColourPanel::Choose(bool text) {
  qolColour& colour = text ? textColour : backColour;
  wxColourData data;
  data.SetColour(ToColour(colour));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return;
  const qolColour chosen = FromColour(dialog.GetColourData().GetColour());
  // Cancelling, or picking the same colour again, stores nothing and sends no event.
  if (chosen == colour) return;
  colour = chosen;
  ShowColours();
  // The event carries the panel's id and the new colour, so a handler can tell which panel
  // changed.
  wxColourPickerEvent event(this, GetId(), ToColour(chosen));
  ProcessWindowEvent(event);
}

void qolColourPanel::ShowColours() {
  name->SetForegroundColour(ToColour(textColour));
  // The background goes on the name's bordered panel rather than on the label itself.
  name->GetParent()->SetBackgroundColour(ToColour(backColour));
  name->GetParent()->Refresh();
  textButton->SetBitmap(Swatch(textColour));
  backButton->SetBitmap(Swatch(backColour));
}
