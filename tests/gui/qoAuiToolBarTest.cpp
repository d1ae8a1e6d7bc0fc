// The themed docking toolbar: disabled images by theme, the drawing colours,
// labels, replacement images from an "icons" folder, the built-in images,
// the docking manager's theme and the theme choice.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
// The dock art header needs the manager header before it.
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "app/MainToolBar.h"
#include "qoaui/qoAuiImageData.h"
#include "qoaui/ui/qoAuiManager.h"
#include "qoaui/ui/qoAuiThemeChoice.h"
#include "qoaui/ui/qoAuiToolBar.h"
#include "qoaui/ui/qoAuiToolBarArt.h"
#include "qoaui/ui/qoAuiToolImages.h"
#include "support/TestPaths.h"
#include "support/GuiWait.h"

namespace {
using testsupport::WaitFor;

// A standalone config rather than the global one: Init with the label setting first, then the
// theme.
qoAuiConfig Themed(int theme, bool labels = true) {
  qoAuiConfig config;
  config.Init(labels);
  config.SetTheme(theme);
  return config;
}

// Only the RGB channels are copied, so any alpha is dropped.
wxColour ToColour(const qolColour& c) { return wxColour(c.red, c.green, c.blue); }

// A 4 x 1 tool image: white, black, red and a see-through pixel.
wxBitmap KnownImage() {
  // SetAlpha() adds an alpha channel. Alpha 40 is below wxImage's transparency threshold of 128,
  // so pixel 3 counts as transparent.
  wxImage image(4, 1);
  image.SetAlpha();
  const unsigned char rgb[4][3] = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}};
  for (int x = 0; x < 4; ++x) {
    image.SetRGB(x, 0, rgb[x][0], rgb[x][1], rgb[x][2]);
    image.SetAlpha(x, 0, x == 3 ? 40 : 255);
  }
  return wxBitmap(image);
}

// A frame that the tests put toolbars into, closed at the end of each test.
class ToolBarTest : public ::testing::Test {
 protected:
  // The global toolbar config starts with labels on. The frame stays hidden unless a test shows
  // it.
  void SetUp() override {
    qoAuiConfig::Get().Init(true);
    frame = new wxFrame(nullptr, wxID_ANY, "toolbar", wxPoint(20, 20), wxSize(640, 200));
  }
  void TearDown() override {
    frame->Destroy();
    // Lets the deferred Destroy run before the next test.
    WaitFor([] { return false; }, 30);
  }
  wxFrame* frame = nullptr;
};

// The disabled image depends on the theme. In theme 1, white darkened by 0.6 gives 255 × 0.6 =
// 153. The other themes turn white fully transparent and map black and red to the listed values.
TEST_F(ToolBarTest, ThemeChangeGivesTheDisabledImageColours) {
  struct Case {
    int theme;
    bool whiteTransparent;
    unsigned char white, black, red;
  } cases[] = {
      {0, true, 0, 86, 136},   // lightened; white goes
      {1, false, 153, 0, 45},  // darkened by 0.6
      {2, true, 0, 86, 136},
      {3, true, 0, 86, 136},
  };
  const wxBitmap known = KnownImage();
  for (const Case& c : cases) {
    const qoAuiConfig config = Themed(c.theme);
    auto* bar = new qoAuiToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, false, config);
    // Given both helps, the tool takes the long help for both its short and its long help text.
    wxAuiToolBarItem* item = bar->AddImageTool(5038, "Delete", wxBitmapBundle(known), "short", "long");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetShortHelp(), "long");
    EXPECT_EQ(item->GetLongHelp(), "long");
    // The disabled image is requested at the source's own 4 × 1 size, so the pixels line up one
    // for one.
    const wxImage disabled = item->GetDisabledBitmapBundle().GetBitmap(wxSize(4, 1)).ConvertToImage();
    ASSERT_TRUE(disabled.IsOk());
    SCOPED_TRACE(qoAuiConfig::GetThemeName(c.theme));
    EXPECT_EQ(disabled.IsTransparent(0, 0), c.whiteTransparent);
    if (!c.whiteTransparent) {
      EXPECT_EQ(disabled.GetRed(0, 0), c.white);
    }
    EXPECT_FALSE(disabled.IsTransparent(1, 0));
    EXPECT_EQ(disabled.GetRed(1, 0), c.black);
    EXPECT_EQ(disabled.GetBlue(1, 0), c.black);
    EXPECT_FALSE(disabled.IsTransparent(2, 0));
    EXPECT_EQ(disabled.GetGreen(2, 0), c.red);
    // A pixel that was already see-through stays see-through in every theme.
    EXPECT_TRUE(disabled.IsTransparent(3, 0));
    bar->Destroy();
  }
  // A short help alone serves as the help text.
  auto* bar = new qoAuiToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, false, Themed(0));
  // With no long help, the short help fills in.
  EXPECT_EQ(bar->AddImageTool(1, "A", wxBitmapBundle(known), "short")->GetLongHelp(), "short");
}

