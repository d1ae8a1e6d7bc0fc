/*
 * Prints a table of each hash type id from 0 below HashTypeCount with its registry name, short
 * names and hex length, in fixed-width columns that line up under the header.
 */
#include "cli/TypesCommand.h"

#include "cli/CliArgs.h"
#include "hash/HashMgr.h"
#include "hash/HashShortNames.h"

wxString TypesCommand::Usage() const {
  return "  vellumix-cli types\n"
         "      lists id, name, short names and hex length of every hash type";
}

int TypesCommand::Run(CliArgs& args) {
  if (!NoUnknownOption(args)) return BadCall;
  if (!args.Operands().empty()) return CallError("types takes no operands");
  // The header widths match the row format below, so each column stays aligned.
  Out(wxString::Format("%-3s %-16s %-26s %s", "id", "name", "short names", "hex"));
  for (int id = 0; id < HashTypeCount; ++id) {
    // The primary short name first, then the others.
    wxString shortNames = GetPrimaryShortName(id);
    // The short-name table is scanned up to its entry with id -1 for every type; names that aren't
    // primary follow the primary one, joined by commas, as in "X,Y".
    for (const HashShortName* p = HashShortNames; p->id != -1; ++p) {
      if (p->id == id && !p->primary) shortNames += "," + wxString(p->shortName);
    }
    Out(wxString::Format("%-3d %-16s %-26s %d", id, HashMgr::Get().GetName(id), shortNames,
                         HashMgr::Get().GetHexLength(id)));
  }
  return Ok;
}
