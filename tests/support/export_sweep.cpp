/*
 * Runs a family's table of exports through shared checks of results, requests, outputs and trace
 * records. The family supplies the table, its output storage and its trace groups; each sweep
 * calls the entries on card 0 with every pointer given, or with a deliberate argument error, and
 * compares what comes back with the row. The trace sweeps work only between StartTrace and
 * StopTrace, since RecordOf uses the monitor set there.
 */
#include "export_sweep.h"

#include <cstring>
#include <vector>

#include <gmock/gmock.h>

#include "channel/card_protocol.h"
#include "lock_holder.h"

namespace zor::test {

std::vector<SweepExport> SweepTable(const std::vector<SweepExportWords>& all) {
  std::vector<SweepExport> out;
  // nullFirst and bare keep their default of false, so a family converted this way is expected to
  // check the card index first and to return its identifier.
  for (const SweepExportWords& e : all) out.push_back({e.name, e.id, e.command, e.pointers, e.side, e.call, e.record});
  return out;
}

std::vector<RequestCase> RequestCases(const std::vector<SweepExportWords>& all) {
  std::vector<RequestCase> out;
  for (const SweepExportWords& e : all) {
    // The call is copied into the lambda, so a case does not depend on the lifetime of the table.
    out.push_back({e.name, [call = e.call] { return call(0, -1); }, e.words});
  }
  return out;
}

ApiRtn SweepResult(const SweepExport& e, uint32_t code) {
  // With code 0xFFFE a bare export gives 0xFFFFFFFE. Otherwise identifier 0x0012 and code 0x12345
  // give 0x00122345.
  if (e.bare) return static_cast<ApiRtn>(static_cast<int32_t>(static_cast<int16_t>(code & 0xFFFF)));
  return Rtn(e.id, code);
}

void ExportSweep::SetUp() {
  CardFixture::SetUp();
  InitOutputs();
}

void ExportSweep::ExpectArgumentErrorsSendNothing(std::vector<CardMutexSlot> slots) {
  const std::vector<SweepExport>& all = Table();
  const auto wrongs = WithLocksHeld(std::move(slots), [&all] {
    std::vector<std::string> wrong;
    for (const SweepExport& e : all) {
      const ApiRtn cardIndex = SweepResult(e, ERR_CARD_INDEX);
      const ApiRtn nullArg = SweepResult(e, ERR_NULL_ARG);
      for (int16_t card : {int16_t{4}, int16_t{-1}}) {
        if (e.call(card, -1) != cardIndex) wrong.push_back(std::string(e.name) + " card " + std::to_string(card));
        // Both the card and pointer 0 are wrong here, so the result shows which check the export
        // makes first.
        const ApiRtn first = e.nullFirst ? nullArg : cardIndex;
        if (e.pointers > 0 && e.call(card, 0) != first) wrong.push_back(std::string(e.name) + " card first");
      }
      for (int k = 0; k < e.pointers; ++k) {
        if (e.call(0, k) != nullArg) wrong.push_back(std::string(e.name) + " null " + std::to_string(k));
      }
    }
    return wrong;
  });
  // No value means the calls did not finish while the mutexes were held; this must be fatal
  // because the next line dereferences the result.
  ASSERT_TRUE(wrongs.has_value()) << "a call waited for a mutex";
  EXPECT_THAT(*wrongs, ::testing::IsEmpty());
  EXPECT_TRUE(DspRequests(0).empty());
  EXPECT_TRUE(DspRequests(1).empty());
  EXPECT_TRUE(ArmRequests().empty());
}

void ExportSweep::ExpectCardStatusKeepsOutputs(uint16_t fill) {
  const OutputBytes out = Outputs();
  std::vector<unsigned char> before(out.size);
  for (const SweepExport& e : Table()) {
    // Without a mailbox request there is no scripted status for the call to return.
    if (e.command == 0) continue;
    SCOPED_TRACE(e.name);
    // A full answer behind the status: nothing of it may be taken.
    for (uint32_t status : {0x00012345u, 0x00010000u}) {
      ScriptDsp(e.command, status, std::vector<uint16_t>(270, fill));
      InitOutputs();
      // The snapshot is taken after InitOutputs, through the address fetched once at the top, so
      // Outputs() must refer to storage that stays in place.
      std::memcpy(before.data(), out.data, out.size);
      ClearRecords();
      EXPECT_EQ(e.call(0, -1), SweepResult(e, status));
      EXPECT_EQ(std::memcmp(before.data(), out.data, out.size), 0);
      const Requests sent = DspRequests();
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0][0], e.command);
    }
  }
}

