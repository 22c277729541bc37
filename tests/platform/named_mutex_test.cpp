#include "platform/named_mutex.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zor::platform {
namespace {

// Sets or clears the test hook's namespace for a scope.
class ScopedNamespace {
 public:
  explicit ScopedNamespace(const char* value) {
    // Copied at once, because setenv and unsetenv may invalidate what getenv returned. An unset
    // variable leaves saved_ empty, which differs from one set to "".
    if (const char* old = std::getenv("ZOR_MUTEX_NAMESPACE")) saved_ = old;
    if (value) {
      setenv("ZOR_MUTEX_NAMESPACE", value, 1);
    } else {
      unsetenv("ZOR_MUTEX_NAMESPACE");
    }
  }
  ~ScopedNamespace() {
    // Runs on every way out of the scope, also the early return of a failed ASSERT, so later tests
    // find the earlier value.
    if (saved_) {
      setenv("ZOR_MUTEX_NAMESPACE", saved_->c_str(), 1);
    } else {
      unsetenv("ZOR_MUTEX_NAMESPACE");
    }
  }
  // A copy would restore the variable a second time.
  ScopedNamespace(const ScopedNamespace&) = delete;
  ScopedNamespace& operator=(const ScopedNamespace&) = delete;

 private:
  std::optional<std::string> saved_;
};

// A name of this test process alone, removed again at the end.
class NamedMutexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates runs at the same time, the test name separates tests of one run:
    // "test-4711-AbandonedByAThreadIsTakenOver".
    name_ = "test-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Process ids come round again, so a run that crashed may have left an object under this name.
    NamedMutexRemove(name_.c_str());
    // MAP_SHARED lets increments of forked children reach the parent; an ordinary variable would
    // be copied at the fork.
    void* p = mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    counter_ = static_cast<volatile long*>(p);
    *counter_ = 0;
  }
  void TearDown() override {
    NamedMutexRemove(name_.c_str());
    {
      // Tests that open under the user's names (the process has a namespace
      // of its own from its start on).
      ScopedNamespace plain(nullptr);
      NamedMutexRemove(name_.c_str());
    }
    munmap(const_cast<long*>(counter_), sizeof(long));
  }

  // Increments the shared counter n times, each under the mutex (taken twice: recursion).
  static void Hammer(NamedMutex* m, volatile long* counter, int n) {
    for (int i = 0; i < n; ++i) {
      NamedMutexLock(m);
      NamedMutexLock(m);
      // Load and store are apart on purpose: two threads in here at once would lose increments and
      // the total would fall short.
      const long v = *counter;
      *counter = v + 1;
      NamedMutexUnlock(m);
      NamedMutexUnlock(m);
    }
  }

  // Runs body in a forked child; returns its exit status.
  template <typename F>
  static pid_t Fork(F body) {
    const pid_t pid = fork();
    // _exit skips exit handlers and stdio flushing, which would otherwise run in the child on
    // state copied from the test runner.
    if (pid == 0) _exit(body());
    return pid;
  }
  static int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal gives -1, so it can't pass for exit status 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string name_;
  volatile long* counter_ = nullptr;
};

TEST_F(NamedMutexTest, IsRecursiveForItsHolderAndExcludesOtherThreads) {
  NamedMutex* m = NamedMutexOpen(name_.c_str());
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(NamedMutexLock(m));
  ASSERT_TRUE(NamedMutexLock(m));
  EXPECT_TRUE(NamedMutexUnlock(m));
  EXPECT_TRUE(NamedMutexUnlock(m));
  EXPECT_FALSE(NamedMutexUnlock(m));  // no longer held

  std::thread a(Hammer, m, counter_, 20000);
  std::thread b(Hammer, m, counter_, 20000);
  a.join();
  b.join();
  EXPECT_EQ(*counter_, 40000);
  NamedMutexClose(m);
}

TEST_F(NamedMutexTest, UnlockByAThreadThatDoesNotHoldItFails) {
  NamedMutex* m = NamedMutexOpen(name_.c_str());
  ASSERT_TRUE(NamedMutexLock(m));
  // Starts as true, so only the thread's own failed unlock can make the check pass.
  bool unlocked = true;
  std::thread([&] { unlocked = NamedMutexUnlock(m); }).join();
  EXPECT_FALSE(unlocked);
  EXPECT_TRUE(NamedMutexUnlock(m));
  NamedMutexClose(m);
}

