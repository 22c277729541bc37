// Unix-domain stream sockets: the trace client's connection to the monitor.
// The monitor's side is not part of the library (tools/monitor/).
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

struct sockaddr_un;

namespace zor::platform {

// $ZOR_TRACE_PIPE, else $XDG_RUNTIME_DIR/zor/hook, else /tmp/zor-<uid>/hook.
std::string TracePipePath();

// Connects without blocking (a monitor that does not accept fails at once)
// and checks that the peer runs as this user.  The descriptor (close-on-exec,
// non-blocking; UnixStreamSend does the bounded waiting) or -1.
int UnixStreamConnect(const std::string& path);

// Sends the bytes with MSG_NOSIGNAL (a peer that went away never raises
// SIGPIPE), waiting for room in the socket until the deadline at most; a
// send cut short is finished within it.  Refused: nothing went out by the
// deadline; Cut: only a part did.  *waiting, when given, is true while the
// send waits for room.
enum class SendResult : uint8_t { Sent, Failed, Refused, Cut };
SendResult UnixStreamSend(int fd, const void* data, size_t length, std::chrono::steady_clock::time_point deadline,
                          std::atomic<bool>* waiting = nullptr);

void SocketClose(int fd);

// Shared with the monitor (tools/monitor/): the socket address of a path
// (false when it does not fit), the peer's user check (and its process id),
// the private folder of the default paths (an error text, or "") and that
// folder.
bool FillAddress(const std::string& path, ::sockaddr_un* addr);
bool PeerIsThisUser(int fd, int32_t* pid);
std::string EnsurePrivateDir(const std::string& dir);
std::string DefaultDir();

}  // namespace zor::platform
