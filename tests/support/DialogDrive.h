#pragma once

#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace testsupport {

/** The texts of every static text, text control and box label inside a
 *  window, one per line, in the order of the children. */
inline wxString CollectTexts(wxWindow* window) {
  wxString texts;
  for (wxWindow* child : window->GetChildren()) {
    if (auto* label = dynamic_cast<wxStaticText*>(child)) texts << label->GetLabel() << "\n";
    if (auto* text = dynamic_cast<wxTextCtrl*>(child)) texts << text->GetValue() << "\n";
    if (auto* box = dynamic_cast<wxStaticBox*>(child)) texts << box->GetLabel() << "\n";
    texts << CollectTexts(child);
  }
  return texts;
}

/** Clicks a dialog's button by its own event, as a click delivers it. */
inline void ClickButton(wxWindow* dialog, int id) {
  wxWindow* button = dialog->FindWindow(id);
  if (button == nullptr) return;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

/** The modal dialog of type T that is open now, or null. */
template <typename T>
T* FindModal() {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<T*>(top);
    if (dialog != nullptr && dialog->IsModal()) return dialog;
  }
  return nullptr;
}

/**
 * Runs `drive` on the modal dialog of type T once `open` has shown it:
 * `open` is called now and returns when the dialog ends, so `drive` must
 * end it. Returns false when no such dialog opened.
 */
template <typename T>
bool DriveModal(const std::function<void()>& open, const std::function<void(T&)>& drive) {
  bool found = false;
  std::function<void()> poll = [&] {
    if (T* dialog = FindModal<T>()) {
      found = true;
      drive(*dialog);
      return;
    }
    wxTheApp->CallAfter(poll);
  };
  wxTheApp->CallAfter(poll);
  open();
  return found;
}

/**
 * Answers every message box at once with `answer` and keeps its message;
 * other dialogs are shown as usual.
 */
class MessageAnswerer : public wxModalDialogHook {
 public:
  explicit MessageAnswerer(int answer = wxID_OK) : answer(answer) { Register(); }
  ~MessageAnswerer() override { Unregister(); }
  std::vector<wxString> messages;
  int answer;

 protected:
  int Enter(wxDialog* dialog) override {
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    if (box == nullptr) return wxID_NONE;
    messages.push_back(box->GetMessage());
    return answer;
  }
  void Exit(wxDialog*) override {}
};

}  // namespace testsupport
