// Every export of the coordinate systems in one table: the identifier typed
// in from the card's command list, the call with one pointer replaced by
// null on request, the trace side and the expected trace record.  The calls
// go to system 1, which is not set up, on a card that answers every request
// with status 0x10005: host-side calls fail with ERR_CRD_NOT_SETUP, card
// calls with the status's low half, and every output keeps its value.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

// Passed to ZOR_CrdSetMtSys, whose expected record lists the three elements one by one before the
// call line. The neighbouring values differ, so a swapped or repeated index in the trace shows up
// in the text.
const uint16_t kAxes3[3] = {0, 1, 2};
// The coordinates are exact in binary and have at most two decimals, so six-decimal printing gives
// 1.500000, -2.500000 and 3.250000 without rounding. The P3 text macro repeats these values, and
// both have to change together.
const double kP3[3] = {1.5, -2.5, 3.25};
// Plane calls take two coordinates. The centre rows pass this same array as centre and as end,
// which would be no usable arc, but system 1 is not set up and the expected result is 0x510
// whatever the geometry.
const double kP2[2] = {0.5, -1.5};
// A unit vector along z. The N3 text macro holds its printed form.
const double kN3[3] = {0, 0, 1};
// Four of the five flags are 1 and the third is 0, so a record that shifts the flags by one place
// no longer matches. The last two values, 2.5 and 0.125, are the turn coefficient and the
// tolerance and print exactly.
const TCrdAdvParam kAdv{1, 1, 0, 1, 1, 2.5, 0.125};
// Two systems for ZOR_CrdMultiStart, which is called with a count of 2. The count must not exceed
// the array, because the trace prints one pCrdNo line for each counted element.
const uint16_t kSystems[2] = {1, 2};
// Belongs with kPos2: element i of both arrays describes one axis of ZOR_CrdMultiSyncMove. The
// record interleaves them as axis 4, position 1.25, axis 6, position -0.75.
const uint16_t kAxPair[2] = {4, 6};
const double kPos2[2] = {1.25, -0.75};

// One place for the getters to write to. A row points its call at the member of the right type, so
// several rows share a member. Keep this a plain structure: Init clears it with memset, which
// would destroy a std::string member or the table pointer of a virtual method.
struct Outputs {
  uint16_t a;
  uint16_t axes[3];
  // Two doubles with different start values serve getters that return a pair.
  // ZOR_CrdGetTrajAccAndDec, for one, must show 1.5 as the acceleration and 2.5 as the
  // deceleration, so exchanged arguments are noticed.
  double f, g;
  double pos[3];
  uint32_t u;
  int32_t s;
  TCrdAdvParam adv;
  // Sets the start values that the getters' expected records print. A failing call must leave them
  // alone, so they appear in the trace although the call returned an error: pRatio = 1.500000
  // comes with rtn = 0x5. Changing a value here means changing the texts of the rows that use it.
  void Init() {
    // Has to come first, since it would wipe the values assigned below. Outputs() hands out the
    // whole object as a block of bytes, gaps between members included, and clearing keeps
    // leftovers of an earlier run out of those gaps.
    std::memset(this, 0, sizeof *this);
    a = 11;
    // Unlike kAxes3 on purpose of the check: a getter's record showing 0, 1, 2 instead of 21, 22,
    // 23 would have taken its values from somewhere other than the output array.
    axes[0] = 21, axes[1] = 22, axes[2] = 23;
    f = 1.5, g = 2.5;
    // The position getters receive all three elements, while their expected records print the
    // first one alone, as pPosArray = 0.250000. The other two still count as output bytes that a
    // failed call may not touch.
    pos[0] = 0.25, pos[1] = 0.5, pos[2] = 0.75;
    u = 77;
    // Negative, so that a signed output printed as unsigned would be noticed: ZOR_CrdGetSpace
    // expects pSpace = -4, whereas ZOR_CrdGetBufSpace takes the unsigned member u and expects 77.
    s = -4;
    // Differs from kAdv in each field, so a getter's record cannot match by showing the setter's
    // values.
    adv = {3, 0, 1, 0, 0, 4.5, 0.75};
  }
};
// The table's call functions capture nothing and therefore reach their outputs through this object
// at namespace scope. It is shared by the tests of this file, so a test must start from Init and
// not from what an earlier call left.
Outputs o;

// Marks a row as belonging to the set side of the trace. Calls that queue segments or control the
// run carry it too, not just those with Set in their name.
constexpr int kSet = kSweepSet;
// The trace group of the coordinate systems' getters. Rows, Groups() and the group test below all
// take it from here, so the number stands in one place.
constexpr int kCrdGroup = 3;

