#include "demo_models.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "comppt_model.h"
#include "crd_buffer.h"
#include "ecat_network.h"
#include "program_card.h"
#include "words.h"

namespace zor::sim {

namespace {

// A tiny stand-in for the card's axes: a move arrives at once, a jog keeps
// its velocity until it is stopped.  Planned positions also go to the
// status area, as the card keeps them there.  Settings are kept and
// answered back.
struct AxisModel {
  std::mutex mu;
  double pos[64] = {};
  double target[64] = {};  // of the last point-to-point move
  double vel[64] = {};
  std::map<uint16_t, std::vector<uint16_t>> settings[64];  // by the setting's read command
};

// Axis settings: the words after the axis number as the set request brought
// them, answered by the read; a read before any set answers zeros.
struct AxisSetting {
  uint16_t set, get;
  size_t words;
};
constexpr AxisSetting kAxisSettings[] = {
    {0x500, 0x501, 1},     // active
    {0x502, 0x503, 28},    // maximum motion parameters: seven doubles
    {0x1000, 0x1001, 12},  // velocity, acceleration and deceleration of moves
};


void ScriptAxes(VirtualCard& vc) {
  // Per card; the handlers keep it.
  auto shared = std::make_shared<AxisModel>();
  auto axisOf = [](const DspRequest& r) { return WordAt(r.words, 1) & 63; };
  vc.OnDsp(0x1010, [&vc, axisOf, shared, &model = *shared](const DspRequest& r) {  // start a point-to-point move
    std::lock_guard lk(model.mu);
    const int ax = axisOf(r);
    model.pos[ax] = model.target[ax] = F64At(r.words, 2);
    vc.Write32(zor::bar0::kAxPrfPos + 4 * ax, static_cast<uint32_t>(static_cast<int32_t>(model.pos[ax])));
    vc.Write32(zor::bar0::kAxSts + 4 * ax, 0x0800);  // arrived
    return DspAnswer{};
  });
  vc.OnDsp(0x1020, [&vc, axisOf, shared, &model = *shared](const DspRequest& r) {  // start a jog
    std::lock_guard lk(model.mu);
    const int ax = axisOf(r);
    model.vel[ax] = F64At(r.words, 2);
    vc.Write32(zor::bar0::kAxSts + 4 * ax, 0x0400);  // moving
    return DspAnswer{};
  });
  vc.OnDsp(0x1022, [axisOf, shared, &model = *shared](const DspRequest& r) {  // a new jog velocity
    std::lock_guard lk(model.mu);
    model.vel[axisOf(r)] = F64At(r.words, 2);
    return DspAnswer{};
  });
  vc.OnDsp(0x552, [&vc, axisOf, shared, &model = *shared](const DspRequest& r) {  // stop
    std::lock_guard lk(model.mu);
    const int ax = axisOf(r);
    model.vel[ax] = 0;
    vc.Write32(zor::bar0::kAxSts + 4 * ax, 0x0800);
    return DspAnswer{};
  });
  auto read = [axisOf, shared, &model = *shared](const DspRequest& r, const double* values) {
    std::lock_guard lk(model.mu);
    const int ax = axisOf(r);
    const int count = static_cast<int16_t>(WordAt(r.words, 2));
    DspAnswer a;
    for (int k = 0; k < count && ax + k < 64; ++k) PutF64(a.words, values[ax + k]);
    return a;
  };
  vc.OnDsp(0x533, [read, &model = *shared](const DspRequest& r) { return read(r, model.pos); });  // planned positions
  vc.OnDsp(0x534, [read, &model = *shared](const DspRequest& r) { return read(r, model.vel); });  // planned velocities
  vc.OnDsp(0x531, [&vc, axisOf](const DspRequest& r) {  // status words, as the status area holds them
    const int ax = axisOf(r);
    const int count = static_cast<int16_t>(WordAt(r.words, 2));
    DspAnswer a;
    for (int k = 0; k < count && ax + k < 64; ++k) PutU32(a.words, vc.Read32(zor::bar0::kAxSts + 4 * (ax + k)));
    return a;
  });
  vc.OnDsp(0x1013, [axisOf, shared, &model = *shared](const DspRequest& r) {  // the move's target
    std::lock_guard lk(model.mu);
    DspAnswer a;
    PutF64(a.words, model.target[axisOf(r)]);
    return a;
  });
  for (const AxisSetting& s : kAxisSettings) {
    vc.OnDsp(s.set, [axisOf, s, shared, &model = *shared](const DspRequest& r) {
      std::lock_guard lk(model.mu);
      std::vector<uint16_t> words = WordsFrom(r.words, 2);
      words.resize(s.words);
      model.settings[axisOf(r)][s.get] = words;
      return DspAnswer{};
    });
    vc.OnDsp(s.get, [axisOf, s, shared, &model = *shared](const DspRequest& r) {
      std::lock_guard lk(model.mu);
      const auto& kept = model.settings[axisOf(r)];
      const auto it = kept.find(s.get);
      return DspAnswer{0, it != kept.end() ? it->second : std::vector<uint16_t>(s.words, 0)};
    });
  }
}

// A tiny stand-in for the card's side of the three families: it keeps what
// it is told and gives it back.
struct MotionModel {
  std::mutex mu;
  std::vector<uint16_t> ptpsPara;   // tgtVel, acc, dec as sent
  std::vector<uint16_t> gearParam;  // the record as sent
  uint32_t tablePoints[8] = {};
  uint32_t lastUserId = 0;
  uint16_t camTable = 0;
  uint16_t camRunning = 0;
  uint16_t gearRunning = 0;
};
constexpr uint32_t kTableCapacity = 1024;


void ScriptMotion(VirtualCard& vc) {
  // Per card; the handlers keep it.
  auto shared = std::make_shared<MotionModel>();
  // Ptps: the parameters come back as they went.
  vc.OnDsp(0x1053, [shared, &m = *shared](const DspRequest& r) {
    std::lock_guard lk(m.mu);
    m.ptpsPara = WordsFrom(r.words, 2);
    return DspAnswer{};
  });
  vc.OnDsp(0x105E, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    return DspAnswer{0, m.ptpsPara};
  });
  // Cam tables: a bulk request is tableId, a count and the points; the
  // user id of the last point loaded is the one the cam reports.
  vc.OnDsp(0x133A, [shared, &m = *shared](const DspRequest& r) {
    std::lock_guard lk(m.mu);
    const uint16_t table = WordAt(r.words, 1) & 7;
    const uint16_t n = WordAt(r.words, 2);
    if (m.tablePoints[table] + n > kTableCapacity) return DspAnswer{0x1234, {}};
    m.tablePoints[table] += n;
    // Each point: user id (2 words), type, master, slave and the floats of its type.
    size_t at = 3;
    for (uint16_t k = 0; k < n && at + 2 < r.words.size(); ++k) {
      m.lastUserId = U32At(r.words, at);
      const uint16_t type = WordAt(r.words, at + 2);
      at += 3 + 4 * (2 + (type == 0 ? 0 : type <= 3 ? 1 : type - 2));
    }
    return DspAnswer{};
  });
  vc.OnDsp(0x1330, [shared, &m = *shared](const DspRequest& r) {
    std::lock_guard lk(m.mu);
    m.tablePoints[WordAt(r.words, 1) & 7] = 0;
    return DspAnswer{};
  });
  vc.OnDsp(0x1331, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    const uint32_t space = kTableCapacity - m.tablePoints[m.camTable];
    return DspAnswer{0, {static_cast<uint16_t>(space), static_cast<uint16_t>(space >> 16)}};
  });
  vc.OnDsp(0x1303, [shared, &m = *shared](const DspRequest& r) {
    std::lock_guard lk(m.mu);
    m.camTable = WordAt(r.words, 2) & 7;
    return DspAnswer{};
  });
  vc.OnDsp(0x1304, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    m.camRunning = 1;
    return DspAnswer{};
  });
  vc.OnDsp(0x1305, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    m.camRunning = 0;
    return DspAnswer{};
  });
  vc.OnDsp(0x1306, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    return DspAnswer{0, {m.camRunning, m.camTable, static_cast<uint16_t>(m.lastUserId),
                         static_cast<uint16_t>(m.lastUserId >> 16)}};
  });
  // Gear: the record comes back in the order it went.
  vc.OnDsp(0x1101, [shared, &m = *shared](const DspRequest& r) {
    std::lock_guard lk(m.mu);
    m.gearParam = WordsFrom(r.words, 2);
    return DspAnswer{};
  });
  vc.OnDsp(0x1102, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    return DspAnswer{0, m.gearParam};
  });
  vc.OnDsp(0x1105, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    m.gearRunning = 1;
    return DspAnswer{};
  });
  vc.OnDsp(0x1106, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    m.gearRunning = 0;
    return DspAnswer{};
  });
  vc.OnDsp(0x1107, [shared, &m = *shared](const DspRequest&) {
    std::lock_guard lk(m.mu);
    return DspAnswer{0, {m.gearRunning, 0}};
  });
}

