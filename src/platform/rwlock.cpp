/*
 * Sets the writer-preferring kind on the attribute before the lock is initialised, because glibc's
 * default kind prefers readers.
 */
#include "platform/rwlock.h"

namespace zor::platform {

RwLock::RwLock() {
  pthread_rwlockattr_t attr;
  pthread_rwlockattr_init(&attr);
  pthread_rwlockattr_setkind_np(&attr, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
  pthread_rwlock_init(&lock_, &attr);
  pthread_rwlockattr_destroy(&attr);
}

RwLock::~RwLock() { pthread_rwlock_destroy(&lock_); }

}  // namespace zor::platform
