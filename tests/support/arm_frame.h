// An Arm mailbox request as the channel tests build it: the command, its word
// count N and, for a transfer, the bulk length and the host's buffer.
#pragma once
#include <cstdint>

#include "channel/arm.h"

namespace zor::test {

inline ArmFifoFrame ArmFrame(uint32_t command, uint32_t n, uint32_t bulk = 0, uint8_t* buffer = nullptr) {
  ArmFifoFrame f{};
  f.command = command;
  f.wordCount = n;
  f.bulkLength = bulk;
  f.hostBuffer = buffer;
  return f;
}

}  // namespace zor::test
