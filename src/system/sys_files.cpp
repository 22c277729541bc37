// File transfers of the communication processor (device configuration,
// firmware, uploads into files) and the user store.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/files.h"
#include "request/arm.h"
#include "system/sys.h"

namespace zor {

namespace {

// The trailing () zeroes the bytes, and nothrow turns a failed allocation into null, which callers
// must test. A request for 0 bytes still gets one, so an empty file has a buffer.
std::unique_ptr<uint8_t[]> AllocZeroed(uint32_t bytes) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes == 0 ? 1 : bytes]());
}

// lengthWord is the index of the data word that carries the file size: 0 for the device
// configuration, 1 for the firmware. The file is read completely before the exchange, so an
// unreadable or oversized file fails before the card sees a command.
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
  // Only borrowed: file owns the bytes and outlives the exchange.
  frame.hostBuffer = file.data.get();
  return ArmExchange(card, &frame);
}

}  // namespace

// Fills out only on success; each error returns before out is touched.
int32_t SysReadDownloadFile(const char* path, DownloadFile* out) {
  if (path == nullptr || out == nullptr) return ERR_NULL_ARG;
  std::vector<uint8_t> bytes;
  platform::FileReadInfo info;
  const platform::FileStatus read = platform::ReadWholeFile(path, &bytes, kDownloadMaxBytes, &info);
  // Nothing of a file that reads short goes to the card.
  if (read == platform::FileStatus::Open && info.got < info.size)
    std::printf("fread_len is %lld  file_len is %d \n", static_cast<long long>(info.got), static_cast<int>(info.size));
  if (const int32_t rc = platform::FileReadCode(read, ERR_FILE_OPEN); rc != 0) return rc;
  const size_t n = bytes.size();
  // The rounded size is tested, since that is what gets allocated below.
  if (((n + 3u) & ~size_t{3}) > kDownloadMaxBytes) return ERR_FILE_SIZE;
  // The card takes whole words: the tail is padded with zeros.
  auto data = AllocZeroed(static_cast<uint32_t>((n + 3u) & ~size_t{3}));
  if (!data) return ERR_NO_MEMORY;
  if (n > 0) std::memcpy(data.get(), bytes.data(), n);
  out->data = std::move(data);
  // The unpadded length: a 5-byte file gets an 8-byte buffer but reports 5.
  out->size = static_cast<uint32_t>(n);
  return 0;
}

int32_t SysWriteWholeFile(const char* path, const uint8_t* bytes, uint32_t size) {
  if (path == nullptr || (bytes == nullptr && size != 0)) return ERR_NULL_ARG;
  return platform::WriteWholeFile(path, bytes, size) ? 0 : ERR_FILE_OPEN;
}

// Asks for the size of kind with 0x0100, uploads into memory, then writes the file. Nothing is
// written to path unless the upload arrived whole.
int32_t SysUploadToFile(CardIdx card, uint32_t kind, uint32_t uploadCommand, uint32_t uploadWord1,
                        const char* path) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (path == nullptr) return ERR_NULL_ARG;
  // Taken at full capacity because the size becomes known only while the lock is held.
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
    // The answer comes back in the frame that carried the query.
    size = query.data[2];
    if (size == 0) return ERR_UPLOAD_EMPTY;
    // The buffer holds kUploadMaxBytes, so a larger size has to stop before the transfer.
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
  // Runs after the guard's scope has ended, so slow disk work does not hold the mailbox.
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

// storeOffset goes to the card as given, and neither it nor len is range-checked here;
// SysWriteUserData does that for the user area.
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
  return ArmExchangeUploadWhole(card, &frame, pData, len);
}

namespace {

// Reports the first failure in the order length, offset, pointer, card. The card test refuses only
// negative values; CardIndexValid in the store calls decides the rest.
int32_t CheckUserData(CardIdx card, int16_t offset, const void* p, int16_t len) {
  if (len < 1 || len > kUserStoreBytes) return ERR_SIZE_RANGE;
  // The sum is computed as int, so two int16_t values cannot wrap: 32767 + 1 gives 32768 and is
  // compared as such.
  if (offset < 0 || offset + len > kUserStoreBytes) return ERR_OFFSET_RANGE;
  if (p == nullptr) return ERR_NULL_ARG;
  if (card < 0) return ERR_CARD_INDEX;
  return 0;
}

}  // namespace

int32_t SysWriteUserData(CardIdx card, int16_t offset, const uint8_t* pCode, int16_t len) {
  const int32_t rc = CheckUserData(card, offset, pCode, len);
  if (rc != 0) return rc;
  // offset is relative to kUserStoreBase and is known to be non-negative here, so the cast keeps
  // its value.
  return SysWriteUserStore(card, kUserStoreBase + static_cast<uint32_t>(offset), pCode, static_cast<uint32_t>(len));
}

int32_t SysReadUserData(CardIdx card, int16_t offset, uint8_t* pCodeArray, int16_t len) {
  int32_t rc = CheckUserData(card, offset, pCodeArray, len);
  if (rc != 0) return rc;
  return SysReadUserStore(card, kUserStoreBase + static_cast<uint32_t>(offset), pCodeArray, static_cast<uint32_t>(len));
}

}  // namespace zor
