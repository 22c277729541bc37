// Card programs: the script compiler's export.
#include <mutex>

#include "api/frame.h"
#include "program/script.h"
#include "zor/zor_program.h"

ZOR_API ApiRtn ZOR_Compile(const char* pFileName, TWrongInfo* pWrongInfo) {
  // The lock also covers the record, which reads the compiler's result storage.
  std::lock_guard<std::mutex> lock(zor::ProgCompileLock());
  const uint32_t reason = zor::ProgCompileLocked(pFileName, pWrongInfo);
  // The error info is shown only when the library wrote it.
  const TWrongInfo* info = reason == ERR_NULL_ARG ? nullptr : pWrongInfo;
  return zor::ApiFrame(0xB000, reason, zor::TraceWhen(zor::TraceGroup::Prog),
                       {zor::tv::String("pFileName", pFileName),
                        zor::tv::String("pWrongInfo.pFileName", info ? info->pFileName : nullptr),
                        zor::tv::UInt("pWrongInfo.pLine", info ? info->pLine : nullptr),
                        zor::tv::String("pWrongInfo.pMessage", info ? info->pMessage : nullptr)},
                       "ZOR_Compile(cardIndex=all,&pFileName,&pWrongInfo);rtn = 0x%X\n\n");
}
