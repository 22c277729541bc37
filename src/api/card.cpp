// Exports of card enumeration, open and close, and the two trace switches.
// Every card export is traced whenever the hook is on (no group).
#include "api/frame.h"
#include "system/card.h"
#include "zor/zor_card.h"

namespace {
constexpr zor::TraceGate kTraceCard = zor::kTraceAlways;
}  // namespace

ZOR_API ApiRtn ZOR_GetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo) {
  return zor::ApiFrame(0x0001, zor::CardGetCardsNum(pCardsNum, pCardNo), kTraceCard,
                       {zor::tv::Int("pCardsNum", pCardsNum)}, "ZOR_GetCardsNum(&pCardsNum);rtn = 0x%X\n\n");
}

ZOR_API ApiRtn ZOR_OpenCard(int16_t cardIndex) {
  return zor::ApiFrame(0x0002, zor::CardOpenAndInit(cardIndex, 0), kTraceCard, {},
                       "ZOR_OpenCard(cardIndex=%d);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_OpenCardEx(int16_t cardIndex, int16_t option) {
  return zor::ApiFrame(0x0004, zor::CardOpenAndInit(cardIndex, option), kTraceCard, {},
                       "ZOR_OpenCardEx(cardIndex=%d,option=%d);rtn = 0x%X\n\n", cardIndex, option);
}

ZOR_API ApiRtn ZOR_GetOpenCardOption(int16_t cardIndex, uint16_t* pOption) {
  return zor::ApiFrame(0x0005, zor::CardGetOpenOption(cardIndex, pOption), kTraceCard,
                       {zor::tv::Int("pOption", pOption)},
                       "ZOR_GetOpenCardOption(cardIndex=%d,&pOption);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn UI_OpenCard(int16_t cardIndex) {
  return zor::ApiFrame(0xF017, zor::CardUiOpen(cardIndex), kTraceCard, {},
                       "UI_OpenCard(cardIndex=%d);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn UI_InitCard(int16_t cardIndex) {
  return zor::ApiFrame(0xF018, zor::CardUiInit(cardIndex), kTraceCard, {},
                       "UI_InitCard(cardIndex=%d);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_CloseCard(int16_t cardIndex) {
  return zor::ApiFrame(0x0003, zor::CardClose(cardIndex), kTraceCard, {},
                       "ZOR_CloseCard(cardIndex=%d);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_HookPipeConfig(int16_t flag) {
  zor::TraceHookConfig(flag);
  return 0;
}

ZOR_API ApiRtn ZOR_HookGetApiGroup(int16_t group, int16_t enable) {
  zor::TraceGroupConfig(group, enable);
  return 0;
}
