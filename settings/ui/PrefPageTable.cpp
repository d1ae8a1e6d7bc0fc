/*
 * Returns the fixed list of preference pages, each pairing a page name, its panel id and a factory
 * that creates the page. The table is a function-local static, built on the first call and shared
 * by every later caller. Its order is the order in which the pages are listed.
 */
#include "settings/ui/PrefPageTable.h"

#include <wx/intl.h>

#include "settings/ui/PrefPageChecksum1.h"
#include "settings/ui/PrefPageChecksum2.h"
#include "settings/ui/PrefPageChecksum3.h"
#include "settings/ui/PrefPageDirectory.h"
#include "settings/ui/PrefPageFile.h"
#include "settings/ui/PrefPageFileList1.h"
#include "settings/ui/PrefPageFileList2.h"
#include "settings/ui/PrefPageHashValue.h"
#include "settings/ui/PrefPageText.h"
#include "settings/ui/PrefPageToolbar.h"

const std::vector<PrefPageInfo>& PrefPageTable() {
  // wxTRANSLATE only marks each name for translation and leaves it as a plain const char*, so it
  // can sit in this static table and be translated where it is shown.
  static const std::vector<PrefPageInfo> table = {
      {wxTRANSLATE("File"), PrefPageFile::kPanelId, &PrefPageFile::Create},
      {wxTRANSLATE("Directory"), PrefPageDirectory::kPanelId, &PrefPageDirectory::Create},
      {wxTRANSLATE("Checksum File 1"), PrefPageChecksum1::kPanelId, &PrefPageChecksum1::Create},
      {wxTRANSLATE("Checksum File 2"), PrefPageChecksum2::kPanelId, &PrefPageChecksum2::Create},
      {wxTRANSLATE("Checksum File 3"), PrefPageChecksum3::kPanelId, &PrefPageChecksum3::Create},
      {wxTRANSLATE("File List 1"), PrefPageFileList1::kPanelId, &PrefPageFileList1::Create},
      {wxTRANSLATE("File List 2"), PrefPageFileList2::kPanelId, &PrefPageFileList2::Create},
      {wxTRANSLATE("Hash Value"), PrefPageHashValue::kPanelId, &PrefPageHashValue::Create},
      {wxTRANSLATE("Toolbar"), PrefPageToolbar::kPanelId, &PrefPageToolbar::Create},
      {wxTRANSLATE("Text Showing"), PrefPageText::kPanelId, &PrefPageText::Create},
  };
  return table;
}
