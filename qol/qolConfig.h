#pragma once

#include <cstdint>
#include <vector>

#include <wx/config.h>
#include <wx/string.h>

#include "qol/qolTypes.h"

/** The base of every settings holder (application settings, text format,
 *  remembering windows). */
class qolConfig {
 public:
  virtual ~qolConfig() = default;
};

/*
 * Typed reads and writes on a settings store. Keys are paths relative to the
 * store's current group; members of a record are key + "/" + name.
 *
 * A read returns true and changes the target only when a value of the right
 * kind was found, so the caller's current value acts as the default. A value
 * of the wrong kind (text where a number is expected, a group where an entry
 * is expected) counts as not found. Strings are read as stored: the stores
 * this program makes do not expand environment variables.
 *
 * A write returns false when the store refuses it. Writes of arrays, points,
 * sizes and fonts first delete what the key held before, group or entry.
 */

/** An integer stored as 1 or 0; any non-zero integer reads as true. */
bool ReadBool(const wxConfigBase& store, const wxString& key, bool& value);
/** A signed 32-bit integer; a value outside that range is not read. */
bool ReadLong(const wxConfigBase& store, const wxString& key, long& value);
bool ReadLong(const wxConfigBase& store, const wxString& key, int& value);
/** A 16-bit character stored as its code. */
bool ReadChar(const wxConfigBase& store, const wxString& key, wxChar& value);
bool ReadString(const wxConfigBase& store, const wxString& key, wxString& value);
/** (red << 16) + (green << 8) + blue; the bits above 24 are ignored. */
bool ReadColour(const wxConfigBase& store, const wxString& key, qolColour& value);
/** The group members "X" and "Y"; both are needed. */
bool ReadPoint(const wxConfigBase& store, const wxString& key, qolPoint& value);
/** The group members "Width" and "Height"; both are needed. */
bool ReadSize(const wxConfigBase& store, const wxString& key, qolSize& value);
/** The seven font members; taken only when all are there, the point size is
 *  above 0 and the face name is not empty. */
bool ReadFont(const wxConfigBase& store, const wxString& key, qolFontInfo& value);
/** Does nothing when the key is neither group nor entry; otherwise empties
 *  the target and reads key/001, key/002, ... up to the first index that
 *  can't be read (a gap ends the array), and at most `maxCount` elements. */
bool ReadIntArray(const wxConfigBase& store, const wxString& key, std::vector<int>& value,
                  size_t maxCount = SIZE_MAX);
bool ReadStringArray(const wxConfigBase& store, const wxString& key, std::vector<wxString>& value,
                     size_t maxCount = SIZE_MAX);
/** Takes the stored integer only when it lies in [minimum, maximum]. */
bool ReadLongInRange(const wxConfigBase& store, const wxString& key, int& value, long minimum, long maximum);

bool WriteBool(wxConfigBase& store, const wxString& key, bool value);
bool WriteLong(wxConfigBase& store, const wxString& key, long value);
bool WriteString(wxConfigBase& store, const wxString& key, const wxString& value);
bool WriteColour(wxConfigBase& store, const wxString& key, const qolColour& value);
bool WritePoint(wxConfigBase& store, const wxString& key, const qolPoint& value);
bool WriteSize(wxConfigBase& store, const wxString& key, const qolSize& value);
/** An unset font is written as point size 0, family 70, style 90, weight
 *  90, not underlined, no face name, encoding 0, which reads back as unset. */
bool WriteFont(wxConfigBase& store, const wxString& key, const qolFontInfo& value);
/** Elements go to key/001, key/002, ...; an empty array leaves no group. */
bool WriteIntArray(wxConfigBase& store, const wxString& key, const std::vector<int>& value);
bool WriteStringArray(wxConfigBase& store, const wxString& key, const std::vector<wxString>& value);

/** The key of an array element: "%s/%03d" with the 1-based index. */
wxString MakeArrayKey(const wxString& key, size_t index);
/** Whether the key exists as a group or as an entry. */
bool KeyExists(const wxConfigBase& store, const wxString& key);
/** Deletes a group and an entry of that name; true when neither is left. */
bool DeleteKey(wxConfigBase& store, const wxString& key);

/** 1, 0 or -1 as version a is newer than, equal to or older than b. Each is
 *  trimmed and split at "."; the first three parts count, up to the first
 *  part that is not a number; missing parts are 0. */
int CompareVersion(const wxString& a, const wxString& b);
