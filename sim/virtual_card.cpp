/*
 * Plays a card's firmware over a shared memory-mapped file. One thread watches both Dsp mailboxes,
 * the other the Arm mailbox, and each calls Poll between looks, which paces it and counts its
 * rounds. A request is read from the window, checked, recorded, given to an installed or default
 * handler and answered there, with the state or status word written last. Requests, faults and
 * handlers meet in atomics and in maps under mu_, while the Dsp thread's long sleep has its own
 * lock. DeviceDir sets up one folder a card and clears them away after the threads have stopped.
 */
#include "virtual_card.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "words.h"

namespace zor::sim {

namespace {

// Arm mailbox fields.
using namespace bar0::arm;

// A firmware thread polls without pause for a while after a request, then
// yields, then sleeps a share of the time it has been idle, at most a
// millisecond: exchanges that follow one another find the card spinning, and
// an idle card costs next to nothing.  Once the Dsp thread would sleep the
// longest it leaves its mailboxes to the Arm thread's polls and sleeps until
// that one sees a request for it: one thread a card polls while it is idle.
constexpr auto kSpinFor = std::chrono::microseconds(100);
constexpr auto kYieldFor = std::chrono::milliseconds(2);
constexpr auto kSleepMax = std::chrono::milliseconds(1);
constexpr int kSleepShare = 64;  // of the idle time
// 1 ms * 64 = 64 ms idle: from there idle / 64 would exceed the longest sleep.
constexpr auto kHandOver = kSleepMax * kSleepShare;
constexpr auto kHeartbeatPeriod = std::chrono::milliseconds(1);

// HoldBlocks keeps a transfer between its blocks.
bool Holding(const std::atomic<int>& fault) { return fault == static_cast<int>(ArmFault::HoldBlocks); }

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("virtual card: " + what + ": " + std::strerror(errno));
}

void WriteTextFile(const std::string& file, const std::string& text) {
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Fail("create " + file);
  const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  if (!ok) Fail("write " + file);
}

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// What a card answers out of the box to the requests that every application
// makes (the resource reads and the clock set of the open, the versions, the
// hardware configuration); a handler installed for the command replaces it.
constexpr uint16_t kDefaultAxes = 8;           // resource type 31
constexpr uint16_t kDefaultResource = 64;      // any other type
constexpr uint16_t kDefaultCycleTime = 1000;   // us
constexpr uint32_t kDefaultHwBits = 0x5;       // EtherCAT master and local board

// An empty handler means that the card has no default for the command; ServeDsp then turns to
// Unmodelled.
DspHandler DefaultDspHandler(int mailbox, uint16_t command) {
  if (mailbox == 0 && command == 0x0030) {  // resource maximum of a type
    return [](const DspRequest& r) { return DspAnswer{0, {WordAt(r.words, 1) == 31 ? kDefaultAxes : kDefaultResource}}; };
  }
  // The motion-processor version, on either mailbox.
  if ((mailbox == 0 && command == 0x0040) || (mailbox == 1 && command == 0x0232)) {
    // Eight words after the two of the status, so the answer's count is 10.
    return [](const DspRequest&) { return DspAnswer{0, {3, 1, 7, 0, 2025, 8, 14, 0}}; };
  }
  return {};
}

ArmHandler DefaultArmHandler(uint32_t command) {
  switch (command) {
    case 0x0110:  // communication-processor version
      return [](const ArmRequest&) { return ArmAnswer{0, {0, 1, 4, 0, 12, 2025, 9, 30, 0, 0, 0, 0, 0}, {}}; };
    case 0x0109:  // hardware configuration: cycle time and fitted hardware
      return [](const ArmRequest&) { return ArmAnswer{0, {kDefaultCycleTime, kDefaultHwBits}, {}}; };
    case 0x0117:  // the clock set at every open: taken, the clock words stay
      return [](const ArmRequest&) { return ArmAnswer{}; };
    default:
      return {};
  }
}

}  // namespace

// wordCount comes from the host and may exceed the array: a count of 40 gives the 16 words there
// are.
std::vector<uint32_t> ArmRequest::words() const {
  return std::vector<uint32_t>(data.begin(), data.begin() + std::min<uint32_t>(wordCount, 16));
}

// ---------------------------------------------------------------- window

