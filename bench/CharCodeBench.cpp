// Throughput of the character codecs against glibc's iconv(3) on the same
// text in the same run, and the cost of detection at growing sizes (which
// should stay flat: detection stops at 32768 bytes, line feed detection at
// 32768 characters).
//
//   vellumix-bench --benchmark_filter='Codec|Iconv|Detect'
//
// The iconv figures convert into a buffer allocated once, without building a
// string, so they are the stricter bar.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <vector>

#include "qol/qolCharCode.h"
#include "qol/qolLineFeed.h"

namespace {

// Words of everyday Japanese text: hiragana, katakana, kanji of JIS X 0208
// level 1 and 2, and full-width punctuation.
const wchar_t* const kWords[] = {
    L"日本語", L"の", L"ファイル",   L"を",   L"確認", L"します",   L"。",       L"検証", L"結果",
    L"は",     L"、", L"ハッシュ値", L"が",   L"一致", L"しました", L"フォルダ", L"写真", L"旅行",
    L"京都",   L"桜", L"と",         L"資料", L"会議", L"議事録",   L"令和",     L"年度", L"予算",
    L"報告書", L"（", L"最終版",     L"）",   L"鑑賞", L"ｶﾀｶﾅ",     L"です",     L"ね",   L"「",
    L"重要",   L"」", L"図表",       L"一覧", L"整理", L"済み",     L"蔵書",     L"曖昧",
};

class Random {
 public:
  uint32_t Next() {
    m_state = m_state * 1103515245u + 12345u;
    return m_state >> 8;
  }

