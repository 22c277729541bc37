// Stand-in for the card's kernel driver.  A device interface is a directory
// below $ZOR_DEVICE_DIR (default /run/zor/cards), listed sorted by name, with
// the card's memory windows as files resource0..resource5 (a window's length
// is the file's size, an absent file a window of length 0) and an optional
// text file `capabilities` (absent = 1; bit 0 = window 0 may be mapped).
// Requests are served by code with the driver's byte layouts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zor {
struct DriverDevice;  // an opened interface
}

namespace zor::platform {

// Request codes of the card driver.
constexpr uint32_t kDrvWindowInfo = 0x222400;  // out: 12 x u32 (length, spare) per window
constexpr uint32_t kDrvRead = 0x22240E;        // in: DrvTransfer; out: the data
constexpr uint32_t kDrvWrite = 0x222411;       // in: DrvTransfer; out: the data, read by the driver
constexpr uint32_t kDrvMapWindow = 0x22241C;   // in: DrvMapRequest; out: DrvMapAnswer
constexpr uint32_t kDrvUnmapWindow = 0x222420; // in: DrvMapRequest
constexpr uint32_t kDrvCapabilities = 0x222424;// out: u32

struct DrvTransfer {  // 20 bytes
  uint32_t window;
  uint32_t byteOffset;
  uint32_t unitCount;
  uint32_t width;  // 0, 1, 2: 8-, 16-, 32-bit units
  uint32_t reserved;
};
static_assert(sizeof(DrvTransfer) == 20);

struct DrvMapRequest {  // 16 bytes
  uint64_t processId;
  uint8_t window;
  uint8_t reserved[7];
};
static_assert(sizeof(DrvMapRequest) == 16);

struct DrvMapAnswer {  // 16 bytes
  uint64_t unused;
  uint64_t address;  // 0 = not mapped
};
static_assert(sizeof(DrvMapAnswer) == 16);

// The interfaces present now, in list order.  False when the device
// directory exists but cannot be read; a missing directory is an empty list.
bool DriverListInterfaces(std::vector<std::string>* paths);

DriverDevice* DriverDeviceOpen(const std::string& path);  // null on failure
void DriverDeviceClose(DriverDevice* device);             // also drops its mappings

// One request.  False when the device, the code or the buffers are refused;
// *returned gets the byte count the driver reports.
bool DriverIoControl(DriverDevice* device, uint32_t code, const void* in, uint32_t inLength, void* out,
                     uint32_t outLength, uint32_t* returned);

}  // namespace zor::platform
