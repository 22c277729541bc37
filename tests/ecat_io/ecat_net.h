// A network configuration for the virtual card to report: the master
// record, the slaves' records and PDO blocks and the axis records, answered
// through the commands that the library's configuration load sends.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "card_fixture.h"
#include "virtual_card.h"

namespace zor::test {

struct PdoEntry {
  uint16_t index;
  uint8_t subIndex;
  uint8_t dataType;
  int16_t bitOffset;
  uint16_t bitLength;
};

struct SlaveLayout {
  int16_t axisCnt = 0;
  uint16_t actStation = 0;
  uint32_t aliasNo = 0;
  int16_t rxPdoOfs = 0;
  int16_t txPdoOfs = 0;
  std::vector<PdoEntry> rx, tx;
};

struct NetLayout {
  uint16_t aliasMode = 1;
  std::vector<SlaveLayout> slaves;
  int16_t axisCnt = -1;               // -1: the slaves' axes added up
  std::vector<uint16_t> axisWord8;    // per axis record (default 0: mode in the process data)
};

inline std::vector<uint8_t> EcfgBlock(const SlaveLayout& s) {
  std::vector<uint8_t> b(9232, 0);
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
  put16(4, static_cast<uint16_t>(s.rxPdoOfs));
  put16(6, static_cast<uint16_t>(s.txPdoOfs));
  put16(12, static_cast<uint16_t>(s.rx.size()));
  put16(14, static_cast<uint16_t>(s.tx.size()));
  auto entries = [&](size_t at, const std::vector<PdoEntry>& list) {
    for (size_t k = 0; k < list.size(); ++k) {
      const size_t e = at + 12 * k;
      put16(e, list[k].index);
      b[e + 2] = list[k].subIndex;
      b[e + 3] = list[k].dataType;
      put16(e + 4, static_cast<uint16_t>(list[k].bitOffset));
      put16(e + 8, list[k].bitLength);
    }
  };
  entries(16, s.rx);
  entries(4624, s.tx);
  return b;
}

// Installs the answers on the card.
inline void ScriptNetwork(sim::VirtualCard& card, const NetLayout& net) {
  int16_t axes = 0;
  for (const SlaveLayout& s : net.slaves) axes = static_cast<int16_t>(axes + s.axisCnt);
  if (net.axisCnt >= 0) axes = net.axisCnt;
  const auto slaveCnt = static_cast<uint32_t>(net.slaves.size());
  card.OnArm(0x211, [=](const sim::ArmRequest&) {
    return sim::ArmAnswer{0, {1000, 0, net.aliasMode, 0, slaveCnt, static_cast<uint32_t>(axes), 0, 0, 0, 0, 0, 0, 0}, {}};
  });
  card.OnArm(0x212, [=](const sim::ArmRequest& r) {
    const SlaveLayout& s = net.slaves.at(r.data[1]);
    return sim::ArmAnswer{0,
                          {r.data[1], 1, 2, 3, 4, 0, static_cast<uint32_t>(s.axisCnt), s.actStation, s.aliasNo},
                          {}};
  });
  card.OnArmUpload(0x213, [=](const sim::ArmRequest& r) {
    return sim::ArmAnswer{0, {}, EcfgBlock(net.slaves.at(r.data[1]))};
  });
  card.OnArmUpload(0x228, [=](const sim::ArmRequest& r) {
    std::vector<uint8_t> rec(68, 0);
    const uint16_t w8 = r.data[1] < net.axisWord8.size() ? net.axisWord8[r.data[1]] : 0;
    std::memcpy(&rec[16], &w8, 2);
    return sim::ArmAnswer{0, {}, rec};
  });
}

}  // namespace zor::test