void ExportSweep::StartTrace() {
  for (const SweepExport& e : Table()) {
    if (e.command != 0) ScriptDsp(e.command, 0x00010005);
  }
  session = std::make_unique<TraceSession>();
  monitor = &session->monitor;
}

void ExportSweep::StopTrace() {
  // The pointer leads into the session, so it is cleared before the session is destroyed.
  monitor = nullptr;
  session.reset();
}

void ExportSweep::SetGroups(bool on) {
  for (int g : Groups()) ZOR_HookGetApiGroup(static_cast<int16_t>(g), on ? 1 : 0);
}

std::string ExportSweep::RecordOf(const std::function<ApiRtn()>& call) {
  // Fresh outputs keep values left by an earlier call out of the record. Clearing the monitor
  // first means an empty list afterwards shows that this call wrote nothing; if several records
  // came, the last is returned.
  InitOutputs();
  monitor->Clear();
  call();
  monitor->Drain();
  return monitor->Records().empty() ? "" : monitor->Records().back().text;
}

namespace {
// The whole record a call of the table writes: the error tag unless the
// record's result is 0 (a direct read that the card's status never reaches).
std::string WholeRecord(const SweepExport& e, const char* stamp) {
  const std::string text = e.record;
  const std::string ok = "rtn = 0x0\n\n";
  // The length is compared first because the unsigned subtraction would wrap for a shorter text. A
  // record ending in "rtn = 0x0" and two newlines gets no error tag.
  const bool failed = text.size() < ok.size() || text.compare(text.size() - ok.size(), ok.size(), ok) != 0;
  return (failed ? std::string("ERROR  ") : std::string()) + stamp + text;
}
}  // namespace

void ExportSweep::ExpectEveryRecord() {
  SetGroups(true);
  for (const SweepExport& e : Table()) {
    SCOPED_TRACE(e.name);
    const std::string expected = e.side == kSweepUntraced ? "" : WholeRecord(e, kStamp);
    EXPECT_EQ(RecordOf([&] { return e.call(0, -1); }), expected);
  }
}

void ExportSweep::ExpectGetSideOnlyWithItsGroup(const std::vector<int>& settings) {
  for (int group : settings) {
    // Each round starts with the family's groups off, so the previous setting cannot carry over.
    SetGroups(false);
    if (group != 0) ZOR_HookGetApiGroup(static_cast<int16_t>(group), 1);
    for (const SweepExport& e : Table()) {
      SCOPED_TRACE(std::string(e.name) + " group " + std::to_string(group));
      // With group 7 on, side 7 and the Set side are traced, while side 1 must yield an empty
      // string.
      const bool traced = e.side == kSweepSet || (e.side != kSweepUntraced && e.side == group);
      EXPECT_EQ(RecordOf([&] { return e.call(0, -1); }), traced ? WholeRecord(e, kStamp) : "");
    }
  }
}

uint16_t MailboxChecksum(const std::vector<uint16_t>& words) {
  return bar0::dsp::Checksum(static_cast<uint16_t>(words.size()), words.data(), static_cast<uint32_t>(words.size()));
}

void RequestSweep::ExpectEveryRequest(const std::vector<RequestCase>& cases) {
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The zero words are there for getters, which need an answer long enough to read their results
    // from.
    ScriptDsp(c.words[0], 0, std::vector<uint16_t>(270, 0));
    ClearRecords();
    EXPECT_EQ(c.call(), 0u);
    const Requests sent = DspRequests();
    // Fatal, since sent[0] below needs a request to exist.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], ::testing::ElementsAreArray(c.words));
    EXPECT_TRUE(DspRequests(1).empty());
  }
}

}  // namespace zor::test
