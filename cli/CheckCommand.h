#pragma once

#include "cli/CliCommand.h"

/** `check`: verifies the files listed in checksum files. */
class CheckCommand : public CliCommand {
 public:
  wxString Name() const override { return "check"; }
  wxString Usage() const override;
  int Run(CliArgs& args) override;
  wxString ShortValued() const override { return "tj"; }
};
