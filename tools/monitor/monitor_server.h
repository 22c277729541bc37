// The trace monitor's side of the socket: listens at the trace path, accepts
// this user's processes and splits what they send into records.  Built into
// the monitor tool, the tests and the benchmarks, never into the library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zor::platform {

// The monitor's side.
class UnixStreamServer {
 public:
  // A record: the bytes up to and including the "\n\n" that ends a call
  // text.  What a peer left unfinished when it ended is no record (a
  // process ends its connection in the middle of a record only when it
  // could not send the rest in time).
  using RecordFn = std::function<void(int32_t pid, const std::string& record)>;
  using CloseFn = std::function<void(int32_t pid)>;

  UnixStreamServer() = default;
  ~UnixStreamServer() { Close(); }
  UnixStreamServer(const UnixStreamServer&) = delete;
  UnixStreamServer& operator=(const UnixStreamServer&) = delete;

  // Creates the folder of the default paths (mode 0700, must be this user's),
  // replaces a stale socket at path and listens.  An error text, or "";
  // refused while another monitor listens on path.
  std::string Listen(const std::string& path);
  const std::string& Path() const { return path_; }

  // Waits up to timeoutMs (-1: no limit) for connections and data: accepts
  // every waiting process (a peer of another user is refused), calls
  // onRecord for each whole record a peer sent and onClose for a peer that
  // ended.  false on a fatal error of the listening socket.
  bool Poll(int timeoutMs, const RecordFn& onRecord, const CloseFn& onClose = nullptr);
  size_t PeerCount() const { return peers_.size(); }
  size_t Accepted() const { return accepted_; }  // connections accepted since Listen

  void Close();  // closes every connection and removes the socket

 private:
  struct Peer {
    int fd;
    int32_t pid;
    std::string pending;
  };
  int listenFd_ = -1;
  std::string path_;
  std::vector<Peer> peers_;
  size_t accepted_ = 0;
};

}  // namespace zor::platform
