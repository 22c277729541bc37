// Rows of the Dsp mailboxes: a regular call as one definition.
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
//   int32_t AxGetBondCfg(int16_t c, uint16_t ax, uint16_t* t, uint16_t* o) {
//     return DspBody<kGetAxBondCfg>(c, ax, t, o);          // the exchange, raw result
//   }
//
// The export of a row (api/frame.h) is Export<kGetAxBondCfg>(c, ax, t, o):
// the same exchange, composed and traced.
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
//       InRec<I, Rec<&R::m...>>  the members of *arg I in the listed (wire) order; for a
//                             record described once (Describe(Field<&R::m>{kind, name}...),
//                             request/wire.h) InRec<I, RecOf<kDesc>>
//       Each<N, Col<I[, W]>...>  elements 0..n-1 of the arrays, interleaved per element
//   Ans(items...)     answer values after the 32-bit status
//       Out<I[, W]>, OutRec<I, Rec<...>>, Each<N, Col<...>...>, Skip<W>
//       Store<W>(fn)          a value handed to fn(a, value), to store as it needs
//       CountOut<I, Max>      a count the card reports, into *arg I; above Max: ERR_DSP_READ
//   Show(items...)    value lines, in this order
//       Line<I>(kind, name), Member<I, &R::m>(kind, name), Value(fn) (fn(a[, rtn]) -> line)
//       RecordLines<I[, order...]>(kDesc)  a described record's fields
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
// calls DspBody<def> inside its own implementation, which the export hands to
// ExportWith<def>; one without a request of this shape (a direct read, a
// sequence) has a row made with TraceOnly(id, trace, text, Show(...)).
#pragma once
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "channel/card.h"
#include "channel/dsp.h"
#include "channel/lock.h"
#include "request/checks.h"
#include "request/items.h"
#include "request/lines.h"
#include "request/wire.h"
#include "zor/zor.h"

namespace zor::dsp {

// Parts and the definition

template <class... T>
struct ReqPart {
  std::tuple<T...> items;
  template <class Tup>
  int64_t Words(const Tup& a) const {
    return std::apply([&](const auto&... it) { return (int64_t{0} + ... + it.Words(a)); }, items);
  }
  template <class Tup>
  void Push(DspChan ch, CardIdx card, const Tup& a) const {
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
  bool hasRequest = true;  // false: a trace side only (TraceOnly)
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
  auto def = Dsp(id, 0, trace, text, parts...);
  def.hasRequest = false;
  return def;
}

// ---------------------------------------------------------------------------
// Running a definition

// The answer after a status of 0, read where the channel holds it and handed
// to take(reader) twice: first to see that it holds every value, then with
// reader.write set to store them.  An answer short of a value is
// ERR_DSP_READ, nothing stored.  The caller holds the channel's mutex.
template <class Take>
int32_t DspTakeAnswer(DspChan ch, int16_t card, const Take& take) {
  const std::span<const uint16_t> words = DspAnswerWords(ch, card);
  const int n = static_cast<int>(words.size());
  AnswerReader check{words.data(), n};
  take(check);
  if (!check.ok) return ERR_DSP_READ;
  AnswerReader fill{words.data(), n};
  fill.write = true;
  take(fill);
  return 0;
}

// The exchange of a definition: its raw result (0, a check's code, a lock
// or channel code, the card's status, or ERR_DSP_READ for a short answer).
template <const auto& D, class... A>
int32_t DspBody(const A&... args) {
  using DefT = std::remove_cvref_t<decltype(D)>;
  static_assert(D.hasRequest, "a TraceOnly row has no exchange of its own");
  const std::tuple<A...> a(args...);
  if (const int32_t rc = D.checks.Run(a); rc != 0) return rc;
  // Refused whole rather than sent without its tail.
  if (1 + D.req.Words(a) > DSP_CMD_WORD_MAX) return ERR_COUNT_RANGE;

  const auto card = static_cast<int16_t>(std::get<0>(a));
  CardLockGuard lock(card, DspMutexSlot(D.chan));
  if (lock.code() != 0) return lock.code();
  DspStart(D.chan, card, D.cmd);
  D.req.Push(D.chan, card, a);
  const uint32_t status = DspSend(D.chan, card);
  if (status != 0) return static_cast<int32_t>(status);
  if constexpr (!decltype(DefT::ans)::kEmpty) {
    return DspTakeAnswer(D.chan, card, [&](AnswerReader& r) { D.ans.Pop(r, a); });
  }
  return 0;
}

}  // namespace zor::dsp