VirtualCard::VirtualCard(const std::string& dir, const CardSetup& setup) : dir_(dir), size_(setup.windowSize) {
  // A folder of its own: the card removes it at the end.
  if (mkdir(dir.c_str(), 0700) != 0) Fail("mkdir " + dir);
  if (setup.capabilities) WriteTextFile(dir + "/capabilities", std::to_string(*setup.capabilities) + "\n");
  // With size 0 there is no file, win_ stays null and fd_ stays -1; the accessors must not be used
  // on such a card.
  if (size_ > 0) {
    const std::string file = dir + "/resource0";
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd_ < 0 || ftruncate(fd_, size_) != 0) Fail("create " + file);
    // Shared, so that a program that maps the same file sees the card's writes and the card sees
    // its own.
    void* p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (p == MAP_FAILED) Fail("map " + file);
    win_ = static_cast<uint8_t*>(p);
    // Room for both words, number and compatibility; a shorter window gets neither.
    if (size_ >= kCardNumberOffset + 8) {
      Write32(kCardNumberOffset, setup.number);
      Write32(kCompatibilityOffset, setup.compatibility);
    }
  }
  // A smaller window is just memory: no heartbeat, no canary and no threads. The canary goes in
  // before the threads start, so that the first download can be measured.
  if (size_ >= kWindowSize) {
    Write32(kHeartbeatOffset, 1);
    FillCanary();
    if (setup.serve) Start();
  }
}

// The threads read win_ on every round, so they must have ended before it is unmapped. The folder
// and its files stay; DeviceDir removes them.
VirtualCard::~VirtualCard() {
  Stop();
  if (win_) munmap(win_, size_);
  if (fd_ >= 0) close(fd_);
}

// Does nothing on a window too small to serve or when the threads already run. After Stop they are
// no longer joinable, so the card can be started again.
void VirtualCard::Start() {
  if (win_ == nullptr || size_ < kWindowSize || dspThread_.joinable()) return;
  stop_ = false;
  // Dated before the threads exist, as these fields are not atomic. After a restart this also
  // keeps the heartbeat from leaping over the time the card stood still.
  for (Pace& pace : pace_) pace.lastWork = pace.lastBeat = std::chrono::steady_clock::now();
  dspThread_ = std::thread([this] { DspLoop(); });
  armThread_ = std::thread([this] { ArmLoop(); });
}

// The flag is set before the bell, so a sleeping Dsp thread that wakes finds it. A second call
// does no harm. Not to be called from a handler, where a thread would join itself.
void VirtualCard::Stop() {
  stop_ = true;
  WakeDsp();
  if (dspThread_.joinable()) dspThread_.join();
  if (armThread_.joinable()) armThread_.join();
}

// Acquire: once a state word is seen, what its writer stored before it is seen too. The offset
// must be a multiple of 4 inside the window; nothing here checks it.
uint32_t VirtualCard::Read32(uint32_t offset) const {
  return __atomic_load_n(reinterpret_cast<uint32_t*>(win_ + offset), __ATOMIC_ACQUIRE);
}

void VirtualCard::Write32(uint32_t offset, uint32_t value) {
  __atomic_store_n(reinterpret_cast<uint32_t*>(win_ + offset), value, __ATOMIC_RELEASE);
}

void VirtualCard::ReadBytes(uint32_t offset, void* out, uint32_t n) const {
  std::atomic_thread_fence(std::memory_order_acquire);
  std::memcpy(out, win_ + offset, n);
}

// The fence comes after the copy, so that the bytes are visible before any state word stored
// later. ReadBytes has its fence in front for the mirror reason.
void VirtualCard::WriteBytes(uint32_t offset, const void* in, uint32_t n) {
  std::memcpy(win_ + offset, in, n);
  std::atomic_thread_fence(std::memory_order_release);
}

void VirtualCard::SetCardNumber(uint8_t number) { Write32(kCardNumberOffset, number); }

// ---------------------------------------------------------------- set-up

void VirtualCard::OnDsp(uint16_t command, DspHandler handler, int mailbox) {
  std::lock_guard<std::mutex> lock(mu_);
  // The mask folds any number onto the two mailboxes: 3 means 1. An empty handler brings the
  // default answer back.
  dspHandlers_[mailbox & 1][command] = std::move(handler);
  // A copy of the size outside the lock: ServeDsp reads it to skip the mutex when there is nothing
  // to look up.
  dspHandlerCount_[mailbox & 1] = static_cast<int>(dspHandlers_[mailbox & 1].size());
}

