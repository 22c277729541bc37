#include "monitor_server.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/socket_unix.h"

namespace zor::platform {

namespace {

// A socket file is stale when nothing accepts on it any more; a monitor that
// still listens (even one whose queue is full) answers the connect.
bool SomeoneListens(const sockaddr_un& addr) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  int rc;
  do {
    rc = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  } while (rc != 0 && errno == EINTR);
  // A socket file whose owner has ended gives ECONNREFUSED, which counts as stale.
  const bool live = rc == 0 || errno == EAGAIN || errno == EINPROGRESS;
  close(fd);
  return live;
}

}  // namespace

std::string UnixStreamServer::Listen(const std::string& path) {
  // Closing first removes this server's own socket, so listening again on the same path does not
  // meet itself as another monitor. After an error return below, the server stays closed.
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
  // Replace only a socket left behind; never another kind of file, and
  // never the socket of a monitor that is still listening (its processes
  // would go on sending to it and it would receive nothing more).
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) {
      close(fd);
      return path + " exists and is not a socket";
    }
    if (SomeoneListens(addr)) {
      close(fd);
      return "another monitor is listening on " + path;
    }
    unlink(path.c_str());
  }
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 64) != 0) {
    std::string err = "cannot listen on " + path + ": " + std::strerror(errno);
    close(fd);
    return err;
  }
  // Set only after listen succeeded: Close unlinks path_ when listenFd_ is set, and must not
  // delete a socket that belongs to another monitor.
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
