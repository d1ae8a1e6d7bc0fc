// The Japanese codecs against glibc's iconv(3) as an independent oracle: every
// code the tables hold is decoded both ways and every character up to
// U+2FFFF is encoded both ways. The only differences allowed are the ones
// this program fixes on purpose, each listed below with its reason.
#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <memory>
#include <set>

#include "qol/qolCharCode.h"
#include "qol/qolCodeJis.h"
#include "support/CodecTestUtil.h"

using namespace codectest;

namespace {

/** One iconv(3) conversion direction, reused for many whole conversions. */
class Iconv {
 public:
  Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Iconv() {
    if (IsOpen()) iconv_close(m_cd);
  }
  bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
  /** The whole input converted; false when any of it fails. */
  bool Convert(const std::string& in, std::string& out) {
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    out.assign(in.size() * 8 + 64, '\0');
    char* inp = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outp = &out[0];
    size_t outLeft = out.size();
    if (iconv(m_cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1)) return false;
    if (iconv(m_cd, nullptr, nullptr, &outp, &outLeft) == static_cast<size_t>(-1)) return false;
    out.resize(out.size() - outLeft);
    return true;
  }

 private:
  iconv_t m_cd;
};

class Oracle {
 public:
  explicit Oracle(const char* code) : m_decoder("UTF-32LE", code), m_encoder(code, "UTF-32LE") {}
  bool IsOpen() const { return m_decoder.IsOpen() && m_encoder.IsOpen(); }
  bool Decode(const std::string& bytes, CodePoints& chars) {
    std::string utf32;
    chars.clear();
    if (!m_decoder.Convert(bytes, utf32)) return false;
    for (size_t i = 0; i + 4 <= utf32.size(); i += 4) {
      const auto* b = reinterpret_cast<const unsigned char*>(utf32.data() + i);
      chars.push_back(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
    }
    return true;
  }
  bool Encode(const CodePoints& chars, std::string& bytes) {
    std::string utf32;
    for (uint32_t c : chars)
      for (int k = 0; k < 4; ++k) utf32 += static_cast<char>(c >> (8 * k));
    return m_encoder.Convert(utf32, bytes);
  }

 private:
  Iconv m_decoder;
  Iconv m_encoder;
};

bool OurDecode(CharCodeId id, const std::string& bytes, CodePoints& chars) {
  wxString text;
  const bool ok = qolCharCode::Decode(id, bytes, text);
  chars = Chars(text);
  return ok;
}

bool OurEncode(CharCodeId id, uint32_t c, std::string& bytes) {
  return qolCharCode::Encode(Text({c}), id, bytes);
}

std::string Pair(unsigned first, unsigned second) {
  return {static_cast<char>(first), static_cast<char>(second)};
}

// The seven JIS X 0208 codes that read as the Microsoft forms here (as in
// CP932, so that a text reads alike from every Japanese code), where glibc's
// EUC-JP and ISO-2022-JP give the JIS forms; both forms encode to the code.
// 0x2140 is U+FF3C on both sides.
const std::map<unsigned, std::pair<uint32_t, uint32_t>> kMicrosoftForms = {
    {0x2141, {0xFF5E, 0x301C}}, {0x2142, {0x2225, 0x2016}}, {0x215D, {0xFF0D, 0x2212}},
    {0x2171, {0xFFE0, 0x00A2}}, {0x2172, {0xFFE1, 0x00A3}}, {0x224C, {0xFFE2, 0x00AC}},
};

// Characters every encoder here writes by the ASCII rule (U+00A5 as 0x5C and
// U+203E as 0x7E), where glibc has no code or another one.
const std::map<uint32_t, std::string> kAsciiRule = {{0xA5, "\x5C"}, {0x203E, "\x7E"}};

// Collects unexpected differences and reports the first few.
class Differences {
 public:
  void Add(const std::string& what) {
    if (m_list.size() < 20) m_list.push_back(what);
    ++m_count;
  }
  void Check(const char* title) const {
    std::string text;
    for (const std::string& line : m_list) text += "\n  " + line;
    EXPECT_EQ(m_count, 0) << title << ":" << text;
  }

