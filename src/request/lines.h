// Value lines of a definition's trace record: which argument, which kind and
// name, how many elements.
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

#include "request/wire.h"
#include "trace/trace.h"

namespace zor::dsp {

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

// For value lines: *arg I as the call left it, also after a failure (a count
// the call learnt on its way, 0 until then), at most Max.
template <size_t I, int Max>
struct KnownN {
  template <class Tup>
  static int64_t Get(const Tup& a) {
    const auto* p = std::get<I>(a);
    if (p == nullptr) return 0;
    const auto n = static_cast<int64_t>(*p);
    return n < 0 ? 0 : (n > Max ? Max : n);
  }
};
// For value lines: *arg I after a successful call, at most Max; none else.
template <size_t I, int Max>
struct AnsweredN {
  template <class Tup>
  static int64_t Get(const Tup& a, ApiRtn rtn) {
    return rtn != 0 ? 0 : KnownN<I, Max>::Get(a);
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

// The fields of a described record at argument I, one line each, in the
// record's order or in the order of the field positions given.
template <size_t I, class R, size_t... Order>
struct ShowRecord {
  R desc;
  static constexpr size_t kLines = R::kFields;
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn) const {
    if constexpr (sizeof...(Order) == 0) {
      std::apply([&](const auto&... f) { (EmitField(s, a, f), ...); }, desc.fields);
    } else {
      (EmitField(s, a, std::get<Order>(desc.fields)), ...);
    }
  }
  template <class Tup, class F>
  static void EmitField(LineSink& s, const Tup& a, const F& f) {
    s.Add(tv::Member(f.kind, f.name, std::get<I>(a), F::kMember));
  }
};
template <size_t I, size_t... Order, class R>
constexpr ShowRecord<I, R, Order...> RecordLines(const R& desc) {
  return {desc};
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

// A line made by fn(a) (or fn(a, rtn)) from the arguments, for the lines no
// item above describes (a text, a value shown only when a length says it is
// there).
template <class F>
struct ShowValue {
  F fn;
  static constexpr size_t kLines = 1;
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn rtn) const {
    if constexpr (requires { fn(a, rtn); }) s.Add(fn(a, rtn));
    else s.Add(fn(a));
  }
};
template <class F>
constexpr ShowValue<F> Value(F fn) {
  return {fn};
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


}  // namespace zor::dsp