// The flag is set under the lock: a firmware thread that sees it must still take mu_ for the
// report, and so finds the one stored here. Commands already reported are not reported again to a
// new report.
void VirtualCard::SetUnmodelledAnswers(UnmodelledReport report) {
  std::lock_guard<std::mutex> lock(mu_);
  unmodelledReport_ = std::move(report);
  answerUnmodelled_ = true;
}

void VirtualCard::SetDspFault(DspFault fault, int mailbox) {
  dspFault_[mailbox & 1] = static_cast<int>(fault);
  // Written here because DspLoop acts on posted requests alone. Clearing the fault does not take
  // the state back.
  if (fault == DspFault::BusyBeforePost) Write32(kDspMailbox[mailbox & 1], bar0::dsp::kWorking);
  WakeDsp();  // a held request goes on
}

// One map serves OnArm and OnArmUpload, so the later call for a command replaces the earlier, its
// direction included.
void VirtualCard::OnArm(uint32_t command, ArmHandler handler) {
  std::lock_guard<std::mutex> lock(mu_);
  armHandlers_[command] = {std::move(handler), false};
}

void VirtualCard::OnArmUpload(uint32_t command, ArmHandler handler) {
  std::lock_guard<std::mutex> lock(mu_);
  armHandlers_[command] = {std::move(handler), true};
}

void VirtualCard::SetArmFault(ArmFault fault, uint32_t status) {
  // Before the fault, so that ArmProgress cannot meet FailStatus with the status of an earlier
  // call.
  armFailStatus_ = status;
  armFault_ = static_cast<int>(fault);
}

std::vector<DspRequest> VirtualCard::DspRequests(int mailbox) const {
  std::lock_guard<std::mutex> lock(mu_);
  if (mailbox < 0) return dspRecords_;
  std::vector<DspRequest> out;
  for (const DspRequest& r : dspRecords_) {
    if (r.mailbox == mailbox) out.push_back(r);
  }
  return out;
}

std::vector<ArmRequest> VirtualCard::ArmRequests() const {
  std::lock_guard<std::mutex> lock(mu_);
  return armRecords_;
}

// Meant for the time between exchanges: the refill overwrites the block area, and with it a block
// the host has just written.
void VirtualCard::ClearRecords() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    dspRecords_.clear();
    armRecords_.clear();
  }
  FillCanary();
}

void VirtualCard::SetRecording(bool on) { recording_ = on; }

void VirtualCard::SetHeartbeatRunning(bool running) { heartbeatRunning_ = running; }

void VirtualCard::BumpHeartbeat(uint32_t steps) {
  if (heartbeatRunning_) {
    // An atomic add, since a test may bump the counter while the Arm thread does; it wraps to 0
    // after 2^32 - 1.
    __atomic_fetch_add(reinterpret_cast<uint32_t*>(win_ + kHeartbeatOffset), steps, __ATOMIC_RELEASE);
  }
}

uint32_t VirtualCard::Heartbeat() const { return Read32(kHeartbeatOffset); }

void VirtualCard::SetSpin(bool spin) {
  spin_ = spin;
  WakeDsp();
}

// ---------------------------------------------------------------- threads

