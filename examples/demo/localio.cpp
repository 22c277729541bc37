// Local board I/O: digital outputs set bit by bit and as a word, the inputs
// read back, an encoder preset and read, and a position compare on that
// encoder loaded and started.
#include <cstdio>
#include <vector>

#include "demo.h"
#include "zor/zor.h"

namespace {

void LocalIoDemo(Demo& demo, int16_t card) {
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
