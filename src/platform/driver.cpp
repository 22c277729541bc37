/*
 * Gives access to cards that appear as directories, each with up to six window files named
 * resource0 to resource5. DriverListInterfaces finds the directories, DriverDeviceOpen maps the
 * windows of one, and DriverIoControl dispatches requests on the open device until
 * DriverDeviceClose releases it. Reads and writes go through the driver's own mapping, while a map
 * request hands out a second mapping of window 0. The device state is changed without a lock here,
 * so callers must not close a device while a request on it is running.
 */
#include "platform/driver.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/process.h"

namespace zor {

// Owned by the caller from DriverDeviceOpen to DriverDeviceClose. The defaults mark a window as
// not opened, which lets a half-opened device be closed.
struct DriverDevice {
  struct Window {
    int fd = -1;
    uint8_t* base = nullptr;     // the driver's own mapping
    uint64_t length = 0;
    uint8_t* userMap = nullptr;  // handed out by the map request
  };
  Window windows[6];
  // Bit 0 permits MapWindow.
  uint32_t capabilities = 1;
};

}  // namespace zor

namespace zor::platform {

namespace {

constexpr const char* kDefaultDeviceDir = "/run/zor/cards";

// An environment variable that is set but empty counts as unset.
std::string DeviceDir() {
  const char* dir = std::getenv("ZOR_DEVICE_DIR");
  return dir && *dir ? dir : kDefaultDeviceDir;
}

bool IsDirectory(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A file that cannot be opened gives 1, so mapping is allowed by default; an empty or non-numeric
// file gives 0. Base 0 accepts decimal as well as 0x notation.
uint32_t ReadCapabilities(const std::string& dir) {
  int fd = open((dir + "/capabilities").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 1;
  char text[32] = {};
  ssize_t n = read(fd, text, sizeof(text) - 1);
  close(fd);
  if (n <= 0) return 0;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 0);
  return end == text ? 0 : static_cast<uint32_t>(value);
}

bool OpenWindow(const std::string& file, DriverDevice::Window* w) {
  int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
  // Absence is a success: the window keeps length 0 and Transfer then refuses any data on it.
  if (fd < 0) return errno == ENOENT;  // an absent window has length 0
  struct stat st{};
  if (fstat(fd, &st) != 0) {
    close(fd);
    return false;
  }
  // Stored before mapping, so that DriverDeviceClose also closes the descriptor if mmap fails.
  w->fd = fd;
  w->length = static_cast<uint64_t>(st.st_size);
  // mmap refuses a length of 0.
  if (w->length == 0) return true;
  void* p = mmap(nullptr, w->length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) return false;
  w->base = static_cast<uint8_t*>(p);
  return true;
}

// The volatile access reads each unit once, in ascending order and at width T, which a plain
// memcpy on the window would not guarantee. The memcpy to dst allows an unaligned caller buffer.
template <typename T>
void ReadUnits(const uint8_t* src, uint8_t* dst, uint32_t count) {
  auto* s = reinterpret_cast<const volatile T*>(src);
  for (uint32_t i = 0; i < count; ++i) {
    T v = s[i];
    std::memcpy(dst + i * sizeof(T), &v, sizeof(T));
  }
}

template <typename T>
void WriteUnits(uint8_t* dst, const uint8_t* src, uint32_t count) {
  auto* d = reinterpret_cast<volatile T*>(dst);
  for (uint32_t i = 0; i < count; ++i) {
    T v;
    std::memcpy(&v, src + i * sizeof(T), sizeof(T));
    d[i] = v;
  }
}

// The out buffer holds the data in both directions: for a write it is the source, and in holds
// only the DrvTransfer header.
bool Transfer(DriverDevice* dev, bool write, const void* in, uint32_t inLength, void* out, uint32_t outLength,
              uint32_t* returned) {
  if (in == nullptr || inLength < sizeof(DrvTransfer)) return false;
  DrvTransfer t;
  std::memcpy(&t, in, sizeof(t));
  if (t.window >= 6 || t.width > 2) return false;
  const uint32_t unit = 1u << t.width;
  // Computed in 64 bits: 0x40000000 units of 4 bytes would wrap to 0 in 32 bits and pass the
  // length checks.
  const uint64_t bytes = static_cast<uint64_t>(t.unitCount) * unit;
  const DriverDevice::Window& w = dev->windows[t.window];
  if (t.byteOffset % unit != 0 || t.byteOffset + bytes > w.length || bytes > outLength) return false;
  if (bytes > 0 && out == nullptr) return false;
  uint8_t* cell = w.base + t.byteOffset;
  auto* data = static_cast<uint8_t*>(out);
  switch (t.width) {
    case 0: write ? WriteUnits<uint8_t>(cell, data, t.unitCount) : ReadUnits<uint8_t>(cell, data, t.unitCount); break;
    case 1: write ? WriteUnits<uint16_t>(cell, data, t.unitCount) : ReadUnits<uint16_t>(cell, data, t.unitCount); break;
    default: write ? WriteUnits<uint32_t>(cell, data, t.unitCount) : ReadUnits<uint32_t>(cell, data, t.unitCount); break;
  }
  *returned = static_cast<uint32_t>(bytes);
  return true;
}

// Shared by map and unmap; accepts only requests that name the current process.
bool ParseMapRequest(const void* in, uint32_t inLength, DrvMapRequest* req) {
  if (in == nullptr || inLength < sizeof(DrvMapRequest)) return false;
  std::memcpy(req, in, sizeof(*req));
  return req->window < 6 && req->processId == ProcessId();
}

bool MapWindow(DriverDevice* dev, const void* in, uint32_t inLength, void* out, uint32_t outLength,
               uint32_t* returned) {
  DrvMapRequest req;
  if (!ParseMapRequest(in, inLength, &req) || out == nullptr || outLength < sizeof(DrvMapAnswer)) return false;
  if (req.window != 0 || (dev->capabilities & 1u) == 0) return false;
  DriverDevice::Window& w = dev->windows[0];
  if (w.length == 0) return false;
  // A repeated request returns the existing mapping, so one unmap ends it for all who received the
  // address.
  if (w.userMap == nullptr) {
    void* p = mmap(nullptr, w.length, PROT_READ | PROT_WRITE, MAP_SHARED, w.fd, 0);
    if (p == MAP_FAILED) return false;
    w.userMap = static_cast<uint8_t*>(p);
  }
  DrvMapAnswer answer{0, reinterpret_cast<uintptr_t>(w.userMap)};
  std::memcpy(out, &answer, sizeof(answer));
  *returned = sizeof(answer);
  return true;
}

bool UnmapWindow(DriverDevice* dev, const void* in, uint32_t inLength) {
  DrvMapRequest req;
  if (!ParseMapRequest(in, inLength, &req)) return false;
  DriverDevice::Window& w = dev->windows[req.window];
  // Unmapping a window that was never handed out succeeds. The driver's own mapping stays, so
  // transfers go on working.
  if (w.userMap != nullptr) munmap(w.userMap, w.length);
  w.userMap = nullptr;
  return true;
}

}  // namespace

bool DriverListInterfaces(std::vector<std::string>* paths) {
  paths->clear();
  const std::string dir = DeviceDir();
  DIR* d = opendir(dir.c_str());
  // A missing directory means no cards and is a success with an empty list; other errors fail.
  if (d == nullptr) return errno == ENOENT || errno == ENOTDIR;
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (IsDirectory(dir + "/" + e->d_name)) names.emplace_back(e->d_name);
  }
  closedir(d);
  // readdir gives no fixed order; sorting by name keeps it repeatable, though as text: "10" comes
  // before "2".
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) paths->push_back(dir + "/" + n);
  return true;
}

