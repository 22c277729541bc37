// File transfers of the communication processor (device configuration,
// firmware, uploads into files) and the user store.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <new>
#include <string>

#include "request/arm.h"
#include "system/sys.h"

namespace zor {

namespace {

struct FileCloser {
  std::FILE* f;
  ~FileCloser() {
    if (f != nullptr) std::fclose(f);
  }
};

std::unique_ptr<uint8_t[]> AllocZeroed(uint32_t bytes) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes == 0 ? 1 : bytes]());
}

// A name next to path that no other writer uses at the same moment.
std::string TempNameFor(const char* path) {
  static std::atomic<uint32_t> serial{0};
  const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  char tail[48];
  std::snprintf(tail, sizeof tail, ".part%llx.%x", now, static_cast<unsigned>(serial.fetch_add(1)));
  return std::string(path) + tail;
}

int32_t DownloadFromFile(CardIdx card, uint32_t command, uint32_t lengthWord, const char* path) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (path == nullptr) return ERR_NULL_ARG;
  DownloadFile file;
  const int32_t rc = SysReadDownloadFile(path, &file);
  if (rc != 0) return rc;
  ArmFifoFrame frame{};
  frame.command = command;
  frame.wordCount = 2;
  frame.data[lengthWord] = file.size;
  frame.bulkLength = file.size;
  frame.hostBuffer = file.data.get();
  return ArmExchange(card, &frame);
}

}  // namespace

int32_t SysReadDownloadFile(const char* path, DownloadFile* out) {
  if (path == nullptr || out == nullptr) return ERR_NULL_ARG;
  FileCloser file{std::fopen(path, "rb")};
  if (file.f == nullptr) return ERR_FILE_OPEN;
  if (std::fseek(file.f, 0, SEEK_END) != 0) return ERR_FILE_OPEN;
  const long length = std::ftell(file.f);
  if (length < 0 || std::fseek(file.f, 0, SEEK_SET) != 0) return ERR_FILE_OPEN;
  const auto n = static_cast<unsigned long>(length);
  if (((n + 3ul) & ~3ul) > kDownloadMaxBytes) return ERR_FILE_SIZE;
  const auto padded = static_cast<uint32_t>((n + 3ul) & ~3ul);
  auto data = AllocZeroed(padded);
  if (!data) return ERR_NO_MEMORY;
  const size_t got = n == 0 ? 0 : std::fread(data.get(), 1, n, file.f);
  if (got != n) {
    // Nothing of a file that reads short goes to the card.
    std::printf("fread_len is %lld  file_len is %d \n", static_cast<long long>(got), static_cast<int>(n));
    return ERR_FILE_OPEN;
  }
  out->data = std::move(data);
  out->size = static_cast<uint32_t>(n);
  return 0;
}

int32_t SysWriteWholeFile(const char* path, const uint8_t* bytes, uint32_t size) {
  if (path == nullptr || (bytes == nullptr && size != 0)) return ERR_NULL_ARG;
  std::string temp;
  std::FILE* f = nullptr;
  for (int attempt = 0; attempt < 4 && f == nullptr; ++attempt) {
    temp = TempNameFor(path);
    f = std::fopen(temp.c_str(), "wbx");  // never an existing file
  }
  if (f == nullptr) return ERR_FILE_OPEN;
  bool ok = size == 0 || std::fwrite(bytes, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path) == 0;
  if (!ok) {
    std::remove(temp.c_str());
    return ERR_FILE_OPEN;
  }
  return 0;
}

