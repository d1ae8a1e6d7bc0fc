/*
 * Tests start-up, partly by running the built program as a command and partly in process. Help in
 * either spelling must succeed and print usage, and an unknown option must fail and name that
 * option. With no display variables, the program must exit with 1 and point to the command-line
 * tool before the toolkit can report anything. CollectNames must drop empty arguments, and a main
 * window must add names posted to it in a menu event carrying an array, once events run.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "app/App.h"
#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"

namespace {
using testsupport::WaitFor;

}  // namespace

TEST(Startup, HelpPrintsUsageAndOpensNoWindow) {
  for (const char* option : {"-h", "--help"}) {
    std::string out;
    const int rc = testsupport::RunCommand(std::string(VELLUMIX_APP_PATH) + " " + option, &out);
    EXPECT_EQ(rc, 0) << option;
    EXPECT_NE(out.find("show this help message"), std::string::npos) << out;
    EXPECT_NE(out.find("specify the initial file"), std::string::npos) << out;
  }
}

TEST(Startup, UnknownOptionEndsStartUp) {
  std::string out, err;
  const int rc = testsupport::RunCommand(std::string(VELLUMIX_APP_PATH) + " --no-such-option", &out, &err);
  EXPECT_NE(rc, 0);
  // The option's name may be reported on either stream, so both are searched together.
  EXPECT_NE((out + err).find("no-such-option"), std::string::npos);
}

TEST(Startup, WithoutDisplayPointsAtTheCommandLine) {
  std::string out, err;
  // Unsetting both display variables leaves no display to open, whatever file is named.
  const int rc = testsupport::RunCommand(
      "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(VELLUMIX_APP_PATH) + " a.txt", &out, &err);
  EXPECT_EQ(rc, 1);
  EXPECT_NE(err.find("vellumix-cli"), std::string::npos) << err;
  EXPECT_EQ(err.find("Gtk"), std::string::npos) << err;
}

TEST(Startup, EmptyArgumentsAreDropped) {
  wxArrayString parameters;
  parameters.Add("a.txt");
  parameters.Add("");
  parameters.Add("b.txt");
  const wxArrayString names = App::CollectNames(parameters);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "a.txt");
  EXPECT_EQ(names[1], "b.txt");
  EXPECT_TRUE(App::CollectNames(wxArrayString()).empty());
}

TEST(Startup, MainWindowAddsTheQueuedNames) {
  // The window's hash type menu names the registry's types, as at start-up.
  HashMgr::Get().Build();
  MainConfig::Get().SetDefaults();
  const std::string dir = testsupport::MakeTempDir("startup");
  ASSERT_TRUE(testsupport::WriteFile(dir + "/a.txt", "a"));
  ASSERT_TRUE(testsupport::WriteFile(dir + "/b.txt", "b"));
  static auto entryList = std::make_shared<EntryList>();
  EntryList& entries = *entryList;
  auto* frame = new MainFrame(wxDefaultPosition, entryList);
  frame->Show();
  EXPECT_EQ(frame->GetTitle(), "vellumix");
  wxCommandEvent event(wxEVT_MENU, ID_PROCESS_QUEUE);
  auto* names = new wxArrayString;
  names->Add(wxString::FromUTF8(dir + "/b.txt"));
  names->Add(wxString::FromUTF8(dir + "/a.txt"));
  event.SetClientData(names);
  wxQueueEvent(frame, event.Clone());
  // Posted, not sent: nothing arrives before the events are processed.
  EXPECT_EQ(frame->GetListView()->GetItemCount(), 0);
  EXPECT_TRUE(WaitFor([&] { return frame->GetListView()->GetItemCount() == 2 && !frame->IsBusy(); }));
  // b.txt was queued first, yet a.txt must end up at index 0.
  EXPECT_EQ(entries.Lock().GetEntry(0)->GetFullName(), wxString::FromUTF8(dir + "/a.txt"));
  frame->Destroy();
  // The predicate never holds, so this only runs pending events until the timeout, letting the
  // destroyed frame be deleted before the next test.
  WaitFor([] { return false; }, 50);
}