// The network: a two-axis and a three-axis drive and an I/O
// coupler with one digital module; the master needs two polls to scan.  The
// coupler's 16 outputs (0x7000:1) are wired back to its 16 inputs (0x6000:1)
// through the process image.
void InstallNetwork(VirtualCard& vc) {
  EcatNetworkLayout n;
  n.masterStates = {0, 0, 6};
  n.aliasMode = 1;
  n.di = 16, n.dout = 16;
  n.imageLoopback = true;
  EcatSlaveLayout coupler{.devType = 2, .vendorId = 0x0777, .productCode = 0x0010, .revisionNo = 1, .aliasNo = 200};
  coupler.rxPdo = {{0x7000, 1, 7, 0, 16}};
  coupler.txPdo = {{0x6000, 1, 7, 0, 16}};
  n.slaves = {
      EcatSlaveLayout{.devType = 1, .vendorId = 0x1A05, .productCode = 0x2002, .revisionNo = 3, .axes = 2,
                              .aliasNo = 101},
      EcatSlaveLayout{.devType = 1, .vendorId = 0x1A05, .productCode = 0x2003, .revisionNo = 3, .axes = 3,
                              .aliasNo = 102},
      coupler,
  };
  n.dioModules = {{2, 0, 16, 16, 0, 0, 0, 0}};
  EcatNetwork network(vc, n);  // the card's handlers keep the network
}

