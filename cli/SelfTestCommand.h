#pragma once

#include "cli/CliCommand.h"

/** `selftest`: the self-test report; exit 0 exactly when it ends "All OK". */
class SelfTestCommand : public CliCommand {
 public:
  wxString Name() const override { return "selftest"; }
  wxString Usage() const override;
  int Run(CliArgs& args) override;
};
