/*
 * Fills a wxChoice with the enabled character codes, each item's client data holding the code's
 * native id, and maps selections to and from ids. The constructor walks the codes below
 * CharCode::Auto and skips any whose native id already has an item. It then appends Auto when
 * allowed and picks the start item through TransferDataToWindow.
 */
#include "qol/ui/qolCharCodeChoice.h"

#include "qol/ui/qolChoiceData.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "qol/qolCharCode.h"

namespace {
using qolChoiceData::FromId;
using qolChoiceData::ToId;
}  // namespace

qolCharCodeChoice::qolCharCodeChoice(wxWindow* parent, wxWindowID id, bool allowAuto)
    : wxChoice(parent, id), allowAuto(allowAuto) {
  const qolCharCode& codes = qolCharCode::Get();
  std::vector<CharCodeId> ids;
  wxArrayString texts;
  for (CharCodeId code = 0; code < CharCode::Auto; ++code) {
    if (!codes.IsEnabled(code)) continue;
    const CharCodeId native = qolCharCode::ToNativeId(code);
    // Codes that share a native id get one item, named after the first such code met.
    if (std::find(ids.begin(), ids.end(), native) != ids.end()) continue;
    ids.push_back(native);
    texts.Add(codes.GetDisplayName(code));
  }
  if (allowAuto) {
    ids.push_back(CharCode::Auto);
    texts.Add(codes.GetDisplayName(CharCode::Auto));
  }
  Append(texts);
  // ids and texts were filled in step, so item i carries ids[i].
  for (size_t i = 0; i < ids.size(); ++i) SetClientData(static_cast<unsigned int>(i), FromId(ids[i]));
  TransferDataToWindow();
}

void qolCharCodeChoice::SetSelectionByName(const wxString& name) {
  SetSelectionById(qolCharCode::Get().FindId(name));
}

int qolCharCodeChoice::SetSelectionById(CharCodeId id) {
  // A disabled id returns -1 before any item is searched, so the selection stays as it was.
  if (!qolCharCode::Get().IsEnabled(id)) return -1;
  const CharCodeId native = qolCharCode::ToNativeId(id);
  for (unsigned int i = 0; i < GetCount(); ++i) {
    if (ToId(GetClientData(i)) == native) {
      SetSelection(static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  return -1;
}

CharCodeId qolCharCodeChoice::GetSelectedId() const {
  const int selection = GetSelection();
  return selection == wxNOT_FOUND ? CharCode::None
                                  : ToId(GetClientData(static_cast<unsigned int>(selection)));
}

wxString qolCharCodeChoice::GetSelectedKeyName() const {
  return qolCharCode::Get().GetKeyName(GetSelectedId());
}

bool qolCharCodeChoice::TransferDataToWindow() {
  SetSelectionById(allowAuto ? CharCode::Auto : qolCharCode::Get().GetDefaultCode());
  // When the wanted item is missing, the first item is selected so the choice does not start
  // empty.
  if (GetSelection() == wxNOT_FOUND && GetCount() > 0) SetSelection(0);
  return true;
}