bool VirtualCard::Poll(int thread) {
  Pace& pace = pace_[thread];
  // Counted at the end of a round, after the look at the mailboxes; the release pairs with the
  // acquire in AwaitRounds.
  pace.rounds.fetch_add(1, std::memory_order_release);
  if (stop_.load(std::memory_order_relaxed)) return false;
  const auto now = std::chrono::steady_clock::now();
  const uint32_t ping = Read32(kPingOffset[thread]);
  // The echo differs from the ping only when a new value came, so an untouched pair never counts
  // as work.
  if (Read32(kPingOffset[thread] + 4) != ping) {
    Write32(kPingOffset[thread] + 4, ping);
    pace.worked = true;
  }
  if (pace.worked) {
    pace.worked = false;
    pace.lastWork = now;
  }
  // Whole periods, so that the counter keeps its rate however long the pause.
  if (thread == 1 && now - pace.lastBeat >= kHeartbeatPeriod) {
    // 3.4 ms after the last beat this adds 3 and moves lastBeat on by 3 ms, leaving 0.4 ms for the
    // next round. lastBeat moves even while the heartbeat is stopped, so there is no catching up
    // later.
    const auto beats = (now - pace.lastBeat) / kHeartbeatPeriod;
    pace.lastBeat += beats * kHeartbeatPeriod;
    BumpHeartbeat(static_cast<uint32_t>(beats));
  }
  if (thread == 1 && dspAsleep_.load(std::memory_order_relaxed) && DspWanted()) WakeDsp();
  // Idle for 50 us: pause; for 1 ms: yield; for 10 ms: sleep 10 ms / 64, about 156 us. From 64 ms
  // the Arm thread sleeps 1 ms a round and the Dsp thread waits for its bell.
  const auto idle = now - pace.lastWork;
  if (spin_.load(std::memory_order_relaxed) || idle < kSpinFor) {
    CpuRelax();
  } else if (idle < kYieldFor) {
    std::this_thread::yield();
  } else if (thread == 0 && idle >= kHandOver) {
    SleepUntilWanted();
  } else {
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kSleepMax, idle / kSleepShare));
  }
  return !stop_.load(std::memory_order_relaxed);
}

// A request on either Dsp mailbox, or a ping for the Dsp thread.
bool VirtualCard::DspWanted() const {
  return Read32(kDspMailbox[0]) == bar0::dsp::kPosted || Read32(kDspMailbox[1]) == bar0::dsp::kPosted ||
         Read32(kPingOffset[0]) != Read32(kPingOffset[0] + 4);
}

// Until the doorbell rings, or a while in any case: the Arm thread may be
// held up in a handler.  Whoever rings wants the thread awake for a while.
void VirtualCard::SleepUntilWanted() {
  std::unique_lock<std::mutex> lock(wakeMu_);
  // A count and not a flag: nobody has to reset it, and a wake-up without a ring leaves it equal,
  // so the wait goes on.
  const uint32_t bell = dspDoorbell_;
  // Set before DspWanted is asked: a request that comes after that look is seen by the Arm thread,
  // which now knows to ring. The ring needs wakeMu_, held here until the wait begins, so it cannot
  // fall in between.
  dspAsleep_ = true;
  // A wait that runs out is no work: lastWork stays old, and the thread looks round once and comes
  // back here. stop_ and spin_ are set before their bell rings, so a ring before the lock was
  // taken is not missed either.
  if (!DspWanted() && !stop_ && !spin_ && wakeCv_.wait_for(lock, kHandOver, [&] { return dspDoorbell_ != bell; })) {
    Worked(0);
  }
  dspAsleep_ = false;
}

void VirtualCard::WakeDsp() {
  {
    std::lock_guard<std::mutex> lock(wakeMu_);
    ++dspDoorbell_;
  }
  wakeCv_.notify_one();
}

// The flag is a plain bool: each thread may set only its own. The next Poll turns it into a time,
// which spares the serving code a clock read.
void VirtualCard::Worked(int thread) { pace_[thread].worked = true; }

// The round under way may have looked before the caller wrote, hence at least 2: from 10 rounds
// the target is 12, and the round counted as 12 began after the call. Returns early when the
// thread is not running or is being stopped.
void VirtualCard::AwaitRounds(int thread, uint64_t n) {
  if ((thread & 1) == 0) WakeDsp();
  const std::thread& t = (thread & 1) ? armThread_ : dspThread_;
  const std::atomic<uint64_t>& rounds = pace_[thread & 1].rounds;
  const uint64_t target = rounds.load(std::memory_order_acquire) + n;
  while (t.joinable() && !stop_ && rounds.load(std::memory_order_acquire) < target) {
    std::this_thread::yield();
  }
}

void VirtualCard::DspLoop() {
  do {
    for (int mb = 0; mb < 2; ++mb) {
      // dspHeld_ marks a posting already met under StayPosted. Without it each round would enter
      // ServeDsp and count the same request as new work. It falls when the mailbox leaves the
      // posted state.
      if (Read32(kDspMailbox[mb]) != bar0::dsp::kPosted) {
        dspHeld_[mb] = false;
      } else if (!dspHeld_[mb] || dspFault_[mb] != static_cast<int>(DspFault::StayPosted)) {
        ServeDsp(mb);
      }
    }
  } while (Poll(0));
}