 private:
  std::vector<std::string> m_list;
  int m_count = 0;
};

bool IsC1Control(uint32_t c) {
  return c >= 0x80 && c <= 0x9F;
}

bool IsEncodable(uint32_t c) {
  return c != 0 && !(c >= 0xD800 && c < 0xE000);
}

constexpr uint32_t kLastChecked = 0x2FFFF;

}  // namespace

TEST(CodecIconv, ShiftJisDecodesEveryCodeAsCp932) {
  Oracle oracle("CP932");
  ASSERT_TRUE(oracle.IsOpen());
  Differences differences;
  int held = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead <= 0xDF) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string bytes = Pair(lead, trail);
      CodePoints ours, theirs;
      const bool ourHas = OurDecode(CharCode::ShiftJis, bytes, ours) && ours.size() == 1;
      const bool theirHas = oracle.Decode(bytes, theirs) && theirs.size() == 1;
      held += ourHas;
      // The user-defined rows F0 to F9 lie outside the codec's lead bytes;
      // glibc maps them into the private use area.
      if (lead >= 0xF0 && lead <= 0xF9 && !ourHas) continue;
      if (ourHas != theirHas || (ourHas && ours != theirs))
        differences.Add(Hex(bytes) + ": " + Describe(ours) + " / iconv " + Describe(theirs));
    }
  }
  for (unsigned b = 0x01; b <= 0xDF; ++b) {
    if (b >= 0x80 && b <= 0xA0) continue;
    CodePoints ours, theirs;
    const bool ourOk = OurDecode(CharCode::ShiftJis, std::string(1, static_cast<char>(b)), ours);
    if (!ourOk || !oracle.Decode(std::string(1, static_cast<char>(b)), theirs) || ours != theirs)
      differences.Add(Hex(std::string(1, static_cast<char>(b))) + ": " + Describe(ours) + " / iconv " +
                      Describe(theirs));
  }
  differences.Check("Shift_JIS decoding");
  EXPECT_GT(held, 7700);
}

TEST(CodecIconv, ShiftJisEncodesEveryCharacterAsCp932) {
  Oracle oracle("CP932");
  ASSERT_TRUE(oracle.IsOpen());
  Differences differences;
  for (uint32_t c = 1; c <= kLastChecked; ++c) {
    if (!IsEncodable(c)) continue;
    std::string ours, theirs;
    const bool ourOk = OurEncode(CharCode::ShiftJis, c, ours);
    const bool theirOk = oracle.Encode({c}, theirs);
    if (kAsciiRule.count(c)) {
      if (!ourOk || ours != kAsciiRule.at(c)) differences.Add(Describe({c}) + ": " + Hex(ours));
      continue;
    }
    // A character without a code is "?".
    if (!ourOk && ours != "?") differences.Add(Describe({c}) + ": " + Hex(ours) + " for no code");
    // The user-defined area (U+E000 to U+E757) has no code here.
    if (c >= 0xE000 && c <= 0xE757 && !ourOk) continue;
    if (ourOk != theirOk || (ourOk && ours != theirs))
      differences.Add(Describe({c}) + ": " + Hex(ours) + " / iconv " + (theirOk ? Hex(theirs) : "none"));
  }
  differences.Check("Shift_JIS encoding");
}

