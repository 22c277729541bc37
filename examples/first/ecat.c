/* EtherCAT master: scans and starts the network of card 0, reads the
 * configuration cache, writes an output object of a slave and reads the
 * input object beside it, and stops the master.
 *
 * On zor-cardsim the network is two drives and an I/O coupler whose 16-bit
 * output object 0x7000:1 is wired back to its input object 0x6000:1. */
#include <stdio.h>
#include <stdlib.h>
#include <zor/zor.h>

#include "check.h"

/* The first slave whose outputs map object index:subIndex, or -1. */
static int SlaveWithOutput(const TEcatInfo* info, uint16_t index, uint8_t subIndex) {
  for (int s = 0; s < info->masterInfo.slaveCnt && s < ZOR_ECAT_SLAVE_MAX; ++s) {
    const TEcatSlaveEcfg* e = &info->slaveEcfg[s];
    for (int k = 0; k < e->rxPdoCnt && k < ZOR_ECAT_PDO_ENTRY_MAX; ++k) {
      if (e->rxPdo[k].index == index && e->rxPdo[k].subIndex == subIndex) return s;
    }
  }
  return -1;
}

int main(void) {
  const int16_t card = 0;
  int ok = 0, started = 0;
  TEcatInfo* info = malloc(sizeof *info); /* about 1.2 MB: not on the stack */
  if (info == NULL) return 1;

  CHECK(ZOR_OpenCard(card));

  /* Scans the network and starts the master, waiting up to 5 s for it to
   * report running; then the master status as the card keeps it. */
  uint32_t status = 0;
  CHECK(ZOR_ScanCardEcat(card, 5));
  started = 1;
  CHECK(ZOR_GetEcatMasterStsEx(card, &status));
  printf("master status %u%s\n", (unsigned)status, status == ZOR_ECAT_MASTER_RUNNING ? " (running)" : "");

  /* The configuration the card reported, as the library caches it. */
  CHECK(ZOR_GetEcatInfo(card, info));
  printf("%d slaves, %d axes, %d digital inputs, %d digital outputs\n", info->masterInfo.slaveCnt,
         info->masterInfo.axisCnt, info->masterInfo.diCnt, info->masterInfo.doCnt);
  for (int s = 0; s < info->masterInfo.slaveCnt && s < ZOR_ECAT_SLAVE_MAX; ++s) {
    const TEcatSlaveInfo* si = &info->slaveInfo[s];
    printf("  slave %d: station 0x%04X, vendor 0x%08X, product 0x%08X, %d axes, %u output and %u input objects\n", s,
           (unsigned)si->actStation, (unsigned)si->vendorId, (unsigned)si->productCode, si->axisCnt,
           (unsigned)info->slaveEcfg[s].rxPdoCnt, (unsigned)info->slaveEcfg[s].txPdoCnt);
  }

  /* A process value by its object: the library finds the object's place in
   * the process image through the cache. */
  const int slave = SlaveWithOutput(info, 0x7000, 1);
  if (slave < 0) {
    fprintf(stderr, "no slave maps output object 0x7000:1\n");
    goto done;
  }
  const uint8_t out[2] = {0x34, 0x12};
  uint8_t in[2] = {0};
  CHECK(ZOR_SetEcatSlavePdoData(card, (int16_t)slave, 0x7000, 1, out));
  CHECK(ZOR_GetEcatSlavePdoData(card, (int16_t)slave, 0x6000, 1, in));
  printf("slave %d: wrote 0x%02X%02X to 0x7000:1, read 0x%02X%02X from 0x6000:1\n", slave, out[1], out[0], in[1],
         in[0]);
  ok = 1;

done:
  if (started) Check("ZOR_DelEcatComm(card)", ZOR_DelEcatComm(card));
  ZOR_CloseCard(card);
  free(info);
  return ok ? 0 : 1;
}
