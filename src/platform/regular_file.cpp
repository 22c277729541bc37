/*
 * Reads a regular file straight into the caller's string after checking type and size on the open
 * descriptor. The string is emptied at the start and again after a short read, so only Ok leaves
 * content in it. The size from fstat fixes the amount read; bytes appended later are left out.
 */
#include "platform/regular_file.h"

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

FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::string* out) {
  out->clear();
  // O_NONBLOCK: a FIFO in place of the file must not stall the open.
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (f.fd < 0) return FileRead::CannotOpen;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return FileRead::CannotOpen;
  if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return FileRead::TooLarge;
  const auto size = static_cast<size_t>(st.st_size);
  out->resize(size);
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(f.fd, out->data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // A file cut from 100 to 60 bytes meanwhile ends here, as does a read error.
  if (got < size) {
    out->clear();
    return FileRead::Short;
  }
  return FileRead::Ok;
}

}  // namespace zor::platform
