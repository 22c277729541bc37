/* The call trace: arms it, switches on the trace of one group of reading
 * calls, makes a few calls on card 0, one of them refused, and disarms it.
 *
 * Start zor-trace-monitor first to see the records (README, "Watch the
 * trace"); without a monitor the calls work as usual and no record is
 * kept.  The switches are shared by every process of the user, so this
 * program switches them off again before it ends. */
#include <stdio.h>
#include <zor/zor.h>

#include "check.h"

int main(void) {
  const int16_t card = 0;
  int ok = 0;

  /* [snippet:trace] */
  /* Once the trace is armed, calls that set or start something are traced;
   * calls that only read are traced when their group is on too (group 1:
   * axis parameters and status). */
  ZOR_HookPipeConfig(1);
  ZOR_HookGetApiGroup(1, 1);
  CHECK(ZOR_OpenCard(card));
  double pos = 0;
  CHECK(ZOR_GetAxPrfPos(card, 0, &pos, 1));
  /* There is no card 7: refused with ERR_CARD_INDEX, its record marked ERROR. */
  const ApiRtn refused = ZOR_OpenCard(7);
  printf("ZOR_OpenCard(7) -> 0x%08X (reason 0x%04X, ERR_CARD_INDEX is 0x%04X)\n", (unsigned)refused,
         (unsigned)(refused & 0xFFFF), (unsigned)ERR_CARD_INDEX);
  /* [/snippet] */
  if ((refused & 0xFFFF) != ERR_CARD_INDEX) goto done;
  ok = 1;

done:
  ZOR_CloseCard(card);
  ZOR_HookGetApiGroup(1, 0);
  ZOR_HookPipeConfig(0);
  return ok ? 0 : 1;
}
