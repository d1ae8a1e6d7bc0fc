#pragma once

#include <vector>

#include <wx/string.h>

/**
 * The arguments of one subcommand: options are taken out by name, what is
 * left are the operands. "-" alone is an operand (standard input), and
 * everything after "--" is an operand too.
 *
 * Short options combine as usual: "-rt MD5" is "-r -t MD5", and a short
 * option that takes a value takes the rest of its word ("-j4", "-tMD5").
 */
class CliArgs {
 public:
  explicit CliArgs(std::vector<wxString> args);

  /** The short options that take a value, whichever command they belong
   *  to: a combined word is split by them. */
  static constexpr const char* kValueShortOptions = "ijot";

  /** Removes every occurrence of a switch; true when there was one. */
  bool TakeSwitch(const wxString& shortName, const wxString& longName);
  /** Removes an option and its value ("-t MD5", "--type MD5", "--type=MD5");
   *  false with `missing` set when the value is missing. The last one wins. */
  bool TakeValue(const wxString& shortName, const wxString& longName, wxString* value, bool* missing);
  /** The first argument that still looks like an option, or empty. */
  wxString FirstUnknownOption() const;
  /** Everything not taken yet, "--" included, in order. */
  std::vector<wxString> Remaining() const { return args; }
  /** The operands, once the options are taken. */
  std::vector<wxString> Operands() const;

 private:
  bool IsName(const wxString& arg, const wxString& shortName, const wxString& longName) const;

  std::vector<wxString> args;
  size_t operandsFrom;  // index of "--", or args.size()
};
