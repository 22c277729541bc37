// Set-up, parameters, run control and status of the coordinate systems:
// the host side of the calls that have one.
#include "crd/crd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "crd/crd_rows.h"
#include "request/dsp.h"

namespace zor::crd {

namespace {

// Largest look-ahead length SetMtSys takes. With kCrdReserve added it gives 20010 slots, which
// still fits the int16_t that CrdPlanCreateWindow is called with.
constexpr uint16_t kLookAheadMax = 20000;

// The checks of the host-only calls: card, crdNo, set up.
int32_t CheckSetUp(int16_t card, uint16_t crdNo) {
  // The order matters: CrdSystemOf is reached only once both indices are known to be in range.
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (crdNo >= kCrdPerCard) return ERR_CRD_INDEX;
  return CrdSystemOf(card, crdNo).ctx.setUp ? 0 : ERR_CRD_NOT_SETUP;
}

// A host-only call: fn(system) after the checks.
template <class F>
int32_t OnHost(int16_t card, uint16_t crdNo, F fn) {
  if (const int32_t rc = CheckSetUp(card, crdNo); rc != 0) return rc;
  const CrdSys3 s = CrdSystemOf(card, crdNo);
  // CrdSys3 carries references, so this const copy still gives fn write access to the system
  // itself.
  return fn(s);
}

// A host-only reader: null pointers first.
template <class F, class... P>
int32_t ReadHost(int16_t card, uint16_t crdNo, F fn, const P*... ptrs) {
  // A null pointer is reported ahead of a bad card or crdNo, and fn may dereference its outputs
  // without a test of its own.
  if (((ptrs == nullptr) || ...)) return ERR_NULL_ARG;
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    fn(s);
    return 0;
  });
}

// A host-only switch of 0 or 1: field(system) takes the value.
template <class F>
int32_t SetSwitch(int16_t card, uint16_t crdNo, uint16_t value, int32_t code, F field) {
  // The value is judged before the system, so a 2 for a system that is not set up returns the
  // range code, not ERR_CRD_NOT_SETUP.
  if (value > 1) return code;
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    field(s) = value;
    return 0;
  });
}

// True while any record still waits in the window. A system that is not set up counts as idle and
// is not asked for its slots.
bool WindowBusy(const CrdPlanCtx& ctx) { return ctx.setUp && CrdPlanFreeSlots(ctx) != ctx.capacity; }

// Host free slots less the reserve, never below 0.
int64_t WindowRoom(const CrdPlanCtx& ctx) {
  // 25 free slots give 15; 4 free slots give -6 and so 0. Widening before the subtraction keeps
  // the negative result intact until max sees it.
  return std::max<int64_t>(0, static_cast<int64_t>(CrdPlanFreeSlots(ctx)) - kCrdReserve);
}

// Keeps a 64-bit count within the int32_t outputs: -5 becomes 0 and 3000000000 becomes 2147483647.
int32_t ClampToI32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// The one-segment values: the value in force is kept for the restore.
void SetForOneSegment(double& current, double value, double& restore, uint16_t& pending) {
  // A value within 1e-6 of the one in force arms no restore. Otherwise the old value must be saved
  // before it is overwritten: with 0.1 in force and 0.5 asked for, restore becomes 0.1, current
  // 0.5, and MotionCall puts 0.1 back after the next motion segment.
  if (std::fabs(current - value) <= 1e-6) return;
  restore = current;
  current = value;
  pending = 1;
}

}  // namespace

// ---- set-up and parameters

