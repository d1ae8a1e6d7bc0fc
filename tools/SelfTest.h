#pragma once

#include <string>

#include <wx/string.h>

#include "hash/HashFormat.h"

/** Where the self test writes its report, one line at a time. */
class SelfTestOutput {
 public:
  virtual ~SelfTestOutput() = default;
  virtual void AppendLine(const wxString& text) = 0;
};

/**
 * The self test: every engine over ten fixed messages, each value compared
 * with the expected one, ignoring letter case.
 */
class SelfTest {
 public:
  static constexpr int TestCount = 10;

  /** The engines write their values in `format`, as the report shows them;
   *  the expected values hold for any letter case, and for Cksum only in
   *  the POSIX (decimal) form. */
  explicit SelfTest(const HashFormat& format) : format(format) {}

  /** The bytes of test 1 to 10. */
  static std::string GetTestData(int test);
  /** The expected value of a type (0 to 35) and test (1 to 10), lower case,
   *  Cksum in decimal. */
  static const char* GetExpected(int hashType, int test);

  /** Writes the whole report to `output`; true when every test passed. */
  bool Run(SelfTestOutput& output);
  int GetErrorCount() const { return errorCount; }

  /** The line that shows a test message: "Test%d = (%dbyte) " then the
   *  bytes as characters when all are printable, else as 0x%02x. */
  static wxString ShowTestData(int test);
  /** Runs one type over one test; appends its "OK "/"NG " line. */
  bool RunTest(SelfTestOutput& output, int hashType, int test);

 private:
  HashFormat format;
  int errorCount = 0;
};