// The main toolbar takes the theme of the config it is built with: the dark
// theme keeps every visible pixel of a disabled image (darkened), a light one
// drops the light pixels of the white page.
TEST_F(ToolBarTest, MainToolBarDisabledImagesFollowTheConfigTheme) {
  // Tool images are square, kToolSize on each side.
  const wxSize size(qoAuiToolImages::kToolSize, qoAuiToolImages::kToolSize);
  auto visible = [&](int theme) {
    // No choice factory and a resolver with no folders, so only built-in images are used.
    qoAuiToolBar* bar = MainToolBar::Create(frame, Themed(theme), {}, qoAuiImageResolver("", ""));
    const wxImage image = bar->FindTool(5038)->GetDisabledBitmapBundle().GetBitmap(size).ConvertToImage();
    int count = 0, brightest = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // Only pixels that stay visible are counted, along with the brightest red among them.
        if (image.IsTransparent(x, y)) continue;
        ++count;
        brightest = std::max(brightest, int(image.GetRed(x, y)));
      }
    }
    return std::make_pair(count, brightest);
  };
  const auto standard = visible(0);
  const auto black = visible(1);
  // The dark theme keeps more visible pixels. Its brightest is at most 153 (255 × 0.6), and the
  // light theme's at most 203.
  EXPECT_GT(black.first, standard.first);
  EXPECT_LE(black.second, 153);
  EXPECT_LE(standard.second, 203);
  EXPECT_GT(standard.first, 0);
}

TEST_F(ToolBarTest, ArtColoursFollowTheThemeTable) {
  for (int theme = 0; theme < qoAuiConfig::kThemeCount; ++theme) {
    SCOPED_TRACE(qoAuiConfig::GetThemeName(theme));
    const qoAuiConfig config = Themed(theme);
    auto* bar = new qoAuiToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, false, config);
    // The bar must use the themed art class; the cast fails otherwise.
    auto* art = dynamic_cast<qoAuiToolBarArt*>(bar->GetArtProvider());
    ASSERT_NE(art, nullptr);
    // Slots 2 and 3 set the gradient, slot 6 the text. Pressed and hover are lighter shades of the
    // top colour, at lightness 150 and 170.
    const wxColour top = ToColour(config.GetColour(2));
    const wxColour bottom = ToColour(config.GetColour(3));
    EXPECT_EQ(art->GetGradientTop(), top);
    EXPECT_EQ(art->GetGradientBottom(), bottom);
    EXPECT_EQ(art->GetButtonColour(), top);
    EXPECT_EQ(art->GetPressedColour(), top.ChangeLightness(150));
    EXPECT_EQ(art->GetHoverColour(), top.ChangeLightness(170));
    EXPECT_EQ(art->GetTextColour(), ToColour(config.GetColour(6)));

    // The drawn background runs from slot 2 at the top to slot 3 below.
    wxBitmap canvas(40, 60);
    {
      // The DC is closed before ConvertToImage, since a bitmap must be deselected from a memory DC
      // before it is read.
      wxMemoryDC dc(canvas);
      art->DrawBackground(dc, bar, wxRect(0, 0, 40, 60));
    }
    const wxImage drawn = canvas.ConvertToImage();
    // The gradient steps a little from its first row on.
    for (const auto& [row, want] : {std::make_pair(0, top), std::make_pair(59, bottom)}) {
      // Three bytes per RGB pixel in column 5. For row 59 the offset is (59 × 40 + 5) × 3 = 7095.
      const unsigned char* px = drawn.GetData() + (row * 40 + 5) * 3;
      // The tolerance of 4 allows for the gradient's small steps.
      EXPECT_NEAR(px[0], want.Red(), 4) << "row " << row;
      EXPECT_NEAR(px[1], want.Green(), 4) << "row " << row;
      EXPECT_NEAR(px[2], want.Blue(), 4) << "row " << row;
    }
    // A clone draws the same.
    std::unique_ptr<wxAuiToolBarArt> clone(art->Clone());
    EXPECT_EQ(dynamic_cast<qoAuiToolBarArt*>(clone.get())->GetGradientBottom(), bottom);
    bar->Destroy();
  }
  // The standard gradient, as the theme promises it.
  const qoAuiToolBarArt standard(Themed(0));
  // Fixed RGB values for the standard theme's gradient.
  EXPECT_EQ(standard.GetGradientTop(), wxColour(246, 246, 238));
  EXPECT_EQ(standard.GetGradientBottom(), wxColour(198, 198, 184));
}

