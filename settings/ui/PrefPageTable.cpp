#include "settings/ui/PrefPageTable.h"

#include <wx/intl.h>

#include "settings/ui/PrefPageChecksum1.h"
#include "settings/ui/PrefPageChecksum2.h"
#include "settings/ui/PrefPageChecksum3.h"
#include "settings/ui/PrefPageDirectory.h"
#include "settings/ui/PrefPageFile.h"

const std::vector<PrefPageInfo>& PrefPageTable() {
  static const std::vector<PrefPageInfo> table = {
      {wxTRANSLATE("File"), PrefPageFile::kPanelId, &PrefPageFile::Create},
      {wxTRANSLATE("Directory"), PrefPageDirectory::kPanelId, &PrefPageDirectory::Create},
      {wxTRANSLATE("Checksum File 1"), PrefPageChecksum1::kPanelId, &PrefPageChecksum1::Create},
      {wxTRANSLATE("Checksum File 2"), PrefPageChecksum2::kPanelId, &PrefPageChecksum2::Create},
      {wxTRANSLATE("Checksum File 3"), PrefPageChecksum3::kPanelId, &PrefPageChecksum3::Create},
  };
  return table;
}
