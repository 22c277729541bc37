// The process's own connection to the trace monitor, private to the trace:
// made on demand, one send per record.  The caller holds the trace lock.
#pragma once
#include <cstddef>
#include <cstdint>

namespace zor {

// 0 when a record may be written (this process holds its own connection,
// made now if needed), 1 when not.
uint16_t TracePipeConnect();
// Sends a whole record in one write over this process's own connection,
// which the caller made with TracePipeConnect (the shared connected switch
// may have been cleared by another process since); the outcome is ignored.
void TracePipeSend(const char* bytes, size_t n);
// Closes this process's connection (the hook was switched off).
void TracePipeClose();


}  // namespace zor
