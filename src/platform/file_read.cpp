/*
 * Checks a file's type and size through its open descriptor, then reads until end of file instead
 * of relying on the size fstat gave. Failures return before *out is assigned, so the caller's
 * string changes only with Ok. The Fd guard closes the descriptor on every return.
 */
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zor::platform {

namespace {
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

FileReadResult ReadRegularFile(const char* path, size_t maxBytes, std::string* out) {
  if (path == nullptr || out == nullptr) return FileReadResult::CannotOpen;
  // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
  Fd f{::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (f.fd < 0) return FileReadResult::CannotOpen;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return FileReadResult::ReadFailed;
  if (!S_ISREG(st.st_mode)) return FileReadResult::NotRegular;
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return FileReadResult::TooLarge;
  std::string data;
  // One byte above the limit: with maxBytes 100, a file that grew to 150 fills 101 bytes and is
  // refused below.
  data.resize(maxBytes + 1);
  size_t got = 0;
  while (got < data.size()) {
    const ssize_t n = ::read(f.fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileReadResult::ReadFailed;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got > maxBytes) return FileReadResult::TooLarge;
  data.resize(got);
  *out = std::move(data);
  return FileReadResult::Ok;
}

}  // namespace zor::platform
