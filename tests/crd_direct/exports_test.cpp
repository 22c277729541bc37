// Every export of the direct moves and the multi-axis groups in one table:
// the identifier and command code typed in from the card's command list,
// the call with one pointer replaced by null on request, the trace side and
// the expected trace record.
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

// Inputs.
const uint16_t kAxes[3] = {1, 2, 3};
// These values appear literally in the expected trace texts below, so a change here needs the same
// change there.
const double kEnd[3] = {10.0, 20.0, 30.0};
const double kMid[3] = {1.5, 2.5, 3.5};
const double kCentre[3] = {-1.0, -2.0, -3.0};
const double kNormal[3] = {0.0, 0.0, 1.0};

// Outputs, with values that show in value lines.
struct Outputs {
  // One object holds the output variables for the table's calls. Each kind of value has its own
  // number, so a trace line that prints the wrong variable shows up.
  uint16_t a, b;
  uint32_t u;
  double f, pos[3];

  void Init() {
    // The sweep receives this object as raw bytes, so the whole of it is cleared, including any
    // padding, before the fields are set.
    std::memset(this, 0, sizeof *this);
    a = 11, b = 12;
    // 70000 doesn't fit in 16 bits; a value cut to 16 bits would show as 4464.
    u = 70000;
    f = 1.5;
    pos[0] = 4.5, pos[1] = 5.5, pos[2] = 6.5;
  }
};
// The calls in the table are lambdas without captures, so the outputs they write to need static
// storage.
Outputs o;

// kSet rows are traced whichever group is open, and kNone rows are not traced. kCrdGroup is also
// the group number passed to ZOR_HookGetApiGroup, so its value 3 must stay in step with the
// library.
enum Side : int { kSet = kSweepSet, kCrdGroup = 3, kNone = kSweepUntraced };

const char* const kAxLines3 = "pAxArray[0] = 1;\npAxArray[1] = 2;\npAxArray[2] = 3;\n";
const char* const kEndLines3 = "pEndPos[0] = 10.000000;\npEndPos[1] = 20.000000;\npEndPos[2] = 30.000000;\n";
const char* const kNormalLines = "pNormal[0] = 0.000000;\npNormal[1] = 0.000000;\npNormal[2] = 1.000000;\n";
// The missing blank before smoothCoef belongs to the expected text; the records are compared
// character by character.
const char* const kSpeeds = "trajVel=1.000000, trajAcc=2.000000, trajDec=3.000000,smoothCoef=4.000000";

std::string S(std::initializer_list<std::string> parts) {
  std::string s;
  for (const std::string& p : parts) s += p;
  return s;
}
// The records composed from the pieces above live as long as the table.
const char* Keep(std::string s) {
  // Appending to a deque leaves its existing elements where they are, so the pointers handed out
  // earlier stay valid. A vector could move its strings as it grows and leave those pointers
  // dangling.
  static std::deque<std::string> kept;
  return kept.emplace_back(std::move(s)).c_str();
}

