// The configuration readers over the card's EtherCAT configuration cache.
#include "ecat/ecat_lookup.h"

#include <algorithm>

#include "ecat/ecat_cache.h"

namespace zor {

namespace {

// Bounds a count reported by the card before it limits an array index: -3 becomes 0, and a value
// above max becomes max.
int16_t Count(int16_t n, int16_t max) { return std::clamp<int16_t>(n, 0, max); }

// Entries of the axis map that the load built: the slaves' axes, in order.
int16_t MapCount(const TEcatInfo& info) {
  // Summed in 32 bits and capped only at the end. Axis counts of 2, -1 and 3 give 5, since a
  // negative count adds nothing.
  int32_t n = 0;
  for (int16_t s = 0; s < Count(info.masterInfo.slaveCnt, ZOR_ECAT_SLAVE_MAX); ++s)
    n += std::max<int16_t>(info.slaveInfo[s].axisCnt, 0);
  return static_cast<int16_t>(std::min<int32_t>(n, ZOR_ECAT_AXIS_MAX));
}

}  // namespace

int32_t EcatLookupNet(const EcatMaster& m, int16_t card, EcatNetView* out) {
  *out = {};
  const TEcatInfo* info = nullptr;
  // On failure the view stays cleared with info null, which makes each reader below return false.
  if (const int32_t rc = EcatCacheLoad(m, card, &info); rc != 0) return rc;
  out->slaveCnt = Count(info->masterInfo.slaveCnt, ZOR_ECAT_SLAVE_MAX);
  out->axisCnt = Count(info->masterInfo.axisCnt, ZOR_ECAT_AXIS_MAX);
  out->aliasMode = info->masterInfo.aliasMode;
  out->info = info;
  out->mapCount = MapCount(*info);
  return 0;
}

bool EcatLookupSlave(const EcatNetView& net, int16_t slave, EcatSlaveView* out) {
  *out = {};
  // The null test covers a view whose load failed. slaveCnt is already clamped to the array size,
  // so it is a sufficient upper bound for the index.
  if (net.info == nullptr || slave < 0 || slave >= net.slaveCnt) return false;
  const TEcatInfo& info = *net.info;
  const TEcatSlaveEcfg& e = info.slaveEcfg[slave];
  out->actStation = info.slaveInfo[slave].actStation;
  out->aliasNo = info.slaveInfo[slave].aliasNo;
  out->rxPdoOfs = e.rxPdoOfs;
  out->txPdoOfs = e.txPdoOfs;
  out->rxPdoCnt = std::min<uint16_t>(e.rxPdoCnt, ZOR_ECAT_PDO_ENTRY_MAX);
  out->txPdoCnt = std::min<uint16_t>(e.txPdoCnt, ZOR_ECAT_PDO_ENTRY_MAX);
  return true;
}

bool EcatLookupPdo(const EcatNetView& net, int16_t slave, PdoDir dir, uint16_t index, uint16_t subIndex,
                   EcatPdoView* out) {
  *out = {};
  EcatSlaveView v;
  if (!EcatLookupSlave(net, slave, &v)) return false;
  const TEcatSlaveEcfg& e = net.info->slaveEcfg[slave];
  const TEcatPdoEntry* list = dir == PdoDir::Rx ? e.rxPdo : e.txPdo;
  // Takes the clipped count from the view, not the record's own, so the scan stays inside the
  // entry array.
  const uint16_t count = dir == PdoDir::Rx ? v.rxPdoCnt : v.txPdoCnt;
  for (uint16_t k = 0; k < count; ++k) {
    const TEcatPdoEntry& p = list[k];
    if (p.index == index && p.subIndex == subIndex) {
      *out = {p.index, p.subIndex, p.dataType, p.bitOffset, p.bitLength};
      return true;
    }
  }
  return false;
}

bool EcatLookupAxisSlot(const EcatNetView& net, int32_t channel, EcatAxisSlot* out) {
  *out = {};
  // Bounded by the built map, whereas the axis record reader below is bounded by axisCnt. The two
  // limits can differ, so a channel may have one and not the other.
  if (net.info == nullptr || channel < 0 || channel >= net.mapCount) return false;
  const TEcatAxisMapEntry& m = net.info->axisMap[channel];
  *out = {m.slave, m.slotIndex, m.aliasNo};
  return true;
}

bool EcatLookupAxisWord8(const EcatNetView& net, int32_t channel, uint16_t* out) {
  *out = 0;
  if (net.info == nullptr || channel < 0 || channel >= net.axisCnt) return false;
  *out = net.info->axisCfg[channel].w[8];
  return true;
}

}  // namespace zor
