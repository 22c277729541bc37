// Electronic gear: one Dsp request each; the card runs the gear.
#include "api/frame.h"
#include "axis/gear_rows.h"

using zor::Export;
using namespace zor::gear_rows;

// The row is a template argument, so the request is fixed at compile time and the run-time
// arguments carry values alone. A misspelled row fails to build, but another row that accepts the
// same argument types would compile.
ZOR_API ApiRtn ZOR_GearPrf(int16_t cardIndex, uint16_t axNo) { return Export<kGearPrf>(cardIndex, axNo); }
// The block is read through a const pointer. The getter takes a writable pointer in the same
// position, so the row name is what separates writing from reading.
ZOR_API ApiRtn ZOR_GearSetParam(int16_t cardIndex, uint16_t axNo, const TGearParam* pGearParam) {
  return Export<kGearSetParam>(cardIndex, axNo, pGearParam);
}
ZOR_API ApiRtn ZOR_GearGetParam(int16_t cardIndex, uint16_t axNo, TGearParam* pGearParam) {
  return Export<kGearGetParam>(cardIndex, axNo, pGearParam);
}
ZOR_API ApiRtn ZOR_GearStart(int16_t cardIndex, uint16_t axNo) { return Export<kGearStart>(cardIndex, axNo); }
ZOR_API ApiRtn ZOR_GearStop(int16_t cardIndex, uint16_t axNo, uint16_t stopType) {
  return Export<kGearStop>(cardIndex, axNo, stopType);
}
ZOR_API ApiRtn ZOR_GearGetStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus, int16_t* pErr) {
  return Export<kGearGetStatus>(cardIndex, axNo, pStatus, pErr);
}
// Three int32_t values stand side by side, so the compiler cannot catch a swap. Keep the order
// masterScale, slaveScale, masterDis both here and in the forwarded list.
ZOR_API ApiRtn ZOR_GearUpdateScale(int16_t cardIndex, uint16_t axNo, int32_t masterScale, int32_t slaveScale,
                                   int32_t masterDis) {
  return Export<kGearUpdateScale>(cardIndex, axNo, masterScale, slaveScale, masterDis);
}
