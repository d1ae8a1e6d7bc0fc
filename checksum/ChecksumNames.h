#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include "checksum/ChecksumInfo.h"

/**
 * The names the save dialog proposes for a checksum file: the default name
 * of a hash type in a directory (a template of "DefaultChecksumNames" with
 * its keywords replaced), the name kept or replaced for a list that came
 * from a checksum file, and the insertions and case changes of the
 * dialog's Edit menu.
 *
 * Everything it needs comes in with the object, so that a name depends on
 * nothing but what the caller hands over: the templates, the registered
 * checksum file names, the list's base directory and the moment the names
 * are made. The host and user names are asked of the platform, and only
 * when a template uses them, unless the caller gives them.
 */
class ChecksumNames {
 public:
  /** The templates and registered names are referred to, not copied. An
   *  invalid `now` means the moment a keyword is first needed. */
  ChecksumNames(const ChecksumInfoList& defaultNames, const ChecksumInfoList& checksumInfos,
                const wxString& listBaseDir = wxString(), const wxDateTime& now = wxDefaultDateTime);

  /** The names "%HOST%" and "%USER%" give; empty: the platform's. */
  void SetHostName(const wxString& name) { hostName = name; }
  void SetUserName(const wxString& name) { userName = name; }

  /** The template of `hashType`, keywords replaced, in `directory` (with a
   *  separator between them; nothing is put in front of the template for an
   *  empty directory). A type without a template gives the directory with
   *  a trailing separator. */
  wxString MakeDefaultName(const wxString& directory, int hashType);

  /** The name to propose when a list is saved with `hashType`: the default
   *  name in the list's base directory for an empty name; `name` itself when
   *  its file name matches a registered name of that type (as its type or its
   *  proposed type); otherwise the default name in the directory of `name`. */
  wxString ProposeName(const wxString& name, int hashType);

  /** `text` joined to the file name of `name` with "_", at its head or at
   *  the end of its name before the extension; the directory stays. An
   *  empty text leaves the name as it is. */
  static wxString InsertIntoName(const wxString& name, const wxString& text, bool atHead);

  /** The file name (with its extension) upper- or lower-cased; the
   *  directory stays as it is. */
  static wxString ChangeCase(const wxString& name, bool upper);

  /** The last component of the directory of `name` ("2010" for
   *  /photos/2010/list.md5); empty for a name in the root or without a
   *  directory. */
  static wxString GetDirectoryName(const wxString& name);

  /** The last component of `directory` after its trailing separators;
   *  empty for the root. */
  static wxString GetLastComponent(const wxString& directory);

  /** The platform's host and user names. */
  static wxString GetPlatformHostName();
  static wxString GetPlatformUserName();

 private:
  /** The keywords of `pattern` replaced; `directory` gives "%DIR%". */
  wxString ReplaceKeywords(const wxString& pattern, const wxString& directory);

  const ChecksumInfoList& defaultNames;
  const ChecksumInfoList& checksumInfos;
  wxString listBaseDir;
  wxDateTime now;
  wxString hostName;
  wxString userName;
};
