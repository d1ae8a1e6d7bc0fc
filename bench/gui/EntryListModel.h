#pragma once

#include <wx/dataview.h>

#include <vector>

#include "filelist/EntryList.h"
#include "filelist/EntryOptions.h"
#include "filelist/ui/FileIconCache.h"

/**
 * The entry list as a virtual model of the toolkit's native data view:
 * row i is entry i, and every cell is answered from the entry when the
 * view asks (texts by the shown columns, the first column with the icon of
 * its extension, colours by state and parity), so the model holds no copy
 * of any row. Counts the cells asked, so a caller can tell a paint
 * happened.
 */
class EntryListModel : public wxDataViewVirtualListModel {
 public:
  EntryListModel(EntryList& entries, int hashType, const std::vector<int>& columns);

  void SetHashType(int t) { hashType = t; }
  /** The cells asked since the last ResetAsked. */
  long GetAsked() const { return asked; }
  void ResetAsked() { asked = 0; }

  unsigned GetColumnCount() const override { return static_cast<unsigned>(columns.size()); }
  wxString GetColumnType(unsigned column) const override;
  void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override;
  bool GetAttrByRow(unsigned row, unsigned column, wxDataViewItemAttr& attr) const override;
  bool SetValueByRow(const wxVariant&, unsigned, unsigned) override { return false; }

 private:
  EntryList& entries;
  int hashType;
  std::vector<int> columns;
  EntryOptions options;
  mutable FileIconCache icons;
  // One icon per image of the cache, made when first asked.
  mutable std::vector<wxIcon> made;
  // Odd, even, error and hash-error colours.
  wxColour text[4], back[4];
  mutable long asked = 0;
};
