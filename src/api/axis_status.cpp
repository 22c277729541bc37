// Axis status and position reads, stops and servo control: one Dsp request
// each, and the direct reads of the card's status area.
#include "api/axis_defs.h"
#include "axis/axis.h"

namespace {

using namespace zor::axis_defs;

// A read of count consecutive axes from axNo into the array at argument 2;
// its value lines are numbered by axis.
constexpr auto AxRead(ApiId id, uint16_t cmd, TraceKind kind, const char* name, const char* text) {
  return Dsp(id, cmd, kAxGet, text, Req(In<1>, In<3>), Ans(Each<ArgN<3>, Col<2>>),
             Show(Lines<2, ArgN<3>, FirstArg<1>>(kind, name)));
}

constexpr auto kGetAxPrfMode = AxRead(0x3100, 0x530, kInt, "pPrfMode",
                                      "ZOR_GetAxPrfMode(cardIndex=%d,axNo=%d,&pPrfMode,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetAxSts = AxRead(0x3101, 0x531, kLong, "pAxStsArray",
                                  "ZOR_GetAxSts(cardIndex=%d,axNo=%d,&pAxStsArray,count=%d);rtn = 0x%X\n\n");
constexpr auto kClrAxSts =
    Dsp(0x3102, 0x532, kAxSet, "ZOR_ClrAxSts(cardIndex=%d,axNo=%d,count=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kGetAxPrfPos = AxRead(0x3103, 0x533, kDouble, "pPrfPosArray",
                                     "ZOR_GetAxPrfPos(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetAxPrfVel = AxRead(0x3104, 0x534, kDouble, "pPrfVel",
                                     "ZOR_GetAxPrfVel(cardIndex=%d,axNo=%d,&pPrfVel,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetAxPrfAcc = AxRead(0x3105, 0x535, kDouble, "pPrfAcc",
                                     "ZOR_GetAxPrfAcc(cardIndex=%d,axNo=%d,&pPrfAcc,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetAxEncPos = AxRead(0x3106, 0x536, kDouble, "pEncPosArray",
                                     "ZOR_GetAxEncPos(cardIndex=%d,axNo=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetAxEncVel = AxRead(0x3107, 0x539, kDouble, "pEncVel",
                                     "ZOR_GetAxEncVel(cardIndex=%d,axNo=%d,&pEncVel,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetAxEncAcc = AxRead(0x3108, 0x53A, kDouble, "pEncAcc",
                                     "ZOR_GetAxEncAcc(cardIndex=%d,axNo=%d,&pEncAcc,count=%d);rtn = 0x%X\n\n");
// The option word goes to the card but not into the call text.
constexpr auto kGetMultiAxArrivalSts =
    Dsp(0x3110, 0x53D, kAxGet, "ZOR_GetMultiAxArrivalSts(cardIndex=%d,axMask=%lu,&pSts);rtn = 0x%X\n\n",
        Req(In<1>, In<3>), Ans(Out<2>), Show(Line<2>(kInt, "pSts")));
constexpr auto kGetAxBacklashCmpVal =
    Dsp(0x3111, 0x53E, kAxGet, "ZOR_GetAxBacklashCmpVal(cardIndex=%d,axNo=%d,&pCmpVal);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kLong, "pCmpVal")));
constexpr auto kGetAxStopReason =
    AxRead(0x3112, 0x53F, kInt, "pAxStopReason",
           "ZOR_GetAxStopReason(cardIndex=%d,axNo=%d,&pAxStopReason,count=%d);rtn = 0x%X\n\n");
// The only read that refuses an empty count on the host.
constexpr auto kGetAxPrfPos32 =
    Dsp(0x3120, 0x53B, kAxGet, "ZOR_GetAxPrfPos32(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n",
        Checks(CardIndex, AllNotNull, AtLeast<3>(1, ERR_COUNT_RANGE)), Req(In<1>, In<3>),
        Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>, FirstArg<1>>(kLong, "pPrfPosArray")));
constexpr auto kGetAxEncPos32 = AxRead(0x3121, 0x537, kLong, "pEncPosArray",
                                       "ZOR_GetAxEncPos32(cardIndex=%d,axNo=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetPrfPos = AxRead(0x3122, 0x53C, kDouble, "pPrfPosArray",
                                   "ZOR_GetPrfPos(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n");
constexpr auto kGetAxOrgEncPos = AxRead(0x3123, 0x538, kLong, "pOrgEncPos",
                                        "ZOR_GetAxOrgEncPos(cardIndex=%d,axNo=%d,&pOrgEncPos,count=%d);rtn = 0x%X\n\n");

// Direct reads: the exchange is hand-written (axis/axis.cpp); the encoder
// read is not traced, the torque read is traced with the EtherCAT family.
constexpr auto kGetAxStsEx =
    TraceOnly(0x3130, kAxGet, "ZOR_GetAxStsEx(cardIndex=%d,axNo=%d,&pAxStsArray,count=%d);rtn = 0x%X\n\n",
              Show(Lines<2, ArgN<3>, FirstArg<1>>(kLong, "pAxStsArray")));
constexpr auto kGetAxPrfPosEx =
    TraceOnly(0x3131, kAxGet, "ZOR_GetAxPrfPosEx(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n",
              Show(Lines<2, ArgN<3>, FirstArg<1>>(kDouble, "pPrfPosArray")));
constexpr auto kGetAxEncPosEx = TraceOnly(0x3132, kUntraced, "");
constexpr auto kGetAxActTorqEx =
    TraceOnly(0x3133, kEcatGet, "ZOR_GetAxActTorqEx(cardIndex=%d,axNo=%d,&pActTrqArray);rtn = 0x%X\n\n",
              Show(Lines<2, ArgN<3>, FirstArg<1>>(kInt, "pActTrqArray")));

// Servo, stops and positions; three are traced under other names.
constexpr auto kServoOn =
    Dsp(0x3200, 0x550, kAxSet, "ZOR_AxServoOn(cardIndex=%d,axNo=%d,count=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kServoOff =
    Dsp(0x3201, 0x551, kAxSet, "ZOR_AxServoOff(cardIndex=%d,axNo=%d,count=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kStopMove =
    Dsp(0x3202, 0x552, kAxSet, "ZOR_StopAxMove(cardIndex=%d,axNo=%d,stopType=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kStopMoveBits =
    Dsp(0x3203, 0x553, kAxSet, "ZOR_StopMoveBits(cardIndex=%d,axMask=%lu,stopTypeBits=%lu);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
constexpr auto kSetAxStopTrigPara = Dsp(
    0x3204, 0x554, kAxSet,
    "ZOR_SetAxStopTrigPara(cardIndex=%d,axNo=%d,uselessFlag=%d,bitNo=%d,stopType=%d,diType=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>, In<5>));
constexpr auto kGetAxStopTrigPara =
    Dsp(0x3205, 0x555, kAxGet,
        "ZOR_GetAxStopTrigPara(cardIndex=%d,axNo=%d,&pUselessFlag,&pBitNo,&pStopType,&pDiType);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>, Out<4>, Out<5>),
        Show(Line<2>(kInt, "pUselessFlag"), Line<3>(kInt, "pBitNo"), Line<4>(kInt, "pStopType"),
             Line<5>(kInt, "pDiType")));
constexpr auto kSetAxCurPos =
    Dsp(0x3206, 0x556, kAxSet, "ZOR_SetAxCurPos(cardIndex=%d,axNo=%d,setPos=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kSyncAxPos =
    Dsp(0x3207, 0x557, kAxSet, "ZOR_SyncAxPos(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));

}  // namespace

using zor::dsp::DspExport;
using zor::dsp::DspFinish;

ZOR_API ApiRtn ZOR_GetAxPrfMode(int16_t cardIndex, uint16_t axNo, int16_t* pPrfMode, int16_t count) {
  return DspExport<kGetAxPrfMode>(cardIndex, axNo, pPrfMode, count);
}
ZOR_API ApiRtn ZOR_GetAxSts(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count) {
  return DspExport<kGetAxSts>(cardIndex, axNo, pAxStsArray, count);
}
ZOR_API ApiRtn ZOR_ClrAxSts(int16_t cardIndex, uint16_t axNo, uint16_t count) {
  return DspExport<kClrAxSts>(cardIndex, axNo, count);
}
ZOR_API ApiRtn ZOR_GetAxPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count) {
  return DspExport<kGetAxPrfPos>(cardIndex, axNo, pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxPrfVel(int16_t cardIndex, uint16_t axNo, double* pPrfVel, int16_t count) {
  return DspExport<kGetAxPrfVel>(cardIndex, axNo, pPrfVel, count);
}
ZOR_API ApiRtn ZOR_GetAxPrfAcc(int16_t cardIndex, uint16_t axNo, double* pPrfAcc, int16_t count) {
  return DspExport<kGetAxPrfAcc>(cardIndex, axNo, pPrfAcc, count);
}
ZOR_API ApiRtn ZOR_GetAxEncPos(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count) {
  return DspExport<kGetAxEncPos>(cardIndex, axNo, pEncPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxEncVel(int16_t cardIndex, uint16_t axNo, double* pEncVel, int16_t count) {
  return DspExport<kGetAxEncVel>(cardIndex, axNo, pEncVel, count);
}
ZOR_API ApiRtn ZOR_GetAxEncAcc(int16_t cardIndex, uint16_t axNo, double* pEncAcc, int16_t count) {
  return DspExport<kGetAxEncAcc>(cardIndex, axNo, pEncAcc, count);
}
ZOR_API ApiRtn ZOR_GetMultiAxArrivalSts(int16_t cardIndex, uint32_t axMask, uint16_t* pSts, uint16_t option) {
  return DspExport<kGetMultiAxArrivalSts>(cardIndex, axMask, pSts, option);
}
ZOR_API ApiRtn ZOR_GetAxBacklashCmpVal(int16_t cardIndex, uint16_t axNo, int32_t* pCmpVal) {
  return DspExport<kGetAxBacklashCmpVal>(cardIndex, axNo, pCmpVal);
}
ZOR_API ApiRtn ZOR_GetAxStopReason(int16_t cardIndex, uint16_t axNo, int16_t* pAxStopReason, int16_t count) {
  return DspExport<kGetAxStopReason>(cardIndex, axNo, pAxStopReason, count);
}
ZOR_API ApiRtn ZOR_GetAxPrfPos32(int16_t cardIndex, uint16_t axNo, int32_t* pPrfPosArray, int16_t count) {
  return DspExport<kGetAxPrfPos32>(cardIndex, axNo, pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxEncPos32(int16_t cardIndex, uint16_t axNo, int32_t* pEncPosArray, int16_t count) {
  return DspExport<kGetAxEncPos32>(cardIndex, axNo, pEncPosArray, count);
}
ZOR_API ApiRtn ZOR_GetPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count) {
  return DspExport<kGetPrfPos>(cardIndex, axNo, pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxOrgEncPos(int16_t cardIndex, uint16_t axNo, int32_t* pOrgEncPos, int16_t count) {
  return DspExport<kGetAxOrgEncPos>(cardIndex, axNo, pOrgEncPos, count);
}

ZOR_API ApiRtn ZOR_GetAxStsEx(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count) {
  return DspFinish<kGetAxStsEx>(zor::AxGetStsEx(cardIndex, axNo, pAxStsArray, count), cardIndex, axNo, pAxStsArray,
                                count);
}
ZOR_API ApiRtn ZOR_GetAxPrfPosEx(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count) {
  return DspFinish<kGetAxPrfPosEx>(zor::AxGetPrfPosEx(cardIndex, axNo, pPrfPosArray, count), cardIndex, axNo,
                                   pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxEncPosEx(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count) {
  return DspFinish<kGetAxEncPosEx>(zor::AxGetEncPosEx(cardIndex, axNo, pEncPosArray, count));
}
ZOR_API ApiRtn ZOR_GetAxActTorqEx(int16_t cardIndex, uint16_t axNo, int16_t* pActTrqArray, int16_t count) {
  return DspFinish<kGetAxActTorqEx>(zor::AxGetActTorqEx(cardIndex, axNo, pActTrqArray, count), cardIndex, axNo,
                                    pActTrqArray, count);
}

ZOR_API ApiRtn ZOR_ServoOn(int16_t cardIndex, uint16_t axNo, uint16_t count) {
  return DspExport<kServoOn>(cardIndex, axNo, count);
}
ZOR_API ApiRtn ZOR_ServoOff(int16_t cardIndex, uint16_t axNo, uint16_t count) {
  return DspExport<kServoOff>(cardIndex, axNo, count);
}
ZOR_API ApiRtn ZOR_StopMove(int16_t cardIndex, uint16_t axNo, uint16_t stopType) {
  return DspExport<kStopMove>(cardIndex, axNo, stopType);
}
ZOR_API ApiRtn ZOR_StopMoveBits(int16_t cardIndex, uint32_t axMask, uint32_t stopTypeBits) {
  return DspExport<kStopMoveBits>(cardIndex, axMask, stopTypeBits);
}
ZOR_API ApiRtn ZOR_SetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t uselessFlag, uint16_t bitNo,
                                     int16_t stopType, int16_t diType) {
  return DspExport<kSetAxStopTrigPara>(cardIndex, axNo, uselessFlag, bitNo, stopType, diType);
}
ZOR_API ApiRtn ZOR_GetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t* pUselessFlag, uint16_t* pBitNo,
                                     uint16_t* pStopType, uint16_t* pDiType) {
  return DspExport<kGetAxStopTrigPara>(cardIndex, axNo, pUselessFlag, pBitNo, pStopType, pDiType);
}
ZOR_API ApiRtn ZOR_SetAxCurPos(int16_t cardIndex, uint16_t axNo, double setPos) {
  return DspExport<kSetAxCurPos>(cardIndex, axNo, setPos);
}
ZOR_API ApiRtn ZOR_SyncAxPos(int16_t cardIndex, uint16_t axNo) { return DspExport<kSyncAxPos>(cardIndex, axNo); }
