/*
 * Ties the driver's interface list to card indexes and moves data through the cards' windows.
 * CardEnumerate opens the listed interfaces briefly to read their card numbers, then publishes
 * which interface belongs to which index. CardDeviceOpen runs it when no count is known yet, opens
 * the card's interface and fills the access slots with request or mapped functions. Window0Read
 * and Window0Write call those slots, which end in IoctlAccess or MappedAccess. Record changes are
 * made under CardRecordWriteGuard, with isOpen set last on open and cleared first on close.
 */
#include "channel/device.h"

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "channel/dsp.h"
#include "channel/card_protocol.h"
#include "platform/driver.h"
#include "platform/process.h"

namespace zor {

namespace {

// CardEnumerate puts 0xFFFF back before it starts, so after a failed run the next CardDeviceOpen
// enumerates again.
std::atomic<uint16_t> g_interfaceCount{0xFFFF};

constexpr uint32_t kCardNumberOffset = bar0::kCardNumber;

// Width is the power of two of the unit: 0, 1 and 2 give 1, 2 and 4 bytes.
bool UnitSize(uint16_t width, uint32_t* unit) {
  if (width > 2) return false;
  *unit = 1u << width;
  return true;
}

int32_t DriverTransfer(DriverDevice* handle, uint32_t code, uint32_t window, uint32_t byteOffset,
                       uint32_t unitCount, uint32_t width, uint8_t* buffer) {
  if (handle == nullptr || buffer == nullptr || width > 2) return -1;
  const platform::DrvTransfer t{window, byteOffset, unitCount, width, 0};
  // The product is formed in 64 bits because it can pass 32: 0x40000000 units of width 2 are
  // 0x100000000 bytes, which would wrap to a length of 0 instead of being refused below.
  const uint64_t bytes = static_cast<uint64_t>(unitCount) << width;
  if (bytes > UINT32_MAX) return -1;
  uint32_t returned = 0;
  if (!platform::DriverIoControl(handle, code, &t, sizeof(t), buffer, static_cast<uint32_t>(bytes), &returned)) {
    return -1;
  }
  return static_cast<int32_t>(returned);
}

// The interface at one position of the list as it is now.
DriverDevice* OpenAt(uint32_t pos) {
  // The list is fetched anew for each open, so a position taken from an earlier enumeration is
  // checked against the current length.
  std::vector<std::string> paths;
  if (!platform::DriverListInterfaces(&paths) || pos >= paths.size()) return nullptr;
  return platform::DriverDeviceOpen(paths[pos]);
}

platform::DrvMapRequest MapRequest(uint8_t window) {
  platform::DrvMapRequest req{};
  req.processId = platform::ProcessId();
  req.window = window;
  return req;
}

// Undo a partial open, or close: the card stays closed.  Under the record's
// write guard.
void ReleaseOpen(CardDeviceEntry& e) {
  // Clearing the flag first keeps the rule that an open record is whole. The access functions and
  // window lengths stay behind, but Window0Access does not use them once the flag is false.
  e.isOpen.store(false, std::memory_order_relaxed);
  for (uint8_t w = 0; w < 6; ++w) {
    // Unmapping is a request on the handle, so it has to come before the handle is closed. After a
    // partial open the windows that were not mapped are null and are skipped.
    if (e.mappedBase[w] != nullptr) CardDriverUnmapWindow(e.deviceHandle, w);
    e.mappedBase[w] = nullptr;
  }
  CardDriverCloseInterface(e.deviceHandle);
  e.deviceHandle = nullptr;
}

}  // namespace

uint16_t CardInterfaceCount() { return g_interfaceCount; }

// On failure *out is overwritten with null, except when out itself is null.
int32_t CardDriverOpenInterface(uint32_t interfacePos, DriverDevice** out) {
  if (out == nullptr) return -1;
  *out = OpenAt(interfacePos);
  return *out != nullptr ? 0 : -1;
}

void CardDriverCloseInterface(DriverDevice* handle) { platform::DriverDeviceClose(handle); }

int32_t CardDriverGetWindows(DriverDevice* handle, uint32_t info[12]) {
  if (handle == nullptr || info == nullptr) return -1;
  uint32_t returned = 0;
  // 48 bytes are the twelve 32-bit words of info, two per window. The access functions take word 2
  // * window as that window's length in bytes.
  return platform::DriverIoControl(handle, platform::kDrvWindowInfo, nullptr, 0, info, 48, &returned) ? 0 : -1;
}

int32_t CardDriverReadReq(DriverDevice* handle, uint32_t window, uint32_t byteOffset, uint32_t unitCount,
                          uint32_t width, uint8_t* buffer) {
  return DriverTransfer(handle, platform::kDrvRead, window, byteOffset, unitCount, width, buffer);
}

int32_t CardDriverWriteReq(DriverDevice* handle, uint32_t window, uint32_t byteOffset, uint32_t unitCount,
                           uint32_t width, uint8_t* buffer) {
  return DriverTransfer(handle, platform::kDrvWrite, window, byteOffset, unitCount, width, buffer);
}

// Maps window 0 and no other. *out is written on success alone, so a caller that passes a record
// field has to deal with its old value on failure.
int32_t CardDriverMapWindow(DriverDevice* handle, uint8_t** out) {
  if (out == nullptr) return -1;
  if (handle == nullptr) return -2;
  const platform::DrvMapRequest req = MapRequest(0);
  platform::DrvMapAnswer answer{};
  uint32_t returned = 0;
  if (!platform::DriverIoControl(handle, platform::kDrvMapWindow, &req, sizeof(req), &answer, sizeof(answer),
                                 &returned)) {
    return -3;
  }
  if (answer.address == 0) return -4;
  *out = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(answer.address));
  return 0;
}

