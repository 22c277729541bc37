// The coordinate systems of the virtual card: a segment buffer per system
// (0..7) that takes the records the library streams (0x2030), answers its
// free space and refuses a record when full, and the requests around it:
// set-up (0x2000) and its read-back (0x2001), delete (0x2002), start position (0x2003), clear (0x2033)
// and space (0x2047).
//
//   zor::sim::CrdBuffer crd(dir.card(0), 64);   // 64 records per system
//   ... segment calls ...
//   crd.Held(0);            // records waiting on the card
//   crd.Drain(0, 10);       // the card runs ten of them
//   crd.StartDraining();    // or a thread runs them as they come
//
// Handlers are installed on construction and removed on destruction; a test
// may still script any of these commands afterwards.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "virtual_card.h"

namespace zor::sim {

class CrdBuffer {
 public:
  static constexpr int kSystems = 8;
  static constexpr uint16_t kFullStatus = 0x520;

  CrdBuffer(VirtualCard& card, uint32_t size);
  ~CrdBuffer();
  CrdBuffer(const CrdBuffer&) = delete;
  CrdBuffer& operator=(const CrdBuffer&) = delete;

  // Records each system's buffer holds; a smaller size keeps what it has.
  void SetSize(uint32_t size) { size_ = size; }
  uint32_t Held(int crdNo) const { return held_[crdNo & 7].load(); }
  uint32_t Space(int crdNo) const;
  uint64_t Taken(int crdNo) const { return taken_[crdNo & 7].load(); }
  // Runs (drops) up to n of the oldest records.
  void Drain(int crdNo, uint32_t n = UINT32_MAX);

  // Records as they arrived (the words after the command code), while kept.
  void KeepRecords(bool keep) { keep_ = keep; }
  std::vector<std::vector<uint16_t>> Records(int crdNo) const;

  // What set-up and the start-position read report.
  void SetStartPos(int crdNo, double x, double y, double z);
  void SetCycle(int16_t microseconds) { cycle_ = microseconds; }

  // A thread that runs every record as soon as it is there; it runs on the
  // CPUs of the thread that starts it.
  void StartDraining();
  void StopDraining();

 private:
  DspAnswer Segment(const DspRequest& req);
  DspAnswer SetUp(const DspRequest& req);
  DspAnswer Position(int crdNo) const;

  VirtualCard& card_;
  std::atomic<uint32_t> size_;
  std::array<std::atomic<uint32_t>, kSystems> held_{};
  std::array<std::atomic<uint64_t>, kSystems> taken_{};
  std::atomic<bool> keep_{true};
  std::atomic<int16_t> cycle_{1000};
  mutable std::mutex mu_;
  std::array<std::vector<std::vector<uint16_t>>, kSystems> records_;
  std::array<std::array<double, 3>, kSystems> start_{};
  std::array<std::array<uint16_t, 8>, kSystems> setUp_{};
  std::atomic<bool> draining_{false};
  std::thread drainer_;
};

}  // namespace zor::sim
