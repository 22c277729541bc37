// Process I/O of an EtherCAT master's modules: digital bits and packs,
// analog values, registers and encoders, one Dsp row each.
//
// The rows are made by shape functions that take the identifier, command
// code, trace side and texts, and pass further parts through (OnPro for a
// master served by the second mailbox), so that another master with its own
// codes builds its rows from the same shapes.
#pragma once
#include "ecat/ecat_master.h"
#include "request/dsp.h"
#include "zor/zor_ecat_io.h"

namespace zor::ecat_io_rows {

using namespace zor::dsp;

// The first master's gates, for all its rows: Set side always, Get side
// with the master's group.
inline constexpr DspTrace kEcatSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kEcatGet = TracedWhen(TraceWhen(kEcatMaster1.group));

// Limits of the counted calls.
inline constexpr int kPackMax = 128;
inline constexpr int kAnalogMax = 64;
inline constexpr int kRegMax = 32;
// What one answer carries.
inline constexpr int kReadU16Max = kDspAnswerWordsMax;
inline constexpr int kReadU32Max = kReadU16Max / 2;

// ---- shapes: argument 1 the channel or first index; for arrays argument 2
// the values and 3 the count.

// One value read into *arg 2.
template <class... X>
constexpr auto IoGet(ApiId id, uint16_t cmd, DspTrace trace, const char* text, TraceKind kind, const char* line,
                     X... extra) {
  return Dsp(id, cmd, trace, text, Req(In<1>), Ans(Out<2>), Show(Line<2>(kind, line)), extra...);
}
// count (1..max) values read from index on; the first is traced.
template <class... X>
constexpr auto IoGetArray(ApiId id, uint16_t cmd, DspTrace trace, const char* text, TraceKind kind,
                          const char* line, int max, X... extra) {
  return Dsp(id, cmd, trace, text, Checks(CardIndex, AllNotNull, InRange<3>(1, max, ERR_COUNT_RANGE)),
             Req(In<1>, In<3>), Ans(Each<ArgN<3>, Col<2>>), Show(Line<2>(kind, line)), extra...);
}
template <class... X>
constexpr auto IoSetArray(ApiId id, uint16_t cmd, DspTrace trace, const char* text, TraceKind kind,
                          const char* line, int max, X... extra) {
  return Dsp(id, cmd, trace, text, Checks(CardIndex, AllNotNull, InRange<3>(1, max, ERR_COUNT_RANGE)),
             Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>), Show(Line<2>(kind, line)), extra...);
}
// Encoder arrays have no limit of their own: a count of 0 or less sends no
// values; a read is bounded by what one answer carries (a set by the request).
template <class... X>
constexpr auto EncGet(ApiId id, uint16_t cmd, DspTrace trace, const char* text, TraceKind kind, int max,
                      X... extra) {
  return Dsp(id, cmd, trace, text, Checks(CardIndex, AllNotNull, InRange<3>(INT16_MIN, max, ERR_COUNT_RANGE)),
             Req(In<1>, In<3>), Ans(Each<ArgN<3>, Col<2>>), Show(Line<2>(kind, "pValueArray")), extra...);
}
template <class... X>
constexpr auto EncSet(ApiId id, uint16_t cmd, DspTrace trace, const char* text, TraceKind kind, const char* line,
                      X... extra) {
  return Dsp(id, cmd, trace, text, Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>), Show(Line<2>(kind, line)), extra...);
}