int32_t CardDriverUnmapWindow(DriverDevice* handle, uint8_t window) {
  if (handle == nullptr) return -2;
  const platform::DrvMapRequest req = MapRequest(window);
  uint32_t returned = 0;
  return platform::DriverIoControl(handle, platform::kDrvUnmapWindow, &req, sizeof(req), nullptr, 0, &returned)
             ? 0
             : -3;
}

// With 0 for a refused request, CardDeviceOpen finds bit 0 clear: option 0 then uses driver
// requests and option 4 fails.
uint32_t CardDriverCapabilities(DriverDevice* handle) {
  uint32_t caps = 0;
  uint32_t returned = 0;
  if (!platform::DriverIoControl(handle, platform::kDrvCapabilities, nullptr, 0, &caps, sizeof(caps), &returned)) {
    return 0;
  }
  return caps;
}

// Works in two passes: the first reads and checks the card numbers, the second publishes them. An
// error in the first pass returns with the card records untouched. cardNo is indexed by interface
// position, interfaceOfCard by card number.
int32_t CardEnumerate(uint16_t* count, uint16_t cardNo[4]) {
  uint16_t interfaceOfCard[CARD_NUM_MAX] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  for (int i = 0; i < CARD_NUM_MAX; ++i) cardNo[i] = 0xFFFF;
  g_interfaceCount.store(0xFFFF);

  std::vector<std::string> paths;
  if (!platform::DriverListInterfaces(&paths)) return ERR_DRV_OPEN;
  *count = static_cast<uint16_t>(paths.size() > 0xFFFF ? 0xFFFF : paths.size());
  // Has to come before the loop, since cardNo holds four entries. *count is already set here, so
  // the caller can see how many interfaces were found.
  if (paths.size() > CARD_NUM_MAX) return ERR_CARD_COUNT;

  for (uint32_t i = 0; i < paths.size(); ++i) {
    DriverDevice* handle = platform::DriverDeviceOpen(paths[i]);
    if (handle == nullptr) return ERR_DRV_OPEN;
    uint32_t info[12] = {};
    int32_t rc = 0;
    uint32_t word = 0;
    if (CardDriverGetWindows(handle, info) != 0) {
      rc = ERR_DRV_WINDOW;
    } else if (CardDriverReadReq(handle, 0, kCardNumberOffset, 1, 2, reinterpret_cast<uint8_t*>(&word)) < 0) {
      rc = ERR_DRV_READ;
    }
    // The handle is closed before rc is looked at, so the error paths release it too.
    CardDriverCloseInterface(handle);
    if (rc != 0) return rc;
    // Low byte, signed: 0xFF reads as 0xFFFF, "no number".
    cardNo[i] = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(word & 0xFF)));
    for (uint32_t j = 0; j < i; ++j) {
      // Two cards that both say 2 are refused because one index cannot stand for both; several
      // cards without a number may coexist.
      if (cardNo[j] == cardNo[i] && cardNo[i] != 0xFFFF) return ERR_CARD_NO_DUP;
    }
  }

  for (uint32_t i = 0; i < paths.size(); ++i) {
    // Numbers of 4 and above, 0xFFFF included, get no record, though their interfaces are counted.
    // If interfaces 0 and 1 carry numbers 2 and 0, the table becomes {1, 0xFFFF, 0, 0xFFFF}.
    if (cardNo[i] < CARD_NUM_MAX) interfaceOfCard[cardNo[i]] = static_cast<uint16_t>(i);
  }
  // No card mutex: the records have their own guard, which an open of the
  // same card holds while it reads the interface index.
  for (int16_t c = 0; c < CARD_NUM_MAX; ++c) {
    CardRecordWriteGuard guard(c);
    g_cardDevices[c].interfaceIndex.store(interfaceOfCard[c]);
  }
  // Stored after the records, so a thread that sees a count here also finds the interface indexes
  // in place.
  g_interfaceCount.store(*count);
  return 0;
}

