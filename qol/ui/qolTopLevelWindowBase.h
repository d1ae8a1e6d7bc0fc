#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "qol/qolConfig.h"

class wxTopLevelWindow;

/**
 * The geometry memory shared by the remembering windows (qolDialogBase,
 * qolFrameBase): the window's size and its position relative to its
 * top-level parent are kept in the process-wide window geometry list under
 * the window's keyword, and restored, fitted to the displays attached now,
 * the next time a window of that keyword opens.
 */
class qolTopLevelWindowBase : public qolConfig {
 public:
  /** `centreWhenNew`: a window without a record is centred on its parent;
   *  `keywordPrefix` goes before the title when no keyword is set. */
  explicit qolTopLevelWindowBase(bool centreWhenNew = true, const wxString& keywordPrefix = wxString());

  /** Sets the keyword the window is remembered under (empty: prefix + title). */
  void SetKeyword(const wxString& keyword) { explicitKeyword = keyword; }
  /** The explicit keyword when set, else the prefix followed by the title. */
  wxString GetKeyword(const wxTopLevelWindow* window) const;

  /** The size used when the keyword has no record (unset: the window's own). */
  void SetDefaultGeometrySize(const wxSize& size) { defaultSize = size; }

  /**
   * Places the window from its record (or the defaults) before it is
   * shown, then starts recording. A window without a record and with
   * centre-when-new is centred; otherwise it goes to its top-level parent's
   * position plus the remembered margin (30, 60 without a record), its
   * position and size fitted to the displays.
   */
  void RestoreGeometry(wxTopLevelWindow* window, const wxSize& defaultSize);
  /** Records the window's place while it is shown (named apart from the
   *  toolkit's own SaveGeometry, which every top-level window has): the size only when it
   *  is resizable, the margin and size only when neither maximised nor
   *  iconised, the two flags always. Nothing before RestoreGeometry. */
  void RecordGeometry(wxTopLevelWindow* window);

  bool IsRecordingGeometry() const { return recording; }

 protected:
  /** Restores once, with the default size set by SetDefaultGeometrySize. */
  void RestoreGeometryOnce(wxTopLevelWindow* window);

 private:
  bool centreWhenNew;
  wxString keywordPrefix;
  wxString explicitKeyword;
  wxSize defaultSize = wxDefaultSize;
  bool recording = false;
};
