// The card's EtherCAT masters as parameters: the first master and the
// second, I/O-only one run the same cache, download and sequence code with
// their own mailboxes, command codes, record shapes and limits.
#pragma once
#include <cstdint>

#include "channel/card_protocol.h"
#include "channel/dsp.h"
#include "trace/trace.h"
#include "zor/zor_ecat.h"

namespace zor {

struct EcatMaster {
  uint8_t index;             // 0 first master, 1 second: the cache slot
  // Communication processor: every command is armBase + its offset below.
  uint32_t armBase;          // 0x200 / 0x400
  uint32_t masterInfoWords;  // N of the master-info request (14: with extRecCnt; 13: without)
  uint32_t slaveInfoWords;   // N of the slave-info request (10: with `reserved`; 9: without)
  uint32_t statusArea;       // status-area bytes of the master status; the error code follows
  uint32_t scanSlavesWords;  // N of the slave rescan (1: no data; 2: word 1 = 0)
  // Motion processor: its mailbox and command codes.
  DspChan dsp;
  uint16_t dspReset;         // reset of the EtherCAT side
  uint16_t dspCycleMode;     // (cycle, mode)
  uint16_t dspBase;          // record downloads at +0 (axis) .. +8 (extension), start +0x11, state +0x15
  uint16_t imageBytesMax;    // bytes of one process-image transfer (the host buffer)
  bool axisTables;           // axis records, extension records and the axis map
  bool resetClearsPlanner;   // a reset marks the card's coordinate systems not set up
  TraceGroup group;          // the Get side's trace group
};

// The master's commands: armBase + an ecat_arm offset, dspBase + an
// ecat_dsp offset.
constexpr uint32_t EcatArmCommand(const EcatMaster& m, uint32_t offset) { return m.armBase + offset; }
constexpr uint16_t EcatDspCommand(const EcatMaster& m, uint16_t offset) {
  return static_cast<uint16_t>(m.dspBase + offset);
}

// Command offsets of the communication processor.
namespace ecat_arm {
inline constexpr uint32_t kInitComm = 0x00, kDelComm = 0x01, kScanSlaves = 0x02, kConfSlaves = 0x03;
inline constexpr uint32_t kGetShm = 0x08, kSetShm = 0x09;
inline constexpr uint32_t kMasterSts = 0x10, kMasterInfo = 0x11, kSlaveInfo = 0x12, kSlaveEcfg = 0x13;
inline constexpr uint32_t kErrCode = 0x18, kSlaveSts = 0x19;
inline constexpr uint32_t kAxisCfg = 0x28, kDioModule = 0x29, kAioModule = 0x2A, kRegModule = 0x2B, kExtRecord = 0x2C;
inline constexpr uint32_t kGetSdo = 0x30, kSetSdo = 0x31, kGetAxSdo = 0x32, kSetAxSdo = 0x33;
inline constexpr uint32_t kCrcErrCnt = 0x36, kClrCrcErrCnt = 0x37, kGetRegVal = 0x38, kSetRegVal = 0x39;
}  // namespace ecat_arm

// Command offsets of the motion processor from dspBase.
namespace ecat_dsp {
inline constexpr uint16_t kAxisCfg = 0x0, kDioModule = 0x2, kAioModule = 0x4, kRegModule = 0x6, kExtRecord = 0x8;
inline constexpr uint16_t kStartComm = 0x11, kCommSts = 0x15;
inline constexpr uint16_t kReadImage = 0x70, kWriteImage = 0x71;
}  // namespace ecat_dsp

inline constexpr EcatMaster kEcatMaster1{
    .index = 0,
    .armBase = 0x200,
    .masterInfoWords = 14,
    .slaveInfoWords = 10,
    .statusArea = bar0::kEcatStatus[0],
    .scanSlavesWords = 1,
    .dsp = DspChan::Cmd,
    .dspReset = 0x44,
    .dspCycleMode = 0x42,
    .dspBase = 0x100,
    .imageBytesMax = 400,
    .axisTables = true,
    .resetClearsPlanner = true,
    .group = TraceGroup::Ecat,
};

inline constexpr EcatMaster kEcatMaster2{
    .index = 1,
    .armBase = 0x400,
    .masterInfoWords = 13,
    .slaveInfoWords = 9,
    .statusArea = bar0::kEcatStatus[1],
    .scanSlavesWords = 2,
    .dsp = DspChan::Pro,
    .dspReset = 0x244,
    .dspCycleMode = 0x241,
    .dspBase = 0x300,
    .imageBytesMax = 40,
    .axisTables = false,
    .resetClearsPlanner = false,
    .group = TraceGroup::HEcat,
};

}  // namespace zor
