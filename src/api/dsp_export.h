// Regular Dsp-mailbox exports as one definition each.
//
// A definition names the call's identifier, command code, trace gate and call
// text, and then, in parts, the request words, the answer values and the
// value lines of the trace.  Fields refer to the exported function's
// arguments by position: 0 is the card index, 1 the first argument after it.
//
//   constexpr auto kGetAxBondCfg = Dsp(0x3007, 0x507, kAxGet,
//       "ZOR_GetAxBondCfg(cardIndex=%d,axNo=%d,&pAxType,&pOutputChn);rtn = 0x%X\n\n",
//       Req(In<1>), Ans(Out<2>, Out<3>),
//       Show(Line<2>(kInt, "pAxType"), Line<3>(kInt, "pOutputChn")));
//
//   ZOR_API ApiRtn ZOR_GetAxBondCfg(int16_t c, uint16_t ax, uint16_t* t, uint16_t* o) {
//     return DspExport<kGetAxBondCfg>(c, ax, t, o);        // checked, sent, composed, traced
//   }
//   int32_t AxGetBondCfg(int16_t c, uint16_t ax, uint16_t* t, uint16_t* o) {
//     return DspBody<kGetAxBondCfg>(c, ax, t, o);          // the same exchange, raw result
//   }
//
// DspBody runs: the checks in their order (default: the card index 0..3, then
// every pointer argument non-null); a request longer than the mailbox is
// refused whole (ERR_COUNT_RANGE); then, under the channel's mutex, start,
// push, send.  On status 0 the whole answer is decoded once to see that it
// holds every value (and that a count the card reports stays within its
// bound); only then are the outputs written.  A short answer is ERR_DSP_READ
// with nothing written; a nonzero status writes nothing.
//
// Parts (each optional, in any order after the call text):
//   Req(items...)     request words after the command code
//       In<I[, W]>            scalar argument I; wire type W (default from its C type)
//       Const<W>(v)           a constant word
//       Calc<W>(fn)           a value computed from the arguments: fn(a) with a the tuple
//       InRec<I, Rec<&R::m...>>  the members of *arg I in the listed (wire) order
//       Each<N, Col<I[, W]>...>  elements 0..n-1 of the arrays, interleaved per element
//   Ans(items...)     answer values after the 32-bit status
//       Out<I[, W]>, OutRec<I, Rec<...>>, Each<N, Col<...>...>, Skip<W>
//       Store<W>(fn)          a value handed to fn(a, value), to store as it needs
//       CountOut<I, Max>      a count the card reports, into *arg I; above Max: ERR_DSP_READ
//   Show(items...)    value lines, in this order
//       Line<I>(kind, name), Member<I, &R::m>(kind, name)
//       Lines<I, N[, First]>(kind, name)   "name[k]" for the n elements, k from First
//       Zip<N, Max>(Column<I>(kind, name)...)  several arrays element by element, at most Max
//   Checks(items...)  replaces the default checks: CardIndex, NotNull<I>, AllNotNull,
//                     AtLeast<I>(min, code), InRange<I>(lo, hi, code) (NaN fails), Require(fn, code)
//   TextArgs(fn)      the call text's arguments, fn(a) -> tuple; default: the first scalar
//                     arguments, as many as the text has conversions before the result's
//   OnPro             the second Dsp mailbox (its own buffer and mutex)
// Counts N: ArgN<I> (scalar argument I; 0 or less: none), FixedN<n>, Reported (the count
// an earlier CountOut<> item decoded); for value lines also AnsweredN<I, Max> (*arg I
// after a successful call, at most Max; none after a failure).
//
// The call text is checked against the types of its arguments at compile time.
// Definitions are constexpr objects at namespace scope (the run functions take
// them as template arguments).  An export with host work around its exchange
// calls DspBody<def> inside its own implementation and ends with
// DspFinish<def>(result, args...); one without a request of this shape (a
// direct read) uses a definition made with TraceOnly(id, trace, text, Show(...)).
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

