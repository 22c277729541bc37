/*
 * Answers card requests for two kinds of integer tables and for point-time packet systems out of
 * host memory. The constructor registers a handler per command; a handler decodes the request
 * words in order, works on the maps in State and returns the answer words. One mutex covers both
 * the handlers and the query methods, which hand out copies. A table or system has to be set up by
 * its own command before chunks or points fit into it.
 */
#include "comppt_model.h"

#include <algorithm>

#include "words.h"

namespace zor::sim {

namespace {

// Status of a request the model cannot serve (an unknown table or system,
// a chunk outside its table).
constexpr uint32_t kRefused = 1;

// Request words after the command word, read in order; past the end: 0.
class Reader {
 public:
  explicit Reader(const std::vector<uint16_t>& w) : w_(w) {}
  uint16_t U16() { return Take(1, WordAt(w_, pos_)); }
  uint32_t U32() { return Take(2, U32At(w_, pos_)); }
  double F64() { return Take(4, F64At(w_, pos_)); }

 private:
  // The argument is decoded at the old pos_ before this body moves it on: at pos_ 2, U32 reads
  // words 2 and 3 and leaves pos_ at 4.
  template <class T>
  T Take(size_t words, T value) {
    pos_ += words;
    return value;
  }
  const std::vector<uint16_t>& w_;
  size_t pos_ = 1;
};

// A case added to Serve is reached only if its command is listed here too.
constexpr uint16_t kCommands[] = {0x5000, 0x5001, 0x5002, 0x5003, 0x5020, 0x5021, 0x5022, 0x5023,
                                  0x3000, 0x3001, 0x3002, 0x3010, 0x3011, 0x3020, 0x3030, 0x3031,
                                  0x3032, 0x3040, 0x3041, 0x3044};

}  // namespace

// Held by shared_ptr in every registered handler, so the tables stay valid for the card even after
// the model object is gone.
struct CompPtModel::State {
  struct System {
    std::vector<uint16_t> axes;
    uint16_t incMode = 0;
    bool running = false;
    // Position of the last accepted point, one entry per axis; clearing the queue leaves it alone.
    std::vector<double> lastPos;
    std::vector<std::vector<double>> points;
  };
  DspAnswer Serve(const DspRequest& r);

