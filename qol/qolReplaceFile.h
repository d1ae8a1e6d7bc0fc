#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

#include <initializer_list>
#include <string_view>

/**
 * Replaces the content of the file `path` by the pieces, one after the
 * other, without ever leaving a damaged file behind: the bytes go to a new
 * temporary file in the same directory, which takes the place of the file
 * only when every byte was written and flushed. On any failure the file is
 * as it was (or still absent), the temporary file is removed and the result
 * is false.
 *
 * The replacement keeps the permissions of the file it replaces; a new file
 * gets `newFilePermissions` (wxPOSIX_* bits, the process's umask applied).
 * When `path` is a symbolic link, the file it points to is replaced and the
 * link stays.
 */
bool qolReplaceFile(const wxString& path, std::initializer_list<std::string_view> pieces,
                    int newFilePermissions = wxS_DEFAULT);
