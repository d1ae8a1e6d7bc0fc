#pragma once

#include <map>

#include <wx/string.h>

/**
 * The value texts of one entry by hash type id. An entry holds a value for
 * one or two of the 36 types, so only the types that were touched are
 * stored: a list of a million entries stays in memory. References to a
 * type's text stay valid while the entry lives.
 */
class HashTexts {
 public:
  /** The text of a type, made empty on first use. */
  wxString& operator[](int type) { return texts[type]; }
  /** The text of a type; empty when it has none. */
  const wxString& operator[](int type) const {
    static const wxString none;
    const auto it = texts.find(type);
    return it == texts.end() ? none : it->second;
  }
  void clear() { texts.clear(); }

 private:
  std::map<int, wxString> texts;
};
