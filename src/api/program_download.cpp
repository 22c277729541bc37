// Program download and the symbol lookups: hand-written implementations in
// the program family, traced here.
#include "api/frame.h"
#include "program/prog_rows.h"
#include "program/program.h"
#include "trace/trace.h"

using namespace zor;
using namespace zor::dsp;

namespace {

// Position 1 is pFileName because ZOR_Download lists cardIndex first, at position 0. The lambda
// takes no return code, so the name is shown the same way whether or not the download succeeds.
constexpr auto kDownload =
    TraceOnly(0xB001, TracedWhen(TraceWhen(TraceGroup::Prog)), "ZOR_Download(cardIndex=%d,&pFileName);rtn = 0x%X\n\n",
              Show(Value([](const auto& a) { return tv::String("pFileName", std::get<1>(a)); })));
// Uses kTraceAlways where kDownload depends on the Prog trace group. Line<2> points at pFunId, the
// third argument in the list that ZOR_GetFunId passes on.
constexpr auto kGetFunId =
    TraceOnly(0xB002, TracedWhen(kTraceAlways), "ZOR_GetFunId(cardIndex=%d,&pFuncName,&pFunId);rtn = 0x%X\n\n",
              Show(Value([](const auto& a) { return tv::String("pFuncName", std::get<1>(a)); }),
                   Line<2>(kInt, "pFunId")));
constexpr auto kGetVarId = TraceOnly(
    0xB003, TracedWhen(kTraceAlways), "ZOR_GetVarId(cardIndex=%d,&pFuncName,&pVarName,&pVarInfo);rtn = 0x%X\n\n",
    Show(Value([](const auto& a) {
           // A null function name is shown as the text "null", while pVarName below goes to
           // tv::String just as it came.
           const char* f = std::get<1>(a);
           return tv::String("pFuncName", f != nullptr ? f : "null");
         }),
         Value([](const auto& a) { return tv::String("pVarName", std::get<2>(a)); }), prog_rows::VarInfoLines<3>()));

}  // namespace

ZOR_API ApiRtn ZOR_Download(int16_t cardIndex, const char* pFileName) {
  return ExportWith<kDownload>([&] { return ProgDownload(cardIndex, pFileName); }, cardIndex, pFileName);
}
// The lambda does the lookup through its captures; the arguments after it are the ones kGetFunId
// reads by position. Reordering that second list would leave the lookup correct but make the trace
// show the wrong values.
ZOR_API ApiRtn ZOR_GetFunId(int16_t cardIndex, const char* pFuncName, uint16_t* pFunId) {
  return ExportWith<kGetFunId>([&] { return ProgGetFunId(cardIndex, pFuncName, pFunId); }, cardIndex, pFuncName,
                               pFunId);
}
ZOR_API ApiRtn ZOR_GetVarId(int16_t cardIndex, const char* pFuncName, const char* pVarName, TVarInfo* pVarInfo) {
  return ExportWith<kGetVarId>([&] { return ProgGetVarId(cardIndex, pFuncName, pVarName, pVarInfo); }, cardIndex,
                               pFuncName, pVarName, pVarInfo);
}
