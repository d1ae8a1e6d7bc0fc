#include <gtest/gtest.h>

#include <iterator>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "qol/qolAboutInfo.h"
#include "qol/ui/qolAboutDialog.h"
#include "support/GuiWait.h"

namespace {
using testsupport::WaitFor;

// The labels of every static text in the window, depth first.
void CollectTexts(wxWindow* window, wxArrayString& texts) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.Add(text->GetLabel());
    CollectTexts(child, texts);
  }
}
}  // namespace

// The box shows every text it was given, in order, and the OK button,
// clicked with the mouse, ends it.
TEST(AboutDialog, ShowsEveryTextAndClosesWithOk) {
  const qolAboutInfo info = qolAboutInfo::ForProgram("vellumix", "0.12.7");
  qolAboutDialog dialog(nullptr, info, wxBitmapBundle());
  EXPECT_EQ(dialog.GetTitle(), "About vellumix");

  wxArrayString texts;
  CollectTexts(&dialog, texts);
  const wxString expected[] = {info.versionLine,   info.insideLanguageLabel, info.insideLanguage, info.localeLabel,
                               info.locale,        info.libraryLabel,        info.library};
  ASSERT_EQ(texts.size(), std::size(expected));
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], expected[i]) << i;
  EXPECT_EQ(info.insideLanguage, "Unicode (UTF-32)");
  EXPECT_TRUE(info.library.EndsWith("\nveriza 0.7.5"));

  auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
  ASSERT_NE(ok, nullptr);
  // A box that ignored the click would hang the test: it is ended anyway.
  wxTimer guard;
  guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(wxID_CANCEL); });
  guard.StartOnce(8000);
  // The button has seen the pointer over its middle before the click.
  bool seen = false;
  ok->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
    seen = event.GetPosition() == wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2);
    event.Skip();
  });
  dialog.CallAfter([&] {
    WaitFor([&] { return ok->IsShownOnScreen(); });
    wxUIActionSimulator input;
    // The dialog may still move into place: the pointer goes again until
    // the button sees it in its middle.
    WaitFor([&] {
      testsupport::MovePointer(input, ok->GetScreenRect().GetPosition() + ok->GetSize() / 2);
      return WaitFor([&] { return seen; }, 200);
    });
    input.MouseClick();
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
}