// Expected trace lines for kP3. Neighbouring string literals join at compile time, so the argument
// must itself be a literal; P3("pEndPos") starts with pEndPos[0] = 1.500000. Array elements come
// before the line of the call, so the macro stands in front of the call's text in a row.
#define P3(name) name "[0] = 1.500000;\n" name "[1] = -2.500000;\n" name "[2] = 3.250000;\n"
#define P2(name) name "[0] = 0.500000;\n" name "[1] = -1.500000;\n"
#define N3 "pNormal[0] = 0.000000;\npNormal[1] = 0.000000;\npNormal[2] = 1.000000;\n"
// The part after the function name is the same for the rows that give a centre and an end:
// direction 1, height 0.5, turn 2 and userID 7, exactly as their calls pass them. The name is an
// argument of its own because the record need not carry the row's name: the vortex rows for the
// three planes pass the ArcCenter names.
#define CENTRE_TEXT(fn) "ZOR_Crd" fn "(cardIndex=0,crdNo=1,&pCenter,&pEndPos,dir=1,height=0.500000,turn=2,userID=7);rtn = 0x510\n\n"
// As for the centre rows, with the radius 2.5 in place of the centre. The radius is passed by
// value and so appears inside the call line, leaving the end position as the one array printed
// before it.
#define RADIUS_TEXT(fn) "ZOR_Crd" fn "(cardIndex=0,crdNo=1,radius=2.500000,&pEndPos,dir=1,height=0.500000,turn=2,userID=7);rtn = 0x510\n\n"
// The angle fixes both the end and the sense of the arc, so these calls have no end position,
// direction or turn, and neither has the text.
#define ANGLE_TEXT(fn) "ZOR_Crd" fn "(cardIndex=0,crdNo=1,&pCenter,angle=1.250000,height=0.500000,userID=7);rtn = 0x510\n\n"
// Takes no name because its two users, the arc and the vortex given by centre and normal, expect
// the same record, with the arc's function name.
#define ARC3D_TEXT "ZOR_Crd3DArcCenterNormal(cardIndex=0,crdNo=1,&pCenter,&pEndPos,&pNormal,height=0.500000,turn=2,userID=7);rtn = 0x510\n\n"
// Holds the complete record, output line included. The 11 is the start value of Outputs::a,
// unchanged because the call fails with 0x510 before it has a mode to return.
#define MODE_GET(fn) "pMode = 11;\nZOR_Crd" fn "(cardIndex=0,crdNo=1,&pMode);rtn = 0x510\n\n"

