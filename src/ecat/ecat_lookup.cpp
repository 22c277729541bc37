// The configuration readers over a per-card copy of what the card reports
// (master info, slave info, the slaves' PDO configuration blocks and the
// axis records), filled on first use.
#include "ecat/ecat_lookup.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "channel/card.h"
#include "request/arm.h"

namespace zor {

namespace {

constexpr int kSlaveMax = 128;
constexpr int kAxisMax = 64;
constexpr uint32_t kEcfgBytes = 9232;
constexpr uint32_t kAxisCfgBytes = 68;
constexpr uint32_t kPdoEntryBytes = 12;
constexpr uint16_t kPdoEntriesMax = 384;
constexpr uint32_t kRxPdoAt = 16;
constexpr uint32_t kTxPdoAt = 4624;

struct SlaveRecord {
  int16_t axisCnt = 0;
  uint16_t actStation = 0;
  uint32_t aliasNo = 0;
  std::array<uint8_t, kEcfgBytes> ecfg{};
};

struct EcatConfigState : CardHostState {
  bool loaded = false;
  EcatNetView net;
  std::vector<SlaveRecord> slaves;  // slaveCnt of them
  std::array<std::array<uint8_t, kAxisCfgBytes>, kAxisMax> axisCfg{};
  std::array<EcatAxisSlot, kAxisMax> axisMap{};
};

template <class T>
T At(const uint8_t* bytes, uint32_t offset) {
  T v;
  std::memcpy(&v, bytes + offset, sizeof v);
  return v;
}

int32_t Upload(int16_t card, uint32_t command, uint32_t index, uint8_t* into, uint32_t bytes) {
  ArmFifoFrame frame{};
  frame.command = command;
  frame.wordCount = 2;
  frame.data[1] = index;
  frame.bulkLength = bytes;
  frame.hostBuffer = into;
  uint32_t received = 0;
  const int32_t rc = ArmExchangeUpload(card, &frame, &received);
  if (rc != 0) return rc;
  return received == bytes ? 0 : ERR_ARM_UPLOAD;
}

int32_t Fill(int16_t card, EcatConfigState& s) {
  s.net = {};
  s.slaves.clear();
  s.axisMap = {};
  uint32_t master[13] = {};
  if (const int32_t rc = ArmCall(card, {0x211, 14}, ArmOutWords(master, 13)); rc != 0) return rc;
  const auto slaveCnt = static_cast<int16_t>(master[4]);
  const auto axisCnt = static_cast<int16_t>(master[5]);
  if (slaveCnt > kSlaveMax) return 352;
  if (axisCnt > kAxisMax) return 353;
  s.net.aliasMode = static_cast<uint16_t>(master[2]);
  s.net.slaveCnt = slaveCnt < 0 ? 0 : slaveCnt;
  s.net.axisCnt = axisCnt < 0 ? 0 : axisCnt;
  s.slaves.resize(static_cast<size_t>(s.net.slaveCnt));
  for (int16_t k = 0; k < s.net.slaveCnt; ++k) {
    uint32_t info[8] = {};
    if (const int32_t rc = ArmCall(card, {0x212, 10}, ArmIn(k), ArmOutWords(info, 8)); rc != 0) return rc;
    SlaveRecord& r = s.slaves[static_cast<size_t>(k)];
    r.axisCnt = static_cast<int16_t>(info[5]);
    r.actStation = static_cast<uint16_t>(info[6]);
    r.aliasNo = info[7];
  }
  for (int16_t k = 0; k < s.net.slaveCnt; ++k) {
    if (const int32_t rc = Upload(card, 0x213, static_cast<uint32_t>(k), s.slaves[static_cast<size_t>(k)].ecfg.data(),
                                  kEcfgBytes);
        rc != 0)
      return rc;
  }
  for (int16_t k = 0; k < s.net.axisCnt; ++k) {
    if (const int32_t rc = Upload(card, 0x228, static_cast<uint32_t>(k), s.axisCfg[static_cast<size_t>(k)].data(),
                                  kAxisCfgBytes);
        rc != 0)
      return rc;
  }
  int16_t built = 0;
  for (int16_t k = 0; k < s.net.slaveCnt; ++k) {
    const SlaveRecord& r = s.slaves[static_cast<size_t>(k)];
    for (int16_t j = 0; j < r.axisCnt && built < kAxisMax; ++j) {
      s.axisMap[static_cast<size_t>(built++)] = {static_cast<uint16_t>(k), static_cast<uint16_t>(j), r.aliasNo};
    }
  }
  s.net.mapCount = built;
  return 0;
}

EcatConfigState* Loaded(int16_t card) {
  auto& s = CardHost<EcatConfigState>(card);
  return s.loaded ? &s : nullptr;
}

}  // namespace

int32_t EcatLookupNet(int16_t card, EcatNetView* out) {
  *out = {};
  auto& s = CardHost<EcatConfigState>(card);
  if (!s.loaded) {
    if (const int32_t rc = Fill(card, s); rc != 0) return rc;
    s.loaded = true;
  }
  *out = s.net;
  return 0;
}

bool EcatLookupSlave(int16_t card, int16_t slave, EcatSlaveView* out) {
  *out = {};
  const EcatConfigState* s = Loaded(card);
  if (s == nullptr || slave < 0 || slave >= s->net.slaveCnt) return false;
  const SlaveRecord& r = s->slaves[static_cast<size_t>(slave)];
  const uint8_t* e = r.ecfg.data();
  out->actStation = r.actStation;
  out->aliasNo = r.aliasNo;
  out->rxPdoOfs = At<int16_t>(e, 4);
  out->txPdoOfs = At<int16_t>(e, 6);
  out->rxPdoCnt = std::min(At<uint16_t>(e, 12), kPdoEntriesMax);
  out->txPdoCnt = std::min(At<uint16_t>(e, 14), kPdoEntriesMax);
  return true;
}

bool EcatLookupPdo(int16_t card, int16_t slave, PdoDir dir, uint16_t k, EcatPdoView* out) {
  *out = {};
  EcatSlaveView v;
  if (!EcatLookupSlave(card, slave, &v)) return false;
  if (k >= (dir == PdoDir::Rx ? v.rxPdoCnt : v.txPdoCnt)) return false;
  const uint8_t* e = Loaded(card)->slaves[static_cast<size_t>(slave)].ecfg.data() +
                     (dir == PdoDir::Rx ? kRxPdoAt : kTxPdoAt) + kPdoEntryBytes * k;
  out->index = At<uint16_t>(e, 0);
  out->subIndex = e[2];
  out->dataType = e[3];
  out->bitOffset = At<int16_t>(e, 4);
  out->bitLength = At<uint16_t>(e, 8);
  return true;
}

bool EcatLookupAxisSlot(int16_t card, int32_t channel, EcatAxisSlot* out) {
  *out = {};
  const EcatConfigState* s = Loaded(card);
  if (s == nullptr || channel < 0 || channel >= s->net.mapCount) return false;
  *out = s->axisMap[static_cast<size_t>(channel)];
  return true;
}

bool EcatLookupAxisWord8(int16_t card, int32_t channel, uint16_t* out) {
  *out = 0;
  const EcatConfigState* s = Loaded(card);
  if (s == nullptr || channel < 0 || channel >= s->net.axisCnt) return false;
  *out = At<uint16_t>(s->axisCfg[static_cast<size_t>(channel)].data(), 16);
  return true;
}

}  // namespace zor
