// Point-time packets: the host side of streaming motion points to a system
// on the card, and the checks made before any point leaves.
#pragma once
#include <cstdint>

#include "channel/card.h"
#include "zor/zor_pt.h"

namespace zor {

// A system's state as the card reports it: free point places, its axes and
// input mode, and per axis the velocity limit and the last position.
struct PtPackInfo {
  uint16_t restSpace = 0;
  uint16_t axNum = 0;  // 0..PT_PACK_AX_MAX
  uint16_t incMode = 0;  // 0 absolute input, else incremental
  double velLimit[PT_PACK_AX_MAX] = {};
  double lastPos[PT_PACK_AX_MAX] = {};
};

inline constexpr double kPtPackTMin = 0.001;
inline constexpr double kPtPackTMax = 1e9;
inline constexpr double kPtPackPosMax = 2147483647.0;
inline constexpr uint16_t kPtPackTypeMax = 2;

// The numerical core, without the card: absolute positions of dataNum
// points of info.axNum axes (rows of pPos) into absPos, then the range and
// velocity checks (ERR_PTPACK_POS_RANGE, ERR_VEL_RANGE).  The running
// velocities start from curVel (info.axNum values).  0 when every point passes.
int32_t PtPackCheckPoints(const PtPackInfo& info, const double* curVel, const double* pPos, const uint16_t* pType,
                          double T, uint16_t dataNum, double* absPos);

// The calls behind the exports of the same names.  *axNumSeen gets the
// system's axis count once the card has reported it (for the trace).
int32_t PtPackAddMotionPoints(CardIdx card, uint16_t sysNo, const double* pPos, const uint16_t* pType, double T,
                              uint16_t dataNum, uint16_t* axNumSeen);
int32_t PtPackEnableNoDataProtect(CardIdx card, uint16_t sysNo, const double* thresholdVel, uint16_t* axNumSeen);

}  // namespace zor
