// The process's own connection to the trace monitor, private to the trace:
// made on demand, one send per record.  The caller holds the trace lock.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace zor {

// 0 when a record may be written (this process holds its own connection,
// made now if needed), 1 when not.
uint16_t TracePipeConnect();
// Sends a whole record over this process's own connection, which the caller
// made with TracePipeConnect (the shared connected switch may have been
// cleared by another process since), waiting for room until the deadline at
// most; a record that cannot go out by then is dropped.
void TracePipeSend(const char* bytes, size_t n, std::chrono::steady_clock::time_point deadline);
// True while the record being sent waits for room at the monitor (read
// without the trace lock).
bool TracePipeWaitingForRoom();
// Closes this process's connection (the hook was switched off).
void TracePipeClose();
// Counts a record that could not be delivered in time, in the shared
// switches, where the monitor reads it.
void TraceDropped();

}  // namespace zor
