// The sweeps that every family runs over its table of exports: the request
// words of each mailbox call, argument
// errors (card index, each null pointer) that send nothing and take no lock,
// a failing card status that leaves every output as it was, and the trace
// record of each export under each group setting.
//
//   class AxisSweep : public ExportSweep {
//     const std::vector<SweepExport>& Table() const override { return Exports(); }
//     void InitOutputs() override { o.Init(); }
//     OutputBytes Outputs() const override { return {&o, sizeof o}; }
//     std::vector<int> Groups() const override { return {1, 7}; }
//   };
//   TEST_F(AxisSweep, ArgumentErrors) { ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd}); }
//   class AxisTrace : public TracedSweep<AxisSweep> {};
//   TEST_F(AxisTrace, EveryRecord) { ExpectEveryRecord(); }
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "channel/lock.h"
#include "trace_monitor.h"
#include "trace_session.h"
#include "zor/zor.h"

namespace zor::test {

// One mailbox call and the words it must send, command word first.
struct RequestCase {
  const char* name;
  std::function<ApiRtn()> call;
  std::vector<uint16_t> words;
};

// The checksum of a Dsp mailbox image: the word count plus the words.
uint16_t MailboxChecksum(const std::vector<uint16_t>& words);

class RequestSweep : public CardFixture {
 protected:
  // Each call succeeds and sends exactly its words, once, on the first
  // mailbox; getters are answered a whole answer's worth of zero words.
  void ExpectEveryRequest(const std::vector<RequestCase>& cases);
};

// Pointer k of a table's call, or null when k is the one to leave out.
template <class T>
T* P(T* p, int k, int nullPtr) {
  return k == nullPtr ? nullptr : p;
}

inline constexpr int kSweepSet = 0;        // the Set side: traced whenever tracing is on
inline constexpr int kSweepUntraced = -1;  // never traced

struct SweepExport {
  const char* name;
  uint16_t id;       // typed in from the command list, not taken from the rows
  uint16_t command;  // 0: no mailbox request (a direct read of the status area)
  int pointers;      // pointer arguments the call can leave out: 0 .. pointers-1
  int side;          // kSweepSet, the Get side's group, or kSweepUntraced
  std::function<ApiRtn(int16_t card, int nullPtr)> call;  // nullPtr -1: every pointer given
  const char* record;  // after "ERROR  " and the time stamp; the card answered status 0x10005
  bool nullFirst = false;  // a null pointer is found before a bad card index
  bool bare = false;       // the bare code, sign-extended from 16 bits, without the identifier
};
// What a call of the table returns for a failure code.
ApiRtn SweepResult(const SweepExport& e, uint32_t code);

// For a family whose table also holds each call's request words.
struct SweepExportWords {
  const char* name;
  uint16_t id;
  uint16_t command;
  int pointers;
  int side;
  std::function<ApiRtn(int16_t card, int nullPtr)> call;
  std::vector<uint16_t> words;  // the request, command first
  const char* record;
};
std::vector<SweepExport> SweepTable(const std::vector<SweepExportWords>& all);
// Each call with every pointer given, and its words.
std::vector<RequestCase> RequestCases(const std::vector<SweepExportWords>& all);

class ExportSweep : public RequestSweep {
 protected:
  struct OutputBytes {
    const void* data;
    size_t size;
  };
  virtual const std::vector<SweepExport>& Table() const = 0;
  virtual void InitOutputs() = 0;
  virtual OutputBytes Outputs() const = 0;  // compared bytewise, padding included
  virtual std::vector<int> Groups() const = 0;  // the family's Get-side groups

  void SetUp() override;

  // Card 4 and -1 (also with pointer 0 left out) and every pointer left out
  // in turn give the identifier with their code, while another thread holds
  // `slots` of card 0: a call that tried one of them would not return.
  void ExpectArgumentErrorsSendNothing(std::vector<CardMutexSlot> slots);
  // A status with a high half: its low 16 bits under the identifier (the
  // identifier alone for 0x10000), every output as it was, one request with
  // the table's command.  The answer behind the status is `fill` throughout.
  void ExpectCardStatusKeepsOutputs(uint16_t fill = 0x7777);

  // Tracing on with a fixed local time, every command answering 0x10005.
  void StartTrace();
  void StopTrace();
  void SetGroups(bool on);
  // The record of one call, or "" when none came.
  std::string RecordOf(const std::function<ApiRtn()>& call);
  // With the family's groups on, every record as the table has it.
  void ExpectEveryRecord();
  // For each setting (0: every group off, else that group alone on) the Set
  // side writes its record and a Get side only under its own group.
  void ExpectGetSideOnlyWithItsGroup(const std::vector<int>& settings);

  static constexpr const char* kStamp = kTraceStamp;
  std::unique_ptr<TraceSession> session;
  TraceMonitor* monitor = nullptr;  // the session's, while tracing
};

// A family's sweep with tracing on around each test.
template <class Sweep>
class TracedSweep : public Sweep {
 protected:
  void SetUp() override {
    Sweep::SetUp();
    this->StartTrace();
  }
  void TearDown() override {
    this->StopTrace();
    Sweep::TearDown();
  }
};

}  // namespace zor::test
