// Sweeps over a family's table of exports (tests/<family>/exports_test.cpp).
//
// A row has `name`, `id`, `pointers` and `call(card, nullPtr)`, the export
// called with pointer nullPtr (0 upwards) left out, or none for -1.  A row
// whose pointers are tested before the card index says so with a member
// `bool nullFirst` set.
//
//   EXPECT_THAT(WrongArgumentResults(Exports(), {CardMutexSlot::DspCmd}), IsEmpty());
#pragma once
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "channel/lock.h"
#include "platform/clock.h"
#include "zor/zor.h"

namespace zor::test {

// Holds mutexes of card 0 on another thread: a call that tried to take one
// would wait until Release.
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

// Card 4 and -1, and every pointer left out in turn, while another thread
// holds card 0's mutexes in `held` (so a call that tried one would not
// return): the calls that gave another result than the identifier with
// ERR_CARD_INDEX or ERR_NULL_ARG, or one line when a call waited.
template <class Rows>
std::vector<std::string> WrongArgumentResults(const Rows& rows, std::vector<CardMutexSlot> held) {
  LockHolder holder(std::move(held));
  auto done = std::async(std::launch::async, [&rows] {
    std::vector<std::string> wrong;
    for (const auto& e : rows) {
      bool nullFirst = false;
      if constexpr (requires { e.nullFirst; }) nullFirst = e.nullFirst;
      const ApiRtn cardIndex = (uint32_t{e.id} << 16) | ERR_CARD_INDEX;
      const ApiRtn nullArg = (uint32_t{e.id} << 16) | ERR_NULL_ARG;
      for (int16_t card : {int16_t{4}, int16_t{-1}}) {
        if (e.call(card, -1) != cardIndex) wrong.push_back(std::string(e.name) + " card " + std::to_string(card));
        if (e.pointers > 0 && e.call(card, 0) != (nullFirst ? nullArg : cardIndex)) {
          wrong.push_back(std::string(e.name) + " card and null");
        }
      }
      for (int k = 0; k < e.pointers; ++k) {
        if (e.call(0, k) != nullArg) wrong.push_back(std::string(e.name) + " null " + std::to_string(k));
      }
    }
    return wrong;
  });
  const bool returned = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  holder.Release();
  if (!returned) {
    done.wait();
    return {"a call waited for a mutex"};
  }
  return done.get();
}

// The library's local time fixed for a scope, so records carry kFixedStamp.
inline constexpr const char* kFixedStamp = "[2024-3-7]9:5:2:45  ";
class FixedTraceTime {
 public:
  FixedTraceTime() {
    platform::ClockHooks hooks;
    hooks.localTime = [] { return platform::LocalTime{2024, 3, 7, 9, 5, 2, 45}; };
    platform::SetClockHooks(&hooks);
  }
  ~FixedTraceTime() { platform::SetClockHooks(nullptr); }
  FixedTraceTime(const FixedTraceTime&) = delete;
  FixedTraceTime& operator=(const FixedTraceTime&) = delete;
};

}  // namespace zor::test
