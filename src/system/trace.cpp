/*
 * Keeps tracing off: the gate never opens, connecting answers 1, and nothing is written.
 */
#include "system/trace.h"

namespace zor {

bool TraceGateOpen(TraceGate) { return false; }
int32_t TraceCompose(ApiRtn, std::span<const TraceValue>, const char*, std::span<const TraceArg>) { return 0; }
uint16_t TracePipeConnect() { return 1; }
void TracePipeWrite(int16_t) {}

}  // namespace zor
