// The virtual card: a device directory whose card windows are served by a
// stand-in for the card's firmware, for tests, examples and benchmarks.
//
//   zor::sim::DeviceDir dir({zor::sim::CardSetup{.number = 0}});
//   setenv("ZOR_DEVICE_DIR", dir.path().c_str(), 1);
//   dir.card(0).OnDsp(0x1010, [](const zor::sim::DspRequest&) { return zor::sim::DspAnswer{0, {7}}; });
//   ... the library talks to the card ...
//   dir.card(0).DspRequests();   // every request the card took
//
// Each card runs two threads: one serves both Dsp mailboxes, one the Arm
// mailbox and the heartbeat.  They poll without pause while requests come and
// back off when none has come for a while, down to one poll a millisecond of
// the Arm thread for the whole card (SetSpin: never back off).  Handlers run
// on those threads and must not install handlers.
#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "channel/card_protocol.h"
namespace zor::sim {

// Window 0 as the firmware lays it out.
inline constexpr uint32_t kWindowSize = bar0::kWindowMin;
inline constexpr uint32_t kCardNumberOffset = bar0::kCardNumber;
inline constexpr uint32_t kCompatibilityOffset = bar0::kCompatibility;
inline constexpr uint32_t kArmBlock = bar0::arm::kBlock;
inline constexpr uint32_t kHeartbeatOffset = bar0::kHeartbeat;
inline constexpr const uint32_t (&kDspMailbox)[2] = bar0::kDspMailbox;
// Ping-pong words for measuring the bare round trip (benchmarks): write a new
// value at ping, the card echoes it at ping + 4.  [0] the Dsp thread, [1] the Arm thread.
inline constexpr uint32_t kPingOffset[2] = {0x3F000, 0x3F040};
// Status with which the card answers a Dsp request whose checksum is wrong.
inline constexpr uint32_t kBadChecksumStatus = 0xBAD0;
// Status with which the card answers a command that nothing on it serves
// (SetUnmodelledAnswers): the library hands it on as the call's reason.
inline constexpr uint32_t kUnmodelledStatus = 0xC0DE;
// Fill of the Arm block area before a download block arrives.
inline constexpr uint8_t kBlockCanary = 0xEE;

struct CardSetup {
  uint8_t number = 0;                    // the byte at 0x100 (0xFF and repeats allowed)
  std::optional<uint32_t> capabilities;  // written to `capabilities` when set
  uint32_t windowSize = kWindowSize;     // size of resource0; 0 = no resource0 file
  uint32_t compatibility = 2;            // the word at 0x104
  bool serve = true;                     // run the firmware threads
};

// ---- Dsp side
struct DspRequest {
  int mailbox = 0;                // 0 = DspCmd (0x10000), 1 = DspCmdPro (0x20000)
  uint16_t command = 0;
  std::vector<uint16_t> words;    // as posted, the command word first
  bool checksumOk = true;
};
struct DspAnswer {
  uint32_t status = 0;
  std::vector<uint16_t> words;    // after the status
};
using DspHandler = std::function<DspAnswer(const DspRequest&)>;

enum class DspFault {
  None,
  StayPosted,      // leave requests posted (state 2) until the fault is cleared
  StayWorking,     // take them, show state 3 and hold until cleared
  BusyBeforePost,  // the mailbox shows 3 before the host writes (set at once)
  StrayState,      // take the request and show state 0, as a card that was reset
  AnswerCount300,  // answer with a count of 300
  WrongChecksum,   // answer with a checksum off by one
  ShortAnswer,     // answer with a single word
};

// ---- Arm side
struct ArmBlock {
  uint32_t length = 0;     // block length field
  uint32_t handshake = 0;  // 1 = more follow, 2 = last
  uint32_t written = 0;    // bytes of the block area the host wrote (canary measure)
  bool checksumOk = true;
};
struct ArmRequest {
  uint32_t command = 0;
  uint32_t bulkLength = 0;
  uint32_t wordCount = 0;
  std::array<uint32_t, 16> data{};  // all 16 data words as posted
  bool checksumOk = true;           // request and every block
  bool upload = false;
  std::vector<uint8_t> bulk;        // download data as received
  std::vector<ArmBlock> blocks;
  bool dropped = false;             // a download that the host's reset ended half way
  std::vector<uint32_t> words() const;  // the first wordCount data words
};
struct ArmAnswer {
  uint32_t status = 0;          // data word 0
  std::vector<uint32_t> words;  // data words 1.. (cut to the request's N - 1)
  std::vector<uint8_t> upload;  // for upload commands: the data sent in blocks
};
using ArmHandler = std::function<ArmAnswer(const ArmRequest&)>;

// A command that nothing on the card serves: no handler is installed for it
// and it is none of those a card always answers.
struct UnmodelledCommand {
  int dspMailbox = 0;  // 0 or 1; -1 for the Arm mailbox
  uint32_t command = 0;
};
using UnmodelledReport = std::function<void(const UnmodelledCommand&)>;

enum class ArmFault {
  None,
  // At the point where the card would report progress (the done status of
  // a plain request, the acceptance of a download, the first upload block):
  Hold,         // do nothing until the fault is cleared, then go on
  EndExchange,  // card state 3
  StrayStatus,  // status 11, an unexpected value
  FailStatus,   // the status given to SetArmFault (7, 9, 10 ...)
  // Elsewhere:
  StrayHandshake,      // after the last download block: handshake 7
  UploadBadChecksum,   // first upload block with a checksum off by one
  UploadBlockTooLong,  // first upload block with a length field of 600
  HoldBlocks,          // after a transfer's first block, take or send no more until cleared
};

class VirtualCard {
 public:
  // Creates dir (which must not exist yet: it is removed at the end) and its files.
  VirtualCard(const std::string& dir, const CardSetup& setup);
  ~VirtualCard();
  VirtualCard(const VirtualCard&) = delete;
  VirtualCard& operator=(const VirtualCard&) = delete;

