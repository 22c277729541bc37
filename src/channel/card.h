// Per-card records: the driver connection and the access functions of the
// card's memory windows.  Process-wide, indexed by card index 0..3.
#pragma once
#include <cstdint>

#include "zor/zor.h"

namespace zor {

// (card, window, byteOffset, byteLength, width 0/1/2 = 8/16/32-bit, buffer)
using CardAccessFn = int32_t (*)(int16_t card, uint32_t window, uint32_t byteOffset,
                                 uint32_t byteLength, uint16_t width, uint8_t* buffer);

struct DriverDevice;  // an opened driver interface (platform layer)

struct CardDeviceEntry {
  uint16_t interfaceIndex = 0xFFFF;
  uint16_t openOption = 0xFFFF;
  DriverDevice* deviceHandle = nullptr;
  uint32_t windowInfo[12] = {};
  uint8_t* mappedBase[6] = {};
  CardAccessFn readFn[6] = {};
  CardAccessFn writeFn[6] = {};
};

extern CardDeviceEntry g_cardDevices[CARD_NUM_MAX];

inline bool CardIndexValid(int32_t card) { return card >= 0 && card < CARD_NUM_MAX; }

// Open: interfaceIndex (as i16) in 0..3 and a device handle.
bool CardIsOpen(int32_t card);

// ERR_CARD_INDEX, ERR_CARD_NOT_OPEN or 0: the test every channel makes first.
int32_t CardCheckOpen(int32_t card);

// Tests only: closes every open card, forgets the enumeration (interface
// count back to 0xFFFF, every record as at load) and clears the Dsp request
// buffers, so that each test case starts from a freshly loaded library.
void CardStateResetForTest();

}  // namespace zor
