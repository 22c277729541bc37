// Holds mutexes of card 0 on another thread for a scope: a call that tried
// to take one would wait until Release.  The sweeps use it to see that an
// argument error takes no lock.
#pragma once
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "channel/lock.h"

namespace zor::test {

class LockHolder {
 public:
  explicit LockHolder(std::vector<CardMutexSlot> slots) : slots_(std::move(slots)) {
    thread_ = std::thread([this] {
      for (CardMutexSlot s : slots_) CardLock(0, s);
      held_.set_value();
      release_.get_future().wait();
      for (CardMutexSlot s : slots_) CardUnlock(0, s);
    });
    held_.get_future().wait();
  }
  ~LockHolder() {
    Release();
    thread_.join();
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  void Release() {
    if (!released_) release_.set_value();
    released_ = true;
  }

 private:
  std::vector<CardMutexSlot> slots_;
  std::promise<void> held_, release_;
  bool released_ = false;
  std::thread thread_;
};

// fn() on another thread while card 0's mutexes in slots are held; empty
// when it did not return within a minute (it waited for one of them).
template <class F>
std::optional<std::invoke_result_t<F>> WithLocksHeld(std::vector<CardMutexSlot> slots, F fn) {
  LockHolder holder(std::move(slots));
  auto done = std::async(std::launch::async, fn);
  const bool returned = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  holder.Release();
  if (!returned) return std::nullopt;
  return done.get();
}

}  // namespace zor::test