  const std::string& dir() const { return dir_; }
  uint8_t* window() { return win_; }
  uint32_t windowSize() const { return size_; }

  void Start();  // the firmware threads (started by the constructor when setup.serve)
  void Stop();

  uint32_t Read32(uint32_t offset) const;
  void Write32(uint32_t offset, uint32_t value);
  void ReadBytes(uint32_t offset, void* out, uint32_t n) const;
  void WriteBytes(uint32_t offset, const void* in, uint32_t n);
  void SetCardNumber(uint8_t number);

  // Handlers per command code.  Without one a command gets what a card
  // always answers (resource maximum 0x0030: 8 axes for type 31, else 64;
  // versions 0x0040, 0x0232 and Arm 0x0110; hardware configuration 0x0109:
  // cycle time 1000, EtherCAT master and local board; the clock set 0x0117
  // taken), or else status 0 and no words (an Arm answer of zeros).
  void OnDsp(uint16_t command, DspHandler handler, int mailbox = 0);
  // From now on a command that nothing serves gets kUnmodelledStatus, and
  // report (when given) hears of each command the first time it comes, on
  // the card's thread; a card that stands in for a real one says so rather
  // than answer as if it had done what was asked.
  void SetUnmodelledAnswers(UnmodelledReport report = {});
  void SetDspFault(DspFault fault, int mailbox = 0);
  void OnArm(uint32_t command, ArmHandler handler);
  void OnArmUpload(uint32_t command, ArmHandler handler);  // the command uploads
  void SetArmFault(ArmFault fault, uint32_t status = 0);

  std::vector<DspRequest> DspRequests(int mailbox = -1) const;  // -1: both
  std::vector<ArmRequest> ArmRequests() const;
  uint64_t ArmBlocksTaken() const { return armBlocksTaken_; }  // download blocks, all requests so far
  void ClearRecords();  // also refills the Arm block canary
  void SetRecording(bool on);  // off for benchmarks

  void SetHeartbeatRunning(bool running);
  void BumpHeartbeat(uint32_t steps = 1);  // unless stopped (virtual-time tests)
  uint32_t Heartbeat() const;

  void SetSpin(bool spin);  // never back off

  // Firmware loop rounds so far: thread 0 serves the Dsp mailboxes, 1 the Arm
  // mailbox.  AwaitRounds returns once the thread has finished n more rounds,
  // so a caller that wrote before calling knows the card has looked since
  // (virtual-time tests pace the library's clock with it).
  uint64_t Rounds(int thread) const { return pace_[thread & 1].rounds; }
  void AwaitRounds(int thread, uint64_t n = 2);