// The second master's network: one I/O coupler whose outputs are wired
// back to its inputs: a byte 0x7000:1 -> 0x6000:1, and a nibble in the high
// half of the next byte, 0x7000:2 -> 0x6000:2.
void InstallSecondNetwork(VirtualCard& vc) {
  EcatNetworkLayout n = EcatNetworkLayout::SecondMaster();
  n.masterStates = {0, 6};
  n.di = 12, n.dout = 12;
  n.pdolen = 4;
  n.imageLoopback = true;
  EcatSlaveLayout coupler{.devType = 2, .vendorId = 0x0777, .productCode = 0x0011, .revisionNo = 1, .aliasNo = 300};
  coupler.rxPdo = {{0x7000, 1, 7, 0, 8}, {0x7000, 2, 7, 12, 4}};
  coupler.txPdo = {{0x6000, 1, 7, 0, 8}, {0x6000, 2, 7, 12, 4}};
  n.slaves = {coupler};
  n.dioModules = {{0, 0, 12, 12, 0, 0, 0, 0}};
  EcatNetwork network(vc, n);
}

// The board: the outputs are wired back to the inputs, encoder 0
// moves 250 counts between reads, and the compare port counts the loaded
// positions the encoder has passed since it was started.
struct BoardModel {
  std::mutex mu;
  uint16_t outputs = 0;
  int32_t enc[8] = {};
  std::vector<int32_t> cmpPositions;
  bool cmpRunning = false;
  uint32_t cmpDone = 0;
};


// Called with the model locked.
void CountPassedPositions(BoardModel& m) {
  if (!m.cmpRunning) return;
  m.cmpDone = 0;
  for (int32_t p : m.cmpPositions) m.cmpDone += m.enc[0] >= p ? 1u : 0u;
  if (m.cmpDone == m.cmpPositions.size()) m.cmpRunning = false;
}

