#pragma once

#include <vector>

#include "qol/ui/qolDialogBase.h"
#include "settings/ui/PrefPageTable.h"

class MainConfig;
class PrefPageBase;
class qoAuiConfig;
class qolListBoxBook;
class wxBookCtrlEvent;

/**
 * The preferences: the page names in a list beside the chosen page, and
 * OK, Reset and Cancel. The pages edit copies of the application and the
 * toolbar settings, which the caller applies after OK. The only setting
 * the dialog writes to the global settings is the number of the page last
 * shown ("PrefPageNo"), at every page change, so that a cancelled dialog
 * opens on the same page next time.
 */
class PrefDialog : public qolDialogBase {
 public:
  static constexpr int kWindowId = 1100;
  static constexpr int kBookId = 1101;

  /** The pages of `pages` (the program's table unless a test passes its
   *  own) on the copies; opens on the page "PrefPageNo" of the global
   *  settings, or the first when that number names no page. */
  PrefDialog(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar,
             const std::vector<PrefPageInfo>& pages = PrefPageTable());

  /** Every page's settings into its controls. */
  bool TransferDataToWindow() override;

  qolListBoxBook* GetBook() const { return book; }
  PrefPageBase* GetPage(size_t index) const;
  size_t GetPageCount() const { return pages.size(); }
  /** The question Reset asks for a page name. */
  static wxString GetResetQuestion(const wxString& pageName);

 private:
  void OnPageChanged(wxBookCtrlEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnReset(wxCommandEvent& event);
  /** Remembers the page as the one to open next time. */
  void RememberPage(int index);

  MainConfig& config;
  qolListBoxBook* book = nullptr;
  std::vector<PrefPageBase*> pages;
};
