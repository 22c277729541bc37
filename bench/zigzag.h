// The path and the host-only system of the planner benchmarks: a zig-zag of
// 10^5 lines of 0.1 mm with 60-degree turns, planned with a 1 ms cycle on
// axes of 100 mm/s and 1000 mm/s^2, the window look-ahead + 10 records long.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "crd/crd.h"
#include "crd/plan.h"

namespace zor::bench {

inline constexpr int kZigZagLines = 100000;

// Vertex i of the zig-zag; 0 is the origin.
inline CrdVec3 ZigZagVertex(int i) {
  const double step = 0.1 * std::cos(std::numbers::pi / 6);
  return {i * step, (i % 2) ? 0.05 : 0.0, 0};
}

// System crdNo of card on the host alone: a new window, set up, the limits
// above and tol, starting at the origin.
inline CrdPlanCtx& SetUpHostSystem(int16_t card, uint16_t crdNo, int lookAhead, double tol) {
  CrdPlanCtx& ctx = *CrdCtx(card, crdNo);
  CrdPlanFreeWindow(ctx);
  if (CrdPlanCreateWindow(card, crdNo, static_cast<int16_t>(lookAhead + kCrdReserve)) != 0) std::abort();
  CrdPlanInit(card, crdNo, true);
  ctx.backPassLimit = lookAhead + kCrdReserve;
  ctx.period = 1000 * 1e-6;  // card cycle 1 ms
  for (int i = 0; i < 3; ++i) {
    ctx.axisMaxVel[i] = 100;
    ctx.axisMaxAcc[i] = 1000;
  }
  ctx.tol = tol;
  ctx.startPos = {0, 0, 0};
  return ctx;
}

}  // namespace zor::bench
