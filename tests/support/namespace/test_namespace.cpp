// Every test program gives the library's shared objects (the cards' named
// mutexes and the trace switches) a namespace of its own before the
// library's load-time attach opens the first of them, and removes the
// objects of that namespace when it exits.  Without it the attach would
// open the user's objects under their default names and leave them behind,
// and a test that switches tracing on would switch it for every process.
//
// Linked as an object into each test program: the constructor's priority
// puts it ahead of the library's attach, which has none.
#include <dirent.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/named_mutex.h"

namespace {

// "zor.<uid>.<ns>." of the namespace this process made.
char g_ownPrefix[128];
pid_t g_ownPid = 0;

void RemoveOwnNamespace() {
  if (g_ownPid != getpid()) return;  // a forked child leaves them to its parent
  DIR* dir = opendir("/dev/shm");
  if (dir == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* e = readdir(dir)) {
    if (std::strncmp(e->d_name, g_ownPrefix, std::strlen(g_ownPrefix)) == 0) names.push_back(e->d_name);
  }
  closedir(dir);
  for (const std::string& name : names) shm_unlink(("/" + name).c_str());
}

// Unless $ZOR_MUTEX_NAMESPACE is already set (a parent test process shares
// its namespace with its children that way), sets it to one of this process
// and removes the objects of that namespace at exit.
__attribute__((constructor(200))) void AtLoad() {
  if (std::getenv("ZOR_MUTEX_NAMESPACE") != nullptr) return;
  setenv("ZOR_MUTEX_NAMESPACE", ("test-" + std::to_string(getpid())).c_str(), 1);
  std::snprintf(g_ownPrefix, sizeof g_ownPrefix, "%s", zor::platform::SharedObjectName("").c_str() + 1);
  g_ownPid = getpid();
  std::atexit(RemoveOwnNamespace);
}

}  // namespace