TEST_F(NamedMutexTest, ProcessesOpeningTheNameAtOnceShareOneMutex) {
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < 6; ++i) {
    children.push_back(Fork([&] {
      // The child inherited this write end; while any copy is open, read sees no end of file and
      // the child would wait forever.
      close(go[1]);
      char c;
      if (read(go[0], &c, 1) != 0) return 3;  // released when the parent closes its end
      // Opened only after the release, so that creating the object is itself part of the race.
      NamedMutex* m = NamedMutexOpen(name_.c_str());
      if (m == nullptr) return 2;
      Hammer(m, counter_, 5000);
      return 0;
    }));
  }
  close(go[0]);
  close(go[1]);
  for (pid_t pid : children) EXPECT_EQ(Wait(pid), 0);
  // 6 children with 5000 increments each.
  EXPECT_EQ(*counter_, 30000);
}

TEST_F(NamedMutexTest, AbandonedByAProcessIsTakenOver) {
  NamedMutex* m = NamedMutexOpen(name_.c_str());
  ASSERT_NE(m, nullptr);
  const pid_t pid = Fork([&] {
    NamedMutex* own = NamedMutexOpen(name_.c_str());
    return own != nullptr && NamedMutexLock(own) ? 0 : 1;  // and ends holding it
  });
  // The wait makes sure the holder is gone before the lock below, and status 0 that it really held
  // the mutex.
  ASSERT_EQ(Wait(pid), 0);
  EXPECT_TRUE(NamedMutexLock(m));
  EXPECT_TRUE(NamedMutexUnlock(m));
  EXPECT_TRUE(NamedMutexLock(m));  // still usable after the take-over
  EXPECT_TRUE(NamedMutexUnlock(m));
  NamedMutexClose(m);
}

TEST_F(NamedMutexTest, AbandonedByAThreadIsTakenOver) {
  NamedMutex* m = NamedMutexOpen(name_.c_str());
  bool held = false;
  std::thread([&] { held = NamedMutexLock(m); }).join();
  ASSERT_TRUE(held);
  EXPECT_TRUE(NamedMutexLock(m));
  EXPECT_TRUE(NamedMutexUnlock(m));
  NamedMutexClose(m);
}

TEST_F(NamedMutexTest, ObjectIsPerUserAndClosedToOthers) {
  ScopedNamespace plain(nullptr);
  NamedMutex* m = NamedMutexOpen(name_.c_str());
  ASSERT_NE(m, nullptr);
  const std::string object = SharedObjectName(name_.c_str());
  EXPECT_EQ(object, "/zor." + std::to_string(geteuid()) + "." + name_);
  const int fd = shm_open(object.c_str(), O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  struct stat st{};
  ASSERT_EQ(fstat(fd, &st), 0);
  close(fd);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_uid, geteuid());
  NamedMutexClose(m);
}

// The test hook: a namespace puts the objects apart from the user's, and
// values that are not a plain word are ignored.
TEST_F(NamedMutexTest, ANamespaceKeepsItsObjectsApart) {
  const std::string user = "/zor." + std::to_string(geteuid()) + ".";
  const std::string ns = "ns-" + std::to_string(getpid());
  // Opened while the variable is unset; the handle stays with the user's object when the namespace
  // changes later.
  NamedMutex* plain = nullptr;
  {
    ScopedNamespace unset(nullptr);
    EXPECT_EQ(SharedObjectName(name_.c_str()), user + name_);
    plain = NamedMutexOpen(name_.c_str());
  }
  for (const char* ignored : {"", "a/b", "a b", "x\\y"}) {
    ScopedNamespace bad(ignored);
    EXPECT_EQ(SharedObjectName(name_.c_str()), user + name_) << ignored;
  }
  {
    ScopedNamespace longOne(std::string(65, 'n').c_str());
    EXPECT_EQ(SharedObjectName(name_.c_str()), user + name_);
  }
  ScopedNamespace spaced(ns.c_str());
  EXPECT_EQ(SharedObjectName(name_.c_str()), user + ns + "." + name_);
  NamedMutex* own = NamedMutexOpen(name_.c_str());
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(own, nullptr);
  const int fd = shm_open((user + ns + "." + name_).c_str(), O_RDONLY, 0);
  EXPECT_GE(fd, 0);
  if (fd >= 0) close(fd);

  // Held under the user's name, free under the namespace's.
  ASSERT_TRUE(NamedMutexLock(plain));
  std::atomic<bool> took{false};
  // Needs a second thread: the mutex is recursive, so this thread would get in even if both names
  // led to one object.
  std::thread other([&] {
    if (NamedMutexLock(own)) {
      took = true;
      NamedMutexUnlock(own);
    }
  });
  // Waits at most about 10 seconds, 10000 times 1 ms.
  for (int i = 0; i < 10000 && !took; ++i) usleep(1000);
  EXPECT_TRUE(took);
  // Released before the join, so a thread blocked on a common object can finish and the test fails
  // instead of hanging.
  NamedMutexUnlock(plain);
  other.join();
  NamedMutexClose(own);
  NamedMutexClose(plain);
  NamedMutexRemove(name_.c_str());  // the namespace's object; TearDown removes the user's
}

