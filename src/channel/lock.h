// The five named mutexes of each card and their lock operations.
#pragma once
#include <cstdint>

namespace zor {

enum class CardMutexSlot : uint8_t { DspCmd = 0, DspCmdPro = 1, DspBlk = 2, ArmCmd = 3, ArmFifo = 4 };

int32_t CardMutexOpen(int16_t card);
int32_t CardMutexClose(uint16_t card);

// 0 when the caller holds the mutex (also after taking over an abandoned
// one), else the slot's lock code.  No card-index test: callers test first.
int32_t DspCmdLock(int16_t card);
int32_t DspCmdProLock(int16_t card);
int32_t DspBlkLock(int16_t card);
int32_t ArmCmdLock(int16_t card);
int32_t ArmFifoLock(int16_t card);
int32_t DspCmdUnlock(int16_t card);
int32_t DspCmdProUnlock(int16_t card);
int32_t DspBlkUnlock(int16_t card);
int32_t ArmCmdUnlock(int16_t card);
int32_t ArmFifoUnlock(int16_t card);

int32_t CardLock(int16_t card, CardMutexSlot slot);
int32_t CardUnlock(int16_t card, CardMutexSlot slot);

// Holds one channel's mutex for a scope; the unlock result is discarded.
class CardLockGuard {
 public:
  CardLockGuard(int16_t card, CardMutexSlot slot) : card_(card), slot_(slot), code_(CardLock(card, slot)) {}
  ~CardLockGuard() {
    if (code_ == 0) CardUnlock(card_, slot_);
  }
  CardLockGuard(const CardLockGuard&) = delete;
  CardLockGuard& operator=(const CardLockGuard&) = delete;
  int32_t code() const { return code_; }  // 0 or the lock code

 private:
  int16_t card_;
  CardMutexSlot slot_;
  int32_t code_;
};

}  // namespace zor
