// EtherCAT master: scan and start the network, read the configuration cache
// and print the slaves, then stop.
#include <cstdio>
#include <memory>

#include "demo.h"
#include "zor/zor.h"

namespace {

// After a good scan, later failures only mark the demo as failed, so control still reaches
// ZOR_DelEcatComm at the end.
void EcatDemo(Demo& demo, int16_t card) {
  // Without a network there is nothing to read or stop, so a failed scan skips the rest of the
  // section; the other sections still run.
  if (demo.Call("ZOR_ScanCardEcat(card, 5)", ZOR_ScanCardEcat(card, 5)) != 0) return;
  uint32_t status = 0;
  demo.Call("ZOR_GetEcatMasterStsEx(card, &status)", ZOR_GetEcatMasterStsEx(card, &status));
  std::printf("    master status %u\n", static_cast<unsigned>(status));
  // Kept on the heap because it holds tables for every possible slave and axis; make_unique also
  // zeroes it.
  auto info = std::make_unique<TEcatInfo>();
  if (demo.Call("ZOR_GetEcatInfo(card, info)", ZOR_GetEcatInfo(card, info.get())) == 0) {
    const TEcatMasterInfo& mi = info->masterInfo;
    std::printf("    %d slaves, %d axes, %d DIO modules (%d inputs, %d outputs)\n", mi.slaveCnt, mi.axisCnt,
                mi.dioModuleCnt, mi.diCnt, mi.doCnt);
    // The count is reported by the card, so it is also capped at the array size. With more slaves
    // than that, the line above still shows the full number.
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
