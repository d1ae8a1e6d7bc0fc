/*
 * Hashes one text from the command line after converting it into a chosen character code, printing
 * its byte length, hex dump and hash value. The options are taken first, then the single operand
 * goes to StringDigest with the settings' hash format.
 */
#include "cli/StringCommand.h"

#include "checksum/ChecksumIO.h"
#include "cli/CliArgs.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"
#include "tools/StringDigest.h"

wxString StringCommand::Usage() const {
  return "  vellumix-cli string [-t TYPE] [--charcode NAME] TEXT\n"
         "      the text's length in bytes, hexadecimal dump and hash value in a\n"
         "      character code (default: the locale's), e.g. UTF-8, UTF-16, Shift_JIS";
}

int StringCommand::Run(CliArgs& args) {
  int type = kDefaultHashType;
  if (!TakeHashType(args, &type)) return BadCall;
  // The locale's code holds unless --charcode names another.
  int code = qolCharCode::Get().GetDefaultCode();
  // Auto Detect names no code to convert to.
  if (!TakeCharCode(args, false, &code)) return BadCall;
  if (!NoUnknownOption(args)) return BadCall;
  const std::vector<wxString> operands = args.Operands();
  // No operand or two or more are refused: a text with spaces must be quoted into one word.
  if (operands.size() != 1) return CallError("string takes exactly one TEXT");

  const StringDigest digest(operands[0], code, type, MainConfig::Get().GetHashFormat());
  // A failed conversion is reported on standard error, yet the three lines are still printed; the
  // exit status is then Failed.
  if (!digest.IsConverted()) Error(ChecksumIO::GetConversionErrorMessage());
  Out("String Length: " + digest.GetLengthText());
  Out("Hexadecimal Dump: " + digest.GetDump());
  Out("Hash Value: " + digest.GetValue());
  return digest.IsConverted() ? Ok : Failed;
}
