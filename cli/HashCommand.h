#pragma once

#include "cli/CliCommand.h"

/** `hash`: one checksum line per file, the line a checksum file holds. */
class HashCommand : public CliCommand {
 public:
  wxString Name() const override { return "hash"; }
  wxString Usage() const override;
  int Run(CliArgs& args) override;
  wxString ShortSwitches() const override { return "r"; }
  wxString ShortValued() const override { return "ot"; }
};