void VirtualCard::ServeDsp(int mb) {
  Worked(0);
  // Read once: the rest of the exchange follows this value even if the fault changes meanwhile,
  // apart from the StayWorking wait, which looks again.
  const auto fault = static_cast<DspFault>(dspFault_[mb].load());
  if (fault == DspFault::StayPosted) {
    dspHeld_[mb] = true;
    return;
  }
  const uint32_t base = kDspMailbox[mb];
  std::atomic_thread_fence(std::memory_order_acquire);
  uint16_t head[2];
  std::memcpy(head, win_ + base + bar0::dsp::kHead, 4);
  // The count is signed and not trusted: 0xFFFF is -1 and reads no words, one above kWordMax is
  // cut to it. Either way checksumOk comes out false.
  const auto count = static_cast<int16_t>(head[0]);
  const uint32_t n = count < 0 ? 0 : std::min<uint32_t>(static_cast<uint32_t>(count), bar0::dsp::kWordMax);
  DspRequest& req = dspRequest_;  // reused: no allocation per exchange
  req.mailbox = mb;
  req.words.resize(n);
  std::memcpy(req.words.data(), win_ + base + bar0::dsp::kWords, 2 * n);
  req.checksumOk = count >= 0 && count <= static_cast<int16_t>(bar0::dsp::kWordMax) &&
                   bar0::dsp::Checksum(head[0], req.words.data(), n) == head[1];
  req.command = n > 0 ? req.words[0] : 0;

  DspHandler handler;
  if (recording_ || dspHandlerCount_[mb] > 0) {  // benchmarks take neither
    std::lock_guard<std::mutex> lock(mu_);
    if (recording_) dspRecords_.push_back(req);
    // Copied so that it runs without mu_: a handler may then read the records, and a replacement
    // from another thread does not destroy it while it runs. The record is made before the answer,
    // so whoever sees the answer finds the request.
    if (auto it = dspHandlers_[mb].find(req.command); it != dspHandlers_[mb].end()) handler = it->second;
  }
  if (!handler) handler = DefaultDspHandler(mb, req.command);
  // The card shows "working" only while it holds a request; a request it
  // answers at once goes straight from posted to answered.
  if (fault == DspFault::StayWorking) {
    Write32(base, bar0::dsp::kWorking);
    // Poll keeps the rounds counting and notices a stop. The other Dsp mailbox waits as well,
    // since the same thread serves it. Once the fault is cleared the request is answered as usual.
    while (dspFault_[mb] == static_cast<int>(DspFault::StayWorking) && Poll(0)) {
    }
  }
  if (fault == DspFault::StrayState) {
    Write32(base, bar0::dsp::kIdle);
    return;
  }

  DspAnswer answer;
  // A wrong checksum comes first: the handler never sees such a request. With no handler and
  // unmodelled answers off, the status stays 0.
  if (!req.checksumOk) {
    answer.status = kBadChecksumStatus;
  } else if (handler) {
    answer = handler(req);
  } else if (Unmodelled(mb, req.command)) {
    answer.status = kUnmodelledStatus;
  }
  uint16_t* out = dspAnswer_;
  uint32_t outCount = 0;
  // Low half first: status 0x12345678 goes out as 0x5678, 0x1234. Answer words past kWordMax - 2
  // are dropped.
  out[outCount++] = static_cast<uint16_t>(answer.status);
  out[outCount++] = static_cast<uint16_t>(answer.status >> 16);
  for (size_t i = 0; i < answer.words.size() && outCount < bar0::dsp::kWordMax; ++i) out[outCount++] = answer.words[i];
  // Leaves the low half of the status. The checksum is taken afterwards, so the count is the one
  // thing amiss.
  if (fault == DspFault::ShortAnswer) outCount = 1;
  // The checksum covers the false count but just the words really there, as no more are written.
  const uint16_t countField = fault == DspFault::AnswerCount300 ? 300 : static_cast<uint16_t>(outCount);
  uint16_t checksum = bar0::dsp::Checksum(countField, out, outCount);
  if (fault == DspFault::WrongChecksum) ++checksum;
  const uint16_t answerHead[2] = {countField, checksum};
  std::memcpy(win_ + base + bar0::dsp::kWords, out, 2 * outCount);
  std::memcpy(win_ + base + bar0::dsp::kHead, answerHead, 4);
  Write32(base, bar0::dsp::kAnswered);  // release: words and head before the state
}

