// Words of the card's requests and answers as the mailbox carries them:
// 16-bit words, wider values low word first.  Reads past the end give 0,
// so a model never reads outside a request that came short.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zor::sim {

inline uint16_t WordAt(const std::vector<uint16_t>& w, size_t at) { return at < w.size() ? w[at] : 0; }

// The words from `at` on (none past the end).
inline std::vector<uint16_t> WordsFrom(const std::vector<uint16_t>& w, size_t at) {
  return at < w.size() ? std::vector<uint16_t>(w.begin() + static_cast<std::ptrdiff_t>(at), w.end())
                       : std::vector<uint16_t>{};
}

inline uint32_t U32At(const std::vector<uint16_t>& w, size_t at) {
  return uint32_t{WordAt(w, at)} | uint32_t{WordAt(w, at + 1)} << 16;
}

inline double F64At(const std::vector<uint16_t>& w, size_t at) {
  uint64_t bits = 0;
  for (size_t k = 0; k < 4; ++k) bits |= uint64_t{WordAt(w, at + k)} << (16 * k);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

inline void PutU32(std::vector<uint16_t>& w, uint32_t v) {
  w.push_back(static_cast<uint16_t>(v));
  w.push_back(static_cast<uint16_t>(v >> 16));
}

inline void PutF64(std::vector<uint16_t>& w, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint16_t>(bits >> (16 * k)));
}

}  // namespace zor::sim
