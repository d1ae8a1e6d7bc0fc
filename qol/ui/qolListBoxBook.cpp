/*
 * Pairs a single-selection wxListBox of names with a wxSimplebook of pages. Each AddPage appends
 * to both, so the two stay at the same indexes. A click in the list goes through SetSelection,
 * which moves both controls; ChangeSelection also moves both, but the book sends no change event.
 * Range checks use the book's page count, so an out-of-range index does nothing.
 */
#include "qol/ui/qolListBoxBook.h"

#include <wx/listbox.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

qolListBoxBook::qolListBoxBook(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  names = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
  pages = new wxSimplebook(this, wxID_ANY);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(names, 0, wxEXPAND | wxRIGHT, 8);
  sizer->Add(pages, 1, wxEXPAND);
  SetSizer(sizer);
  names->Bind(wxEVT_LISTBOX, &qolListBoxBook::OnListSelected, this);
}

wxWindow* qolListBoxBook::GetBook() const {
  return pages;
}

void qolListBoxBook::AddPage(wxWindow* page, const wxString& name) {
  const bool first = pages->GetPageCount() == 0;
  // The first page is selected as it is added, and its name is selected to match.
  pages->AddPage(page, name, first);
  names->Append(name);
  if (first) names->SetSelection(0);
  // The list is as wide as its longest name: the pages take the rest.
  names->SetMinSize(wxSize(names->GetBestSize().x, -1));
}

size_t qolListBoxBook::GetPageCount() const {
  return pages->GetPageCount();
}

wxWindow* qolListBoxBook::GetPage(size_t index) const {
  return index < pages->GetPageCount() ? pages->GetPage(index) : nullptr;
}

wxString qolListBoxBook::GetPageName(size_t index) const {
  return index < names->GetCount() ? names->GetString(static_cast<unsigned int>(index)) : wxString();
}

int qolListBoxBook::GetSelection() const {
  return pages->GetSelection();
}

void qolListBoxBook::SetSelection(size_t index) {
  if (index >= pages->GetPageCount()) return;
  // The list is set too, so that calls from code keep it in step with the book.
  names->SetSelection(static_cast<int>(index));
  // The book sends the page change event when the shown page changes.
  pages->SetSelection(index);
}

void qolListBoxBook::ChangeSelection(size_t index) {
  if (index >= pages->GetPageCount()) return;
  names->SetSelection(static_cast<int>(index));
  pages->ChangeSelection(index);
}

void qolListBoxBook::OnListSelected(wxCommandEvent& event) {
  const int index = event.GetSelection();
  // A negative index is ignored.
  if (index >= 0) SetSelection(static_cast<size_t>(index));
}
