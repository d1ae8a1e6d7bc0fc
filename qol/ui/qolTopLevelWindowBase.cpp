#include "qol/ui/qolTopLevelWindowBase.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include "qol/qolDisplayFit.h"
#include "qol/qolWindowInfo.h"
#include "qol/ui/qolDisplays.h"

namespace {
// The position margins are relative to this point: the top-level parent's
// position, or the desktop's origin for a window without a parent.
wxPoint ParentOrigin(const wxTopLevelWindow* window) {
  wxWindow* parent = window->GetParent();
  wxWindow* top = parent != nullptr ? wxGetTopLevelParent(parent) : nullptr;
  return top != nullptr ? top->GetPosition() : wxPoint(0, 0);
}

bool HasUsableSides(const qolSize& size) { return size.IsSet() && size.width > 0 && size.height > 0; }
}  // namespace

qolTopLevelWindowBase::qolTopLevelWindowBase(bool centreWhenNew, const wxString& keywordPrefix)
    : centreWhenNew(centreWhenNew), keywordPrefix(keywordPrefix) {
  // Windows may open before the settings load (tests, early errors); they
  // are fitted to the real displays all the same.
  qolInstallDisplayProvider();
}

wxString qolTopLevelWindowBase::GetKeyword(const wxTopLevelWindow* window) const {
  if (!explicitKeyword.empty()) return explicitKeyword;
  return keywordPrefix + window->GetTitle();
}

void qolTopLevelWindowBase::RestoreGeometryOnce(wxTopLevelWindow* window) {
  if (!recording) RestoreGeometry(window, defaultSize);
}

void qolTopLevelWindowBase::RestoreGeometry(wxTopLevelWindow* window, const wxSize& defaultSize) {
  const wxString keyword = GetKeyword(window);
  const qolWindowInfo* info = keyword.empty() ? nullptr : qolWindowInfoList::Get().Find(keyword);
  const bool resizable = window->HasFlag(wxRESIZE_BORDER);
  const wxSize current = window->GetSize();

  qolSize size;
  if (resizable) {
    size = info != nullptr ? info->size : qolSize{defaultSize.x, defaultSize.y};
    if (!HasUsableSides(size)) size = qolSize{current.x, current.y};
  }

  if (info == nullptr && centreWhenNew) {
    if (resizable) window->SetSize(size.width, size.height);
    wxWindow* parent = window->GetParent();
    if (parent != nullptr && wxDisplay::GetFromWindow(parent) != wxNOT_FOUND) {
      window->CentreOnParent(wxBOTH);
    } else {
      window->CentreOnScreen(wxBOTH);
    }
    recording = true;
    return;
  }

  const qolPoint margin = info != nullptr ? info->posMargin : qolPoint{30, 60};
  const wxPoint origin = ParentOrigin(window);
  qolPoint position{origin.x + margin.x, origin.y + margin.y};
  // A window of fixed size is fitted with the size it has, so that it is
  // brought back on screen too; only a resizable window takes the size.
  qolSize fitted = resizable ? size : qolSize{current.x, current.y};
  FitToDisplays(position, fitted, GetDisplays());
  if (resizable && fitted.IsSet()) window->SetSize(fitted.width, fitted.height);
  if (position.IsSet()) window->Move(position.x, position.y);
  recording = true;
}

void qolTopLevelWindowBase::RecordGeometry(wxTopLevelWindow* window) {
  if (!recording || !window->IsShown()) return;
  const wxString keyword = GetKeyword(window);
  if (keyword.empty()) return;
  qolWindowInfo& info = qolWindowInfoList::Get().FindOrAdd(keyword);
  const bool maximized = window->IsMaximized();
  const bool iconized = window->IsIconized();
  if (!maximized && !iconized) {
    if (window->HasFlag(wxRESIZE_BORDER)) {
      const wxSize size = window->GetSize();
      info.size = qolSize{size.x, size.y};
    }
    const wxPoint position = window->GetPosition();
    const wxPoint origin = ParentOrigin(window);
    info.posMargin = qolPoint{position.x - origin.x, position.y - origin.y};
  }
  info.maximized = maximized;
  info.iconized = iconized;
}
