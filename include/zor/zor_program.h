/* Card programs: the script compiler. */
#ifndef ZOR_ZOR_PROGRAM_H
#define ZOR_ZOR_PROGRAM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

enum {
  ERR_COMPILE_FAILED = 2001, /* a pass failed, or an output could not be written */
  ERR_PROG_PATH_LEN = 2002   /* a path longer than the formats hold */
};

/* Where the first compile error was found.  The pointers point into storage
 * of the library that stays valid until the next ZOR_Compile. */
typedef struct TWrongInfo {
  char* pFileName;
  uint16_t* pLine;
  char* pMessage;
} TWrongInfo;

/* Compiles a script source into name.bin, name.ini and temp.txt beside it.
 * A name without a '/' is taken relative to the executable's directory. */
ZOR_API ApiRtn ZOR_Compile(const char* pFileName, TWrongInfo* pWrongInfo);

#endif
