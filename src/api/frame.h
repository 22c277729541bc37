// The frame of every exported function: call the implementation, compose the
// ApiRtn from the function's ApiId and the implementation's result, hand the
// result to the family's trace record, return it.  An export is one
// definition:
//
//   ZOR_API ApiRtn ZOR_OpenCardEx(int16_t cardIndex, int16_t option) {
//     return zor::ApiFrame(0x0004, zor::CardOpenAndInit(cardIndex, option), kTraceCard, {},
//                          "ZOR_OpenCardEx(cardIndex=%d,option=%d);rtn = 0x%X\n\n",
//                          cardIndex, option);
//   }
//
// The implementation runs before the record is composed (its result is an
// argument; value lines only capture pointers), so the record shows the
// caller's variables after the call.  Untraced exports use ApiCompose alone.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "system/trace.h"
#include "zor/zor.h"

namespace zor {

// 0 for success; otherwise the identifier in bits 31..16 and the reason's low
// 16 bits below.  A nonzero reason whose low half is 0 (a card status of
// 0x10000) is still a failure: the identifier alone.
constexpr ApiRtn ApiCompose(ApiId id, uint32_t reason) {
  return reason == 0 ? 0u : (static_cast<uint32_t>(id) << 16) | (reason & 0xFFFFu);
}
constexpr ApiRtn ApiCompose(ApiId id, int32_t reason) { return ApiCompose(id, static_cast<uint32_t>(reason)); }

template <class... A>
ApiRtn ApiFrame(ApiId id, uint32_t reason, TraceGate gate, std::initializer_list<TraceValue> lines,
                TraceText<std::type_identity_t<A>...> text, const A&... args) {
  const ApiRtn rtn = ApiCompose(id, reason);
  TraceRecord<A...>(gate, rtn, std::span<const TraceValue>(lines.begin(), lines.size()), text, args...);
  return rtn;
}
template <class... A>
ApiRtn ApiFrame(ApiId id, uint32_t reason, TraceGate gate, std::span<const TraceValue> lines,
                TraceText<std::type_identity_t<A>...> text, const A&... args) {
  const ApiRtn rtn = ApiCompose(id, reason);
  TraceRecord<A...>(gate, rtn, lines, text, args...);
  return rtn;
}

}  // namespace zor
