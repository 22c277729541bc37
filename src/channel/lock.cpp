#include "channel/lock.h"

#include <cstdio>

#include "channel/card.h"
#include "platform/named_mutex.h"

namespace zor {

namespace {

constexpr int kSlots = 5;

struct SlotInfo {
  const char* nameFormat;
  int32_t lockCode;
  int32_t unlockCode;
};

// Indexed by CardMutexSlot.
constexpr SlotInfo kSlotInfo[kSlots] = {
    {"DspCmdMutex%d", ERR_DSPCMD_LOCK, ERR_DSPCMD_UNLOCK},
    {"DspCmdProMutex%d", ERR_DSPCMDPRO_LOCK, ERR_DSPCMDPRO_UNLOCK},
    {"DspBlkMutex%d", ERR_DSPBLK_LOCK, ERR_DSPBLK_UNLOCK},
    {"ArmCmdMutex%d", ERR_ARMCMD_LOCK, ERR_ARMCMD_UNLOCK},
    {"ArmFifoMutex%d", ERR_ARMFIFO_LOCK, ERR_ARMFIFO_UNLOCK},
};

// Opened and closed in this order.
constexpr CardMutexSlot kOpenOrder[kSlots] = {CardMutexSlot::DspCmd, CardMutexSlot::DspBlk, CardMutexSlot::DspCmdPro,
                                              CardMutexSlot::ArmCmd, CardMutexSlot::ArmFifo};

// CardMutexTable: per card the five handles, in slot order.
platform::NamedMutex* g_cardMutexes[CARD_NUM_MAX][kSlots] = {};

platform::NamedMutex* SlotMutex(CardIdx card, CardMutexSlot slot) {
  if (!CardIndexValid(card)) return nullptr;
  return g_cardMutexes[card][static_cast<int>(slot)];
}

// Per thread, card and slot: how deep the thread holds the mutex, and how
// it left it the last time it let go.
struct Turn {
  int depth = 0;
  bool released = false;
  uint32_t takenAtRelease = 0;
  uint32_t unanswered = 0;  // waiters that did not take a turn in time
};
thread_local Turn t_turns[CARD_NUM_MAX][kSlots];

// How long a waiter is given to take its turn: a woken thread runs within
// far less, also on a busy machine.  One that does not (it died waiting)
// stays counted, and this thread does not wait for that count again.
constexpr uint32_t kTurnWaitUs = 10000;

// A thread that takes the mutex again before anybody else has had it, while
// others wait, lets one of them go first.  A waiter woken by the release
// would otherwise find the mutex taken again, and a caller sending request
// after request (a program download) would keep it for as long by chance.
void AwaitTurn(platform::NamedMutex* m, Turn& t) {
  if (t.depth > 0 || !t.released) return;
  const uint32_t waiting = platform::NamedMutexWaiters(m);
  if (waiting < t.unanswered) t.unanswered = waiting;
  if (waiting <= t.unanswered || platform::NamedMutexTaken(m) != t.takenAtRelease) return;
  if (!platform::NamedMutexAwaitTaken(m, t.takenAtRelease, kTurnWaitUs)) t.unanswered = waiting;
}

}  // namespace

int32_t CardMutexOpen(CardIdx card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  for (CardMutexSlot slot : kOpenOrder) {
    char name[32];
    std::snprintf(name, sizeof(name), kSlotInfo[static_cast<int>(slot)].nameFormat, static_cast<int>(card));
    platform::NamedMutex*& handle = g_cardMutexes[card][static_cast<int>(slot)];
    platform::NamedMutexClose(handle);  // a second open replaces, never leaks
    handle = platform::NamedMutexOpen(name);
  }
  return 0;
}

int32_t CardMutexClose(CardIdx card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  for (CardMutexSlot slot : kOpenOrder) {
    // Cleared, so that a late lock fails with its code instead of touching
    // a released mapping.
    platform::NamedMutex*& handle = g_cardMutexes[card][static_cast<int>(slot)];
    platform::NamedMutexClose(handle);
    handle = nullptr;
  }
  return 0;
}

// The slots that a close takes: their holders need no record guard.
constexpr bool KeepsCloseOut(CardMutexSlot slot) {
  return slot == CardMutexSlot::DspCmd || slot == CardMutexSlot::DspCmdPro || slot == CardMutexSlot::ArmFifo;
}

int32_t CardLock(CardIdx card, CardMutexSlot slot) {
  platform::NamedMutex* m = SlotMutex(card, slot);
  if (m == nullptr) return kSlotInfo[static_cast<int>(slot)].lockCode;
  Turn& turn = t_turns[card][static_cast<int>(slot)];
  AwaitTurn(m, turn);
  bool tookOver = false;
  if (!platform::NamedMutexLock(m, &tookOver)) return kSlotInfo[static_cast<int>(slot)].lockCode;
  ++turn.depth;
  if (tookOver && platform::NamedMutexMark(m) == static_cast<uint32_t>(MailboxMark::Clean)) {
    platform::NamedMutexSetMark(m, static_cast<uint32_t>(MailboxMark::TakenOver));
  }
  if (KeepsCloseOut(slot)) CardCloseLockHeld(card, +1);
  return 0;
}

int32_t CardUnlock(CardIdx card, CardMutexSlot slot) {
  platform::NamedMutex* m = SlotMutex(card, slot);
  // Read before the release: a taker right after it counts as another's turn.
  const uint32_t taken = platform::NamedMutexTaken(m);
  if (!platform::NamedMutexUnlock(m)) return kSlotInfo[static_cast<int>(slot)].unlockCode;
  Turn& turn = t_turns[card][static_cast<int>(slot)];
  if (--turn.depth == 0) {
    turn.released = true;
    turn.takenAtRelease = taken;
  }
  if (KeepsCloseOut(slot)) CardCloseLockHeld(card, -1);
  return 0;
}

MailboxMark CardMailboxMark(CardIdx card, CardMutexSlot slot) {
  return static_cast<MailboxMark>(platform::NamedMutexMark(SlotMutex(card, slot)));
}

void CardSetMailboxMark(CardIdx card, CardMutexSlot slot, MailboxMark mark) {
  platform::NamedMutexSetMark(SlotMutex(card, slot), static_cast<uint32_t>(mark));
}

int32_t DspCmdLock(CardIdx card) { return CardLock(card, CardMutexSlot::DspCmd); }
int32_t DspCmdProLock(CardIdx card) { return CardLock(card, CardMutexSlot::DspCmdPro); }
int32_t DspBlkLock(CardIdx card) { return CardLock(card, CardMutexSlot::DspBlk); }
int32_t ArmCmdLock(CardIdx card) { return CardLock(card, CardMutexSlot::ArmCmd); }
int32_t ArmFifoLock(CardIdx card) { return CardLock(card, CardMutexSlot::ArmFifo); }
int32_t DspCmdUnlock(CardIdx card) { return CardUnlock(card, CardMutexSlot::DspCmd); }
int32_t DspCmdProUnlock(CardIdx card) { return CardUnlock(card, CardMutexSlot::DspCmdPro); }
int32_t DspBlkUnlock(CardIdx card) { return CardUnlock(card, CardMutexSlot::DspBlk); }
int32_t ArmCmdUnlock(CardIdx card) { return CardUnlock(card, CardMutexSlot::ArmCmd); }
int32_t ArmFifoUnlock(CardIdx card) { return CardUnlock(card, CardMutexSlot::ArmFifo); }

namespace {

// Process attach and detach of the library: the named mutexes of every card
// are opened when it is loaded and closed when it is unloaded.  Cards that
// the application left open stay open; the system releases them at exit.
__attribute__((constructor)) void ProcessAttach() {
  for (int16_t card = 0; card < CARD_NUM_MAX; ++card) CardMutexOpen(card);
}

__attribute__((destructor)) void ProcessDetach() {
  for (uint16_t card = 0; card < CARD_NUM_MAX; ++card) CardMutexClose(card);
}

}  // namespace

}  // namespace zor
