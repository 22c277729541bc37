// Drive homing: the homing objects by SDO, and the switches between homing
// mode and cyclic synchronous position mode, watched through the drive's
// mode display.
#include "ecat/ecat_cia402.h"

#include <array>
#include <cstring>

#include "channel/card.h"
#include "channel/lock.h"
#include "ecat/ecat_cia402_rows.h"
#include "ecat/ecat_lookup.h"
#include "ecat/ecat_objects.h"
#include "platform/clock.h"

namespace zor {

namespace rows = ecat_cia402_rows;

namespace {

constexpr uint16_t kModesOfOperation = 0x6060;
constexpr uint16_t kModesDisplay = 0x6061;
constexpr uint16_t kNotInProcessData = 0xFFFF;
// CiA 301: the object does not exist.
constexpr uint32_t kAbortNoObject = 0x06020000;

// A drive of the card's network: its channel and how its mode is set.
struct Drive {
  int16_t card;
  uint16_t axNo;
  int16_t channel;
  bool modeBySdo;  // modes of operation not in the process data
};

int32_t CheckedChannel(int16_t card, uint16_t axNo, bool testChannel, uint16_t* chn) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (const int32_t rc = EcatBondedChannel(card, axNo, chn); rc != 0) return rc;
  if (testChannel && *chn >= AX_NUM_MAX) return ERR_ECAT_AX_INDEX;
  return 0;
}

// The axis check of the mode switches, with the axis record of the channel.
int32_t DriveOf(int16_t card, uint16_t axNo, Drive* d) {
  uint16_t chn = 0;
  if (const int32_t rc = CheckedChannel(card, axNo, true, &chn); rc != 0) return rc;
  EcatNetView net;
  if (const int32_t rc = EcatLookupNet(kEcatMaster1, card, &net); rc != 0) return rc;
  uint16_t word8 = 0;
  if (!EcatLookupAxisWord8(net, chn, &word8)) return ERR_ECAT_AX_INDEX;
  *d = {card, axNo, static_cast<int16_t>(chn), word8 == kNotInProcessData};
  return 0;
}

// One object written by SDO: the card's status, or the abort code when the
// status is 0 but the drive refused.
struct SdoOutcome {
  int32_t result;
  uint32_t abort;
  bool failed() const { return result != 0 || abort != 0; }
};
template <class T>
SdoOutcome WriteObject(int16_t card, int16_t channel, uint16_t index, uint16_t sub, T value) {
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  uint32_t abort = 0;
  const int32_t rc = EcatSetSdo(kEcatMaster1, card, SdoBy::Axis, channel, index, sub, bytes, sizeof(T), &abort);
  return {rc, abort};
}

int32_t SetModeBySdo(const Drive& d, uint16_t mode) {
  return WriteObject(d.card, d.channel, kModesOfOperation, 0, static_cast<uint8_t>(mode)).result;
}

int32_t SetModeDsp(const Drive& d, uint16_t mode) { return dsp::DspBody<rows::kSetHomingModeDsp>(d.card, d.axNo, mode); }

// The drive's mode display: 0 and the value, or the read's failure.
int32_t ReadModeDisplay(const Drive& d, uint8_t* mode) {
  uint32_t size = 0, abort = 0;
  *mode = 0;
  return EcatGetSdo(kEcatMaster1, d.card, SdoBy::Axis, d.channel, kModesDisplay, 0, mode, 1, &size, &abort);
}

enum class SleepAt { BeforeRead, AfterMiss };

// Up to kModePollReads reads for the mode: 0, ERR_ECAT_MODE_READ, or `missed`.
int32_t AwaitMode(const Drive& d, uint16_t mode, SleepAt when, int32_t missed) {
  for (int k = 0; k < kModePollReads; ++k) {
    if (when == SleepAt::BeforeRead) platform::SleepMs(kModePollMs);
    uint8_t shown = 0;
    if (ReadModeDisplay(d, &shown) != 0) return ERR_ECAT_MODE_READ;
    if (shown == mode) return 0;
    if (when == SleepAt::AfterMiss && k + 1 < kModePollReads) platform::SleepMs(kModePollMs);
  }
  return missed;
}

int32_t SwitchToHoming(const Drive& d) {
  if (d.modeBySdo && SetModeBySdo(d, rows::kModeHoming) != 0) return ERR_ECAT_MODE_SDO;
  int32_t rc = SetModeDsp(d, rows::kModeHoming);
  if (rc == 0) rc = AwaitMode(d, rows::kModeHoming, SleepAt::AfterMiss, ERR_ECAT_MODE6_TIMEOUT);
  if (rc == 0) return 0;
  // Back to cyclic position mode; the first failure is what the caller learns.
  if (d.modeBySdo) SetModeBySdo(d, rows::kModeCsp);
  SetModeDsp(d, rows::kModeCsp);
  return rc;
}

int32_t SwitchToCsp(const Drive& d, SleepAt when) {
  if (const int32_t rc = SetModeDsp(d, rows::kModeCsp); rc != 0) return rc;
  if (d.modeBySdo && SetModeBySdo(d, rows::kModeCsp) != 0) return ERR_ECAT_MODE_SDO;
  return AwaitMode(d, rows::kModeCsp, when, ERR_ECAT_MODE8_TIMEOUT);
}

struct HomingValues {
  uint16_t method;
  uint32_t highVel, lowVel, acc;
  int32_t offset;
};

// The homing objects in order; with skipZero the speeds and the acceleration
// are left out when 0.  The first failure ends the writes with its code.
int32_t WriteHomingObjects(int16_t card, int16_t channel, const HomingValues& v, bool skipZero) {
  if (WriteObject(card, channel, 0x6098, 0, static_cast<uint8_t>(v.method)).failed()) return ERR_ECAT_HOME_METHOD_SDO;
  if (!(skipZero && v.highVel == 0) && WriteObject(card, channel, 0x6099, 1, v.highVel).failed())
    return ERR_ECAT_HOME_HIGHVEL_SDO;
  if (!(skipZero && v.lowVel == 0) && WriteObject(card, channel, 0x6099, 2, v.lowVel).failed())
    return ERR_ECAT_HOME_LOWVEL_SDO;
  if (!(skipZero && v.acc == 0)) {
    // A drive without a homing acceleration takes the others all the same.
    const SdoOutcome acc = WriteObject(card, channel, 0x609A, 0, v.acc);
    if (acc.failed() && acc.abort != kAbortNoObject) return ERR_ECAT_HOME_ACC_SDO;
  }
  if (WriteObject(card, channel, 0x607C, 0, v.offset).failed()) return ERR_ECAT_HOME_OFFSET_SDO;
  return 0;
}

}  // namespace

