#include "app/MainFrame.h"

#include <memory>

#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/App.h"
#include "settings/MainConfig.h"

namespace {
// The saved size, or 750 x 500 when none was saved.
wxSize InitialSize() {
  const qolSize size = MainConfig::Get().frameSize;
  return size.IsSet() ? wxSize(size.width, size.height) : wxSize(750, 500);
}
}  // namespace

MainFrame::MainFrame(const wxPoint& position)
    : wxFrame(nullptr, 1000, "vellumix", position, InitialSize()) {
  if (MainConfig::Get().frameMaximize) Maximize();
  nameList = new wxListBox(this, wxID_ANY);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(nameList, 1, wxEXPAND);
  SetSizer(sizer);
  CreateStatusBar(3);
  Bind(wxEVT_MENU, &MainFrame::OnProcessQueue, this, ID_PROCESS_QUEUE);
}

void MainFrame::OnProcessQueue(wxCommandEvent& event) {
  // The window owns the list of names the event carries.
  std::unique_ptr<wxArrayString> names(static_cast<wxArrayString*>(event.GetClientData()));
  if (!names) return;
  for (const wxString& name : *names) {
    received.Add(name);
    nameList->Append(name);
  }
  SetStatusText(wxString::Format("%zu files", received.size()), 2);
}