// A row gives the name, the identifier, the command code of the first request, the number of
// pointer arguments, the trace side, the call and its record. The call takes the card and the
// position of the pointer to replace by null, with -1 for none. The table is built on first use
// and returned by reference, so the record pointers last for the whole run.
const std::vector<SweepExport>& Exports() {
  static const std::vector<SweepExport> all = {
      // ---- direct moves; the arcs fail at their first request, the position read
      {"ZOR_MoveCrdLine", 0x5500, 0x3100, 2, kSet,
       [](int16_t c, int n) { return ZOR_MoveCrdLine(c, 5, P(kAxes, 0, n), 3, P(kEnd, 1, n), 1, 2, 3, 4, 1); },
       Keep(S({kAxLines3, kEndLines3, "ZOR_MoveCrdLine(cardIndex=0, moveCrdNo=5, &pAxArray, axNum=3, &pEndPos, ",
                 kSpeeds, ", posType=1);rtn = 0x5\n\n"}))},
      {"ZOR_MoveCrdArcThreePoint", 0x5501, 0x3101, 3, kSet,
       [](int16_t c, int n) {
         // The last but one argument, arcDimension 2, limits the middle point to two traced
         // values, while the axes and the end follow axNum and show three.
         return ZOR_MoveCrdArcThreePoint(c, 5, P(kAxes, 0, n), 3, P(kMid, 1, n), P(kEnd, 2, n), 2, 1, 2, 3, 4, 2, 0);
       },
       Keep(S({kAxLines3, "pMidPos[0] = 1.500000;\npMidPos[1] = 2.500000;\n", kEndLines3,
                 "ZOR_MoveCrdArcThreePoint(cardIndex=0, moveCrdNo=5, &pAxArray, axNum=3, &pMidPos, &pEndPos, turn=2, ",
                 kSpeeds, ", arcDimension=2, posType=0);rtn = 0x5\n\n"}))},
      {"ZOR_MoveCrdArcCenter", 0x5502, 0x3101, 3, kSet,
       [](int16_t c, int n) {
         // The centre of this planar form is traced with two values even for three axes; the
         // spatial form below shows three.
         return ZOR_MoveCrdArcCenter(c, 5, P(kAxes, 0, n), 3, P(kCentre, 1, n), P(kEnd, 2, n), -1, 0, 1, 2, 3, 4, 1);
       },
       Keep(S({kAxLines3, "pCenterPos[0] = -1.000000;\npCenterPos[1] = -2.000000;\n", kEndLines3,
                 "ZOR_MoveCrdArcCenter(cardIndex=0, moveCrdNo=5, &pAxArray, axNum=3, &pCenterPos, &pEndPos, dir=-1, "
                 "turn=0, ",
                 kSpeeds, ", posType=1);rtn = 0x5\n\n "}))},
      {"ZOR_MoveCrdArcRadius", 0x5503, 0x3101, 2, kSet,
       [](int16_t c, int n) {
         // The radius needn't fit the end point, because the position read fails before any arc is
         // computed. The negative value shows that the trace keeps the sign.
         return ZOR_MoveCrdArcRadius(c, 5, P(kAxes, 0, n), 3, -7.5, P(kEnd, 1, n), 1, 3, 1, 2, 3, 4, 0);
       },
       Keep(S({kAxLines3, kEndLines3,
                 "ZOR_MoveCrdArcRadius(cardIndex=0, moveCrdNo=5, &pAxArray, axNum=3, radius=-7.500000, &pEndPos, "
                 "dir=1, turn=3, ",
                 kSpeeds, ", posType=0);rtn = 0x5\n\n "}))},
      {"ZOR_MoveCrdArcAngle", 0x5504, 0x3101, 2, kSet,
       [](int16_t c, int n) { return ZOR_MoveCrdArcAngle(c, 5, P(kAxes, 0, n), P(kCentre, 1, n), -90, 1, 2, 3, 4); },
       Keep(S({"pAxArray[0] = 1;\npAxArray[1] = 2;\npCenterPos[0] = -1.000000;\npCenterPos[1] = -2.000000;\n",
                 "ZOR_MoveCrdArcAngle(cardIndex=0, moveCrdNo=5, &pAxArray, &pCenterPos, angle=-90.000000, ", kSpeeds,
                 ");rtn = 0x5\n\n "}))},
      {"ZOR_MoveCrdArc3DCenter", 0x5505, 0x3101, 4, kSet,
       [](int16_t c, int n) {
         // This is the row with the most pointers, four, so the normal has position 3. The count
         // in the row must match the positions given to P, or the sweep would miss a pointer.
         return ZOR_MoveCrdArc3DCenter(c, 5, P(kAxes, 0, n), 3, P(kCentre, 1, n), P(kEnd, 2, n), P(kNormal, 3, n),
                                       0.5, 1, 1, 2, 3, 4, 0);
       },
       Keep(S({kAxLines3, "pCenterPos[0] = -1.000000;\npCenterPos[1] = -2.000000;\npCenterPos[2] = -3.000000;\n",
                 kEndLines3, kNormalLines,
                 "ZOR_MoveCrdArc3DCenter(cardIndex=0, moveCrdNo=5, &pAxArray, axNum=3, &pCenterPos, &pEndPos, "
                 "&pNormal, height=0.500000, turn=1, ",
                 kSpeeds, ", posType=0);rtn = 0x5\n\n "}))},
      {"ZOR_MoveCrdArc3DRadius", 0x5506, 0x3101, 3, kSet,
       [](int16_t c, int n) {
         // There is no centre here, so the normal moves up to position 2. The positions count the
         // pointers of this one call, not a fixed role.
         return ZOR_MoveCrdArc3DRadius(c, 5, P(kAxes, 0, n), 3, 7.5, P(kEnd, 1, n), P(kNormal, 2, n), 0.5, 1, 1, 2, 3,
                                       4, 1);
       },
       Keep(S({kAxLines3, kEndLines3, kNormalLines,
                 "ZOR_MoveCrdArc3DRadius(cardIndex=0, moveCrdNo=5, &pAxArray, axNum=3, radius=7.500000, &pEndPos, "
                 "&pNormal, height=0.500000, turn=1, ",
                 kSpeeds, ", posType=1);rtn = 0x5\n\n "}))},
      {"ZOR_MoveCrdArc3DAngle", 0x5507, 0x3101, 3, kSet,
       [](int16_t c, int n) {
         // This form takes no axNum, end or posType. It traces three axes and three centre values,
         // where the planar angle form above traces two of each.
         return ZOR_MoveCrdArc3DAngle(c, 5, P(kAxes, 0, n), P(kCentre, 1, n), P(kNormal, 2, n), 45, 0.5, 1, 2, 3, 4);
       },
       Keep(S({kAxLines3, "pCenterPos[0] = -1.000000;\npCenterPos[1] = -2.000000;\npCenterPos[2] = -3.000000;\n",
                 "ZOR_MoveCrdArc3DAngle(cardIndex=0, moveCrdNo=5, &pAxArray, &pCenterPos, &pNormal, angle=45.000000, "
                 "height=0.500000, ",
                 kSpeeds, ");rtn = 0x5\n\n "}))},
      {"ZOR_MoveCrdStop", 0x550A, 0x310A, 0, kSet, [](int16_t c, int) { return ZOR_MoveCrdStop(c, 5, 1); },
       "ZOR_MoveCrdStop(cardIndex=0, moveCrdNo=5, stopType=1);rtn = 0x5\n\n "},
      {"ZOR_MoveCrdGetVel", 0x550B, 0x310B, 1, kNone,
       [](int16_t c, int n) { return ZOR_MoveCrdGetVel(c, 5, P(&o.f, 0, n)); }, ""},

      // ---- multi-axis groups (group 2, never set up: no end values, no positions)
      {"ZOR_MultiSetupSys", 0x4300, 0x2100, 1, kSet,
       [](int16_t c, int n) { return ZOR_MultiSetupSys(c, 2, P(kAxes, 0, n), 3); },
       "pMaskAxNo[0] = 1;\npMaskAxNo[1] = 2;\npMaskAxNo[2] = 3;\n"
       "ZOR_MultiSetupSys(cardIndex=0,groupNo=2,&pMaskAxNo,maxAxNum=3);rtn = 0x5\n\n"},
      {"ZOR_MultiDeleteSys", 0x4301, 0x2101, 0, kSet, [](int16_t c, int) { return ZOR_MultiDeleteSys(c, 2); },
       "ZOR_MultiDeleteSys(cardIndex=0,groupNo=2);rtn = 0x5\n\n"},
      {"ZOR_MultiStart", 0x4302, 0x2102, 0, kSet, [](int16_t c, int) { return ZOR_MultiStart(c, 2); },
       "ZOR_MultiStart(cardIndex=0,groupNo=2);rtn = 0x5\n\n"},
      {"ZOR_MultiStop", 0x4303, 0x2103, 0, kSet, [](int16_t c, int) { return ZOR_MultiStop(c, 2, 1); },
       "ZOR_MultiStop(cardIndex=0,groupNo=2,stopType=1);rtn = 0x5\n\n"},
      {"ZOR_MultiSetPosType", 0x4310, 0x2107, 0, kSet, [](int16_t c, int) { return ZOR_MultiSetPosType(c, 2, 1); },
       "ZOR_MultiSetPosType(cardIndex=0,groupNo=2,posType=1);rtn = 0x5\n\n"},
      {"ZOR_MultiGetPosType", 0x4311, 0x2108, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_MultiGetPosType(c, 2, P(&o.a, 0, n)); },
       "pType = 11;\nZOR_MultiGetPosType(cardIndex=0,groupNo=2,&pType);rtn = 0x5\n\n"},
      {"ZOR_MultiSetRatio", 0x4312, 0x210C, 0, kSet, [](int16_t c, int) { return ZOR_MultiSetRatio(c, 2, 0.25); },
       "ZOR_MultiSetRatio(cardIndex=0,groupNo=2,ratio=0.250000);rtn = 0x5\n\n"},
      {"ZOR_MultiGetRatio", 0x4313, 0x210D, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_MultiGetRatio(c, 2, P(&o.f, 0, n)); },
       "pRatio = 1.500000;\nZOR_MultiGetRatio(cardIndex=0,groupNo=2,&pRatio);rtn = 0x5\n\n"},
      {"ZOR_MultiClrData", 0x4314, 0x2105, 0, kSet, [](int16_t c, int) { return ZOR_MultiClrData(c, 2); },
       "ZOR_MultiClrData(cardIndex=0,groupNo=2);rtn = 0x5\n\n"},
      {"ZOR_MultiClrError", 0x4315, 0x2106, 0, kSet, [](int16_t c, int) { return ZOR_MultiClrError(c, 2); },
       "ZOR_MultiClrError(cardIndex=0,groupNo=2);rtn = 0x5\n\n"},
      {"ZOR_MultiGetSts", 0x4320, 0x210A, 2, kCrdGroup,
       [](int16_t c, int n) { return ZOR_MultiGetSts(c, 2, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pSts = 11;\npErrocode = 12;\nZOR_MultiGetSts(cardIndex=0,groupNo=2,&pSts,&pErrocode);rtn = 0x5\n\n"},
      {"ZOR_MultiGetArrivalSts", 0x4321, 0x210B, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_MultiGetArrivalSts(c, 2, P(&o.a, 0, n)); },
       "pArrivalSts = 11;\nZOR_MultiGetArrivalSts(cardIndex=0,groupNo=2,&pArrivalSts);rtn = 0x5\n\n"},
      {"ZOR_MultiGetSpace", 0x4322, 0x2104, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_MultiGetSpace(c, 2, P(&o.u, 0, n)); },
       "pSpace = 70000;\nZOR_MultiGetSpace(cardIndex=0,groupNo=2,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_MultiGetUserID", 0x4323, 0x2109, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_MultiGetUserID(c, 2, P(&o.u, 0, n)); },
       "pUserID = 70000;\nZOR_MultiGetUserID(cardIndex=0,groupNo=2,&pUserID);rtn = 0x5\n\n"},
      {"ZOR_MultiGetTrajPos", 0x4324, 0x210E, 1, kNone,
       [](int16_t c, int n) { return ZOR_MultiGetTrajPos(c, 2, P(o.pos, 0, n)); }, ""},
      {"ZOR_MultiGetTrajVel", 0x4325, 0x210F, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_MultiGetTrajVel(c, 2, P(&o.f, 0, n)); },
       "pVel = 1.500000;\nZOR_MultiGetTrajVel(cardIndex=0,groupNo=2,&pVel);rtn = 0x5\n\n"},
      {"ZOR_MultiLineMove", 0x4330, 0x2110, 1, kSet,
       [](int16_t c, int n) { return ZOR_MultiLineMove(c, 2, P(kEnd, 0, n), 1, 2, 3, -1, 0.5, -70000); },
       "ZOR_MultiLineMove(cardIndex=0,groupNo=2,&pEndPosVal,trajVel=1.000000,trajAcc=2.000000,trajdec=3.000000,"
       "blendType=-1,blendRatio=0.500000,userID=-70000);rtn = 0x5\n\n"},
      {"ZOR_MultiWaitTime", 0x4331, 0x2111, 0, kSet, [](int16_t c, int) { return ZOR_MultiWaitTime(c, 2, 100, 7); },
       "ZOR_MultiWaitTime(cardIndex=0,groupNo=2,waitTime=100,userID=7);rtn = 0x5\n\n"},
      {"ZOR_MultiWaitDI", 0x4332, 0x2112, 0, kSet,
       [](int16_t c, int) { return ZOR_MultiWaitDI(c, 2, 4, 1, -1, 100, 7); },
       "ZOR_MultiWaitDI(cardIndex=0,groupNo=2,diIndex=4,diType=1,diLevel=-1,waitTime=100,userID=7);rtn = 0x5\n\n"},
      {"ZOR_MultiSetDO", 0x4333, 0x2113, 0, kSet, [](int16_t c, int) { return ZOR_MultiSetDO(c, 2, 4, 1, 1, 7); },
       "ZOR_MultiSetDO(cardIndex=0,groupNo=2,doIndex=4,doType=1,doLevel=1,userID=7);rtn = 0x5\n\n"},
      {"ZOR_MultiSetReverseDO", 0x4335, 0x2115, 0, kSet,
       [](int16_t c, int) { return ZOR_MultiSetReverseDO(c, 2, 4, 1, 0, 250, 7); },
       "ZOR_MultiSetReverseDO(cardIndex=0,groupNo=2,doIndex=4,doType=1,doLevel=0,waitTime=250,userID=7);"
       "rtn = 0x5\n\n"},
  };
  return all;
}

