// An EtherCAT network behind a virtual card: slaves with their axes, PDO
// configuration and registers, I/O modules, and the master's states
// over time.  Installing it gives the card's handlers for the master's
// commands, so that tests and the demo script a network, not answer words.
//
//   zor::sim::EcatNetworkLayout net;
//   net.slaves = {zor::sim::EcatSlaveLayout{.axes = 2}, zor::sim::EcatSlaveLayout{.axes = 3}};
//   net.masterStates = {0, 0, 6};          // two reads "not yet", then running
//   zor::sim::EcatNetwork network(card, net);
//
// The master is a parameter: the second one answers at Arm 0x400.. and on
// the second Dsp mailbox (EcatNetworkLayout::SecondMaster()).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "channel/card_protocol.h"
#include "virtual_card.h"

namespace zor::sim {

struct EcatPdoEntry {
  uint16_t index = 0;
  uint8_t subIndex = 0;
  uint8_t dataType = 0;
  int16_t bitOffset = 0;
  uint16_t bitLength = 0;
};

struct EcatSlaveLayout {
  uint16_t devType = 0;
  uint32_t vendorId = 0;
  uint32_t productCode = 0;
  uint32_t revisionNo = 0;
  uint16_t reserved = 0;
  int16_t axes = 0;
  uint16_t actStation = 0;  // 0: 0x1001 + the slave's number
  uint32_t aliasNo = 0;
  int16_t rxPdoOfs = 0, txPdoOfs = 0;
  std::vector<EcatPdoEntry> rxPdo, txPdo;
  std::array<uint16_t, 3> state{8, 8, 0};  // current, requested, error code
  uint32_t eepromAlias = 0;
  std::array<uint8_t, 0x1000> registers{};
};

struct EcatNetworkLayout {
  // The master's commands.
  uint32_t armBase = 0x200;
  int dspMailbox = 0;
  uint16_t dspBase = 0x100, dspReset = 0x44, dspCycleMode = 0x42;
  uint32_t masterInfoWords = 14, slaveInfoWords = 10;
  uint32_t statusArea = bar0::kEcatStatus[0];
  bool hwConfig = true;  // answers the hardware configuration (Arm 0x0109) and the board state

  // Card: hardware bits (bit 0 the master, bit 2 the local board) and cycle.
  uint32_t hwBits = 0x5;
  uint16_t cycle = 1000;
  // Successive board states (Dsp 0x0401); the last one stays.
  std::vector<uint16_t> boardStates{2};

  // Master: successive statuses after each init (the last one stays).
  std::vector<uint32_t> masterStates{6};
  uint32_t errCode = 0;
  uint32_t cycleTime = 1000;
  uint16_t aliasMode = 0, pdolen = 0;
  int16_t di = 0, dout = 0, ai = 0, ao = 0, regIn = 0, regOut = 0;
  std::vector<EcatSlaveLayout> slaves;
  std::vector<std::array<uint16_t, 34>> axisRecords;  // default: 34 words of axis number * 0x100 + k
  std::vector<std::array<uint16_t, 8>> dioModules;
  std::vector<std::array<uint16_t, 6>> aioModules, regModules;
  std::vector<std::array<uint16_t, 3>> extRecords;
  // Counts reported instead of the real ones (limits of the host).
  std::optional<int16_t> reportSlaveCnt, reportAxisCnt, reportExtRecCnt;

  std::vector<uint8_t> log;  // the EtherCAT log the card uploads
  // Serves the process image (input and output areas of kImageBytes each),
  // every output byte wired back to the input byte at the same offset.
  bool imageLoopback = false;
  static constexpr size_t kImageBytes = 512;

  static EcatNetworkLayout SecondMaster();
};

class EcatNetwork {
 public:
  EcatNetwork(VirtualCard& card, EcatNetworkLayout layout);

  // What the network saw and holds (safe from the test thread).
  bool DspRunning() const;  // the motion processor's EtherCAT side started
  uint16_t StartedPdolen() const;
  int Fetches(uint32_t offset) const;  // Arm requests of armBase + offset so far
  std::vector<uint8_t> FoeFile(uint16_t slave) const;
  std::vector<uint8_t> Shm(uint32_t addr, uint32_t n) const;

  struct State;

 private:
  std::shared_ptr<State> state_;  // shared with the card's handlers
};

}  // namespace zor::sim
