#pragma once

#include <vector>

class MainConfig;
class PrefPageBase;
class qoAuiConfig;
class wxWindow;

/** One page of the preferences: its name in the page list (marked for
 *  translation, translated when shown), its panel id and how it is made. */
struct PrefPageInfo {
  const char* name;
  int panelId;
  PrefPageBase* (*create)(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
};

/** The pages of the preferences in list order; a page's position is the
 *  number stored as "PrefPageNo". */
const std::vector<PrefPageInfo>& PrefPageTable();
