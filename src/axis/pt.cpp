// Point-time packets: the system's state and velocities are read, the points
// checked on the host, and the absolute positions streamed in frames that
// fill one request each, all under one hold of the mailbox.
#include "axis/pt.h"

#include <array>
#include <cmath>

#include "axis/pt_rows.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "request/chunks.h"

namespace zor {

using namespace zor::dsp;
using namespace zor::pt_rows;

int32_t PtPackCheckPoints(const PtPackInfo& info, const double* curVel, const double* pPos, const uint16_t* pType,
                          double T, uint16_t dataNum, double* absPos) {
  const int axes = info.axNum;
  // Absolute positions, all of them in range before any velocity counts.
  for (int j = 0; j < dataNum; ++j) {
    for (int k = 0; k < axes; ++k) {
      const size_t at = static_cast<size_t>(j) * axes + k;
      if (info.incMode != 0) {
        absPos[at] = (j == 0 ? info.lastPos[k] : absPos[at - axes]) + pPos[at];
      } else {
        absPos[at] = pPos[at];
      }
      if (!(-kPtPackPosMax <= absPos[at] && absPos[at] <= kPtPackPosMax)) return ERR_PTPACK_POS_RANGE;
    }
  }
  // Velocities run from the card's current ones, point by point.
  const double r = 1.0 / T;
  std::array<double, PT_PACK_AX_MAX> v{};
  for (int k = 0; k < axes; ++k) v[k] = curVel[k];
  auto within = [&](double vel, int k) { return std::fabs(vel * 1000.0) <= info.velLimit[k]; };  // NaN fails
  for (int j = 0; j < dataNum; ++j) {
    for (int k = 0; k < axes; ++k) {
      const size_t at = static_cast<size_t>(j) * axes + k;
      const double d = info.incMode != 0 ? pPos[at] : pPos[at] - (j == 0 ? info.lastPos[k] : pPos[at - axes]);
      bool ok;
      switch (pType[j]) {
        case 0:
          v[k] = d * 2.0 * r - v[k];
          ok = within(v[k], k);
          break;
        case 1:
          v[k] = r * d;
          ok = within(v[k], k);
          break;
        default:
          v[k] = 0.0;
          ok = within(d * 2.0 * r, k);
          break;
      }
      if (!ok) return ERR_VEL_RANGE;
    }
  }
  return 0;
}

namespace {

int32_t PtPackGetInfo(CardIdx card, uint16_t sysNo, PtPackInfo* info) {
  double* velLimit = info->velLimit;
  double* lastPos = info->lastPos;
  return DspBody<kPtPackGetInfo>(card, sysNo, &info->restSpace, &info->axNum, &info->incMode, velLimit, lastPos);
}

// Up to PT_PACK_AX_MAX velocities into vel; *count gets the card's count.
int32_t PtPackGetCurVel(CardIdx card, uint16_t sysNo, uint16_t* count, double* vel) {
  return DspBody<kPtPackGetCurVel>(card, sysNo, count, vel);
}

// The frames of dataNum points of axNum (0..PT_PACK_AX_MAX, as the card
// reported it) axes; the caller has checked the card and holds the mailbox.
// A point of a system without axes is its type word alone.
int32_t PtPackSendPoints(CardIdx card, uint16_t sysNo, const double* absPos, const uint16_t* pType, double T,
                         uint16_t dataNum, uint16_t axNum) {
  return SendChunks(
      DspChan::Cmd, card, kPtPackPointsCmd, dataNum, PointsPerFrame(axNum),
      [&](DspWords& w, const Chunk& c) {
        w.Put<Wire::U16>(sysNo);
        w.Put<Wire::F64>(T);
        w.Put<Wire::U16>(c.n);
      },
      [&](DspWords& w, int64_t j) {
        w.Put<Wire::U16>(pType[j]);
        for (int k = 0; k < axNum; ++k) w.Put<Wire::F64>(absPos[j * axNum + k]);
      });
}

}  // namespace

int32_t PtPackAddMotionPoints(CardIdx card, uint16_t sysNo, const double* pPos, const uint16_t* pType, double T,
                              uint16_t dataNum, uint16_t* axNumSeen) {
  if (pPos == nullptr || pType == nullptr) return ERR_NULL_ARG;
  if (!(kPtPackTMin <= T && T <= kPtPackTMax)) return ERR_PARAM_RANGE;
  if (dataNum < 1 || dataNum > PT_PACK_POINTS_MAX) return ERR_PTPACK_DATA_NUM;
  for (int j = 0; j < dataNum; ++j) {
    if (pType[j] > kPtPackTypeMax) return ERR_TYPE_RANGE;
  }
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;

  // The points are checked against the state they are sent on.
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  PtPackInfo info;
  if (const int32_t rc = PtPackGetInfo(card, sysNo, &info); rc != 0) return rc;
  *axNumSeen = info.axNum;
  uint16_t velCount = 0;
  std::array<double, PT_PACK_AX_MAX> vel{};
  if (const int32_t rc = PtPackGetCurVel(card, sysNo, &velCount, vel.data()); rc != 0) return rc;
  if (info.restSpace < dataNum) return ERR_PTPACK_SPACE;

  std::array<double, PT_PACK_AX_MAX * PT_PACK_POINTS_MAX> absPos;
  if (const int32_t rc = PtPackCheckPoints(info, vel.data(), pPos, pType, T, dataNum, absPos.data()); rc != 0) {
    return rc;
  }
  return PtPackSendPoints(card, sysNo, absPos.data(), pType, T, dataNum, info.axNum);
}

int32_t PtPackEnableNoDataProtect(CardIdx card, uint16_t sysNo, const double* thresholdVel, uint16_t* axNumSeen) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (thresholdVel == nullptr) return ERR_NULL_ARG;
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  PtPackInfo info;
  if (const int32_t rc = PtPackGetInfo(card, sysNo, &info); rc != 0) return rc;
  *axNumSeen = info.axNum;
  return DspBody<kEnableNoDataProtect>(card, sysNo, thresholdVel, info.axNum);
}

}  // namespace zor
