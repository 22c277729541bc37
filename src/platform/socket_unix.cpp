/*
 * Picks the monitor's socket path, connects to it and writes bytes under a deadline.
 * UnixStreamConnect gets its address from FillAddress and hands out a descriptor only after
 * PeerIsThisUser accepts the other end. No state is kept between calls: the caller owns the
 * descriptor, passes it to UnixStreamSend and ends it with SocketClose.
 */
#include "platform/socket_unix.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace zor::platform {

bool FillAddress(const std::string& path, sockaddr_un* addr) {
  std::memset(addr, 0, sizeof *addr);
  addr->sun_family = AF_UNIX;
  // The >= keeps one byte for the terminating zero left by the memset: with Linux's 108-byte
  // sun_path, 107 characters fit and 108 do not.
  if (path.empty() || path.size() >= sizeof addr->sun_path) return false;
  std::memcpy(addr->sun_path, path.data(), path.size());
  return true;
}

bool PeerIsThisUser(int fd, int32_t* pid) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  // Filled before the user comparison, so the caller has the process id even when the result is
  // false.
  if (pid != nullptr) *pid = cred.pid;
  return cred.uid == geteuid();
}

// The default folders are made by the monitor, private to the user.
std::string EnsurePrivateDir(const std::string& dir) {
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "cannot create " + dir + ": " + std::strerror(errno);
  struct stat st {};
  // lstat does not follow links, so a symbolic link fails here even when it points to a folder.
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dir + " is not a folder";
  if (st.st_uid != geteuid() || (st.st_mode & 077) != 0) return dir + " must belong to this user alone (mode 0700)";
  return "";
}

std::string DefaultDir() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zor";
  return "/tmp/zor-" + std::to_string(geteuid());
}

std::string TracePipePath() {
  const char* env = std::getenv("ZOR_TRACE_PIPE");
  // An empty value counts as unset; any other is used as it stands.
  if (env != nullptr && env[0] != 0) return env;
  return DefaultDir() + "/hook";
}

int UnixStreamConnect(const std::string& path) {
  sockaddr_un addr;
  if (!FillAddress(path, &addr)) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  // A Unix-domain connect completes at once or fails (EAGAIN: the monitor's
  // backlog is full); it never waits for the monitor.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || !PeerIsThisUser(fd, nullptr)) {
    close(fd);
    return -1;
  }
  return fd;
}

SendResult UnixStreamSend(int fd, const void* data, size_t length, std::chrono::steady_clock::time_point deadline,
                          std::atomic<bool>* waiting) {
  const char* p = static_cast<const char*>(data);
  const size_t whole = length;
  while (length > 0) {
    const ssize_t n = send(fd, p, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return SendResult::Failed;
      // Rounded up, so 0.3 ms left still polls for 1 ms instead of counting as expired.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // Reached only when the socket is full, so even a past deadline gets one send attempt. With
      // 60 of 100 bytes left the result is Cut, with all 100 Refused.
      if (left.count() <= 0) return length == whole ? SendResult::Refused : SendResult::Cut;
      pollfd pfd{fd, POLLOUT, 0};
      if (waiting != nullptr) waiting->store(true, std::memory_order_relaxed);
      const int r = poll(&pfd, 1, static_cast<int>(left.count()));
      if (waiting != nullptr) waiting->store(false, std::memory_order_relaxed);
      if (r < 0 && errno != EINTR) return SendResult::Failed;
      // A poll that timed out also comes back here for one last send before the deadline check
      // ends the loop.
      continue;
    }
    p += n;
    length -= static_cast<size_t>(n);
  }
  return SendResult::Sent;
}

void SocketClose(int fd) {
  if (fd >= 0) close(fd);
}

}  // namespace zor::platform
