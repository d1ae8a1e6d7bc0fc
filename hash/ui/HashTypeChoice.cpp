#include "hash/ui/HashTypeChoice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "qol/ui/qolFontConv.h"
#include "settings/MainConfig.h"

namespace {
void* ToClientData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
int FromClientData(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }
}  // namespace

HashTypeChoice::HashTypeChoice(wxWindow* parent, wxWindowID id, bool realOnly) : wxChoice(parent, id) {
  const HashMgr& registry = HashMgr::Get();
  wxArrayString texts;
  std::vector<int> ids;
  if (!realOnly) {
    ids.push_back(HashTypeConfirm);
    ids.push_back(HashTypeGeneral);
  }
  for (int type = 0; type < HashTypeCount; ++type) ids.push_back(type);
  for (int type : ids) texts.Add(wxString::FromUTF8(registry.GetDisplayName(type)));
  // One call for all items: the control lays itself out once.
  Append(texts);
  for (size_t i = 0; i < ids.size(); ++i) SetClientData(static_cast<unsigned int>(i), ToClientData(ids[i]));
  SelectHashType(MainConfig::Get().hashType);
  SetSize(GetBestSize());
}

void HashTypeChoice::SelectHashType(int id) {
  for (unsigned int i = 0; i < GetCount(); ++i) {
    if (GetHashTypeAt(i) == id) {
      SetSelection(static_cast<int>(i));
      return;
    }
  }
}

int HashTypeChoice::GetHashType() const {
  const int selection = GetSelection();
  return selection == wxNOT_FOUND ? -1 : GetHashTypeAt(static_cast<unsigned int>(selection));
}

int HashTypeChoice::GetHashTypeAt(unsigned int item) const {
  return item < GetCount() ? FromClientData(GetClientData(item)) : -1;
}

void HashTypeChoice::ApplyFont(const qolFontInfo& info) {
  const wxFont font = qolFontConv::ToFont(info);
  if (!font.IsOk()) return;
  // Some toolkits measure the new font's height only once the control is
  // restyled, later; the frame around the text stays the same, so the
  // height follows the text height of the new font from now on.
  const int frame = GetBestSize().y - GetCharHeight();
  SetFont(font);
  InvalidateBestSize();
  wxSize best = GetBestSize();
  best.y = std::max(best.y, frame + GetCharHeight());
  SetMinSize(best);
  SetSize(best);
}