int32_t SetMtSys(int16_t card, uint16_t crdNo, const uint16_t* pMaskAxNo, uint16_t lookAheadLen, double estopDec) {
  if (lookAheadLen > kLookAheadMax) return ERR_SIZE_RANGE;
  // A length of 0 is treated as 1, the length at which GetSpace and GetLookAheadSpace count no
  // window slots.
  if (lookAheadLen == 0) lookAheadLen = 1;
  if (pMaskAxNo == nullptr) return ERR_NULL_ARG;
  uint16_t count = 0;
  for (int k = 0; k < 3; ++k) {
    // Read as signed, 0xFFFF becomes -1 and ends the list: {0, 1, 0xFFFF} counts two axes, while
    // {0, 0xFFFF, 2} stops at one and is refused below. An accepted list therefore has three
    // readable elements, which the copy into ctx.axes relies on.
    const auto ax = static_cast<int16_t>(pMaskAxNo[k]);
    if (ax > AX_NUM_MAX - 1 || ax < -1) return ERR_CRD_AXES;
    if (ax == -1) break;
    ++count;
  }
  if (count < 2) return ERR_CRD_AXES;
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (crdNo >= kCrdPerCard) return ERR_CRD_INDEX;
  const CrdSys3 s = CrdSystemOf(card, crdNo);
  if (s.ctx.setUp) return ERR_CRD_SETUP_TWICE;
  // The window is made before the card hears of the set-up, so a failed allocation leaves the card
  // untouched. A look-ahead of 200 asks for 210 slots.
  if (CrdPlanCreateWindow(card, crdNo, static_cast<int16_t>(lookAheadLen + kCrdReserve)) != 0) return ERR_CRD_ALLOC;

  // The start values of a new set-up. Clearing the pending flags keeps a one-segment override left
  // from an earlier use of this system from being restored into the new one.
  s.sys.tgtVel = s.sys.tgtAcc = s.sys.tgtDec = 1.0;
  s.sys.uStartVel = s.sys.uEndVel = 0;
  s.sys.zeroFlag = s.sys.incMode = 0;
  s.sys.tolRestore = s.sys.turnCoefRestore = 0;
  s.sys.tolRestorePending = s.sys.turnCoefRestorePending = 0;

  // Three values per axis: position, largest velocity and largest acceleration, at 3k, 3k + 1 and
  // 3k + 2. Entries that the exchange does not fill stay 0.
  double slots[9] = {};
  int16_t cycle = 0;
  int32_t rc = dsp::DspBody<crd_rows::kSetUpExchange>(card, crdNo, pMaskAxNo, count, estopDec, &slots[0], &cycle);
  // Without a positive cycle the planner has no period to plan with.
  if (rc == 0 && cycle <= 0) rc = ERR_PARAM_RANGE;
  // Undoes the window made above, which would otherwise stay allocated for a system that never
  // came into use.
  if (rc != 0) {
    CrdPlanInit(card, crdNo, false);
    CrdPlanFreeWindow(s.ctx);
    return rc;
  }
  CrdPlanInit(card, crdNo, true);
  for (int k = 0; k < 3; ++k) {
    s.ctx.axes[k] = pMaskAxNo[k];
    s.ctx.axisMaxVel[k] = slots[3 * k + 1];
    s.ctx.axisMaxAcc[k] = slots[3 * k + 2];
  }
  // The limit is stored with the reserve included, so a length of 200 is kept as 210. Readers of
  // the user's length must take kCrdReserve off again.
  s.ctx.backPassLimit = lookAheadLen + kCrdReserve;
  // The programmed end and the planner's start both begin at the position the card reported, so
  // the first segment joins on there.
  s.sys.progEnd = {slots[0], slots[3], slots[6]};
  s.ctx.startPos = s.sys.progEnd;
  // A cycle of 1000 gives a period of 0.001.
  s.ctx.period = cycle * 1e-6;
  return 0;
}

int32_t GetMtSysParam(int16_t card, uint16_t crdNo, uint16_t* pMaskAxNo, uint16_t* pLookAheadLen, double* pEstopDec) {
  if (pLookAheadLen == nullptr) return ERR_NULL_ARG;
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pMaskAxNo == nullptr || pEstopDec == nullptr) return ERR_NULL_ARG;
  const int32_t rc = dsp::DspBody<crd_rows::kGetMtSysParam>(card, crdNo, pMaskAxNo, pLookAheadLen, pEstopDec);
  // The look-ahead length is the host's own, whatever the card answered.
  if (crdNo < kCrdPerCard) {
    const CrdPlanCtx& ctx = CrdSystemOf(card, crdNo).ctx;
    // Undoes the addition made at set-up: 210 reads back as 200, and a length given as 0 reads
    // back as 1.
    if (ctx.setUp) *pLookAheadLen = static_cast<uint16_t>(ctx.backPassLimit - kCrdReserve);
  }
  return rc;
}

int32_t DeleteMtSys(int16_t card, uint16_t crdNo) {
  // The card goes first: if it refuses, the host keeps its window and settings and the two sides
  // still agree.
  if (const int32_t rc = dsp::DspBody<crd_rows::kDeleteMtSys>(card, crdNo); rc != 0) return rc;
  if (crdNo >= kCrdPerCard) return -1;  // the card took it; the host has no such system
  CrdPlanCtx& ctx = CrdSystemOf(card, crdNo).ctx;
  CrdPlanFreeWindow(ctx);
  CrdPlanSetDefaults(ctx);
  return 0;
}

