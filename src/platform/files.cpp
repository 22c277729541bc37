/*
 * Reads whole files and replaces whole files. Both ReadWholeFile overloads share one template,
 * which checks the open descriptor, reads as many bytes as it reported and then probes for one
 * more. For output, Stage resolves links, writes a temporary file in the target's folder and
 * remembers both names, and Commit renames the one over the other. A non-empty temp_ marks a
 * staged file; Discard, which the destructor also runs, removes it.
 */
#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>

#include "platform/exe_dir.h"
#include "zor/zor.h"

namespace zor::platform {

namespace {

// Owns one descriptor. release() gives up the ownership, so that Stage can call close itself and
// see its result.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Reads up to n bytes into p until the end or an error; the bytes read.
size_t ReadUpTo(int fd, uint8_t* p, size_t n) {
  size_t done = 0;
  while (done < n) {
    const ssize_t got = read(fd, p + done, n - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

// *out is replaced only on success, while *info keeps what was learned before a failure.
template <class Buffer>
FileStatus ReadInto(const std::string& path, Buffer* out, uint64_t maxBytes, FileReadInfo* info) {
  FileReadInfo local;
  if (info == nullptr) info = &local;
  *info = {};
  // O_NONBLOCK: opening a FIFO without a writer would wait forever.
  Fd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return FileStatus::Open;
  struct stat st {};
  if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return FileStatus::Open;
  const auto size = static_cast<uint64_t>(st.st_size);
  info->size = size;
  if (size > maxBytes) return FileStatus::TooLarge;
  const int flags = fcntl(fd.get(), F_GETFL);
  if (flags < 0 || fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return FileStatus::Open;
  Buffer data;
  // A size within maxBytes can still exceed the memory or the container's max_size; both
  // exceptions become NoMemory.
  try {
    data.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    return FileStatus::NoMemory;
  } catch (const std::length_error&) {
    return FileStatus::NoMemory;
  }
  info->got = ReadUpTo(fd.get(), reinterpret_cast<uint8_t*>(data.data()), data.size());
  if (info->got != size) return FileStatus::Open;
  // A file with more behind its size (a pseudo-file, one that grows) is not
  // read as whole.
  uint8_t extra = 0;
  ssize_t more;
  do {
    more = read(fd.get(), &extra, 1);
  } while (more < 0 && errno == EINTR);
  // A further byte (1) and a read error (-1) are both refused; only end of file (0) passes.
  if (more != 0) return FileStatus::Open;
  *out = std::move(data);
  return FileStatus::Ok;
}

// A fresh name beside final, created exclusively so that no leftover of an
// earlier attempt and no other writer can be in the way.
int CreateTemp(const std::string& final, std::string* temp) {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  for (int attempt = 0; attempt < 32; ++attempt) {
    // 48 random bits print as 12 hex digits, so ".tmp", the digits and the terminator take 17 of
    // the 24 bytes.
    char tail[24];
    std::snprintf(tail, sizeof tail, ".tmp%012llx", static_cast<unsigned long long>(rng() & 0xFFFFFFFFFFFFull));
    std::string name = final + tail;
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      *temp = std::move(name);
      return fd;
    }
    // Only a name already taken is worth another try; other errors would meet the next name too.
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Goes on after a partial write. Size 0 succeeds without a write, which leaves an empty file.
bool WriteAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileStatus ReadWholeFile(const std::string& path, std::vector<uint8_t>* out, uint64_t maxBytes,
                         FileReadInfo* info) {
  return ReadInto(path, out, maxBytes, info);
}

FileStatus ReadWholeFile(const std::string& path, std::string* out, uint64_t maxBytes, FileReadInfo* info) {
  return ReadInto(path, out, maxBytes, info);
}

int32_t FileReadCode(FileStatus status, int32_t openCode) {
  switch (status) {
    case FileStatus::Ok: return 0;
    case FileStatus::TooLarge: return ERR_FILE_SIZE;
    case FileStatus::NoMemory: return ERR_NO_MEMORY;
    case FileStatus::Open: break;
  }
  return openCode;
}

bool OutputFile::Stage(const std::string& path, const void* data, size_t size) {
  // Staging again on the same object drops the file staged before.
  Discard();
  if (path.empty() || (data == nullptr && size != 0)) return false;
  // A link is followed: its target is replaced in the target's own folder,
  // and the link stays a link.
  std::error_code ec;
  std::filesystem::path target = path;
  // The bound ends a cycle of links such as a -> b -> a; status() below then reports an error and
  // the path is refused.
  for (int hops = 0; hops < 40; ++hops) {
    const auto st = std::filesystem::symlink_status(target, ec);
    if (ec || st.type() != std::filesystem::file_type::symlink) break;
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) return false;
    // A relative link counts from its own folder: /a/b pointing to c/d gives /a/c/d.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const auto st = std::filesystem::status(target, ec);
  if (!ec && st.type() != std::filesystem::file_type::regular && st.type() != std::filesystem::file_type::not_found)
    return false;  // a FIFO, a device or a folder is never replaced
  // A missing target may come with an error code and is accepted, as Commit's rename creates the
  // file.
  if (ec && ec != std::errc::no_such_file_or_directory) return false;

  std::string temp;
  Fd fd(CreateTemp(target.string(), &temp));
  if (fd.get() < 0) return false;
  // Both names are stored before the first byte is written, so that Discard can remove the
  // temporary file if writing fails.
  temp_ = temp;
  final_ = target.string();
  const bool ok = WriteAll(fd.get(), data, size);
  // close stands first in the test so that it runs even after a failed write; its own error counts
  // as a failure because some file systems report write errors only there.
  if (close(fd.release()) != 0 || !ok) {
    Discard();
    return false;
  }
  return true;
}

bool OutputFile::Commit() {
  if (temp_.empty()) return false;
  // Both names lie in one folder, so the rename replaces the target in one step and other
  // processes see either the old or the new content.
  if (rename(temp_.c_str(), final_.c_str()) != 0) {
    Discard();
    return false;
  }
  temp_.clear();
  return true;
}

void OutputFile::Discard() {
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size) {
  OutputFile out;
  return out.Stage(path, data, size) && out.Commit();
}

// If the executable's directory cannot be found, the prefix is empty and the name is relative to
// the working directory.
std::string ResolveUserPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return ExecutableDir() + name;
}

}  // namespace zor::platform
