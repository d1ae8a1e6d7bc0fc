/*
 * Gives every subcommand the same output, error and option helpers. Text is turned into bytes by
 * qolFileNameConv before it is written to stdout or stderr, one line per call. The Take helpers
 * pull options out of CliArgs and report a bad value themselves, returning false so Run can return
 * BadCall. NoUnknownOption is meant to run after every Take call, because it reports whatever
 * option is still left.
 */
#include "cli/CliCommand.h"

#include <cstdio>
#include <system_error>

#include "cli/CliArgs.h"
#include "cli/CliOptions.h"
#include "hash/HashMgr.h"
#include "qol/qolFileNameConv.h"

void CliCommand::Out(const wxString& line) {
  const std::string bytes = qolFileNameConv::ToBytes(line);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fputc('\n', stdout);
}

void CliCommand::Err(const wxString& line) {
  // Flushing stdout first keeps printed results and error lines in order when both streams go to
  // the same terminal.
  std::fflush(stdout);
  const std::string bytes = qolFileNameConv::ToBytes(line);
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fputc('\n', stderr);
}

void CliCommand::Error(const wxString& message) {
  Err("vellumix-cli: " + message);
}

wxString CliCommand::Reason(int error) {
  // generic_category reads the number as an errno value.
  return wxString(std::generic_category().message(error));
}

wxString CliCommand::WithReason(const wxString& text, int error) {
  return error != 0 ? text + " (" + Reason(error) + ")" : text;
}

int CliCommand::CallError(const wxString& message, const wxString& see) {
  Error(message + " (see '" + see + "')");
  return BadCall;
}

bool CliCommand::TakeHashType(CliArgs& args, int* id) {
  wxString name;
  bool missing = false;
  // TakeValue returns false both when the option is absent and when its value is missing; only
  // missing is an error.
  if (!args.TakeValue("t", "type", &name, &missing)) {
    if (missing) {
      CallError("-t needs a hash type", "vellumix-cli types");
      return false;
    }
    return true;
  }
  const int found = HashMgr::Get().FindByNameOrShortName(std::string(name.utf8_str()));
  if (!HashMgr::IsValid(found, true)) {
    CallError("unknown hash type '" + name + "'", "vellumix-cli types");
    return false;
  }
  *id = found;
  return true;
}

bool CliCommand::TakeCharCode(CliArgs& args, bool allowAuto, int* code) {
  wxString name;
  bool missing = false;
  if (args.TakeValue("", "charcode", &name, &missing)) {
    if (CliOptions::ParseCharCode(name, allowAuto, code)) return true;
    CallError("unknown or unusable character code '" + name + "'");
    return false;
  }
  if (missing) CallError("--charcode needs a character code name");
  // True when the option is absent, false after reporting a --charcode with no value.
  return !missing;
}

bool CliCommand::TakeLineFeed(CliArgs& args, bool allowAuto, int* lfCode) {
  const wxString choices = allowAuto ? "auto, crlf, cr or lf" : "crlf, cr or lf";
  wxString name;
  bool missing = false;
  if (args.TakeValue("", "lf", &name, &missing)) {
    if (CliOptions::ParseLineFeed(name, allowAuto, lfCode)) return true;
    CallError("unknown line feed '" + name + "' (" + choices + ")");
    return false;
  }
  if (missing) CallError("--lf needs " + choices);
  return !missing;
}

bool CliCommand::NoUnknownOption(const CliArgs& args) {
  // Every known option has been taken by now, so any word still starting with "-" (besides "-"
  // alone) is unknown.
  const wxString unknown = args.FirstUnknownOption();
  if (unknown.empty()) return true;
  CallError("unknown option '" + unknown + "' for " + Name());
  return false;
}
