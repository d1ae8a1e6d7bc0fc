#pragma once

#include <string_view>

#include <wx/string.h>

/**
 * The order of file names in the list, the walk and the checksum file
 * merge. The plain order compares the lower-cased names in the default
 * character code unit by unit (a prefix first); the natural order compares
 * digit runs by value and letters without case, falling back to the plain
 * order. Both end with an exact comparison, so that two names are equal
 * only when they are the same name and sorting agrees with file identity.
 */
namespace FileNameOrder {

/** The sign of a comparison result: -1, 0 or 1. */
inline int Sign(int v) { return (v > 0) - (v < 0); }

/** The plain order, with the exact tie-break. */
int ComparePlain(const wxString& a, const wxString& b);
/** The natural order when `natural` is set ("SortVague"), else the plain. */
int Compare(const wxString& a, const wxString& b, bool natural);

/** ComparePlain of two names in the stored form of the file entries
 *  (StoredText), without making strings of them while the default code is
 *  a Unicode code. */
int ComparePlainStored(std::string_view a, std::string_view b);
/** Compare of two names in the stored form. */
int CompareStored(std::string_view a, std::string_view b, bool natural);

}  // namespace FileNameOrder
