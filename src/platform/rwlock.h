// A reader-writer lock of this process that lets a waiting writer in ahead
// of new readers, so that a stream of short readers cannot starve it.
// Readers must not nest.
#pragma once
#include <pthread.h>

namespace zor::platform {

class RwLock {
 public:
  RwLock();
  ~RwLock();
  RwLock(const RwLock&) = delete;
  RwLock& operator=(const RwLock&) = delete;

  void LockShared() { pthread_rwlock_rdlock(&lock_); }
  void UnlockShared() { pthread_rwlock_unlock(&lock_); }
  void Lock() { pthread_rwlock_wrlock(&lock_); }
  void Unlock() { pthread_rwlock_unlock(&lock_); }

 private:
  pthread_rwlock_t lock_;
};

}  // namespace zor::platform
