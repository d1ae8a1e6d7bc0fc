#include "qol/qolCodeSink.h"

qolByteSink::qolByteSink(std::string& out, size_t characters, size_t bytesPerChar)
    : m_out(out), m_p(m_buffer) {
  out.clear();
  out.reserve(GrownSize(characters * bytesPerChar + 1));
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

void qolByteSink::Flush() {
  const size_t count = static_cast<size_t>(m_p - m_buffer);
  if (m_out.size() + count > m_out.capacity()) m_out.reserve(GrownSize(m_out.size() + count));
  m_out.append(reinterpret_cast<const char*>(m_buffer), count);
  m_p = m_buffer;
}

uint8_t* qolByteSink::PutOwnValue(uint8_t* p, uint32_t c) {
  if (c < 0x100) {
    *p++ = static_cast<uint8_t>(c);
    return p;
  }
  if (c > 0xFFFF && c <= 0x10FFFF) {
    c -= 0x10000;
    const uint32_t high = 0xD800 + (c >> 10);
    *p++ = static_cast<uint8_t>(high >> 8);
    *p++ = static_cast<uint8_t>(high);
    c = 0xDC00 + (c & 0x3FF);
  }
  *p++ = static_cast<uint8_t>(c >> 8);
  *p++ = static_cast<uint8_t>(c);
  return p;
}
