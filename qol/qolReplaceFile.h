#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

#include <initializer_list>
#include <string_view>

/**
 * Saves the pieces, one after the other, as the content of the file `path`
 * without ever losing the file that was there. Every save of the program
 * (checksum files, settings, text) goes through here.
 *
 * - A regular file is replaced in one step: the bytes go to a temporary
 *   file with a short name in the same directory (so that a target name
 *   near the system's limit still works), are flushed to disk, take the old
 *   file's permissions, and its owner and group where the process may set
 *   them, and the temporary file is then renamed over the target. A new
 *   file is made the same way and gets `newFilePermissions` (wxPOSIX_*
 *   bits, the process's umask applied).
 * - A symbolic link is followed to its final target, which is saved by
 *   these rules; the link stays a link.
 * - A target that is not a regular file (a device, a FIFO) is never
 *   replaced: it is opened and written in place. A FIFO that nobody reads
 *   fails at once instead of waiting for a reader; a socket or a directory
 *   fails.
 * - A regular file with more than one hard link is overwritten in place
 *   once the whole content is ready, so that every link sees it. First a
 *   complete copy of the old content is written and synced beside it,
 *   under a hidden name in the same directory; the copy is removed once the
 *   new content is on disk. A write that fails (or is killed) half-way
 *   leaves the copy, and `keptCopy`, when given, receives its full path so
 *   that the caller can tell the user where the old content is.
 *
 * False on failure, with errno telling why; a replaced file is then as it
 * was (or still absent) and no temporary file is left behind. `keptCopy`
 * is empty unless a failed in-place write left a copy.
 */
bool qolReplaceFile(const wxString& path, std::initializer_list<std::string_view> pieces,
                    int newFilePermissions = wxS_DEFAULT, wxString* keptCopy = nullptr);
