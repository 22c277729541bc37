// zor-cardsim --dir DIR --cards 0,1 [--no-map] [--bare]
//
// Serves virtual cards from this process until SIGINT or SIGTERM: one
// interface below DIR per card number given, in that order.  Each card
// answers what a card always answers and carries the demo's stand-ins (axes,
// Ptps, cam and gear, a small EtherCAT network, local I/O, coordinate
// systems, compensation tables and packets, card programs); --bare leaves the
// stand-ins out.  --no-map makes the driver refuse to map window 0 (a
// `capabilities` file of 0).  A command that nothing serves gets
// kUnmodelledStatus, and one line on stderr the first time.
//
// One instance serves a directory: it holds a lock on DIR/zor-cardsim.lock,
// which also says what it made there, so that an instance that was killed
// leaves nothing the next one cannot take over.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_models.h"
#include "virtual_card.h"

namespace {

constexpr int kCardMax = 3;  // the library opens cards 0 to 3

// printf format: the unmodelled status.
constexpr const char* kHelp =
    "usage: zor-cardsim --dir DIR --cards LIST [--no-map] [--bare]\n"
    "\n"
    "Serves virtual cards in the device directory DIR until SIGINT or SIGTERM,\n"
    "for any program that opens cards with ZOR_DEVICE_DIR=DIR.\n"
    "\n"
    "  --dir DIR     the device directory, made when absent; one instance serves it\n"
    "  --cards LIST  card numbers 0 to 3, comma-separated (0, or 1,0): one interface\n"
    "                each, in this order; a program opens a card by its number\n"
    "  --no-map      the driver refuses to map window 0: programs use driver requests\n"
    "  --bare        only what a card always answers, without the demo's stand-ins\n"
    "  --help        this text\n"
    "\n"
    "A command that nothing on a card serves is answered with status 0x%04X\n"
    "and named on stderr the first time it comes.\n";

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<zor::sim::CardSetup> ParseCards(const std::string& list, bool noMap) {
  std::vector<zor::sim::CardSetup> cards;
  bool taken[kCardMax + 1] = {};
  for (size_t at = 0; at <= list.size();) {
    const size_t end = std::min(list.find(',', at), list.size());
    const std::string item = list.substr(at, end - at);
    at = end + 1;
    if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos) {
      throw UsageError("--cards " + list + ": \"" + item + "\" is not a card number");
    }
    const long n = std::strtol(item.c_str(), nullptr, 10);
    if (n > kCardMax) throw UsageError("--cards " + list + ": card " + item + " is out of range, cards are 0 to 3");
    if (taken[n]) throw UsageError("--cards " + list + ": card " + item + " is given twice");
    taken[n] = true;
    zor::sim::CardSetup setup;
    setup.number = static_cast<uint8_t>(n);
    if (noMap) setup.capabilities = 0;
    cards.push_back(setup);
  }
  return cards;
}

// The claim of one instance on its directory: a lock on a file in it that
// records the instance's process, whether it made the directory, and how
// many interfaces it made.  A lock nobody holds is a dead instance's: its
// interfaces are removed and its directory taken over.
class DirClaim {
 public:
  explicit DirClaim(const std::string& dir) : dir_(dir), file_(dir + "/zor-cardsim.lock") {
    if (mkdir(dir.c_str(), 0700) == 0) {
      made_ = true;
    } else if (errno != EEXIST) {
      Fail("mkdir " + dir);
    }
    while (!Lock()) {
    }
    const Record stale = ReadRecord();
    if (stale.pid > 0) {
      std::error_code ec;
      for (long i = 0; i < stale.interfaces; ++i) {
        std::filesystem::remove_all(dir + "/" + zor::sim::DeviceDir::InterfaceName(static_cast<size_t>(i)), ec);
      }
      made_ = made_ || stale.made;
      std::fprintf(stderr, "zor-cardsim: took over %s from process %ld, which is gone\n", dir.c_str(), stale.pid);
    }
    WriteRecord(0);
  }
  ~DirClaim() {
    if (fd_ < 0) return;
    unlink(file_.c_str());
    if (made_) rmdir(dir_.c_str());
    close(fd_);
  }
  DirClaim(const DirClaim&) = delete;
  DirClaim& operator=(const DirClaim&) = delete;