// Any other handshake value, such as kTaken, means that the host has posted nothing new.
void VirtualCard::ArmLoop() {
  do {
    const uint32_t hs = Read32(kHandshake);
    if (hs == kPostMore || hs == kPost) ServeArm(hs);
  } while (Poll(1));
}

// The host's reset (a zero command) ends whatever exchange the card waits in.
bool VirtualCard::ArmResetSeen() const { return Read32(kCommand) == 0; }

// False when the host reset the mailbox meanwhile: the exchange is dropped.
bool VirtualCard::WaitArm(const std::function<bool()>& done) {
  // The reset is looked at before done, so it wins when both hold. Waiting through Poll keeps the
  // heartbeat and the ping echo going; false also comes when the card stops, and callers then
  // leave the mailbox as it is.
  while (!ArmResetSeen()) {
    if (done()) {
      Worked(1);
      return true;
    }
    if (!Poll(1)) return false;
  }
  return false;
}

// Returns a copy, to be called without mu_. ServeArm asks for the direction alone; the handler is
// looked up again just before it runs, so one installed during a hold still counts.
ArmHandler VirtualCard::ArmHandlerFor(uint32_t command, bool* upload) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = armHandlers_.find(command);
  if (it == armHandlers_.end()) {
    *upload = false;
    return DefaultArmHandler(command);
  }
  *upload = it->second.second;
  return it->second.first;
}

ArmAnswer VirtualCard::AnswerArm(const ArmRequest& req, const ArmHandler& handler) {
  if (handler) return handler(req);
  return ArmAnswer{Unmodelled(-1, req.command) ? kUnmodelledStatus : 0, {}, {}};
}

// True when a command that nothing serves gets its own status; it is
// reported the first time it comes.
bool VirtualCard::Unmodelled(int dspMailbox, uint32_t command) {
  // The usual case, settled without the lock.
  if (!answerUnmodelled_.load(std::memory_order_relaxed)) return false;
  UnmodelledReport report;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // insert tells whether the pair is new, so report is filled the first time only. It is called
    // after the lock is released and may use the card's records.
    if (unmodelledSeen_.insert({dspMailbox, command}).second) report = unmodelledReport_;
  }
  if (report) report({dspMailbox, command});
  return true;
}

void VirtualCard::Record(const ArmRequest& req) {
  std::lock_guard<std::mutex> lock(mu_);
  if (recording_) armRecords_.push_back(req);
}

void VirtualCard::FillCanary() {
  if (win_ == nullptr || size_ < kWindowSize) return;
  std::memset(win_ + kArmBlock, kBlockCanary, kBlockMax);
}

// False when a fault took over the exchange at its point of progress.
bool VirtualCard::ArmProgress() {
  for (;;) {
    switch (static_cast<ArmFault>(armFault_.load())) {
      case ArmFault::Hold:
        // After each pause the fault is read afresh: Hold changed to FailStatus ends with that
        // status, Hold cleared lets the exchange go on. Faults that act elsewhere take the default
        // branch.
        if (ArmResetSeen() || !Poll(1)) return false;
        continue;
      case ArmFault::EndExchange: Write32(kCardState, kCardEnds); return false;
      case ArmFault::StrayStatus: Write32(kStatus, 11); return false;
      case ArmFault::FailStatus: Write32(kStatus, armFailStatus_); return false;
      default: return true;
    }
  }
}

// With wordCount 3 and three answer words the host gets the status and the first two. Missing
// words are written as 0, over what the host had posted. A wordCount of 0 writes nothing, not even
// the status.
void VirtualCard::WriteArmAnswer(const ArmRequest& req, const ArmAnswer& answer) {
  const uint32_t n = std::min<uint32_t>(req.wordCount, 16);
  std::array<uint32_t, 16> words{};
  words[0] = answer.status;
  for (size_t i = 0; i + 1 < n && i < answer.words.size(); ++i) words[i + 1] = answer.words[i];
  WriteBytes(kData, words.data(), 4 * n);
}

