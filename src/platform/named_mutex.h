// Mutexes shared by name between all processes of the user: a robust,
// recursive, process-shared pthread mutex in the shared-memory object
// "/zor.<uid>.<name>".
//
// Test hook: while $ZOR_MUTEX_NAMESPACE holds a namespace (1 to 64 letters,
// digits, '_', '-' or '.'), the objects are "/zor.<uid>.<namespace>.<name>",
// so that test processes running side by side share neither the cards'
// mutexes nor the trace switches.  Applications leave it unset; any other
// value is ignored.
#pragma once
#include <cstdint>
#include <string>

namespace zor::platform {

struct NamedMutex;

// Opens the mutex, creating it when absent; null when it can be neither
// opened nor created (or an object of that name is not ours alone).
NamedMutex* NamedMutexOpen(const char* name);
void NamedMutexClose(NamedMutex* mutex);  // the object itself stays for other processes

// Waits without a time limit.  True when the caller holds the mutex, also
// when it took over one whose holder ended without releasing it; then
// *tookOver (optional) is set: what the holder guarded may be half done.
bool NamedMutexLock(NamedMutex* mutex, bool* tookOver = nullptr);
bool NamedMutexUnlock(NamedMutex* mutex);  // false when the caller does not hold it

// Turns, for callers that take the mutex again and again: the threads of any
// process waiting for it now, and the number of times it was taken (modulo
// 2^32).  An object of an older build keeps neither; both read 0 then.  A
// thread that died while waiting stays counted.
uint32_t NamedMutexWaiters(const NamedMutex* mutex);
uint32_t NamedMutexTaken(const NamedMutex* mutex);
// Yields until the mutex has been taken since NamedMutexTaken gave `taken`,
// for at most maxWaitUs; true when it was.  Called without holding it.
bool NamedMutexAwaitTaken(const NamedMutex* mutex, uint32_t taken, uint32_t maxWaitUs);

// A word kept with the mutex for its holders in every process (0 when the
// object is created), e.g. to tell the next holder that work was left
// unfinished.  Read and written while holding the mutex.
uint32_t NamedMutexMark(const NamedMutex* mutex);
void NamedMutexSetMark(NamedMutex* mutex, uint32_t mark);

// "/zor.<uid>.<name>", or "/zor.<uid>.<namespace>.<name>" (test hook above):
// the name of every shared object of the library.  The variable is read at
// every call.
std::string SharedObjectName(const char* name);
// Removes the shared object (tests that use names of their own clean up with it).
void NamedMutexRemove(const char* name);

}  // namespace zor::platform