TEST_F(ToolBarTest, MainToolsInOrderWithLabelsBySetting) {
  const qoAuiImageResolver noFiles("", "");
  qoAuiToolBar* withText = MainToolBar::Create(frame, Themed(0, true), {}, noFiles);
  qoAuiToolBar* without = MainToolBar::Create(frame, Themed(0, false), {}, noFiles);
  EXPECT_TRUE(withText->ShowsLabels());
  EXPECT_FALSE(without->ShowsLabels());
  // Labels add a row of text under the images.
  EXPECT_GT(withText->GetBestSize().y, without->GetBestSize().y);
  EXPECT_GT(withText->GetBestSize().x, without->GetBestSize().x);

  // The expected tool order; -1 marks a separator.
  const int ids[] = {1001, 5004, -1, 5038, 5034, -1, 1015, -1, 1013, 1014, -1, 1058};
  ASSERT_EQ(withText->GetToolCount(), static_cast<int>(std::size(ids)));
  for (int at = 0; at < static_cast<int>(withText->GetToolCount()); ++at) {
    const wxAuiToolBarItem* item = withText->FindToolByIndex(at);
    if (ids[at] == -1) {
      EXPECT_EQ(item->GetKind(), wxITEM_SEPARATOR) << at;
      continue;
    }
    EXPECT_EQ(item->GetId(), ids[at]);
    // Every real tool has both a normal and a disabled image.
    EXPECT_TRUE(item->GetBitmapBundle().IsOk()) << ids[at];
    EXPECT_TRUE(item->GetDisabledBitmapBundle().IsOk()) << ids[at];
  }
  EXPECT_EQ(withText->FindTool(1014)->GetLabel(), "Compute All");
  EXPECT_EQ(withText->FindTool(1015)->GetLongHelp(), "Cancel processing");

  // The hash type choice comes last, after a separator, with its id.
  qoAuiToolBar* withChoice = MainToolBar::Create(
      frame, Themed(0), [](wxWindow* parent) { return new wxChoice(parent, MainToolBar::kHashChoiceId); }, noFiles);
  const int last = withChoice->GetToolCount() - 1;
  EXPECT_EQ(withChoice->FindToolByIndex(last)->GetId(), MainToolBar::kHashChoiceId);
  EXPECT_NE(withChoice->FindToolByIndex(last)->GetWindow(), nullptr);
  EXPECT_EQ(withChoice->FindToolByIndex(last - 1)->GetKind(), wxITEM_SEPARATOR);
}

