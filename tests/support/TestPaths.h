#pragma once

#include <string>

namespace testsupport {

/** Points HOME and XDG_CONFIG_HOME at a fresh temporary directory, so that no
 *  test reads or writes the user's own settings. Called by the test mains. */
void IsolateHome();

/** A new empty directory below the isolated home; removed at process exit. */
std::string MakeTempDir(const std::string& tag);

/** Writes bytes to a file, replacing it. Returns false when it can't. */
bool WriteFile(const std::string& path, const std::string& bytes);

/** Reads a whole file; empty when it can't. */
std::string ReadFile(const std::string& path);

/** Runs a shell command, returning its exit code and what it wrote to
 *  standard output (standard error goes to *err when given). */
int RunCommand(const std::string& command, std::string* out, std::string* err = nullptr);

/** The folder of test data files of the source tree. */
std::string DataDir();

}  // namespace testsupport
