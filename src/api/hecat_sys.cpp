// System services of the second Dsp mailbox: one request each.
#include "api/frame.h"
#include "ecat/hecat_rows.h"

using zor::Export;
using namespace zor::hecat_rows;

// The ratio is written as a double, so the caller needs an eight-byte variable on the usual
// platforms, not a float.
ZOR_API ApiRtn ZOR_H_GetCalcLoadRatio(int16_t c, double* pLoadRatio) { return Export<kGetCalcLoadRatio>(c, pLoadRatio); }
ZOR_API ApiRtn ZOR_H_GetMaxLoadRatio(int16_t c, double* pLoadRatio) { return Export<kGetMaxLoadRatio>(c, pLoadRatio); }
ZOR_API ApiRtn ZOR_H_ClearMaxLoadRatio(int16_t c) { return Export<kClearMaxLoadRatio>(c); }
ZOR_API ApiRtn ZOR_H_ClearTime(int16_t c, uint16_t timeType) { return Export<kClearTime>(c, timeType); }
// Both results are uint32_t, so the order matters: pTime first, then pMaxTime.
ZOR_API ApiRtn ZOR_H_GetTime(int16_t c, uint16_t timeType, uint32_t* pTime, uint32_t* pMaxTime) {
  return Export<kGetTime>(c, timeType, pTime, pMaxTime);
}
ZOR_API ApiRtn ZOR_H_GetResMax(int16_t c, uint16_t type, uint16_t* pCount) { return Export<kGetResMax>(c, type, pCount); }
ZOR_API ApiRtn ZOR_H_GetResCount(int16_t c, uint16_t type, uint16_t* pCount) {
  return Export<kGetResCount>(c, type, pCount);
}
ZOR_API ApiRtn ZOR_H_GetHwSysPara(int16_t c, uint16_t* pCycleTime, uint16_t* pHwType) {
  return Export<kGetHwSysPara>(c, pCycleTime, pHwType);
}
// count is signed here but unsigned in ZOR_H_SetAddressValue. A caller's 40000 would arrive here
// as -25536 and there as 40000, so a count shared by both calls should stay at or below 32767. In
// both, the count comes before the pointer.
ZOR_API ApiRtn ZOR_H_GetAddressValue(int16_t c, uint16_t bank, uint32_t address, int16_t count, uint16_t* pValue) {
  return Export<kGetAddressValue>(c, bank, address, count, pValue);
}
ZOR_API ApiRtn ZOR_H_SetAddressValue(int16_t c, uint16_t bank, uint32_t address, uint16_t count,
                                     const uint16_t* pValue) {
  return Export<kSetAddressValue>(c, bank, address, count, pValue);
}
ZOR_API ApiRtn ZOR_H_ResetSysPara(int16_t c) { return Export<kResetSysPara>(c); }