#include "api/frame.h"
#include "channel/card.h"
#include "channel/dsp.h"
#include "channel/lock.h"
#include "system/trace.h"
#include "zor/zor.h"

namespace zor::dsp {

// ---------------------------------------------------------------------------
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
void PushValue(DspChan ch, int16_t card, T v) {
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

// The answer words after the status, copied once and decoded twice: first to
// see that every value is there, then to write the outputs.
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

template <auto... M>
struct Rec {};

// ---------------------------------------------------------------------------
// Request items

template <size_t I, Wire W>
struct InArg {
  template <class Tup>
  static int64_t Words(const Tup&) {
    return WireWords(kWire<W, ArgT<I, Tup>>);
  }
  template <class Tup>
  static void Push(DspChan ch, int16_t card, const Tup& a) {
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
  void Push(DspChan ch, int16_t card, const Tup&) const {
    PushValue<W>(ch, card, value);
  }
};
template <Wire W = Wire::U16>
constexpr InConst<W> Const(uint64_t value) {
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
  void Push(DspChan ch, int16_t card, const Tup& a) const {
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
    return (WireWords(WireFor<MemberT<M>>()) + ...);
  }
  template <class Tup>
  static void Push(DspChan ch, int16_t card, const Tup& a) {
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
    return N::Get(a) * (WireWords(kWire<W, PointeeT<I, Tup>>) + ...);
  }
  template <class Tup>
  static void Push(DspChan ch, int16_t card, const Tup& a) {
    const int64_t n = N::Get(a);
    for (int64_t k = 0; k < n; ++k) (PushValue<kWire<W, PointeeT<I, Tup>>>(ch, card, std::get<I>(a)[k]), ...);
  }
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    const int64_t n = N::Get(a, &r);
    for (int64_t k = 0; k < n && r.ok; ++k) {
      (
          [&] {
            using T = PointeeT<I, Tup>;
            const uint64_t bits = r.Take<kWire<W, T>>();
            if (r.write) std::get<I>(a)[k] = DecodeValue<kWire<W, T>, T>(bits);
          }(),
          ...);
    }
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
    using T = PointeeT<I, Tup>;
    const uint64_t bits = r.Take<kWire<W, T>>();
    if (r.write) *std::get<I>(a) = DecodeValue<kWire<W, T>, T>(bits);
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
    (
        [&] {
          using T = MemberT<M>;
          const uint64_t bits = r.Take<WireFor<T>()>();
          if (r.write) p->*M = DecodeValue<WireFor<T>(), T>(bits);
        }(),
        ...);
  }
};
template <size_t I, class R>
inline constexpr OutRecord<I, R> OutRec{};

template <Wire W>
struct SkipItem {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup&) {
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
    if (!r.ok) return;
    if (static_cast<int64_t>(v) > Max) {
      r.ok = false;
      return;
    }
    r.reported = v > 0 ? static_cast<int32_t>(v) : 0;
    if (r.write) *std::get<I>(a) = v;
  }
};
template <size_t I, int Max, Wire W = Wire::Auto>
inline constexpr ReportedCount<I, Max, W> CountOut{};

// ---------------------------------------------------------------------------
// Checks

struct CardIndexCheck {
  template <class Tup>
  static int32_t Run(const Tup& a) {
    return CardIndexValid(static_cast<int32_t>(std::get<0>(a))) ? 0 : ERR_CARD_INDEX;
  }
};
inline constexpr CardIndexCheck CardIndex{};

template <size_t I>
struct NotNullCheck {
  template <class Tup>
  static int32_t Run(const Tup& a) {
    static_assert(std::is_pointer_v<ArgT<I, Tup>>);
    return std::get<I>(a) != nullptr ? 0 : ERR_NULL_ARG;
  }
};
template <size_t I>
inline constexpr NotNullCheck<I> NotNull{};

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
    return lo <= v && v <= hi ? 0 : code;
  }
};
template <size_t I>
constexpr InRangeCheck<I> InRange(double lo, double hi, int32_t code) {
  return {lo, hi, code};
}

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

