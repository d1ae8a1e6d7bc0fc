#pragma once

#include <wx/string.h>

#include "hash/HashBase.h"

class CliArgs;

/** One subcommand of vellumix-cli. Run() returns the exit code. */
class CliCommand {
 public:
  virtual ~CliCommand() = default;
  virtual wxString Name() const = 0;
  /** The usage lines of the subcommand, for --help. */
  virtual wxString Usage() const = 0;
  virtual int Run(CliArgs& args) = 0;
  /** The command's short options without a value and with one (see
   *  CliArgs); "-h" and "-i FILE" are every command's. */
  virtual wxString ShortSwitches() const { return wxString(); }
  virtual wxString ShortValued() const { return wxString(); }

  /** Exit codes shared by every subcommand. */
  enum ExitCode { Ok = 0, Failed = 1, BadCall = 2 };
  /** The type hash and string compute without -t: MD5. */
  static constexpr int kDefaultHashType = HashTypeMd5;

  /** Text to standard output / standard error, UTF-8; a name's bytes that
   *  aren't UTF-8 come out as they are. */
  static void Out(const wxString& line);
  static void Err(const wxString& line);
  /** A problem in one line on standard error, after the program's name as
   *  every message of the program begins ("vellumix-cli: x: ..."). */
  static void Error(const wxString& message);
  /** `text` with the system's words for the error number `error` in
   *  parentheses ("NG: can't open (No such file or directory)"); `text`
   *  alone for 0. */
  static wxString WithReason(const wxString& text, int error);
  /** The system's words for an error number ("Permission denied"). */
  static wxString Reason(int error);
  /** Reports a wrong call in one line with a pointer to the help; returns
   *  BadCall. */
  static int CallError(const wxString& message, const wxString& see = "vellumix-cli --help");

 protected:
  /** Takes "-t TYPE"/"--type TYPE": a registry name ("SHA-256") or a short
   *  name ("sha256"). Leaves `id` unchanged without the option; false after
   *  reporting an unknown type. */
  bool TakeHashType(CliArgs& args, int* id);
  /** Takes "--charcode NAME" (see CliOptions::ParseCharCode). Leaves `code`
   *  unchanged without the option; false after reporting a missing or
   *  unusable code. */
  bool TakeCharCode(CliArgs& args, bool allowAuto, int* code);
  /** Takes "--lf CODE" (see CliOptions::ParseLineFeed) in the same way. */
  bool TakeLineFeed(CliArgs& args, bool allowAuto, int* lfCode);
  /** Reports the first option no one took; false when there was one. */
  bool NoUnknownOption(const CliArgs& args);
};
