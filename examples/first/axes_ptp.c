/* Axes and point-to-point motion: opens card 0, configures axis 0 (its
 * limits and the parameters of its moves), switches its servo on, moves it
 * to a target and waits until the profile is there, reads its status and
 * position, and closes the card.
 *
 * Values are in the card's units, which its configuration gives. On
 * zor-cardsim a move arrives at once and the status word is the stand-in's
 * (see docs/getting-started.md). */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <time.h>
#include <zor/zor.h>

#include "check.h"

/* [snippet:wait] */
/* Waits, at most `seconds`, until the axis's planned position is the target
 * the card holds for its move and its planned velocity is 0; *arrived says
 * whether it got there. */
static ApiRtn WaitPtp(int16_t card, uint16_t ax, double seconds, int* arrived) {
  const struct timespec pause = {0, 1000000}; /* 1 ms */
  struct timespec start, now;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    double target = 0, pos = 0, vel = 0;
    ApiRtn rtn = ZOR_GetPtpTgtPos(card, ax, &target);
    if (rtn == 0) rtn = ZOR_GetAxPrfPos(card, ax, &pos, 1);
    if (rtn == 0) rtn = ZOR_GetAxPrfVel(card, ax, &vel, 1);
    if (rtn != 0) return rtn;
    *arrived = pos == target && vel == 0;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (*arrived || (double)(now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9 > seconds) return 0;
    nanosleep(&pause, NULL);
  }
}
/* [/snippet] */

int main(void) {
  const int16_t card = 0;
  const uint16_t ax = 0;
  int ok = 0, servoOn = 0;

  /* [snippet:open] */
  CHECK(ZOR_OpenCard(card));
  /* [/snippet] */

  /* [snippet:configure] */
  /* The axis's limits: begin velocity, maximum velocity, acceleration,
   * deceleration and jerk, the decelerations of a smooth and an emergency
   * stop.  Then the velocity, acceleration and deceleration of its moves. */
  const TMtPara limits = {0.0, 500.0, 5000.0, 5000.0, 0.0, 5000.0, 20000.0};
  CHECK(ZOR_SetAxActive(card, ax, 1));
  CHECK(ZOR_SetAxMaxMtPara(card, ax, &limits));
  CHECK(ZOR_SetAxMvPara(card, ax, 200.0, 2000.0, 2000.0));
  CHECK(ZOR_ServoOn(card, ax, 1)); /* the last argument counts axes: ax alone */
  servoOn = 1;
  /* [/snippet] */

  /* [snippet:move] */
  /* posType is the card's (absolute or relative); the wait reads the target
   * the card took rather than assume one. */
  int arrived = 0;
  CHECK(ZOR_StartPtpMove(card, ax, 1000.0, 0));
  CHECK(WaitPtp(card, ax, 10.0, &arrived));
  if (!arrived) {
    fprintf(stderr, "axis %u did not arrive within 10 s\n", (unsigned)ax);
    goto done;
  }
  /* [/snippet] */

  /* [snippet:reads] */
  /* Through the mailbox, then straight from the card's status area (fast,
   * for polling; up to 32 axes a read). */
  uint32_t sts = 0;
  double pos = 0, direct = 0;
  CHECK(ZOR_GetAxSts(card, ax, &sts, 1));
  CHECK(ZOR_GetAxPrfPos(card, ax, &pos, 1));
  CHECK(ZOR_GetAxPrfPosEx(card, ax, &direct, 1));
  printf("axis %u: status word 0x%08X, planned position %.1f (status area %.1f)\n", (unsigned)ax, (unsigned)sts,
         pos, direct);
  /* [/snippet] */
  ok = 1;

done:
  /* [snippet:close] */
  if (servoOn) Check("ZOR_ServoOff(card, ax, 1)", ZOR_ServoOff(card, ax, 1));
  ZOR_CloseCard(card);
  /* [/snippet] */
  return ok ? 0 : 1;
}
