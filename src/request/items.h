// Request items (words sent after the command code) and answer items
// (values read after the status) of a Dsp definition.
#pragma once
#include "channel/card.h"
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

#include "request/wire.h"

namespace zor::dsp {

// Request items

template <size_t I, Wire W>
struct InArg {
  // Wire::Auto is resolved from the argument's own C type: an int32_t argument becomes U32 and
  // counts 2 words. An explicit W overrides that, so the width sent can differ from the C type's.
  // Words and Push go through the same kWire, which keeps the announced count equal to the words
  // pushed.
  template <class Tup>
  static int64_t Words(const Tup&) {
    return WireWords(kWire<W, ArgT<I, Tup>>);
  }
  template <class Tup>
  static void Push(DspChan ch, CardIdx card, const Tup& a) {
    PushValue<kWire<W, ArgT<I, Tup>>>(ch, card, std::get<I>(a));
  }
};
template <size_t I, Wire W = Wire::Auto>
inline constexpr InArg<I, W> In{};

template <Wire W>
struct InConst {
  uint64_t value;
  template <class Tup>
  static int64_t Words(const Tup&) {
    return WireWords(W);
  }
  template <class Tup>
  void Push(DspChan ch, CardIdx card, const Tup&) const {
    PushValue<W>(ch, card, value);
  }
};
template <Wire W = Wire::U16>
constexpr InConst<W> Const(uint64_t value) {
  // The value is held as uint64_t, which PushValue refuses for a float wire, and Auto has no width
  // of its own.
  static_assert(!IsFloatWire(W) && W != Wire::Auto, "a constant word is an integer");
  return {value};
}

template <Wire W, class F>
struct InCalc {
  F fn;
  template <class Tup>
  static int64_t Words(const Tup&) {
    return WireWords(W);
  }
  template <class Tup>
  void Push(DspChan ch, CardIdx card, const Tup& a) const {
    // fn receives the whole argument tuple, so one word can combine several arguments. Its result
    // must be floating-point for F32 or F64 and integral otherwise, or PushValue does not compile.
    PushValue<W>(ch, card, fn(a));
  }
};
template <Wire W, class F>
constexpr InCalc<W, F> Calc(F fn) {
  static_assert(W != Wire::Auto, "a computed word names its wire type");
  return {fn};
}

template <size_t I, class R>
struct InRecord;
template <size_t I, auto... M>
struct InRecord<I, Rec<M...>> {
  template <class Tup>
  static int64_t Words(const Tup&) {
    // The sum over the members' wire widths: a uint16_t and a float member give 1 + 2 = 3 words.
    // Padding in the C struct does not count.
    return (WireWords(WireFor<MemberT<M>>()) + ...);
  }
  template <class Tup>
  static void Push(DspChan ch, CardIdx card, const Tup& a) {
    // The comma fold runs left to right, so the words leave in the order of Rec, whatever order
    // the struct declares its members in.
    const auto* p = std::get<I>(a);
    (PushValue<WireFor<MemberT<M>>()>(ch, card, p->*M), ...);
  }
};
template <size_t I, class R>
inline constexpr InRecord<I, R> InRec{};

// Element-wise arrays, in the request or in the answer.
template <class N, class... C>
struct EachItem;
template <class N, size_t... I, Wire... W>
struct EachItem<N, Col<I, W>...> {
  template <class Tup>
  static int64_t Words(const Tup& a) {
    // With n = 3 and the columns U16 and U32 this is 3 * (1 + 2) = 9 words. No reader is passed,
    // so a Reported count is 0 here.
    return N::Get(a) * (WireWords(kWire<W, PointeeT<I, Tup>>) + ...);
  }
  template <class Tup>
  static void Push(DspChan ch, CardIdx card, const Tup& a) {
    const int64_t n = N::Get(a);
    // Interleaved by element: element 0 of every column, then element 1 of every column. Each
    // column must hold at least n elements.
    for (int64_t k = 0; k < n; ++k) (PushValue<kWire<W, PointeeT<I, Tup>>>(ch, card, std::get<I>(a)[k]), ...);
  }
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    // The reader goes along because Reported takes its count from r.reported; the argument and
    // fixed counts ignore it.
    const int64_t n = N::Get(a, &r);
    // Testing r.ok ends the loop at the first element the answer cannot supply, so a large count
    // does not keep it running over a short answer.
    for (int64_t k = 0; k < n && r.ok; ++k) (TakeInto<kWire<W, PointeeT<I, Tup>>>(r, &std::get<I>(a)[k]), ...);
  }
};
template <class N, class... C>
inline constexpr EachItem<N, C...> Each{};

