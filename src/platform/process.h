// Facts about the running process.
#pragma once
#include <cstdint>

namespace zor::platform {

uint64_t ProcessId();

}  // namespace zor::platform