int32_t SysUploadToFile(CardIdx card, uint32_t kind, uint32_t uploadCommand, uint32_t uploadWord1,
                        const char* path) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (path == nullptr) return ERR_NULL_ARG;
  auto buffer = AllocZeroed(kUploadMaxBytes);
  if (!buffer) return ERR_NO_MEMORY;
  uint32_t size = 0;
  {
    // The upload's length comes from the size query: one hold of the mailbox.
    CardLockGuard lock(card, CardMutexSlot::ArmFifo);
    if (lock.code() != 0) return lock.code();
    ArmFifoFrame query{};
    query.command = 0x0100;
    query.wordCount = 3;
    query.data[1] = kind;
    int32_t rc = ArmExchange(card, &query);
    if (rc != 0) return rc;
    size = query.data[2];
    if (size == 0) return ERR_UPLOAD_EMPTY;
    if (size > kUploadMaxBytes) return ERR_FILE_SIZE;
    ArmFifoFrame upload{};
    upload.command = uploadCommand;
    upload.wordCount = 2;
    upload.data[1] = uploadWord1;
    upload.bulkLength = size;
    upload.hostBuffer = buffer.get();
    uint32_t received = 0;
    rc = ArmExchangeUpload(card, &upload, &received);
    if (rc != 0) return rc;
    if (received != size) return ERR_ARM_UPLOAD;
  }
  return SysWriteWholeFile(path, buffer.get(), size);
}

int32_t SysUploadDeviceConfig(CardIdx card, const char* path) {
  return SysUploadToFile(card, 0, 0x0102, kUploadMaxBytes, path);
}

int32_t SysDownloadDeviceConfig(CardIdx card, const char* path) { return DownloadFromFile(card, 0x0101, 0, path); }

int32_t SysDownloadSysFwFile(CardIdx card, const char* path) { return DownloadFromFile(card, 0x0120, 1, path); }

namespace {

// Store commands: word 1 the store offset, word 2 the length, which is also
// the bulk transfer's length (download) or the host buffer's capacity (upload).
ArmFifoFrame StoreFrame(uint32_t command, uint32_t storeOffset, uint8_t* data, uint32_t len) {
  ArmFifoFrame frame{};
  frame.command = command;
  frame.wordCount = 3;
  frame.data[1] = storeOffset;
  frame.data[2] = len;
  frame.bulkLength = len;
  frame.hostBuffer = data;
  return frame;
}

}  // namespace

int32_t SysWriteUserStore(CardIdx card, uint32_t storeOffset, const uint8_t* pData, uint32_t len) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  // The host buffer of a download is only read.
  ArmFifoFrame frame = StoreFrame(0x0114, storeOffset, const_cast<uint8_t*>(pData), len);
  return ArmExchange(card, &frame);
}

int32_t SysReadUserStore(CardIdx card, uint32_t storeOffset, uint8_t* pData, uint32_t len) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  ArmFifoFrame frame = StoreFrame(0x0113, storeOffset, pData, len);
  uint32_t received = 0;
  const int32_t rc = ArmExchangeUpload(card, &frame, &received);
  if (rc != 0) return rc;
  return received == len ? 0 : ERR_ARM_UPLOAD;
}

namespace {

int32_t CheckUserData(CardIdx card, int16_t offset, const void* p, int16_t len) {
  if (len < 1 || len > kUserStoreBytes) return ERR_SIZE_RANGE;
  if (offset < 0 || offset + len > kUserStoreBytes) return ERR_OFFSET_RANGE;
  if (p == nullptr) return ERR_NULL_ARG;
  if (card < 0) return ERR_CARD_INDEX;
  return 0;
}

}  // namespace

int32_t SysWriteUserData(CardIdx card, int16_t offset, const uint8_t* pCode, int16_t len) {
  const int32_t rc = CheckUserData(card, offset, pCode, len);
  if (rc != 0) return rc;
  return SysWriteUserStore(card, kUserStoreBase + static_cast<uint32_t>(offset), pCode, static_cast<uint32_t>(len));
}

int32_t SysReadUserData(CardIdx card, int16_t offset, uint8_t* pCodeArray, int16_t len) {
  int32_t rc = CheckUserData(card, offset, pCodeArray, len);
  if (rc != 0) return rc;
  uint8_t staging[kUserStoreBytes] = {};
  rc = SysReadUserStore(card, kUserStoreBase + static_cast<uint32_t>(offset), staging, static_cast<uint32_t>(len));
  if (rc == 0) std::memcpy(pCodeArray, staging, static_cast<size_t>(len));
  return rc;
}

}  // namespace zor