void VirtualCard::ServeArm(uint32_t handshake) {
  Worked(1);
  ArmRequest req;
  req.bulkLength = Read32(kBulkLength);
  req.command = Read32(kCommand);
  req.wordCount = Read32(kWordCount);
  ReadBytes(kData, req.data.data(), 64);
  bool upload = false;
  ArmHandlerFor(req.command, &upload);
  req.upload = upload;
  // The direction of an upload is known from its handler, that of a download from its bulk length;
  // what is left is a plain request.
  if (!upload && req.bulkLength > 0) {
    ServeArmDownload(req, handshake);
    return;
  }
  uint8_t head[kHeadBytes];
  // The head again, as the raw bytes that the checksum runs over.
  ReadBytes(kBulkLength, head, kHeadBytes);
  req.checksumOk = Checksum(head, kHeadBytes) == Read32(kChecksum);
  Record(req);
  if (!req.checksumOk) {
    Write32(kHandshake, kTaken);
    Write32(kStatus, kStsBadChecksum);
    return;
  }
  if (upload) {
    // Taken before the handler runs, unlike a plain request: the blocks that follow are paced by
    // the status word.
    Write32(kHandshake, kTaken);
    ServeArmUpload(req);
  } else {
    ServeArmPlain(req);
  }
}

// A plain request is taken together with its answer: the host waits on the
// status alone, and one burst of writes moves the mailbox line only once.
void VirtualCard::ServeArmPlain(ArmRequest& req) {
  if (!ArmProgress()) {
    // ArmProgress has left the status as the fault wants it; the request still counts as taken.
    Write32(kHandshake, kTaken);
    return;
  }
  bool upload = false;
  ArmHandler handler = ArmHandlerFor(req.command, &upload);
  WriteArmAnswer(req, AnswerArm(req, handler));
  Write32(kHandshake, kTaken);
  Write32(kStatus, kStsDone);
}

void VirtualCard::ServeArmDownload(ArmRequest& req, uint32_t handshake) {
  for (;;) {
    ArmBlock block;
    block.handshake = handshake;
    block.length = Read32(kBlockLength);
    // An excessive length is cut so that the checks stay inside the buffer; the block is then
    // marked bad by its length.
    const uint32_t len = std::min(block.length, kBlockMax);
    uint8_t head[kHeadBytes];
    uint8_t data[kBlockMax];
    ReadBytes(kBulkLength, head, kHeadBytes);
    // The whole area, not just len bytes: the canary measure below needs what lies behind the
    // data.
    ReadBytes(kArmBlock, data, kBlockMax);
    block.checksumOk =
        block.length <= kBlockMax && Checksum(head, kHeadBytes, data, len) == Read32(kChecksum);
    // Counts back over the canary: 10 bytes written into a fresh area give 10. Data that itself
    // ends in 0xEE measures shorter by those bytes.
    uint32_t written = kBlockMax;
    while (written > 0 && data[written - 1] == kBlockCanary) --written;
    block.written = written;
    req.blocks.push_back(block);
    req.bulk.insert(req.bulk.end(), data, data + len);
    req.checksumOk = req.checksumOk && block.checksumOk;
    // Must come before kTaken, after which the host may write the next block.
    if (recording_) FillCanary();  // only the record measures what the host wrote
    ++armBlocksTaken_;
    // Also clears the host's posting: the wait below would otherwise take this same block for the
    // next one.
    Write32(kHandshake, kTaken);
    if (!block.checksumOk) {
      Record(req);
      Write32(kStatus, kStsFailed);
      return;
    }
    if (handshake == kPost) break;
    // The lambda updates handshake, which the next turn stores in its block and tests for the last
    // one. HoldBlocks keeps the answer false even when a block is ready.
    if (!WaitArm([&] {
          handshake = Read32(kHandshake);
          return (handshake == kPostMore || handshake == kPost) && !Holding(armFault_);
        })) {
      req.dropped = true;
      Record(req);
      return;
    }
  }
  // 700 bytes announced and 600 received marks the request, though every block was good. The
  // exchange goes on; the handler and the record see the mark.
  if (req.bulk.size() != req.bulkLength) req.checksumOk = false;
  Record(req);
  if (armFault_ == static_cast<int>(ArmFault::StrayHandshake)) {
    Write32(kHandshake, 7);
    return;
  }
  if (!ArmProgress()) return;
  // Accepted, then idle from the host, then the answer and done: the handler does not run until
  // the host has acknowledged, and not at all if it resets instead.
  Write32(kStatus, kStsAccepted);
  if (!WaitArm([&] { return Read32(kStatus) == kStsIdle; })) return;
  bool upload = false;
  ArmHandler handler = ArmHandlerFor(req.command, &upload);
  WriteArmAnswer(req, AnswerArm(req, handler));
  Write32(kStatus, kStsDone);
}

