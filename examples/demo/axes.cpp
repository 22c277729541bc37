// Axes: two axes configured with their limits, a point-to-point move, a jog,
// a stop, and the status read back through the mailbox and directly from
// the card's status area.
#include <cstdio>

#include "demo.h"
#include "zor/zor.h"

namespace {

void AxesDemo(Demo& demo, int16_t card) {
  // Configuration of axes 0 and 1.
  const TMtPara limits{0.0, 500.0, 5000.0, 5000.0, 0.0, 5000.0, 20000.0};
  const TAxAttriPara attri{10, 5, 2000, 1000000, -1000000};
  const TAxCheckEn checks{1, 1, 1, 1};
  for (uint16_t ax = 0; ax < 2; ++ax) {
    demo.Call(Text("ZOR_SetAxActive(card, %u, 1)", ax), ZOR_SetAxActive(card, ax, 1));
    demo.Call(Text("ZOR_SetAxMaxMtPara(card, %u, &limits)", ax), ZOR_SetAxMaxMtPara(card, ax, &limits));
    demo.Call(Text("ZOR_SetAxAttriPara(card, %u, &attri)", ax), ZOR_SetAxAttriPara(card, ax, &attri));
    demo.Call(Text("ZOR_SetAxSafeCheck(card, %u, &checks)", ax), ZOR_SetAxSafeCheck(card, ax, &checks));
    demo.Call(Text("ZOR_SetAxMvPara(card, %u, 200, 2000, 2000)", ax), ZOR_SetAxMvPara(card, ax, 200.0, 2000.0, 2000.0));
  }
  demo.Call("ZOR_ServoOn(card, 0, 2)", ZOR_ServoOn(card, 0, 2));

  // A point-to-point move of axis 0, then where it is.
  demo.Call("ZOR_StartPtpMove(card, 0, 1000.0, 0)", ZOR_StartPtpMove(card, 0, 1000.0, 0));
  double pos[2] = {};
  if (demo.Call("ZOR_GetAxPrfPos(card, 0, pos, 2)", ZOR_GetAxPrfPos(card, 0, pos, 2)) == 0) {
    std::printf("    planned positions: axis 0 %.1f, axis 1 %.1f\n", pos[0], pos[1]);
  }

  // A jog of axis 1, a new velocity, a stop.
  demo.Call("ZOR_StartJogMove(card, 1, 50.0)", ZOR_StartJogMove(card, 1, 50.0));
  demo.Call("ZOR_UpdateJogTgtVel(card, 1, -25.0)", ZOR_UpdateJogTgtVel(card, 1, -25.0));
  double vel[2] = {};
  if (demo.Call("ZOR_GetAxPrfVel(card, 0, vel, 2)", ZOR_GetAxPrfVel(card, 0, vel, 2)) == 0) {
    std::printf("    planned velocities: axis 0 %.1f, axis 1 %.1f\n", vel[0], vel[1]);
  }
  demo.Call("ZOR_StopMove(card, 1, 0)", ZOR_StopMove(card, 1, 0));

  // The status area, read without the mailbox.
  uint32_t sts[33] = {};
  if (demo.Call("ZOR_GetAxStsEx(card, 0, sts, 2)", ZOR_GetAxStsEx(card, 0, sts, 2)) == 0) {
    std::printf("    status words: axis 0 %#x, axis 1 %#x\n", sts[0], sts[1]);
  }
  double direct[2] = {};
  if (demo.Call("ZOR_GetAxPrfPosEx(card, 0, direct, 2)", ZOR_GetAxPrfPosEx(card, 0, direct, 2)) == 0) {
    std::printf("    planned positions from the status area: %.1f, %.1f\n", direct[0], direct[1]);
  }
  // Checked on the host: at most 32 axes a direct read, so 33 is refused
  // with ERR_COUNT_RANGE.
  demo.Call("ZOR_GetAxStsEx(card, 0, sts, 33)", ZOR_GetAxStsEx(card, 0, sts, 33), 0x31300041);
  demo.Call("ZOR_ServoOff(card, 0, 2)", ZOR_ServoOff(card, 0, 2));
}

const DemoSection kAxes(20, "axes", AxesDemo);

}  // namespace
