/*
 * Fills a wxChoice with the CR+LF, CR and LF line feed codes, plus Auto when allowed, each item
 * carrying its id as client data. It also maps selections to and from those ids.
 */
#include "qol/ui/qolLfCodeChoice.h"

#include "qol/ui/qolChoiceData.h"

#include <cstdint>
#include <vector>

namespace {
using qolChoiceData::FromId;
using qolChoiceData::ToId;
}  // namespace

qolLfCodeChoice::qolLfCodeChoice(wxWindow* parent, wxWindowID id, bool allowAuto)
    : wxChoice(parent, id), allowAuto(allowAuto) {
  std::vector<LfCodeId> ids = {LfCode::CrLf, LfCode::Cr, LfCode::Lf};
  if (allowAuto) ids.push_back(LfCode::Auto);
  // Each Append call keeps a name and its id together as one item.
  for (LfCodeId code : ids) Append(GetLineFeedName(code), FromId(code));
  TransferDataToWindow();
}

int qolLfCodeChoice::SetSelectionById(LfCodeId id) {
  for (unsigned int i = 0; i < GetCount(); ++i) {
    if (ToId(GetClientData(i)) == id) {
      SetSelection(static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  return -1;
}

LfCodeId qolLfCodeChoice::GetSelectedId() const {
  const int selection = GetSelection();
  // -1 here means nothing is selected.
  return selection == wxNOT_FOUND ? -1 : ToId(GetClientData(static_cast<unsigned int>(selection)));
}

bool qolLfCodeChoice::TransferDataToWindow() {
  SetSelectionById(allowAuto ? LfCode::Auto : kDefaultLfCode);
  // When the wanted id has no item, this falls back to the first item, CR+LF.
  if (GetSelection() == wxNOT_FOUND && GetCount() > 0) SetSelection(0);
  return true;
}
