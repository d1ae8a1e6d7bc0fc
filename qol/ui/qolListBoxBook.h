#pragma once

#include <wx/panel.h>

class wxListBox;
class wxSimplebook;

/**
 * A book of pages chosen by name: a list box of the page names beside a
 * stack of pages of which one is shown. Pages are created with GetBook()
 * as their parent and then added with their name.
 *
 * A selection made in the list box, or by SetSelection, sends
 * wxEVT_BOOKCTRL_PAGE_CHANGED (a command event, so the owning dialog sees
 * it); ChangeSelection shows a page without sending anything.
 */
class qolListBoxBook : public wxPanel {
 public:
  qolListBoxBook(wxWindow* parent, wxWindowID id);

  /** The parent of every page. */
  wxWindow* GetBook() const;
  /** Appends a page and its name; the first page added is shown. */
  void AddPage(wxWindow* page, const wxString& name);

  size_t GetPageCount() const;
  wxWindow* GetPage(size_t index) const;
  wxString GetPageName(size_t index) const;
  /** The shown page's index, or -1 while there is none. */
  int GetSelection() const;
  /** Shows the page and sends the page change; an index outside the pages
   *  changes nothing. */
  void SetSelection(size_t index);
  /** Shows the page without a page change event. */
  void ChangeSelection(size_t index);

  wxListBox* GetListBox() const { return names; }

 private:
  void OnListSelected(wxCommandEvent& event);

  wxListBox* names = nullptr;
  wxSimplebook* pages = nullptr;
};