// ---------------------------------------------------------------------------
// Answer items

template <size_t I, Wire W>
struct OutArg {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    // The wire type follows the pointee, not the pointer. The words are consumed on both passes,
    // which keeps the position right for the items that follow.
    TakeInto<kWire<W, PointeeT<I, Tup>>>(r, std::get<I>(a));
  }
};
template <size_t I, Wire W = Wire::Auto>
inline constexpr OutArg<I, W> Out{};

template <size_t I, class R>
struct OutRecord;
template <size_t I, auto... M>
struct OutRecord<I, Rec<M...>> {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    auto* p = std::get<I>(a);
    (TakeInto<WireFor<MemberT<M>>()>(r, &(p->*M)), ...);
  }
};
template <size_t I, class R>
inline constexpr OutRecord<I, R> OutRec{};

template <Wire W>
struct SkipItem {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup&) {
    // Moves past the value and drops it; a missing word still clears r.ok, so skipped words must
    // be present too.
    r.Take<W>();
  }
};
template <Wire W = Wire::U16>
inline constexpr SkipItem<W> Skip{};

// The plain C type of a wire value.
template <Wire W>
using WireValueT = std::conditional_t<
    W == Wire::U16, uint16_t,
    std::conditional_t<W == Wire::U32, uint32_t,
                       std::conditional_t<W == Wire::F32, float, std::conditional_t<W == Wire::F64, double, uint64_t>>>>;

// An answer value handed to fn(a, value), which stores it as it needs
// (after the whole answer was found complete).
template <Wire W, class F>
struct OutCalcItem {
  F fn;
  template <class Tup>
  void Pop(AnswerReader& r, const Tup& a) const {
    // Taken on the checking pass as well, so that missing words are noticed before fn has any
    // effect.
    const uint64_t bits = r.Take<W>();
    if (r.write) fn(a, DecodeValue<W, WireValueT<W>>(bits));
  }
};
template <Wire W, class F>
constexpr OutCalcItem<W, F> Store(F fn) {
  static_assert(W != Wire::Auto, "a stored word names its wire type");
  return {fn};
}

// A count that the card reports: written to *arg I, kept for a later
// Each<Reported, ...>; one above Max would pass the caller's arrays.
template <size_t I, int Max, Wire W>
struct ReportedCount {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    using T = PointeeT<I, Tup>;
    const T v = DecodeValue<kWire<W, T>, T>(r.Take<kWire<W, T>>());
    // A failed Take yields 0, which must not pass for a reported count of zero.
    if (!r.ok) return;
    if (static_cast<int64_t>(v) > Max) {
      // Clearing ok makes every later Take return 0 without advancing, so the rest of the answer
      // is refused too.
      r.ok = false;
      return;
    }
    // Set on both passes, since the checking pass already needs the count to walk a later Each.
    // With Max 8, a 5 is kept as 5; an int16_t -1 is kept as 0, while the caller's variable still
    // receives -1.
    r.reported = v > 0 ? static_cast<int32_t>(v) : 0;
    if (r.write) *std::get<I>(a) = v;
  }
};
template <size_t I, int Max, Wire W = Wire::Auto>
inline constexpr ReportedCount<I, Max, W> CountOut{};


}  // namespace zor::dsp