 private:
  uint32_t m_state = 20240601u;
};

// About `chars` characters of Japanese prose, broken into lines.
wxString JapaneseText(size_t chars) {
  Random random;
  std::wstring text;
  text.reserve(chars + 64);
  size_t line = 0;
  while (text.size() < chars) {
    const std::wstring word = kWords[random.Next() % (sizeof kWords / sizeof kWords[0])];
    text += word;
    line += word.size();
    if (line > 40) {
      text += L"\r\n";
      line = 0;
    }
  }
  return wxString(text);
}

// About `chars` characters of checksum lines: hex values with Japanese and
// ASCII file names.
wxString MixedText(size_t chars) {
  Random random;
  std::wstring text;
  text.reserve(chars + 128);
  const wchar_t* hex = L"0123456789abcdef";
  while (text.size() < chars) {
    for (int i = 0; i < 32; ++i) text += hex[random.Next() % 16];
    text += L" *";
    text += (random.Next() % 2) ? L"photos/2024/IMG_" : L"書類/";
    text += kWords[random.Next() % (sizeof kWords / sizeof kWords[0])];
    text += kWords[random.Next() % (sizeof kWords / sizeof kWords[0])];
    text += std::to_wstring(random.Next() % 10000);
    text += L".txt\r\n";
  }
  return wxString(text);
}

enum Corpus { kJapanese, kMixed };
const char* const kCorpusNames[] = {"japanese", "mixed"};

// Made on first use, so that other benchmarks of the program don't pay for it.
const wxString& CorpusText(Corpus corpus) {
  static const wxString texts[] = {JapaneseText(1500000), MixedText(3000000)};
  return texts[corpus];
}

struct Code {
  const char* name;
  CharCodeId id;
  const char* iconvName;
};

const Code kCodes[] = {
    {"UTF-8", CharCode::Utf8, "UTF-8"},         {"UTF-16LE", CharCode::Utf16LE, "UTF-16LE"},
    {"Shift_JIS", CharCode::ShiftJis, "CP932"}, {"EUC-JP", CharCode::EucJp, "EUC-JP"},
    {"JIS", CharCode::Jis, "ISO-2022-JP-3"},
};

std::string Encoded(const Code& code, const wxString& text) {
  std::string bytes;
  qolCharCode::Encode(text, code.id, bytes);
  return bytes;
}

void CodecDecode(benchmark::State& state, const Code& code, Corpus corpus) {
  const wxString& text = CorpusText(corpus);
  const std::string bytes = Encoded(code, text);
  wxString decoded;
  for (auto _ : state) {
    if (!qolCharCode::Decode(code.id, bytes, decoded)) state.SkipWithError("decoding failed");
    benchmark::DoNotOptimize(decoded.wc_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void CodecEncode(benchmark::State& state, const Code& code, Corpus corpus) {
  const wxString& text = CorpusText(corpus);
  std::string bytes;
  for (auto _ : state) {
    if (!qolCharCode::Encode(text, code.id, bytes)) state.SkipWithError("encoding failed");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// One whole iconv conversion into `out` (sized by the caller); false on error.
bool IconvRun(iconv_t cd, const char* in, size_t length, std::string& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* inp = const_cast<char*>(in);
  char* outp = &out[0];
  size_t outLeft = out.size();
  if (iconv(cd, &inp, &length, &outp, &outLeft) == static_cast<size_t>(-1)) return false;
  return iconv(cd, nullptr, nullptr, &outp, &outLeft) != static_cast<size_t>(-1);
}

void IconvDecode(benchmark::State& state, const Code& code, Corpus corpus) {
  const wxString& text = CorpusText(corpus);
  const std::string bytes = Encoded(code, text);
  iconv_t cd = iconv_open("WCHAR_T", code.iconvName);
  std::string out(bytes.size() * sizeof(wchar_t) + 64, '\0');
  for (auto _ : state) {
    if (!IconvRun(cd, bytes.data(), bytes.size(), out)) state.SkipWithError("iconv failed");
    benchmark::DoNotOptimize(out.data());
  }
  iconv_close(cd);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void IconvEncode(benchmark::State& state, const Code& code, Corpus corpus) {
  const wxString& text = CorpusText(corpus);
  const size_t encodedSize = Encoded(code, text).size();
  iconv_t cd = iconv_open(code.iconvName, "WCHAR_T");
  const wchar_t* wide = text.wc_str();
  std::string out(text.length() * 8 + 64, '\0');
  for (auto _ : state) {
    if (!IconvRun(cd, reinterpret_cast<const char*>(wide), text.length() * sizeof(wchar_t), out))
      state.SkipWithError("iconv failed");
    benchmark::DoNotOptimize(out.data());
  }
  iconv_close(cd);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encodedSize));
}

// Detection of a Shift_JIS buffer of state.range(0) bytes.
void Detect(benchmark::State& state, const char* locale) {
  const qolCharCode service(locale, "UTF-8");
  std::string bytes = Encoded(kCodes[2], CorpusText(kJapanese));
  bytes.resize(static_cast<size_t>(state.range(0)), 'a');
  for (auto _ : state) benchmark::DoNotOptimize(service.Detect(bytes.data(), bytes.size()));
}

void DetectLineFeeds(benchmark::State& state) {
  wxString text = CorpusText(kMixed);
  text.Truncate(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(DetectLineFeed(text));
}

bool RegisterAll() {
  for (const Code& code : kCodes) {
    for (Corpus corpus : {kJapanese, kMixed}) {
      const std::string suffix = std::string(code.name) + "/" + kCorpusNames[corpus];
      benchmark::RegisterBenchmark(("CodecDecode/" + suffix).c_str(), CodecDecode, code, corpus);
      benchmark::RegisterBenchmark(("IconvDecode/" + suffix).c_str(), IconvDecode, code, corpus);
      benchmark::RegisterBenchmark(("CodecEncode/" + suffix).c_str(), CodecEncode, code, corpus);
      benchmark::RegisterBenchmark(("IconvEncode/" + suffix).c_str(), IconvEncode, code, corpus);
    }
  }
  for (const char* locale : {"English", "Japanese"})
    benchmark::RegisterBenchmark((std::string("Detect/") + locale).c_str(), Detect, locale)
        ->Arg(64 << 10)
        ->Arg(1 << 20)
        ->Arg(4 << 20);
  benchmark::RegisterBenchmark("DetectLineFeed", DetectLineFeeds)->Arg(64 << 10)->Arg(1 << 20)->Arg(3 << 20);
  return true;
}

const bool registered = RegisterAll();

}  // namespace
