// Card open and close, and the two card services they use: the resource
// maximum read and the clock setting.
#pragma once
#include <cstdint>

namespace zor {

// Opens the card's driver interface in the access mode the option asks for
// (0 automatic, 1 driver requests, 4 mapped window; an open card keeps its
// mode) and resets the three mailboxes, each under its own lock.
int32_t CardOpen(uint16_t card, int16_t option);
// Takes the DspCmd, DspCmdPro and ArmFifo locks in this order, closes the
// card, releases them in reverse order.  A closed card closes with 0.
int32_t CardClose(int16_t card);

// Sets the card's clock from the host's local time (Arm 0x0117).
int32_t SysSetCardClock(uint16_t card);

// The implementations of the card exports.
int32_t CardGetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo);
int32_t CardOpenAndInit(int16_t card, int16_t option);  // open, both resource reads, clock
int32_t CardGetOpenOption(int16_t card, uint16_t* pOption);
int32_t CardUiOpen(int16_t card);  // open, then the clock even when the open failed
int32_t CardUiInit(int16_t card);  // the two resource reads

}  // namespace zor
