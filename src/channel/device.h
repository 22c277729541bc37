// Card driver access: enumeration of the driver's interfaces, the requests
// on an opened interface, card open and close at the driver, and the access
// functions that fill the slots of CardDeviceEntry.
#pragma once
#include <cstdint>

#include "channel/card.h"

namespace zor {

// Process-wide number of interfaces; 0xFFFF until an enumeration succeeded.
uint16_t CardInterfaceCount();

int32_t CardEnumerate(uint16_t* count, uint16_t cardNo[4]);

int32_t CardDriverOpenInterface(uint32_t interfacePos, DriverDevice** out);  // 0 or -1
void CardDriverCloseInterface(DriverDevice* handle);
int32_t CardDriverGetWindows(DriverDevice* handle, uint32_t info[12]);      // 0 or -1
// Bytes returned, or -1.
int32_t CardDriverReadReq(DriverDevice* handle, uint32_t window, uint32_t byteOffset, uint32_t unitCount,
                          uint32_t width, uint8_t* buffer);
int32_t CardDriverWriteReq(DriverDevice* handle, uint32_t window, uint32_t byteOffset, uint32_t unitCount,
                           uint32_t width, uint8_t* buffer);
int32_t CardDriverMapWindow(DriverDevice* handle, uint8_t** out);       // 0, -1, -2, -3, -4
int32_t CardDriverUnmapWindow(DriverDevice* handle, uint8_t window);    // 0, -2, -3
uint32_t CardDriverCapabilities(DriverDevice* handle);                  // a refused request counts as 0

// option 0 automatic, 1 driver requests, 4 window 0 mapped.
int32_t CardDeviceOpen(CardIdx card, CardDeviceEntry** out, int16_t option);
int32_t CardDeviceClose(CardIdx card);

// Access functions.  Both move whole units: a byteLength that is not a
// multiple of the unit needs a buffer of whole units.  Request mode: the unit
// count, or -1 bad width, -2 past the window, -3 offset not aligned to the
// unit, -5 request refused.  Mapped mode (always 32-bit units): byteLength,
// or -2 past the window.
int32_t CardIoctlRead(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t width,
                      uint8_t* buffer);
int32_t CardIoctlWrite(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t width,
                       uint8_t* buffer);
int32_t CardMappedRead(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t width,
                       uint8_t* buffer);
int32_t CardMappedWrite(CardIdx card, uint32_t window, uint32_t byteOffset, uint32_t byteLength, uint16_t width,
                        uint8_t* buffer);

}  // namespace zor
