// Coordinate systems: a system of two axes takes a short contour of lines
// and arcs with a buffered output and a wait, starts, pauses and goes on,
// and drains its look-ahead window to the card.
#include <cstdio>

#include "crd_buffer.h"
#include "demo.h"
#include "demo_models.h"
#include "zor/zor.h"

namespace {

void CrdDemo(Demo& demo, int16_t card) {
  zor::sim::DemoModels* models = demo.Models(card);

  const uint16_t crd = 0;
  const uint16_t axes[3] = {0, 1, 0xFFFF};
  demo.Call("ZOR_CrdSetMtSys(card, 0, {0, 1, -1}, 20, 1000)", ZOR_CrdSetMtSys(card, crd, axes, 20, 1000.0));
  const TCrdAdvParam adv{0, 1, 0, 0, 0, 1.0, 0.05};  // transition arcs within 0.05
  demo.Call("ZOR_CrdSetAdvParam(card, 0, &adv)", ZOR_CrdSetAdvParam(card, crd, &adv));
  demo.Call("ZOR_CrdSetTrajVel(card, 0, 20)", ZOR_CrdSetTrajVel(card, crd, 20));
  demo.Call("ZOR_CrdSetTrajAccAndDec(card, 0, 200, 200)", ZOR_CrdSetTrajAccAndDec(card, crd, 200, 200));

  // A rounded rectangle: lines along the sides, quarter arcs at the corners.
  const double side1[2] = {40, 0}, side2[2] = {50, 30}, side3[2] = {10, 40}, side4[2] = {0, 10};
  const double corner1[2] = {0, 10}, corner1End[2] = {50, 10};
  const double corner2End[2] = {40, 40};
  const double corner3[2] = {0, -10}, corner3End[2] = {0, 30};
  demo.Call("ZOR_CrdLineXY(card, 0, {40, 0}, 1)", ZOR_CrdLineXY(card, crd, side1, 1));
  demo.Call("ZOR_CrdArcCenterXYPlane(card, 0, {0, 10}, {50, 10}, 1, 0, 0, 2)",
            ZOR_CrdArcCenterXYPlane(card, crd, corner1, corner1End, 1, 0, 0, 2));
  demo.Call("ZOR_CrdLineXY(card, 0, {50, 30}, 3)", ZOR_CrdLineXY(card, crd, side2, 3));
  demo.Call("ZOR_CrdSetDO(card, 0, 4, 0, 1, 4)", ZOR_CrdSetDO(card, crd, 4, 0, 1, 4));
  demo.Call("ZOR_CrdArcRadiusXYPlane(card, 0, 10, {40, 40}, 1, 0, 0, 5)",
            ZOR_CrdArcRadiusXYPlane(card, crd, 10, corner2End, 1, 0, 0, 5));
  demo.Call("ZOR_CrdLineXY(card, 0, {10, 40}, 6)", ZOR_CrdLineXY(card, crd, side3, 6));
  demo.Call("ZOR_CrdWaitTime(card, 0, 200, 7)", ZOR_CrdWaitTime(card, crd, 200, 7));
  demo.Call("ZOR_CrdArcCenterXYPlane(card, 0, {0, -10}, {0, 30}, 1, 0, 0, 8)",
            ZOR_CrdArcCenterXYPlane(card, crd, corner3, corner3End, 1, 0, 0, 8));
  demo.Call("ZOR_CrdLineXY(card, 0, {0, 10}, 9)", ZOR_CrdLineXY(card, crd, side4, 9));

  int32_t room = 0;
  demo.Call("ZOR_CrdGetLookAheadSpace(card, 0, &room)", ZOR_CrdGetLookAheadSpace(card, crd, &room));
  std::printf("  look-ahead window: room for %d more segments\n", static_cast<int>(room));
  demo.Call("ZOR_CrdStart(card, 0)", ZOR_CrdStart(card, crd));
  demo.Call("ZOR_CrdStop(card, 0, 0)", ZOR_CrdStop(card, crd, 0));
  demo.Call("ZOR_CrdStart(card, 0)", ZOR_CrdStart(card, crd));

  // The rest of the window goes to the card, 20 records a call.
  uint16_t finished = 0;
  int calls = 0;
  while (!finished && calls < 100) {
    ++calls;
    if (demo.Call("ZOR_CrdEndData(card, 0, &finished)", ZOR_CrdEndData(card, crd, &finished)) != 0) break;
  }
  double end[3] = {};
  demo.Call("ZOR_CrdGetTargetPos(card, 0, end)", ZOR_CrdGetTargetPos(card, crd, end));
  std::printf("  path ends at (%.3f, %.3f)", end[0], end[1]);
  if (models) std::printf(", the card took %llu records", static_cast<unsigned long long>(models->crd().Taken(crd)));
  std::printf("\n");
  demo.Call("ZOR_CrdDeleteMtSys(card, 0)", ZOR_CrdDeleteMtSys(card, crd));
}

const DemoSection kCrd(40, "coordinate systems", CrdDemo);

}  // namespace
