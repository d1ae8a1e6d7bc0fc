#include "settings/ui/PrefPageTable.h"

#include <wx/intl.h>

#include "settings/ui/PrefPageFileList1.h"
#include "settings/ui/PrefPageFileList2.h"
#include "settings/ui/PrefPageHashValue.h"
#include "settings/ui/PrefPageText.h"
#include "settings/ui/PrefPageToolbar.h"

const std::vector<PrefPageInfo>& PrefPageTable() {
  static const std::vector<PrefPageInfo> pages = {
      {wxTRANSLATE("File List 1"), PrefPageFileList1::kPanelId, &PrefPageFileList1::Create},
      {wxTRANSLATE("File List 2"), PrefPageFileList2::kPanelId, &PrefPageFileList2::Create},
      {wxTRANSLATE("Hash Value"), PrefPageHashValue::kPanelId, &PrefPageHashValue::Create},
      {wxTRANSLATE("Toolbar"), PrefPageToolbar::kPanelId, &PrefPageToolbar::Create},
      {wxTRANSLATE("Text Showing"), PrefPageText::kPanelId, &PrefPageText::Create},
  };
  return pages;
}