  PtPackSystemSetup setup_;
  std::mutex mu_;
  std::map<uint16_t, std::vector<std::pair<int32_t, int32_t>>> screw_;
  std::map<uint16_t, std::vector<int32_t>> tables_;
  std::map<uint16_t, System> systems_;
};

CompPtModel::CompPtModel(VirtualCard& card, PtPackSystemSetup setup) : state_(std::make_shared<State>()) {
  state_->setup_ = setup;
  for (uint16_t cmd : kCommands) {
    card.OnDsp(cmd, [state = state_](const DspRequest& r) { return state->Serve(r); });
  }
}

DspAnswer CompPtModel::State::Serve(const DspRequest& r) {
  std::lock_guard lock(mu_);
  Reader in(r.words);
  DspAnswer out;
  const uint16_t id = in.U16();
  switch (r.command) {
    case 0x5000: {  // a screw table of cnt pairs
      // Signed, so 0xFFFF reads as -1 and is refused before screw_[id] can create an entry. A
      // repeated set-up zeroes the old pairs.
      const auto cnt = static_cast<int16_t>(in.U16());
      if (cnt < 0) return {kRefused, {}};
      screw_[id].assign(static_cast<size_t>(cnt), {0, 0});
      break;
    }
    case 0x5020:
      tables_[id].assign(in.U32(), 0);
      break;
    case 0x5002:
    case 0x5003: {  // chunks: start and n
      auto& t = screw_[id];
      const uint16_t start = in.U16(), n = in.U16();
      if (size_t{start} + n > t.size()) return {kRefused, {}};
      for (size_t k = start; k < size_t{start} + n; ++k) {
        if (r.command == 0x5002) {
          t[k].first = static_cast<int32_t>(in.U32());
          t[k].second = static_cast<int32_t>(in.U32());
        } else {
          PutU32(out.words, static_cast<uint32_t>(t[k].first));
          PutU32(out.words, static_cast<uint32_t>(t[k].second));
        }
      }
      break;
    }
    case 0x5022:
    case 0x5023: {
      auto& t = tables_[id];
      const uint32_t start = in.U32();
      const uint16_t n = in.U16();
      // Widened before adding: with a 64-bit size_t, start 0xFFFFFFFF and n 2 cannot wrap to 1 and
      // pass the check.
      if (size_t{start} + n > t.size()) return {kRefused, {}};
      for (size_t k = start; k < size_t{start} + n; ++k) {
        if (r.command == 0x5022) t[k] = static_cast<int32_t>(in.U32());
        else PutU32(out.words, static_cast<uint32_t>(t[k]));
      }
      break;
    }
    case 0x5001:
      out.words.push_back(static_cast<uint16_t>(screw_[id].size()));
      break;
    case 0x5021:
      PutU32(out.words, static_cast<uint32_t>(tables_[id].size()));
      break;
    case 0x3000: {  // a system of maxAxNum axes
      const auto n = static_cast<int16_t>(in.U16());
      System s;
      // A count of -1 gives no axes; 20 gives 16 and leaves the other words unread.
      for (int k = 0; k < std::clamp<int>(n, 0, 16); ++k) s.axes.push_back(in.U16());
      s.lastPos.assign(s.axes.size(), 0.0);
      // Replaces an existing system whole, dropping its queue, mode and running flag.
      systems_[id] = s;
      break;
    }
    default: {
      auto it = systems_.find(id);
      if (it == systems_.end()) return {kRefused, {}};
      System& s = it->second;
      const size_t axes = s.axes.size();
      switch (r.command) {
        // Ends the life of s as well; nothing after the switch may use it.
        case 0x3001: systems_.erase(it); break;
        case 0x3010: s.incMode = in.U16(); break;
        case 0x3011: out.words.push_back(s.incMode); break;
        case 0x3002:
          out.words.push_back(static_cast<uint16_t>(setup_.capacity - s.points.size()));
          out.words.push_back(static_cast<uint16_t>(axes));
          out.words.push_back(s.incMode);
          for (size_t k = 0; k < axes; ++k) {
            PutF64(out.words, setup_.velLimit);
            PutF64(out.words, s.lastPos[k]);
          }
          break;
        case 0x3044:  // at rest until started
          out.words.push_back(static_cast<uint16_t>(axes));
          for (size_t k = 0; k < axes; ++k) PutF64(out.words, 0.0);
          break;
        case 0x3020: {  // a frame: T, count, then type and positions per point
          // T is not kept, but must be read to bring the reader to the count.
          in.F64();
          const uint16_t n = in.U16();
          // Checked before storing anything, so a frame is taken whole or not at all: with
          // capacity 256 and 250 queued, 6 points fit and 10 are refused.
          if (s.points.size() + n > setup_.capacity) return {kRefused, {}};
          for (uint16_t j = 0; j < n; ++j) {
            in.U16();
            std::vector<double> p;
            for (size_t k = 0; k < axes; ++k) p.push_back(in.F64());
            s.lastPos = p;
            s.points.push_back(p);
          }
          break;
        }
        // Only the flag changes; running consumes no points, so free space returns only through a
        // clear or a new set-up.
        case 0x3030: s.running = true; break;
        case 0x3031: s.running = false; break;
        case 0x3032: s.points.clear(); break;
        case 0x3040: out.words.push_back(static_cast<uint16_t>(setup_.capacity - s.points.size())); break;
        case 0x3041: out.words.push_back(s.running ? 1 : 0); break;
        default: break;
      }
    }
  }
  return out;
}

std::vector<std::pair<int32_t, int32_t>> CompPtModel::ScrewTable(uint16_t tableId) const {
  std::lock_guard lock(state_->mu_);
  auto it = state_->screw_.find(tableId);
  return it == state_->screw_.end() ? std::vector<std::pair<int32_t, int32_t>>{} : it->second;
}
std::vector<int32_t> CompPtModel::Table(uint16_t tableId) const {
  std::lock_guard lock(state_->mu_);
  auto it = state_->tables_.find(tableId);
  return it == state_->tables_.end() ? std::vector<int32_t>{} : it->second;
}
// Takes no lock itself: Points locks the same non-recursive mutex, and locking twice would
// deadlock.
size_t CompPtModel::QueuedPoints(uint16_t sysNo) const { return Points(sysNo).size(); }
std::vector<std::vector<double>> CompPtModel::Points(uint16_t sysNo) const {
  std::lock_guard lock(state_->mu_);
  auto it = state_->systems_.find(sysNo);
  return it == state_->systems_.end() ? std::vector<std::vector<double>>{} : it->second.points;
}

}  // namespace zor::sim
