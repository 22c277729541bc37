// Wire types of the Dsp words, their packing and decoding, and the argument
// helpers that request and answer items share.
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

#include "channel/dsp.h"
#include "trace/trace.h"
#include "channel/card.h"
#include "zor/zor.h"

namespace zor::dsp {

// Wire types and value conversion

enum class Wire : uint8_t { Auto, U16, U32, F32, F64, U64 };

constexpr int WireWords(Wire w) {
  switch (w) {
    case Wire::U16: return 1;
    case Wire::U32:
    case Wire::F32: return 2;
    case Wire::F64:
    case Wire::U64: return 4;
    case Wire::Auto: break;
  }
  return 0;
}

template <class T>
consteval Wire WireFor() {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, float>) {
    return Wire::F32;
  } else if constexpr (std::is_same_v<U, double>) {
    return Wire::F64;
  } else {
    static_assert(std::is_integral_v<U> && sizeof(U) >= 2 && sizeof(U) <= 8, "no wire type for this C type");
    if constexpr (sizeof(U) == 2) return Wire::U16;
    else if constexpr (sizeof(U) == 4) return Wire::U32;
    else return Wire::U64;
  }
}

template <Wire W, class T>
inline constexpr Wire kWire = W == Wire::Auto ? WireFor<T>() : W;

constexpr bool IsFloatWire(Wire w) { return w == Wire::F32 || w == Wire::F64; }

template <Wire W, class T>
void PushValue(DspChan ch, CardIdx card, T v) {
  static_assert(W != Wire::Auto);
  if constexpr (IsFloatWire(W)) {
    static_assert(std::is_floating_point_v<T>, "a float word takes a floating-point value");
    if constexpr (W == Wire::F32) DspPushF32(ch, card, static_cast<float>(v));
    else DspPushF64(ch, card, static_cast<double>(v));
  } else {
    static_assert(std::is_integral_v<T>, "an integer word takes an integer value");
    // Signed values are sign-extended to the word's width.
    const auto bits = static_cast<uint64_t>(v);
    if constexpr (W == Wire::U16) {
      DspPushU16(ch, card, static_cast<uint16_t>(bits));
    } else if constexpr (W == Wire::U32) {
      DspPushU32(ch, card, static_cast<uint32_t>(bits));
    } else {
      DspPushU32(ch, card, static_cast<uint32_t>(bits));
      DspPushU32(ch, card, static_cast<uint32_t>(bits >> 32));
    }
  }
}

// The answer words after the status, decoded twice: first to see that every
// value is there, then to write the outputs.
struct AnswerReader {
  const uint16_t* words = nullptr;
  int count = 0;
  int pos = 0;
  bool ok = true;
  bool write = false;
  int32_t reported = 0;  // the last count the card reported (CountOut<>)

  template <Wire W>
  uint64_t Take() {
    constexpr int n = WireWords(W);
    if (!ok || count - pos < n) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (int k = 0; k < n; ++k) v |= static_cast<uint64_t>(words[pos + k]) << (16 * k);
    pos += n;
    return v;
  }
};

template <Wire W, class T>
T DecodeValue(uint64_t bits) {
  if constexpr (W == Wire::F32) {
    static_assert(std::is_floating_point_v<T>);
    return static_cast<T>(std::bit_cast<float>(static_cast<uint32_t>(bits)));
  } else if constexpr (W == Wire::F64) {
    static_assert(std::is_floating_point_v<T>);
    return static_cast<T>(std::bit_cast<double>(bits));
  } else {
    static_assert(std::is_integral_v<T>, "an integer word goes to an integer variable");
    if constexpr (W == Wire::U16) return static_cast<T>(static_cast<uint16_t>(bits));
    else if constexpr (W == Wire::U32) return static_cast<T>(static_cast<uint32_t>(bits));
    else return static_cast<T>(bits);
  }
}

// An answer value into *out (on the writing pass only).
template <Wire W, class T>
void TakeInto(AnswerReader& r, T* out) {
  const uint64_t bits = r.Take<W>();
  if (r.write) *out = DecodeValue<W, T>(bits);
}

// ---------------------------------------------------------------------------
// Arguments

template <size_t I, class Tup>
using ArgT = std::remove_cvref_t<std::tuple_element_t<I, Tup>>;
template <size_t I, class Tup>
using PointeeT = std::remove_cv_t<std::remove_pointer_t<ArgT<I, Tup>>>;

template <class R, class T>
T MemberTypeOf(T R::*);
template <auto M>
using MemberT = decltype(MemberTypeOf(M));

// Words of one answer after its status: an array read it could not hold
// is refused before anything is sent.
inline constexpr int kDspAnswerWordsMax = DSP_CMD_WORD_MAX - 2;

// Counts of arrays.
template <size_t I>
struct ArgN {
  template <class Tup>
  static int64_t Get(const Tup& a, const AnswerReader* = nullptr) {
    static_assert(std::is_integral_v<ArgT<I, Tup>>, "a count argument is an integer");
    const auto n = static_cast<int64_t>(std::get<I>(a));
    return n > 0 ? n : 0;
  }
};
// Argument I as a count, at most Max: a count the call refuses, or one no
// request can carry, shows no more lines than a valid one.
template <size_t I, int Max>
struct ArgNAtMost {
  template <class Tup>
  static int64_t Get(const Tup& a, const AnswerReader* = nullptr) {
    return std::clamp<int64_t>(static_cast<int64_t>(std::get<I>(a)), 0, Max);
  }
};
template <int N>
struct FixedN {
  template <class Tup>
  static int64_t Get(const Tup&, const AnswerReader* = nullptr) {
    return N;
  }
};
struct Reported {
  template <class Tup>
  static int64_t Get(const Tup&, const AnswerReader* r = nullptr) {
    return r != nullptr && r->reported > 0 ? r->reported : 0;
  }
};

// One array of an element-wise group: argument I points at its first element.
template <size_t I, Wire W = Wire::Auto>
struct Col {};

// The members of a record in wire order.
template <auto... M>
struct Rec {};

// A record described once: its fields in wire order, each with the kind and
// name of its trace line.  The request and answer items take its wire order
// (InRec<I, RecOf<kDesc>>, OutRec<...>), the trace its lines
// (RecordLines<I>(kDesc), optionally in another order).
template <auto M>
struct Field {
  static constexpr auto kMember = M;
  TraceKind kind;
  const char* name;
};
template <class... F>
struct Record {
  using Wire = Rec<F::kMember...>;
  static constexpr size_t kFields = sizeof...(F);
  std::tuple<F...> fields;
};
template <class... F>
constexpr Record<F...> Describe(F... fields) {
  return {{fields...}};
}
template <const auto& D>
using RecOf = typename std::remove_cvref_t<decltype(D)>::Wire;


}  // namespace zor::dsp
