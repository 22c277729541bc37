#include "system/card.h"

#include "channel/arm.h"
#include "channel/card.h"
#include "channel/device.h"
#include "channel/dsp.h"
#include "channel/lock.h"
#include "platform/clock.h"
#include "system/sys.h"
#include "system/sys_rows.h"

namespace zor {
namespace {

constexpr uint16_t kResOpenA = 60;
constexpr uint16_t kResOpenB = 61;

// A mailbox reset under its channel's lock; the reset's own result is not used.
int32_t ResetUnder(CardIdx card, CardMutexSlot slot, int32_t (*reset)(int16_t)) {
  CardLockGuard lock(card, slot);
  if (lock.code() != 0) return lock.code();
  reset(card);
  return 0;
}

int32_t ReadOpenResources(CardIdx card) {
  uint16_t value = 0;  // read and not kept
  int32_t rc = SysGetResMax(card, kResOpenA, &value);
  if (rc == 0) rc = SysGetResMax(card, kResOpenB, &value);
  return rc;
}

}  // namespace

int32_t CardOpen(CardIdx card, int16_t option) {
  CardDeviceEntry* entry = nullptr;
  int32_t rc = CardDeviceOpen(card, &entry, option);
  if (rc != 0) return rc;
  if ((rc = ResetUnder(card, CardMutexSlot::DspCmd, DspCmdReset)) != 0) return rc;
  if ((rc = ResetUnder(card, CardMutexSlot::DspCmdPro, DspCmdProReset)) != 0) return rc;
  return ResetUnder(card, CardMutexSlot::ArmFifo, ArmFifoReset);
}

int32_t CardClose(CardIdx card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // All three, in this order: a close waits for running exchanges and keeps
  // new ones out until the card is closed.
  CardLockGuard dspCmd(card, CardMutexSlot::DspCmd);
  if (dspCmd.code() != 0) return dspCmd.code();
  CardLockGuard dspCmdPro(card, CardMutexSlot::DspCmdPro);
  if (dspCmdPro.code() != 0) return dspCmdPro.code();
  CardLockGuard armFifo(card, CardMutexSlot::ArmFifo);
  if (armFifo.code() != 0) return armFifo.code();
  return CardDeviceClose(card);
}  // released ArmFifo, DspCmdPro, DspCmd

int32_t SysSetCardClock(CardIdx card) {
  const platform::LocalTime t = platform::GetLocalTime();
  return arm::ArmBody<sys_rows::kSetCardClock>(card, t.year, t.month, t.day, t.hour, t.minute,
                                                t.second);
}

int32_t CardGetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo) {
  if (pCardsNum == nullptr || pCardNo == nullptr) return ERR_NULL_ARG;
  return CardEnumerate(pCardsNum, pCardNo);
}

int32_t CardOpenAndInit(CardIdx card, int16_t option) {
  int32_t rc = CardOpen(card, option);
  if (rc == 0) rc = ReadOpenResources(card);  // a failure here leaves the card open
  if (rc != 0) return rc;
  SysSetCardClock(card);  // its failure does not fail the open
  return 0;
}

int32_t CardGetOpenOption(CardIdx card, uint16_t* pOption) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pOption == nullptr) return ERR_NULL_ARG;
  *pOption = g_cardDevices[card].openOption;
  return 0;
}

int32_t CardUiOpen(CardIdx card) {
  const int32_t rc = CardOpen(card, 0);
  SysSetCardClock(card);
  return rc;
}

int32_t CardUiInit(CardIdx card) { return ReadOpenResources(card); }

}  // namespace zor