// ---------------------------------------------------------------------------
// Value lines of the trace

using TraceKind = zor::TraceKind;
using TraceGroup = zor::TraceGroup;
inline constexpr TraceKind kInt = TraceKind::Int;
inline constexpr TraceKind kUInt = TraceKind::UInt;
inline constexpr TraceKind kLong = TraceKind::Long;
inline constexpr TraceKind kULong = TraceKind::ULong;
inline constexpr TraceKind kHex = TraceKind::Hex;
inline constexpr TraceKind kDouble = TraceKind::Double;
inline constexpr TraceKind kFloat = TraceKind::Float;
inline constexpr TraceKind kLongLong = TraceKind::LongLong;

// Where the value lines go while a record is composed.
struct LineSink {
  std::span<TraceValue> lines;
  size_t n = 0;
  void Add(const TraceValue& v) {
    if (n < lines.size()) lines[n++] = v;
  }
};

// For value lines: *arg I after a successful call, at most Max; none else.
template <size_t I, int Max>
struct AnsweredN {
  template <class Tup>
  static int64_t Get(const Tup& a, ApiRtn rtn) {
    const auto* p = std::get<I>(a);
    if (rtn != 0 || p == nullptr) return 0;
    const auto n = static_cast<int64_t>(*p);
    return n < 0 ? 0 : (n > Max ? Max : n);
  }
};
template <class N, class Tup>
int64_t LineCount(const Tup& a, ApiRtn rtn) {
  if constexpr (requires { N::Get(a, rtn); }) return N::Get(a, rtn);
  else return N::Get(a);
}

struct FirstZero {
  template <class Tup>
  static int32_t Get(const Tup&) {
    return 0;
  }
};
template <size_t I>
struct FirstArg {
  template <class Tup>
  static int32_t Get(const Tup& a) {
    return static_cast<int32_t>(std::get<I>(a));
  }
};

template <size_t I>
struct ShowLine {
  TraceKind kind;
  const char* name;
  static constexpr size_t kLines = 1;
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn) const {
    s.Add(tv::Line(kind, name, std::get<I>(a)));
  }
};
template <size_t I>
constexpr ShowLine<I> Line(TraceKind kind, const char* name) {
  return {kind, name};
}

template <size_t I, auto M>
struct ShowMember {
  TraceKind kind;
  const char* name;
  static constexpr size_t kLines = 1;
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn) const {
    s.Add(tv::Member(kind, name, std::get<I>(a), M));
  }
};
template <size_t I, auto M>
constexpr ShowMember<I, M> Member(TraceKind kind, const char* name) {
  return {kind, name};
}

template <size_t I, class N, class First>
struct ShowLines {
  TraceKind kind;
  const char* name;
  static constexpr size_t kLines = 1;
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn rtn) const {
    const int64_t n = LineCount<N>(a, rtn);
    s.Add(tv::Lines(kind, name, std::get<I>(a), static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)),
                    First::Get(a)));
  }
};
template <size_t I, class N, class First = FirstZero>
constexpr ShowLines<I, N, First> Lines(TraceKind kind, const char* name) {
  return {kind, name};
}

// One column of Zip: the array at argument I, shown as "name[k]".
template <size_t I>
struct ZipCol {
  TraceKind kind;
  const char* name;
};
template <size_t I>
constexpr ZipCol<I> Column(TraceKind kind, const char* name) {
  return {kind, name};
}

