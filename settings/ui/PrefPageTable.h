#pragma once

#include <vector>

class wxWindow;
class MainConfig;
class qoAuiConfig;
class PrefPageBase;

/** One page of the preferences: its list name (marked for translation,
 *  translated where shown), its panel id and how it is made. */
struct PrefPageInfo {
  const char* name;
  int panelId;
  PrefPageBase* (*create)(wxWindow* parent, MainConfig&, qoAuiConfig&);
};

/** The pages in list order; the position is the page number stored as
 *  "PrefPageNo". */
const std::vector<PrefPageInfo>& PrefPageTable();
