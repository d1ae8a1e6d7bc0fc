#pragma once

#include <vector>

#include <wx/config.h>
#include <wx/string.h>

#include "qol/qolTypes.h"

/** The remembered place of one window, looked up by its keyword. */
struct qolWindowInfo {
  /** Never empty: the explicit keyword, or prefix + title. */
  wxString keyword;
  /** The window's position minus its top-level parent's. */
  qolPoint posMargin{30, 60};
  qolSize size;
  bool maximized = false;
  bool iconized = false;
};

/**
 * The process-wide window geometry list: filled by the load at start-up,
 * updated by every move and size of a remembering window, written by every
 * save. Keywords are compared exactly, with letter case; new keywords are
 * appended. Used on the GUI thread only.
 */
class qolWindowInfoList {
 public:
  static qolWindowInfoList& Get();

  /** The record of a keyword, or null. */
  qolWindowInfo* Find(const wxString& keyword);
  /** The record of a keyword, appended with the defaults when missing. The
   *  reference stays valid until the next record is added. */
  qolWindowInfo& FindOrAdd(const wxString& keyword);
  void Clear() { items.clear(); }
  const std::vector<qolWindowInfo>& GetItems() const { return items; }

  /** Empties the list and reads path/001, path/002, ... up to the first
   *  index that is neither group nor entry; records without a keyword are
   *  skipped. */
  void Load(const wxConfigBase& store, const wxString& path);
  /** Replaces the group by the list; false at the first failed write. */
  bool Save(wxConfigBase& store, const wxString& path) const;

 private:
  std::vector<qolWindowInfo> items;
};

/** Reads the support library's settings group (the caller passes
 *  "veriza"): the window geometry list in "qolTopLevelWindow". */
void LoadLibrarySettings(const wxConfigBase& store, const wxString& path);
/** Writes the support library's settings group; false when a write fails. */
bool SaveLibrarySettings(wxConfigBase& store, const wxString& path);
