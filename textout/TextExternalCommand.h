#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "qol/qolCodeBase.h"

/**
 * The external program that shows the list as text: the text goes into a
 * new temporary file of its own, and the configured command is started on
 * that file without a shell. The command is split into words once, and
 * "%FILE%" is replaced inside the words afterwards, so a path with blanks
 * or quotes stays one argument and nothing of the list's content ever
 * reaches the command line.
 */
class TextExternalCommand {
 public:
  /** What writing the temporary file gave. */
  struct FileResult {
    /** The file's path; empty when no file could be created. */
    wxString path;
    /** The whole content was written and the file closed. */
    bool written = false;
    /** Some characters had no form in the chosen code and were replaced. */
    bool replaced = false;
  };

  /**
   * Splits a command line into words as a POSIX shell does for plain
   * words: blanks and tabs separate; '...' keeps everything inside as it
   * stands; "..." keeps blanks, and a backslash in it escapes only \, ",
   * $ and `; outside quotes a backslash keeps the next character. Quotes
   * are removed; "" makes an empty word. Nothing is expanded.
   */
  static std::vector<wxString> SplitWords(const wxString& command);

  /** The words of `command` with every "%FILE%" in a word replaced by
   *  `path`. A command without "%FILE%" is left as it is. */
  static std::vector<wxString> BuildArgv(const wxString& command, const wxString& path);

  /** The words as one line for messages, a word with blanks or quotes in
   *  single quotes. */
  static wxString JoinForDisplay(const std::vector<wxString>& argv);

  /**
   * Writes `text` into a new file in `dir` named "qo" with a unique tail
   * and ".txt": created exclusively (never an existing file or link) with
   * access for the owner only. The byte order mark of `code` comes first
   * when `bom` is on and the code has one; the text is encoded into
   * `code`, replacing what it can't hold.
   */
  static FileResult WriteTempFile(const wxString& dir, const wxString& text, CharCodeId code, bool bom);

  /** The program the first word names: the word itself when it holds a
   *  "/", else the first executable of that name on PATH; empty when
   *  there is none. */
  static wxString FindProgram(const wxString& name);

  /** Starts the words as a program with its arguments and does not wait
   *  for it; false when there are no words, the program can't be found
   *  or the start fails. */
  static bool Start(const std::vector<wxString>& argv);
};
