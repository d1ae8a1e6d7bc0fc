#pragma once

#include <wx/string.h>

/** A name that could not be taken, and why. */
struct NameProblem {
  /** The name as given or found (a full name once made absolute). */
  wxString name;
  /** The system's words ("No such file or directory"), or the program's
   *  ("not a regular file or directory"). */
  wxString reason;
};
