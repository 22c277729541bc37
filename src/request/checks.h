// Argument checks of a definition, run in their order before anything is sent.
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "channel/card.h"
#include "request/wire.h"

namespace zor::dsp {

// Checks

struct CardIndexCheck {
  template <class Tup>
  static int32_t Run(const Tup& a) {
    return CardIndexValid(static_cast<int32_t>(std::get<0>(a))) ? 0 : ERR_CARD_INDEX;
  }
};
// A Checks list replaces the defaults, so it has to name this check itself: DspBody takes the
// card's mutex without testing the index again.
inline constexpr CardIndexCheck CardIndex{};

template <size_t I>
struct NotNullCheck {
  template <class Tup>
  static int32_t Run(const Tup& a) {
    // Naming a scalar's position fails to compile instead of comparing a number with null.
    static_assert(std::is_pointer_v<ArgT<I, Tup>>);
    return std::get<I>(a) != nullptr ? 0 : ERR_NULL_ARG;
  }
};
template <size_t I>
inline constexpr NotNullCheck<I> NotNull{};

// Scalars are skipped by type, so a call without pointer arguments passes.
struct AllNotNullCheck {
  template <class Tup>
  static int32_t Run(const Tup& a) {
    return std::apply(
        [](const auto&... v) {
          bool ok = true;
          (
              [&] {
                if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(v)>>) ok = ok && v != nullptr;
              }(),
              ...);
          return ok;
        },
        a)
               ? 0
               : ERR_NULL_ARG;
  }
};
inline constexpr AllNotNullCheck AllNotNull{};

template <size_t I>
struct AtLeastCheck {
  int64_t min;
  int32_t code;
  template <class Tup>
  int32_t Run(const Tup& a) const {
    // Compared as signed 64-bit, so a uint32_t of 0x80000000 stays positive, while an int16_t of
    // -1 fails a minimum of 0.
    return static_cast<int64_t>(std::get<I>(a)) >= min ? 0 : code;
  }
};
template <size_t I>
constexpr AtLeastCheck<I> AtLeast(int64_t min, int32_t code) {
  return {min, code};
}

// lo <= v <= hi; NaN is outside every range.
template <size_t I>
struct InRangeCheck {
  double lo, hi;
  int32_t code;
  template <class Tup>
  int32_t Run(const Tup& a) const {
    const auto v = static_cast<double>(std::get<I>(a));
    // Keep the test in this positive form: v < lo || v > hi is false for NaN and would let it
    // pass.
    return lo <= v && v <= hi ? 0 : code;
  }
};
template <size_t I>
constexpr InRangeCheck<I> InRange(double lo, double hi, int32_t code) {
  return {lo, hi, code};
}

// fn gets the whole argument tuple, so it can relate several arguments. ChecksPart stops at the
// first nonzero code, so fn may dereference a pointer once an earlier check has found it non-null.
template <class F>
struct RequireCheck {
  F fn;
  int32_t code;
  template <class Tup>
  int32_t Run(const Tup& a) const {
    return fn(a) ? 0 : code;
  }
};
template <class F>
constexpr RequireCheck<F> Require(F fn, int32_t code) {
  return {fn, code};
}


}  // namespace zor::dsp
