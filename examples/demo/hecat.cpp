// The second EtherCAT master: scan and start its I/O network, read the
// cache, write two output entries of the coupler by their objects and read
// them back from its inputs (whole byte and nibble), then stop.
#include <cstdio>
#include <memory>

#include "demo.h"
#include "zor/zor.h"

namespace {

// Outputs are written before the inputs are read, since the inputs are expected to show what was
// written. The stop at the end is reached even if a call in between fails.
void HEcatDemo(Demo& demo, int16_t card) {
  if (demo.Call("ZOR_H_ScanCardEcat(card, 5)", ZOR_H_ScanCardEcat(card, 5)) != 0) return;
  uint32_t status = 0;
  if (demo.Call("ZOR_H_GetEcatMasterSts(card, &status)", ZOR_H_GetEcatMasterSts(card, &status)) == 0) {
    std::printf("    master status %u\n", static_cast<unsigned>(status));
  }
  // Holds per-slave tables, so it lives on the heap, zeroed by make_unique.
  auto info = std::make_unique<THEcatInfo>();
  if (demo.Call("ZOR_H_GetEcatInfo(card, info)", ZOR_H_GetEcatInfo(card, info.get())) == 0) {
    const TEcatMasterInfo& mi = info->masterInfo;
    std::printf("    %d slaves, %d inputs, %d outputs\n", mi.slaveCnt, mi.diCnt, mi.doCnt);
    for (int s = 0; s < mi.slaveCnt && s < ZOR_ECAT_SLAVE_MAX; ++s) {
      // Rx and Tx are named from the slave's side: what the slave receives is an output of the
      // master, hence rxPdoCnt is printed as outputs.
      const TEcatSlaveEcfg& e = info->slaveEcfg[s];
      std::printf("    slave %d: product 0x%08X, %u output and %u input PDO entries\n", s,
                  static_cast<unsigned>(info->slaveInfo[s].productCode), static_cast<unsigned>(e.rxPdoCnt),
                  static_cast<unsigned>(e.txPdoCnt));
    }
  }

  // The first entry takes a whole byte and the second four bits, so the second value must not
  // exceed 0xF.
  const uint8_t pattern = 0x5A, nibble = 0x9;
  demo.Call("ZOR_H_SetEcatSlavePdoData(card, 0, 0x7000, 1, {0x5A})",
            ZOR_H_SetEcatSlavePdoData(card, 0, 0x7000, 1, &pattern));
  demo.Call("ZOR_H_SetEcatSlavePdoData(card, 0, 0x7000, 2, {0x9})",
            ZOR_H_SetEcatSlavePdoData(card, 0, 0x7000, 2, &nibble));
  uint8_t in1 = 0, in2 = 0, raw[2] = {};
  // The second read is sent only if the first one worked, and the line is printed only when both
  // values are real. They are shown, not compared with 0x5A and 0x9.
  if (demo.Call("ZOR_H_GetEcatSlavePdoData(card, 0, 0x6000, 1, &in1)",
                ZOR_H_GetEcatSlavePdoData(card, 0, 0x6000, 1, &in1)) == 0 &&
      demo.Call("ZOR_H_GetEcatSlavePdoData(card, 0, 0x6000, 2, &in2)",
                ZOR_H_GetEcatSlavePdoData(card, 0, 0x6000, 2, &in2)) == 0) {
    std::printf("    inputs 0x6000:1 = 0x%02X, 0x6000:2 = 0x%X\n", in1, in2);
  }
  // The two entries together take 8 + 4 = 12 bits, so two bytes are read; raw must have room for
  // as many bytes as are asked for.
  if (demo.Call("ZOR_H_GetEcatTxData(card, 0, 2, raw)", ZOR_H_GetEcatTxData(card, 0, 2, raw)) == 0) {
    std::printf("    input image 0x%02X 0x%02X\n", raw[0], raw[1]);
  }
  demo.Call("ZOR_H_DelEcatComm(card)", ZOR_H_DelEcatComm(card));
}

const DemoSection kHEcat(45, "second ethercat master", HEcatDemo);

}  // namespace
