/* A first program against an installed libzor: opens card 0, reads the
 * communication processor's version and closes the card. */
#include <stdio.h>
#include <zor/zor.h>

int main(void) {
  uint16_t v[12] = {0};
  ApiRtn rtn = ZOR_OpenCard(0);
  if (rtn == 0) rtn = ZOR_GetVersion(0, 0, v);
  printf("card 0: version %u.%u.%u.%u, result 0x%08X\n", v[0], v[1], v[2], v[3], (unsigned)rtn);
  ZOR_CloseCard(0);
  return rtn != 0;
}