// Element k of every column, then element k + 1: at most Max elements are
// shown (a record holds about 8 KB of text; the rest would be cut anyway).
template <class N, int Max, size_t... I>
struct ShowZip {
  std::tuple<ZipCol<I>...> cols;
  static constexpr size_t kLines = static_cast<size_t>(Max) * sizeof...(I);
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn rtn) const {
    const int64_t n = std::min<int64_t>(LineCount<N>(a, rtn), Max);
    for (int64_t k = 0; k < n; ++k) {
      std::apply(
          [&](const auto&... c) {
            (s.Add(tv::Lines(c.kind, c.name, std::get<I>(a) == nullptr ? nullptr : std::get<I>(a) + k, 1,
                             static_cast<int32_t>(k))),
             ...);
          },
          cols);
    }
  }
};
template <class N, int Max, size_t... I>
constexpr ShowZip<N, Max, I...> Zip(ZipCol<I>... cols) {
  return {{cols...}};
}

// ---------------------------------------------------------------------------
// Parts and the definition

template <class... T>
struct ReqPart {
  std::tuple<T...> items;
  template <class Tup>
  int64_t Words(const Tup& a) const {
    return std::apply([&](const auto&... it) { return (int64_t{0} + ... + it.Words(a)); }, items);
  }
  template <class Tup>
  void Push(DspChan ch, int16_t card, const Tup& a) const {
    std::apply([&](const auto&... it) { (it.Push(ch, card, a), ...); }, items);
  }
};
template <class... T>
constexpr ReqPart<T...> Req(T... items) {
  return {{items...}};
}

template <class... T>
struct AnsPart {
  static constexpr bool kEmpty = sizeof...(T) == 0;
  std::tuple<T...> items;
  template <class Tup>
  void Pop(AnswerReader& r, const Tup& a) const {
    std::apply([&](const auto&... it) { (it.Pop(r, a), ...); }, items);
  }
};
template <class... T>
constexpr AnsPart<T...> Ans(T... items) {
  return {{items...}};
}

template <class... T>
struct ShowPart {
  static constexpr size_t kLines = (size_t{0} + ... + T::kLines);
  std::tuple<T...> items;
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn rtn) const {
    std::apply([&](const auto&... it) { (it.Emit(s, a, rtn), ...); }, items);
  }
};
template <class... T>
constexpr ShowPart<T...> Show(T... items) {
  return {{items...}};
}

template <class... T>
struct ChecksPart {
  std::tuple<T...> items;
  template <class Tup>
  int32_t Run(const Tup& a) const {
    int32_t rc = 0;
    std::apply([&](const auto&... it) { ((rc == 0 ? (rc = it.Run(a), 0) : 0), ...); }, items);
    return rc;
  }
};
template <class... T>
constexpr ChecksPart<T...> Checks(T... items) {
  return {{items...}};
}
inline constexpr ChecksPart<CardIndexCheck, AllNotNullCheck> kDefaultChecks{};

struct DefaultText {};
template <class F>
struct TextPart {
  F fn;
};
template <class F>
constexpr TextPart<F> TextArgs(F fn) {
  return {fn};
}

struct ProPart {};
inline constexpr ProPart OnPro{};

// Trace side: a gate, or no trace at all.
struct DspTrace {
  bool on;
  TraceGate gate;
};
inline constexpr DspTrace kUntraced{false, {}};
constexpr DspTrace TracedWhen(TraceGate g) { return {true, g}; }

template <class Chk, class Rq, class An, class Sh, class Tx>
struct DspDef {
  ApiId id;
  uint16_t cmd;
  DspChan chan;
  DspTrace trace;
  const char* text;
  Chk checks;
  Rq req;
  An ans;
  Sh show;
  Tx textArgs;
};

namespace detail {
template <class T, template <class...> class K>
inline constexpr bool kIsPart = false;
template <template <class...> class K, class... X>
inline constexpr bool kIsPart<K<X...>, K> = true;
template <class T>
inline constexpr bool kIsTextPart = false;
template <class F>
inline constexpr bool kIsTextPart<TextPart<F>> = true;

template <template <class...> class K, class D>
constexpr auto Pick(D d) {
  return d;
}
template <template <class...> class K, class D, class P0, class... P>
constexpr auto Pick(D d, const P0& p0, const P&... p) {
  if constexpr (kIsPart<P0, K>) return p0;
  else return Pick<K>(d, p...);
}
template <class D>
constexpr auto PickText(D d) {
  return d;
}
template <class D, class P0, class... P>
constexpr auto PickText(D d, const P0& p0, const P&... p) {
  if constexpr (kIsTextPart<P0>) return p0;
  else return PickText(d, p...);
}
template <class P>
inline constexpr bool kKnownPart = kIsPart<P, ReqPart> || kIsPart<P, AnsPart> || kIsPart<P, ShowPart> ||
                                   kIsPart<P, ChecksPart> || kIsTextPart<P> || std::is_same_v<P, ProPart>;
}  // namespace detail

