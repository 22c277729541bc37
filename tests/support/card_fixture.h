// Test fixture with a virtual card behind the library.
//
//   class PtpTest : public zor::test::CardFixture {};
//   TEST_F(PtpTest, SendsTarget) {
//     ScriptDsp(0x1010, 0, {});                   // status 0, no result words
//     EXPECT_EQ(ZOR_StartPtpMove(0, 1, 2.5, 0), 0u);
//     EXPECT_EQ(DspRequests(), (Requests{Words(0x1010).u16(1).f64(2.5).u16(0)}));
//   }
//
// SetUp starts a virtual card (card number 0) in a fresh device directory,
// points ZOR_DEVICE_DIR at it, resets the library's card state, opens card 0
// through CardDeviceOpen (mapped by default), resets the three mailboxes and
// clears the card's records.  TearDown closes the card, resets the state and
// checks that every request reached the card with a good checksum.
//
// Override Config() for another open option, several cards, or no open:
//   zor::test::CardFixtureConfig Config() const override { return {.option = 1}; }
// For both access modes derive from CardFixtureModes and instantiate with
//   INSTANTIATE_TEST_SUITE_P(Modes, MyTest, zor::test::kBothModes);
//
// Waits that would take seconds on a faulty card run in virtual time:
//   auto clock = UseVirtualTime();   // real clocks come back when it goes
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "virtual_card.h"
#include "zor/zor.h"

namespace zor::test {

using Requests = std::vector<std::vector<uint16_t>>;

// The result an export composes: its identifier over the reason's low half.
constexpr ApiRtn Rtn(ApiId id, uint32_t reason) { return (static_cast<uint32_t>(id) << 16) | (reason & 0xFFFF); }

// Words of a Dsp request or answer, packed as the channel packs them (low word first).
class Words {
 public:
  Words() = default;
  explicit Words(uint16_t command) { u16(command); }
  Words& u16(uint16_t v);
  Words& i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }
  Words& u32(uint32_t v);
  Words& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
  Words& f32(float v);
  Words& f64(double v);
  operator std::vector<uint16_t>() const { return w_; }
  const std::vector<uint16_t>& vec() const { return w_; }

 private:
  std::vector<uint16_t> w_;
};

// Clocks of the library in virtual time: every reading of the performance
// counter advances it by perfStepNs, every tick reading by tickStepMs, and a
// sleep by its length.  One at a time.
class VirtualClock {
 public:
  struct Options {
    uint64_t perfStepNs = 1000000;
    uint32_t tickStart = 0;
    uint32_t tickStepMs = 1;
  };
  VirtualClock() : VirtualClock(Options{}) {}
  explicit VirtualClock(const Options& options);
  ~VirtualClock();
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  uint64_t perfNow() const;
  uint32_t tickNow() const;
  uint32_t ticksElapsed() const;  // since construction, modulo 2^32
  // Called after every reading (on the thread that read) with the value handed out.
  void OnPerfRead(std::function<void(uint64_t perf)> callback);
  void OnTickRead(std::function<void(uint32_t tick)> callback);
};

struct CardFixtureConfig {
  int16_t option = 4;  // CardDeviceOpen option: 0 automatic, 1 driver requests, 4 mapped
  std::vector<sim::CardSetup> cards{sim::CardSetup{}};
  uint16_t card = 0;   // the card index opened
  bool open = true;    // open the card and reset its mailboxes
};

class CardFixture : public ::testing::Test {
 protected:
  virtual CardFixtureConfig Config() const { return {}; }
  void SetUp() override;
  void TearDown() override;

  sim::DeviceDir& Devices() { return *devices_; }
  sim::VirtualCard& Sim(size_t interfacePos = 0) { return devices_->card(interfacePos); }
  int16_t card() const { return static_cast<int16_t>(config_.card); }

  // Dsp: a fixed answer for a command, and the requests as words (command first).
  void ScriptDsp(uint16_t command, uint32_t status, std::vector<uint16_t> words = {}, int mailbox = 0);
  Requests DspRequests(int mailbox = 0);
  // Arm: a fixed answer (status = data word 0, words from data word 1); for
  // an upload command also the data it sends.
  void ScriptArm(uint32_t command, uint32_t status, std::vector<uint32_t> words = {});
  void ScriptArmUpload(uint32_t command, uint32_t status, std::vector<uint32_t> words, std::vector<uint8_t> data);
  std::vector<sim::ArmRequest> ArmRequests();
  // The command codes of those requests, in order.
  std::vector<uint32_t> ArmCommands();
  std::vector<uint16_t> DspCommands(int mailbox = 0);
  void ClearRecords();

  // Virtual time for the library, in step with the card: the card spins,
  // every clock reading waits until the card has looked at its mailboxes
  // again, and the heartbeat advances with every tick reading.
  std::unique_ptr<VirtualClock> UseVirtualTime(const VirtualClock::Options& options = {});

  bool expectGoodChecksums_ = true;  // checked in TearDown

 private:
  CardFixtureConfig config_;
  std::unique_ptr<sim::DeviceDir> devices_;
  std::optional<std::string> savedDeviceDir_;
};

class CardFixtureModes : public CardFixture, public ::testing::WithParamInterface<int16_t> {
 protected:
  CardFixtureConfig Config() const override {
    CardFixtureConfig c;
    c.option = GetParam();
    return c;
  }
};

inline const auto kBothModes = ::testing::Values(int16_t{1}, int16_t{4});

// Points ZOR_DEVICE_DIR somewhere for a scope and resets the library's card
// state on both ends (for tests that build their own device directories).
class ScopedDeviceDir {
 public:
  explicit ScopedDeviceDir(const std::string& path);
  ~ScopedDeviceDir();
  ScopedDeviceDir(const ScopedDeviceDir&) = delete;
  ScopedDeviceDir& operator=(const ScopedDeviceDir&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace zor::test
