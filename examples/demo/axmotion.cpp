// Single-axis motion beyond point-to-point: a Ptps move with slow stretches
// at both ends, a cam table loaded in bulk and run by axis 1 against axis 0,
// and axis 2 geared to axis 0.
#include <cstdio>

#include "demo.h"
#include "zor/zor.h"

namespace {

// Picks the Ptps mode and sets the velocities and accelerations before starting the move. A failed
// call only marks the demo as failed, so the steps after it still run.
void PtpsSection(Demo& demo, int16_t card) {
  demo.Call("ZOR_PrfPtps(card, 0)", ZOR_PrfPtps(card, 0));
  demo.Call("ZOR_SetPtpsBeginVel(card, 0, 0.0)", ZOR_SetPtpsBeginVel(card, 0, 0.0));
  demo.Call("ZOR_SetPtpsEndVel(card, 0, 0.0)", ZOR_SetPtpsEndVel(card, 0, 0.0));
  demo.Call("ZOR_SetPtpsMovePara(card, 0, 200, 2000, 2000)", ZOR_SetPtpsMovePara(card, 0, 200.0, 2000.0, 2000.0));
  double vel = 0, acc = 0, dec = 0;
  // Call hands back the result it was given, so the values are printed only after a successful
  // read and the zeros above never pass for card data.
  if (demo.Call("ZOR_GetPtpsMovePara(card, 0, &vel, &acc, &dec)", ZOR_GetPtpsMovePara(card, 0, &vel, &acc, &dec)) ==
      0) {
    std::printf("    Ptps parameters: velocity %.1f, acceleration %.1f, deceleration %.1f\n", vel, acc, dec);
  }
  // Slowly for the first 50 and the last 50 of the way.
  demo.Call("ZOR_StartPtpsMoveM(card, 0, 1000, 50, 20, 950, 20, 0)",
            ZOR_StartPtpsMoveM(card, 0, 1000.0, 50.0, 20.0, 950.0, 20.0, 0));
  // Sent right after the start with no wait between, to lower the velocity of that move from the
  // 200 set above to 150.
  demo.Call("ZOR_UpdatePtpsMoveVel(card, 0, 150)", ZOR_UpdatePtpsMoveVel(card, 0, 150.0));
}

// The table is cleared and filled before axis 1 is tied to it, and the loop count is set before
// the start. In ZOR_CamTableSelect the 1 is the axis and the 0 the table.
void CamSection(Demo& demo, int16_t card) {
  // Axis 1 follows axis 0 (master type 0: an axis) along table 0: a rise
  // with smooth ends, a dwell and a fall back.
  const int16_t types[5] = {CAM_CURVE_LINE, CAM_CURVE_PLOY5, CAM_CURVE_LINE, CAM_CURVE_PLOY5, CAM_CURVE_LINE};
  // Each point starts with the master position, then the follower's. The curve type at an index
  // shapes the stretch that ends at that point: types[1] is the smooth rise from 0 to 50 over
  // master 0 to 90, types[2] the dwell up to 180. The last point is back at 0, where the first
  // began, so repeated loops join without a jump.
  const TKeyPointParam points[5] = {
      {0, 0, 0, 0, 0}, {90, 50, 0, 0, 0}, {180, 50, 0, 0, 0}, {270, 0, 0, 0, 0}, {360, 0, 0, 0, 0}};
  const uint32_t ids[5] = {1, 2, 3, 4, 5};
  demo.Call("ZOR_CamTableClrData(card, 0)", ZOR_CamTableClrData(card, 0));
  demo.Call("ZOR_CamTableData(card, 0, 5, types, points, ids)", ZOR_CamTableData(card, 0, 5, types, points, ids));
  // Checked on the host before anything is sent.
  const int16_t bad[2] = {CAM_CURVE_LINE, 6};
  // Curve type 6 in the second entry is what gets refused. The expected value holds the function
  // 0x383A and the reason 0x0485; any other result, success included, fails the demo. The five
  // points loaded above stay in place for the select below.
  demo.Call("ZOR_CamTableData(card, 0, 2, bad, points, ids)", ZOR_CamTableData(card, 0, 2, bad, points, ids),
            0x383A0485);
  demo.Call("ZOR_CamPrf(card, 1)", ZOR_CamPrf(card, 1));
  demo.Call("ZOR_CamSetParam(card, 1, 0, 0, 0)", ZOR_CamSetParam(card, 1, 0, 0, 0));
  demo.Call("ZOR_CamTableSelect(card, 1, 0)", ZOR_CamTableSelect(card, 1, 0));
  uint32_t space = 0;
  if (demo.Call("ZOR_CamTableGetSpace(card, 1, &space)", ZOR_CamTableGetSpace(card, 1, &space)) == 0) {
    std::printf("    free key points in the table: %u\n", static_cast<unsigned>(space));
  }
  demo.Call("ZOR_CamSetLoop(card, 1, 3)", ZOR_CamSetLoop(card, 1, 3));
  demo.Call("ZOR_CamStart(card, 1)", ZOR_CamStart(card, 1));
  uint16_t status = 0, table = 0;
  uint32_t userId = 0;
  if (demo.Call("ZOR_CamGetStatus(card, 1, &status, &table, &userId)",
                ZOR_CamGetStatus(card, 1, &status, &table, &userId)) == 0) {
    std::printf("    cam status %u on table %u at key point %u\n", static_cast<unsigned>(status),
                static_cast<unsigned>(table), static_cast<unsigned>(userId));
  }
  demo.Call("ZOR_CamStop(card, 1, 0)", ZOR_CamStop(card, 1, 0));
}

// Master scale 2 to slave scale 1 gives half speed: 100 on axis 0 becomes 50 on axis 2. The
// parameters go in before the start and are read back to show what the card holds.
void GearSection(Demo& demo, int16_t card) {
  // Axis 2 at half the speed of axis 0.
  const TGearParam param{2, 1, 0, 0, 0, 0};
  demo.Call("ZOR_GearPrf(card, 2)", ZOR_GearPrf(card, 2));
  demo.Call("ZOR_GearSetParam(card, 2, &param)", ZOR_GearSetParam(card, 2, &param));
  TGearParam back{};
  if (demo.Call("ZOR_GearGetParam(card, 2, &back)", ZOR_GearGetParam(card, 2, &back)) == 0) {
    std::printf("    gear ratio %d : %d from source %d of type %d\n", static_cast<int>(back.slaveScale),
                static_cast<int>(back.masterScale), static_cast<int>(back.masterNo),
                static_cast<int>(back.masterType));
  }
  demo.Call("ZOR_GearStart(card, 2)", ZOR_GearStart(card, 2));
  // Changes the ratio from 1 : 2 to 1 : 1 with the gear already started. The ratio printed above
  // was read before this and shows the old one.
  demo.Call("ZOR_GearUpdateScale(card, 2, 1, 1, 100)", ZOR_GearUpdateScale(card, 2, 1, 1, 100));
  uint16_t status = 0;
  int16_t err = 0;
  // The returned result tells whether the read worked; err is the gear's own error and can be set
  // even when the result is 0.
  if (demo.Call("ZOR_GearGetStatus(card, 2, &status, &err)", ZOR_GearGetStatus(card, 2, &status, &err)) == 0) {
    std::printf("    gear status %u, error %d\n", static_cast<unsigned>(status), static_cast<int>(err));
  }
  demo.Call("ZOR_GearStop(card, 2, 0)", ZOR_GearStop(card, 2, 0));
}

// Axis 0 is the master of both the cam and the gear, so its move is started first. Nothing here
// waits for that move to end.
void AxMotionDemo(Demo& demo, int16_t card) {
  PtpsSection(demo, card);
  CamSection(demo, card);
  GearSection(demo, card);
}

// The compensation section also has number 25. The sort in main is stable, so those two run in the
// order they were registered, which the number does not settle.
const DemoSection kAxMotion(25, "Ptps, cam and gear", AxMotionDemo);

}  // namespace
