// Exports of card enumeration, open and close, and the two trace switches.
#include "api/frame.h"
#include "zor/zor_card.h"

ZOR_API ApiRtn ZOR_HookPipeConfig(int16_t flag) {
  zor::TraceHookConfig(flag);
  return 0;
}

ZOR_API ApiRtn ZOR_HookGetApiGroup(int16_t group, int16_t enable) {
  zor::TraceGroupConfig(group, enable);
  return 0;
}
