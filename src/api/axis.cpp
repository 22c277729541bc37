// Axis configuration and safety parameters, and the zone limits of a pair of
// axes: one Dsp request each.
#include "api/axis_defs.h"
#include "axis/axis.h"

namespace {

using namespace zor::axis_defs;

constexpr auto kSetAxActive = Dsp(0x3000, 0x500, kAxSet, "ZOR_SetAxActive(cardIndex=%d,axNo=%d,active=%d);rtn = 0x%X\n\n",
                                  Req(In<1>, In<2>));
constexpr auto kGetAxActive = Dsp(0x3001, 0x501, kAxGet, "ZOR_GetAxActive(cardIndex=%d,axNo=%d,&pActive);rtn = 0x%X\n\n",
                                  Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pActive")));
constexpr auto kSetAxMaxMtPara =
    Dsp(0x3002, 0x502, kAxSet, "ZOR_SetAxMaxMtPara(cardIndex=%d,axNo=%d,&pMtPara);rtn = 0x%X\n\n",
        Req(In<1>, InRec<2, MtParaWire>), kMtParaLines);
constexpr auto kGetAxMaxMtPara =
    Dsp(0x3003, 0x503, kAxGet, "ZOR_GetAxMaxMtPara(cardIndex=%d,axNo=%d,&pMtPara);rtn = 0x%X\n\n", Req(In<1>),
        Ans(OutRec<2, MtParaWire>), kMtParaLines);
// One value per axis from axNo; the lines are numbered by axis.
constexpr auto kSetAxEquiv =
    Dsp(0x3004, 0x504, kAxSet, "ZOR_SetAxEquiv(cardIndex=%d,axNo=%d,&pAxEqu,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>, FirstArg<1>>(kDouble, "pAxEqu")));
constexpr auto kGetAxEquiv =
    Dsp(0x3005, 0x505, kAxGet, "ZOR_GetAxEquiv(cardIndex=%d,axNo=%d,&pAxEqu,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<3>), Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>, FirstArg<1>>(kDouble, "pAxEqu")));
constexpr auto kSetAxBondCfg =
    Dsp(0x3006, 0x506, kAxSet, "ZOR_SetAxBondCfg(cardIndex=%d,axNo=%d,axType=%d,outputChn=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
constexpr auto kGetAxBondCfg =
    Dsp(0x3007, 0x507, kAxGet, "ZOR_GetAxBondCfg(cardIndex=%d,axNo=%d,&pAxType,&pOutputChn);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pAxType"), Line<3>(kInt, "pOutputChn")));
constexpr auto kResetAxBondCfg = Dsp(0x3008, 0x508, kAxSet, "ZOR_ResetAxBondCfg(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kSetAxAttriPara =
    Dsp(0x3009, 0x510, kAxSet, "ZOR_SetAxAttriPara(cardIndex=%d,axNo=%d,&pAxAttriPara);rtn = 0x%X\n\n",
        Req(In<1>, InRec<2, AttriWire>), kAttriLines);
constexpr auto kGetAxAttriPara =
    Dsp(0x300A, 0x511, kAxGet, "ZOR_GetAxAttriPara(cardIndex=%d,axNo=%d,&pAxAttriPara);rtn = 0x%X\n\n", Req(In<1>),
        Ans(OutRec<2, AttriWire>), kAttriLines);
constexpr auto kSetAxSoftLimit = Dsp(
    0x300B, 0x512, kAxSet,
    "ZOR_SetAxSoftLimit(cardIndex=%d,axNo=%d,softPosLimitPos=%ld,softNegLimitPos=%ld);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>));
constexpr auto kGetAxSoftLimit =
    Dsp(0x300C, 0x513, kAxGet,
        "ZOR_GetAxSoftLimit(cardIndex=%d,axNo=%d,&pSoftPosLimitPos,&pSoftNegLimitPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kLong, "pSoftPosLimitPos"), Line<3>(kLong, "pSoftNegLimitPos")));
constexpr auto kSetAxArrivalBand = Dsp(
    0x300D, 0x514, kAxSet, "ZOR_SetAxArrivalBand(cardIndex=%d,axNo=%d,arrivalBand=%d,arrivalTime=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>));
constexpr auto kGetAxArrivalBand =
    Dsp(0x300E, 0x515, kAxGet, "ZOR_GetAxArrivalBand(cardIndex=%d,axNo=%d,&pArrivalBand,&pArrivalTime);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pArrivalBand"), Line<3>(kUInt, "pArrivalTime")));
constexpr auto kSetAxErrorPos = Dsp(0x300F, 0x516, kAxSet,
                                    "ZOR_SetAxErrorPos(cardIndex=%d,axNo=%d,errorPos=%ld);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kGetAxErrorPos =
    Dsp(0x3010, 0x517, kAxGet, "ZOR_GetAxErrorPos(cardIndex=%d,axNo=%d,&pErrorPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kLong, "pErrorPos")));
constexpr auto kSetAxBacklash =
    Dsp(0x3011, 0x518, kAxSet,
        "ZOR_SetAxBacklash(cardIndex=%d,axNo=%d,wholeCmpVal=%ld,cmpVel=%ld,cmpDir=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
constexpr auto kGetAxBacklash =
    Dsp(0x3012, 0x519, kAxGet, "ZOR_GetAxBacklash(cardIndex=%d,axNo=%d,&pWholeCmpVal,&pCmpVel,&pCmpDir);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kLong, "pWholeCmpVal"), Line<3>(kLong, "pCmpVel"), Line<4>(kInt, "pCmpDir")));
constexpr auto kSetAxSafeCheck =
    Dsp(0x3013, 0x520, kAxSet, "ZOR_SetAxSafeCheck(cardIndex=%d,axNo=%d,&pAxCheckEn);rtn = 0x%X\n\n",
        Req(In<1>, InRec<2, CheckEnWire>), kCheckEnLines);
constexpr auto kGetAxSafeCheck =
    Dsp(0x3014, 0x521, kAxGet, "ZOR_GetAxSafeCheck(cardIndex=%d,axNo=%d,&pAxCheckEn);rtn = 0x%X\n\n", Req(In<1>),
        Ans(OutRec<2, CheckEnWire>), kCheckEnLines);
// The check enables of count consecutive axes; the last one is traced under
// a shorter name.
constexpr auto kSetAxAlarmCheck =
    Dsp(0x3015, 0x522, kAxSet, "ZOR_SetAxAlarmCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
constexpr auto kSetAxSoftLmtsCheck =
    Dsp(0x3016, 0x523, kAxSet, "ZOR_SetAxSoftLmtsCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
constexpr auto kSetHwLmtsCheck =
    Dsp(0x3017, 0x524, kAxSet, "ZOR_SetHwLmtsCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
constexpr auto kSetAxErrPosCheck =
    Dsp(0x3018, 0x525, kAxSet, "ZOR_SetErrPosCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
constexpr auto kSetAxStopDec =
    Dsp(0x3019, 0x526, kAxSet,
        "ZOR_SetAxStopDec(cardIndex=%d,axNo=%d,decSmoothStop=%lf,decAbruptStop=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
constexpr auto kGetAxStopDec =
    Dsp(0x301A, 0x527, kAxGet, "ZOR_GetAxStopDec(cardIndex=%d,axNo=%d,&pDecSmoothStop,&pDecAbruptStop);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kDouble, "pDecSmoothStop"), Line<3>(kDouble, "pDecAbruptStop")));
constexpr auto kSetAxEmgMaxDecLmt =
    Dsp(0x301B, 0x528, kAxSet, "ZOR_SetAxEmgMaxDecLmt(cardIndex=%d,axNo=%d,decLmtTime=%u);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
constexpr auto kGetAxEmgMaxDecLmt =
    Dsp(0x301C, 0x529, kAxGet, "ZOR_GetAxEmgMaxDecLmt(cardIndex=%d,axNo=%d,&pDecLmtTime);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pDecLmtTime")));
constexpr auto kSetAxEndVel = Dsp(0x301D, 0x52A, kAxSet, "ZOR_SetAxEndVel(cardIndex=%d,axNo=%d,endVel=%lf);rtn = 0x%X\n\n",
                                  Req(In<1>, In<2>));
constexpr auto kGetAxEndVel =
    Dsp(0x301E, 0x52B, kAxGet, "ZOR_GetAxEndVel(cardIndex=%d,axNo=%d,&pEndVelVal);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kDouble, "pEndVelVal")));

// Zone limits: the pair of axes travels in pAxNoArray.
constexpr auto kArcZoneLines =
    Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"), Lines<2, FixedN<2>>(kLong, "pCenterArray"));
constexpr auto kArcZoneLmtSetParam = Dsp(
    0x3030, 0x570, kAxSet,
    "ZOR_ArcZoneLmtSetParam(cardIndex=%d,&pAxNoArray,&pCenterArray,radius=%d,sourceType=%d);rtn = 0x%X\n\n",
    Req(Each<FixedN<2>, Col<1>>, Each<FixedN<2>, Col<2>>, In<3>, In<4>), kArcZoneLines);
constexpr auto kArcZoneLmtGetParam =
    Dsp(0x3031, 0x571, kAxGet,
        "ZOR_ArcZoneLmtGetParam(cardIndex=%d,&pAxNoArray,&pCenterArray,&pRadius,&pSourceType);rtn = 0x%X\n\n",
        Ans(Each<FixedN<2>, Col<1>>, Each<FixedN<2>, Col<2>>, Out<3>, Out<4>),
        Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"), Lines<2, FixedN<2>>(kLong, "pCenterArray"),
             Line<3>(kLong, "pRadius"), Line<4>(kInt, "pSourceType")));
constexpr auto kArcZoneLmtEnable =
    Dsp(0x3032, 0x572, kAxSet, "ZOR_ArcZoneLmtEnable(cardIndex=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>));

// A polyline of at most 66 points; a point is x, then y.  A record shows
// about 150 points before it is cut.
constexpr int kSegLmtPointsMax = 66;
constexpr int kSegLmtPointsShown = 160;
constexpr auto kSegLmtSetParam = Dsp(
    0x3033, 0x573, kAxSet,
    "ZOR_SegLmtSetParam(cardIndex=%d,&pAxNoArray,sourceType=%d,&pPointXArray,&pPointYArray,pointCount=%d,"
    "yLmtDir=%d);rtn = 0x%X\n\n",
    Req(Each<FixedN<2>, Col<1>>, In<2>, In<5>, Each<ArgN<5>, Col<3>, Col<4>>, In<6>),
    Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"),
         Zip<ArgN<5>, kSegLmtPointsShown>(Column<3>(kLong, "pPointXArray"), Column<4>(kLong, "pPointYArray"))));
// The card reports the point count; one above 66 would pass the arrays.
constexpr auto kSegLmtGetParam = Dsp(
    0x3034, 0x574, kAxGet,
    "ZOR_SegLmtGetParam(cardIndex=%d,&pAxNoArray,pSourceType,&pPointXArray,&pPointYArray,&pPointCount,&pYLmtDir);"
    "rtn = 0x%X\n\n",
    Ans(Each<FixedN<2>, Col<1>>, Out<2>, CountOut<5, kSegLmtPointsMax>, Each<Reported, Col<3>, Col<4>>, Out<6>),
    Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"), Line<2>(kInt, "pSourceType"), Line<5>(kInt, "pPointCount"),
         Zip<AnsweredN<5, kSegLmtPointsMax>, kSegLmtPointsMax>(Column<3>(kLong, "pPointXArray"),
                                                             Column<4>(kLong, "pPointYArray")),
         Line<6>(kInt, "yLmtDir")));
constexpr auto kSegLmtEnable =
    Dsp(0x3035, 0x575, kAxSet, "ZOR_SegLmtEnable(cardIndex=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>));

}  // namespace

// Untraced operations of other families: the same exchanges.
namespace zor {
int32_t AxSetMaxMtPara(int16_t card, uint16_t axNo, const TMtPara* pMtPara) {
  return dsp::DspBody<kSetAxMaxMtPara>(card, axNo, pMtPara);
}
int32_t AxGetMaxMtPara(int16_t card, uint16_t axNo, TMtPara* pMtPara) {
  return dsp::DspBody<kGetAxMaxMtPara>(card, axNo, pMtPara);
}
int32_t AxSetBondCfg(int16_t card, uint16_t axNo, uint16_t axType, uint16_t outputChn) {
  return dsp::DspBody<kSetAxBondCfg>(card, axNo, axType, outputChn);
}
int32_t AxGetBondCfg(int16_t card, uint16_t axNo, uint16_t* pAxType, uint16_t* pOutputChn) {
  return dsp::DspBody<kGetAxBondCfg>(card, axNo, pAxType, pOutputChn);
}
int32_t AxSetAttriPara(int16_t card, uint16_t axNo, const TAxAttriPara* pAxAttriPara) {
  return dsp::DspBody<kSetAxAttriPara>(card, axNo, pAxAttriPara);
}
int32_t AxSetSafeCheck(int16_t card, uint16_t axNo, const TAxCheckEn* pAxCheckEn) {
  return dsp::DspBody<kSetAxSafeCheck>(card, axNo, pAxCheckEn);
}
int32_t AxSetEmgMaxDecLmt(int16_t card, uint16_t axNo, uint16_t decLmtTime) {
  return dsp::DspBody<kSetAxEmgMaxDecLmt>(card, axNo, decLmtTime);
}
}  // namespace zor

using zor::dsp::DspExport;

ZOR_API ApiRtn ZOR_SetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t active) {
  return DspExport<kSetAxActive>(cardIndex, axNo, active);
}
ZOR_API ApiRtn ZOR_GetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t* pActive) {
  return DspExport<kGetAxActive>(cardIndex, axNo, pActive);
}
ZOR_API ApiRtn ZOR_SetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, const TMtPara* pMtPara) {
  return DspExport<kSetAxMaxMtPara>(cardIndex, axNo, pMtPara);
}
ZOR_API ApiRtn ZOR_GetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, TMtPara* pMtPara) {
  return DspExport<kGetAxMaxMtPara>(cardIndex, axNo, pMtPara);
}
ZOR_API ApiRtn ZOR_SetAxEquiv(int16_t cardIndex, uint16_t axNo, const double* pAxEqu, int16_t count) {
  return DspExport<kSetAxEquiv>(cardIndex, axNo, pAxEqu, count);
}
ZOR_API ApiRtn ZOR_GetAxEquiv(int16_t cardIndex, uint16_t axNo, double* pAxEqu, int16_t count) {
  return DspExport<kGetAxEquiv>(cardIndex, axNo, pAxEqu, count);
}
ZOR_API ApiRtn ZOR_SetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t axType, uint16_t outputChn) {
  return DspExport<kSetAxBondCfg>(cardIndex, axNo, axType, outputChn);
}
ZOR_API ApiRtn ZOR_GetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t* pAxType, uint16_t* pOutputChn) {
  return DspExport<kGetAxBondCfg>(cardIndex, axNo, pAxType, pOutputChn);
}
ZOR_API ApiRtn ZOR_ResetAxBondCfg(int16_t cardIndex) { return DspExport<kResetAxBondCfg>(cardIndex); }
ZOR_API ApiRtn ZOR_SetAxAttriPara(int16_t cardIndex, uint16_t axNo, const TAxAttriPara* pAxAttriPara) {
  return DspExport<kSetAxAttriPara>(cardIndex, axNo, pAxAttriPara);
}
ZOR_API ApiRtn ZOR_GetAxAttriPara(int16_t cardIndex, uint16_t axNo, TAxAttriPara* pAxAttriPara) {
  return DspExport<kGetAxAttriPara>(cardIndex, axNo, pAxAttriPara);
}
ZOR_API ApiRtn ZOR_SetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t softPosLimitPos, int32_t softNegLimitPos) {
  return DspExport<kSetAxSoftLimit>(cardIndex, axNo, softPosLimitPos, softNegLimitPos);
}
ZOR_API ApiRtn ZOR_GetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t* pSoftPosLimitPos,
                                  int32_t* pSoftNegLimitPos) {
  return DspExport<kGetAxSoftLimit>(cardIndex, axNo, pSoftPosLimitPos, pSoftNegLimitPos);
}
ZOR_API ApiRtn ZOR_SetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t arrivalBand, uint16_t arrivalTime) {
  return DspExport<kSetAxArrivalBand>(cardIndex, axNo, arrivalBand, arrivalTime);
}
ZOR_API ApiRtn ZOR_GetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t* pArrivalBand,
                                    uint16_t* pArrivalTime) {
  return DspExport<kGetAxArrivalBand>(cardIndex, axNo, pArrivalBand, pArrivalTime);
}
ZOR_API ApiRtn ZOR_SetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t errorPos) {
  return DspExport<kSetAxErrorPos>(cardIndex, axNo, errorPos);
}
ZOR_API ApiRtn ZOR_GetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t* pErrorPos) {
  return DspExport<kGetAxErrorPos>(cardIndex, axNo, pErrorPos);
}
ZOR_API ApiRtn ZOR_SetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t wholeCmpVal, int32_t cmpVel,
                                 int16_t cmpDir) {
  return DspExport<kSetAxBacklash>(cardIndex, axNo, wholeCmpVal, cmpVel, cmpDir);
}
ZOR_API ApiRtn ZOR_GetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t* pWholeCmpVal, int32_t* pCmpVel,
                                 int16_t* pCmpDir) {
  return DspExport<kGetAxBacklash>(cardIndex, axNo, pWholeCmpVal, pCmpVel, pCmpDir);
}
ZOR_API ApiRtn ZOR_SetAxSafeCheck(int16_t cardIndex, uint16_t axNo, const TAxCheckEn* pAxCheckEn) {
  return DspExport<kSetAxSafeCheck>(cardIndex, axNo, pAxCheckEn);
}
ZOR_API ApiRtn ZOR_GetAxSafeCheck(int16_t cardIndex, uint16_t axNo, TAxCheckEn* pAxCheckEn) {
  return DspExport<kGetAxSafeCheck>(cardIndex, axNo, pAxCheckEn);
}
ZOR_API ApiRtn ZOR_SetAxAlarmCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return DspExport<kSetAxAlarmCheck>(cardIndex, axNo, enable, count);
}
ZOR_API ApiRtn ZOR_SetAxSoftLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return DspExport<kSetAxSoftLmtsCheck>(cardIndex, axNo, enable, count);
}
ZOR_API ApiRtn ZOR_SetHwLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return DspExport<kSetHwLmtsCheck>(cardIndex, axNo, enable, count);
}
ZOR_API ApiRtn ZOR_SetAxErrPosCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return DspExport<kSetAxErrPosCheck>(cardIndex, axNo, enable, count);
}
ZOR_API ApiRtn ZOR_SetAxStopDec(int16_t cardIndex, uint16_t axNo, double decSmoothStop, double decAbruptStop) {
  return DspExport<kSetAxStopDec>(cardIndex, axNo, decSmoothStop, decAbruptStop);
}
ZOR_API ApiRtn ZOR_GetAxStopDec(int16_t cardIndex, uint16_t axNo, double* pDecSmoothStop, double* pDecAbruptStop) {
  return DspExport<kGetAxStopDec>(cardIndex, axNo, pDecSmoothStop, pDecAbruptStop);
}
ZOR_API ApiRtn ZOR_SetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t decLmtTime) {
  return DspExport<kSetAxEmgMaxDecLmt>(cardIndex, axNo, decLmtTime);
}
ZOR_API ApiRtn ZOR_GetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pDecLmtTime) {
  return DspExport<kGetAxEmgMaxDecLmt>(cardIndex, axNo, pDecLmtTime);
}
ZOR_API ApiRtn ZOR_SetAxEndVel(int16_t cardIndex, uint16_t axNo, double endVel) {
  return DspExport<kSetAxEndVel>(cardIndex, axNo, endVel);
}
ZOR_API ApiRtn ZOR_GetAxEndVel(int16_t cardIndex, uint16_t axNo, double* pEndVelVal) {
  return DspExport<kGetAxEndVel>(cardIndex, axNo, pEndVelVal);
}
ZOR_API ApiRtn ZOR_ArcZoneLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, const int32_t* pCenterArray,
                                      int32_t radius, int16_t sourceType) {
  return DspExport<kArcZoneLmtSetParam>(cardIndex, pAxNoArray, pCenterArray, radius, sourceType);
}
ZOR_API ApiRtn ZOR_ArcZoneLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, int32_t* pCenterArray,
                                      int32_t* pRadius, uint16_t* pSourceType) {
  return DspExport<kArcZoneLmtGetParam>(cardIndex, pAxNoArray, pCenterArray, pRadius, pSourceType);
}
ZOR_API ApiRtn ZOR_ArcZoneLmtEnable(int16_t cardIndex, uint16_t enable) {
  return DspExport<kArcZoneLmtEnable>(cardIndex, enable);
}
ZOR_API ApiRtn ZOR_SegLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, uint16_t sourceType,
                                  const int32_t* pPointXArray, const int32_t* pPointYArray, int16_t pointCount,
                                  uint16_t yLmtDir) {
  return DspExport<kSegLmtSetParam>(cardIndex, pAxNoArray, sourceType, pPointXArray, pPointYArray, pointCount,
                                    yLmtDir);
}
ZOR_API ApiRtn ZOR_SegLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, uint16_t* pSourceType,
                                  int32_t* pPointXArray, int32_t* pPointYArray, int16_t* pPointCount,
                                  uint16_t* pYLmtDir) {
  return DspExport<kSegLmtGetParam>(cardIndex, pAxNoArray, pSourceType, pPointXArray, pPointYArray, pPointCount,
                                    pYLmtDir);
}
ZOR_API ApiRtn ZOR_SegLmtEnable(int16_t cardIndex, uint16_t enable) { return DspExport<kSegLmtEnable>(cardIndex, enable); }
