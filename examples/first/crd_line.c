/* Coordinated motion: a coordinate system of axes 0 and 1 on card 0 is set
 * up, takes two lines and starts; the rest of its look-ahead window goes to
 * the card, and the system is deleted.
 *
 * The library plans the path on the host (geometry, corners, speeds) and
 * streams the segments; the card runs them.  zor-cardsim's stand-in keeps
 * the segments in a buffer of 32 per system and moves nothing. */
#include <stdio.h>
#include <zor/zor.h>

#include "check.h"

int main(void) {
  const int16_t card = 0;
  const uint16_t crd = 0;
  int ok = 0, setUp = 0;

  CHECK(ZOR_OpenCard(card));

  /* [snippet:crd-setup] */
  /* Axes 0 and 1 as x and y (0xFFFF: no z), a look-ahead window of 20
   * segments and the emergency-stop deceleration; then the path's velocity,
   * acceleration and deceleration for the segments that follow. */
  const uint16_t axes[3] = {0, 1, 0xFFFF};
  CHECK(ZOR_CrdSetMtSys(card, crd, axes, 20, 1000.0));
  setUp = 1;
  CHECK(ZOR_CrdSetTrajVel(card, crd, 20.0));
  CHECK(ZOR_CrdSetTrajAccAndDec(card, crd, 200.0, 200.0));
  /* [/snippet] */

  /* [snippet:crd-lines] */
  /* Two lines from where the axes are; the last argument is a user id that
   * goes with the segment to the card (ZOR_CrdGetUserID reads it back). */
  const double corner[2] = {40.0, 0.0}, end[2] = {40.0, 30.0};
  CHECK(ZOR_CrdLineXY(card, crd, corner, 1));
  CHECK(ZOR_CrdLineXY(card, crd, end, 2));
  CHECK(ZOR_CrdStart(card, crd));
  /* [/snippet] */

  /* [snippet:crd-end] */
  /* Segments wait in the host's look-ahead window until it fills; at the
   * end of the data, ZOR_CrdEndData sends up to 20 a call until it reports
   * the window empty. */
  uint16_t finished = 0;
  while (!finished) CHECK(ZOR_CrdEndData(card, crd, &finished));
  double pathEnd[3] = {0};
  uint32_t space = 0;
  CHECK(ZOR_CrdGetTargetPos(card, crd, pathEnd));
  CHECK(ZOR_CrdGetBufSpace(card, crd, &space));
  printf("system %u: the path ends at (%.1f, %.1f); the card has room for %u more segments\n", (unsigned)crd,
         pathEnd[0], pathEnd[1], (unsigned)space);
  /* [/snippet] */
  ok = 1;

done:
  /* [snippet:crd-delete] */
  if (setUp) Check("ZOR_CrdDeleteMtSys(card, crd)", ZOR_CrdDeleteMtSys(card, crd));
  /* [/snippet] */
  ZOR_CloseCard(card);
  return ok ? 0 : 1;
}
