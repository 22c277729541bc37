/*
 * Counts the records waiting in each coordinate system's buffer and answers the streaming and
 * set-up requests from those counts. A segment request raises the count and answers the room left;
 * Drain or the draining thread lowers it, which makes room again. The counts are atomic, while mu_
 * guards the kept records, start positions and set-up words. Draining does not touch the kept
 * records, so they remain a history of what arrived.
 */
#include "crd_buffer.h"

#include <algorithm>

#include "words.h"

namespace zor::sim {

namespace {

constexpr uint16_t kSetUp = 0x2000, kSetUpRead = 0x2001, kDelete = 0x2002, kStartPos = 0x2003, kSegment = 0x2030, kClear = 0x2033,
                   kSpace = 0x2047;
constexpr uint16_t kCommands[] = {kSetUp, kSetUpRead, kDelete, kStartPos, kSegment, kClear, kSpace};
// Each axis's limits, as set-up reports them.
constexpr double kAxisMaxVel = 100, kAxisMaxAcc = 1000;


// The system a request names in its first word after the command (the
// set-up request in its low byte).
int SystemOf(const DspRequest& req, bool lowByte = false) {
  const uint16_t w = req.words.size() > 1 ? req.words[1] : 0;
  // The mask keeps the index inside the eight-system arrays, so 9 selects system 1; a request
  // without the word selects system 0.
  return (lowByte ? w & 0xFF : w) & 7;
}

}  // namespace

CrdBuffer::CrdBuffer(VirtualCard& card, uint32_t size) : card_(card), size_(size) {
  card_.OnDsp(kSegment, [this](const DspRequest& r) { return Segment(r); });
  card_.OnDsp(kSetUp, [this](const DspRequest& r) { return SetUp(r); });
  card_.OnDsp(kSetUpRead, [this](const DspRequest& r) {
    std::lock_guard<std::mutex> lock(mu_);
    DspAnswer a;
    a.words.assign(setUp_[SystemOf(r)].begin(), setUp_[SystemOf(r)].end());
    return a;
  });
  card_.OnDsp(kStartPos, [this](const DspRequest& r) { return Position(SystemOf(r)); });
  card_.OnDsp(kClear, [this](const DspRequest& r) {
    Drain(SystemOf(r));
    return Position(SystemOf(r));
  });
  card_.OnDsp(kDelete, [this](const DspRequest& r) {
    Drain(SystemOf(r));
    return DspAnswer{};
  });
  card_.OnDsp(kSpace, [this](const DspRequest& r) {
    DspAnswer a;
    PutU32(a.words, Space(SystemOf(r)));
    return a;
  });
}

CrdBuffer::~CrdBuffer() {
  // The thread must be joined before the members go, as it reads held_ and a joinable std::thread
  // ends the process when destroyed.
  StopDraining();
  // The handlers capture this, so a command installed above but left out of kCommands would keep a
  // dangling pointer.
  for (uint16_t c : kCommands) card_.OnDsp(c, DspHandler{});
}

uint32_t CrdBuffer::Space(int crdNo) const {
  const uint32_t size = size_, held = Held(crdNo);
  // SetSize may shrink the buffer below what is held: 10 held with size 4 gives 0 instead of
  // wrapping.
  return held >= size ? 0 : size - held;
}

void CrdBuffer::Drain(int crdNo, uint32_t n) {
  std::atomic<uint32_t>& held = held_[crdNo & 7];
  uint32_t h = held.load();
  // A failed exchange reloads h, so the result is worked out afresh from the current count.
  // Draining 10 from 3 stops at 0.
  while (!held.compare_exchange_weak(h, h > n ? h - n : 0)) {
  }
}

std::vector<std::vector<uint16_t>> CrdBuffer::Records(int crdNo) const {
  std::lock_guard<std::mutex> lock(mu_);
  return records_[crdNo & 7];
}

void CrdBuffer::SetStartPos(int crdNo, double x, double y, double z) {
  std::lock_guard<std::mutex> lock(mu_);
  start_[crdNo & 7] = {x, y, z};
}

DspAnswer CrdBuffer::Segment(const DspRequest& req) {
  const int crd = SystemOf(req);
  std::atomic<uint32_t>& held = held_[crd];
  // Taken only with room; the drainer only ever lowers the count.
  if (held.load() >= size_.load()) return DspAnswer{kFullStatus, {}};
  // The count comes from this record's own increment: with size 64, the first record answers 63.
  const uint32_t now = held.fetch_add(1) + 1;
  taken_[crd].fetch_add(1);
  if (keep_) {
    std::lock_guard<std::mutex> lock(mu_);
    records_[crd].emplace_back(req.words.begin() + 1, req.words.end());
  }
  DspAnswer a;
  const uint32_t size = size_;
  PutU32(a.words, now >= size ? 0 : size - now);
  return a;
}

DspAnswer CrdBuffer::SetUp(const DspRequest& req) {
  const int crd = SystemOf(req, true);
  DspAnswer a;
  std::lock_guard<std::mutex> lock(mu_);
  // Kept for the read-back: the count word, the axes and estopDec as sent.
  if (req.words.size() >= 9) std::copy(req.words.begin() + 1, req.words.begin() + 9, setUp_[crd].begin());
  for (int k = 0; k < 3; ++k) {
    PutF64(a.words, start_[crd][k]);
    PutF64(a.words, kAxisMaxVel);
    PutF64(a.words, kAxisMaxAcc);
  }
  a.words.push_back(static_cast<uint16_t>(cycle_.load()));
  return a;
}

DspAnswer CrdBuffer::Position(int crdNo) const {
  DspAnswer a;
  std::lock_guard<std::mutex> lock(mu_);
  for (double v : start_[crdNo & 7]) PutF64(a.words, v);
  return a;
}

void CrdBuffer::StartDraining() {
  if (draining_.exchange(true)) return;
  drainer_ = std::thread([this] {
    while (draining_.load(std::memory_order_relaxed)) {
      for (auto& h : held_) {
        // Subtracting the value seen, rather than storing zero, keeps a record that arrives
        // between the load and the subtraction.
        if (const uint32_t n = h.load(std::memory_order_relaxed); n != 0) h.fetch_sub(n);
      }
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
  });
}

void CrdBuffer::StopDraining() {
  if (!draining_.exchange(false)) return;
  if (drainer_.joinable()) drainer_.join();
}

}  // namespace zor::sim