int32_t CardDeviceOpen(CardIdx card, CardDeviceEntry** out, int16_t option) {
  // This comes before the record guard is taken because CardEnumerate locks the same records
  // itself. It also precedes the index check, so an enumeration error is reported even for a bad
  // index.
  if (g_interfaceCount == 0xFFFF) {
    uint16_t count = 0;
    uint16_t numbers[CARD_NUM_MAX];
    const int32_t rc = CardEnumerate(&count, numbers);
    if (rc != 0) return rc;
  }
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  CardRecordWriteGuard guard(card);
  CardDeviceEntry& e = g_cardDevices[card];
  // A card that is already open keeps its access mode: the option is not looked at and the call
  // succeeds.
  if (e.deviceHandle != nullptr) {
    if (out) *out = &e;
    return 0;
  }
  if (e.interfaceIndex == 0xFFFF) return ERR_CARD_NO_INTERFACE;
  if (CardDriverOpenInterface(e.interfaceIndex, &e.deviceHandle) != 0) {
    e.deviceHandle = nullptr;
    return ERR_DRV_OPEN;
  }
  if (CardDriverGetWindows(e.deviceHandle, e.windowInfo) != 0) {
    ReleaseOpen(e);
    return ERR_DRV_WINDOW;
  }
  for (int w = 0; w < 6; ++w) {
    // All six windows start with driver requests; mapWindow0 then replaces the functions of window
    // 0 alone.
    e.readFn[w] = CardIoctlRead;
    e.writeFn[w] = CardIoctlWrite;
  }
  const bool mayMap = (CardDriverCapabilities(e.deviceHandle) & 1u) != 0;
  // Records mode 4 itself, so after an automatic open openOption tells which mode was chosen, 1 or
  // 4.
  auto mapWindow0 = [&e]() {
    if (CardDriverMapWindow(e.deviceHandle, &e.mappedBase[0]) != 0) {
      e.mappedBase[0] = nullptr;
      return false;
    }
    e.readFn[0] = CardMappedRead;
    e.writeFn[0] = CardMappedWrite;
    e.openOption = 4;
    return true;
  };
  // Option 0 falls back to requests when the capability bit is clear, but not when the bit is set
  // and the mapping fails: that ends the open with ERR_DRV_MAP.
  switch (option) {
    case 0:
      if (!mayMap) {
        e.openOption = 1;
      } else if (!mapWindow0()) {
        ReleaseOpen(e);
        return ERR_DRV_MAP;
      }
      break;
    case 1: e.openOption = 1; break;
    case 4:
      if (!mayMap || !mapWindow0()) {
        ReleaseOpen(e);
        return ERR_DRV_MAP;
      }
      break;
    // The option is judged after the handle was opened, so a bad one has to release it.
    default: ReleaseOpen(e); return ERR_OPEN_OPTION;
  }
  // The release store pairs with the acquire load in Open in card.cpp: a thread that sees true
  // there also sees the fields filled above.
  e.isOpen.store(true, std::memory_order_release);
  if (out) *out = &e;
  return 0;
}

int32_t CardDeviceClose(CardIdx card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  CardRecordWriteGuard guard(card);  // waits for the window accesses under way
  CardDeviceEntry& e = g_cardDevices[card];
  // Closing a closed card succeeds. interfaceIndex survives a close, so the card can be opened
  // again without a new enumeration.
  if (e.deviceHandle == nullptr) return 0;
  ReleaseOpen(e);
  e.openOption = 0xFFFF;
  return 0;
}

