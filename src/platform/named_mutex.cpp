#include "platform/named_mutex.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zor::platform {

namespace {

constexpr uint32_t kReady = 0x5A4F5231;  // set once the mutex is initialised

struct SharedMutex {
  std::atomic<uint32_t> ready;
  std::atomic<uint32_t> mark;  // in what was padding: objects of older builds still fit
  pthread_mutex_t mutex;
  // Turn keeping, behind the mutex: an object of an older build ends before it.
  std::atomic<uint32_t> waiting;  // threads blocked in NamedMutexLock
  std::atomic<uint32_t> taken;    // acquisitions, modulo 2^32
};
static_assert(offsetof(SharedMutex, mutex) == 8);
constexpr size_t kOlderSize = offsetof(SharedMutex, waiting);

// The creator may still be between O_EXCL and the ready flag: wait a little.
constexpr int kReadyWaitSteps = 2000;  // x 1 ms

void PauseMs() {
  timespec ts{0, 1000000};
  nanosleep(&ts, nullptr);
}

bool InitMutex(pthread_mutex_t* m) {
  pthread_mutexattr_t attr;
  if (pthread_mutexattr_init(&attr) != 0) return false;
  bool ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
            pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
            pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 &&
            pthread_mutex_init(m, &attr) == 0;
  pthread_mutexattr_destroy(&attr);
  return ok;
}

SharedMutex* MapShared(int fd) {
  void* p = mmap(nullptr, sizeof(SharedMutex), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<SharedMutex*>(p);
}

enum class Found { Yes, Absent, Failed };

// O_EXCL makes exactly one process the creator; the others see EEXIST and
// open its object, waiting for the ready flag.
Found Create(const std::string& object, SharedMutex** out, bool* counted) {
  int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? Found::Absent : Found::Failed;
  SharedMutex* shared = nullptr;
  if (fchmod(fd, 0600) == 0 && ftruncate(fd, sizeof(SharedMutex)) == 0) shared = MapShared(fd);
  close(fd);
  if (shared == nullptr || !InitMutex(&shared->mutex)) {
    if (shared) munmap(shared, sizeof(SharedMutex));
    shm_unlink(object.c_str());
    return Found::Failed;
  }
  shared->ready.store(kReady, std::memory_order_release);
  *out = shared;
  *counted = true;
  return Found::Yes;
}

// Another user could have planted an object under our name: take it only
// when it is ours and closed to everybody else.
bool OwnedByUs(int fd, off_t* size) {
  struct stat st{};
  if (fstat(fd, &st) != 0) return false;
  *size = st.st_size;
  return st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

Found OpenExisting(const std::string& object, SharedMutex** out, bool* counted) {
  int fd = shm_open(object.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return errno == ENOENT ? Found::Absent : Found::Failed;
  SharedMutex* shared = nullptr;
  for (int i = 0; i < kReadyWaitSteps; ++i) {
    off_t size = 0;
    if (!OwnedByUs(fd, &size)) break;
    // A creator sizes the object once, before it sets the ready flag.
    if (size >= static_cast<off_t>(kOlderSize)) {
      if (!shared) shared = MapShared(fd);
      if (!shared) break;
      if (shared->ready.load(std::memory_order_acquire) == kReady) {
        close(fd);
        *out = shared;
        *counted = size >= static_cast<off_t>(sizeof(SharedMutex));
        return Found::Yes;
      }
    }
    PauseMs();
  }
  close(fd);
  if (shared) munmap(shared, sizeof(SharedMutex));
  return Found::Failed;
}

// The test hook's namespace, or null when unset or not a plain word.
const char* TestNamespace() {
  const char* ns = std::getenv("ZOR_MUTEX_NAMESPACE");
  if (ns == nullptr) return nullptr;
  const size_t n = std::strlen(ns);
  if (n == 0 || n > 64) return nullptr;
  for (size_t i = 0; i < n; ++i) {
    const char c = ns[i];
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return nullptr;
  }
  return ns;
}

}  // namespace

struct NamedMutex {
  SharedMutex* shared;
  bool counted;  // the object keeps turns (not one of an older build)
};

std::string SharedObjectName(const char* name) {
  std::string object = "/zor." + std::to_string(static_cast<unsigned long>(geteuid())) + ".";
  if (const char* ns = TestNamespace()) object += std::string(ns) + ".";
  return object + name;
}

NamedMutex* NamedMutexOpen(const char* name) {
  if (name == nullptr) return nullptr;
  const std::string object = SharedObjectName(name);
  SharedMutex* shared = nullptr;
  bool counted = false;
  // Open first, create when absent; losing a creation race means the object
  // appeared meanwhile, so open it on the next round.
  Found found = Found::Absent;
  for (int round = 0; round < 3 && found == Found::Absent; ++round) {
    found = OpenExisting(object, &shared, &counted);
    if (found == Found::Absent) found = Create(object, &shared, &counted);
  }
  if (found != Found::Yes) return nullptr;
  auto* m = new (std::nothrow) NamedMutex{shared, counted};
  if (m == nullptr) munmap(shared, sizeof(SharedMutex));
  return m;
}

void NamedMutexClose(NamedMutex* mutex) {
  if (mutex == nullptr) return;
  munmap(mutex->shared, sizeof(SharedMutex));
  delete mutex;
}

bool NamedMutexLock(NamedMutex* mutex, bool* tookOver) {
  if (tookOver) *tookOver = false;
  if (mutex == nullptr) return false;
  SharedMutex& s = *mutex->shared;
  int rc = mutex->counted ? pthread_mutex_trylock(&s.mutex) : pthread_mutex_lock(&s.mutex);
  if (rc == EBUSY) {  // held elsewhere: wait, counted
    s.waiting.fetch_add(1, std::memory_order_relaxed);
    rc = pthread_mutex_lock(&s.mutex);
    s.waiting.fetch_sub(1, std::memory_order_relaxed);
  }
  if (rc == EOWNERDEAD) {
    rc = pthread_mutex_consistent(&s.mutex);
    if (tookOver) *tookOver = rc == 0;
  }
  if (rc == 0 && mutex->counted) s.taken.fetch_add(1, std::memory_order_release);
  return rc == 0;
}

uint32_t NamedMutexWaiters(const NamedMutex* mutex) {
  return mutex && mutex->counted ? mutex->shared->waiting.load(std::memory_order_relaxed) : 0;
}

uint32_t NamedMutexTaken(const NamedMutex* mutex) {
  return mutex && mutex->counted ? mutex->shared->taken.load(std::memory_order_acquire) : 0;
}

bool NamedMutexAwaitTaken(const NamedMutex* mutex, uint32_t taken, uint32_t maxWaitUs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(maxWaitUs);
  while (NamedMutexTaken(mutex) == taken) {
    if (std::chrono::steady_clock::now() >= end) return false;
    sched_yield();
  }
  return true;
}

uint32_t NamedMutexMark(const NamedMutex* mutex) {
  return mutex ? mutex->shared->mark.load(std::memory_order_relaxed) : 0;
}

void NamedMutexSetMark(NamedMutex* mutex, uint32_t mark) {
  if (mutex) mutex->shared->mark.store(mark, std::memory_order_relaxed);
}

bool NamedMutexUnlock(NamedMutex* mutex) {
  if (mutex == nullptr) return false;
  return pthread_mutex_unlock(&mutex->shared->mutex) == 0;
}

void NamedMutexRemove(const char* name) { shm_unlink(SharedObjectName(name).c_str()); }

}  // namespace zor::platform
