// EtherCAT master: scan and start the network, read the configuration cache
// and print the slaves, then stop.
#include <cstdio>
#include <memory>

#include "demo.h"
#include "ecat_network.h"
#include "virtual_card.h"
#include "zor/zor.h"

namespace {

// The demo's own network: a two-axis and a three-axis drive and an I/O
// coupler with one digital module; the master needs two polls to scan.
void InstallNetwork(zor::sim::VirtualCard& vc) {
  zor::sim::EcatNetworkSpec n;
  n.masterStates = {0, 0, 6};
  n.aliasMode = 1;
  n.di = 16, n.dout = 16;
  n.slaves = {
      zor::sim::EcatSlaveSpec{.devType = 1, .vendorId = 0x1A05, .productCode = 0x2002, .revisionNo = 3, .axes = 2,
                              .aliasNo = 101},
      zor::sim::EcatSlaveSpec{.devType = 1, .vendorId = 0x1A05, .productCode = 0x2003, .revisionNo = 3, .axes = 3,
                              .aliasNo = 102},
      zor::sim::EcatSlaveSpec{.devType = 2, .vendorId = 0x0777, .productCode = 0x0010, .revisionNo = 1, .aliasNo = 200},
  };
  n.dioModules = {{2, 0, 16, 16, 0, 0, 0, 0}};
  zor::sim::EcatNetwork network(vc, n);  // the card's handlers keep the network
}

void EcatDemo(Demo& demo, int16_t card) {
  if (zor::sim::VirtualCard* vc = demo.VirtualCard(card)) InstallNetwork(*vc);
  if (demo.Call("ZOR_ScanCardEcat(card, 5)", ZOR_ScanCardEcat(card, 5)) != 0) return;
  uint32_t status = 0;
  demo.Call("ZOR_GetEcatMasterStsEx(card, &status)", ZOR_GetEcatMasterStsEx(card, &status));
  std::printf("    master status %u\n", static_cast<unsigned>(status));
  auto info = std::make_unique<TEcatInfo>();
  if (demo.Call("ZOR_GetEcatInfo(card, info)", ZOR_GetEcatInfo(card, info.get())) == 0) {
    const TEcatMasterInfo& mi = info->masterInfo;
    std::printf("    %d slaves, %d axes, %d DIO modules (%d inputs, %d outputs)\n", mi.slaveCnt, mi.axisCnt,
                mi.dioModuleCnt, mi.diCnt, mi.doCnt);
    for (int s = 0; s < mi.slaveCnt && s < ZOR_ECAT_SLAVE_MAX; ++s) {
      const TEcatSlaveInfo& si = info->slaveInfo[s];
      std::printf("    slave %d: station 0x%04X alias %u vendor 0x%08X product 0x%08X rev %u, %d axes\n", s,
                  static_cast<unsigned>(si.actStation), static_cast<unsigned>(si.aliasNo),
                  static_cast<unsigned>(si.vendorId), static_cast<unsigned>(si.productCode),
                  static_cast<unsigned>(si.revisionNo), si.axisCnt);
    }
    for (int k = 0; k < mi.axisCnt && k < ZOR_ECAT_AXIS_MAX; ++k) {
      std::printf("    axis channel %d: slave %u slot %u\n", k, static_cast<unsigned>(info->axisMap[k].slave),
                  static_cast<unsigned>(info->axisMap[k].slotIndex));
    }
  }
  demo.Call("ZOR_DelEcatComm(card)", ZOR_DelEcatComm(card));
}

const DemoSection kEcat(40, "ethercat", EcatDemo);

}  // namespace
