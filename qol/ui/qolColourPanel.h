#pragma once

#include <wx/panel.h>

#include "qol/qolTypes.h"

class wxBitmapButton;
class wxStaticText;

/**
 * A named pair of colours, a text colour and a background colour: the name,
 * drawn in the two colours, and one button for each colour showing it. A
 * button opens the colour dialog; a colour chosen there is taken and a
 * wxEVT_COLOURPICKER_CHANGED event (a command event, so it reaches the
 * parents) tells of it.
 */
class qolColourPanel : public wxPanel {
 public:
  qolColourPanel(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& textTip,
                 const wxString& backTip);

  void SetColours(const qolColour& text, const qolColour& back);
  qolColour GetTextColour() const { return textColour; }
  qolColour GetBackColour() const { return backColour; }

  wxBitmapButton* GetTextButton() const { return textButton; }
  wxBitmapButton* GetBackButton() const { return backButton; }

 private:
  /** Opens the colour dialog on one of the two colours. */
  void Choose(bool text);
  /** The name and the two buttons show the current colours. */
  void ShowColours();

  qolColour textColour;
  qolColour backColour;
  wxStaticText* name;
  wxBitmapButton* textButton;
  wxBitmapButton* backButton;
};