// A row gives the name, the identifier, the card command, the number of pointer arguments, the
// trace side, the call and the expected record. In the call, P numbers the pointers from 0 and n
// picks the one to be null. Command 0x0 goes with calls that end on the host, and their record
// shows 0x510; rows with a command show 0x5. The text is what the trace records, which can differ
// from the arguments: ZOR_CrdSetMtSys is passed a look-ahead of 0 and shows 1. The list is built
// on the first call and then kept.
const std::vector<SweepExport>& Exports() {
  static const std::vector<SweepExport> all = {
      // ---- set-up and parameters
      {"ZOR_CrdSetMtSys", 0x4000, 0x2000, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdSetMtSys(c, 1, P(kAxes3, 0, n), 0, 2.5); },
       "pMaskAxNo[0] = 0;\npMaskAxNo[1] = 1;\npMaskAxNo[2] = 2;\n"
       "ZOR_CrdSetMtSys(cardIndex=0,crdNo=1,&pMaskAxNo,lookAheadLen=1,estopDec=2.500000);rtn = 0x5\n\n", true},
      {"ZOR_CrdGetMtSysParam", 0x4001, 0x2001, 3, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetMtSysParam(c, 1, P(o.axes, 0, n), P(&o.a, 1, n), P(&o.f, 2, n)); },
       "pMaskAxNo[0] = 21;\npMaskAxNo[1] = 22;\npMaskAxNo[2] = 23;\npLookAheadLen = 11;\npEstopDec = 1.500000;\n"
       "ZOR_CrdGetMtSysParam(cardIndex=0,crdNo=1,&pMaskAxNo,&pLookAheadLen,&pEstopDec);rtn = 0x5\n\n"},
      {"ZOR_CrdDeleteMtSys", 0x4002, 0x2002, 0, kSet, [](int16_t c, int) { return ZOR_CrdDeleteMtSys(c, 1); },
       "ZOR_CrdDeleteMtSys(cardIndex=0,crdNo=1);rtn = 0x5\n\n"},
      {"ZOR_CrdSetAdvParam", 0x4010, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdSetAdvParam(c, 1, P(&kAdv, 0, n)); },
       "pCrdAdvParam.userVelMode = 1;\npCrdAdvParam.transMode = 1;\npCrdAdvParam.noDataProtect = 0;\n"
       "pCrdAdvParam.circAccChangeEn = 1;\npCrdAdvParam.noCoplaneCircOptm = 1;\npCrdAdvParam.turnCoef = 2.500000;\n"
       "pCrdAdvParam.tol = 0.125000;\nZOR_CrdSetAdvParam(cardIndex=0,crdNo=1,&pCrdAdvParam);rtn = 0x510\n\n", true},
      {"ZOR_CrdGetAdvParam", 0x4011, 0x2020, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetAdvParam(c, 1, P(&o.adv, 0, n)); },
       "pCrdAdvParam.userVelMode = 3;\npCrdAdvParam.transMode = 0;\npCrdAdvParam.noDataProtect = 1;\n"
       "pCrdAdvParam.circAccChangeEn = 0;\npCrdAdvParam.noCoplaneCircOptm = 0;\npCrdAdvParam.turnCoef = 4.500000;\n"
       "pCrdAdvParam.userVelMode = 0.750000;\nZOR_CrdGetAdvParam(cardIndex=0,crdNo=1,&pCrdAdvParam);rtn = 0x5\n\n", true},
      {"ZOR_CrdSetUserVelPlan", 0x4012, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdSetUserVelPlan(c, 1, 1.5, 2.5); },
       "ZOR_CrdSetUserVelPlan(cardIndex=0,crdNo=1,uStartVel=1.500000,uEndVel=2.500000);rtn = 0x510\n\n"},
      {"ZOR_CrdGetUserVelPlan", 0x4013, 0x0, 2, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetUserVelPlan(c, 1, P(&o.f, 0, n), P(&o.g, 1, n)); },
       "pUStartVel = 1.500000;\npUEndVel = 2.500000;\n"
       "ZOR_CrdGetUserVelPlan(cardIndex=0,crdNo=1,&pUStartVel,&pUEndVel);rtn = 0x510\n\n", true},
      {"ZOR_CrdSetSmoothParam", 0x4014, 0x2023, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdSetSmoothParam(c, 1, 3, 0.25); },
       "ZOR_CrdSetSmoothParam(cardIndex=0,crdNo=1,smoothLevel=3,smoothTol=0.250000);rtn = 0x5\n\n"},
      {"ZOR_CrdGetSmoothParam", 0x4015, 0x2024, 2, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetSmoothParam(c, 1, P(&o.u, 0, n), P(&o.f, 1, n)); },
       "pSmoothLevel = 77;\npSmoothTol = 1.500000;\n"
       "ZOR_CrdGetSmoothParam(cardIndex=0,crdNo=1,&pSmoothLevel,&pSmoothTol);rtn = 0x5\n\n"},
      {"ZOR_CrdSetTrajVel", 0x4020, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetTrajVel(c, 1, 10); },
       "ZOR_CrdSetTrajVel(cardIndex=0,crdNo=1,tgtVel=10.000000);rtn = 0x510\n\n"},
      {"ZOR_CrdGetTrajVel", 0x4021, 0x0, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetTrajVel(c, 1, P(&o.f, 0, n)); },
       "pTgtVel = 1.500000;\nZOR_CrdGetTrajVel(cardIndex=0,crdNo=1,&tgtVel);rtn = 0x510\n\n", true},
      {"ZOR_CrdSetTrajAccAndDec", 0x4022, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdSetTrajAccAndDec(c, 1, 100, 200); },
       "ZOR_CrdSetTrajAccAndDec(cardIndex=0,crdNo=1,tgtAcc=100.000000,tgtDec=200.000000);rtn = 0x510\n\n"},
      {"ZOR_CrdGetTrajAccAndDec", 0x4023, 0x0, 2, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetTrajAccAndDec(c, 1, P(&o.f, 0, n), P(&o.g, 1, n)); },
       "pTgtAcc = 1.500000;\npTgtDec = 2.500000;\n"
       "ZOR_CrdGetTrajAccAndDec(cardIndex=0,crdNo=1,&pTgtAcc,&pTgtDec);rtn = 0x510\n\n", true},
      {"ZOR_CrdSetZeroFlag", 0x4024, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetZeroFlag(c, 1, 1); },
       "ZOR_CrdSetZeroFlag(cardIndex=0,crdNo=1,ZeroFlag=1);rtn = 0x510\n\n"},
      {"ZOR_CrdGetZeroFlag", 0x4025, 0x0, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetZeroFlag(c, 1, P(&o.a, 0, n)); },
       "pZeroFlag = 11;\nZOR_CrdGetZeroFlag(cardIndex=0,crdNo=1,&pZeroFlag);rtn = 0x510\n\n", true},
      {"ZOR_CrdSetIncMode", 0x4026, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetIncMode(c, 1, 1); },
       "ZOR_CrdSetIncMode(cardIndex=0,crdNo=1,mode=1);rtn = 0x510\n\n"},
      {"ZOR_CrdGetIncMode", 0x4027, 0x0, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetIncMode(c, 1, P(&o.a, 0, n)); }, MODE_GET("GetIncMode"), true},
      {"ZOR_CrdSetFolVelMode", 0x4028, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetFolVelMode(c, 1, 1); },
       "ZOR_CrdSetFolVelMode(cardIndex=0,crdNo=1,mode=1);rtn = 0x510\n\n"},
      {"ZOR_CrdGetFolVelMode", 0x4029, 0x0, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetFolVelMode(c, 1, P(&o.a, 0, n)); }, MODE_GET("GetFolVelMode"), true},
      {"ZOR_CrdSetTrajTol", 0x402A, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetTrajTol(c, 1, 0.5); },
       "ZOR_CrdSetTrajTol(cardIndex=0,crdNo=1,tol=0.500000);rtn = 0x510\n\n"},
      {"ZOR_CrdSetTrajTurnCoef", 0x402B, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdSetTrajTurnCoef(c, 1, 2); },
       "ZOR_CrdSetTrajTurnCoef(cardIndex=0,crdNo=1,turnCoef=2.000000);rtn = 0x510\n\n"},

      // ---- motion segments
      {"ZOR_CrdLineXYZ", 0x4100, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdLineXYZ(c, 1, P(kP3, 0, n), 7); },
       P3("pEndPos") "ZOR_CrdLineXYZ(cardIndex=0,crdNo=1,&pEndPos,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdLineXY", 0x4101, 0x0, 1, kSet, [](int16_t c, int n) { return ZOR_CrdLineXY(c, 1, P(kP2, 0, n), 7); },
       P2("pEndPos") "ZOR_CrdLineXY(cardIndex=0,crdNo=1,&pEndPos,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdLineZX", 0x4102, 0x0, 1, kSet, [](int16_t c, int n) { return ZOR_CrdLineZX(c, 1, P(kP2, 0, n), 7); },
       P2("pEndPos") "ZOR_CrdLineZX(cardIndex=0,crdNo=1,&pEndPos,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdLineYZ", 0x4103, 0x0, 1, kSet, [](int16_t c, int n) { return ZOR_CrdLineYZ(c, 1, P(kP2, 0, n), 7); },
       P2("pEndPos") "ZOR_CrdLineYZ(cardIndex=0,crdNo=1,&pEndPos,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdArcThreePoint", 0x4120, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcThreePoint(c, 1, P(kP3, 0, n), P(kP3, 1, n), 7); },
       P3("pMidPos") P3("pEndPos") "ZOR_CrdArcThreePoint(cardIndex=0,crdNo=1,&pMidPos,&pEndPos,userID=7);rtn = 0x510\n\n"},
      {"ZOR_Crd3DArcCenterNormal", 0x4121, 0x0, 3, kSet,
       [](int16_t c, int n) {
         // Centre and end are the same array but are wrapped separately, so n = 0 makes the centre
         // null while the end stays valid, and n = 1 the reverse. With n = 2 the normal is null.
         // The row's pointer count of 3 must agree with these indices.
         return ZOR_Crd3DArcCenterNormal(c, 1, P(kP3, 0, n), P(kP3, 1, n), P(kN3, 2, n), 0.5, 2, 7);
       },
       P3("pCenter") P3("pEndPos") N3 ARC3D_TEXT},
      {"ZOR_Crd3DArcRadiusNormal", 0x4122, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_Crd3DArcRadiusNormal(c, 1, 2.5, P(kP3, 0, n), P(kN3, 1, n), 0.5, 2, 7); },
       P3("pEndPos") N3
       "ZOR_Crd3DArcRadiusNormal(cardIndex=0,crdNo=1,radius=2.500000,&pEndPos,&pNormal,height=0.500000,turn=2,"
       "userID=7);rtn = 0x510\n\n"},
      {"ZOR_Crd3DArcAngleNormal", 0x4123, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_Crd3DArcAngleNormal(c, 1, P(kP3, 0, n), 1.25, P(kN3, 1, n), 0.5, 7); },
       P3("pCenter") N3
       "ZOR_Crd3DArcAngleNormal(cardIndex=0,crdNo=1,&pCenter,angle=1.250000,&pNormal,height=0.500000,userID=7);"
       "rtn = 0x510\n\n"},
      {"ZOR_CrdArcCenterXYPlane", 0x4124, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcCenterXYPlane(c, 1, P(kP2, 0, n), P(kP2, 1, n), 1, 0.5, 2, 7); },
       P2("pCenter") P2("pEndPos") CENTRE_TEXT("ArcCenterXYPlane")},
      {"ZOR_CrdArcCenterYZPlane", 0x4125, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcCenterYZPlane(c, 1, P(kP2, 0, n), P(kP2, 1, n), 1, 0.5, 2, 7); },
       P2("pCenter") P2("pEndPos") CENTRE_TEXT("ArcCenterYZPlane")},
      {"ZOR_CrdArcCenterZXPlane", 0x4126, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcCenterZXPlane(c, 1, P(kP2, 0, n), P(kP2, 1, n), 1, 0.5, 2, 7); },
       P2("pCenter") P2("pEndPos") CENTRE_TEXT("ArcCenterZXPlane")},
      {"ZOR_CrdArcRadiusXYPlane", 0x4127, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcRadiusXYPlane(c, 1, 2.5, P(kP2, 0, n), 1, 0.5, 2, 7); },
       P2("pEndPos") RADIUS_TEXT("ArcRadiusXYPlane")},
      {"ZOR_CrdArcRadiusYZPlane", 0x4128, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcRadiusYZPlane(c, 1, 2.5, P(kP2, 0, n), 1, 0.5, 2, 7); },
       P2("pEndPos") RADIUS_TEXT("ArcRadiusYZPlane")},
      {"ZOR_CrdArcRadiusZXPlane", 0x4129, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcRadiusZXPlane(c, 1, 2.5, P(kP2, 0, n), 1, 0.5, 2, 7); },
       P2("pEndPos") RADIUS_TEXT("ArcRadiusZXPlane")},
      {"ZOR_CrdArcAngleXYPlane", 0x412A, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcAngleXYPlane(c, 1, P(kP2, 0, n), 1.25, 0.5, 7); },
       P2("pCenter") ANGLE_TEXT("ArcAngleXYPlane")},
      {"ZOR_CrdArcAngleYZPlane", 0x412B, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcAngleYZPlane(c, 1, P(kP2, 0, n), 1.25, 0.5, 7); },
       P2("pCenter") ANGLE_TEXT("ArcAngleYZPlane")},
      {"ZOR_CrdArcAngleZXPlane", 0x412C, 0x0, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdArcAngleZXPlane(c, 1, P(kP2, 0, n), 1.25, 0.5, 7); },
       P2("pCenter") ANGLE_TEXT("ArcAngleZXPlane")},
      {"ZOR_Crd3DVortexCenterNormal", 0x4140, 0x0, 3, kSet,
       [](int16_t c, int n) {
         // Same arguments as the arc by centre and normal, so that both rows can share ARC3D_TEXT.
         return ZOR_Crd3DVortexCenterNormal(c, 1, P(kP3, 0, n), P(kP3, 1, n), P(kN3, 2, n), 0.5, 2, 7);
       },
       P3("pCenter") P3("pEndPos") N3 ARC3D_TEXT},
      {"ZOR_CrdVortexCenterXYPlane", 0x4141, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_CrdVortexCenterXYPlane(c, 1, P(kP2, 0, n), P(kP2, 1, n), 1, 0.5, 2, 7); },
       P2("pCenter") P2("pEndPos") CENTRE_TEXT("ArcCenterXYPlane")},
      {"ZOR_CrdVortexCenterYZPlane", 0x4142, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_CrdVortexCenterYZPlane(c, 1, P(kP2, 0, n), P(kP2, 1, n), 1, 0.5, 2, 7); },
       P2("pCenter") P2("pEndPos") CENTRE_TEXT("ArcCenterYZPlane")},
      {"ZOR_CrdVortexCenterZXPlane", 0x4143, 0x0, 2, kSet,
       [](int16_t c, int n) { return ZOR_CrdVortexCenterZXPlane(c, 1, P(kP2, 0, n), P(kP2, 1, n), 1, 0.5, 2, 7); },
       P2("pCenter") P2("pEndPos") CENTRE_TEXT("ArcCenterZXPlane")},

      // ---- buffered non-motion segments
      {"ZOR_CrdWaitTime", 0x4150, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdWaitTime(c, 1, 100, 7); },
       "ZOR_CrdWaitTime(cardIndex=0,crdNo=1,waitTime=100,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdWaitDI", 0x4151, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdWaitDI(c, 1, 3, 0, 1, 7); },
       "ZOR_CrdWaitDI(cardIndex=0,crdNo=1,diNO=3,diType=0,diLevel=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdWaitTimeDI", 0x4151, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdWaitTimeDI(c, 1, 3, 0, 1, 500, 7); },
       "ZOR_CrdWaitDI(cardIndex=0,crdNo=1,diNO=3,diType=0,diLevel=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdSetDO", 0x4152, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetDO(c, 1, 3, 0, 1, 7); },
       "ZOR_CrdSetDO(cardIndex=0,crdNo=1,doNO=3,doType=0,doLevel=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdSetDistanceDO", 0x4153, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdSetDistanceDO(c, 1, 2.5, 3, 0, 1, 7); },
       "ZOR_CrdSetDistanceDO(cardIndex=0,crdNo=1,waitPos=2.500000,doNO=3,doType=0,doLevel=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdSetTimeDO", 0x4154, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdSetTimeDO(c, 1, 100, 3, 0, 1, 7); },
       "ZOR_CrdSetTimeDO(cardIndex=0,crdNo=1,waitTime=100,doNO=3,doType=0,doLevel=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdPTPMove", 0x4155, 0x503, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdPTPMove(c, 1, 9, 10, 5, 50, 0, 1, 7); },
       "ZOR_CrdPTPMove(cardIndex=0,crdNo=1,axNo=9,tgtPos=10.000000,tgtVel=5.000000,acc=50.000000,mvType=0,"
       "waitFlag=1,userID=7);rtn = 0x5\n\n"},
      {"ZOR_CrdSyncMove", 0x4156, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSyncMove(c, 1, 9, 2.5, 7); },
       "ZOR_CrdSyncMove(cardIndex=0,crdNo=1,axNo=9,syncPos=2.500000,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdSyncMoveAbs", 0x4157, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdSyncMoveAbs(c, 1, 9, 2.5, 7); },
       "ZOR_CrdSyncMoveAbs(cardIndex=0,crdNo=1,axNo=9,syncPos=2.500000,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdWaitInPos", 0x4158, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdWaitInPos(c, 1, 7); },
       "ZOR_CrdWaitInPos(cardIndex=0,crdNo=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdMultiSyncMove", 0x4159, 0x0, 2, kSet,
       [](int16_t c, int n) {
         // The 2 after the system number is the axis count and equals the length of both arrays.
         // The trace reads that many elements from each, so raising the count without longer
         // arrays would read past their ends.
         return ZOR_CrdMultiSyncMove(c, 1, 2, P(kAxPair, 0, n), P(kPos2, 1, n), 10, 100, 1, 7);
       },
       "pAxNo[0] = 4;\npTgtPos[0] = 1.250000;\npAxNo[1] = 6;\npTgtPos[1] = -0.750000;\n"
       "ZOR_CrdMultiSyncMove(cardIndex=0,crdNo=1,axNum=2,&pAxNo,&pTgtPos,tgtVel=10.000000,tgtAcc=100.000000,"
       "contiFlag=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdBufStop", 0x415A, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdBufStop(c, 1, 7); },
       "ZOR_CrdBufStop(cardIndex=0,crdNo=1,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdSetUserVal", 0x415C, 0x0, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetUserVal(c, 1, 2, -5, 7); },
       "ZOR_CrdSetUserVal(cardIndex=0,crdNo=1,index=2,value=-5,userID=7);rtn = 0x510\n\n"},
      {"ZOR_CrdWaitUserVal", 0x415D, 0x0, 0, kSet,
       [](int16_t c, int) { return ZOR_CrdWaitUserVal(c, 1, 2, 1, -5, 100, 7); },
       "ZOR_CrdWaitUserVal(cardIndex=0,crdNo=1,index=2,condition=1,compareValue=-5,waitTime=100,userID=7);"
       "rtn = 0x510\n\n"},

      // ---- run control and status
      {"ZOR_CrdEndData", 0x4200, 0x0, 1, kSet, [](int16_t c, int n) { return ZOR_CrdEndData(c, 1, P(&o.a, 0, n)); },
       "pIsFinished = 11;\nZOR_CrdEndData(cardIndex=0,crdNo=1,&pIsFinished);rtn = 0x510\n\n", true},
      {"ZOR_CrdStart", 0x4201, 0x2031, 0, kSet, [](int16_t c, int) { return ZOR_CrdStart(c, 1); },
       "ZOR_CrdStart(cardIndex=0,crdNo=1);rtn = 0x5\n\n"},
      {"ZOR_CrdStop", 0x4202, 0x2032, 0, kSet, [](int16_t c, int) { return ZOR_CrdStop(c, 1, 2); },
       "ZOR_CrdStop(cardIndex=0,crdNo=1,stopType=2);rtn = 0x5\n\n"},
      {"ZOR_CrdClrData", 0x4203, 0x2033, 0, kSet, [](int16_t c, int) { return ZOR_CrdClrData(c, 1); },
       "ZOR_CrdClrData(cardIndex=0,crdNo=1);rtn = 0x5\n\n"},
      {"ZOR_CrdClrError", 0x4204, 0x2034, 0, kSet, [](int16_t c, int) { return ZOR_CrdClrError(c, 1); },
       "ZOR_CrdClrError(cardIndex=0,crdNo=1);rtn = 0x5\n\n"},
      {"ZOR_CrdSetRatio", 0x4205, 0x2035, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetRatio(c, 1, 0.5); },
       "ZOR_CrdSetRatio(cardIndex=0,crdNo=1,ratio=0.500000);rtn = 0x5\n\n"},
      {"ZOR_CrdGetRatio", 0x4206, 0x2036, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetRatio(c, 1, P(&o.f, 0, n)); },
       "pRatio = 1.500000;\nZOR_CrdGetRatio(cardIndex=0,crdNo=1,&pRatio);rtn = 0x5\n\n"},
      {"ZOR_CrdMultiStart", 0x4207, 0x2037, 1, kSet,
       [](int16_t c, int n) { return ZOR_CrdMultiStart(c, P(kSystems, 0, n), 2); },
       "pCrdNo[0] = 1;\npCrdNo[1] = 2;\nZOR_CrdMultiStart(cardIndex=0,&pCrdNo,count=2);rtn = 0x5\n\n"},
      {"ZOR_CrdGetStatus", 0x4230, 0x2040, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetStatus(c, 1, P(&o.a, 0, n)); },
       "pStatus = 11;\nZOR_CrdGetStatus(cardIndex=0,crdNo=1,&pStatus);rtn = 0x5\n\n"},
      {"ZOR_CrdGetArrivalSts", 0x4231, 0x2041, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetArrivalSts(c, 1, P(&o.a, 0, n)); },
       "pSts = 11;\nZOR_CrdGetArrivalSts(cardIndex=0,crdNo=1,&pSts);rtn = 0x5\n\n"},
      {"ZOR_CrdGetTargetPos", 0x4232, 0x0, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetTargetPos(c, 1, P(o.pos, 0, n)); },
       "pPosArray = 0.250000;\nZOR_CrdGetTargetPos(cardIndex=0,crdNo=1,&pPosArray);rtn = 0x510\n\n", true},
      {"ZOR_CrdGetPausePos", 0x4233, 0x2043, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetPausePos(c, 1, P(o.pos, 0, n)); },
       "pPosArray = 0.250000;\nZOR_CrdGetPausePos(cardIndex=0,crdNo=1,&pPosArray);rtn = 0x5\n\n"},
      {"ZOR_CrdGetPos", 0x4234, 0x2044, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetPos(c, 1, P(o.pos, 0, n)); },
       "pPosArray = 0.250000;\nZOR_CrdGetPos(cardIndex=0,crdNo=1,&pCrdPosArray);rtn = 0x5\n\n"},
      {"ZOR_CrdGetVel", 0x4235, 0x2045, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetVel(c, 1, P(&o.f, 0, n)); },
       "pCrdVel = 1.500000;\nZOR_CrdGetVel(cardIndex=0,crdNo=1,&pCrdVel);rtn = 0x5\n\n"},
      {"ZOR_CrdGetUserID", 0x4236, 0x2046, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetUserID(c, 1, P(&o.u, 0, n)); },
       "pUserID = 77;\nZOR_CrdGetUserID(cardIndex=0,crdNo=1,&pUserID);rtn = 0x5\n\n"},
      {"ZOR_CrdGetSpace", 0x4237, 0x2047, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetSpace(c, 1, P(&o.s, 0, n)); },
       "pSpace = -4;\nZOR_CrdGetSpace(cardIndex=0,crdNo=1,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_CrdGetBufSpace", 0x4238, 0x2047, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetBufSpace(c, 1, P(&o.u, 0, n)); },
       "pSpace = 77;\nZOR_CrdGetBufSpace(cardIndex=0,crdNo=1,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_CrdGetLookAheadSpace", 0x4239, 0x0, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetLookAheadSpace(c, 1, P(&o.s, 0, n)); },
       "pSpace = 0;\nZOR_CrdGetLookAheadSpace(cardIndex=0,crdNo=1,&pSpace);rtn = 0x510\n\n", true},
      {"ZOR_CrdSetBufferMode", 0x423A, 0x2049, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetBufferMode(c, 1, 1); },
       "ZOR_CrdSetBufferMode(cardIndex=0,crdNo=1,bufferMode=1);rtn = 0x5\n\n"},
      {"ZOR_CrdGetBufferMode", 0x423B, 0x204A, 1, kCrdGroup,
       [](int16_t c, int n) { return ZOR_CrdGetBufferMode(c, 1, P(&o.a, 0, n)); },
       "pBufferMode = 11;\nZOR_CrdGetBufferMode(cardIndex=0,crdNo=1,&pBufferMode);rtn = 0x5\n\n"},
      {"ZOR_CrdSetDataRestore", 0x423C, 0x204B, 0, kSet, [](int16_t c, int) { return ZOR_CrdSetDataRestore(c, 1); },
       "ZOR_CrdSetDataRestore(cardIndex=0,crdNo=1);rtn = 0x5\n\n"},
  };
  // Returning a reference is sound because the static list lives until the program ends; the tests
  // read it without copying.
  return all;
}