int32_t SetAdvParam(int16_t card, uint16_t crdNo, const TCrdAdvParam* p) {
  if (p == nullptr) return ERR_NULL_ARG;
  if (!Within(p->turnCoef, 0.01, 100)) return ERR_CRD_TURN_COEF;
  if (!Within(p->tol, 0, 1e9)) return ERR_CRD_TOL;
  if (const int32_t rc = CheckSetUp(card, crdNo); rc != 0) return rc;
  CrdPlanCtx& ctx = CrdSystemOf(card, crdNo).ctx;
  // These settings change only while the window is empty, so queued records never sit beside new
  // ones built under other settings. SetTrajTol and SetTrajTurnCoef have no such condition.
  if (WindowBusy(ctx)) return ERR_CRD_WINDOW_BUSY;
  // The host copy follows only after the card has accepted; a refusal leaves the old values in
  // force on the host.
  if (const int32_t rc = dsp::DspBody<crd_rows::kSetAdvParam>(card, crdNo, p); rc != 0) return rc;
  ctx.tol = p->tol;
  ctx.noCoplaneCircOptm = static_cast<uint32_t>(p->noCoplaneCircOptm);
  ctx.turnCoef = p->turnCoef;
  // Stored one higher than the caller's mode: transMode 0 becomes code 1.
  ctx.transCode = p->transMode + 1u;
  ctx.userVelMode = p->userVelMode;
  return 0;
}

int32_t SetUserVelPlan(int16_t card, uint16_t crdNo, double uStartVel, double uEndVel) {
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    // Needs userVelMode 1, which SetAdvParam sets. The explicit int32_t results give the lambda
    // one return type on all paths. Line later hands both velocities to CrdEntryLine.
    if (s.ctx.userVelMode != 1) return int32_t{ERR_CRD_USER_VEL_OFF};
    if (!Within(uStartVel, 0, 1e9) || !Within(uEndVel, 0, 1e9)) return int32_t{ERR_VEL_RANGE};
    s.sys.uStartVel = uStartVel;
    s.sys.uEndVel = uEndVel;
    return int32_t{0};
  });
}

int32_t GetUserVelPlan(int16_t card, uint16_t crdNo, double* pUStartVel, double* pUEndVel) {
  return ReadHost(
      card, crdNo,
      [&](const CrdSys3& s) {
        *pUStartVel = s.sys.uStartVel;
        *pUEndVel = s.sys.uEndVel;
      },
      pUStartVel, pUEndVel);
}

// The smoothing window is level cycles long, and the planner takes the level
// in 16 bits: both parameters are checked, and the host copy changes only
// with an idle window, before anything is sent.
int32_t SetSmoothParam(int16_t card, uint16_t crdNo, uint32_t smoothLevel, double smoothTol) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (smoothLevel > static_cast<uint32_t>(std::numeric_limits<int16_t>::max()) || !Within(smoothTol, 0, 1e9)) {
    return ERR_PARAM_RANGE;
  }
  // A crdNo beyond the host's systems skips the host parts here and below; the card's answer then
  // decides the result.
  if (crdNo < kCrdPerCard && WindowBusy(CrdSystemOf(card, crdNo).ctx)) return ERR_CRD_WINDOW_BUSY;
  if (const int32_t rc = dsp::DspBody<crd_rows::kSetSmoothParam>(card, crdNo, smoothLevel, smoothTol); rc != 0) {
    return rc;
  }
  if (crdNo < kCrdPerCard) {
    CrdPlanCtx& ctx = CrdSystemOf(card, crdNo).ctx;
    ctx.smoothLevel = static_cast<int32_t>(smoothLevel);
    ctx.smoothTol = smoothTol;
  }
  return 0;
}

int32_t SetTrajVel(int16_t card, uint16_t crdNo, double tgtVel) {
  // Zero is refused along with negative values. The new velocity is kept on the host and nothing
  // is sent to the card by this call.
  if (!Within(tgtVel, 1e-6, 1e9)) return ERR_VEL_RANGE;
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    s.sys.tgtVel = tgtVel;
    return 0;
  });
}

int32_t GetTrajVel(int16_t card, uint16_t crdNo, double* tgtVel) {
  return ReadHost(card, crdNo, [&](const CrdSys3& s) { *tgtVel = s.sys.tgtVel; }, tgtVel);
}

