#include "platform/trace_switches.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <new>
#include <string>

#include "platform/named_mutex.h"

namespace zor::platform {
namespace {

TraceSwitches g_local{};  // used when no shared object can be mapped
std::atomic<TraceSwitches*> g_current{nullptr};
std::mutex g_mapLock;

// Opens or creates the object and maps it.  Every opener grows the object to
// the switches' size when it is shorter; growing zero-fills and never
// truncates what another process wrote, so no ready flag is needed.
//
// The switches are off when the first process loads the library: each
// process keeps a shared lock on the object while it has it mapped, and the
// one that finds no other holder (an exclusive lock succeeds) clears what a
// process that ended without switching off left behind.
TraceSwitches* MapObject(const char* name) {
  const int fd = shm_open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  struct stat st {};
  TraceSwitches* mapped = nullptr;
  // An object made by another user could be used to switch our tracing.
  if (fstat(fd, &st) == 0 && st.st_uid == geteuid() && (st.st_mode & 077) == 0) {
    if (st.st_size >= static_cast<off_t>(sizeof(TraceSwitches)) || ftruncate(fd, sizeof(TraceSwitches)) == 0) {
      void* p = mmap(nullptr, sizeof(TraceSwitches), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (p != MAP_FAILED) mapped = static_cast<TraceSwitches*>(p);
    }
  }
  if (mapped == nullptr) {
    close(fd);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    mapped->connected.store(0);
    for (auto& g : mapped->groups) g.store(0);
    mapped->hook.store(0);
    mapped->dropped.store(0);
  }
  while (flock(fd, LOCK_SH) != 0 && errno == EINTR) {
  }
  // fd stays open for the life of the process: it holds the shared lock.
  return mapped;
}

}  // namespace

// Fixed at the first use, like the mapping it names.
const char* TraceSwitchesDefaultName() {
  static const std::string name = SharedObjectName("trace");
  return name.c_str();
}

TraceSwitches& TraceSwitchesShared() {
  TraceSwitches* cur = g_current.load(std::memory_order_acquire);
  if (cur != nullptr) return *cur;
  std::lock_guard lk(g_mapLock);
  cur = g_current.load(std::memory_order_relaxed);
  if (cur == nullptr) {
    cur = MapObject(TraceSwitchesDefaultName());
    if (cur == nullptr) cur = &g_local;
    g_current.store(cur, std::memory_order_release);
  }
  return *cur;
}

void TraceSwitchesUseObject(const char* name) {
  std::lock_guard lk(g_mapLock);
  TraceSwitches* next = MapObject(name != nullptr ? name : TraceSwitchesDefaultName());
  if (next == nullptr) next = &g_local;
  // The old mapping stays: a trace running on another thread may still read it.
  g_current.store(next, std::memory_order_release);
}

}  // namespace zor::platform