TEST(CodecIconv, EucJpDecodesEveryCodeAsGlibc) {
  Oracle oracle("EUC-JP");
  ASSERT_TRUE(oracle.IsOpen());
  Differences differences;
  auto compare = [&](const std::string& bytes, unsigned jisCode, bool is0208) {
    CodePoints ours, theirs;
    const bool ourHas = OurDecode(CharCode::EucJp, bytes, ours) && ours.size() == 1;
    const bool theirHas = oracle.Decode(bytes, theirs) && theirs.size() == 1;
    const auto special = kMicrosoftForms.find(jisCode);
    if (is0208 && special != kMicrosoftForms.end()) {
      if (ours != CodePoints{special->second.first} || theirs != CodePoints{special->second.second})
        differences.Add(Hex(bytes) + ": " + Describe(ours) + " / iconv " + Describe(theirs));
      return;
    }
    if (ourHas != theirHas || (ourHas && ours != theirs))
      differences.Add(Hex(bytes) + ": " + Describe(ours) + " / iconv " + Describe(theirs));
  };
  for (unsigned first = 0xA1; first <= 0xFE; ++first) {
    for (unsigned second = 0xA1; second <= 0xFE; ++second) {
      const unsigned jis = (first & 0x7F) << 8 | (second & 0x7F);
      compare(Pair(first, second), jis, true);
      compare("\x8F" + Pair(first, second), jis, false);
    }
  }
  for (unsigned second = 0xA1; second <= 0xDF; ++second) compare(Pair(0x8E, second), 0, false);
  differences.Check("EUC-JP decoding");
}

TEST(CodecIconv, EucJpEncodesEveryCharacterAsGlibc) {
  Oracle oracle("EUC-JP");
  ASSERT_TRUE(oracle.IsOpen());
  // The Microsoft forms encode to their JIS X 0208 codes; glibc has no code
  // for them, or (U+FF5E) a JIS X 0212 one.
  std::map<uint32_t, std::string> fixed = kAsciiRule;
  for (const auto& special : kMicrosoftForms)
    fixed[special.second.first] = Pair(0x80 | special.first >> 8, 0x80 | (special.first & 0xFF));
  Differences differences;
  for (uint32_t c = 1; c <= kLastChecked; ++c) {
    if (!IsEncodable(c)) continue;
    std::string ours, theirs;
    const bool ourOk = OurEncode(CharCode::EucJp, c, ours);
    const bool theirOk = oracle.Encode({c}, theirs);
    if (fixed.count(c)) {
      if (!ourOk || ours != fixed.at(c)) differences.Add(Describe({c}) + ": " + Hex(ours));
      continue;
    }
    // glibc passes the C1 controls through as single bytes; here they are in
    // no set: "?" is written, as an error.
    if (IsC1Control(c)) {
      if (ourOk || ours != "?") differences.Add(Describe({c}) + ": " + Hex(ours));
      continue;
    }
    if (!ourOk && ours != "?") differences.Add(Describe({c}) + ": " + Hex(ours) + " for no code");
    if (ourOk != theirOk || (ourOk && ours != theirs))
      differences.Add(Describe({c}) + ": " + Hex(ours) + " / iconv " + (theirOk ? Hex(theirs) : "none"));
  }
  differences.Check("EUC-JP encoding");
}

