/*
 * Widens getpid() to 64 bits, asking anew on each call.
 */
#include "platform/process.h"

#include <unistd.h>

namespace zor::platform {

uint64_t ProcessId() { return static_cast<uint64_t>(getpid()); }

}  // namespace zor::platform