  // What to remove when this instance dies before it can.
  void WriteRecord(size_t interfaces) {
    const std::string text = std::to_string(getpid()) + " " + (made_ ? "1" : "0") + " " + std::to_string(interfaces) + "\n";
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
      Fail("write " + file_);
    }
  }

 private:
  // False when the file was removed between open and lock (its instance
  // was ending): the lock is worth nothing then, try again.
  bool Lock() {
    fd_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) Fail("open " + file_);
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      const Record other = ReadRecord();
      close(fd_);
      fd_ = -1;
      errno = err;
      if (err != EWOULDBLOCK) Fail("lock " + file_);
      throw std::runtime_error(dir_ + " is served by another zor-cardsim" +
                               (other.pid > 0 ? " (process " + std::to_string(other.pid) + ")" : ""));
    }
    struct stat locked, named;
    if (fstat(fd_, &locked) == 0 && stat(file_.c_str(), &named) == 0 && locked.st_ino == named.st_ino &&
        locked.st_dev == named.st_dev) {
      return true;
    }
    close(fd_);
    fd_ = -1;
    return false;
  }

  struct Record {
    long pid = 0;
    bool made = false;
    long interfaces = 0;
  };
  Record ReadRecord() const {
    char text[64] = {};
    Record r;
    int made = 0;
    if (pread(fd_, text, sizeof(text) - 1, 0) > 0 &&
        std::sscanf(text, "%ld %d %ld", &r.pid, &made, &r.interfaces) == 3 && r.interfaces >= 0 &&
        r.interfaces <= kCardMax + 1) {
      r.made = made != 0;
      return r;
    }
    return {};
  }
  [[noreturn]] static void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
  }

  std::string dir_;
  std::string file_;
  int fd_ = -1;
  bool made_ = false;
};

void ReportUnmodelled(int card, const zor::sim::UnmodelledCommand& u) {
  const std::string where = u.dspMailbox < 0 ? "Arm" : "Dsp mailbox " + std::to_string(u.dspMailbox + 1);
  std::fprintf(stderr, "zor-cardsim: card %d, %s: command 0x%04X is not modelled, answered with status 0x%04X\n",
               card, where.c_str(), u.command, zor::sim::kUnmodelledStatus);
}

int Serve(const std::string& dir, const std::vector<zor::sim::CardSetup>& cards, bool bare) {
  // Block the stop signals before the card threads start, so that only
  // sigwait below receives them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  DirClaim claim(dir);
  zor::sim::DeviceDir devices(dir, cards);
  claim.WriteRecord(devices.size());
  std::vector<std::unique_ptr<zor::sim::DemoModels>> models;
  for (size_t i = 0; i < devices.size(); ++i) {
    const int number = cards[i].number;
    devices.card(i).SetUnmodelledAnswers([number](const zor::sim::UnmodelledCommand& u) { ReportUnmodelled(number, u); });
    if (!bare) models.push_back(std::make_unique<zor::sim::DemoModels>(devices.card(i)));
  }
  std::printf("zor-cardsim: serving %zu card(s) in %s\n", devices.size(), devices.path().c_str());
  std::fflush(stdout);
  int sig = 0;
  sigwait(&stop, &sig);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  std::vector<zor::sim::CardSetup> cards;
  bool bare = false;
  try {
    std::string list;
    bool noMap = false;
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--help") {
        std::printf(kHelp, zor::sim::kUnmodelledStatus);
        return 0;
      }
      if (arg == "--dir" || arg == "--cards") {
        if (i + 1 == argc) throw UsageError(arg + " needs a value");
        (arg == "--dir" ? dir : list) = argv[++i];
      } else if (arg == "--no-map") {
        noMap = true;
      } else if (arg == "--bare") {
        bare = true;
      } else {
        throw UsageError("unknown argument " + arg);
      }
    }
    if (dir.empty()) throw UsageError("--dir is missing");
    if (list.empty()) throw UsageError("--cards is missing");
    cards = ParseCards(list, noMap);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "zor-cardsim: %s (see zor-cardsim --help)\n", e.what());
    return 2;
  }
  try {
    return Serve(dir, cards, bare);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zor-cardsim: %s\n", e.what());
    return 1;
  }
}
