#pragma once

#include <wx/dialog.h>

#include <vector>

/**
 * A small table of result texts beside an information image, three texts a
 * row (the second right-aligned: it holds the number), above an OK button.
 */
class ResultDialog : public wxDialog {
 public:
  static constexpr int kWindowId = 2500;

  /** `texts` fill the rows in order, three to a row. */
  ResultDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& texts);

  const std::vector<wxString>& GetTexts() const { return texts; }

 private:
  std::vector<wxString> texts;
};
