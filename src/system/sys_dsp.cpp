// Calls of the motion processor that other families make.
#include "request/dsp.h"
#include "system/sys.h"
#include "system/sys_rows.h"

namespace zor {

using namespace sys_rows;

// kDspVersion answers a fixed eight values into argument 2, so pVersion must point to at least
// eight elements, whatever the type.
int32_t SysGetVersion(CardIdx card, uint16_t type, uint16_t* pVersion) {
  return DspBody<kDspVersion>(card, type, pVersion);
}
// Needs room for eight elements too; the row sends the constant 5, so there is no type argument.
int32_t SysGetVersionPro(CardIdx card, uint16_t* pVersion) { return DspBody<kDspProVersion>(card, pVersion); }
int32_t LocalGetBoardWorkSts(CardIdx card, uint16_t* pValue) { return DspBody<kGetBoardWorkSts>(card, pValue); }
int32_t SysSetEmgFilter(CardIdx card, uint16_t filter) { return DspBody<kSetEmgFilter>(card, filter); }
int32_t SysSetEmgTrigLevelInv(CardIdx card, uint16_t inverse) { return DspBody<kSetEmgTrigLevelInv>(card, inverse); }
int32_t SysGetResMax(CardIdx card, uint16_t type, uint16_t* pCount) { return DspBody<kGetResMax>(card, type, pCount); }

}  // namespace zor
