// Helpers of the compensation and packet tests: values out of request words,
// and the card's first mailbox seen from another thread.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "card_fixture.h"
#include "channel/lock.h"
#include "zor/zor.h"

namespace zor::test {

inline uint32_t U32At(const std::vector<uint16_t>& w, size_t at) {
  return at + 1 < w.size() ? w[at] | (uint32_t{w[at + 1]} << 16) : 0;
}
inline double F64At(const std::vector<uint16_t>& w, size_t at) {
  uint64_t bits = 0;
  for (size_t k = 0; k < 4 && at + k < w.size(); ++k) bits |= uint64_t{w[at + k]} << (16 * k);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// True when another thread can take card 0's DspCmd mutex within ten seconds.
inline bool MailboxFree() {
  auto taken = std::async(std::launch::async, [] {
    if (CardLock(0, CardMutexSlot::DspCmd) != 0) return false;
    CardUnlock(0, CardMutexSlot::DspCmd);
    return true;
  });
  return taken.wait_for(std::chrono::seconds(10)) == std::future_status::ready && taken.get();
}

// Starts `other` on a thread of its own the first time the card sees
// `command`, and gives it a moment to reach the mailbox before the card
// answers: a call that let go of the mutex between its requests would see
// the other request land in between.
class Intruder {
 public:
  Intruder(sim::VirtualCard& card, uint16_t command, sim::DspAnswer answer, std::function<void()> other)
      : other_(std::move(other)) {
    card.OnDsp(command, [this, answer](const sim::DspRequest&) {
      if (!thread_.joinable()) {
        thread_ = std::thread(other_);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      return answer;
    });
  }
  ~Intruder() { Join(); }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::function<void()> other_;
  std::thread thread_;
};

}  // namespace zor::test