int32_t SetTrajAccAndDec(int16_t card, uint16_t crdNo, double tgtAcc, double tgtDec) {
  // Both values are checked before either is stored, so a bad deceleration leaves the acceleration
  // as it was.
  if (!Within(tgtAcc, 1e-6, 1e9)) return ERR_CRD_ACC;
  if (!Within(tgtDec, 1e-6, 1e9)) return ERR_CRD_DEC;
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    s.sys.tgtAcc = tgtAcc;
    s.sys.tgtDec = tgtDec;
    return 0;
  });
}

int32_t GetTrajAccAndDec(int16_t card, uint16_t crdNo, double* pTgtAcc, double* pTgtDec) {
  return ReadHost(
      card, crdNo,
      [&](const CrdSys3& s) {
        *pTgtAcc = s.sys.tgtAcc;
        *pTgtDec = s.sys.tgtDec;
      },
      pTgtAcc, pTgtDec);
}

int32_t SetZeroFlag(int16_t card, uint16_t crdNo, uint16_t zeroFlag) {
  // The lambda must name uint16_t& as its result: without it a copy would be returned and
  // SetSwitch could not assign to the field.
  return SetSwitch(card, crdNo, zeroFlag, ERR_FLAG_RANGE, [](const CrdSys3& s) -> uint16_t& { return s.sys.zeroFlag; });
}

int32_t GetZeroFlag(int16_t card, uint16_t crdNo, uint16_t* pZeroFlag) {
  return ReadHost(card, crdNo, [&](const CrdSys3& s) { *pZeroFlag = s.sys.zeroFlag; }, pZeroFlag);
}

int32_t SetIncMode(int16_t card, uint16_t crdNo, uint16_t mode) {
  // With mode 1, MotionCall has end points taken relative to the programmed end. Arc centres given
  // by the caller are relative in either mode.
  return SetSwitch(card, crdNo, mode, ERR_MODE_RANGE, [](const CrdSys3& s) -> uint16_t& { return s.sys.incMode; });
}

int32_t GetIncMode(int16_t card, uint16_t crdNo, uint16_t* pMode) {
  return ReadHost(card, crdNo, [&](const CrdSys3& s) { *pMode = s.sys.incMode; }, pMode);
}

int32_t SetFolVelMode(int16_t card, uint16_t crdNo, uint16_t mode) {
  return SetSwitch(card, crdNo, mode, ERR_MODE_RANGE, [](const CrdSys3& s) -> uint16_t& { return s.ctx.folVelMode; });
}

int32_t GetFolVelMode(int16_t card, uint16_t crdNo, uint16_t* pMode) {
  return ReadHost(card, crdNo, [&](const CrdSys3& s) { *pMode = s.ctx.folVelMode; }, pMode);
}

int32_t SetTrajTol(int16_t card, uint16_t crdNo, double tol) {
  if (!Within(tol, 0, 1e9)) return ERR_CRD_TOL;
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    // The override lasts until the next motion call that gets past its before-step, even if that
    // segment then fails. Non-motion segments do not use it up.
    SetForOneSegment(s.ctx.tol, tol, s.sys.tolRestore, s.sys.tolRestorePending);
    return 0;
  });
}

int32_t SetTrajTurnCoef(int16_t card, uint16_t crdNo, double turnCoef) {
  if (!Within(turnCoef, 0.01, 100)) return ERR_CRD_TURN_COEF;
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    SetForOneSegment(s.ctx.turnCoef, turnCoef, s.sys.turnCoefRestore, s.sys.turnCoefRestorePending);
    return 0;
  });
}

// ---- run control and status

int32_t EndData(int16_t card, uint16_t crdNo, uint16_t* pIsFinished) {
  if (pIsFinished == nullptr) return ERR_NULL_ARG;
  // When these checks fail, *pIsFinished is left as the caller had it.
  if (const int32_t rc = CheckSetUp(card, crdNo); rc != 0) return rc;
  CrdPlanCtx& ctx = CrdSystemOf(card, crdNo).ctx;
  // Bounds the work of one call; the caller repeats until *pIsFinished is 1. With 45 records
  // waiting, the calls send 20, 20 and 5, and the third finds the window empty and reports 1.
  constexpr int kPerCall = 20;
  for (int sent = 0;;) {
    if (CrdPlanFreeSlots(ctx) == ctx.capacity) {
      *pIsFinished = 1;
      return 0;
    }
    uint32_t space = 0;
    if (const int32_t rc = CrdSendOldest(card, crdNo, ctx, &space); rc != 0) {
      *pIsFinished = 0;
      return rc;
    }
    // Taken after the send, when the record has already left the window, so the last record itself
    // yields 1.
    const uint16_t empty = ctx.count == 0 ? 1 : 0;
    // The space is read as signed, so 0 or a value with the top bit set counts as full. The record
    // just sent is not lost; if it was the last one, the error comes back together with
    // *pIsFinished 1.
    if (static_cast<int32_t>(space) <= 0) {
      *pIsFinished = empty;
      return ERR_CRD_CARD_FULL;
    }
    if (++sent == kPerCall) {
      *pIsFinished = empty;
      return 0;
    }
  }
}

