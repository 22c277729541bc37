// The system-configuration reader over arbitrary texts: every text is either
// taken or refused with ERR_XML_PARSE, and a refused one leaves nothing.
#include <cstdint>
#include <cstdlib>

#include "config/sys_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zor::SysConfigImage image;
  const int32_t rc = zor::SysConfigParseText(reinterpret_cast<const char*>(data), size, &image);
  if (rc == 0) {
    for (const zor::SysConfigAxis& a : image.axis) {
      if (!(a.mtPara.maxVel == a.mtPara.maxVel)) std::abort();  // no NaN is ever taken
    }
    return 0;
  }
  if (rc != ERR_XML_PARSE && rc != ERR_FILE_SIZE) std::abort();
  if (image.emgFilter != 0 || image.axis[0].emgLmtTime != 0) std::abort();
  return 0;
}
