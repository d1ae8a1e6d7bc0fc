#pragma once

#include <cstdint>
#include <string_view>

#include <wx/string.h>

/** Number and time texts shared by the list, the workers and the reports. */
namespace FormatHelpers {

/** 1,234,567 ("0" for 0). */
wxString FormatNumber(uint64_t n);
/** Plain decimal digits. */
wxString FormatPlainNumber(uint64_t n);
/** Groups of three digits separated by "," when the locale's decimal point
 *  is ".", else by a blank; the separator is chosen once per run. */
wxString FormatCount(uint32_t n);
/** Groups of three digits with the given separator. */
wxString FormatGrouped(uint64_t n, wxChar separator);
/** "1 hr 2 min", "2 hr 0 sec", "0 sec"; seconds are left out when
 *  `omitSeconds` is set and hours or minutes are not 0. Translated. */
wxString FormatTimeSpan(int hours, int minutes, int seconds, bool omitSeconds);
/** FormatTimeSpan of a number of seconds. */
wxString FormatSeconds(int64_t total, bool omitSeconds);
/** The natural order of two names: digit runs by value, letters without
 *  regard to case. Negative, 0 or positive. */
int NaturalCompare(const wxString& a, const wxString& b);
/** The same for two texts in the stored form of the file entries
 *  (StoredText). */
int NaturalCompareStored(std::string_view a, std::string_view b);

}  // namespace FormatHelpers