int32_t ClrData(int16_t card, uint16_t crdNo) {
  double pos[3];
  if (const int32_t rc = dsp::DspBody<crd_rows::kClrDataExchange>(card, crdNo, &pos[0]); rc != 0) return rc;
  if (crdNo < kCrdPerCard) {
    const CrdSys3 s = CrdSystemOf(card, crdNo);
    // The card has dropped its data by now, so the host's waiting records go too; the programmed
    // end then restarts from the position the card returned.
    if (s.ctx.setUp && s.ctx.window) CrdPlanEmpty(s.ctx);
    s.sys.progEnd = {pos[0], pos[1], pos[2]};
  }
  return 0;
}

int32_t ClrError(int16_t card, uint16_t crdNo) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (const int32_t rc = dsp::DspBody<crd_rows::kClrError>(card, crdNo); rc != 0) return rc;
  if (crdNo < kCrdPerCard) {
    CrdPlanCtx& ctx = CrdSystemOf(card, crdNo).ctx;
    if (ctx.setUp && ctx.window) CrdPlanEmpty(ctx);
  }
  double pos[3];
  // Clearing and reading the position are separate exchanges. If this one fails, the error is
  // already cleared and the window already empty, while progEnd keeps its old value.
  if (const int32_t rc = CrdGetStartPos(card, crdNo, &pos[0]); rc != 0) return rc;
  if (crdNo < kCrdPerCard) CrdSystemOf(card, crdNo).sys.progEnd = {pos[0], pos[1], pos[2]};
  return 0;
}

int32_t GetTargetPos(int16_t card, uint16_t crdNo, double* pPosArray) {
  return ReadHost(
      card, crdNo,
      [&](const CrdSys3& s) {
        // This is the end of the last queued motion segment as the host holds it, not a measured
        // position of the axes.
        pPosArray[0] = s.sys.progEnd.x;
        pPosArray[1] = s.sys.progEnd.y;
        pPosArray[2] = s.sys.progEnd.z;
      },
      pPosArray);
}

int32_t GetSpace(int16_t card, uint16_t crdNo, int32_t* pSpace) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pSpace == nullptr) return ERR_NULL_ARG;
  uint32_t cardSpace = 0;
  if (const int32_t rc = dsp::DspBody<crd_rows::kGetBufSpace>(card, crdNo, &cardSpace); rc != 0) return rc;
  // Formed in 64 bits and clamped to what the output holds.
  int64_t space = cardSpace;
  if (crdNo < kCrdPerCard) {
    const CrdPlanCtx& ctx = CrdSystemOf(card, crdNo).ctx;
    if (ctx.setUp && ctx.backPassLimit - kCrdReserve > 1) {
      // Both stores count, less one reserve: 200 free window slots and 500 on the card give 690.
      // With 2 and 3 the sum is -5, which the clamp turns into 0.
      space = static_cast<int64_t>(CrdPlanFreeSlots(ctx)) + (space - kCrdReserve);
    }
  }
  *pSpace = ClampToI32(space);
  return 0;
}

int32_t GetLookAheadSpace(int16_t card, uint16_t crdNo, int32_t* pSpace) {
  if (pSpace == nullptr) return ERR_NULL_ARG;
  *pSpace = 0;
  return OnHost(card, crdNo, [&](const CrdSys3& s) {
    // The output was zeroed before the checks, so it reads 0 after a failed check and also for a
    // look-ahead length of 1. With 210 free slots it becomes 200.
    if (s.ctx.backPassLimit - kCrdReserve > 1) *pSpace = static_cast<int32_t>(WindowRoom(s.ctx));
    return 0;
  });
}

}  // namespace zor::crd