TEST_F(NamedMutexTest, AnObjectOpenToOthersIsNotTaken) {
  const std::string object = SharedObjectName(name_.c_str());
  const int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  // The umask can strip bits from the mode given to shm_open, but not from fchmod's.
  ASSERT_EQ(fchmod(fd, 0666), 0);
  ASSERT_EQ(ftruncate(fd, 4096), 0);
  close(fd);
  EXPECT_EQ(NamedMutexOpen(name_.c_str()), nullptr);
}

// The turn keeping: threads waiting now, and acquisitions so far.
TEST_F(NamedMutexTest, WaitersAndAcquisitionsAreCounted) {
  NamedMutex* m = NamedMutexOpen(name_.c_str());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(NamedMutexTaken(m), 0u);
  ASSERT_TRUE(NamedMutexLock(m));
  EXPECT_EQ(NamedMutexTaken(m), 1u);
  std::atomic<bool> took{false};
  std::thread other([&] {
    took = NamedMutexLock(m);
    usleep(20000);
    NamedMutexUnlock(m);
  });
  for (int i = 0; i < 10000 && NamedMutexWaiters(m) == 0; ++i) usleep(100);
  EXPECT_EQ(NamedMutexWaiters(m), 1u);
  EXPECT_FALSE(NamedMutexAwaitTaken(m, 1, 1000));  // still held here
  ASSERT_TRUE(NamedMutexUnlock(m));
  EXPECT_TRUE(NamedMutexAwaitTaken(m, 1, 5000000));
  EXPECT_EQ(NamedMutexWaiters(m), 0u);
  EXPECT_EQ(NamedMutexTaken(m), 2u);
  other.join();
  EXPECT_TRUE(took);
  NamedMutexClose(m);
}

// An object as an older build made it, which ends after the mutex: it is
// opened and excludes as before, and keeps no turns.
TEST_F(NamedMutexTest, AnObjectOfAnOlderBuildIsUsedWithoutTurns) {
  constexpr size_t kOlderSize = 8 + sizeof(pthread_mutex_t);
  constexpr uint32_t kReady = 0x5A4F5231;
  const std::string object = SharedObjectName(name_.c_str());
  const int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, kOlderSize), 0);
  void* p = mmap(nullptr, kOlderSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  ASSERT_NE(p, MAP_FAILED);
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
  pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  ASSERT_EQ(pthread_mutex_init(reinterpret_cast<pthread_mutex_t*>(static_cast<char*>(p) + 8), &attr), 0);
  pthread_mutexattr_destroy(&attr);
  static_cast<std::atomic<uint32_t>*>(p)->store(kReady);

  NamedMutex* m = NamedMutexOpen(name_.c_str());
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(NamedMutexLock(m));
  std::atomic<bool> took{false};
  std::thread other([&] {
    took = NamedMutexLock(m);
    NamedMutexUnlock(m);
  });
  usleep(20000);
  EXPECT_FALSE(took);
  EXPECT_EQ(NamedMutexWaiters(m), 0u);
  EXPECT_EQ(NamedMutexTaken(m), 0u);
  ASSERT_TRUE(NamedMutexUnlock(m));
  other.join();
  EXPECT_TRUE(took);
  NamedMutexClose(m);
  munmap(p, kOlderSize);
}

TEST(NamedMutex, NullHandleFailsBothWays) {
  EXPECT_FALSE(NamedMutexLock(nullptr));
  EXPECT_FALSE(NamedMutexUnlock(nullptr));
  EXPECT_EQ(NamedMutexOpen(nullptr), nullptr);
}

}  // namespace
}  // namespace zor::platform
