// HAVAL: the independence of the fifteen variants. (The padding trailer that
// tells them apart is in HashPadTest.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hash/HashMgr.h"

namespace {

}  // namespace

TEST(HashHaval, VariantsGiveUnrelatedValues) {
  // Variants with the same passes share a state but not a trailer, so none
  // may be a truncation of another, nor agree with one in its first digits.
  std::string longer;
  for (int i = 0; i < 300; ++i) longer.push_back(static_cast<char>(i * 7));
  for (const std::string& message : {std::string(), std::string("abc"), longer}) {
    std::vector<std::string> values;
    for (int id = 7; id <= 21; ++id) values.push_back(ComputeHash(id, message.data(), message.size()));
    for (size_t i = 0; i < values.size(); ++i) {
      for (size_t j = i + 1; j < values.size(); ++j) {
        EXPECT_NE(values[i].substr(0, 8), values[j].substr(0, 8))
            << "ids " << 7 + i << " and " << 7 + j << ", message length " << message.size();
      }
    }
  }
}
