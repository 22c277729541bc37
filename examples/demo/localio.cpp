// Local board I/O: digital outputs set bit by bit and as a word, the inputs
// read back, an encoder preset and read, and a position compare on that
// encoder loaded and started.
#include <cstdio>
#include <mutex>
#include <vector>

#include "demo.h"
#include "virtual_card.h"
#include "zor/zor.h"

namespace {

// The demo's board: the outputs are wired back to the inputs, encoder 0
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

uint16_t WordAt(const zor::sim::DspRequest& r, size_t at) { return at < r.words.size() ? r.words[at] : 0; }

int32_t I32At(const zor::sim::DspRequest& r, size_t at) {
  return static_cast<int32_t>(uint32_t{WordAt(r, at)} | uint32_t{WordAt(r, at + 1)} << 16);
}

void PushU32(std::vector<uint16_t>& w, uint32_t v) {
  w.push_back(static_cast<uint16_t>(v));
  w.push_back(static_cast<uint16_t>(v >> 16));
}

// Called with the model locked.
void CountPassedPositions(BoardModel& m) {
  if (!m.cmpRunning) return;
  m.cmpDone = 0;
  for (int32_t p : m.cmpPositions) m.cmpDone += m.enc[0] >= p ? 1u : 0u;
  if (m.cmpDone == m.cmpPositions.size()) m.cmpRunning = false;
}

void ScriptBoard(zor::sim::VirtualCard& vc) {
  static BoardModel model;
  using zor::sim::DspAnswer;
  using zor::sim::DspRequest;
  auto bit = [](const DspRequest& r) { return WordAt(r, 1) & 15; };
  vc.OnDsp(0x421, [bit](const DspRequest& r) {  // one output
    std::lock_guard lk(model.mu);
    const uint16_t mask = static_cast<uint16_t>(1u << bit(r));
    model.outputs = static_cast<uint16_t>(WordAt(r, 2) != 0 ? model.outputs | mask : model.outputs & ~mask);
    return DspAnswer{};
  });
  vc.OnDsp(0x424, [](const DspRequest& r) {  // all outputs
    std::lock_guard lk(model.mu);
    model.outputs = WordAt(r, 1);
    return DspAnswer{};
  });
  auto readBit = [bit](const DspRequest& r) {
    std::lock_guard lk(model.mu);
    return DspAnswer{0, {static_cast<uint16_t>((model.outputs >> bit(r)) & 1u)}};
  };
  vc.OnDsp(0x420, readBit);  // one input
  vc.OnDsp(0x422, readBit);  // one output read back
  auto readWord = [](const DspRequest&) {
    std::lock_guard lk(model.mu);
    return DspAnswer{0, {model.outputs}};
  };
  vc.OnDsp(0x423, readWord);  // all inputs
  vc.OnDsp(0x425, readWord);  // all outputs read back
  vc.OnDsp(0x434, [](const DspRequest& r) {  // preset an encoder
    std::lock_guard lk(model.mu);
    model.enc[WordAt(r, 1) & 7] = I32At(r, 2);
    return DspAnswer{};
  });
  vc.OnDsp(0x435, [](const DspRequest& r) {  // encoder positions
    std::lock_guard lk(model.mu);
    model.enc[0] += 250;
    CountPassedPositions(model);
    DspAnswer a;
    const size_t first = WordAt(r, 1) & 7;
    const int count = static_cast<int16_t>(WordAt(r, 2));
    for (size_t k = first; k < first + static_cast<size_t>(count > 0 ? count : 0) && k < 8; ++k) {
      PushU32(a.words, static_cast<uint32_t>(model.enc[k]));
    }
    return a;
  });
  vc.OnDsp(0x467, [](const DspRequest& r) {  // compare positions
    std::lock_guard lk(model.mu);
    const int count = static_cast<int16_t>(WordAt(r, 2));
    model.cmpPositions.clear();
    for (int k = 0; k < count; ++k) model.cmpPositions.push_back(I32At(r, 3 + 2 * static_cast<size_t>(k)));
    return DspAnswer{};
  });
  vc.OnDsp(0x46B, [](const DspRequest&) {  // start the compare
    std::lock_guard lk(model.mu);
    model.cmpRunning = true;
    model.cmpDone = 0;
    return DspAnswer{};
  });
  vc.OnDsp(0x462, [](const DspRequest&) {  // compare status
    std::lock_guard lk(model.mu);
    DspAnswer a{0, {static_cast<uint16_t>(model.cmpRunning ? 1 : 0)}};
    PushU32(a.words, model.cmpDone);
    return a;
  });
}

void LocalIoDemo(Demo& demo, int16_t card) {
  if (zor::sim::VirtualCard* vc = demo.VirtualCard(card)) ScriptBoard(*vc);

  // Outputs 0 and 3 on, one at a time, then the whole word.
  demo.Call("ZOR_SetLocalDoBit(card, 0, 1)", ZOR_SetLocalDoBit(card, 0, 1));
  demo.Call("ZOR_SetLocalDoBit(card, 3, 1)", ZOR_SetLocalDoBit(card, 3, 1));
  uint16_t outputs = 0, inputs = 0, level = 0;
  if (demo.Call("ZOR_GetLocalDo(card, &outputs)", ZOR_GetLocalDo(card, &outputs)) == 0) {
    std::printf("    outputs 0x%04X\n", static_cast<unsigned>(outputs));
  }
  if (demo.Call("ZOR_GetLocalDiBit(card, 3, &level)", ZOR_GetLocalDiBit(card, 3, &level)) == 0) {
    std::printf("    input 3 is %s\n", level != 0 ? "high" : "low");
  }
  demo.Call("ZOR_SetLocalDo(card, 0x00F0)", ZOR_SetLocalDo(card, 0x00F0));
  if (demo.Call("ZOR_GetLocalDi(card, &inputs)", ZOR_GetLocalDi(card, &inputs)) == 0) {
    std::printf("    inputs 0x%04X\n", static_cast<unsigned>(inputs));
  }
  if (demo.Call("ZOR_GetLocalDoBit(card, 0, &level)", ZOR_GetLocalDoBit(card, 0, &level)) == 0) {
    std::printf("    output 0 is %s\n", level != 0 ? "on" : "off");
  }

  // Encoder 0 from a preset.
  demo.Call("ZOR_SetLocalEncPos(card, 0, -500)", ZOR_SetLocalEncPos(card, 0, -500));
  int32_t enc[2] = {};
  if (demo.Call("ZOR_GetLocalEncPos(card, 0, enc, 2)", ZOR_GetLocalEncPos(card, 0, enc, 2)) == 0) {
    std::printf("    encoders: 0 at %d, 1 at %d\n", static_cast<int>(enc[0]), static_cast<int>(enc[1]));
  }

  // A compare on port 0 against encoder 0: three positions, a 10 us pulse each.
  const int32_t positions[3] = {0, 250, 500};
  demo.Call("ZOR_SetLocalCmpSrcCfg(card, 0, 0)", ZOR_SetLocalCmpSrcCfg(card, 0, 0));
  demo.Call("ZOR_SetLocalCmpOutputCfg(card, 0, 0, 0, 1, 10)", ZOR_SetLocalCmpOutputCfg(card, 0, 0, 0, 1, 10));
  demo.Call("ZOR_SetLocalCmpData(card, 0, 3, positions)", ZOR_SetLocalCmpData(card, 0, 3, positions));
  demo.Call("ZOR_StartLocalCmpOut(card, 0)", ZOR_StartLocalCmpOut(card, 0));
  for (int poll = 0; poll < 3; ++poll) {
    demo.Call("ZOR_GetLocalEncPos(card, 0, enc, 1)", ZOR_GetLocalEncPos(card, 0, enc, 1));
    uint16_t sts = 0;
    uint32_t done = 0;
    if (demo.Call("ZOR_GetLocalCmpSts(card, 0, &sts, &done)", ZOR_GetLocalCmpSts(card, 0, &sts, &done)) == 0) {
      std::printf("    encoder at %d: compare %s, %u of 3 output\n", static_cast<int>(enc[0]),
                  sts != 0 ? "running" : "done", static_cast<unsigned>(done));
    }
  }
  // More positions than the card takes at once: refused, nothing sent.
  std::vector<int32_t> tooMany(1000, 0);
  demo.Call("ZOR_SetLocalCmpData(card, 0, 1000, tooMany)",
            ZOR_SetLocalCmpData(card, 0, 1000, tooMany.data()), 0x25120041);
  demo.Call("ZOR_StopLocalCmpOut(card, 0)", ZOR_StopLocalCmpOut(card, 0));
  demo.Call("ZOR_SetLocalDo(card, 0)", ZOR_SetLocalDo(card, 0));
}

const DemoSection kLocalIo(30, "local I/O", LocalIoDemo);

}  // namespace
