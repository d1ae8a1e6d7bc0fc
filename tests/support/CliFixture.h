#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hash/HashMgr.h"
#include "support/TestPaths.h"

namespace testsupport {

/** A folder of the test's own, and the real vellumix-cli run in it. */
class CliFixture : public ::testing::Test {
 protected:
  /** `tag` names the temporary folder. */
  explicit CliFixture(const char* tag) : tag(tag) {}

  void SetUp() override {
    HashMgr::Get().Build();
    dir = MakeTempDir(tag);
  }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(WriteFile(dir + "/" + name, bytes)) << name;
  }
  std::string Read(const std::string& name) const { return ReadFile(dir + "/" + name); }
  /** A shell command run in the folder. */
  int Shell(const std::string& command, std::string* out, std::string* err = nullptr) {
    return RunCommand("cd '" + dir + "' && " + command, out, err);
  }
  /** vellumix-cli with `args`, run in the folder. */
  int Run(const std::string& args, std::string* out, std::string* err = nullptr) {
    return Shell(std::string("'") + VELLUMIX_CLI_PATH + "' " + args, out, err);
  }
  static std::string Md5(const std::string& bytes) { return ComputeHash(24, bytes.data(), bytes.size()); }

  const char* tag;
  std::string dir;
};

}  // namespace testsupport
