/* Card enumeration, open and close; the trace switches. */
#ifndef ZOR_ZOR_CARD_H
#define ZOR_ZOR_CARD_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

ZOR_API ApiRtn ZOR_GetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo);
ZOR_API ApiRtn ZOR_OpenCard(int16_t cardIndex);
ZOR_API ApiRtn ZOR_OpenCardEx(int16_t cardIndex, int16_t option);
ZOR_API ApiRtn ZOR_GetOpenCardOption(int16_t cardIndex, uint16_t* pOption);
ZOR_API ApiRtn UI_OpenCard(int16_t cardIndex);
ZOR_API ApiRtn UI_InitCard(int16_t cardIndex);
ZOR_API ApiRtn ZOR_CloseCard(int16_t cardIndex);

ZOR_API ApiRtn ZOR_HookPipeConfig(int16_t flag);
ZOR_API ApiRtn ZOR_HookGetApiGroup(int16_t group, int16_t enable);

#endif
