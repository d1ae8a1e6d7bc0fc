/*
 * Sets up the output of qolByteSink and grows it in steps of 2048 bytes as blocks are flushed.
 */
#include "qol/qolCodeSink.h"

qolByteSink::qolByteSink(std::string& out, size_t characters, size_t bytesPerChar)
    : m_out(out), m_p(m_buffer) {
  out.clear();
  // For example, 3000 characters at 2 bytes each request 6001, which gives 9001 rounded up to
  // 10240.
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
  // Reserving before append makes growth follow GrownSize.
  if (m_out.size() + count > m_out.capacity()) m_out.reserve(GrownSize(m_out.size() + count));
  m_out.append(reinterpret_cast<const char*>(m_buffer), count);
  m_p = m_buffer;
}
