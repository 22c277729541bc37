// The trace switches, in a shared-memory object that every process of the
// user maps (/zor.<uid>.trace, in a test process's namespace
// /zor.<uid>.<namespace>.trace; see named_mutex.h): the connected switch, the group switches in
// the order 18, 17, 19, 16, 15 ... 1, and the hook switch; after them the
// count of records the processes dropped, for the monitor to report.  All 0
// at first.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace zor::platform {

struct TraceSwitches {
  std::atomic<uint16_t> connected;
  std::atomic<uint16_t> groups[19];
  std::atomic<uint16_t> hook;
  // Records that could not be delivered in time (a monitor too slow or
  // stuck), by every process of the user.
  alignas(8) std::atomic<uint64_t> dropped;

  // Switch of group 1..19; null for any other number.
  std::atomic<uint16_t>* Group(int group) {
    if (group == 18) return &groups[0];
    if (group == 17) return &groups[1];
    if (group == 19) return &groups[2];
    if (group >= 1 && group <= 16) return &groups[19 - group];
    return nullptr;
  }
};
static_assert(std::atomic<uint16_t>::is_always_lock_free && std::atomic<uint64_t>::is_always_lock_free);
static_assert(offsetof(TraceSwitches, hook) == 20 * sizeof(uint16_t) && offsetof(TraceSwitches, dropped) == 48);

// The shared switches, mapped at first use.  When the shared object cannot be
// used (absent shared memory, an object owned by another user), switches of
// this process alone.
TraceSwitches& TraceSwitchesShared();

// Tests: map the object of that name in place of the user's (so test programs
// running side by side do not switch each other's tracing); null goes back to
// the user's object.  Not thread-safe against running traces.
void TraceSwitchesUseObject(const char* name);

// The user's object name, "/zor.<uid>.trace" (or that of the namespace).
const char* TraceSwitchesDefaultName();

}  // namespace zor::platform
