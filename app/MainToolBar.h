#pragma once

#include <functional>

#include <wx/control.h>

#include "qoaui/qoAuiConfig.h"
#include "qoaui/qoAuiImageResolver.h"
#include "qoaui/ui/qoAuiToolBar.h"

/**
 * The main window's toolbar: Add, Save, Delete, Clear, Stop, Compute,
 * Compute All and Text, in groups, with the hash type choice at the end.
 */
class MainToolBar {
 public:
  /** The id of the hash type choice in the toolbar. */
  static constexpr int kHashChoiceId = 1060;

  struct Tool {
    int id;  ///< 0 for a separator
    const char* label;
    const char* image;
    const char* help;
  };
  /** The tools in order; separators have id 0. */
  static const Tool* Begin();
  static const Tool* End();

  /**
   * Builds the realized toolbar for the parent with labels as the config's
   * "show toolbar text" says and the config's theme. makeHashChoice, when
   * given, creates the hash type choice with the toolbar as its parent and
   * the id kHashChoiceId; it is added after a separator with the label
   * "Hash type".
   */
  static qoAuiToolBar* Create(wxWindow* parent, const qoAuiConfig& config,
                              const std::function<wxControl*(wxWindow*)>& makeHashChoice = {},
                              const qoAuiImageResolver& resolver = qoAuiImageResolver::ForProgram());
};
