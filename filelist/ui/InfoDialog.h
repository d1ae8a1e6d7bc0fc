#pragma once

#include <array>

#include <wx/colour.h>

#include "filelist/FileEntry.h"
#include "qol/ui/qolDialogBase.h"

class HashListCtrl;
class wxButton;
class wxTextCtrl;

/**
 * One entry of the list at a time for one hash type: its path, name, size,
 * time, computed and expected value, mode and status. Previous and Next
 * step through the rows; path, name and both values can be edited on a
 * private copy, which is written to the entry only when stepping on or
 * closing, after the question "Data has been changed. Do you save it?".
 * The window that opened it is then asked (command 3859 carrying the
 * entry) to redraw the entry's row.
 *
 * The width is kept in "InfoSize"; the height is fixed, and the dialog
 * always opens centred on its parent.
 */
class InfoDialog : public qolDialogBase {
 public:
  static constexpr int kWindowId = 1900;
  static constexpr int kPreviousId = 1901;
  static constexpr int kNextId = 1902;
  static constexpr int kComputedId = 1903;
  static constexpr int kExpectedId = 1904;
  static constexpr int kCloseId = 5001;
  /** Posted to the main window with the changed entry as client data. */
  static constexpr int kRedrawEntryCommand = 3859;

  /** The rows of the dialog, top to bottom. */
  enum Field { PathField, NameField, SizeField, TimeField, ComputedField, ExpectedField, ModeField, StatusField };
  static constexpr int kFieldCount = 8;

  InfoDialog(wxWindow* mainWindow, const wxString& titleBase, int hashType, HashListCtrl* listView, long row);

  // The place is the dialog's own (centred, "InfoSize"), not the base's record.
  bool Show(bool show = true) override;
  int ShowModal() override;

  long GetCurrentRow() const { return currentRow; }
  wxTextCtrl* GetField(Field field) const { return fields[field]; }

 private:
  /** Shows the current row's entry, or empty fields when it is gone. */
  void UpdateView();
  void UpdateColours();
  /** Writes the copy's changes to the entry when the user agrees. */
  void Commit();
  void Step(int delta);

  void OnStep(wxCommandEvent& event);
  void OnCloseButton(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  void OnValueEdited(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);

  wxWindow* mainWindow;
  wxString titleBase;
  HashListCtrl* listView;
  int hashType;
  long currentRow;
  long rowCount;
  FileEntry copy;
  /** The entry the copy was taken from; compared only, dereferenced only
   *  after the list confirmed it again. */
  const FileEntry* shown = nullptr;
  std::array<wxTextCtrl*, kFieldCount> fields{};
  wxButton* previous = nullptr;
  wxButton* next = nullptr;
  wxColour expectedText;
  wxColour expectedBack;
  bool initialised = false;
};
