// Per-card records: the driver connection and the access functions of the
// card's memory windows.  Process-wide, indexed by card index 0..3.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include <type_traits>

#include "zor/zor.h"

namespace zor {

// The card index, 0..3, as the exports take it; CardIndexValid is the one
// test of it (an unsigned index above 0x7FFF arrives negative and fails).
using CardIdx = int16_t;

// (card, window, byteOffset, byteLength, width 0/1/2 = 8/16/32-bit, buffer)
using CardAccessFn = int32_t (*)(CardIdx card, uint32_t window, uint32_t byteOffset,
                                 uint32_t byteLength, uint16_t width, uint8_t* buffer);

struct DriverDevice;  // an opened driver interface (platform layer)

// Enumeration and open/close change a record under CardRecordWriteGuard;
// the access to window 0 holds the record shared (Window0Read/Window0Write).
// The fields read without the guard are atomic.
struct CardDeviceEntry {
  std::atomic<uint16_t> interfaceIndex{0xFFFF};
  std::atomic<uint16_t> openOption{0xFFFF};
  std::atomic<bool> isOpen{false};  // set once the record below is whole, cleared before it goes
  DriverDevice* deviceHandle = nullptr;
  uint32_t windowInfo[12] = {};
  uint8_t* mappedBase[6] = {};
  CardAccessFn readFn[6] = {};
  CardAccessFn writeFn[6] = {};
};

extern CardDeviceEntry g_cardDevices[CARD_NUM_MAX];

inline bool CardIndexValid(int32_t card) { return card >= 0 && card < CARD_NUM_MAX; }

// Window 0 of an open card through its access functions, in 32-bit units:
// the bytes moved, kWindowClosed when the card is not open (also when a
// close came first), or another value of 0 or less when the driver failed.
// Every channel goes through these two.  A close cannot unmap the window or
// free the handle while one of them runs.
inline constexpr int32_t kWindowClosed = -100;
int32_t Window0Read(CardIdx card, uint32_t byteOffset, void* buffer, uint32_t byteLength);
int32_t Window0Write(CardIdx card, uint32_t byteOffset, const void* buffer, uint32_t byteLength);

// Open: interfaceIndex (as i16) in 0..3 and a device handle.
bool CardIsOpen(int32_t card);

// Holds a card's record exclusively: open, close and enumeration change the
// record only under it; it waits for window accesses under way.  Never taken
// by a thread inside Window0Read/Window0Write.
class CardRecordWriteGuard {
 public:
  explicit CardRecordWriteGuard(CardIdx card);
  ~CardRecordWriteGuard();
  CardRecordWriteGuard(const CardRecordWriteGuard&) = delete;
  CardRecordWriteGuard& operator=(const CardRecordWriteGuard&) = delete;

 private:
  CardIdx card_;
};

// Kept by the lock layer: the calling thread took (+1) or released (-1) one
// of the mailbox mutexes that a close takes too.  While it holds one, no
// close of that card can run, and the window access skips the record guard.
void CardCloseLockHeld(CardIdx card, int delta);

// ERR_CARD_INDEX, ERR_CARD_NOT_OPEN or 0: the test every channel makes first.
int32_t CardCheckOpen(int32_t card);

// ---------------------------------------------------------------------------
// Host state of the families, per card: each family keeps its record (an
// EtherCAT cache, group tables, program state) here instead of a global
// array of its own.  The channel knows no family: a record is any type
// derived from CardHostState, created on first use and dropped by the test
// reset.  The record guards its own contents; CardHost only finds it.
struct CardHostState {
  virtual ~CardHostState() = default;
};

inline constexpr size_t kCardHostSlots = 32;
size_t CardHostNextSlot();
CardHostState* CardHostFind(int32_t card, size_t slot, std::unique_ptr<CardHostState> (*make)());

template <class T>
inline const size_t kCardHostSlotOf = CardHostNextSlot();

// The card's record of type T; the caller has checked the card index.
template <class T>
T& CardHost(int32_t card) {
  static_assert(std::is_base_of_v<CardHostState, T>);
  return *static_cast<T*>(CardHostFind(card, kCardHostSlotOf<T>, [] {
    return std::unique_ptr<CardHostState>(new T());
  }));
}

// Tests only: closes every open card, forgets the enumeration (interface
// count back to 0xFFFF, every record as at load) and clears the Dsp request
// buffers, so that each test case starts from a freshly loaded library.
void CardStateResetForTest();
void CardHostResetForTest();  // the families' host records only

}  // namespace zor
