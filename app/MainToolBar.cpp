/*
 * Keeps the toolbar's tools as a fixed table and builds a toolbar from it. Begin() and End() bound
 * the table. Create() walks it in order, turning rows of id 0 into separators and the rest into
 * image tools, then appends the optional hash type choice and realizes the bar. Labels and help
 * texts are kept as untranslated keys and translated only when the bar is built.
 */
#include "app/MainToolBar.h"

#include <wx/intl.h>

#include "qoaui/ui/qoAuiToolImages.h"
#include "qol/ui/qolAccessible.h"

namespace {
// The bar shows the tools in this order; a row with id 0 and null strings is a separator.
const MainToolBar::Tool kTools[] = {
    {1001, wxTRANSLATE("Add"), "open.png", wxTRANSLATE("Add files to the list")},
    {5004, wxTRANSLATE("Save"), "save.png", wxTRANSLATE("Save checksums to the file")},
    {0, nullptr, nullptr, nullptr},
    {5038, wxTRANSLATE("Delete"), "delete.png", wxTRANSLATE("Delete selected files from the list")},
    {5034, wxTRANSLATE("Clear"), "clear.png", wxTRANSLATE("Clear the list")},
    {0, nullptr, nullptr, nullptr},
    {1015, wxTRANSLATE("Stop"), "stop.png", wxTRANSLATE("Cancel processing")},
    {0, nullptr, nullptr, nullptr},
    {1013, wxTRANSLATE("Compute"), "compute.png", wxTRANSLATE("Compute checksums of selected files")},
    {1014, wxTRANSLATE("Compute All"), "compute_all.png", wxTRANSLATE("Compute all checksums")},
    {0, nullptr, nullptr, nullptr},
    {1058, wxTRANSLATE("Text"), "text.png", wxTRANSLATE("Show the text string")},
};
}  // namespace

const MainToolBar::Tool* MainToolBar::Begin() {
  return kTools;
}
const MainToolBar::Tool* MainToolBar::End() {
  // One past the last row; the count comes from the array's size, so adding a row needs no other
  // change.
  return kTools + sizeof(kTools) / sizeof(kTools[0]);
}

qoAuiToolBar* MainToolBar::Create(wxWindow* parent, const qoAuiConfig& config,
                                  const std::function<wxControl*(wxWindow*)>& makeHashChoice,
                                  const qoAuiImageResolver& resolver) {
  auto* bar =
      new qoAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, config.showToolbarText, config);
  // The size is in device-independent pixels; FromDIP scales it to the window's resolution.
  bar->SetToolBitmapSize(bar->FromDIP(wxSize(qoAuiToolImages::kToolSize, qoAuiToolImages::kToolSize)));
  for (const Tool* tool = Begin(); tool != End(); ++tool) {
    if (tool->id == 0) {
      bar->AddSeparator();
      continue;
    }
    bar->AddImageTool(tool->id, wxGetTranslation(tool->label), qoAuiToolImages::Get(tool->image, resolver),
                      wxGetTranslation(tool->help));
  }
  if (makeHashChoice) {
    // A factory that returns null adds nothing, not even the separator before it.
    if (wxControl* choice = makeHashChoice(bar)) {
      bar->AddSeparator();
      bar->AddControl(choice, _("Hash type"));
      // The label beside the choice is drawn by the bar, not tied to it.
      qolAccessible::Describe(*choice, _("Hash type"));
    }
  }
  // Called once, after every tool and the choice are added.
  bar->Realize();
  qolAccessible::Describe(*bar, _("Toolbar"), qolAccessible::Role::ToolBar);
  return bar;
}
