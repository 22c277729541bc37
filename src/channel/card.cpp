#include "channel/card.h"

#include <array>
#include <atomic>
#include <cstdlib>

#include "platform/rwlock.h"

namespace zor {

CardDeviceEntry g_cardDevices[CARD_NUM_MAX];

namespace {

platform::RwLock g_recordLocks[CARD_NUM_MAX];

// Per thread and card: mailbox mutexes held that keep a close out.
thread_local int32_t t_closeLocksHeld[CARD_NUM_MAX] = {};

bool Open(const CardDeviceEntry& e) {
  const auto pos = static_cast<int16_t>(e.interfaceIndex.load(std::memory_order_relaxed));
  return e.isOpen.load(std::memory_order_acquire) && pos >= 0 && pos <= 3;
}

// One access to window 0.  A thread holding a mailbox mutex that close takes
// has seen the card open under that mutex, and no close can come between:
// the mailbox exchanges pay nothing for the guard.
template <class Access>
int32_t Window0Access(CardIdx card, Access access) {
  if (!CardIndexValid(card)) return kWindowClosed;
  const CardDeviceEntry& e = g_cardDevices[card];
  if (t_closeLocksHeld[card] > 0) return e.isOpen.load(std::memory_order_relaxed) ? access(e) : kWindowClosed;
  platform::RwLock& lock = g_recordLocks[card];
  lock.LockShared();
  const int32_t rc = e.isOpen.load(std::memory_order_relaxed) ? access(e) : kWindowClosed;
  lock.UnlockShared();
  return rc;
}

}  // namespace

bool CardIsOpen(int32_t card) { return CardIndexValid(card) && Open(g_cardDevices[card]); }

int32_t Window0Read(CardIdx card, uint32_t byteOffset, void* buffer, uint32_t byteLength) {
  return Window0Access(card, [&](const CardDeviceEntry& e) {
    return e.readFn[0](card, 0, byteOffset, byteLength, 2, static_cast<uint8_t*>(buffer));
  });
}

int32_t Window0Write(CardIdx card, uint32_t byteOffset, const void* buffer, uint32_t byteLength) {
  // The access functions take one buffer type for both directions; a write
  // only reads it.
  return Window0Access(card, [&](const CardDeviceEntry& e) {
    return e.writeFn[0](card, 0, byteOffset, byteLength, 2, static_cast<uint8_t*>(const_cast<void*>(buffer)));
  });
}

CardRecordWriteGuard::CardRecordWriteGuard(CardIdx card) : card_(card) { g_recordLocks[card_].Lock(); }
CardRecordWriteGuard::~CardRecordWriteGuard() { g_recordLocks[card_].Unlock(); }

void CardCloseLockHeld(CardIdx card, int delta) {
  if (CardIndexValid(card)) t_closeLocksHeld[card] += delta;
}

int32_t CardCheckOpen(int32_t card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  return CardIsOpen(card) ? 0 : ERR_CARD_NOT_OPEN;
}

namespace {
std::mutex g_hostLock;
std::array<std::array<std::unique_ptr<CardHostState>, kCardHostSlots>, CARD_NUM_MAX> g_host;
std::atomic<size_t> g_hostSlots{0};
}  // namespace

size_t CardHostNextSlot() {
  const size_t slot = g_hostSlots.fetch_add(1);
  if (slot >= kCardHostSlots) std::abort();  // a build with more families than slots
  return slot;
}

CardHostState* CardHostFind(int32_t card, size_t slot, std::unique_ptr<CardHostState> (*make)()) {
  std::lock_guard<std::mutex> lock(g_hostLock);
  auto& p = g_host[static_cast<size_t>(card)][slot];
  if (!p) p = make();
  return p.get();
}

void CardHostResetForTest() {
  std::lock_guard<std::mutex> lock(g_hostLock);
  for (auto& card : g_host)
    for (auto& p : card) p.reset();
}

}  // namespace zor
