// Exports of error compensation: the single requests as rows, the table
// transfers by hand with their trace sides.
#include "api/frame.h"
#include "axis/comp.h"
#include "axis/comp_rows.h"
#include "zor/zor_comp.h"

using namespace zor;
using namespace zor::comp_rows;

namespace {

using namespace zor::dsp;

// A table shows its first value, when it has one.
template <class T>
TraceValue FirstOf(TraceKind kind, const char* name, const T* p, int64_t count) {
  // A count of zero or less turns the pointer into null, so the first element of an empty table is
  // not read. With count 3 the line gets p itself and so stands for p[0].
  return tv::Line(kind, name, count > 0 ? p : nullptr);
}

// Tuple positions follow the argument list of the export: 2 is cnt, 3 and 4 are the two arrays.
// Both arrays are judged by the same cnt, so adding a parameter before them means renumbering
// every std::get here.
constexpr auto kSetAxScrewCompTable = TraceOnly(
    0x9000, kCompSet,
    "ZOR_SetAxScrewCompTable(cardIndex=%d,tableId=%d,cnt=%d,&pPosCompArray,&pNegCompArray);rtn = 0x%X\n\n",
    Show(Value([](const auto& a) { return FirstOf(kDouble, "pPosCompArray", std::get<3>(a), std::get<2>(a)); }),
         Value([](const auto& a) { return FirstOf(kDouble, "pNegCompArray", std::get<4>(a), std::get<2>(a)); })));
// Lets a trace line be built when the caller passed no count pointer: null counts as 0, and
// FirstOf then drops the table value as well.
constexpr int64_t CountAt(const int16_t* p) { return p == nullptr ? 0 : *p; }
// The count is an output in this call, so it is read through its pointer. If *pCnt is 5, both
// arrays show their first value; if it is 0 or pCnt is null, neither does.
constexpr auto kGetAxScrewCompTable = TraceOnly(
    0x9001, kCompGet,
    "ZOR_GetAxScrewCompTable(cardIndex=%d,tableId=%d,&pCnt,&pPosCompArray,&pNegCompArray);rtn = 0x%X\n\n",
    Show(Line<2>(kInt, "pCnt"),
         Value([](const auto& a) { return FirstOf(kLong, "pPosCompArray", std::get<3>(a), CountAt(std::get<2>(a))); }),
         Value([](const auto& a) { return FirstOf(kLong, "pNegCompArray", std::get<4>(a), CountAt(std::get<2>(a))); })));
constexpr auto kTableCompSetTable =
    TraceOnly(0x9020, kCompSet, "ZOR_TableCompSetTable(cardIndex=%d,tableId=%d,cnt=%d,&pData);rtn = 0x%X\n\n",
              Show(Value([](const auto& a) {
                // The cast makes counts above 2147483647 negative: 0xFFFFFFFF becomes -1, fails
                // the test in FirstOf, and no element of pData is read for the trace.
                return FirstOf(kDouble, "pData", std::get<3>(a), static_cast<int32_t>(std::get<2>(a)));
              })));
// The count line shows the low 16 bits of the count.
constexpr auto kTableCompGetTable =
    TraceOnly(0x9021, kCompGet, "ZOR_TableCompGetTable(cardIndex=%d,tableId=%d,&pCnt,&pData);rtn = 0x%X\n\n",
              Show(Line<2>(kInt, "pCnt"), Value([](const auto& a) {
                     // CountAt takes an int16_t pointer and does not fit this uint32_t count, so
                     // the null test is repeated here.
                     const uint32_t* n = std::get<2>(a);
                     // The test uses all 32 bits, unlike the count line. A count of 65536 has zero
                     // low bits and shows as 0 there, yet it is positive here and the first value
                     // of pData still appears.
                     return FirstOf(kLong, "pData", std::get<3>(a), n == nullptr ? 0 : static_cast<int32_t>(*n));
                   })));

}  // namespace

