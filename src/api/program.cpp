// Card programs: the script compiler's export.
#include <mutex>

#include "api/frame.h"
#include "program/script.h"
#include "trace/trace.h"
#include "zor/zor_program.h"

using namespace zor;
using namespace zor::dsp;

namespace {

// The error info is shown only when the library wrote it (not after a null
// argument).
constexpr const TWrongInfo* Written(const TWrongInfo* info, ApiRtn rtn) {
  return (rtn & 0xFFFFu) == ERR_NULL_ARG ? nullptr : info;
}
constexpr auto kCompile = TraceOnly(
    0xB000, TracedWhen(TraceWhen(TraceGroup::Prog)), "ZOR_Compile(cardIndex=all,&pFileName,&pWrongInfo);rtn = 0x%X\n\n",
    Show(Value([](const auto& a) { return tv::String("pFileName", std::get<0>(a)); }),
         Value([](const auto& a, ApiRtn rtn) {
           const TWrongInfo* info = Written(std::get<1>(a), rtn);
           return tv::String("pWrongInfo.pFileName", info ? info->pFileName : nullptr);
         }),
         Value([](const auto& a, ApiRtn rtn) {
           const TWrongInfo* info = Written(std::get<1>(a), rtn);
           return tv::UInt("pWrongInfo.pLine", info ? info->pLine : nullptr);
         }),
         Value([](const auto& a, ApiRtn rtn) {
           const TWrongInfo* info = Written(std::get<1>(a), rtn);
           return tv::String("pWrongInfo.pMessage", info ? info->pMessage : nullptr);
         })));

}  // namespace

ZOR_API ApiRtn ZOR_Compile(const char* pFileName, TWrongInfo* pWrongInfo) {
  // The lock also covers the record, which reads the compiler's result storage.
  std::lock_guard<std::mutex> lock(ProgCompileLock());
  return ExportWith<kCompile>([&] { return ProgCompileLocked(pFileName, pWrongInfo); }, pFileName, pWrongInfo);
}
