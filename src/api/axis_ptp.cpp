// Point-to-point and jog motion: one Dsp request each; the profiles are
// computed on the card.
#include "api/axis_defs.h"

namespace {

using namespace zor::axis_defs;

constexpr auto kSetAxMvPara =
    Dsp(0x3300, 0x1000, kPtpSet, "ZOR_SetAxMvPara(cardIndex=%d,axNo=%d,vel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
constexpr auto kGetAxMvPara =
    Dsp(0x3301, 0x1001, kPtpGet, "ZOR_GetAxMvPara(cardIndex=%d,axNo=%d,&pVel,&pAcc,&pDec);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>), Show(Line<2>(kDouble, "pVel"), Line<3>(kDouble, "pAcc"), Line<4>(kDouble, "pDec")));
constexpr auto kSetAxVelType =
    Dsp(0x3302, 0x1002, kPtpSet, "ZOR_SetAxVelType(cardIndex=%d,axNo=%d,velType=%d,ratio=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
constexpr auto kGetAxVelType =
    Dsp(0x3303, 0x1003, kPtpGet, "ZOR_GetAxVelType(cardIndex=%d,axNo=%d,&pVelType,&pRatio);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pVelType"), Line<3>(kDouble, "pRatio")));
constexpr auto kStartPtpMove =
    Dsp(0x3400, 0x1010, kPtpSet, "ZOR_StartPtpMove(cardIndex=%d,axNo=%d,tgtPos=%lf,posType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// axNo, tgtPos, posType axis by axis: at most 45 axes fit one request.
constexpr auto kStartMultiPtpMove = Dsp(
    0x3401, 0x1011, kPtpSet,
    "ZOR_StartMultiPtpMove(cardIndex=%d,axNum=%d,&pAxNoArray,&pTgtPosArray,&pPosTypeArray);rtn = 0x%X\n\n",
    Req(In<1>, Each<ArgN<1>, Col<2>, Col<3>, Col<4>>),
    Show(Lines<2, ArgN<1>>(kInt, "pAxNoArray"), Lines<3, ArgN<1>>(kDouble, "pTgtPosArray"),
         Lines<4, ArgN<1>>(kInt, "pPosTypeArray")));
// Traced with the name of the velocity it is not.
constexpr auto kUpdatePtpTgtPos = Dsp(0x3402, 0x1012, kPtpSet,
                                      "ZOR_UpdatePtpTgtPos(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kGetPtpTgtPos =
    Dsp(0x3403, 0x1013, kPtpGet, "ZOR_GetPtpTgtPos(cardIndex=%d,axNo=%d,&pTgtPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kDouble, "pTgtPos")));
constexpr auto kUpdatePtpMvPara = Dsp(
    0x3404, 0x1014, kPtpSet, "ZOR_UpdatePtpMvPara(cardIndex=%d,axNo=%d,tgtVel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));
constexpr auto kUpdatePtpTgtVel = Dsp(0x3405, 0x1015, kPtpSet,
                                      "ZOR_UpdatePtpTgtVel(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kPtpPrf = Dsp(0x3406, 0x1016, kPtpSet, "ZOR_PtpPrf(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// Returns values but is traced on the Set side; the time stamp comes as two
// 32-bit halves, the low half first.
constexpr auto kStartPtpMoveDiag = Dsp(0x3407, 0x1017, kPtpSet,
                                       "ZOR_StartPtpMoveDiag(cardIndex=%d,axNo=%d,tgtPos=%lf,posType=%d,&pPrfTime,&pSysTime);"
                                       "rtn = 0x%X\n\n",
                                       Req(In<1>, In<2>, In<3>), Ans(Out<4>, Out<5>),
                                       Show(Line<4>(kDouble, "pPrfTime"), Line<5>(kLongLong, "pSysTime")));
constexpr auto kStartJogMove = Dsp(0x3500, 0x1020, kPtpSet,
                                   "ZOR_StartJogMove(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// axNo, tgtVel axis by axis: at most 54 axes fit one request.
constexpr auto kStartMultiJogMove =
    Dsp(0x3501, 0x1021, kPtpSet, "ZOR_StartMultiJogMove(cardIndex=%d,axNum=%d,&pAxNoArray,&pTgtVelArray);rtn = 0x%X\n\n",
        Req(In<1>, Each<ArgN<1>, Col<2>, Col<3>>),
        Show(Lines<2, ArgN<1>>(kInt, "pAxNoArray"), Lines<3, ArgN<1>>(kDouble, "pTgtVelArray")));
constexpr auto kUpdateJogTgtVel = Dsp(0x3502, 0x1022, kPtpSet,
                                      "ZOR_UpdateJogTgtVel(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The card expects a constant word 1 after the axis here (its point-to-point
// counterpart has none).
constexpr auto kUpdateJogMvPara = Dsp(
    0x3503, 0x1023, kPtpSet, "ZOR_UpdateJogMvPara(cardIndex=%d,axNo=%d,tgtVel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
    Req(In<1>, Const(1), In<2>, In<3>, In<4>));
constexpr auto kJogPrf = Dsp(0x3504, 0x1024, kPtpSet, "ZOR_JogPrf(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));

}  // namespace

using zor::dsp::DspExport;

ZOR_API ApiRtn ZOR_SetAxMvPara(int16_t cardIndex, uint16_t axNo, double vel, double acc, double dec) {
  return DspExport<kSetAxMvPara>(cardIndex, axNo, vel, acc, dec);
}
ZOR_API ApiRtn ZOR_GetAxMvPara(int16_t cardIndex, uint16_t axNo, double* pVel, double* pAcc, double* pDec) {
  return DspExport<kGetAxMvPara>(cardIndex, axNo, pVel, pAcc, pDec);
}
ZOR_API ApiRtn ZOR_SetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t velType, double ratio) {
  return DspExport<kSetAxVelType>(cardIndex, axNo, velType, ratio);
}
ZOR_API ApiRtn ZOR_GetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t* pVelType, double* pRatio) {
  return DspExport<kGetAxVelType>(cardIndex, axNo, pVelType, pRatio);
}
ZOR_API ApiRtn ZOR_StartPtpMove(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType) {
  return DspExport<kStartPtpMove>(cardIndex, axNo, tgtPos, posType);
}
ZOR_API ApiRtn ZOR_StartMultiPtpMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtPosArray, const uint16_t* pPosTypeArray) {
  return DspExport<kStartMultiPtpMove>(cardIndex, axNum, pAxNoArray, pTgtPosArray, pPosTypeArray);
}
ZOR_API ApiRtn ZOR_UpdatePtpTgtPos(int16_t cardIndex, uint16_t axNo, double tgtPos) {
  return DspExport<kUpdatePtpTgtPos>(cardIndex, axNo, tgtPos);
}
ZOR_API ApiRtn ZOR_GetPtpTgtPos(int16_t cardIndex, uint16_t axNo, double* pTgtPos) {
  return DspExport<kGetPtpTgtPos>(cardIndex, axNo, pTgtPos);
}
ZOR_API ApiRtn ZOR_UpdatePtpMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec) {
  return DspExport<kUpdatePtpMvPara>(cardIndex, axNo, tgtVel, acc, dec);
}
ZOR_API ApiRtn ZOR_UpdatePtpTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel) {
  return DspExport<kUpdatePtpTgtVel>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_PtpPrf(int16_t cardIndex, uint16_t axNo) { return DspExport<kPtpPrf>(cardIndex, axNo); }
ZOR_API ApiRtn ZOR_StartPtpMoveDiag(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType,
                                    double* pPrfTime, uint64_t* pSysTime) {
  return DspExport<kStartPtpMoveDiag>(cardIndex, axNo, tgtPos, posType, pPrfTime, pSysTime);
}
ZOR_API ApiRtn ZOR_StartJogMove(int16_t cardIndex, uint16_t axNo, double tgtVel) {
  return DspExport<kStartJogMove>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_StartMultiJogMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtVelArray) {
  return DspExport<kStartMultiJogMove>(cardIndex, axNum, pAxNoArray, pTgtVelArray);
}
ZOR_API ApiRtn ZOR_UpdateJogTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel) {
  return DspExport<kUpdateJogTgtVel>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_UpdateJogMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec) {
  return DspExport<kUpdateJogMvPara>(cardIndex, axNo, tgtVel, acc, dec);
}
ZOR_API ApiRtn ZOR_JogPrf(int16_t cardIndex, uint16_t axNo) { return DspExport<kJogPrf>(cardIndex, axNo); }