// One cnt covers both direction tables, so the two arrays must be equally long. Being int16_t, it
// can ask for at most 32767 points.
ZOR_API ApiRtn ZOR_SetAxScrewCompTable(int16_t cardIndex, uint16_t tableId, int16_t cnt, const int32_t* pPosCompArray,
                                       const int32_t* pNegCompArray) {
  return ExportWith<kSetAxScrewCompTable>(
      [&] { return CompSetScrewTable(cardIndex, tableId, cnt, pPosCompArray, pNegCompArray); }, cardIndex, tableId,
      cnt, pPosCompArray, pNegCompArray);
}
// Neither array comes with a capacity: pCnt is the one length in the signature, and the caller has
// to provide enough room beforehand.
ZOR_API ApiRtn ZOR_GetAxScrewCompTable(int16_t cardIndex, uint16_t tableId, int16_t* pCnt, int32_t* pPosCompArray,
                                       int32_t* pNegCompArray) {
  return ExportWith<kGetAxScrewCompTable>(
      [&] { return CompGetScrewTable(cardIndex, tableId, pCnt, pPosCompArray, pNegCompArray); }, cardIndex, tableId,
      pCnt, pPosCompArray, pNegCompArray);
}
// Describes how a table lies along one axis and is sent apart from the table data, which is
// addressed by tableId and not by axNo.
ZOR_API ApiRtn ZOR_SetAxScrewCompParam(int16_t cardIndex, uint16_t axNo, uint16_t pointCnt, int32_t startPos,
                                       int32_t len) {
  return Export<kSetAxScrewCompParam>(cardIndex, axNo, pointCnt, startPos, len);
}
ZOR_API ApiRtn ZOR_GetAxScrewCompParam(int16_t cardIndex, uint16_t axNo, uint16_t* pPointCnt, int32_t* pStartPos,
                                       int32_t* pLen) {
  return Export<kGetAxScrewCompParam>(cardIndex, axNo, pPointCnt, pStartPos, pLen);
}
ZOR_API ApiRtn ZOR_EnableAxScrewComp(int16_t cardIndex, uint16_t axNo, uint16_t enable) {
  return Export<kEnableAxScrewComp>(cardIndex, axNo, enable);
}
ZOR_API ApiRtn ZOR_GetAxScrewCompSts(int16_t cardIndex, uint16_t axNo, uint16_t* pEnable, double* pCompVal) {
  return Export<kGetAxScrewCompSts>(cardIndex, axNo, pEnable, pCompVal);
}

// cnt is uint32_t here, not int16_t as for the screw tables, and there is a single data array
// instead of one per direction.
ZOR_API ApiRtn ZOR_TableCompSetTable(int16_t cardIndex, uint16_t tableId, uint32_t cnt, const int32_t* pData) {
  return ExportWith<kTableCompSetTable>([&] { return CompSetTable(cardIndex, tableId, cnt, pData); }, cardIndex,
                                        tableId, cnt, pData);
}
ZOR_API ApiRtn ZOR_TableCompGetTable(int16_t cardIndex, uint16_t tableId, uint32_t* pCnt, int32_t* pData) {
  return ExportWith<kTableCompGetTable>([&] { return CompGetTable(cardIndex, tableId, pCnt, pData); }, cardIndex,
                                        tableId, pCnt, pData);
}
// The parameters travel as one struct at argument 2, so its fields, and not the export signature,
// are what the row has to follow.
ZOR_API ApiRtn ZOR_TableCompSetParam(int16_t cardIndex, uint16_t axNo, const TTableCompParam* pTTableCompParam) {
  return Export<kTableCompSetParam>(cardIndex, axNo, pTTableCompParam);
}
ZOR_API ApiRtn ZOR_TableCompGetParam(int16_t cardIndex, uint16_t axNo, TTableCompParam* pTTableCompParam) {
  return Export<kTableCompGetParam>(cardIndex, axNo, pTTableCompParam);
}
ZOR_API ApiRtn ZOR_TableCompEnable(int16_t cardIndex, uint16_t axNo, uint16_t enable) {
  return Export<kTableCompEnable>(cardIndex, axNo, enable);
}
ZOR_API ApiRtn ZOR_TableCompGetSts(int16_t cardIndex, uint16_t axNo, uint16_t* pEnable, double* pCompVal) {
  return Export<kTableCompGetSts>(cardIndex, axNo, pEnable, pCompVal);
}
ZOR_API ApiRtn ZOR_TableCompTableResize(int16_t cardIndex, uint16_t tableNum) {
  return Export<kTableCompTableResize>(cardIndex, tableNum);
}
ZOR_API ApiRtn ZOR_TableCompTableGetInfo(int16_t cardIndex, uint16_t* pTableNum, uint32_t* pTableSize) {
  return Export<kTableCompTableGetInfo>(cardIndex, pTableNum, pTableSize);
}

// This compensation takes its value directly from the caller, with a time and a position type, and
// involves no table id.
ZOR_API ApiRtn ZOR_SetAxCompPos(int16_t cardIndex, uint16_t axNo, double compPos, double compTime, int16_t posType) {
  return Export<kSetAxCompPos>(cardIndex, axNo, compPos, compTime, posType);
}
ZOR_API ApiRtn ZOR_GetAxCompSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, double* pCompPos) {
  return Export<kGetAxCompSts>(cardIndex, axNo, pSts, pCompPos);
}