TEST_F(ToolBarTest, IconsFolderFileReplacesTheBuiltInImage) {
  // Registers the PNG handler only if none is installed, so it is never added twice.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  const std::string dir = testsupport::MakeTempDir("program");
  // The resolver looks in an "icons" folder under the directory it is given.
  ASSERT_TRUE(wxMkdir(dir + "/icons"));
  wxImage blue(16, 16);
  blue.SetRGB(wxRect(0, 0, 16, 16), 0, 0, 255);
  ASSERT_TRUE(blue.SaveFile(dir + "/icons/save.png", wxBITMAP_TYPE_PNG));
  // A file that doesn't load leaves the built-in image.
  ASSERT_TRUE(testsupport::WriteFile(dir + "/icons/open.png", "not an image"));

  const qoAuiImageResolver resolver(dir, "");
  const wxBitmapBundle save = qoAuiToolImages::Get("save.png", resolver);
  ASSERT_TRUE(save.IsOk());
  // A replacement keeps its file's own size of 16 instead of kToolSize.
  EXPECT_EQ(save.GetDefaultSize(), wxSize(16, 16));
  const wxImage saveImage = save.GetBitmap(wxSize(16, 16)).ConvertToImage();
  EXPECT_EQ(saveImage.GetBlue(8, 8), 255);
  EXPECT_EQ(saveImage.GetRed(8, 8), 0);

  const wxBitmapBundle open = qoAuiToolImages::Get("open.png", resolver);
  ASSERT_TRUE(open.IsOk());
  // The fallback built-in image has the standard size.
  EXPECT_EQ(open.GetDefaultSize(), wxSize(qoAuiToolImages::kToolSize, qoAuiToolImages::kToolSize));

  // The toolbar takes the file too.
  qoAuiToolBar* bar = MainToolBar::Create(frame, Themed(0), {}, resolver);
  // Tool 5004's image is save.png, so it shows the blue replacement.
  const wxImage tool = bar->FindTool(5004)->GetBitmapBundle().GetBitmap(wxSize(16, 16)).ConvertToImage();
  EXPECT_EQ(tool.GetBlue(3, 3), 255);
  EXPECT_EQ(tool.GetGreen(3, 3), 0);
}

TEST_F(ToolBarTest, EveryBuiltInImageLoadsAtOneAndTwoTimes) {
  // Walks every entry in the built-in image table.
  for (const qoAuiImageData::Entry* e = qoAuiImageData::Begin(); e != qoAuiImageData::End(); ++e) {
    SCOPED_TRACE(e->fileName);
    const wxBitmapBundle bundle = qoAuiToolImages::Builtin(e->fileName);
    ASSERT_TRUE(bundle.IsOk());
    for (int scale : {1, 2}) {
      const wxSize size(qoAuiToolImages::kToolSize * scale, qoAuiToolImages::kToolSize * scale);
      const wxBitmap bitmap = bundle.GetBitmap(size);
      ASSERT_TRUE(bitmap.IsOk());
      EXPECT_EQ(bitmap.GetSize(), size);
      // Something is drawn and something is left clear.
      const wxImage image = bitmap.ConvertToImage();
      int opaque = 0, clear = 0;
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) (image.IsTransparent(x, y) ? clear : opaque)++;
      }
      // More than an eighth of the pixels must be opaque, and at least one must be clear.
      EXPECT_GT(opaque, size.x * size.y / 8) << scale;
      EXPECT_GT(clear, 0) << scale;
    }
  }
  // An unknown name gives an invalid bundle.
  EXPECT_FALSE(qoAuiToolImages::Builtin("nothing.png").IsOk());
}

