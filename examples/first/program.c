/* Card programs: writes a small script, compiles it on the host, downloads
 * it to card 0, binds its main function to thread 0 and runs it, and writes
 * and reads one of its variables by name.
 *
 * zor-cardsim keeps the program, the thread's state and the variables it is
 * sent, but runs nothing. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <zor/zor.h>

#include "check.h"

static const char kScript[] =
    "double speed;\n"
    "void main()\n"
    "{\n"
    "Plc_Delay(10);\n"
    "}\n";

/* dir/name into path (which holds 256 characters). */
static void Join(char* path, const char* dir, const char* name) { snprintf(path, 256, "%s/%s", dir, name); }

int main(void) {
  const int16_t card = 0;
  const uint16_t thread = 0;
  int ok = 0, running = 0;
  char dir[] = "/tmp/zor-program-XXXXXX";
  char source[256], image[256], symbols[256], listing[256];
  if (mkdtemp(dir) == NULL) {
    perror("mkdtemp");
    return 1;
  }
  Join(source, dir, "first.txt");
  Join(image, dir, "first.bin");
  Join(symbols, dir, "first.ini");
  Join(listing, dir, "temp.txt");

  FILE* f = fopen(source, "w");
  if (f == NULL || fputs(kScript, f) < 0 || fclose(f) != 0) {
    perror(source);
    goto done;
  }

  CHECK(ZOR_OpenCard(card));

  /* The compiler writes first.bin, first.ini and temp.txt beside the
   * source; on failure info says where the first error is. */
  TWrongInfo info;
  memset(&info, 0, sizeof info);
  if (!Check("ZOR_Compile(source, &info)", ZOR_Compile(source, &info))) {
    fprintf(stderr, "%s:%u: %s\n", info.pFileName, info.pLine ? (unsigned)*info.pLine : 0u, info.pMessage);
    goto done;
  }
  CHECK(ZOR_Download(card, image));

  /* The function by name, bound to the thread with variable page 0. */
  uint16_t fun = 0;
  CHECK(ZOR_GetFunId(card, "main", &fun));
  CHECK(ZOR_Bind(card, thread, fun, 0));
  CHECK(ZOR_RunThread(card, thread));
  running = 1;

  /* ZOR_GetThreadSts alone returns the bare reason, without the function's
   * identifier in the high half. */
  TThreadSts sts;
  const ApiRtn stsRtn = ZOR_GetThreadSts(card, thread, &sts);
  if (stsRtn != 0) {
    fprintf(stderr, "ZOR_GetThreadSts failed: reason 0x%04X\n", (unsigned)(stsRtn & 0xFFFF));
    goto done;
  }
  printf("thread %u: run %u, line %u, error %u\n", (unsigned)thread, (unsigned)sts.run, (unsigned)sts.line,
         (unsigned)sts.error);

  /* A global variable by name (no function); page 0 as bound above. */
  TVarInfo speed;
  const double set = 12.5;
  double got = 0;
  CHECK(ZOR_GetVarId(card, "", "speed", &speed));
  CHECK(ZOR_SetVarValue(card, 0, &speed, &set, 1));
  CHECK(ZOR_GetVarValue(card, 0, &speed, &got, 1));
  printf("speed (slot %u) = %.2f\n", (unsigned)speed.id, got);
  ok = 1;

done:
  if (running) Check("ZOR_StopThread(card, thread)", ZOR_StopThread(card, thread));
  ZOR_CloseCard(card);
  remove(source);
  remove(image);
  remove(symbols);
  remove(listing);
  rmdir(dir);
  return ok ? 0 : 1;
}