void ScriptBoard(VirtualCard& vc) {
  // Per card; the handlers keep it.
  auto shared = std::make_shared<BoardModel>();
  auto bit = [](const DspRequest& r) { return WordAt(r.words, 1) & 15; };
  vc.OnDsp(0x421, [bit, shared, &model = *shared](const DspRequest& r) {  // one output
    std::lock_guard lk(model.mu);
    const uint16_t mask = static_cast<uint16_t>(1u << bit(r));
    model.outputs = static_cast<uint16_t>(WordAt(r.words, 2) != 0 ? model.outputs | mask : model.outputs & ~mask);
    return DspAnswer{};
  });
  vc.OnDsp(0x424, [shared, &model = *shared](const DspRequest& r) {  // all outputs
    std::lock_guard lk(model.mu);
    model.outputs = WordAt(r.words, 1);
    return DspAnswer{};
  });
  auto readBit = [bit, shared, &model = *shared](const DspRequest& r) {
    std::lock_guard lk(model.mu);
    return DspAnswer{0, {static_cast<uint16_t>((model.outputs >> bit(r)) & 1u)}};
  };
  vc.OnDsp(0x420, readBit);  // one input
  vc.OnDsp(0x422, readBit);  // one output read back
  auto readWord = [shared, &model = *shared](const DspRequest&) {
    std::lock_guard lk(model.mu);
    return DspAnswer{0, {model.outputs}};
  };
  vc.OnDsp(0x423, readWord);  // all inputs
  vc.OnDsp(0x425, readWord);  // all outputs read back
  vc.OnDsp(0x434, [shared, &model = *shared](const DspRequest& r) {  // preset an encoder
    std::lock_guard lk(model.mu);
    model.enc[WordAt(r.words, 1) & 7] = static_cast<int32_t>(U32At(r.words, 2));
    return DspAnswer{};
  });
  vc.OnDsp(0x435, [shared, &model = *shared](const DspRequest& r) {  // encoder positions
    std::lock_guard lk(model.mu);
    model.enc[0] += 250;
    CountPassedPositions(model);
    DspAnswer a;
    const size_t first = WordAt(r.words, 1) & 7;
    const int count = static_cast<int16_t>(WordAt(r.words, 2));
    for (size_t k = first; k < first + static_cast<size_t>(count > 0 ? count : 0) && k < 8; ++k) {
      PutU32(a.words, static_cast<uint32_t>(model.enc[k]));
    }
    return a;
  });
  vc.OnDsp(0x467, [shared, &model = *shared](const DspRequest& r) {  // compare positions
    std::lock_guard lk(model.mu);
    const int count = static_cast<int16_t>(WordAt(r.words, 2));
    model.cmpPositions.clear();
    for (int k = 0; k < count; ++k) {
      model.cmpPositions.push_back(static_cast<int32_t>(U32At(r.words, 3 + 2 * static_cast<size_t>(k))));
    }
    return DspAnswer{};
  });
  vc.OnDsp(0x46B, [shared, &model = *shared](const DspRequest&) {  // start the compare
    std::lock_guard lk(model.mu);
    model.cmpRunning = true;
    model.cmpDone = 0;
    return DspAnswer{};
  });
  vc.OnDsp(0x46C, [shared, &model = *shared](const DspRequest&) {  // stop it
    std::lock_guard lk(model.mu);
    model.cmpRunning = false;
    return DspAnswer{};
  });
  vc.OnDsp(0x462, [shared, &model = *shared](const DspRequest&) {  // compare status
    std::lock_guard lk(model.mu);
    DspAnswer a{0, {static_cast<uint16_t>(model.cmpRunning ? 1 : 0)}};
    PutU32(a.words, model.cmpDone);
    return a;
  });
}

// Requests the demo sends whose effect no stand-in keeps: taken with status
// 0 and recorded, as a card that did what was asked.
constexpr uint16_t kRecordedOnly[] = {
    0x0510, 0x0520, 0x0550, 0x0551,                          // axis attributes, safety checks, servo on and off
    0x1050, 0x1051, 0x1052, 0x1057, 0x1059,                  // Ptps mode, velocities and moves
    0x1300, 0x1301, 0x1310, 0x1100, 0x1108,                  // cam and gear modes and parameters
    0x2010, 0x2031, 0x2032,                                  // coordinate systems: parameters, start, stop
    0x5004, 0x5006, 0x3021,                                  // screw compensation, packet outputs
    0x0460, 0x0461,                                          // compare source and outputs
};

}  // namespace

DemoModels::DemoModels(VirtualCard& card)
    : crd_(std::make_unique<CrdBuffer>(card, 32)), program_(std::make_unique<ProgramCard>(card)) {
  ScriptAxes(card);
  ScriptMotion(card);
  InstallNetwork(card);
  InstallSecondNetwork(card);
  ScriptBoard(card);
  CompPtModel model(card);  // its handlers keep its state
  for (uint16_t command : kRecordedOnly) card.OnDsp(command, [](const DspRequest&) { return DspAnswer{}; });
}

DemoModels::~DemoModels() = default;

}  // namespace zor::sim
