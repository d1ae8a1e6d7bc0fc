#pragma once

#include "cli/CliCommand.h"

/** `string`: the hash of a text in a character code, with its bytes. */
class StringCommand : public CliCommand {
 public:
  wxString Name() const override { return "string"; }
  wxString Usage() const override;
  int Run(CliArgs& args) override;
  wxString ShortValued() const override { return "t"; }
};
