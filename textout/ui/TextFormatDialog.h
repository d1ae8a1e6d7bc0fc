#pragma once

#include <vector>

#include "qol/ui/qolDialogBase.h"
#include "textout/TextFormat.h"

class wxButton;
class wxChoice;
class wxListBox;
class wxRadioButton;
class wxStaticText;

/**
 * Edits a text format: fixed width or delimited ("CSV"), the two
 * delimiters and the output columns. OK copies the edited values into the
 * format given; Cancel leaves it as it was.
 */
class TextFormatDialog : public qolDialogBase {
 public:
  TextFormatDialog(wxWindow* parent, TextFormat& format);

  wxRadioButton* GetFixedWidthRadio() const { return fixedRadio; }
  wxRadioButton* GetCsvRadio() const { return csvRadio; }
  wxChoice* GetItemDelimiterChoice() const { return itemChoice; }
  wxChoice* GetTextDelimiterChoice() const { return textChoice; }
  wxListBox* GetOutputList() const { return outputList; }
  wxListBox* GetCandidateList() const { return candidateList; }
  /** The column ids of the output list as edited. */
  const std::vector<int>& GetEditedItems() const { return items; }

 private:
  void Fill(const TextFormat& shown);
  void FillOutputList(int selection);
  void UpdateDelimiterControls();
  static void SelectCharacter(wxChoice* choice, wxChar c);
  static bool SelectedCharacter(const wxChoice* choice, wxChar& c);

  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnMove(wxCommandEvent& event);
  void OnReset(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);
  void OnUpdateButtons(wxUpdateUIEvent& event);
  /** Shows `message` as an error, focuses `control`; always false. */
  bool Refuse(const wxString& message, wxWindow* control);

  TextFormat& format;
  std::vector<int> items;
  wxRadioButton* fixedRadio;
  wxRadioButton* csvRadio;
  wxStaticText* itemLabel;
  wxStaticText* textLabel;
  wxChoice* itemChoice;
  wxChoice* textChoice;
  wxListBox* outputList;
  wxListBox* candidateList;
  wxButton* addButton;
  wxButton* deleteButton;
  wxButton* upButton;
  wxButton* downButton;
};
