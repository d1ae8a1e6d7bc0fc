#pragma once

#include "cli/CliCommand.h"

/** `types`: id, registry name, short names and hex length of every type. */
class TypesCommand : public CliCommand {
 public:
  wxString Name() const override { return "types"; }
  wxString Usage() const override;
  int Run(CliArgs& args) override;
};
