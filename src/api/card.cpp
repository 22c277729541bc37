// Exports of card enumeration, open and close, and the two trace switches.
// Every card export is traced whenever the hook is on (no group).
#include "api/frame.h"
#include "system/card.h"
#include "trace/trace.h"
#include "zor/zor_card.h"

using namespace zor;
using namespace zor::dsp;

namespace {

// Finds, opens and closes cards and sets the trace switches, running host functions from
// system/card.h and trace/trace.h inside ExportWith. The rows carry an id, a trace condition and a
// text, and describe no request. In a traced call the arguments after the lambda fill the text and
// the value lines by position.
constexpr DspTrace kCard = TracedWhen(kTraceAlways);

// Argument 0 is the output pointer, since this call has no cardIndex. pCardNo is passed to the
// frame too, but neither the text nor a value line shows it.
constexpr auto kGetCardsNum =
    TraceOnly(0x0001, kCard, "ZOR_GetCardsNum(&pCardsNum);rtn = 0x%X\n\n", Show(Line<0>(kInt, "pCardsNum")));
constexpr auto kOpenCard = TraceOnly(0x0002, kCard, "ZOR_OpenCard(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kOpenCardEx = TraceOnly(0x0004, kCard, "ZOR_OpenCardEx(cardIndex=%d,option=%d);rtn = 0x%X\n\n");
// Line<1> counts from zero: argument 0 is cardIndex, argument 1 is pOption.
constexpr auto kGetOpenCardOption = TraceOnly(0x0005, kCard, "ZOR_GetOpenCardOption(cardIndex=%d,&pOption);rtn = 0x%X\n\n",
                                              Show(Line<1>(kInt, "pOption")));
constexpr auto kUiOpenCard = TraceOnly(0xF017, kCard, "UI_OpenCard(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kUiInitCard = TraceOnly(0xF018, kCard, "UI_InitCard(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kCloseCard = TraceOnly(0x0003, kCard, "ZOR_CloseCard(cardIndex=%d);rtn = 0x%X\n\n");
// Both switches use id 0 and are untraced, so their exports pass no arguments after the lambda.
constexpr auto kHookPipeConfig = TraceOnly(0, kUntraced, "");
constexpr auto kHookGetApiGroup = TraceOnly(0, kUntraced, "");

}  // namespace

ZOR_API ApiRtn ZOR_GetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo) {
  return ExportWith<kGetCardsNum>([&] { return CardGetCardsNum(pCardsNum, pCardNo); }, pCardsNum, pCardNo);
}
ZOR_API ApiRtn ZOR_OpenCard(int16_t cardIndex) {
  // Equals ZOR_OpenCardEx with option 0, except that id 0x0002 and its own text are used.
  return ExportWith<kOpenCard>([&] { return CardOpenAndInit(cardIndex, 0); }, cardIndex);
}
ZOR_API ApiRtn ZOR_OpenCardEx(int16_t cardIndex, int16_t option) {
  return ExportWith<kOpenCardEx>([&] { return CardOpenAndInit(cardIndex, option); }, cardIndex, option);
}
ZOR_API ApiRtn ZOR_GetOpenCardOption(int16_t cardIndex, uint16_t* pOption) {
  return ExportWith<kGetOpenCardOption>([&] { return CardGetOpenOption(cardIndex, pOption); }, cardIndex, pOption);
}
ZOR_API ApiRtn UI_OpenCard(int16_t cardIndex) {
  return ExportWith<kUiOpenCard>([&] { return CardUiOpen(cardIndex); }, cardIndex);
}
ZOR_API ApiRtn UI_InitCard(int16_t cardIndex) {
  return ExportWith<kUiInitCard>([&] { return CardUiInit(cardIndex); }, cardIndex);
}
ZOR_API ApiRtn ZOR_CloseCard(int16_t cardIndex) {
  return ExportWith<kCloseCard>([&] { return CardClose(cardIndex); }, cardIndex);
}
// The switches always succeed.
ZOR_API ApiRtn ZOR_HookPipeConfig(int16_t flag) {
  // The comma operator runs the switch first and then yields 0, which the frame receives as the
  // result.
  return ExportWith<kHookPipeConfig>([&] { return TraceHookConfig(flag), 0; });
}
ZOR_API ApiRtn ZOR_HookGetApiGroup(int16_t group, int16_t enable) {
  return ExportWith<kHookGetApiGroup>([&] { return TraceGroupConfig(group, enable), 0; });
}
