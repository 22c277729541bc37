#include "ecat_network.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "zor/zor_ecat.h"

namespace zor::sim {

// Differs from the default layout in its request bases, mailbox and status area. With armBase
// other than 0x200 the card-wide services are not installed, and hwConfig false leaves out the
// board requests.
EcatNetworkLayout EcatNetworkLayout::SecondMaster() {
  EcatNetworkLayout s;
  s.armBase = 0x400;
  s.dspMailbox = 1;
  s.dspBase = 0x300;
  s.dspReset = 0x244;
  s.dspCycleMode = 0x241;
  s.masterInfoWords = 13;
  s.slaveInfoWords = 9;
  s.statusArea = bar0::kEcatStatus[1];
  s.hwConfig = false;
  return s;
}

// Everything the handlers share. The helpers below take no lock themselves: the handlers call them
// with mu held, and the constructor calls ShowStatus before a handler exists.
struct EcatNetwork::State {
  VirtualCard* card = nullptr;
  EcatNetworkLayout layout;
  mutable std::mutex mu;
  // Idle, the phase before any start or stop request, reports the last master state, as if the
  // scan had already finished.
  enum Phase { Idle, Stopped, Scanning } phase = Idle;
  size_t stateReads = 0;
  size_t boardReads = 0;
  bool dspRunning = false;
  uint16_t pdolen = 0;
  std::map<uint32_t, int> fetches;
  std::map<uint16_t, std::vector<uint8_t>> foe;
  std::map<uint32_t, uint8_t> shm;
  std::array<std::vector<uint8_t>, 2> image;  // input, output

