// Error compensation and point-time packets: a screw table written in chunks
// and read back, bound to an axis; a short stream of motion points for a
// two-axis packet system, started and watched.
#include <cmath>
#include <cstdio>
#include <vector>

#include "demo.h"
#include "zor/zor.h"

namespace {

void CompPtDemo(Demo& demo, int16_t card) {
  // A screw table of 100 points (two chunks), a correction that grows with
  // the travel, a little larger backwards.
  std::vector<int32_t> pos(100), neg(100);
  for (int k = 0; k < 100; ++k) pos[k] = k / 4, neg[k] = k / 3;
  demo.Call("ZOR_SetAxScrewCompTable(card, 1, 100, pos, neg)",
            ZOR_SetAxScrewCompTable(card, 1, 100, pos.data(), neg.data()));
  std::vector<int32_t> posBack(100), negBack(100);
  int16_t count = 0;
  if (demo.Call("ZOR_GetAxScrewCompTable(card, 1, &count, pos, neg)",
                ZOR_GetAxScrewCompTable(card, 1, &count, posBack.data(), negBack.data())) == 0) {
    const bool same = count == 100 && posBack == pos && negBack == neg;
    std::printf("    %d pairs read back, %s\n", count, same ? "as written" : "DIFFERENT");
  }
  demo.Call("ZOR_SetAxScrewCompParam(card, 0, 100, 0, 1000)", ZOR_SetAxScrewCompParam(card, 0, 100, 0, 1000));
  demo.Call("ZOR_EnableAxScrewComp(card, 0, 1)", ZOR_EnableAxScrewComp(card, 0, 1));
  // Checked on the host: a negative count sends nothing.
  demo.Call("ZOR_SetAxScrewCompTable(card, 1, -1, pos, neg)",
            ZOR_SetAxScrewCompTable(card, 1, -1, pos.data(), neg.data()), 0x90000041);

  // A packet system of axes 0 and 1 and a quarter circle of 60 points, 4 ms
  // apart (three frames of up to 29 points).
  const uint16_t axes[2] = {0, 1};
  demo.Call("ZOR_SetupPtPackSys(card, 0, axes, 2)", ZOR_SetupPtPackSys(card, 0, axes, 2));
  demo.Call("ZOR_SetPtPackIncMode(card, 0, 0)", ZOR_SetPtPackIncMode(card, 0, 0));
  std::vector<double> points;
  std::vector<uint16_t> types(60, 1);
  types.back() = 2;  // ends at rest
  for (int j = 1; j <= 60; ++j) {
    const double a = j * (M_PI / 2) / 60;
    points.push_back(1000.0 * std::sin(a));
    points.push_back(1000.0 - 1000.0 * std::cos(a));
  }
  demo.Call("ZOR_AddMotionPointPtPack(card, 0, points, types, 0.004, 60)",
            ZOR_AddMotionPointPtPack(card, 0, points.data(), types.data(), 0.004, 60));
  demo.Call("ZOR_AddDoPointPtPack(card, 0, 3, 0, 1)", ZOR_AddDoPointPtPack(card, 0, 3, 0, 1));
  demo.Call("ZOR_StartPtPack(card, 0)", ZOR_StartPtPack(card, 0));
  uint16_t space = 0, status = 0;
  if (demo.Call("ZOR_GetPtPackRestSpace(card, 0, &space)", ZOR_GetPtPackRestSpace(card, 0, &space)) == 0 &&
      demo.Call("ZOR_GetPtPackStatus(card, 0, &status)", ZOR_GetPtPackStatus(card, 0, &status)) == 0) {
    std::printf("    %u free places, status %u\n", static_cast<unsigned>(space), static_cast<unsigned>(status));
  }
  // Checked on the host: a period under a millisecond sends nothing.
  demo.Call("ZOR_AddMotionPointPtPack(card, 0, points, types, 0.0005, 60)",
            ZOR_AddMotionPointPtPack(card, 0, points.data(), types.data(), 0.0005, 60), 0x50300080);
  demo.Call("ZOR_StopPtPack(card, 0, 0)", ZOR_StopPtPack(card, 0, 0));
  demo.Call("ZOR_DeletePtPackSys(card, 0)", ZOR_DeletePtPackSys(card, 0));
}

const DemoSection kCompPt(25, "compensation and packets", CompPtDemo);

}  // namespace
