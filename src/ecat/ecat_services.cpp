// Master services with host work: register access of runtime length, the
// status-area reads, shared-memory transfers, the log upload and FoE.
#include <cstdio>
#include <cstring>

#include "channel/arm.h"
#include "channel/card.h"
#include "ecat/ecat_ops.h"
#include "request/arm.h"
#include "system/sys.h"

namespace zor {

namespace {

constexpr uint16_t kRegBytesMax = 16;  // four data words of the answer

// N of the register requests: four words of head, four of bytes.
constexpr uint32_t kRegWords = 9;

// The file name as the slave sees it: after the last '/' or '\'.
const char* FoeName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != 0; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  return name;
}

}  // namespace

int32_t EcatGetSlaveRegVal(const EcatMaster& m, int16_t card, uint16_t slave, uint16_t offset, uint16_t length,
                           uint8_t* pData) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  if (length < 1 || length > kRegBytesMax) return ERR_SIZE_RANGE;
  // Word 1 = 0, then slave, offset, length, as in the write; the first
  // master's read has slave, 0.
  const bool slaveFirst = m.index == 0;
  return ArmCall(card, {EcatArmCommand(m, ecat_arm::kGetRegVal), kRegWords}, ArmIn(slaveFirst ? slave : 0u),
                 ArmIn(slaveFirst ? 0u : slave), ArmIn(offset), ArmIn(length), ArmOutBytes(pData, length));
}

int32_t EcatSetSlaveRegVal(const EcatMaster& m, int16_t card, uint16_t slave, uint16_t offset, uint16_t length,
                           const uint8_t* pData) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  if (length < 1 || length > kRegBytesMax) return ERR_SIZE_RANGE;
  // The rest of the last word stays zero.
  return ArmCall(card, {EcatArmCommand(m, ecat_arm::kSetRegVal), kRegWords}, ArmIn(0u), ArmIn(slave), ArmIn(offset),
                 ArmIn(length), ArmInBytes(pData, length));
}

int32_t EcatGetStatusWord(const EcatMaster& m, int16_t card, uint32_t which, uint32_t* out) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (out == nullptr) return ERR_NULL_ARG;
  uint32_t word = 0;
  const int32_t rc = ArmStatusRead(card, m.statusArea + 4 * which, &word, sizeof word);
  if (rc != ERR_ARMCMD_LOCK) *out = word;  // also when the read failed
  return rc;
}

namespace {

// Word 1 the address, word 2 the size, which is also the bulk length.
int32_t ShmFrame(const EcatMaster& m, int16_t card, uint32_t offset, uint32_t addr, int64_t dataSize, const void* p,
                 ArmFifoFrame* frame) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (p == nullptr) return ERR_NULL_ARG;
  if (dataSize < 1 || dataSize > INT32_MAX) return ERR_SIZE_RANGE;
  frame->command = EcatArmCommand(m, offset);
  frame->wordCount = 3;
  frame->data[1] = addr;
  frame->data[2] = static_cast<uint32_t>(dataSize);
  frame->bulkLength = static_cast<uint32_t>(dataSize);
  frame->hostBuffer = static_cast<uint8_t*>(const_cast<void*>(p));  // a download only reads it
  return 0;
}

}  // namespace

int32_t EcatGetShm(const EcatMaster& m, int16_t card, uint32_t addr, int64_t dataSize, uint8_t* pBuf) {
  ArmFifoFrame frame{};
  const int32_t rc = ShmFrame(m, card, ecat_arm::kGetShm, addr, dataSize, pBuf, &frame);
  // The caller's buffer gets the bytes only when all of them came.
  return rc != 0 ? rc : ArmExchangeUploadWhole(card, &frame, pBuf, static_cast<uint32_t>(dataSize));
}

int32_t EcatSetShm(const EcatMaster& m, int16_t card, uint32_t addr, int64_t dataSize, const uint8_t* pBuf) {
  ArmFifoFrame frame{};
  const int32_t rc = ShmFrame(m, card, ecat_arm::kSetShm, addr, dataSize, pBuf, &frame);
  return rc != 0 ? rc : ArmExchange(card, &frame);
}

int32_t EcatUploadLog(int16_t card, const char* pathName) {
  constexpr uint32_t kLogKind = 1;
  constexpr uint32_t kLogUpload = 0x0104;
  return SysUploadToFile(card, kLogKind, kLogUpload, kLogKind, pathName);
}

int32_t EcatFoeDownloadFile(int16_t card, uint16_t slave, uint32_t password, const char* pathName) {
  constexpr uint32_t kFoeDownload = 0x0261;
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pathName == nullptr) return ERR_NULL_ARG;
  const char* name = FoeName(pathName);
  const size_t nameLen = std::strlen(name);
  // A name is sent whole or not at all: a cut one would name another file.
  if (nameLen > kFoeNameMax) return ERR_SIZE_RANGE;
  DownloadFile file;
  const int32_t rc = SysReadDownloadFile(pathName, &file);
  if (rc != 0) {
    if (rc == ERR_FILE_OPEN) std::printf("open file failed %s \n", pathName);
    return rc;
  }
  std::printf("name is %s  len is %d \n", name, static_cast<int>(nameLen));
  ArmFifoFrame frame{};
  frame.command = kFoeDownload;
  frame.wordCount = static_cast<uint32_t>((nameLen + 3) / 4 + 3);
  frame.data[1] = slave;
  frame.data[2] = password;
  std::memcpy(&frame.data[3], name, nameLen);
  frame.bulkLength = file.size;
  frame.hostBuffer = file.data.get();
  return ArmExchange(card, &frame);
}

}  // namespace zor