void CardStateResetForTest() {
  for (int16_t c = 0; c < CARD_NUM_MAX; ++c) {
    // Runs before the guard below because it takes the same guard, and before the fields are
    // cleared because it needs the handle and mapping to release them.
    CardDeviceClose(c);
    CardRecordWriteGuard guard(c);
    CardDeviceEntry& e = g_cardDevices[c];
    e.interfaceIndex.store(0xFFFF);
    e.openOption.store(0xFFFF);
    e.isOpen.store(false);
    e.deviceHandle = nullptr;
    for (uint32_t& w : e.windowInfo) w = 0;
    for (int w = 0; w < 6; ++w) {
      e.mappedBase[w] = nullptr;
      e.readFn[w] = nullptr;
      e.writeFn[w] = nullptr;
    }
  }
  g_interfaceCount.store(0xFFFF);
  DspStateResetForTest();
  CardHostResetForTest();
}

namespace {

int32_t IoctlAccess(bool write, CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength,
                    uint16_t width, uint8_t* buffer) {
  uint32_t unit = 0;
  if (!CardIndexValid(card) || !UnitSize(width, &unit)) return -1;
  if (window >= 6) return -2;
  const CardDeviceEntry& e = g_cardDevices[card];
  // Rounds up to whole units: 6 bytes at width 2 give (6 + 3) / 4 = 2 units, so 8 bytes move and
  // the buffer must hold them. The 64-bit sums here and in the bound check cannot wrap.
  const uint64_t unitCount = (static_cast<uint64_t>(byteLength) + unit - 1) / unit;
  if (byteOffset + unitCount * unit > e.windowInfo[2 * window]) return -2;
  if (byteOffset % unit != 0) return -3;
  const int32_t rc = write ? CardDriverWriteReq(e.deviceHandle, window, byteOffset, static_cast<uint32_t>(unitCount),
                                                width, buffer)
                           : CardDriverReadReq(e.deviceHandle, window, byteOffset, static_cast<uint32_t>(unitCount),
                                               width, buffer);
  // Turns the driver layer's -1 into -5, since -1 already means a bad index or width here.
  if (rc < 0) return -5;
  return static_cast<int32_t>(unitCount);
}

// The mailboxes are read and written one 32-bit unit at a time, in order,
// so that the card never sees a torn or reordered state word.
// A window offset need not be a multiple of 4 in mapped mode.
struct __attribute__((packed)) Unaligned32 {
  uint32_t v;
};

int32_t MappedAccess(bool write, CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength,
                     uint8_t* buffer) {
  if (!CardIndexValid(card) || window >= 6) return -2;
  const CardDeviceEntry& e = g_cardDevices[card];
  const uint64_t wordCount = (static_cast<uint64_t>(byteLength) + 3) / 4;
  // CardDeviceOpen maps window 0 alone, so the other windows have a null base and end here. The
  // bound uses the rounded length: 6 bytes need 8 within the window.
  if (e.mappedBase[window] == nullptr || byteOffset + 4 * wordCount > e.windowInfo[2 * window]) return -2;
  auto* cell = reinterpret_cast<volatile Unaligned32*>(e.mappedBase[window] + byteOffset);
  if (write) {
    // Keeps stores of earlier calls ahead of these. DspSend depends on it: its words must be in
    // the window before the separate write that posts them.
    std::atomic_thread_fence(std::memory_order_release);
    for (uint64_t i = 0; i < wordCount; ++i) {
      uint32_t v;
      // buffer is a byte pointer with no promised alignment, so words are copied rather than read
      // through a cast.
      std::memcpy(&v, buffer + 4 * i, 4);
      cell[i].v = v;
    }
  } else {
    for (uint64_t i = 0; i < wordCount; ++i) {
      const uint32_t v = cell[i].v;
      std::memcpy(buffer + 4 * i, &v, 4);
    }
    // Keeps later reads behind these, so words fetched after a state word are not older than that
    // state.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  return static_cast<int32_t>(byteLength);
}

}  // namespace

int32_t CardIoctlRead(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t width,
                      uint8_t* buffer) {
  return IoctlAccess(false, card, window, byteOffset, byteLength, width, buffer);
}

int32_t CardIoctlWrite(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t width,
                       uint8_t* buffer) {
  return IoctlAccess(true, card, window, byteOffset, byteLength, width, buffer);
}

// The unnamed width is there to match CardAccessFn; mapped access uses 32-bit units whatever the
// caller passes.
int32_t CardMappedRead(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t,
                       uint8_t* buffer) {
  return MappedAccess(false, card, window, byteOffset, byteLength, buffer);
}

int32_t CardMappedWrite(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t,
                        uint8_t* buffer) {
  return MappedAccess(true, card, window, byteOffset, byteLength, buffer);
}

}  // namespace zor
