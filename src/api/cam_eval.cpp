// The host-side cam curve evaluation: no request, no trace.
#include "api/frame.h"
#include "axis/pvt.h"

namespace {
// Evaluates a cam curve for one master position on the host. The row supplies the function id
// 0x383B, and its empty text is never formatted because the row is untraced.
constexpr auto kCamTableGetDist = zor::dsp::TraceOnly(0x383B, zor::dsp::kUntraced, "");
}

ZOR_API ApiRtn ZOR_CamTableGetDist(int16_t cardIndex, int32_t count, const int16_t* pCurveType,
                                   const TKeyPointParam* pKeyPointParam, double masterPos, double* pDist) {
  return zor::ExportWith<kCamTableGetDist>(
      [&] { return zor::CamTableGetDist(cardIndex, count, pCurveType, pKeyPointParam, masterPos, pDist); });
}