// Ten direct moves and 21 group calls make 31. A new row needs a new count, and a row lost by
// accident fails here.
TEST(CrdDirectExports, TheTableHoldsBothFamilies) { EXPECT_EQ(Exports().size(), 31u); }

// Binds the table, the shared outputs and the trace group to the common sweep, which runs the same
// checks over the rows for this family of exports.
class CrdDirectSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  void InitOutputs() override { o.Init(); }
  // Handing over the whole object lets the sweep notice a write to any field, even one that the
  // called export has no business with.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // Group 3 is the one group the rows name; kSet rows need no group, and kNone rows would stay
  // silent with it open.
  std::vector<int> Groups() const override { return {kCrdGroup}; }
};

TEST_F(CrdDirectSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  // The slot named here is the card's command lock, which a call refused for its arguments must
  // not have taken.
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd});
}

// The status's low half is joined to the export's identifier: in the arc tests a card status of
// 0x10007 comes back from 0x5503 as 0x55030007. The outputs must still hold what Init gave them.
TEST_F(CrdDirectSweep, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(); }

class CrdDirectTrace : public CrdDirectSweep {
 protected:
  void SetUp() override {
    // The card fixture comes up before the trace starts and goes down after it stops, so tracing
    // runs only while the fixture is in place.
    CrdDirectSweep::SetUp();
    StartTrace();
  }
  void TearDown() override {
    StopTrace();
    CrdDirectSweep::TearDown();
  }
};

