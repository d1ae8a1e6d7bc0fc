#pragma once

#include <wx/string.h>

#include "qol/qolCharCode.h"

/**
 * The texts of the about box, assembled without a window so that they can
 * be checked without a display: the title, the version line and the rows
 * of the "Information" group (the program's internal character code, the
 * locale's default code, the toolkit and the support library).
 */
struct qolAboutInfo {
  /** "About <program>". */
  wxString title;
  /** "<program>  Version <version>" (two blanks). */
  wxString versionLine;
  /** The group box title, "Information". */
  wxString groupTitle;
  /** Row labels and values, in display order. */
  wxString insideLanguageLabel;
  wxString insideLanguage;
  wxString localeLabel;
  wxString locale;
  wxString libraryLabel;
  /** The toolkit and its version, then the support library on a new line. */
  wxString library;

  /** The name and version of the support library the about box names. */
  static const char* const kLibraryName;
  static const char* const kLibraryVersion;

  /**
   * The texts from explicit values: the program's name and version, the
   * display names of the two character codes and the toolkit's version.
   * Every label goes through the translation catalogue.
   */
  static qolAboutInfo Make(const wxString& appName, const wxString& appVersion, const wxString& internalCodeName,
                           const wxString& defaultCodeName, int toolkitMajor, int toolkitMinor, int toolkitRelease);

  /** The texts for this process: the character codes come from the
   *  character-code service, the version from the toolkit compiled in. */
  static qolAboutInfo ForProgram(const wxString& appName, const wxString& appVersion,
                                 const qolCharCode& codes = qolCharCode::Get());
};
