// The frame of every exported function.  An export is a row (a definition
// of its request and its trace side, see request/dsp.h and request/arm.h),
// run in one of two ways:
//
//   ZOR_API ApiRtn ZOR_GetAxBondCfg(int16_t c, uint16_t ax, uint16_t* t, uint16_t* o) {
//     return Export<kGetAxBondCfg>(c, ax, t, o);            // the row's own exchange
//   }
//   ZOR_API ApiRtn ZOR_GetCardClock(int16_t c, uint32_t* clock) {
//     return ExportWith<kGetCardClock>([&] { return SysGetCardClock(c, clock); }, c, clock);
//   }
//
// The frame alone runs the implementation, turns anything thrown inside it
// into a result code, composes the ApiRtn and traces it.  The record is
// composed after the call, so it shows the caller's variables as the call
// left them.  Nothing leaves an export as an exception.
#pragma once
#include <array>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "request/arm.h"
#include "request/dsp.h"
#include "trace/trace.h"
#include "zor/zor.h"

namespace zor {

// 0 for success; otherwise the identifier in bits 31..16 and the reason's low
// 16 bits below.  A nonzero reason whose low half is 0 (a card status of
// 0x10000) is still a failure: the identifier alone.
constexpr ApiRtn ApiCompose(ApiId id, uint32_t reason) {
  return reason == 0 ? 0u : (static_cast<uint32_t>(id) << 16) | (reason & 0xFFFFu);
}
constexpr ApiRtn ApiCompose(ApiId id, int32_t reason) { return ApiCompose(id, static_cast<uint32_t>(reason)); }

// The implementation's result.  The library throws only when the host runs
// out of something (memory, a system object), so anything thrown is that.
template <class F>
int32_t RunGuarded(F&& impl) noexcept {
  try {
    return static_cast<int32_t>(impl());
  } catch (...) {
    return ERR_NO_MEMORY;
  }
}

namespace dsp {
namespace detail {

// Conversions of a call text (a %% is none).
constexpr int CountConversions(const char* s) {
  int n = 0;
  for (int k = 0; s[k] != 0; ++k) {
    if (s[k] != '%') continue;
    if (s[k + 1] == '%') {
      ++k;
      continue;
    }
    ++n;
  }
  return n;
}

template <class... A>
constexpr auto ScalarIndices() {
  std::array<size_t, sizeof...(A) + 1> idx{};
  size_t n = 0, i = 0;
  ((std::is_arithmetic_v<std::remove_cvref_t<A>> ? (idx[n++] = i, ++i) : ++i), ...);
  return std::pair{idx, n};
}

template <const auto& D, class... A, size_t... K>
int32_t ComposeRecord(ApiRtn rtn, std::span<const TraceValue> lines, const std::tuple<A...>& a,
                      std::index_sequence<K...>) {
  using DefT = std::remove_cvref_t<decltype(D)>;
  using Tup = std::tuple<A...>;
  if constexpr (std::is_same_v<decltype(DefT::textArgs), DefaultText>) {
    constexpr auto idx = ScalarIndices<A...>().first;
    return TraceRecord<ArgT<idx[K], Tup>...>(D.trace.gate, rtn, lines, D.text, std::get<idx[K]>(a)...);
  } else {
    const auto shown = D.textArgs.fn(a);
    return std::apply(
        [&](const auto&... v) {
          return TraceRecord<std::remove_cvref_t<decltype(v)>...>(D.trace.gate, rtn, lines, D.text, v...);
        },
        shown);
  }
}

}  // namespace detail

// The trace record of a call with its composed result.
template <const auto& D, class... A>
void DspTraceRecord(ApiRtn rtn, const A&... args) {
  using DefT = std::remove_cvref_t<decltype(D)>;
  if constexpr (D.trace.on) {
    if (!TraceGateOpen(D.trace.gate)) return;
    const std::tuple<A...> a(args...);
    std::array<TraceValue, decltype(DefT::show)::kLines + 1> store{};
    LineSink sink{std::span<TraceValue>(store.data(), decltype(DefT::show)::kLines)};
    D.show.Emit(sink, a, rtn);
    constexpr int conversions = detail::CountConversions(D.text);
    static_assert(conversions >= 1, "a call text ends with the result's conversion");
    if constexpr (std::is_same_v<decltype(DefT::textArgs), DefaultText>) {
      constexpr size_t scalars = detail::ScalarIndices<A...>().second;
      static_assert(conversions - 1 <= static_cast<int>(scalars), "the call text shows more values than the call has");
    }
    detail::ComposeRecord<D>(rtn, std::span<const TraceValue>(store.data(), sink.n), a,
                             std::make_index_sequence<static_cast<size_t>(conversions - 1)>{});
  }
}

}  // namespace dsp

// A row with a hand-written implementation: impl() gives the raw result.
template <const auto& D, class F, class... A>
ApiRtn ExportWith(F&& impl, const A&... args) noexcept {
  const ApiRtn rtn = ApiCompose(D.id, RunGuarded(impl));
  try {
    dsp::DspTraceRecord<D>(rtn, args...);
  } catch (...) {
    // A record that cannot be composed is dropped; the call's result stands.
  }
  return rtn;
}

// A row run by the engine: its checks, request and answer.
template <const auto& D, class... A>
ApiRtn Export(const A&... args) noexcept {
  return ExportWith<D>([&] { return Body<D>(args...); }, args...);
}

}  // namespace zor
