// Files the library reads and writes for its callers: downloads, script
// sources, program images and symbol files, configuration files, uploads.
//
// Reading takes regular files only (after following links), opened so that
// nothing can block, with the size taken from the open file; a FIFO, a
// device or a folder fails at once.  Writing puts the whole content under a
// unique temporary name beside the file (beside a link's target) and renames
// it over the file when it is whole; a path that exists and is not a regular
// file is refused.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zor::platform {

enum class FileStatus : uint8_t {
  Ok,
  Open,      // missing, not a regular file, unreadable, or read short
  TooLarge,  // above the caller's limit
  NoMemory,
};

// What a read found: the size the open file gave and the bytes that came.
struct FileReadInfo {
  uint64_t size = 0;
  uint64_t got = 0;
};

// The whole file into *out (replaced); the file's bytes are exactly what
// it holds from the open on, or the call fails (a short read: Open, with
// got < size in *info).
FileStatus ReadWholeFile(const std::string& path, std::vector<uint8_t>* out, uint64_t maxBytes,
                         FileReadInfo* info = nullptr);
FileStatus ReadWholeFile(const std::string& path, std::string* out, uint64_t maxBytes,
                         FileReadInfo* info = nullptr);
// A read's result as the library reports it: 0, ERR_FILE_SIZE, ERR_NO_MEMORY,
// or the caller's openCode for a file that cannot be opened or read whole.
int32_t FileReadCode(FileStatus status, int32_t openCode);

// One output being written: Stage writes the content under its temporary
// name, Commit renames it into place; an output not committed is removed.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile() { Discard(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool Stage(const std::string& path, const void* data, size_t size);
  bool Commit();
  void Discard();

 private:
  std::string temp_;
  std::string final_;  // the path renamed over (a link's target)
};

// Stage and commit in one.
bool WriteWholeFile(const std::string& path, const void* data, size_t size);

// A file name given to the compiler or the program download: one without a
// '/' is taken relative to the directory of the executable, as the original
// host did for names without a backslash.  Every other file name is opened
// as the caller gives it.
std::string ResolveUserPath(const std::string& name);

}  // namespace zor::platform
