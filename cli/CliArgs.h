#pragma once

#include <wx/string.h>

#include <vector>

/**
 * The arguments of one subcommand: options are taken out by name, what is
 * left are the operands. "-" alone is an operand (standard input), and
 * everything after "--" is an operand too.
 *
 * Short options combine as usual: "-rt MD5" is "-r -t MD5", and a short
 * option that takes a value takes the rest of its word ("-j4", "-tMD5").
 * A word is split so only when every letter of it, up to the one that
 * takes a value, is an option of the command: "-hash.md5" is not "-h" and
 * more, it stays one word and is an unknown option (a name that begins
 * with "-" goes after "--").
 */
class CliArgs {
 public:
  /** `switches`: the command's short options without a value ("rh");
   *  `valued`: those that take one ("oti"). */
  CliArgs(std::vector<wxString> args, const wxString& switches, const wxString& valued);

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