 private:
  bool Poll(int thread);  // one pause of a firmware thread; false when stopping
  void Worked(int thread);  // a request came: poll without pause for a while
  bool DspWanted() const;
  void SleepUntilWanted();  // the Dsp thread, idle long
  void WakeDsp();
  void DspLoop();
  void ArmLoop();
  void ServeDsp(int mailbox);
  void ServeArm(uint32_t handshake);
  void ServeArmPlain(ArmRequest& req);
  void ServeArmDownload(ArmRequest& req, uint32_t handshake);
  void ServeArmUpload(ArmRequest& req);
  bool ArmProgress();
  bool ArmResetSeen() const;
  bool WaitArm(const std::function<bool()>& done);
  void WriteArmAnswer(const ArmRequest& req, const ArmAnswer& answer);
  void FillCanary();
  void Record(const ArmRequest& req);
  ArmHandler ArmHandlerFor(uint32_t command, bool* upload) const;
  ArmAnswer AnswerArm(const ArmRequest& req, const ArmHandler& handler);
  bool Unmodelled(int dspMailbox, uint32_t command);

  std::string dir_;
  uint32_t size_ = 0;
  int fd_ = -1;
  uint8_t* win_ = nullptr;

  // What each firmware thread writes on every round, on a cache line of its
  // own: a line that both threads write moves between their cores each time.
  struct alignas(64) Pace {
    std::atomic<uint64_t> rounds{0};
    bool worked = false;  // a request since the round began: the next one dates it
    std::chrono::steady_clock::time_point lastWork;
    std::chrono::steady_clock::time_point lastBeat;  // the heartbeat's (Arm thread)
  };
  Pace pace_[2];

  std::atomic<bool> stop_{false};
  std::atomic<bool> spin_{false};
  std::atomic<bool> dspAsleep_{false};  // in SleepUntilWanted: the Arm thread polls for it
  std::mutex wakeMu_;
  std::condition_variable wakeCv_;
  uint32_t dspDoorbell_ = 0;  // under wakeMu_: rung to end that sleep
  std::atomic<bool> recording_{true};
  std::atomic<bool> heartbeatRunning_{true};
  std::atomic<int> dspFault_[2] = {0, 0};
  std::atomic<int> dspHandlerCount_[2] = {0, 0};
  std::atomic<int> armFault_{0};
  std::atomic<uint64_t> armBlocksTaken_{0};
  std::atomic<uint32_t> armFailStatus_{0};
  alignas(64) bool dspHeld_[2] = {false, false};  // a posting seen and left alone (Dsp thread only)
  DspRequest dspRequest_;              // Dsp thread only
  uint16_t dspAnswer_[bar0::dsp::kWordMax] = {};  // Dsp thread only
  std::thread dspThread_;
  std::thread armThread_;

  mutable std::mutex mu_;
  std::map<uint16_t, DspHandler> dspHandlers_[2];
  std::map<uint32_t, std::pair<ArmHandler, bool>> armHandlers_;  // handler, upload
  std::vector<DspRequest> dspRecords_;
  std::vector<ArmRequest> armRecords_;
  std::atomic<bool> answerUnmodelled_{false};
  UnmodelledReport unmodelledReport_;
  std::set<std::pair<int, uint32_t>> unmodelledSeen_;  // mailbox, command
};

// A device directory with one interface per card, named so that listing by
// name gives the cards in the order given.
class DeviceDir {
 public:
  explicit DeviceDir(const std::vector<CardSetup>& cards);  // in a fresh temporary folder
  DeviceDir(const std::string& path, const std::vector<CardSetup>& cards);
  ~DeviceDir();
  DeviceDir(const DeviceDir&) = delete;
  DeviceDir& operator=(const DeviceDir&) = delete;

  const std::string& path() const { return path_; }
  size_t size() const { return cards_.size(); }
  VirtualCard& card(size_t interfacePos) { return *cards_.at(interfacePos); }
  // The folder of the interface at pos: "card00", "card01", ...
  static std::string InterfaceName(size_t pos);

 private:
  void Populate(const std::vector<CardSetup>& cards);
  std::string temp_;  // the temporary folder we made, removed at the end
  std::string path_;
  bool madePath_ = false;
  std::vector<std::unique_ptr<VirtualCard>> cards_;
};

}  // namespace zor::sim
