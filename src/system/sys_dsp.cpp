// Reads of the motion processor that other families call.
#include "api/dsp_export.h"
#include "system/sys.h"

namespace zor {

namespace {
using namespace dsp;
constexpr auto kGetVersion = Dsp(0, 0x0040, kUntraced, "", Req(In<1>), Ans(Each<FixedN<8>, Col<2>>));
constexpr auto kGetVersionPro = Dsp(0, 0x0232, kUntraced, "", Req(Const(5)), Ans(Each<FixedN<8>, Col<1>>), OnPro);
constexpr auto kGetBoardWorkSts = Dsp(0, 0x0401, kUntraced, "", Ans(Out<1>));
}  // namespace

int32_t SysGetVersion(uint16_t card, uint16_t type, uint16_t* pVersion) {
  return DspBody<kGetVersion>(card, type, pVersion);
}
int32_t SysGetVersionPro(uint16_t card, uint16_t* pVersion) { return DspBody<kGetVersionPro>(card, pVersion); }
int32_t LocalGetBoardWorkSts(uint16_t card, uint16_t* pValue) { return DspBody<kGetBoardWorkSts>(card, pValue); }

}  // namespace zor