// Joins the table and the shared outputs to the general sweep, which does the calling and
// comparing. A new export normally needs just a row and the new total in the count test; an output
// of a new type also needs a member in Outputs and a start value in Init.
class CrdExportSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  // Needed again whenever a call may have written to the outputs, since both the comparison and
  // the getters' trace texts rely on the start values.
  void InitOutputs() override { o.Init(); }
  // Address and size of the complete object, not of the member a row uses, so a getter that writes
  // into a neighbouring member is noticed as well.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // Lists the groups used by the table's getters. A getter row with another group number would
  // have to add that number here.
  std::vector<int> Groups() const override { return {kCrdGroup}; }
};

// Checks the table itself and makes no library call, so it needs no fixture and no card.
TEST(CrdExportTable, HasEveryExportOnce) {
  // The total is kept by hand: 21 rows for set-up and parameters, 21 for motion, 14 for buffered
  // non-motion segments and 21 for run control and status. It catches a row lost in editing, which
  // the sweeps could not notice because they see just the rows that are there.
  EXPECT_EQ(Exports().size(), 77u);
  // Names are compared, not identifiers, because identifiers may repeat: ZOR_CrdWaitDI and
  // ZOR_CrdWaitTimeDI both have 0x4151. The copy lets the names be sorted while the table keeps
  // its order.
  std::vector<std::string> names;
  for (const SweepExport& e : Exports()) names.emplace_back(e.name);
  std::sort(names.begin(), names.end());
  // Finds equal neighbours, so it depends on the sort before it: in the order B, A, B the
  // duplicate would go unseen, while A, B, B reveals it. Reaching the end means no name occurs
  // twice.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// Bad arguments have to be reported before the call takes the DSP command lock or sends a request,
// so a wrong pointer can neither hold up other callers nor disturb the card.
TEST_F(CrdExportSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd});
}

