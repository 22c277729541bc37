/* What every example does with a result: 0 goes on; anything else is
 * printed as the call, the function that failed and the reason, and the
 * example leaves through its clean-up.
 *
 *   CHECK(ZOR_OpenCard(card));   // on failure: goto done
 */
#ifndef EXAMPLES_FIRST_CHECK_H
#define EXAMPLES_FIRST_CHECK_H

#include <stdio.h>
#include <zor/zor.h>

/* [snippet:decode] */
/* A result is 0, or the function's identifier in the high half and the
 * reason in the low half; docs/result-codes.md names every reason. */
static int Check(const char* call, ApiRtn rtn) {
  if (rtn != 0) {
    fprintf(stderr, "%s failed: 0x%08X = function 0x%04X, reason 0x%04X (%u); see docs/result-codes.md\n", call,
            (unsigned)rtn, (unsigned)(rtn >> 16), (unsigned)(rtn & 0xFFFF), (unsigned)(rtn & 0xFFFF));
  }
  return rtn == 0;
}

#define CHECK(call)                     \
  do {                                  \
    if (!Check(#call, (call))) goto done; \
  } while (0)
/* [/snippet] */

#endif