void VirtualCard::ServeArmUpload(ArmRequest& req) {
  if (!ArmProgress()) return;
  bool upload = false;
  ArmHandler handler = ArmHandlerFor(req.command, &upload);
  const ArmAnswer answer = AnswerArm(req, handler);
  WriteArmAnswer(req, answer);
  // Read after the handler and once for the transfer; the two block faults touch the first block
  // alone.
  const auto fault = static_cast<ArmFault>(armFault_.load());
  size_t sent = 0;
  bool first = true;
  // An empty upload sends no block and goes straight to done, with the answer words already in
  // place.
  while (sent < answer.upload.size()) {
    const uint32_t len = static_cast<uint32_t>(std::min<size_t>(kBlockMax, answer.upload.size() - sent));
    // Zeroed, so that a short last block does not leave bytes of the one before it in the area.
    uint8_t data[kBlockMax] = {};
    std::memcpy(data, answer.upload.data() + sent, len);
    WriteBytes(kArmBlock, data, kBlockMax);
    Write32(kBlockLength, first && fault == ArmFault::UploadBlockTooLong ? 600 : len);
    // Read back after the length is written, so that the checksum covers the head as the host will
    // find it.
    uint8_t head[kHeadBytes];
    ReadBytes(kBulkLength, head, kHeadBytes);
    uint32_t checksum = Checksum(head, kHeadBytes, data, len);
    if (first && fault == ArmFault::UploadBadChecksum) ++checksum;
    Write32(kChecksum, checksum);
    sent += len;
    first = false;
    // sent already includes this block, so the one that completes the data is announced as the
    // last. The status follows everything else, as it tells the host to read.
    Write32(kStatus, sent < answer.upload.size() ? kStsBlock : kStsLastBlock);
    if (!WaitArm([&] { return Read32(kStatus) == kStsIdle && !Holding(armFault_); })) return;
  }
  Write32(kStatus, kStsDone);
}

// ---------------------------------------------------------------- directory

DeviceDir::DeviceDir(const std::vector<CardSetup>& cards) {
  // An empty TMPDIR counts as unset.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zor-sim-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp " + pattern);
  temp_ = pattern;
  path_ = temp_ + "/cards";
  if (mkdir(path_.c_str(), 0700) != 0) Fail("mkdir " + path_);
  Populate(cards);
}

DeviceDir::DeviceDir(const std::string& path, const std::vector<CardSetup>& cards) : path_(path) {
  // A folder that was already there is used and later kept; madePath_ marks one made here.
  if (mkdir(path_.c_str(), 0700) == 0) {
    madePath_ = true;
  } else if (errno != EEXIST) {
    Fail("mkdir " + path_);
  }
  Populate(cards);
}

std::string DeviceDir::InterfaceName(size_t pos) {
  char name[32];
  // Two digits at least, so that names sort by position: card02 before card10. This holds for up
  // to 100 cards.
  std::snprintf(name, sizeof(name), "card%02zu", pos);
  return name;
}

void DeviceDir::Populate(const std::vector<CardSetup>& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    // Each card may be serving as soon as it is built. A folder left over under the same name
    // makes its constructor throw.
    cards_.push_back(std::make_unique<VirtualCard>(path_ + "/" + InterfaceName(i), cards[i]));
  }
}

DeviceDir::~DeviceDir() {
  std::error_code ec;
  for (auto& card : cards_) {
    const std::string dir = card->dir();
    // Ends the threads and unmaps the window before the files go; the name was copied because the
    // card is gone afterwards.
    card.reset();
    std::filesystem::remove_all(dir, ec);
  }
  // remove, not remove_all: a folder that holds anything else stays. Errors land in ec, so the
  // destructor does not throw for them.
  if (madePath_) std::filesystem::remove(path_, ec);
  if (!temp_.empty()) std::filesystem::remove_all(temp_, ec);
}

}  // namespace zor::sim