DriverDevice* DriverDeviceOpen(const std::string& path) {
  if (!IsDirectory(path)) return nullptr;
  auto* dev = new (std::nothrow) DriverDevice;
  if (dev == nullptr) return nullptr;
  for (int w = 0; w < 6; ++w) {
    if (!OpenWindow(path + "/resource" + std::to_string(w), &dev->windows[w])) {
      // Releases the windows opened so far; the untouched ones still hold their defaults.
      DriverDeviceClose(dev);
      return nullptr;
    }
  }
  dev->capabilities = ReadCapabilities(path);
  return dev;
}

void DriverDeviceClose(DriverDevice* device) {
  if (device == nullptr) return;
  for (DriverDevice::Window& w : device->windows) {
    if (w.userMap) munmap(w.userMap, w.length);
    if (w.base) munmap(w.base, w.length);
    if (w.fd >= 0) close(w.fd);
  }
  delete device;
}

bool DriverIoControl(DriverDevice* device, uint32_t code, const void* in, uint32_t inLength, void* out,
                     uint32_t outLength, uint32_t* returned) {
  if (device == nullptr || returned == nullptr) return false;
  *returned = 0;
  switch (code) {
    case kDrvWindowInfo: {
      // 48 bytes are twelve 32-bit values, two per window.
      if (out == nullptr || outLength < 48) return false;
      uint32_t info[12] = {};
      for (int w = 0; w < 6; ++w) {
        // Lengths go to the even places, capped at UINT32_MAX; the odd places stay 0.
        info[2 * w] = static_cast<uint32_t>(std::min<uint64_t>(device->windows[w].length, UINT32_MAX));
      }
      std::memcpy(out, info, sizeof(info));
      *returned = sizeof(info);
      return true;
    }
    case kDrvRead: return Transfer(device, false, in, inLength, out, outLength, returned);
    case kDrvWrite: return Transfer(device, true, in, inLength, out, outLength, returned);
    case kDrvMapWindow: return MapWindow(device, in, inLength, out, outLength, returned);
    case kDrvUnmapWindow: return UnmapWindow(device, in, inLength);
    case kDrvCapabilities:
      if (out == nullptr || outLength < 4) return false;
      std::memcpy(out, &device->capabilities, 4);
      *returned = 4;
      return true;
    default: return false;
  }
}

}  // namespace zor::platform
