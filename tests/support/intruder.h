// The card's first mailbox seen from another thread: whether it is free, and
// a request of another thread started in the middle of a transfer.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include "channel/lock.h"
#include "virtual_card.h"

namespace zor::test {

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
  Intruder(const Intruder&) = delete;
  Intruder& operator=(const Intruder&) = delete;
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::function<void()> other_;
  std::thread thread_;
};

}  // namespace zor::test
