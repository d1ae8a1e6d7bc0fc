#pragma once

#include <wx/choice.h>

/**
 * The choice of the colour theme: the four translated theme names, each
 * entry carrying its theme index.
 */
class qoAuiThemeChoice : public wxChoice {
 public:
  qoAuiThemeChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

  /** Selects the entry of the index; the first entry when it isn't there. */
  void SetTheme(int index);
  /** The index of the selected entry; -1 when none is selected. */
  int GetTheme() const;
};