TEST_F(ToolBarTest, ClickingAToolSendsItsIdUnlessDisabled) {
  qoAuiToolBar* bar = MainToolBar::Create(frame, Themed(0), {}, qoAuiImageResolver("", ""));
  frame->Show();
  std::vector<int> clicked;
  // Tool events travel up to the frame.
  frame->Bind(wxEVT_TOOL, [&](wxCommandEvent& event) { clicked.push_back(event.GetId()); });
  // Waits for layout, so the tool rectangles are valid before the pointer moves.
  ASSERT_TRUE(WaitFor([&] { return bar->IsShownOnScreen() && bar->GetToolRect(5034).width > 0; }));

  // The bar has seen the pointer over the tool before the click.
  wxPoint seen;
  // Skip lets the bar handle the motion too, which keeps its hover state current.
  bar->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
    seen = event.GetPosition();
    event.Skip();
  });
  wxUIActionSimulator sim;
  auto click = [&](int id) {
    const wxRect rect = bar->GetToolRect(id);
    const wxPoint centre = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    // Moves the pointer until the bar reports it at the tool's centre, so the click lands on a
    // hovered tool.
    EXPECT_TRUE(testsupport::MovePointerUntil(sim, bar->ClientToScreen(centre), [&] { return seen == centre; }));
    sim.MouseClick();
  };
  click(5034);
  EXPECT_TRUE(WaitFor([&] { return !clicked.empty(); }));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], 5034);

  // A disabled tool sends nothing. After clicking 1013 and then 1014, only 1014 is added, for
  // exactly two events.
  bar->EnableTool(1013, false);
  bar->Refresh();
  click(1013);
  click(1014);
  EXPECT_TRUE(WaitFor([&] { return clicked.size() >= 2; }));
  EXPECT_EQ(clicked.back(), 1014);
  EXPECT_EQ(clicked.size(), std::size_t{2});
}

TEST_F(ToolBarTest, ManagerTakesTheThemeColours) {
  qoAuiConfig::Get().SetTheme(3);
  {
    qoAuiManager manager(frame, wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE |
                                    wxAUI_MGR_NO_VENETIAN_BLINDS_FADE,
                         8);
    wxAuiDockArt* art = manager.GetArtProvider();
    EXPECT_EQ(art->GetMetric(wxAUI_DOCKART_SASH_SIZE), 8);
    EXPECT_EQ(art->GetMetric(wxAUI_DOCKART_GRADIENT_TYPE), wxAUI_GRADIENT_VERTICAL);
    // Theme 3 comes from construction, and theme 1 is applied afterwards.
    for (int theme : {3, 1}) {
      const qoAuiConfig config = Themed(theme);
      if (theme != 3) {
        EXPECT_TRUE(manager.ApplyTheme(config));
      }
      // The ten config slots map onto ten consecutive dock art colour ids, starting at the
      // background colour.
      for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(art->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR + slot), ToColour(config.GetColour(slot)))
            << "theme " << theme << " slot " << slot;
      }
    }
    // A default-constructed config has never been initialised and is refused.
    EXPECT_FALSE(manager.ApplyTheme(qoAuiConfig()));

    // Layouts: an empty one is refused; a saved one comes back.
    EXPECT_FALSE(manager.LoadLayout(wxString()));
    manager.AddPane(MainToolBar::Create(frame, Themed(0), {}, qoAuiImageResolver("", "")),
                    wxAuiPaneInfo().Name("Toolbar").ToolbarPane().Top());
    manager.Update();
    qoAuiConfig saved = Themed(0);
    // The saved perspective includes the pane's name.
    manager.SaveLayout(saved);
    EXPECT_NE(saved.perspective.Find("Toolbar"), wxNOT_FOUND);
    // The forms without arguments save and then restore the layout, and the restore reports
    // success.
    manager.SaveLayout();
    EXPECT_TRUE(manager.LoadLayout());
    // Detaches from the frame before the manager goes out of scope.
    manager.UnInit();
  }
  qoAuiConfig::Get().SetTheme(0);
}

TEST_F(ToolBarTest, ThemeChoiceCarriesTheIndexes) {
  auto* choice = new qoAuiThemeChoice(frame, wxID_ANY);
  EXPECT_EQ(choice->GetName(), "choice");
  ASSERT_EQ(choice->GetCount(), 4u);
  EXPECT_EQ(choice->GetString(3), "Aqua    ");
  for (int index = 0; index < 4; ++index) {
    choice->SetTheme(index);
    EXPECT_EQ(choice->GetTheme(), index);
    EXPECT_EQ(choice->GetStringSelection().Trim(), qoAuiConfig::GetThemeName(index));
  }
  // An out-of-range theme such as 9 selects theme 0, and no selection reads back as -1.
  choice->SetTheme(9);
  EXPECT_EQ(choice->GetTheme(), 0);
  choice->SetSelection(wxNOT_FOUND);
  EXPECT_EQ(choice->GetTheme(), -1);
}