// Seven texts end with a blank after their two newlines.  The monitor cuts a
// record at the newlines, so that blank leads the next record: the records
// are compared as the one stream the card's calls wrote.
TEST_F(CrdDirectTrace, EveryRecordWithItsGroup) {
  // The groups are opened so that the get calls write records too; without this the expected
  // stream would hold text that was never sent.
  SetGroups(true);
  std::string expected;
  for (const SweepExport& e : Exports()) {
    // The get records print the caller's variables, so these must hold the Init values again
    // before each call, whatever an earlier call did to them.
    InitOutputs();
    e.call(0, -1);
    // Rows without a trace add nothing to the expected text, so an unexpected record from one of
    // them breaks the comparison as well.
    if (e.side != kSweepUntraced) expected += std::string("ERROR  ") + kStamp + e.record;
  }
  // Drain has to come before the texts are read, so that the records of the last calls are among
  // them.
  monitor->Drain();
  std::string sent;
  // Joining the pieces without a separator makes the place of the cuts irrelevant: a blank that
  // leads one text falls back behind the newlines of the text before it.
  for (const std::string& t : monitor->Texts()) sent += t;
  EXPECT_EQ(sent, expected);
}

// Group 3 opens the group reads; the axis group opens none of them.  Only
// whether a record came is compared (the blanks above lead the next one).
TEST_F(CrdDirectTrace, GetSideOnlyWithItsGroup) {
  // The passes run with no group open, with group 3 and with group 1. The 0 stands for none and
  // isn't passed to the hook.
  for (int group : {0, int{kCrdGroup}, 1}) {
    // All groups are closed first, so what the previous pass opened can't let a record through in
    // this one.
    SetGroups(false);
    if (group != 0) ZOR_HookGetApiGroup(static_cast<int16_t>(group), 1);
    for (const SweepExport& e : Exports()) {
      SCOPED_TRACE(std::string(e.name) + " group " + std::to_string(group));
      // For example, ZOR_MultiGetRatio is expected to write in the pass for group 3 alone,
      // ZOR_MultiSetRatio in all three and ZOR_MoveCrdGetVel in none. The test against kNone keeps
      // an untraced row out even if its number equalled a group's.
      const bool traced = e.side == kSet || (e.side != kNone && e.side == group);
      EXPECT_EQ(!RecordOf([&] { return e.call(0, -1); }).empty(), traced);
    }
  }
}

// A set-up group traces one end line per axis; a read that failed shows the
// caller's variables as they were.
TEST_F(CrdDirectTrace, LineMoveShowsTheGroupsEnds) {
  // The setup request is scripted to succeed, which gives group 2 its axes. The move itself still
  // gets status 5, as its record shows.
  ScriptDsp(0x2100, 0);
  ASSERT_EQ(ZOR_MultiSetupSys(0, 2, kAxes, 2), 0u);
  // The group has two axes, so two of the three values in kEnd are traced. In the table the group
  // isn't set up, and the same call writes no end lines.
  EXPECT_EQ(RecordOf([] { return ZOR_MultiLineMove(0, 2, kEnd, 1, 2, 3, 0, 0.5, 7); }),
            std::string("ERROR  ") + kStamp +
                "pEndPos[0] = 10.000000;\npEndPos[1] = 20.000000;\n"
                "ZOR_MultiLineMove(cardIndex=0,groupNo=2,&pEndPosVal,trajVel=1.000000,trajAcc=2.000000,"
                "trajdec=3.000000,blendType=0,blendRatio=0.500000,userID=7);rtn = 0x5\n\n");
}

}  // namespace
}  // namespace zor::test