template <class... P>
constexpr auto Dsp(ApiId id, uint16_t cmd, DspTrace trace, const char* text, P... parts) {
  static_assert((detail::kKnownPart<P> && ...), "a part of a Dsp definition is Req, Ans, Show, Checks, TextArgs or OnPro");
  constexpr bool pro = (std::is_same_v<P, ProPart> || ...);
  auto chk = detail::Pick<ChecksPart>(kDefaultChecks, parts...);
  auto req = detail::Pick<ReqPart>(ReqPart<>{}, parts...);
  auto ans = detail::Pick<AnsPart>(AnsPart<>{}, parts...);
  auto show = detail::Pick<ShowPart>(ShowPart<>{}, parts...);
  auto text_args = detail::PickText(DefaultText{}, parts...);
  return DspDef<decltype(chk), decltype(req), decltype(ans), decltype(show), decltype(text_args)>{
      id, cmd, pro ? DspChan::Pro : DspChan::Cmd, trace, text, chk, req, ans, show, text_args};
}

// The trace side of a hand-written export (no request of its own).
template <class... P>
constexpr auto TraceOnly(ApiId id, DspTrace trace, const char* text, P... parts) {
  return Dsp(id, 0, trace, text, parts...);
}

// ---------------------------------------------------------------------------
// Running a definition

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

// The exchange of a definition: its raw result (0, a check's code, a lock
// or channel code, the card's status, or ERR_DSP_READ for a short answer).
template <const auto& D, class... A>
int32_t DspBody(const A&... args) {
  using DefT = std::remove_cvref_t<decltype(D)>;
  const std::tuple<A...> a(args...);
  if (const int32_t rc = D.checks.Run(a); rc != 0) return rc;
  // Refused whole rather than sent without its tail.
  if (1 + D.req.Words(a) > DSP_CMD_WORD_MAX) return ERR_COUNT_RANGE;

  const auto card = static_cast<int16_t>(std::get<0>(a));
  CardLockGuard lock(card, D.chan == DspChan::Pro ? CardMutexSlot::DspCmdPro : CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  DspStart(D.chan, card, D.cmd);
  D.req.Push(D.chan, card, a);
  const uint32_t status = DspSend(D.chan, card);
  if (status != 0) return static_cast<int32_t>(status);
  if constexpr (!decltype(DefT::ans)::kEmpty) {
    std::array<uint16_t, DSP_CMD_WORD_MAX> words{};
    int n = 0;
    while (n < DSP_CMD_WORD_MAX - 2 && DspPopU16(D.chan, card, &words[static_cast<size_t>(n)])) ++n;
    AnswerReader check{words.data(), n};
    D.ans.Pop(check, a);
    if (!check.ok) return ERR_DSP_READ;
    AnswerReader fill{words.data(), n};
    fill.write = true;
    D.ans.Pop(fill, a);
  }
  return 0;
}

// Compose and trace a result: the frame of every export of a definition.
template <const auto& D, class... A>
ApiRtn DspFinish(int32_t result, const A&... args) {
  const ApiRtn rtn = ApiCompose(D.id, result);
  DspTraceRecord<D>(rtn, args...);
  return rtn;
}

template <const auto& D, class... A>
ApiRtn DspExport(const A&... args) {
  return DspFinish<D>(DspBody<D>(args...), args...);
}

}  // namespace zor::dsp
