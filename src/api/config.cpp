// Export of the system-configuration file.
#include "api/frame.h"
#include "config/sys_config.h"
#include "zor/zor_config.h"

using namespace zor;

namespace {

using namespace zor::dsp;

// Passes the path of a system-configuration file to SysConfigDownload and returns its result
// through the frame. The path is argument 1 and is shown as a string value, since the call text
// prints just its name.
constexpr auto kDownLoadSystemConfig =
    TraceOnly(0x0102, TracedWhen(kTraceAlways), "ZOR_DownLoadSystemConfig(cardIndex=%d,&pathName);rtn = 0x%X\n\n",
              Show(Value([](const auto& a) { return tv::String("pathName", std::get<1>(a)); })));

}  // namespace

ZOR_API ApiRtn ZOR_DownLoadSystemConfig(int16_t cardIndex, const char* pathName) {
  return ExportWith<kDownLoadSystemConfig>([&] { return SysConfigDownload(cardIndex, pathName); }, cardIndex,
                                           pathName);
}