TEST(CodecIconv, JisDecodesEverySetAsGlibc) {
  struct SetCase {
    const char* escape;
    const char* oracleCode;
    bool microsoftForms;  // the set is JIS X 0208
    bool exchange1978;
  };
  // glibc reads ESC $ @ like ESC $ B, so the 1978 set is checked against the
  // oracle's JIS X 0208 at the exchanged code.
  const SetCase sets[] = {
      {"1B 24 42", "ISO-2022-JP", true, false},       {"1B 24 40", "ISO-2022-JP", true, true},
      {"1B 24 28 44", "ISO-2022-JP-2", false, false}, {"1B 24 28 4F", "ISO-2022-JP-3", false, false},
      {"1B 24 28 50", "ISO-2022-JP-3", false, false},
  };
  const std::string reset = Bytes("1B 28 42");
  for (const SetCase& set : sets) {
    SCOPED_TRACE(set.escape);
    Oracle oracle(set.oracleCode);
    ASSERT_TRUE(oracle.IsOpen());
    Differences differences;
    int held = 0;
    for (unsigned first = 0x21; first <= 0x7E; ++first) {
      for (unsigned second = 0x21; second <= 0x7E; ++second) {
        const unsigned code = first << 8 | second;
        const unsigned theirCode = set.exchange1978 ? qolCodeJis::Exchange1978(code) : code;
        const std::string ourBytes = Bytes(set.escape) + Pair(first, second) + reset;
        const std::string theirBytes = (set.exchange1978 ? Bytes("1B 24 42") : Bytes(set.escape)) +
                                       Pair(theirCode >> 8, theirCode & 0xFF) + reset;
        CodePoints ours, theirs;
        const bool ourHas = OurDecode(CharCode::Jis, ourBytes, ours);
        const bool theirHas = oracle.Decode(theirBytes, theirs) && !theirs.empty();
        held += ourHas;
        const auto special = kMicrosoftForms.find(theirCode);
        if (set.microsoftForms && special != kMicrosoftForms.end()) {
          if (ours != CodePoints{special->second.first} || theirs != CodePoints{special->second.second})
            differences.Add(Hex(ourBytes) + ": " + Describe(ours) + " / iconv " + Describe(theirs));
          continue;
        }
        if (ourHas != theirHas || (ourHas && ours != theirs))
          differences.Add(Hex(ourBytes) + ": " + Describe(ours) + " / iconv " + Describe(theirs));
      }
    }
    differences.Check(set.escape);
    EXPECT_GT(held, 2000);
  }
}

TEST(CodecIconv, JisEncodesEveryCharacterThatGlibcHas) {
  Oracle jis3("ISO-2022-JP-3"), jis2("ISO-2022-JP-2"), euc("EUC-JP");
  ASSERT_TRUE(jis3.IsOpen() && jis2.IsOpen() && euc.IsOpen());
  std::map<uint32_t, uint32_t> readsBackAs;  // the Microsoft forms read back as JIS forms in glibc
  for (const auto& special : kMicrosoftForms) readsBackAs[special.second.first] = special.second.second;
  Differences differences;
  for (uint32_t c = 1; c <= kLastChecked; ++c) {
    if (!IsEncodable(c)) continue;
    std::string ours, theirs;
    const bool ourOk = OurEncode(CharCode::Jis, c, ours);
    if (kAsciiRule.count(c)) {
      if (!ourOk || ours != kAsciiRule.at(c)) differences.Add(Describe({c}) + ": " + Hex(ours));
      continue;
    }
    // ESC is written as the ASCII byte it is; glibc refuses it in text.
    if (c == 0x1B) {
      if (!ourOk || ours != "\x1B") differences.Add(Describe({c}) + ": " + Hex(ours));
      continue;
    }
    // Every character of glibc's JIS X 0208, 0212 and 0213 has a code here
    // (EUC-JP brings JIS X 0212; its C1 controls are no set's).
    const bool glibcHas = jis3.Encode({c}, theirs) || (!IsC1Control(c) && euc.Encode({c}, theirs));
    if (ourOk != (glibcHas || readsBackAs.count(c) > 0)) {
      differences.Add(Describe({c}) + (ourOk ? ": encoded, glibc has no code" : ": not encoded"));
      continue;
    }
    if (!ourOk) {
      if (ours != "?") differences.Add(Describe({c}) + ": " + Hex(ours) + " for no code");
      continue;
    }
    // What was written reads back as the character in glibc.
    const bool has0212 = ours.find(Bytes("1B 24 28 44")) != std::string::npos;
    CodePoints back;
    const bool read = (has0212 ? jis2 : jis3).Decode(ours, back);
    const uint32_t expected = readsBackAs.count(c) ? readsBackAs[c] : c;
    if (!read || back != CodePoints{expected})
      differences.Add(Describe({c}) + ": " + Hex(ours) + " reads back as " + Describe(back));
  }
  differences.Check("JIS encoding");
}
