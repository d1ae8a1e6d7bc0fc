/*
 * Gathers the translated texts of an About box. Make formats the title, version line, labels and
 * library line from its arguments. ForProgram fills those arguments from the running program's
 * character codes and the toolkit version it was built with.
 */
#include "qol/qolAboutInfo.h"

#include <wx/intl.h>
#include <wx/version.h>


const char* const qolAboutInfo::kLibraryName = "veriza";
const char* const qolAboutInfo::kLibraryVersion = "0.7.5";

qolAboutInfo qolAboutInfo::Make(const wxString& appName, const wxString& appVersion, const wxString& internalCodeName,
                                 const wxString& defaultCodeName, int toolkitMajor, int toolkitMinor,
                                 int toolkitRelease) {
  qolAboutInfo info;
  info.title = wxString::Format(_("About %s"), appName);
  info.versionLine = wxString::Format(_("%s  Version %s"), appName, appVersion);
  info.groupTitle = _("Information");
  info.insideLanguageLabel = _("Inside Language:");
  info.insideLanguage = internalCodeName;
  info.localeLabel = _("Locale:");
  info.locale = defaultCodeName;
  info.libraryLabel = _("Library:");
  // The program's strings are always wide, so the toolkit is the Unicode one.
  info.library = wxString("wxWidgets") + " (Unicode)" +
                 wxString::Format(" %d.%d.%d", toolkitMajor, toolkitMinor, toolkitRelease) +
                 wxString::Format("\n%s %s", kLibraryName, kLibraryVersion);
  return info;
}

qolAboutInfo qolAboutInfo::ForProgram(const wxString& appName, const wxString& appVersion,
                                       const qolCharCode& codes) {
  // The version macros are fixed when this code is compiled, so they name the toolkit headers it
  // was built against.
  return Make(appName, appVersion, codes.GetDisplayName(codes.GetInternalCode()),
              codes.GetDisplayName(codes.GetDefaultCode()), wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
}
