#pragma once

#include <functional>

#include "qol/ui/qolDialogBase.h"

class EntryList;
class HashListCtrl;
class wxCheckBox;
class wxComboBox;

/**
 * "Directory Conversion": rewrites the directory part of the listed names
 * (the files themselves don't move). The user names a before and an after
 * directory, from their histories ("ConvertDirBefores",
 * "ConvertDirAfters"), and may have the converted files looked up
 * ("ConvertDirCheckExist"). Convert runs a conversion and reports it; the
 * dialog stays open for the next until Close.
 */
class ConvertDirDialog : public qolDialogBase {
 public:
  static constexpr int kWindowId = 2400;
  static constexpr int kBrowseBeforeId = 2401;
  static constexpr int kBrowseAfterId = 2402;

  /** Over the main window's list view and entry list; `refreshSummary` runs
   *  after a conversion that checked the files. */
  ConvertDirDialog(wxWindow* parent, HashListCtrl& listView, EntryList& entries,
                   std::function<void()> refreshSummary);

  wxComboBox* GetBeforeBox() const { return beforeBox; }
  wxComboBox* GetAfterBox() const { return afterBox; }
  wxCheckBox* GetCheckExistBox() const { return checkExistBox; }

 private:
  void OnConvert(wxCommandEvent& event);
  void OnBrowse(wxCommandEvent& event);
  /** The message of a failed check, with the focus (and the text
   *  selected) on the box at fault. */
  void Refuse(const wxString& message, wxComboBox* box, bool selectText);
  /** Runs the conversion with a progress dialog and shows its result. */
  void Convert(const wxString& before, const wxString& after, bool checkExist);

  HashListCtrl& listView;
  EntryList& entries;
  std::function<void()> refreshSummary;
  wxComboBox* beforeBox = nullptr;
  wxComboBox* afterBox = nullptr;
  wxCheckBox* checkExistBox = nullptr;
};
