/*
 * Runs the shared self-test and prints its report line by line on standard output; the exit status
 * follows the test's own verdict, Ok or Failed.
 */
#include "cli/SelfTestCommand.h"

#include "cli/CliArgs.h"
#include "settings/MainConfig.h"
#include "tools/SelfTest.h"

namespace {
// Passes each report line SelfTest produces straight to standard output.
class StdoutReport : public SelfTestOutput {
 public:
  void AppendLine(const wxString& text) override { CliCommand::Out(text); }
};
}  // namespace

wxString SelfTestCommand::Usage() const {
  return "  vellumix-cli selftest\n"
         "      runs every engine over the ten test messages and prints the report";
}

int SelfTestCommand::Run(CliArgs& args) {
  // Options and operands are checked first, so a misspelt call ends with BadCall and no report.
  if (!NoUnknownOption(args)) return BadCall;
  if (!args.Operands().empty()) return CallError("selftest takes no operands");
  StdoutReport report;
  SelfTest test(MainConfig::Get().GetHashFormat());
  return test.Run(report) ? Ok : Failed;
}