// The card's status 0x10005 has the low half 0x0005, which is the 0x5 in the rows with a card
// command. ZOR_CrdPTPMove is among them: it sends 0x503 and so meets the card's status although
// system 1 is not set up.
TEST_F(CrdExportSweep, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(); }

// Adds a running trace to the sweep. It is a class of its own so that the argument and status
// tests above run without one.
class CrdTrace : public CrdExportSweep {
 protected:
  void SetUp() override {
    // The card has to be ready before the trace starts, so the records begin with the calls under
    // test and not with the set-up.
    CrdExportSweep::SetUp();
    StartTrace();
  }
  void TearDown() override {
    // Reverse order of SetUp: tracing ends while the card and the sweep's state still exist.
    StopTrace();
    CrdExportSweep::TearDown();
  }
};

// Compares against the texts in the table, including the lines for arrays and outputs. Both kinds
// of failure occur, 0x510 from the host and 0x5 from the card, so the records also show that
// failed calls are traced with their result.
TEST_F(CrdTrace, EveryRecordWithTheCardsFailure) { ExpectEveryRecord(); }

// Getter rows carry kCrdGroup as their trace side, and their records may appear just when that
// group is selected. Otherwise a program polling a status would fill the trace with reads.
TEST_F(CrdTrace, ReadersOnlyWithTheirGroup) { ExpectGetSideOnlyWithItsGroup({0, kCrdGroup}); }

