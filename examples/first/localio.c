/* Local I/O: sets outputs of card 0's local board bit by bit and as a word,
 * reads the inputs, presets an encoder and reads it.
 *
 * On zor-cardsim the board's outputs are wired back to its inputs, and
 * encoder 0 moves 250 counts between reads. */
#include <stdio.h>
#include <zor/zor.h>

#include "check.h"

int main(void) {
  const int16_t card = 0;
  int ok = 0;

  CHECK(ZOR_OpenCard(card));

  /* Outputs 0 and 3 on, one at a time; then input 3 and all inputs. */
  uint16_t level = 0, inputs = 0;
  CHECK(ZOR_SetLocalDoBit(card, 0, 1));
  CHECK(ZOR_SetLocalDoBit(card, 3, 1));
  CHECK(ZOR_GetLocalDiBit(card, 3, &level));
  CHECK(ZOR_GetLocalDi(card, &inputs));
  printf("input 3 is %s; inputs 0x%04X\n", level ? "high" : "low", (unsigned)inputs);

  /* The whole output word at once, read back from the outputs and the inputs. */
  uint16_t outputs = 0;
  CHECK(ZOR_SetLocalDo(card, 0x00F0));
  CHECK(ZOR_GetLocalDo(card, &outputs));
  CHECK(ZOR_GetLocalDi(card, &inputs));
  printf("outputs 0x%04X, inputs 0x%04X\n", (unsigned)outputs, (unsigned)inputs);

  /* Encoder 0 from a preset; encoders 0 and 1 in one read. */
  int32_t enc[2] = {0};
  CHECK(ZOR_SetLocalEncPos(card, 0, -500));
  CHECK(ZOR_GetLocalEncPos(card, 0, enc, 2));
  printf("encoder 0 at %ld, encoder 1 at %ld\n", (long)enc[0], (long)enc[1]);

  CHECK(ZOR_SetLocalDo(card, 0));
  ok = 1;

done:
  ZOR_CloseCard(card);
  return ok ? 0 : 1;
}
