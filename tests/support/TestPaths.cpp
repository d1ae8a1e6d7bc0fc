/*
 * Gives each test process one temporary home directory and builds test folders, whole-file reads
 * and writes, and shell command runs on top of it. IsolateHome creates that home on first call and
 * registers its removal at exit; MakeTempDir calls it first, so every folder it makes lies inside
 * that home, and RunCommand uses MakeTempDir to hold standard error when asked for it.
 */
#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

namespace {
std::string g_home;

void RemoveHome() {
  if (!g_home.empty()) {
    std::error_code ec;
    fs::remove_all(g_home, ec);
  }
}
}  // namespace

void IsolateHome() {
  // Later calls keep the first home, so MakeTempDir calling this again neither moves HOME nor
  // registers a second removal.
  if (!g_home.empty()) return;
  std::string tmpl = (fs::temp_directory_path() / "vellumix-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, which is why the writable buffer of tmpl is passed and
  // then kept as the home.
  if (mkdtemp(tmpl.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  g_home = tmpl;
  fs::create_directories(g_home + "/config");
  setenv("HOME", g_home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (g_home + "/config").c_str(), 1);
  std::atexit(RemoveHome);
}

std::string MakeTempDir(const std::string& tag) {
  IsolateHome();
  // The counter makes names unique within the process: tag "out" gives out-1, then out-2.
  static int counter = 0;
  fs::path dir = fs::path(g_home) / (tag + "-" + std::to_string(++counter));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int RunCommand(const std::string& command, std::string* out, std::string* err) {
  std::string errFile;
  std::string full = command;
  if (err != nullptr) {
    // Standard error goes to a file of its own in a fresh folder, read back after the command
    // ends.
    errFile = MakeTempDir("stderr") + "/err.txt";
    full += " 2>'" + errFile + "'";
  }
  FILE* pipe = popen(full.c_str(), "r");
  if (pipe == nullptr) return -1;
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
  int status = pclose(pipe);
  if (out != nullptr) *out = text;
  if (err != nullptr) *err = ReadFile(errFile);
  // A command ended by a signal gives -1, the same as a failed popen.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string DataDir() { return VELLUMIX_TEST_DATA_DIR; }

}  // namespace testsupport