// An unsigned value printed through %ld shows as the signed value of its 32
// bits, as the original host's 32-bit long printed it.
TEST_F(CrdTrace, LongFieldsShowTheSigned32BitValue) {
  // Declared before the cases because the third call captures these arrays by reference and runs
  // later, in the loop. Here the three points differ, so unlike in the table a mix-up of centre
  // and end changes the text.
  const double centre[3] = {0, 0, 0}, end[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
  // The 32-bit patterns read as signed values: 0xFFFFFFFF gives -1, 0x80000000 gives -2147483648,
  // and 0xFFFFFFFE gives 4294967294 - 4294967296 = -2. The first two calls return 0x80 and not the
  // results of their table rows, 0x510 and 0x5, so their arguments are refused before the missing
  // set-up or the card's status counts. The third still reports 0x510.
  const struct {
    // A std::function and not a plain function pointer, since a lambda that captures cannot be
    // converted to a pointer.
    std::function<ApiRtn()> call;
    std::string record;  // after "ERROR  " and the time stamp
  } cases[] = {
      {[] { return ZOR_CrdSetTimeDO(0, 1, 0xFFFFFFFFu, 0, 0, 0, 5); },
       "ZOR_CrdSetTimeDO(cardIndex=0,crdNo=1,waitTime=-1,doNO=0,doType=0,doLevel=0,userID=5);rtn = 0x80\n\n"},
      {[] { return ZOR_CrdSetSmoothParam(0, 1, 0x80000000u, 0.5); },
       "ZOR_CrdSetSmoothParam(cardIndex=0,crdNo=1,smoothLevel=-2147483648,smoothTol=0.500000);rtn = 0x80\n\n"},
      {[&] { return ZOR_Crd3DArcCenterNormal(0, 1, centre, end, normal, 0.5, 0xFFFFFFFEu, 7); },
       "pCenter[0] = 0.000000;\npCenter[1] = 0.000000;\npCenter[2] = 0.000000;\n"
       "pEndPos[0] = 1.000000;\npEndPos[1] = 0.000000;\npEndPos[2] = 0.000000;\n" N3
       "ZOR_Crd3DArcCenterNormal(cardIndex=0,crdNo=1,&pCenter,&pEndPos,&pNormal,height=0.500000,turn=-2,userID=7);"
       "rtn = 0x510\n\n"},
  };
  // The whole record is compared, so an extra or missing field fails as well as a wrong number.
  // The level is ERROR in all three cases because each call returns a non-zero code. EXPECT lets
  // the remaining cases run after a mismatch.
  for (const auto& c : cases) EXPECT_EQ(RecordOf(c.call), std::string("ERROR  ") + kStamp + c.record);
}

}  // namespace
}  // namespace zor::test