// With VELLUMIX_TOOLBAR_SHOT naming a PNG file, saves a picture of the
// toolbar in each theme (the enabled tools and a few disabled ones), for a
// person to look at.
TEST_F(ToolBarTest, Screenshot) {
  const char* target = std::getenv("VELLUMIX_TOOLBAR_SHOT");
  // The test is skipped unless a target file is named.
  if (target == nullptr) GTEST_SKIP() << "VELLUMIX_TOOLBAR_SHOT is not set";
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  frame->SetSize(wxSize(760, 330));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Four bars: theme 2 without labels, and the odd themes with three tools disabled.
  for (int theme = 0; theme < 4; ++theme) {
    qoAuiToolBar* bar = MainToolBar::Create(
        frame, Themed(theme, theme != 2),
        [](wxWindow* parent) {
          auto* c = new wxChoice(parent, MainToolBar::kHashChoiceId);
          c->Append("SHA-256");
          c->SetSelection(0);
          return c;
        },
        qoAuiImageResolver("", ""));
    if (theme % 2 == 1) {
      bar->EnableTool(5004, false);
      bar->EnableTool(1015, false);
      bar->EnableTool(1058, false);
    }
    sizer->Add(bar, 0, wxEXPAND | wxBOTTOM, 6);
  }
  frame->SetSizer(sizer);
  frame->Show();
  frame->Layout();
  // Gives the window time to draw before the screen is copied.
  WaitFor([] { return false; }, 800);
  const wxRect area = frame->GetScreenRect();
  wxBitmap shot(area.GetSize());
  {
    wxScreenDC screen;
    wxMemoryDC dc(shot);
    dc.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
  }
  EXPECT_TRUE(shot.ConvertToImage().SaveFile(target, wxBITMAP_TYPE_PNG));

  // Beside it, the built-in images at twice the size, normal above and
  // disabled (light theme, dark theme) below, on the standard background.
  const int cell = 2 * qoAuiToolImages::kToolSize + 8;
  const int count = static_cast<int>(qoAuiImageData::End() - qoAuiImageData::Begin());
  wxBitmap strip(count * cell, 3 * cell);
  {
    wxMemoryDC dc(strip);
    dc.SetBackground(wxBrush(wxColour(240, 240, 238)));
    dc.Clear();
    int column = 0;
    for (const qoAuiImageData::Entry* e = qoAuiImageData::Begin(); e != qoAuiImageData::End(); ++e, ++column) {
      const wxBitmapBundle bundle = qoAuiToolImages::Builtin(e->fileName);
      const wxSize size(2 * qoAuiToolImages::kToolSize, 2 * qoAuiToolImages::kToolSize);
      dc.DrawBitmap(bundle.GetBitmap(size), column * cell + 4, 4, true);
      // Row 2 shows disabled images for theme 0. Row 3 shows theme 1's disabled images on a dark
      // square.
      dc.DrawBitmap(qoAuiToolBar::MakeDisabled(bundle, 0).GetBitmap(size), column * cell + 4, cell + 4, true);
      dc.SetBrush(wxBrush(wxColour(60, 60, 60)));
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.DrawRectangle(column * cell, 2 * cell, cell, cell);
      dc.DrawBitmap(qoAuiToolBar::MakeDisabled(bundle, 1).GetBitmap(size), column * cell + 4, 2 * cell + 4, true);
    }
  }
  wxString images(target);
  // Replace changes every ".png"; for example "bar.png" becomes "bar-images.png".
  images.Replace(".png", "-images.png");
  EXPECT_TRUE(strip.ConvertToImage().SaveFile(images, wxBITMAP_TYPE_PNG));
}
}  // namespace
