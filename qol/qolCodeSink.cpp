#include "qol/qolCodeSink.h"

qolByteSink::qolByteSink(std::string& out, size_t characters, size_t bytesPerChar) : m_out(out) {
  out.clear();
  out.resize(GrownSize(characters * bytesPerChar + 1));
  m_p = reinterpret_cast<uint8_t*>(&out[0]);
  m_end = m_p + out.size();
}

size_t qolByteSink::GrownSize(size_t request) {
  const size_t limit = std::string().max_size();
  if (request < 2048) return 2048;
  if (request < limit / 2) {
    const size_t grown = request + request / 2;
    return (grown + 2047) / 2048 * 2048;
  }
  return limit;
}

void qolByteSink::Grow(size_t count) {
  const size_t used = static_cast<size_t>(m_p - reinterpret_cast<uint8_t*>(&m_out[0]));
  m_out.resize(GrownSize(used + count));
  m_p = reinterpret_cast<uint8_t*>(&m_out[0]) + used;
  m_end = reinterpret_cast<uint8_t*>(&m_out[0]) + m_out.size();
}

void qolByteSink::PutUnitsHighFirst(uint32_t c) {
  if (c > 0xFFFF && c <= 0x10FFFF) {
    c -= 0x10000;
    const uint32_t high = 0xD800 + (c >> 10);
    const uint32_t low = 0xDC00 + (c & 0x3FF);
    Put2(static_cast<uint8_t>(high >> 8), static_cast<uint8_t>(high));
    Put2(static_cast<uint8_t>(low >> 8), static_cast<uint8_t>(low));
    return;
  }
  Put2(static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
}

void qolByteSink::Finish() {
  m_out.resize(static_cast<size_t>(m_p - reinterpret_cast<uint8_t*>(&m_out[0])));
}
