/*
 * Puts the library on a simulated card and, when a test asks for it, on simulated time. SetUp
 * points ZOR_DEVICE_DIR at the simulator's directory before anything is opened, and TearDown
 * undoes this in reverse; ScopedDeviceDir does the same for a directory the test supplies. The
 * scripting and request methods talk to the card at interface position 0. The clock hooks are
 * plain functions, so they reach their state through g_clock, which is valid only while a
 * VirtualClock exists.
 */
#include "card_fixture.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "channel/arm.h"
#include "channel/card.h"
#include "channel/device.h"
#include "channel/dsp.h"
#include "platform/clock.h"

namespace zor::test {

namespace {

// An empty optional stands for an unset variable, in the argument and in the result, so passing
// the result back restores the earlier state exactly. The old value is copied before setenv, which
// may invalidate the pointer from getenv.
std::optional<std::string> SwapDeviceDir(const std::optional<std::string>& value) {
  std::optional<std::string> old;
  if (const char* v = std::getenv("ZOR_DEVICE_DIR")) old = v;
  if (value) {
    setenv("ZOR_DEVICE_DIR", value->c_str(), 1);
  } else {
    unsetenv("ZOR_DEVICE_DIR");
  }
  return old;
}

template <typename T>
void Append(std::vector<uint16_t>* w, T v) {
  // T must have an even size, or its last byte would have no room. On a little-endian host
  // 0x00012345 becomes 0x2345, then 0x0001.
  uint16_t parts[sizeof(T) / 2];
  std::memcpy(parts, &v, sizeof(T));
  w->insert(w->end(), parts, parts + sizeof(T) / 2);
}

// Virtual clock state: the library's hooks are plain functions.
struct ClockState {
  std::atomic<uint64_t> perf{0};
  std::atomic<uint32_t> tick{0};
  uint32_t tickStart = 0;
  uint64_t perfStep = 0;
  uint32_t tickStep = 0;
  std::function<void(uint64_t)> onPerf;
  std::function<void(uint32_t)> onTick;
};
ClockState* g_clock = nullptr;

uint64_t VirtualPerf() {
  // fetch_add returns the value before the step, so the step is added again: with a step of
  // 1000000 the first reading is 1000000. Being atomic, it loses no step when several threads read
  // at once.
  const uint64_t now = g_clock->perf.fetch_add(g_clock->perfStep) + g_clock->perfStep;
  if (g_clock->onPerf) g_clock->onPerf(now);
  return now;
}

// One count is one nanosecond, which is what perfStepNs and the factor in VirtualSleep rely on.
uint64_t VirtualFrequency() { return 1000000000u; }

uint32_t VirtualTick() {
  const uint32_t now = g_clock->tick.fetch_add(g_clock->tickStep) + g_clock->tickStep;
  if (g_clock->onTick) g_clock->onTick(now);
  return now;
}

void VirtualSleep(uint32_t ms) {
  g_clock->tick.fetch_add(ms);
  // Widened before multiplying, since 5000 ms is already 5000000000 counts, more than 32 bits
  // hold. A sleep moves both clocks but runs neither callback.
  g_clock->perf.fetch_add(uint64_t{ms} * 1000000u);
}

}  // namespace

// ---------------------------------------------------------------- Words

Words& Words::u16(uint16_t v) {
  w_.push_back(v);
  return *this;
}
Words& Words::u32(uint32_t v) {
  Append(&w_, v);
  return *this;
}
Words& Words::f32(float v) {
  Append(&w_, v);
  return *this;
}
Words& Words::f64(double v) {
  Append(&w_, v);
  return *this;
}

// ---------------------------------------------------------------- VirtualClock

VirtualClock::VirtualClock(const Options& options) {
  // The state has to exist before the hooks go in, because they use g_clock without a null check.
  g_clock = new ClockState;
  g_clock->tick = options.tickStart;
  g_clock->tickStart = options.tickStart;
  g_clock->perfStep = options.perfStepNs;
  g_clock->tickStep = options.tickStepMs;
  platform::ClockHooks hooks;
  hooks.perfCounter = VirtualPerf;
  hooks.perfFrequency = VirtualFrequency;
  hooks.tickCount = VirtualTick;
  hooks.sleepMs = VirtualSleep;
  platform::SetClockHooks(&hooks);
}

VirtualClock::~VirtualClock() {
  // The hooks come out before the state is freed; a reading in between would otherwise use a
  // deleted g_clock.
  platform::SetClockHooks(nullptr);
  delete g_clock;
  g_clock = nullptr;
}

uint64_t VirtualClock::perfNow() const { return g_clock->perf; }
uint32_t VirtualClock::tickNow() const { return g_clock->tick; }
// Unsigned subtraction stays right across a wrap: from 0xFFFFFFF0 to 0x00000010 it gives 0x20.
uint32_t VirtualClock::ticksElapsed() const { return g_clock->tick - g_clock->tickStart; }
void VirtualClock::OnPerfRead(std::function<void(uint64_t)> callback) { g_clock->onPerf = std::move(callback); }
void VirtualClock::OnTickRead(std::function<void(uint32_t)> callback) { g_clock->onTick = std::move(callback); }

// ---------------------------------------------------------------- fixture

void CardFixture::SetUp() {
  config_ = Config();
  devices_ = std::make_unique<sim::DeviceDir>(config_.cards);
  savedDeviceDir_ = SwapDeviceDir(devices_->path());
  CardStateResetForTest();
  if (config_.open) {
    CardDeviceEntry* entry = nullptr;
    ASSERT_EQ(CardDeviceOpen(config_.card, &entry, config_.option), 0);
    const auto c = card();
    ASSERT_EQ(DspCmdReset(c), 0);
    ASSERT_EQ(DspCmdProReset(c), 0);
    ASSERT_EQ(ArmFifoReset(config_.card), 0);
  }
  // Drops what opening and resetting sent, on every simulated card, so a test sees only its own
  // requests.
  for (size_t i = 0; i < devices_->size(); ++i) devices_->card(i).ClearRecords();
}

void CardFixture::TearDown() {
  // The library's card state goes first, while the simulated devices and their directory still
  // exist. googletest runs TearDown even after a failed SetUp, hence the null check on devices_
  // below.
  CardStateResetForTest();
  if (devices_ && expectGoodChecksums_) {
    for (size_t i = 0; i < devices_->size(); ++i) {
      for (const sim::DspRequest& r : devices_->card(i).DspRequests()) {
        EXPECT_TRUE(r.checksumOk) << "Dsp request 0x" << std::hex << r.command << " had a bad checksum";
      }
      for (const sim::ArmRequest& r : devices_->card(i).ArmRequests()) {
        EXPECT_TRUE(r.checksumOk) << "Arm request 0x" << std::hex << r.command << " had a bad checksum";
      }
    }
  }
  devices_.reset();
  SwapDeviceDir(savedDeviceDir_);
}

void CardFixture::ScriptDsp(uint16_t command, uint32_t status, std::vector<uint16_t> words, int mailbox) {
  // The handler owns copies of status and words, as it runs long after this call has returned, and
  // gives the same answer to each such request.
  Sim().OnDsp(
      command, [status, words](const sim::DspRequest&) { return sim::DspAnswer{status, words}; }, mailbox);
}

Requests CardFixture::DspRequests(int mailbox) {
  Requests out;
  for (const sim::DspRequest& r : Sim().DspRequests(mailbox)) out.push_back(r.words);
  return out;
}

void CardFixture::ScriptArm(uint32_t command, uint32_t status, std::vector<uint32_t> words) {
  Sim().OnArm(command, [status, words](const sim::ArmRequest&) { return sim::ArmAnswer{status, words, {}}; });
}

void CardFixture::ScriptArmUpload(uint32_t command, uint32_t status, std::vector<uint32_t> words,
                                  std::vector<uint8_t> data) {
  Sim().OnArmUpload(command, [status, words, data](const sim::ArmRequest&) {
    return sim::ArmAnswer{status, words, data};
  });
}

std::vector<sim::ArmRequest> CardFixture::ArmRequests() { return Sim().ArmRequests(); }

std::vector<uint32_t> CardFixture::ArmCommands() {
  std::vector<uint32_t> out;
  for (const sim::ArmRequest& r : ArmRequests()) out.push_back(r.command);
  return out;
}

std::vector<uint16_t> CardFixture::DspCommands(int mailbox) {
  std::vector<uint16_t> out;
  for (const std::vector<uint16_t>& r : DspRequests(mailbox)) out.push_back(r[0]);
  return out;
}

void CardFixture::ClearRecords() { Sim().ClearRecords(); }

std::unique_ptr<VirtualClock> CardFixture::UseVirtualTime(const VirtualClock::Options& options) {
  auto clock = std::make_unique<VirtualClock>(options);
  // The callbacks keep this raw pointer, so the clock must be gone before TearDown destroys the
  // devices. A clock held in a local of the test body is.
  sim::VirtualCard* card = &Sim();
  card->SetSpin(true);
  // Virtual time moves only when it is read or slept on, so a polling loop could reach its timeout
  // before the card's side had run at all. Waiting inside each reading ties the two together.
  clock->OnPerfRead([card](uint64_t) { card->AwaitRounds(0); });
  clock->OnTickRead([card](uint32_t) {
    card->BumpHeartbeat();
    card->AwaitRounds(1);
  });
  return clock;
}

// ---------------------------------------------------------------- ScopedDeviceDir

ScopedDeviceDir::ScopedDeviceDir(const std::string& path) : saved_(SwapDeviceDir(path)) {
  // The member initialiser has already switched the variable, so the reset happens with the new
  // path in place.
  CardStateResetForTest();
}

ScopedDeviceDir::~ScopedDeviceDir() {
  // Same order as in TearDown: state from the scoped directory is dropped before the old path
  // returns.
  CardStateResetForTest();
  SwapDeviceDir(saved_);
}

}  // namespace zor::test
