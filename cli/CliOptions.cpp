/*
 * Turns option words into the ids of the character-code service and the line feed codes; on
 * refusal both functions return false and leave the output untouched, so a caller's default
 * survives a bad word.
 */
#include "cli/CliOptions.h"

#include "qol/qolCharCode.h"
#include "qol/qolLineFeed.h"

namespace CliOptions {

bool ParseCharCode(const wxString& name, bool allowAuto, int* id) {
  const qolCharCode& codes = qolCharCode::Get();
  const int found = codes.FindId(name);
  // FindId answers CharCode::Auto for the detect name, accepted only with allowAuto; a negative id
  // is an unknown name.
  if (found == CharCode::Auto) {
    if (!allowAuto) return false;
  } else if (found < 0 || !codes.IsEnabled(found)) {
    return false;
  }
  *id = found;
  return true;
}

bool ParseLineFeed(const wxString& name, bool allowAuto, int* code) {
  const wxString lower = name.Lower();
  int found = -1;
  // Each word and its number name one code: "CRLF" lowers to "crlf" and gives LfCode::CrLf, while
  // "4" matches nothing and found stays -1.
  if (lower == "auto" || lower == "0") found = LfCode::Auto;
  if (lower == "crlf" || lower == "1") found = LfCode::CrLf;
  if (lower == "cr" || lower == "2") found = LfCode::Cr;
  if (lower == "lf" || lower == "3") found = LfCode::Lf;
  if (found < 0 || (found == LfCode::Auto && !allowAuto)) return false;
  *code = found;
  return true;
}

}  // namespace CliOptions
