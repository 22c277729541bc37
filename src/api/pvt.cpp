// PVT motion, table transfer and the host-computed tables.
#include "api/frame.h"
#include "axis/pvt.h"
#include "axis/pvt_rows.h"

using zor::Export;
using zor::ExportWith;
using namespace zor::pvt_rows;

ZOR_API ApiRtn ZOR_PvtPrf(int16_t cardIndex, uint16_t axNo) { return Export<kPvtPrf>(cardIndex, axNo); }
ZOR_API ApiRtn ZOR_PvtTableSelect(int16_t cardIndex, uint16_t axNo, uint16_t tableId) {
  return Export<kPvtTableSelect>(cardIndex, axNo, tableId);
}
// The number of axes comes before the list, and pAxList must have at least axNum entries.
ZOR_API ApiRtn ZOR_PvtStart(int16_t cardIndex, int16_t axNum, const uint16_t* pAxList) {
  return Export<kPvtStart>(cardIndex, axNum, pAxList);
}
// count comes last and applies to the outputs, so both arrays need room for it. pTableId is signed
// while ZOR_PvtTableSelect takes uint16_t: the bits 0xFFFF read as -1 here and as 65535 there.
ZOR_API ApiRtn ZOR_PvtGetStatus(int16_t cardIndex, uint16_t axNo, int16_t* pTableId, double* pTime, int16_t count) {
  return Export<kPvtGetStatus>(cardIndex, axNo, pTableId, pTime, count);
}
ZOR_API ApiRtn ZOR_PvtSetLoop(int16_t cardIndex, uint16_t axNo, int32_t loop) {
  return Export<kPvtSetLoop>(cardIndex, axNo, loop);
}
// pCurLoop comes before pLoop, whereas ZOR_CmdListGetLoop has pSetCount before pRunCount. All of
// them are uint32_t*, so nothing but the order keeps the two numbers apart.
ZOR_API ApiRtn ZOR_PvtGetLoop(int16_t cardIndex, uint16_t axNo, uint32_t* pCurLoop, uint32_t* pLoop) {
  return Export<kPvtGetLoop>(cardIndex, axNo, pCurLoop, pLoop);
}

// The implementation is named with zor:: because only Export and ExportWith are brought in from
// that namespace. The arguments appear twice: the lambda uses its captures, and the list after it
// goes to the row kPvtTablePt.
ZOR_API ApiRtn ZOR_PvtTablePt(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p, const double* T) {
  return ExportWith<kPvtTablePt>([&] { return zor::PvtTablePt(cardIndex, tableId, count, p, T); }, cardIndex, tableId,
                                 count, p, T);
}
// V stands between p and T, so T is the last array here but the second one in the other three
// table calls. Each array must hold count entries.
ZOR_API ApiRtn ZOR_PvtTablePvt(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p, const double* V,
                               const double* T) {
  return ExportWith<kPvtTablePvt>([&] { return zor::PvtTablePvt(cardIndex, tableId, count, p, V, T); }, cardIndex,
                                  tableId, count, p, V, T);
}
// startVel is a single value after the three arrays, not a fourth array. ZOR_PvtTableComplete
// replaces the percent array with a second single velocity, endVel.
ZOR_API ApiRtn ZOR_PvtTablePercent(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p,
                                   const double* T, const double* percent, double startVel) {
  return ExportWith<kPvtTablePercent>(
      [&] { return zor::PvtTablePercent(cardIndex, tableId, count, p, T, percent, startVel); }, cardIndex, tableId,
      count, p, T, percent, startVel);
}
ZOR_API ApiRtn ZOR_PvtTableComplete(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p,
                                    const double* T, double startVel, double endVel) {
  return ExportWith<kPvtTableComplete>(
      [&] { return zor::PvtTableComplete(cardIndex, tableId, count, p, T, startVel, endVel); }, cardIndex, tableId,
      count, p, T, startVel, endVel);
}
