/* Card enumeration, open and close; the trace switches. */
#ifndef ZOR_ZOR_CARD_H
#define ZOR_ZOR_CARD_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* The number of driver interfaces, and the card number each reports
   (pCardNo holds four entries; 0xFFFF where none). */
ZOR_API ApiRtn ZOR_GetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo);
/* Open with the access mode chosen automatically, reset the mailboxes, read
   the card's resources and set its clock from the host's local time. */
ZOR_API ApiRtn ZOR_OpenCard(int16_t cardIndex);
/* The same with an access mode: 0 automatic, 1 driver requests, 4 mapped
   window.  A card that is already open keeps its mode. */
ZOR_API ApiRtn ZOR_OpenCardEx(int16_t cardIndex, int16_t option);
/* The access mode in force: 1, 4, or 0xFFFF while the card is closed. */
ZOR_API ApiRtn ZOR_GetOpenCardOption(int16_t cardIndex, uint16_t* pOption);
/* The open in two halves: open and clock, then the resource reads. */
ZOR_API ApiRtn UI_OpenCard(int16_t cardIndex);
ZOR_API ApiRtn UI_InitCard(int16_t cardIndex);
ZOR_API ApiRtn ZOR_CloseCard(int16_t cardIndex);

/* Tracing, for every process of the user: flag 1 arms it (each process
   connects to the trace monitor at its next traced call), 0 disarms it and
   closes this process's connection.  Calls that only read values are traced
   when their group (1..19) is also switched on.  Both always return 0. */
ZOR_API ApiRtn ZOR_HookPipeConfig(int16_t flag);
ZOR_API ApiRtn ZOR_HookGetApiGroup(int16_t group, int16_t enable);

#endif