// ---- the first master
inline constexpr auto kSetEcatDoStsHold =
    Dsp(0x1400, 0x125, kEcatSet, "ZOR_SetEcatDoStsHold(cardIndex=%d,isHold=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kGetEcatDoStsHold =
    Dsp(0x1401, 0x126, kEcatGet, "ZOR_GetEcatDoStsHold(cardIndex=%d,&pIsHold);rtn = 0x%X\n\n", Ans(Out<1>),
        Show(Line<1>(kInt, "pIsHold")));
inline constexpr auto kGetEcatDi =
    IoGetArray(0x1410, 0x133, kEcatGet, "ZOR_GetEcatDi(cardIndex=%d,packIndex=%d,&pValue,packCnt=%d);rtn = 0x%X\n\n",
               kInt, "pValue", kPackMax);
inline constexpr auto kSetEcatDo =
    IoSetArray(0x1411, 0x134, kEcatSet, "ZOR_SetEcatDo(cardIndex=%d,packIndex=%d,&pValue,packCnt=%d);rtn = 0x%X\n\n",
               kInt, "pValue", kPackMax);
inline constexpr auto kGetEcatDo =
    IoGetArray(0x1412, 0x135, kEcatGet, "ZOR_GetEcatDo(cardIndex=%d,packIndex=%d,&pValue,packCnt=%d);rtn = 0x%X\n\n",
               kInt, "pValue", kPackMax);
inline constexpr auto kGetEcatDiBit = IoGet(0x1413, 0x130, kEcatGet,
                                            "ZOR_GetEcatDiBit(cardIndex=%d,diIndex=%d,&pValue);rtn = 0x%X\n\n",
                                            kInt, "pValue");
inline constexpr auto kGetEcatDoBit = IoGet(0x1414, 0x132, kEcatGet,
                                            "ZOR_GetEcatDoBit(cardIndex=%d,doIndex=%d,&pValue);rtn = 0x%X\n\n",
                                            kInt, "pValue");
inline constexpr auto kSetEcatDoBit = Dsp(0x1415, 0x131, kEcatSet,
                                            "ZOR_SetEcatDoBit(cardIndex=%d,doNo=%d,Value=%d);rtn = 0x%X\n\n",
                                            Req(In<1>, In<2>));
inline constexpr auto kSetEcatDoBitInverse =
    Dsp(0x1416, 0x124, kEcatSet,
          "ZOR_SetEcatDoBitInverse(cardIndex=%d,doIndex=%d,value=%d,inverseTime=%d);rtn = 0x%X\n\n",
          Req(In<1>, In<2>, In<3>));
inline constexpr auto kGetEcatAdVal = IoGet(0x1420, 0x140, kEcatGet,
                                            "ZOR_GetEcatAdVal(cardIndex=%d,adNo=%d,&pValue);rtn = 0x%X\n\n", kInt,
                                            "pValue");
inline constexpr auto kSetEcatDaVal = Dsp(0x1421, 0x141, kEcatSet,
                                            "ZOR_SetEcatDaVal(cardIndex=%d,daNo=%d,Value=%d);rtn = 0x%X\n\n",
                                            Req(In<1>, In<2>));
inline constexpr auto kGetEcatDaVal = IoGet(0x1422, 0x142, kEcatGet,
                                            "ZOR_GetEcatDaVal(cardIndex=%d,daNo=%d,&pValue);rtn = 0x%X\n\n", kInt,
                                            "pValue");
// Register values are floats: shown as floats, in the call text too.
inline constexpr auto kGetEcatRegInVal = IoGet(0x1424, 0x143, kEcatGet,
                                               "ZOR_GetEcatRegInVal(cardIndex=%d,adNo=%d,&pValue);rtn = 0x%X\n\n",
                                               kFloat, "pValue");
inline constexpr auto kGetEcatRegOutVal = IoGet(0x1425, 0x145, kEcatGet,
                                                "ZOR_GetEcatRegOutVal(cardIndex=%d,daNo=%d,&pValue);rtn = 0x%X\n\n",
                                                kFloat, "pValue");
inline constexpr auto kSetEcatRegOutVal =
    Dsp(0x1426, 0x144, kEcatSet, "ZOR_SetEcatRegOutVal(cardIndex=%d,regIndex=%d,Value=%f);rtn = 0x%X\n\n",
          Req(In<1>, In<2>));
inline constexpr auto kGetEcatAd =
    IoGetArray(0x1430, 0x148, kEcatGet, "ZOR_GetEcatAd(cardIndex=%d,adIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
               kInt, "pValueArray", kAnalogMax);
inline constexpr auto kSetEcatDa =
    IoSetArray(0x1431, 0x149, kEcatSet,
               "ZOR_SetEcatDa(cardIndex=%d,daIndex=%d,&pValueArray, count=%d);rtn = 0x%X\n\n", kInt, "pValueArray",
               kAnalogMax);
inline constexpr auto kGetEcatDa =
    IoGetArray(0x1432, 0x14A, kEcatGet, "ZOR_GetEcatDa(cardIndex=%d,daIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
               kInt, "pValueArray", kAnalogMax);
inline constexpr auto kGetEcatRegIn = IoGetArray(
    0x1434, 0x14B, kEcatGet, "ZOR_GetEcatRegIn(cardIndex=%d,regIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
    kFloat, "pValueArray", kRegMax);
inline constexpr auto kGetEcatRegOut = IoGetArray(
    0x1435, 0x14D, kEcatGet, "ZOR_GetEcatRegOut(cardIndex=%d,regIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
    kFloat, "pValueArray", kRegMax);
inline constexpr auto kSetEcatRegOut = IoSetArray(
    0x1436, 0x14C, kEcatSet, "ZOR_SetEcatRegOut(cardIndex=%d,regIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
    kFloat, "pValueArray", kRegMax);
inline constexpr auto kSetEcatEncDir =
    EncSet(0x1440, 0x1D0, kEcatSet, "ZOR_SetEcatEncDir(cardIndex=%d,encIndex=%d,&pDirArray,count=%d);rtn = 0x%X\n\n",
           kInt, "pValueArray");
inline constexpr auto kGetEcatEncDir =
    EncGet(0x1441, 0x1D1, kEcatGet, "ZOR_GetEcatEncDir(cardIndex=%d,encIndex=%d,&pDirArray,count=%d);rtn = 0x%X\n\n",
           kInt, kReadU16Max);
inline constexpr auto kSetEcatEncPos = EncSet(
    0x1442, 0x1D2, kEcatSet, "ZOR_SetEcatEncPos(cardIndex=%d,encIndex=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n",
    kLong, "pEncPosArray");
inline constexpr auto kGetEcatEncPos = EncGet(
    0x1443, 0x1D3, kEcatGet, "ZOR_GetEcatEncPos(cardIndex=%d,encIndex=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n",
    kLong, kReadU32Max);
inline constexpr auto kGetEcatEncPosRaw = EncGet(
    0x1444, 0x1D4, kEcatGet, "ZOR_GetEcatEncPosRaw(cardIndex=%d,encIndex=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n",
    kLong, kReadU32Max);
inline constexpr auto kGetEcatEncVel = EncGet(
    0x1445, 0x1D5, kEcatGet, "ZOR_GetEcatEncVel(cardIndex=%d,encIndex=%d,&pEncVelArray,count=%d);rtn = 0x%X\n\n",
    kLong, kReadU32Max);

}  // namespace zor::ecat_io_rows
