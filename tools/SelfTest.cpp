/*
 * Runs every hash type over ten fixed messages and writes a report to a SelfTestOutput. Run resets
 * errorCount, writes the start time, then one ShowTestData line per message, then one RunTest line
 * for each type and message pair, and finally the end time, the elapsed time and a summary.
 * RunTest hashes the message in the stored HashFormat and compares the result with GetExpected,
 * ignoring letter case. It counts each mismatch in errorCount, which Run alone resets.
 */
#include "tools/SelfTest.h"

#include <wx/datetime.h>
#include <wx/intl.h>

#include "hash/HashMgr.h"

namespace {
// kA holds 56 characters, kB the same plus "456789+-" for 64, and kC the same plus "_()" for 68.
const char kA[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123";
const char kB[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
const char kC[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-_()";

// Both sides are decoded from UTF-8 and compared case-insensitively, so a value the format writes
// in upper case, such as "ABC1", still matches the expected "abc1".
bool EqualIgnoringCase(const std::string& a, const char* b) {
  return wxString::FromUTF8(a).IsSameAs(wxString::FromUTF8(b), false);
}
}  // namespace

// Test 1 and any number outside 1 to 10 both give zero bytes; test 9 is 128 bytes and test 10 is
// 56+64+68+64+64 = 316 bytes.
std::string SelfTest::GetTestData(int test) {
  switch (test) {
    case 1: return std::string();
    case 2: return "a";
    case 3: return "abc";
    // Built with a count because a "\0" literal would be read as an empty C string.
    case 4: return std::string(1, '\0');
    case 5: return std::string("\x00\x01\x02\x03\x04", 5);
    case 6: return kA;
    case 7: return kB;
    case 8: return kC;
    case 9: return std::string(kB) + kB;
    case 10: return std::string(kA) + kB + kC + kB + kB;
    default: return std::string();
  }
}

wxString SelfTest::ShowTestData(int test) {
  const std::string data = GetTestData(test);
  // The size is cast so that it matches the %d in the format.
  wxString line = wxString::Format("Test%d = (%dbyte) ", test, static_cast<int>(data.size()));
  bool printable = true;
  // Only bytes 32 to 126 count as printable; empty data stays printable, so test 1 shows just
  // "Test1 = (0byte) ".
  for (unsigned char c : data) printable = printable && c >= 32 && c <= 126;
  if (printable) return line + wxString::FromAscii(data.c_str());
  for (size_t i = 0; i < data.size(); ++i) {
    if (i > 0) line += ",";
    line += wxString::Format("0x%02x", static_cast<unsigned char>(data[i]));
  }
  return line;
}

bool SelfTest::RunTest(SelfTestOutput& output, int hashType, int test) {
  const std::string data = GetTestData(test);
  const std::string value = ComputeHash(hashType, data.data(), data.size(), format);
  const bool ok = EqualIgnoringCase(value, GetExpected(hashType, test));
  output.AppendLine(wxString(ok ? "OK " : "NG ") + wxString::FromUTF8(HashMgr::Get().GetDisplayName(hashType)) +
                    wxString::Format(" Test%d: ", test) + wxString::FromUTF8(value));
  if (!ok) ++errorCount;
  return ok;
}

bool SelfTest::Run(SelfTestOutput& output) {
  errorCount = 0;
  const wxDateTime start = wxDateTime::Now();
  output.AppendLine(wxString::Format(_("Start %s"), start.Format("%c")));
  output.AppendLine(wxString());
  // Every message is listed before any result, and the outer loop below goes over the types, so
  // each type's ten lines stay together.
  for (int test = 1; test <= TestCount; ++test) output.AppendLine(ShowTestData(test));
  output.AppendLine(wxString());
  for (int type = 0; type < HashTypeCount; ++type) {
    for (int test = 1; test <= TestCount; ++test) RunTest(output, type, test);
  }
  output.AppendLine(wxString());
  const wxDateTime end = wxDateTime::Now();
  output.AppendLine(wxString::Format(_("End %s"), end.Format("%c")));
  // The difference of the two times is shown as hours, minutes and seconds.
  output.AppendLine(wxString::Format(_("Lap time %s"), (end - start).Format("%H:%M:%S")));
  output.AppendLine(wxString());
  output.AppendLine(errorCount > 0 ? wxString::Format(_("There are %d errors"), errorCount) : wxString(_("All OK")));
  return errorCount == 0;
}
