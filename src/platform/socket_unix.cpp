#include "platform/socket_unix.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace zor::platform {
namespace {

bool FillAddress(const std::string& path, sockaddr_un* addr) {
  std::memset(addr, 0, sizeof *addr);
  addr->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr->sun_path) return false;
  std::memcpy(addr->sun_path, path.data(), path.size());
  return true;
}

bool PeerIsThisUser(int fd, int32_t* pid) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  if (pid != nullptr) *pid = cred.pid;
  return cred.uid == geteuid();
}

// The default folders are made by the monitor, private to the user.
std::string EnsurePrivateDir(const std::string& dir) {
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "cannot create " + dir + ": " + std::strerror(errno);
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dir + " is not a folder";
  if (st.st_uid != geteuid() || (st.st_mode & 077) != 0) return dir + " must belong to this user alone (mode 0700)";
  return "";
}

std::string DefaultDir() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zor";
  return "/tmp/zor-" + std::to_string(geteuid());
}

}  // namespace

std::string TracePipePath() {
  const char* env = std::getenv("ZOR_TRACE_PIPE");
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
  // Records are sent whole: a full socket waits for the monitor rather than
  // cutting a record in two.
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool UnixStreamSend(int fd, const void* data, size_t length) {
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    const ssize_t n = send(fd, p, length, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

void SocketClose(int fd) {
  if (fd >= 0) close(fd);
}

// ---------------------------------------------------------------------------

std::string UnixStreamServer::Listen(const std::string& path) {
  Close();
  const std::string dir = DefaultDir();
  if (path.rfind(dir + "/", 0) == 0) {
    std::string err = EnsurePrivateDir(dir);
    if (!err.empty()) return err;
  }
  sockaddr_un addr;
  if (!FillAddress(path, &addr)) return "socket path too long or empty: " + path;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return std::string("socket: ") + std::strerror(errno);
  // Replace only a socket left behind; never another kind of file.
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) {
      close(fd);
      return path + " exists and is not a socket";
    }
    unlink(path.c_str());
  }
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 64) != 0) {
    std::string err = "cannot listen on " + path + ": " + std::strerror(errno);
    close(fd);
    return err;
  }
  listenFd_ = fd;
  path_ = path;
  accepted_ = 0;
  return "";
}

bool UnixStreamServer::Poll(int timeoutMs, const RecordFn& onRecord, const CloseFn& onClose) {
  if (listenFd_ < 0) return false;
  std::vector<pollfd> fds;
  fds.reserve(peers_.size() + 1);
  fds.push_back({listenFd_, POLLIN, 0});
  for (const Peer& p : peers_) fds.push_back({p.fd, POLLIN, 0});
  const int n = poll(fds.data(), fds.size(), timeoutMs);
  if (n < 0) return errno == EINTR;
  if (n == 0) return true;

  char buf[8192];
  std::vector<Peer> kept;
  kept.reserve(peers_.size());
  for (size_t i = 1; i < fds.size(); ++i) {
    Peer& peer = peers_[i - 1];
    bool alive = true;
    if (fds[i].revents != 0) {
      // Read what is there; the socket does not block.
      for (;;) {
        const ssize_t got = recv(peer.fd, buf, sizeof buf, 0);
        if (got > 0) {
          peer.pending.append(buf, static_cast<size_t>(got));
          continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got == 0 || errno != EAGAIN) alive = false;
        break;
      }
      size_t end;
      while ((end = peer.pending.find("\n\n")) != std::string::npos) {
        const std::string record = peer.pending.substr(0, end + 2);
        peer.pending.erase(0, end + 2);
        if (onRecord) onRecord(peer.pid, record);
      }
    }
    if (alive) {
      kept.push_back(std::move(peer));
    } else {
      close(peer.fd);
      if (!peer.pending.empty() && onRecord) onRecord(peer.pid, peer.pending);
      if (onClose) onClose(peer.pid);
    }
  }
  peers_.swap(kept);

  if (fds[0].revents & POLLIN) {
    for (;;) {
      const int c = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (c < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        break;
      }
      int32_t pid = 0;
      if (!PeerIsThisUser(c, &pid)) {
        close(c);
        continue;
      }
      peers_.push_back({c, pid, {}});
      ++accepted_;
    }
  } else if (fds[0].revents & (POLLERR | POLLNVAL)) {
    return false;
  }
  return true;
}

void UnixStreamServer::Close() {
  for (const Peer& p : peers_) close(p.fd);
  peers_.clear();
  if (listenFd_ >= 0) {
    close(listenFd_);
    listenFd_ = -1;
    unlink(path_.c_str());
  }
}

}  // namespace zor::platform