  uint32_t StatusNow() const {
    switch (phase) {
      case Stopped: return 0;
      // Stays on the last entry once the reads run past the list: {0, 0, 6} gives 0, 0, 6, 6 and
      // so on. The list must not be empty, or size() - 1 would wrap; the constructor sees to that.
      case Scanning: return layout.masterStates[std::min(stateReads, layout.masterStates.size() - 1)];
      default: return layout.masterStates.back();
    }
  }
  void ShowStatus() {
    card->Write32(layout.statusArea, StatusNow());
    card->Write32(layout.statusArea + 4, layout.errCode);
  }
  int16_t AxisCount() const {
    // A count given in the layout wins over the sum of the slaves' axes, so the two can be made to
    // disagree.
    if (layout.reportAxisCnt) return *layout.reportAxisCnt;
    int n = 0;
    for (const auto& s : layout.slaves) n += s.axes;
    return static_cast<int16_t>(n);
  }
  const EcatSlaveLayout* Slave(uint32_t s) const { return s < layout.slaves.size() ? &layout.slaves[s] : nullptr; }
};

namespace {

using StatePtr = std::shared_ptr<EcatNetwork::State>;

uint32_t Pack(int16_t high, int16_t low) {
  // Going through uint16_t stops a negative low half from spreading its sign into the high half:
  // Pack(1, -1) is 0x0001FFFF.
  return (static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16) | static_cast<uint16_t>(low);
}

template <class Words>
ArmAnswer ModuleAnswer(uint32_t index, const Words* rec) {
  // The index is echoed even when there is no such record, so an answer of one word means nothing
  // was found.
  ArmAnswer a;
  a.words.push_back(index);
  if (rec != nullptr) {
    for (const uint16_t w : *rec) a.words.push_back(w);
  }
  return a;
}

template <class V>
const typename V::value_type* At(const V& v, uint32_t k) {
  // The pointer leads into the layout's own vector, so it is used while the lock is held and not
  // kept.
  return k < v.size() ? &v[k] : nullptr;
}

void InstallMaster(VirtualCard& card, const StatePtr& st) {
  const EcatNetworkLayout& layout = st->layout;
  const uint32_t b = layout.armBase;
  // Wraps a handler so that it runs under the lock and its request is counted. The count is kept
  // by offset without armBase, so Fetches takes the same offset for either master. The mutex is
  // not recursive, so fn must not lock it again.
  auto on = [&](uint32_t offset, auto fn) {
    card.OnArm(b + offset, [st, offset, fn](const ArmRequest& r) {
      std::lock_guard<std::mutex> lock(st->mu);
      ++st->fetches[offset];
      return fn(*st, r);
    });
  };
  auto onUpload = [&](uint32_t offset, auto fn) {
    card.OnArmUpload(b + offset, [st, offset, fn](const ArmRequest& r) {
      std::lock_guard<std::mutex> lock(st->mu);
      ++st->fetches[offset];
      return fn(*st, r);
    });
  };
  using S = EcatNetwork::State;
  // Starting again in the middle of a scan goes back to the first state, because the read count is
  // reset.
  on(0x00, [](S& s, const ArmRequest&) {
    s.phase = S::Scanning;
    s.stateReads = 0;
    s.ShowStatus();
    return ArmAnswer{};
  });
  on(0x01, [](S& s, const ArmRequest&) {
    s.phase = S::Stopped;
    s.ShowStatus();
    return ArmAnswer{};
  });
  on(0x10, [](S& s, const ArmRequest&) {
    // The answer is taken before the count moves on, and the status area is rewritten after it, so
    // the area already shows what the next poll will answer. With {0, 0, 6} the second poll
    // answers 0 and leaves 6 in the area.
    const uint32_t sts = s.StatusNow();
    if (s.phase == S::Scanning) ++s.stateReads;
    s.ShowStatus();
    return ArmAnswer{0, {sts}, {}};
  });
  on(0x11, [](S& s, const ArmRequest&) {
    const EcatNetworkLayout& n = s.layout;
    const auto count = [](size_t v) { return static_cast<uint32_t>(v); };
    ArmAnswer a;
    // The host reads these words by position, so their order matters. Input and output totals
    // share a word, inputs high: 16 and 16 give 0x00100010. The slave and extension record counts
    // can be overridden by the layout.
    a.words = {n.cycleTime,
               n.hwBits == 0x5 ? 0u : (n.hwBits == 0x1 ? 1u : 2u),
               n.aliasMode,
               n.pdolen,
               static_cast<uint16_t>(n.reportSlaveCnt.value_or(static_cast<int16_t>(n.slaves.size()))),
               static_cast<uint16_t>(s.AxisCount()),
               count(n.dioModules.size()),
               count(n.aioModules.size()),
               count(n.regModules.size()),
               Pack(n.di, n.dout),
               Pack(n.ai, n.ao),
               Pack(n.regIn, n.regOut),
               static_cast<uint16_t>(n.reportExtRecCnt.value_or(static_cast<int16_t>(n.extRecords.size())))};
    return a;
  });
  on(0x12, [](S& s, const ArmRequest& r) {
    ArmAnswer a;
    const uint32_t k = r.data[1];
    a.words.push_back(k);
    // A slave index past the end answers with the index alone. The reserved word goes in the
    // middle of the record, so leaving it out for a short slaveInfoWords moves the words after it
    // up by one. A station of 0 is replaced by 0x1001 plus the index, so slave 2 reports 0x1003.
    if (const EcatSlaveLayout* sl = s.Slave(k)) {
      a.words.insert(a.words.end(), {sl->devType, sl->vendorId, sl->productCode, sl->revisionNo});
      if (s.layout.slaveInfoWords >= 10) a.words.push_back(sl->reserved);
      a.words.insert(a.words.end(), {static_cast<uint16_t>(sl->axes),
                                     sl->actStation != 0 ? sl->actStation : static_cast<uint32_t>(0x1001 + k),
                                     sl->aliasNo});
    }
    return a;
  });
  onUpload(0x13, [](S& s, const ArmRequest& r) {
    ArmAnswer a;
    // Zeroed first, so an unknown slave uploads a full-sized record with active 0, and the lengths
    // summed below start from 0.
    TEcatSlaveEcfg e{};
    if (const EcatSlaveLayout* sl = s.Slave(r.data[1])) {
      e.active = 1;
      e.sl_idx = static_cast<uint16_t>(r.data[1]);
      e.rxPdoOfs = sl->rxPdoOfs;
      e.txPdoOfs = sl->txPdoOfs;
      const auto fill = [](const std::vector<EcatPdoEntry>& in, TEcatPdoEntry* out, uint16_t* cnt, uint16_t* len) {
        *cnt = static_cast<uint16_t>(std::min<size_t>(in.size(), ZOR_ECAT_PDO_ENTRY_MAX));
        for (size_t k = 0; k < *cnt; ++k) {
          out[k] = {in[k].index, in[k].subIndex, in[k].dataType, in[k].bitOffset, 0, in[k].bitLength, 0};
          *len = static_cast<uint16_t>(*len + in[k].bitLength);
        }
      };
      fill(sl->rxPdo, e.rxPdo, &e.rxPdoCnt, &e.rxPdoLen);
      fill(sl->txPdo, e.txPdo, &e.txPdoCnt, &e.txPdoLen);
    }
    a.upload.resize(sizeof e);
    std::memcpy(a.upload.data(), &e, sizeof e);
    return a;
  });
  on(0x18, [](S& s, const ArmRequest&) { return ArmAnswer{0, {s.layout.errCode}, {}}; });
  on(0x19, [](S& s, const ArmRequest& r) {
    ArmAnswer a;
    a.words.push_back(r.data[1]);
    if (const EcatSlaveLayout* sl = s.Slave(r.data[1])) a.words.insert(a.words.end(), sl->state.begin(), sl->state.end());
    return a;
  });
  onUpload(0x28, [](S& s, const ArmRequest& r) {
    const uint32_t k = r.data[1];
    std::array<uint16_t, 34> rec{};
    if (const auto* given = At(s.layout.axisRecords, k)) {
      rec = *given;
    } else {
      // Without a given record each word tells its axis and place, so a mix-up shows in the
      // values: axis 2, word 5 is 0x0205.
      for (size_t w = 0; w < rec.size(); ++w) rec[w] = static_cast<uint16_t>(k * 0x100 + w);
    }
    ArmAnswer a;
    a.upload.resize(sizeof rec);
    std::memcpy(a.upload.data(), rec.data(), sizeof rec);
    return a;
  });
  on(0x29, [](S& s, const ArmRequest& r) { return ModuleAnswer(r.data[1], At(s.layout.dioModules, r.data[1])); });
  on(0x2A, [](S& s, const ArmRequest& r) { return ModuleAnswer(r.data[1], At(s.layout.aioModules, r.data[1])); });
  on(0x2B, [](S& s, const ArmRequest& r) { return ModuleAnswer(r.data[1], At(s.layout.regModules, r.data[1])); });
  on(0x2C, [](S& s, const ArmRequest& r) { return ModuleAnswer(r.data[1], At(s.layout.extRecords, r.data[1])); });
  on(0x34, [](S& s, const ArmRequest& r) {
    const EcatSlaveLayout* sl = s.Slave(r.data[1]);
    return sl ? ArmAnswer{0, {r.data[1], sl->eepromAlias}, {}} : ArmAnswer{1, {}, {}};
  });
  on(0x35, [](S& s, const ArmRequest& r) {
    if (r.data[1] >= s.layout.slaves.size()) return ArmAnswer{1, {}, {}};
    // Changes the State's copy of the layout, so a later 0x34 read returns the new alias. The
    // aliasNo reported by 0x12 is a separate field and stays as it was.
    s.layout.slaves[r.data[1]].eepromAlias = r.data[2];
    return ArmAnswer{};
  });
  // Registers: the read names the slave in word 1 (first master) or 2.
  on(0x38, [](S& s, const ArmRequest& r) {
    const uint32_t slave = s.layout.armBase == 0x200 ? r.data[1] : r.data[2];
    const EcatSlaveLayout* sl = s.Slave(slave);
    // At most 16 bytes are copied, which is what the four zero words after the echoed request can
    // hold.
    const uint32_t ofs = r.data[3], len = std::min<uint32_t>(r.data[4], 16);
    if (sl == nullptr || ofs + len > sl->registers.size()) return ArmAnswer{1, {}, {}};
    ArmAnswer a;
    a.words = {r.data[1], r.data[2], r.data[3], r.data[4], 0, 0, 0, 0};
    std::memcpy(&a.words[4], sl->registers.data() + ofs, len);
    return a;
  });
  on(0x39, [](S& s, const ArmRequest& r) {
    // Unlike the read, the write takes the slave from word 2 for both masters.
    const uint32_t ofs = r.data[3], len = std::min<uint32_t>(r.data[4], 16);
    if (r.data[2] >= s.layout.slaves.size() || ofs + len > 0x1000) return ArmAnswer{1, {}, {}};
    std::memcpy(s.layout.slaves[r.data[2]].registers.data() + ofs, &r.data[5], len);
    return ArmAnswer{};
  });
  onUpload(0x08, [](S& s, const ArmRequest& r) {
    ArmAnswer a;
    // Bytes never written read as 0, and checking with count first keeps the read from adding
    // entries to the map.
    for (uint32_t k = 0; k < r.data[2]; ++k) a.upload.push_back(s.shm.count(r.data[1] + k) ? s.shm[r.data[1] + k] : 0);
    return a;
  });
  on(0x09, [](S& s, const ArmRequest& r) {
    for (size_t k = 0; k < r.bulk.size(); ++k) s.shm[r.data[1] + static_cast<uint32_t>(k)] = r.bulk[k];
    return ArmAnswer{};
  });
}

// The process image: reads name (offset, size, area), writes (offset, size)
// and the bytes in words, low byte first; a transfer outside the image is
// refused with status 1.
void InstallImage(VirtualCard& card, const StatePtr& st) {
  const EcatNetworkLayout& layout = st->layout;
  // Both areas get their full size before the handlers exist, since those index into them without
  // checking the vectors.
  for (auto& area : st->image) area.assign(EcatNetworkLayout::kImageBytes, 0);
  const auto fits = [](const DspRequest& r, size_t words) {
    // The word count is tested first because words 1 and 2 are read next, so callers must ask for
    // at least 3 words.
    return r.words.size() >= words && size_t{r.words[1]} + r.words[2] <= EcatNetworkLayout::kImageBytes;
  };
  card.OnDsp(static_cast<uint16_t>(layout.dspBase + 0x70), [st, fits](const DspRequest& r) {
    std::lock_guard<std::mutex> lock(st->mu);
    // Word 3 picks the area, 0 for inputs and 1 for outputs.
    if (!fits(r, 4) || r.words[3] > 1) return DspAnswer{1, {}};
    const uint8_t* bytes = st->image[r.words[3]].data() + r.words[1];
    DspAnswer a;
    for (size_t k = 0; k < r.words[2]; k += 2) {
      // An odd size fills the last high byte with 0: 3 bytes come back as 2 words.
      const uint16_t high = k + 1 < r.words[2] ? bytes[k + 1] : 0;
      a.words.push_back(static_cast<uint16_t>(bytes[k] | high << 8));
    }
    return a;
  }, layout.dspMailbox);
  card.OnDsp(static_cast<uint16_t>(layout.dspBase + 0x71), [st, fits](const DspRequest& r) {
    std::lock_guard<std::mutex> lock(st->mu);
    // The size is read ahead of the check because the number of words required depends on it: 3
    // bytes need 3 + 2 = 5 words.
    const size_t size = r.words.size() >= 3 ? r.words[2] : 0;
    if (!fits(r, 3 + (size + 1) / 2)) return DspAnswer{1, {}};
    for (size_t k = 0; k < size; ++k) {
      const uint8_t b = static_cast<uint8_t>(r.words[3 + k / 2] >> (k % 2 * 8));
      st->image[1][r.words[1] + k] = b;
      st->image[0][r.words[1] + k] = b;  // wired back
    }
    return DspAnswer{};
  }, layout.dspMailbox);
}

void InstallDsp(VirtualCard& card, const StatePtr& st) {
  const EcatNetworkLayout& layout = st->layout;
  const int mb = layout.dspMailbox;
  card.OnDsp(layout.dspReset, [st](const DspRequest&) {
    std::lock_guard<std::mutex> lock(st->mu);
    st->dspRunning = false;
    return DspAnswer{};
  }, mb);
  card.OnDsp(static_cast<uint16_t>(layout.dspBase + 0x11), [st](const DspRequest& r) {
    std::lock_guard<std::mutex> lock(st->mu);
    st->dspRunning = true;
    st->pdolen = r.words.size() > 1 ? r.words[1] : 0;
    return DspAnswer{};
  }, mb);
  card.OnDsp(static_cast<uint16_t>(layout.dspBase + 0x15), [st](const DspRequest&) {
    std::lock_guard<std::mutex> lock(st->mu);
    return DspAnswer{0, {static_cast<uint16_t>(st->dspRunning ? 1 : 0), 0}};
  }, mb);
  // The cycle and mode, and the records the scan downloads (axes, digital,
  // analog and register modules, extensions): taken, not kept.
  const auto taken = [](const DspRequest&) { return DspAnswer{}; };
  card.OnDsp(layout.dspCycleMode, taken, mb);
  for (uint16_t offset = 0; offset <= 8; offset += 2) card.OnDsp(static_cast<uint16_t>(layout.dspBase + offset), taken, mb);
  if (layout.imageLoopback) InstallImage(card, st);
  if (!layout.hwConfig) return;
  card.OnDsp(0x0401, [st](const DspRequest&) {
    std::lock_guard<std::mutex> lock(st->mu);
    const auto& b = st->layout.boardStates;
    const uint16_t v = b[std::min(st->boardReads++, b.size() - 1)];
    return DspAnswer{0, {v}};
  });
  card.OnArm(0x0109, [st](const ArmRequest&) {
    return ArmAnswer{0, {st->layout.cycle, st->layout.hwBits}, {}};
  });
}

// Card services the network brings: FoE, the log.
void InstallServices(VirtualCard& card, const StatePtr& st) {
  // These request numbers are not offset from armBase, so just the network based at 0x200 answers
  // them.
  if (st->layout.armBase != 0x200) return;
  card.OnArm(0x0261, [st](const ArmRequest& r) {
    std::lock_guard<std::mutex> lock(st->mu);
    // A new download for the same slave replaces the earlier file as a whole.
    st->foe[static_cast<uint16_t>(r.data[1])] = r.bulk;
    return ArmAnswer{};
  });
  card.OnArm(0x0262, [st](const ArmRequest& r) {
    std::lock_guard<std::mutex> lock(st->mu);
    const auto it = st->foe.find(static_cast<uint16_t>(r.data[1]));
    // A slave that was sent no file reports size 0 rather than an error.
    const uint32_t n = it == st->foe.end() ? 0 : static_cast<uint32_t>(it->second.size());
    return ArmAnswer{0, {r.data[1], n, n, 100}, {}};
  });
  card.OnArm(0x0100, [st](const ArmRequest& r) {
    // The log's size is given for selector 1 alone; other selectors answer 0. The log is fixed
    // after construction, so it is read without the lock.
    const uint32_t n = r.data[1] == 1 ? static_cast<uint32_t>(st->layout.log.size()) : 0;
    return ArmAnswer{0, {r.data[1], n}, {}};
  });
  card.OnArmUpload(0x0104, [st](const ArmRequest&) { return ArmAnswer{0, {}, st->layout.log}; });
}

}  // namespace

EcatNetwork::EcatNetwork(VirtualCard& card, EcatNetworkLayout layout) : state_(std::make_shared<State>()) {
  // Empty lists get one entry here, before ShowStatus and the handlers rely on there being a last
  // one.
  if (layout.masterStates.empty()) layout.masterStates = {0};
  if (layout.boardStates.empty()) layout.boardStates = {2};
  // A plain pointer that the handlers keep using, so the State does not keep the card alive. It
  // and the layout must be set before ShowStatus, which uses both.
  state_->card = &card;
  state_->layout = std::move(layout);
  state_->ShowStatus();
  InstallMaster(card, state_);
  InstallDsp(card, state_);
  InstallServices(card, state_);
}

bool EcatNetwork::DspRunning() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return state_->dspRunning;
}
uint16_t EcatNetwork::StartedPdolen() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return state_->pdolen;
}
int EcatNetwork::Fetches(uint32_t offset) const {
  std::lock_guard<std::mutex> lock(state_->mu);
  // Looked up with find so that asking about an offset never requested gives 0 without adding an
  // entry. DSP requests and the card-wide services are not counted.
  const auto it = state_->fetches.find(offset);
  return it == state_->fetches.end() ? 0 : it->second;
}
std::vector<uint8_t> EcatNetwork::FoeFile(uint16_t slave) const {
  std::lock_guard<std::mutex> lock(state_->mu);
  const auto it = state_->foe.find(slave);
  // An empty result means either that no file was sent or that an empty one was.
  return it == state_->foe.end() ? std::vector<uint8_t>{} : it->second;
}
std::vector<uint8_t> EcatNetwork::Shm(uint32_t addr, uint32_t n) const {
  std::lock_guard<std::mutex> lock(state_->mu);
  std::vector<uint8_t> out;
  for (uint32_t k = 0; k < n; ++k) out.push_back(state_->shm.count(addr + k) ? state_->shm[addr + k] : 0);
  return out;
}

}  // namespace zor::sim