int32_t EcatSetHomingPara(int16_t card, uint16_t axNo, uint16_t method, uint32_t highVel, uint32_t lowVel,
                          uint32_t acc, int32_t offset) {
  uint16_t chn = 0;
  if (const int32_t rc = CheckedChannel(card, axNo, false, &chn); rc != 0) return rc;
  return WriteHomingObjects(card, static_cast<int16_t>(chn), {method, highVel, lowVel, acc, offset}, true);
}

int32_t EcatSetHomingMode(int16_t card, uint16_t axNo) {
  Drive d{};
  if (const int32_t rc = DriveOf(card, axNo, &d); rc != 0) return rc;
  return SwitchToHoming(d);
}

int32_t EcatExitHomingMode(int16_t card, uint16_t axNo) {
  Drive d{};
  if (const int32_t rc = DriveOf(card, axNo, &d); rc != 0) return rc;
  return SwitchToCsp(d, SleepAt::BeforeRead);
}

int32_t EcatStartHoming(int16_t card, uint16_t axNo, const THomingPara* p) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (p == nullptr) return ERR_NULL_ARG;
  Drive d{};
  if (const int32_t rc = DriveOf(card, axNo, &d); rc != 0) return rc;
  if (const int32_t rc = SwitchToHoming(d); rc != 0) return rc;
  const HomingValues v{static_cast<uint16_t>(p->homeMethod), p->highVel, p->lowVel, p->acc, p->offset};
  if (const int32_t rc = WriteHomingObjects(card, d.channel, v, false); rc != 0) return rc;
  return dsp::DspBody<rows::kStartEcatHoming>(card, axNo);
}

int32_t EcatFinishHoming(int16_t card, uint16_t axNo) {
  Drive d{};
  if (const int32_t rc = DriveOf(card, axNo, &d); rc != 0) return rc;
  if (const int32_t rc = dsp::DspBody<rows::kStopEcatHoming>(card, axNo); rc != 0) return rc;
  platform::SleepMs(kModePollMs);
  return SwitchToCsp(d, SleepAt::AfterMiss);
}

int32_t EcatGetProbeContinousData(int16_t card, uint16_t axNo, uint16_t select, uint32_t* pData, uint16_t count) {
  if (pData == nullptr) return ERR_NULL_ARG;
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // The remaining count of each request depends on the answers before it.
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  int32_t remaining = count;
  uint32_t pos = 0;
  do {
    std::array<uint32_t, rows::kProbeChunkMax> chunk{};
    uint16_t n = 0;
    const auto asked = static_cast<uint16_t>(remaining);
    if (const int32_t rc = dsp::DspBody<rows::kProbeDataChunk>(card, axNo, select, asked, chunk.data(), &n); rc != 0)
      return rc;
    if (n > remaining) return ERR_DSP_READ;
    std::memcpy(pData + pos, chunk.data(), sizeof(uint32_t) * n);
    remaining -= n;
    pos += n;
    if (remaining >= 1 && n == 0) return ERR_COUNT_RANGE;
  } while (remaining >= 1);
  return 0;
}

}  // namespace zor
