// Card open and close, and the two card services they use: the resource
// maximum read and the clock setting.
#pragma once
#include "channel/card.h"
#include <cstdint>

namespace zor {

// Opens the card's driver interface in the access mode the option asks for
// (0 automatic, 1 driver requests, 4 mapped window; an open card keeps its
// mode) and resets the three mailboxes, each under its own lock.
int32_t CardOpen(CardIdx card, int16_t option);
// Takes the DspCmd, DspCmdPro and ArmFifo locks in this order, closes the
// card, releases them in reverse order.  A closed card closes with 0.
int32_t CardClose(CardIdx card);

// Sets the card's clock from the host's local time (Arm 0x0117).
int32_t SysSetCardClock(CardIdx card);

// The implementations of the card exports.
int32_t CardGetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo);
int32_t CardOpenAndInit(CardIdx card, int16_t option);  // open, both resource reads, clock
int32_t CardGetOpenOption(CardIdx card, uint16_t* pOption);
int32_t CardUiOpen(CardIdx card);  // open, then the clock even when the open failed
int32_t CardUiInit(CardIdx card);  // the two resource reads

}  // namespace zor
