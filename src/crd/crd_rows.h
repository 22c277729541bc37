// The coordinate-system family's rows: one definition per call (request,
// answer and trace side), and the untraced exchanges of the transfer and of
// the set-up that the family's own code runs.
#pragma once
#include <tuple>

#include "channel/dsp.h"
#include "crd/plan.h"
#include "crd/seg_wire.h"
#include "request/dsp.h"
#include "zor/zor_crd.h"

namespace zor::crd_rows {

using namespace zor::dsp;

// Set side always, Get side with group 3.
inline constexpr DspTrace kCrdSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kCrdGet = TracedWhen(TraceWhen(TraceGroup::Crd));

// The most system numbers one start request holds (with the command code and the count).
inline constexpr int kMultiStartMax = DSP_CMD_WORD_MAX - 2;

// ---- request items of the family

// The body of the window record at argument I.
template <size_t I>
struct SegBodyItem {
  // Writes each value to the card's channel as it comes. It offers one method per wire type, which
  // is the interface CrdEncodeSegBody calls on its sink, so the order of the encoder's calls is
  // the order of the words sent.
  struct Pusher {
    DspChan ch;
    int16_t card;
    void u16(uint16_t v) const { DspPushU16(ch, card, v); }
    void u32(uint32_t v) const { DspPushU32(ch, card, v); }
    void f32(float v) const { DspPushF32(ch, card, v); }
    void f64(double v) const { DspPushF64(ch, card, v); }
  };
  // Finds the body's length with a dry run: the encoder runs against a counter in place of the
  // channel. Length and content come from the same encoder, so a change to the record layout in
  // CrdEncodeSegBody is followed by both.
  template <class Tup>
  static int64_t Words(const Tup& a) {
    CrdWordCount c;
    CrdEncodeSegBody(*std::get<I>(a), c);
    return c.n;
  }
  // The real run, with the same encoder and record as Words. The record must not change between
  // the two, or the announced length and the pushed words would differ.
  template <class Tup>
  static void Push(DspChan ch, int16_t card, const Tup& a) {
    Pusher p{ch, card};
    CrdEncodeSegBody(*std::get<I>(a), p);
  }
};

// Lines of a synchronous move of axNum (argument I) axes: 1 or 2, else none.
template <size_t I>
struct AxNumN {
  // Used for the trace lines of kMultiSyncMove. The answer reader is accepted because other count
  // items may need it, but the count here depends on the argument alone.
  template <class Tup>
  static int64_t Get(const Tup& a, const AnswerReader* = nullptr) {
    const auto n = static_cast<int64_t>(std::get<I>(a));
    // A count outside 1 and 2 yields no lines, so a refused call with axNum 50 does not make the
    // trace read 50 elements from the caller's arrays.
    return n == 1 || n == 2 ? n : 0;
  }
};

// A row like d under another identifier.
template <class D>
constexpr D Renumbered(D d, ApiId id) {
  // d is a copy, so the row it came from keeps its own identifier while text and lines are shared.
  d.id = id;
  return d;
}

// ---- untraced exchanges

// (card, crdNo, const CrdSegment*, uint32_t* space): one window record; the
// card answers its free segment space.
inline constexpr auto kSegTransfer =
    Dsp(0, 0x2030, kUntraced, "",
        Req(In<1>, Calc<Wire::U16>([](const auto& a) { return static_cast<uint16_t>(std::get<2>(a)->type); }),
            Calc<Wire::U32>([](const auto& a) { return std::get<2>(a)->userID; }), SegBodyItem<2>{}),
        Ans(Out<3>));
// (card, crdNo, double* pos3): the card's start position of the system.
inline constexpr auto kGetStartPos =
    Dsp(0, 0x2003, kUntraced, "", Checks(CardIndex), Req(In<1>), Ans(Each<FixedN<3>, Col<2>>));
// (card, crdNo, const uint16_t* axes3, uint16_t count, double estopDec,
//  double* slots9, int16_t* cycle): per axis slot position, maximum
// velocity and acceleration, then the cycle in microseconds.
inline constexpr auto kSetUpExchange = Dsp(
    0, 0x2000, kUntraced, "",
    Req(Calc<Wire::U16>([](const auto& a) {
          // Two numbers share one word: the axis count in the high byte and crdNo in the low byte.
          // Three axes on system 1 give 0x0301. SetMtSys has checked both before it runs this row,
          // so neither spills into the other's byte.
          return static_cast<uint16_t>((std::get<3>(a) << 8) | std::get<1>(a));
        }),
        Each<FixedN<3>, Col<2>>, In<4>),
    Ans(Each<FixedN<9>, Col<5>>, Out<6>));
// (card, crdNo, double* pos3): clears the card's segments; their end.
inline constexpr auto kClrDataExchange =
    Dsp(0, 0x2033, kUntraced, "", Checks(CardIndex), Req(In<1>), Ans(Each<FixedN<3>, Col<2>>));

// ---- set-up and parameters

inline constexpr auto kSetMtSys =
    TraceOnly(0x4000, kCrdSet, "ZOR_CrdSetMtSys(cardIndex=%d,crdNo=%d,&pMaskAxNo,lookAheadLen=%d,estopDec=%lf);rtn = 0x%X\n\n",
              Show(Lines<2, FixedN<3>>(kInt, "pMaskAxNo")), TextArgs([](const auto& a) {
                // Shows the length that is really used: SetMtSys turns 0 into 1 on its own copy,
                // which the trace does not see, so the substitution is repeated here.
                const uint16_t len = std::get<3>(a);
                // The axis array (argument 2) is left out because the text has no placeholder for
                // it; its elements appear as separate lines. The tuple must stay in the order of
                // the text's placeholders.
                return std::tuple{std::get<0>(a), std::get<1>(a), len == 0 ? uint16_t{1} : len, std::get<4>(a)};
              }));
// The look-ahead length is the host's; the card's first word is not used.
inline constexpr auto kGetMtSysParam =
    Dsp(0x4001, 0x2001, kCrdGet,
        "ZOR_CrdGetMtSysParam(cardIndex=%d,crdNo=%d,&pMaskAxNo,&pLookAheadLen,&pEstopDec);rtn = 0x%X\n\n",
        Checks(NotNull<3>, CardIndex, NotNull<2>, NotNull<4>), Req(In<1>), Ans(Skip<>, Each<FixedN<3>, Col<2>>, Out<4>),
        Show(Lines<2, FixedN<3>>(kInt, "pMaskAxNo"), Line<3>(kInt, "pLookAheadLen"), Line<4>(kDouble, "pEstopDec")));
// Only the card index is checked before sending. The range of crdNo is tested in DeleteMtSys after
// the card has answered.
inline constexpr auto kDeleteMtSys = Dsp(0x4002, 0x2002, kCrdSet, "ZOR_CrdDeleteMtSys(cardIndex=%d,crdNo=%d);rtn = 0x%X\n\n",
                                         Checks(CardIndex), Req(In<1>));

// The advanced parameters' lines, the tolerance's under tolName.
constexpr auto AdvLines(const char* tolName) {
  // The order here is that of the shown lines and has nothing to do with the order of words on the
  // wire, which kSetAdvParam and kGetAdvParam fix. Only the label of the tolerance line varies
  // between the two users.
  return Show(Member<2, &TCrdAdvParam::userVelMode>(kInt, "pCrdAdvParam.userVelMode"),
              Member<2, &TCrdAdvParam::transMode>(kInt, "pCrdAdvParam.transMode"),
              Member<2, &TCrdAdvParam::noDataProtect>(kInt, "pCrdAdvParam.noDataProtect"),
              Member<2, &TCrdAdvParam::circAccChangeEn>(kInt, "pCrdAdvParam.circAccChangeEn"),
              Member<2, &TCrdAdvParam::noCoplaneCircOptm>(kInt, "pCrdAdvParam.noCoplaneCircOptm"),
              Member<2, &TCrdAdvParam::turnCoef>(kDouble, "pCrdAdvParam.turnCoef"),
              Member<2, &TCrdAdvParam::tol>(kDouble, tolName));
}
// The set side labels the tolerance with its own field name; the get side below differs in that
// one label.
inline constexpr auto kAdvSetLines = AdvLines("pCrdAdvParam.tol");
// The reader shows the tolerance under the first field's name, as the
// monitor has always received it.
inline constexpr auto kAdvGetLines = AdvLines("pCrdAdvParam.userVelMode");

// Makes the reader for one field of the parameter block: M is a pointer to member, and the
// returned function fetches that field through argument 2. The row then names only the field and
// its wire type.
template <auto M>
constexpr auto AdvField() {
  return [](const auto& a) { return std::get<2>(a)->*M; };
}
// The counterpart of AdvField for answers: it stores a received word into field M through argument
// 2.
template <auto M>
constexpr auto AdvStore() {
  // The cast brings the wire value to the field's own type. The argument tuple is const, but the
  // structure its pointer leads to is not, so the store is allowed.
  return [](const auto& a, auto v) { std::get<2>(a)->*M = static_cast<MemberT<M>>(v); };
}

// Advanced-parameter block: tol, noCoplaneCircOptm, 0, 1, turnCoef,
// transMode + 1, noDataProtect, circAccChangeEn, userVelMode.
inline constexpr auto kSetAdvParam = Dsp(
    0x4010, 0x2010, kCrdSet, "ZOR_CrdSetAdvParam(cardIndex=%d,crdNo=%d,&pCrdAdvParam);rtn = 0x%X\n\n",
    Req(In<1>, Calc<Wire::F64>(AdvField<&TCrdAdvParam::tol>()),
        Calc<Wire::U16>(AdvField<&TCrdAdvParam::noCoplaneCircOptm>()), Const(0), Const(1),
        Calc<Wire::F64>(AdvField<&TCrdAdvParam::turnCoef>()),
        Calc<Wire::U16>([](const auto& a) { return static_cast<uint16_t>(std::get<2>(a)->transMode + 1); }),
        Calc<Wire::U16>(AdvField<&TCrdAdvParam::noDataProtect>()),
        Calc<Wire::U16>(AdvField<&TCrdAdvParam::circAccChangeEn>()),
        Calc<Wire::U16>(AdvField<&TCrdAdvParam::userVelMode>())),
    kAdvSetLines);
// The answer has the layout of the kSetAdvParam request, so the items must stay in the same order.
// The two skips pass over the constants 0 and 1, and transMode loses the one that was added for
// sending: 2 travels as 3 and is read back as 2. The null check comes first because the stores
// write through argument 2.
inline constexpr auto kGetAdvParam = Dsp(
    0x4011, 0x2020, kCrdGet, "ZOR_CrdGetAdvParam(cardIndex=%d,crdNo=%d,&pCrdAdvParam);rtn = 0x%X\n\n",
    Checks(NotNull<2>, CardIndex), Req(In<1>),
    Ans(Store<Wire::F64>(AdvStore<&TCrdAdvParam::tol>()), Store<Wire::U16>(AdvStore<&TCrdAdvParam::noCoplaneCircOptm>()),
        Skip<>, Skip<>, Store<Wire::F64>(AdvStore<&TCrdAdvParam::turnCoef>()),
        Store<Wire::U16>([](const auto& a, uint16_t v) { std::get<2>(a)->transMode = static_cast<uint16_t>(v - 1); }),
        Store<Wire::U16>(AdvStore<&TCrdAdvParam::noDataProtect>()),
        Store<Wire::U16>(AdvStore<&TCrdAdvParam::circAccChangeEn>()),
        Store<Wire::U16>(AdvStore<&TCrdAdvParam::userVelMode>())),
    kAdvGetLines);

// A trace-only row: it has no card command, because SetUserVelPlan keeps both velocities in the
// host's system record.
inline constexpr auto kSetUserVelPlan = TraceOnly(
    0x4012, kCrdSet, "ZOR_CrdSetUserVelPlan(cardIndex=%d,crdNo=%d,uStartVel=%lf,uEndVel=%lf);rtn = 0x%X\n\n");
// The text shows the pointers by name only; the two velocities follow as lines of their own.
inline constexpr auto kGetUserVelPlan =
    TraceOnly(0x4013, kCrdGet, "ZOR_CrdGetUserVelPlan(cardIndex=%d,crdNo=%d,&pUStartVel,&pUEndVel);rtn = 0x%X\n\n",
              Show(Line<2>(kDouble, "pUStartVel"), Line<3>(kDouble, "pUEndVel")));
// The items go out as system number, level, tolerance. SetSmoothParam runs this row only after its
// range and idle checks, then copies both values to the planner.
inline constexpr auto kSetSmoothParam =
    Dsp(0x4014, 0x2023, kCrdSet, "ZOR_CrdSetSmoothParam(cardIndex=%d,crdNo=%d,smoothLevel=%ld,smoothTol=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// Reads the two values from the card, not from the copies that SetSmoothParam leaves in the
// planning context. The answer order matches the request of kSetSmoothParam.
inline constexpr auto kGetSmoothParam =
    Dsp(0x4015, 0x2024, kCrdGet, "ZOR_CrdGetSmoothParam(cardIndex=%d,crdNo=%d,&pSmoothLevel,&pSmoothTol);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kLong, "pSmoothLevel"), Line<3>(kDouble, "pSmoothTol")));
// The target velocity is host state too, so neither this row nor its reader carries a command.
inline constexpr auto kSetTrajVel =
    TraceOnly(0x4020, kCrdSet, "ZOR_CrdSetTrajVel(cardIndex=%d,crdNo=%d,tgtVel=%lf);rtn = 0x%X\n\n");
// The text names the argument tgtVel while the value line is labelled pTgtVel; the two strings are
// independent.
inline constexpr auto kGetTrajVel = TraceOnly(0x4021, kCrdGet, "ZOR_CrdGetTrajVel(cardIndex=%d,crdNo=%d,&tgtVel);rtn = 0x%X\n\n",
                                              Show(Line<2>(kDouble, "pTgtVel")));
// Acceleration and deceleration travel through one call, in this order, and are stored together by
// SetTrajAccAndDec.
inline constexpr auto kSetTrajAccAndDec = TraceOnly(
    0x4022, kCrdSet, "ZOR_CrdSetTrajAccAndDec(cardIndex=%d,crdNo=%d,tgtAcc=%lf,tgtDec=%lf);rtn = 0x%X\n\n");
// Arguments 2 and 3 are the output pointers, in the same order as the set call's values.
inline constexpr auto kGetTrajAccAndDec =
    TraceOnly(0x4023, kCrdGet, "ZOR_CrdGetTrajAccAndDec(cardIndex=%d,crdNo=%d,&pTgtAcc,&pTgtDec);rtn = 0x%X\n\n",
              Show(Line<2>(kDouble, "pTgtAcc"), Line<3>(kDouble, "pTgtDec")));
// The three switches from here to kGetFolVelMode are traced alike: the setter shows the value in
// its text, the getter on a line of its own.
inline constexpr auto kSetZeroFlag =
    TraceOnly(0x4024, kCrdSet, "ZOR_CrdSetZeroFlag(cardIndex=%d,crdNo=%d,ZeroFlag=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetZeroFlag = TraceOnly(0x4025, kCrdGet, "ZOR_CrdGetZeroFlag(cardIndex=%d,crdNo=%d,&pZeroFlag);rtn = 0x%X\n\n",
                                               Show(Line<2>(kInt, "pZeroFlag")));
inline constexpr auto kSetIncMode = TraceOnly(0x4026, kCrdSet, "ZOR_CrdSetIncMode(cardIndex=%d,crdNo=%d,mode=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetIncMode = TraceOnly(0x4027, kCrdGet, "ZOR_CrdGetIncMode(cardIndex=%d,crdNo=%d,&pMode);rtn = 0x%X\n\n",
                                              Show(Line<2>(kInt, "pMode")));
// Traced like the other switches, although its value is kept in the planning context and not in
// the system record.
inline constexpr auto kSetFolVelMode =
    TraceOnly(0x4028, kCrdSet, "ZOR_CrdSetFolVelMode(cardIndex=%d,crdNo=%d,mode=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetFolVelMode = TraceOnly(0x4029, kCrdGet, "ZOR_CrdGetFolVelMode(cardIndex=%d,crdNo=%d,&pMode);rtn = 0x%X\n\n",
                                                 Show(Line<2>(kInt, "pMode")));
// Has no reader row, and neither does kSetTrajTurnCoef. Both values are set for one segment, with
// the former value kept for the restore.
inline constexpr auto kSetTrajTol = TraceOnly(0x402A, kCrdSet, "ZOR_CrdSetTrajTol(cardIndex=%d,crdNo=%d,tol=%lf);rtn = 0x%X\n\n");
inline constexpr auto kSetTrajTurnCoef =
    TraceOnly(0x402B, kCrdSet, "ZOR_CrdSetTrajTurnCoef(cardIndex=%d,crdNo=%d,turnCoef=%lf);rtn = 0x%X\n\n");

// ---- motion segments: every element of every array, then the scalars

inline constexpr auto kEnd3 = Lines<2, FixedN<3>>(kDouble, "pEndPos");
// The plane calls pass arrays of two elements, so their trace must read two; kEnd3 on such an
// array would read past its end.
inline constexpr auto kEnd2 = Lines<2, FixedN<2>>(kDouble, "pEndPos");

// The four line rows differ in identifier, name and number of end coordinates. The array stands at
// argument 2 in all of them, which is what kEnd3 and kEnd2 count on.
inline constexpr auto kLineXYZ =
    TraceOnly(0x4100, kCrdSet, "ZOR_CrdLineXYZ(cardIndex=%d,crdNo=%d,&pEndPos,userID=%ld);rtn = 0x%X\n\n", Show(kEnd3));
inline constexpr auto kLineXY =
    TraceOnly(0x4101, kCrdSet, "ZOR_CrdLineXY(cardIndex=%d,crdNo=%d,&pEndPos,userID=%ld);rtn = 0x%X\n\n", Show(kEnd2));
// ZX comes before YZ in the identifiers of the line calls, while the arc calls below run XY, YZ,
// ZX. The numbers cannot be derived from the plane by one common rule.
inline constexpr auto kLineZX =
    TraceOnly(0x4102, kCrdSet, "ZOR_CrdLineZX(cardIndex=%d,crdNo=%d,&pEndPos,userID=%ld);rtn = 0x%X\n\n", Show(kEnd2));
inline constexpr auto kLineYZ =
    TraceOnly(0x4103, kCrdSet, "ZOR_CrdLineYZ(cardIndex=%d,crdNo=%d,&pEndPos,userID=%ld);rtn = 0x%X\n\n", Show(kEnd2));
// Both points need three coordinates, as this call has no plane variant; the middle point is
// argument 2 and the end point argument 3.
inline constexpr auto kArcThreePoint = TraceOnly(
    0x4120, kCrdSet, "ZOR_CrdArcThreePoint(cardIndex=%d,crdNo=%d,&pMidPos,&pEndPos,userID=%ld);rtn = 0x%X\n\n",
    Show(Lines<2, FixedN<3>>(kDouble, "pMidPos"), Lines<3, FixedN<3>>(kDouble, "pEndPos")));

// Kept apart from its row as a named constant. The arrays appear by name only, so the placeholders
// after crdNo are height, turn and userID.
inline constexpr const char* kArc3DCenterText =
    "ZOR_Crd3DArcCenterNormal(cardIndex=%d,crdNo=%d,&pCenter,&pEndPos,&pNormal,height=%lf,turn=%ld,userID=%ld);"
    "rtn = 0x%X\n\n";
// Centre, end and normal stand at arguments 2, 3 and 4. These indexes hold only for the centre
// form; the radius and angle forms list their own arrays.
inline constexpr auto kCentreEndNormalLines = Show(Lines<2, FixedN<3>>(kDouble, "pCenter"),
                                                   Lines<3, FixedN<3>>(kDouble, "pEndPos"),
                                                   Lines<4, FixedN<3>>(kDouble, "pNormal"));
// This row is also the source of the vortex row with the same arguments, so a change to its text
// or lines shows in both calls.
inline constexpr auto k3DArcCenterNormal = TraceOnly(0x4121, kCrdSet, kArc3DCenterText, kCentreEndNormalLines);
// Argument 2 is the radius, a scalar shown in the text, so the array lines begin at argument 3.
inline constexpr auto k3DArcRadiusNormal = TraceOnly(
    0x4122, kCrdSet,
    "ZOR_Crd3DArcRadiusNormal(cardIndex=%d,crdNo=%d,radius=%lf,&pEndPos,&pNormal,height=%lf,turn=%ld,userID=%ld);"
    "rtn = 0x%X\n\n",
    Show(Lines<3, FixedN<3>>(kDouble, "pEndPos"), Lines<4, FixedN<3>>(kDouble, "pNormal")));
// The angle at argument 3 takes the place of an end point, and there is no turn count. Only the
// centre and the normal are arrays.
inline constexpr auto k3DArcAngleNormal = TraceOnly(
    0x4123, kCrdSet,
    "ZOR_Crd3DArcAngleNormal(cardIndex=%d,crdNo=%d,&pCenter,angle=%lf,&pNormal,height=%lf,userID=%ld);rtn = 0x%X\n\n",
    Show(Lines<2, FixedN<3>>(kDouble, "pCenter"), Lines<4, FixedN<3>>(kDouble, "pNormal")));

// Builds a row's text by joining adjacent string literals, so fn and args must themselves be
// literals. "ArcCenterXYPlane" gives a text that begins
// ZOR_CrdArcCenterXYPlane(cardIndex=%d,crdNo=%d, and ends with the result code. The macros are
// undefined after the last arc row, which keeps them out of the files that include this header.
#define ZOR_CRD_PLANE_TEXT(fn, args) "ZOR_Crd" fn "(cardIndex=%d,crdNo=%d," args ");rtn = 0x%X\n\n"
// The placeholders follow the call's scalar arguments in order. A plane call has a direction where
// the 3D call has a normal.
#define ZOR_CRD_CENTRE_ARGS "&pCenter,&pEndPos,dir=%d,height=%lf,turn=%ld,userID=%ld"
// Same tail as the centre form, but the radius is a scalar and so has a placeholder of its own at
// the front.
#define ZOR_CRD_RADIUS_ARGS "radius=%lf,&pEndPos,dir=%d,height=%lf,turn=%ld,userID=%ld"
// No dir and no turn here: the angle form takes neither of them in its plane calls.
#define ZOR_CRD_ANGLE_ARGS "&pCenter,angle=%lf,height=%lf,userID=%ld"
// Two coordinates per array, centre at argument 2 and end at argument 3, shared by the three
// planes.
inline constexpr auto kCentreEnd2Lines =
    Show(Lines<2, FixedN<2>>(kDouble, "pCenter"), Lines<3, FixedN<2>>(kDouble, "pEndPos"));
// For the angle form, whose only array is the centre.
inline constexpr auto kCentre2Lines = Show(Lines<2, FixedN<2>>(kDouble, "pCenter"));
// For the radius form: the end point is argument 3, since the radius takes argument 2. kEnd2
// cannot serve here, as it reads argument 2 as an array.
inline constexpr auto kEnd2Lines = Show(Lines<3, FixedN<2>>(kDouble, "pEndPos"));
// The nine plane rows from here on differ only in identifier and name within each form. The
// placeholders must agree with the argument list of the call, because the scalars are matched to
// them in order.
inline constexpr auto kArcCenterXY =
    TraceOnly(0x4124, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcCenterXYPlane", ZOR_CRD_CENTRE_ARGS), kCentreEnd2Lines);
inline constexpr auto kArcCenterYZ =
    TraceOnly(0x4125, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcCenterYZPlane", ZOR_CRD_CENTRE_ARGS), kCentreEnd2Lines);
inline constexpr auto kArcCenterZX =
    TraceOnly(0x4126, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcCenterZXPlane", ZOR_CRD_CENTRE_ARGS), kCentreEnd2Lines);
// The radius rows pair the radius text with kEnd2Lines; mixing in the centre lines would treat the
// radius as a pointer.
inline constexpr auto kArcRadiusXY =
    TraceOnly(0x4127, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcRadiusXYPlane", ZOR_CRD_RADIUS_ARGS), kEnd2Lines);
inline constexpr auto kArcRadiusYZ =
    TraceOnly(0x4128, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcRadiusYZPlane", ZOR_CRD_RADIUS_ARGS), kEnd2Lines);
inline constexpr auto kArcRadiusZX =
    TraceOnly(0x4129, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcRadiusZXPlane", ZOR_CRD_RADIUS_ARGS), kEnd2Lines);
// The angle rows show the centre's two coordinates as lines, and the angle itself in the text.
inline constexpr auto kArcAngleXY =
    TraceOnly(0x412A, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcAngleXYPlane", ZOR_CRD_ANGLE_ARGS), kCentre2Lines);
inline constexpr auto kArcAngleYZ =
    TraceOnly(0x412B, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcAngleYZPlane", ZOR_CRD_ANGLE_ARGS), kCentre2Lines);
inline constexpr auto kArcAngleZX =
    TraceOnly(0x412C, kCrdSet, ZOR_CRD_PLANE_TEXT("ArcAngleZXPlane", ZOR_CRD_ANGLE_ARGS), kCentre2Lines);
// The vortex calls show the texts of the arc calls with the same arguments.
inline constexpr auto k3DVortexCenterNormal = Renumbered(k3DArcCenterNormal, 0x4140);
// Only the identifier changes, so the traced text still says ArcCenterXYPlane. A reader of the
// trace tells a vortex call from an arc call by the identifier, 0x4141 against 0x4124.
inline constexpr auto kVortexCenterXY = Renumbered(kArcCenterXY, 0x4141);
inline constexpr auto kVortexCenterYZ = Renumbered(kArcCenterYZ, 0x4142);
inline constexpr auto kVortexCenterZX = Renumbered(kArcCenterZX, 0x4143);
#undef ZOR_CRD_PLANE_TEXT
#undef ZOR_CRD_CENTRE_ARGS
#undef ZOR_CRD_RADIUS_ARGS
#undef ZOR_CRD_ANGLE_ARGS

// ---- buffered non-motion segments

inline constexpr auto kWaitTime =
    TraceOnly(0x4150, kCrdSet, "ZOR_CrdWaitTime(cardIndex=%d,crdNo=%d,waitTime=%ld,userID=%ld);rtn = 0x%X\n\n");
// One text for both wait calls, with six arguments before the result code.
inline constexpr const char* kWaitDiText =
    "ZOR_CrdWaitDI(cardIndex=%d,crdNo=%d,diNO=%d,diType=%d,diLevel=%d,userID=%ld);rtn = 0x%X\n\n";
// The arguments of this call match the text one to one, so no selection is needed.
inline constexpr auto kWaitDI = TraceOnly(0x4151, kCrdSet, kWaitDiText);
// Same identifier and text; the wait time is not shown.
inline constexpr auto kWaitTimeDI = TraceOnly(0x4151, kCrdSet, kWaitDiText, TextArgs([](const auto& a) {
                                                // Argument 5, the wait time, is skipped and argument
                                                // 6 fills the userID placeholder. Without this
                                                // selection the wait time would be printed as the
                                                // userID.
                                                return std::tuple{std::get<0>(a), std::get<1>(a), std::get<2>(a),
                                                                  std::get<3>(a), std::get<4>(a), std::get<6>(a)};
                                              }));
// The buffered calls from here on are trace-only: they become window records, and the records
// reach the card through kSegTransfer.
inline constexpr auto kSetDO = TraceOnly(
    0x4152, kCrdSet, "ZOR_CrdSetDO(cardIndex=%d,crdNo=%d,doNO=%d,doType=%d,doLevel=%d,userID=%ld);rtn = 0x%X\n\n");
// Differs from kSetTimeDO in its third argument: a position printed as a double here, a wait time
// printed as an integer there.
inline constexpr auto kSetDistanceDO = TraceOnly(
    0x4153, kCrdSet,
    "ZOR_CrdSetDistanceDO(cardIndex=%d,crdNo=%d,waitPos=%lf,doNO=%d,doType=%d,doLevel=%d,userID=%ld);rtn = 0x%X\n\n");
inline constexpr auto kSetTimeDO = TraceOnly(
    0x4154, kCrdSet,
    "ZOR_CrdSetTimeDO(cardIndex=%d,crdNo=%d,waitTime=%ld,doNO=%d,doType=%d,doLevel=%d,userID=%ld);rtn = 0x%X\n\n");
// All arguments are scalars, so the text alone shows the whole call and no value lines are needed.
inline constexpr auto kPTPMove =
    TraceOnly(0x4155, kCrdSet,
              "ZOR_CrdPTPMove(cardIndex=%d,crdNo=%d,axNo=%d,tgtPos=%lf,tgtVel=%lf,acc=%lf,mvType=%d,waitFlag=%d,"
              "userID=%ld);rtn = 0x%X\n\n");
// The plain and the Abs call have separate identifiers and texts, while a single SyncMove function
// with a relative flag is declared for the work.
inline constexpr auto kSyncMove = TraceOnly(
    0x4156, kCrdSet, "ZOR_CrdSyncMove(cardIndex=%d,crdNo=%d,axNo=%d,syncPos=%lf,userID=%ld);rtn = 0x%X\n\n");
inline constexpr auto kSyncMoveAbs = TraceOnly(
    0x4157, kCrdSet, "ZOR_CrdSyncMoveAbs(cardIndex=%d,crdNo=%d,axNo=%d,syncPos=%lf,userID=%ld);rtn = 0x%X\n\n");
inline constexpr auto kWaitInPos =
    TraceOnly(0x4158, kCrdSet, "ZOR_CrdWaitInPos(cardIndex=%d,crdNo=%d,userID=%ld);rtn = 0x%X\n\n");
// The two arrays are shown in step, axis number with target position, for as many entries as
// AxNumN allows. With axNum 2 that is two pairs; with any count other than 1 or 2 there are none.
inline constexpr auto kMultiSyncMove =
    TraceOnly(0x4159, kCrdSet,
              "ZOR_CrdMultiSyncMove(cardIndex=%d,crdNo=%d,axNum=%d,&pAxNo,&pTgtPos,tgtVel=%lf,tgtAcc=%lf,"
              "contiFlag=%d,userID=%ld);rtn = 0x%X\n\n",
              Show(Zip<AxNumN<2>, 2>(Column<3>(kInt, "pAxNo"), Column<4>(kDouble, "pTgtPos"))));
// The identifiers go from 0x415A here to 0x415C in the next row, so they do not simply count up.
inline constexpr auto kBufStop =
    TraceOnly(0x415A, kCrdSet, "ZOR_CrdBufStop(cardIndex=%d,crdNo=%d,userID=%ld);rtn = 0x%X\n\n");
inline constexpr auto kSetUserVal = TraceOnly(
    0x415C, kCrdSet, "ZOR_CrdSetUserVal(cardIndex=%d,crdNo=%d,index=%d,value=%d,userID=%ld);rtn = 0x%X\n\n");
// Every argument is an integer, including the wait time, which the text prints with %d where
// kWaitTime uses %ld.
inline constexpr auto kWaitUserVal = TraceOnly(
    0x415D, kCrdSet,
    "ZOR_CrdWaitUserVal(cardIndex=%d,crdNo=%d,index=%d,condition=%d,compareValue=%d,waitTime=%d,userID=%ld);"
    "rtn = 0x%X\n\n");
// The text ends with userID. SetEcatDA also takes the number of analog outputs, which the caller
// supplies and the text does not show.
inline constexpr auto kSetEcatDA = TraceOnly(
    0x415E, kCrdSet, "ZOR_CrdSetEcatDA(cardIndex=%d,crdNo=%d,daNO=%d,daValue=%d,userID=%ld);rtn = 0x%X\n\n");

// ---- run control and status

inline constexpr auto kEndData = TraceOnly(0x4200, kCrdSet, "ZOR_CrdEndData(cardIndex=%d,crdNo=%d,&pIsFinished);rtn = 0x%X\n\n",
                                           Show(Line<2>(kInt, "pIsFinished")));
// The system number is the whole request and there is no answer to store, so the result code is
// all the caller gets.
inline constexpr auto kStart =
    Dsp(0x4201, 0x2031, kCrdSet, "ZOR_CrdStart(cardIndex=%d,crdNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// The stop type is sent to the card as given; this row sets no range for it.
inline constexpr auto kStop =
    Dsp(0x4202, 0x2032, kCrdSet, "ZOR_CrdStop(cardIndex=%d,crdNo=%d,stopType=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// Trace-only although the card is involved: ClrData runs the untraced kClrDataExchange, which also
// brings back the position, and this row only describes the call.
inline constexpr auto kClrData = TraceOnly(0x4203, kCrdSet, "ZOR_CrdClrData(cardIndex=%d,crdNo=%d);rtn = 0x%X\n\n");
// ClrError runs this exchange as the first step of its sequence, then empties the window and reads
// the start position under the same lock.
inline constexpr auto kClrError =
    Dsp(0x4204, 0x2034, kCrdSet, "ZOR_CrdClrError(cardIndex=%d,crdNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// The ratio is passed on as given, with no range check in this row.
inline constexpr auto kSetRatio =
    Dsp(0x4205, 0x2035, kCrdSet, "ZOR_CrdSetRatio(cardIndex=%d,crdNo=%d,ratio=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// Reads the ratio back from the card; no host copy takes part.
inline constexpr auto kGetRatio = Dsp(0x4206, 0x2036, kCrdGet, "ZOR_CrdGetRatio(cardIndex=%d,crdNo=%d,&pRatio);rtn = 0x%X\n\n",
                                      Req(In<1>), Ans(Out<2>), Show(Line<2>(kDouble, "pRatio")));
// A count the request cannot hold is refused whole.
inline constexpr auto kMultiStart =
    Dsp(0x4207, 0x2037, kCrdSet, "ZOR_CrdMultiStart(cardIndex=%d,&pCrdNo,count=%d);rtn = 0x%X\n\n",
        Checks(CardIndex, NotNull<1>, InRange<2>(0, kMultiStartMax, ERR_COUNT_RANGE)),
        Req(In<2>, Each<ArgN<2>, Col<1>>), Show(Lines<1, ArgN<2>>(kInt, "pCrdNo")));
// The status is one value from the card, passed on without any decoding on the host.
inline constexpr auto kGetStatus = Dsp(0x4230, 0x2040, kCrdGet, "ZOR_CrdGetStatus(cardIndex=%d,crdNo=%d,&pStatus);rtn = 0x%X\n\n",
                                       Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pStatus")));
inline constexpr auto kGetArrivalSts =
    Dsp(0x4231, 0x2041, kCrdGet, "ZOR_CrdGetArrivalSts(cardIndex=%d,crdNo=%d,&pSts);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pSts")));
// Trace-only because GetTargetPos answers from the host's programmed end. The actual and the pause
// positions come from the card by the rows below.
inline constexpr auto kGetTargetPos = TraceOnly(0x4232, kCrdGet,
                                                "ZOR_CrdGetTargetPos(cardIndex=%d,crdNo=%d,&pPosArray);rtn = 0x%X\n\n",
                                                Show(Line<2>(kDouble, "pPosArray")));
// The answer fills three coordinates, so the caller's array must hold three.
inline constexpr auto kGetPausePos =
    Dsp(0x4233, 0x2043, kCrdGet, "ZOR_CrdGetPausePos(cardIndex=%d,crdNo=%d,&pPosArray);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Each<FixedN<3>, Col<2>>), Show(Line<2>(kDouble, "pPosArray")));
// Same answer layout as kGetPausePos under another command. The value line is labelled pPosArray
// although the text names the argument pCrdPosArray.
inline constexpr auto kGetPos =
    Dsp(0x4234, 0x2044, kCrdGet, "ZOR_CrdGetPos(cardIndex=%d,crdNo=%d,&pCrdPosArray);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Each<FixedN<3>, Col<2>>), Show(Line<2>(kDouble, "pPosArray")));
// A single velocity for the whole system, not one per axis.
inline constexpr auto kGetVel = Dsp(0x4235, 0x2045, kCrdGet, "ZOR_CrdGetVel(cardIndex=%d,crdNo=%d,&pCrdVel);rtn = 0x%X\n\n",
                                    Req(In<1>), Ans(Out<2>), Show(Line<2>(kDouble, "pCrdVel")));
// The number comes from the userID that kSegTransfer sends with each window record.
inline constexpr auto kGetUserID = Dsp(0x4236, 0x2046, kCrdGet, "ZOR_CrdGetUserID(cardIndex=%d,crdNo=%d,&pUserID);rtn = 0x%X\n\n",
                                       Req(In<1>), Ans(Out<2>), Show(Line<2>(kLong, "pUserID")));
// Trace-only because the figure is composed on the host: GetSpace asks the card through
// kGetBufSpace and, for a look-ahead above 1, adds the window's free slots.
inline constexpr auto kGetSpace = TraceOnly(0x4237, kCrdGet, "ZOR_CrdGetSpace(cardIndex=%d,crdNo=%d,&pSpace);rtn = 0x%X\n\n",
                                            Show(Line<2>(kInt, "pSpace")));
// The card's own free segment space, without the host window. It serves the export of that name
// and also GetSpace, which reads it into an unsigned 32-bit variable.
inline constexpr auto kGetBufSpace =
    Dsp(0x4238, 0x2047, kCrdGet, "ZOR_CrdGetBufSpace(cardIndex=%d,crdNo=%d,&pSpace);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kLong, "pSpace")));
// Host state only: the window's free slots less the reserve, so no command is listed.
inline constexpr auto kGetLookAheadSpace = TraceOnly(
    0x4239, kCrdGet, "ZOR_CrdGetLookAheadSpace(cardIndex=%d,crdNo=%d,&pSpace);rtn = 0x%X\n\n", Show(Line<2>(kInt, "pSpace")));
// The mode goes to the card unchecked by this row, and no host copy is kept here; kGetBufferMode
// asks the card for it.
inline constexpr auto kSetBufferMode = Dsp(0x423A, 0x2049, kCrdSet,
                                           "ZOR_CrdSetBufferMode(cardIndex=%d,crdNo=%d,bufferMode=%d);rtn = 0x%X\n\n",
                                           Req(In<1>, In<2>));
inline constexpr auto kGetBufferMode =
    Dsp(0x423B, 0x204A, kCrdGet, "ZOR_CrdGetBufferMode(cardIndex=%d,crdNo=%d,&pBufferMode);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pBufferMode")));
// Like kStart, it sends only the system number and expects no data back.
inline constexpr auto kSetDataRestore =
    Dsp(0x423C, 0x204B, kCrdSet, "ZOR_CrdSetDataRestore(cardIndex=%d,crdNo=%d);rtn = 0x%X\n\n", Req(In<1>));

}  // namespace zor::crd_rows
