#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/**
 * The byte form in which file entries keep their texts. Every unit of a
 * wxString (a code point where wchar_t has 32 bits, a UTF-16 unit where it
 * has 16) is written as UTF-8 writes that number, the form extended to
 * every 32-bit value: surrogates, and the private-use characters that stand
 * for the bytes of a file name that aren't UTF-8, take their place like any
 * other. So every wxString comes back unchanged, an ASCII name costs one
 * byte per character instead of four, and comparing the bytes orders two
 * texts as their units (as unsigned numbers) order them.
 *
 * The form is private to the entries: it is never written to a file.
 */
namespace StoredText {

/** Appends the stored form of `text` to `out`. */
void Append(std::string& out, const wxString& text);
/** The text of a stored form. */
wxString ToString(std::string_view stored);
/** The unit that starts at `pos`; `pos` moves past it. `stored` must be a
 *  stored form and `pos` the start of a unit in it. */
uint32_t NextUnit(std::string_view stored, size_t& pos);
/** Whether every byte is below 0x80 (then each byte is one unit). */
bool IsAscii(std::string_view stored);

}  // namespace StoredText
