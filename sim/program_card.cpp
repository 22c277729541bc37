/*
 * Keeps what the host downloads or sets and answers later queries from those tables. One handler,
 * Serve, takes every registered Dsp command, strips the command code and passes the rest to one of
 * three methods chosen by command range. Those methods share the tables and take no lock
 * themselves, since Serve holds the mutex for the whole request. Downloads depend on order: an
 * instruction goes to the function added last, and a description to the instruction added last.
 */
#include "program_card.h"

#include <algorithm>

#include "words.h"

namespace zor::sim {

namespace {

constexpr uint32_t kBadRequest = 0x21;  // the status for a request the card cannot place

}  // namespace

// The handlers capture this, so the object must outlive the card's use of them. A command missing
// from these lists never reaches Serve, even if a switch below has a case for it.
ProgramCard::ProgramCard(VirtualCard& card) {
  std::vector<uint16_t> cmds;
  for (uint16_t c = 0x8000; c <= 0x8007; ++c) cmds.push_back(c);
  for (uint16_t c : {0x8010, 0x8011}) cmds.push_back(c);
  for (uint16_t base : {0x8020, 0x8030, 0x8040, 0x8050}) {
    for (uint16_t k = 0; k <= 6; ++k) cmds.push_back(static_cast<uint16_t>(base + k));
  }
  for (uint16_t c = 0x4100; c <= 0x410F; ++c) cmds.push_back(c);
  for (uint16_t c = 0x2800; c <= 0x280B; ++c) cmds.push_back(c);
  for (uint16_t c = 0x2810; c <= 0x2812; ++c) cmds.push_back(c);
  for (uint16_t c : cmds) card.OnDsp(c, [this](const DspRequest& r) { return Serve(r); });
}

std::vector<ProgramCard::Function> ProgramCard::Program() const {
  std::lock_guard<std::mutex> l(mu_);
  return program_;
}
// An unknown thread yields default values without being added to the map, unlike the requests
// below, which create it through operator[].
ProgramCard::Thread ProgramCard::ThreadState(uint16_t thread) const {
  std::lock_guard<std::mutex> l(mu_);
  const auto it = threads_.find(thread);
  return it == threads_.end() ? Thread{} : it->second;
}

DspAnswer ProgramCard::Serve(const DspRequest& req) {
  std::lock_guard<std::mutex> l(mu_);
  const std::vector<uint16_t> w = WordsFrom(req.words, 1);  // after the command code
  // The tests run from the highest range down; in another order the lower bound 0x4100 would also
  // catch the 0x8000 commands.
  if (req.command >= 0x8000) return ServeProgram(req.command, w);
  if (req.command >= 0x4100) return ServeEvent(req.command, w);
  return ServeList(req.command, w);
}

DspAnswer ProgramCard::ServeProgram(uint16_t cmd, const std::vector<uint16_t>& w) {
  switch (cmd) {
    case 0x8000:
      program_.clear();
      return {};
    case 0x8001:
      program_.push_back(Function{WordAt(w, 0), WordAt(w, 1), {}});
      return {};
    case 0x8002: {
      // An instruction needs a function to belong to, so 0x8002 before any 0x8001 is refused.
      if (program_.empty()) return {kBadRequest, {}};
      auto& instrs = program_.back().instrs;
      // A first word of 1 starts a new instruction with its code; any other value sets the
      // description of the latest one, and is dropped if there is none.
      if (WordAt(w, 0) == 1) instrs.push_back(Instr{WordsFrom(w, 1), {}});
      else if (!instrs.empty()) instrs.back().desc = WordsFrom(w, 1);
      return {};
    }
    case 0x8003: {
      Thread& t = threads_[WordAt(w, 0)];
      t.funId = WordAt(w, 1);
      t.page = WordAt(w, 2);
      return {};
    }
    case 0x8004: {
      Thread& t = threads_[WordAt(w, 0)];
      t.mode = WordAt(w, 1);
      // The third word depends on the mode: a line for 3, a period for 5. Other modes leave the
      // values of earlier requests standing.
      if (t.mode == 3) t.line = WordAt(w, 2);
      if (t.mode == 5) t.period = WordAt(w, 2), t.priority = WordAt(w, 3);
      return {};
    }
    case 0x8005: {
      const Thread& t = threads_[WordAt(w, 0)];
      std::vector<uint16_t> a(20, 0);
      // The line is the last one requested by mode 3, not a position reached, because nothing
      // executes.
      a[8] = t.line;
      a[9] = t.mode == 0 ? 0 : 1;
      a[15] = 1;  // an int result of 0
      return {0, a};
    }
    case 0x8006: {
      std::vector<uint16_t> a{threads_[WordAt(w, 0)].period};
      PutU32(a, 0);
      PutU32(a, 0);
      return {0, a};
    }
    case 0x8007: return {0, {0, 0, 0, 0}};
    case 0x8010:
    case 0x8011: {
      const auto page = static_cast<int16_t>(WordAt(w, 0));
      const uint16_t id = WordAt(w, 1), count = WordAt(w, 2);
      std::vector<uint16_t> a;
      for (uint16_t k = 0; k < count; ++k) {
        // Page -1 maps to 0 in the upper half, so page -1, slot 5 has key 0x00005 and page 0, slot
        // 5 has 0x10005. The slot number wraps at 16 bits and so cannot spill into the next page.
        const uint32_t key = static_cast<uint32_t>(page + 1) << 16 | static_cast<uint16_t>(id + k);
        std::vector<uint16_t>& slot = vars_[key];
        // A slot that was never written reads as four zero words.
        slot.resize(4, 0);
        for (size_t j = 0; j < 4; ++j) {
          // Values start at word 3, four words per slot, so the second slot (k = 1) is taken from
          // words 7 to 10.
          if (cmd == 0x8010) slot[j] = WordAt(w, 3 + 4 * k + j);
          else a.push_back(slot[j]);
        }
      }
      return {0, a};
    }
    case 0x8020:
      // Removes the thread's bindings of every kind. This case returns before the second switch,
      // so 0x8020 is never taken for a bind of kind 0.
      std::erase_if(bindings_, [&](const Binding& b) { return b.thread == WordAt(w, 0); });
      return {};
    default: break;
  }
  // The low digit is the kind and the rest the operation: 0x8034 asks for the record of a kind 4
  // binding. Kind 0 is never stored, so 0x8030, 0x8040 and 0x8050 find nothing.
  const uint16_t kind = cmd & 0xF;
  // The result points into bindings_ and holds only until that vector changes; the caller's lock
  // covers this.
  const auto bound = [&](auto pred) {
    std::vector<const Binding*> out;
    for (const Binding& b : bindings_) {
      if (b.kind == kind && pred(b)) out.push_back(&b);
    }
    return out;
  };
  switch (cmd & 0xFFF0) {
    case 0x8020:
      // A variable has at most one binding, so a new bind replaces the old one whatever its thread
      // or kind.
      std::erase_if(bindings_, [&](const Binding& b) { return b.varId == WordAt(w, 1); });
      bindings_.push_back(Binding{WordAt(w, 0), WordAt(w, 1), kind, WordsFrom(w, 2)});
      return {};
    case 0x8030: {
      const auto found = bound([&](const Binding& b) { return b.varId == WordAt(w, 0); });
      if (found.empty()) return {kBadRequest, {}};
      std::vector<uint16_t> a = found[0]->record;
      if (kind == 3 || kind == 4) a.resize(a.size() + (kind == 3 ? 2 : 4), 0);  // the running values
      return {0, a};
    }
    case 0x8040: {
      const auto found = bound([&](const Binding& b) { return b.thread == WordAt(w, 0); });
      return {0, {static_cast<uint16_t>(found.size())}};
    }
    case 0x8050: {
      const auto found = bound([&](const Binding& b) { return b.thread == WordAt(w, 0); });
      // Word 2 is a position among the thread's bindings of this kind, counted from 0 in the order
      // they were bound.
      if (WordAt(w, 2) >= found.size()) return {kBadRequest, {}};
      const Binding& b = *found[WordAt(w, 2)];
      std::vector<uint16_t> a{b.varId};
      std::vector<uint16_t> r = b.record;
      if (kind == 4 && r.size() >= 13) {  // the listing moves the direction after the edge
        // Saved before the erase shifts the tail. A record r0 to r12 is listed as r0, r1, r10, r2
        // to r9, r11, r12.
        const uint16_t dir = r[10];
        r.erase(r.begin() + 10);
        r.insert(r.begin() + 2, dir);
      }
      a.insert(a.end(), r.begin(), r.end());
      return {0, a};
    }
    default: break;
  }
  return {};
}

DspAnswer ProgramCard::ServeEvent(uint16_t cmd, const std::vector<uint16_t>& w) {
  const uint16_t index = WordAt(w, 0), count = WordAt(w, 1);
  const auto clear = [&](auto& table) {
    // Counting in 32 bits lets a range cross the top: index 0xFFFF with count 2 clears 0xFFFF and
    // then 0, and the loop still ends.
    for (uint32_t k = index; k < uint32_t{index} + count; ++k) table.erase(static_cast<uint16_t>(k));
  };
  switch (cmd) {
    case 0x4100: events_[index] = WordsFrom(w, 1); return {};
    case 0x4101: tasks_[index] = WordsFrom(w, 1); return {};
    case 0x4102: links_[index] = WordsFrom(w, 2); return {};
    case 0x4103:
    case 0x4104: return {};
    case 0x4105: clear(events_); return {};
    case 0x4106: clear(tasks_); return {};
    case 0x4107: clear(links_); return {};
    case 0x4108:
      // Only the counter moves; the event need not exist, and no linked task is run.
      for (uint32_t k = index; k < uint32_t{index} + count; ++k) ++triggers_[static_cast<uint16_t>(k)];
      return {};
    case 0x4109: return {0, {static_cast<uint16_t>(events_.size())}};
    case 0x410A: {
      const auto it = events_.find(index);
      return it == events_.end() ? DspAnswer{kBadRequest, {}} : DspAnswer{0, it->second};
    }
    case 0x410B: return {0, {triggers_[index]}};
    case 0x410C: return {0, {static_cast<uint16_t>(tasks_.size())}};
    case 0x410D: {
      const auto it = tasks_.find(index);
      if (it == tasks_.end()) return {kBadRequest, {}};
      // The number of data words goes between type and data: a task stored as 2, 7, 9 is answered
      // as 2, 2, 7, 9.
      std::vector<uint16_t> a{WordAt(it->second, 0), static_cast<uint16_t>(it->second.size() - 1)};
      a.insert(a.end(), it->second.begin() + 1, it->second.end());
      return {0, a};
    }
    case 0x410E: return {0, {static_cast<uint16_t>(links_[index].size())}};
    default: return {0, {0}};  // 0x410F: every task done without fault
  }
}

DspAnswer ProgramCard::ServeList(uint16_t cmd, const std::vector<uint16_t>& w) {
  // Word 0 is the list number for every command here; a list comes into being with default values
  // when first named.
  CmdList& list = lists_[WordAt(w, 0)];
  switch (cmd) {
    case 0x2800: list.started = 1; return {};
    case 0x2801: list.started = 0; return {};
    case 0x2802: list.mode = WordAt(w, 1); return {};
    case 0x2803: return {0, {list.mode}};
    case 0x2804: {
      std::vector<uint16_t> a;
      // Reports the room left, not the fill: 24 entries answer 1000. The clamp keeps the unsigned
      // subtraction from wrapping.
      PutU32(a, kCmdListCapacity - static_cast<uint32_t>(std::min<size_t>(list.entries.size(), kCmdListCapacity)));
      return {0, a};
    }
    case 0x2805: {
      std::vector<uint16_t> a{list.started, 0};
      PutU32(a, 0);
      return {0, a};
    }
    case 0x2806: list.entries.clear(); return {};
    case 0x2808: list.loops = U32At(w, 1); return {};
    case 0x2809: {
      std::vector<uint16_t> a;
      PutU32(a, list.loops);
      PutU32(a, 0);
      return {0, a};
    }
    case 0x280A: list.priority = WordAt(w, 1); return {};
    case 0x280B: return {0, {list.priority}};
    case 0x2810:
    case 0x2811:
    case 0x2812:
      // A full list refuses the entry and keeps what it has, so the host must watch the free space
      // or clear the list.
      if (list.entries.size() >= kCmdListCapacity) return {kBadRequest, {}};
      list.entries.push_back(WordsFrom(w, 0));
      return {};
    default: return {};  // 0x2807: no error to clear
  }
}

}  // namespace zor::sim
