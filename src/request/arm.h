// Regular Arm-mailbox calls as one definition each, in the manner of the Dsp
// definitions (request/dsp.h), whose checks, value lines and trace side the
// Arm definitions share.
//
// A call is a command code, its word count N, and the call's fields in the
// order of the frame's data words, from word 1 on:
//
//   constexpr auto kGetBoardCfg = arm::Arm(0x0011, 0x011D, 4, dsp::kUntraced, "",
//                                          arm::Data(arm::In<1>, arm::Out<2>, arm::Out<3>));
//   int32_t SysGetBoardCfg(int16_t c, uint32_t t, uint32_t* v1, uint32_t* v2) {
//     return arm::ArmBody<kGetBoardCfg>(c, t, v1, v2);     // the exchange, raw result
//   }
//
// Its export (api/frame.h) is Export<kGetBoardCfg>(c, t, v1, v2).
//
// Fields refer to the export's arguments by position (0 is the card index).
// Inputs are written before the exchange; outputs are read from the same
// places of the answer (which comes back over the request's words), and
// only when the exchange succeeded.  Word fields take one data word each
// (signed values sign-extended, unsigned ones zero-extended; outputs cut to
// the width of their variable); byte fields take their bytes from where the
// previous byte field stopped.  Nothing past word N-1 is read or written.
//
//   In<I>, Out<I>               one data word
//   InWords<I, N>, OutWords<I, N>   N data words from / into the array at I
//   InBytes<I, N>, OutBytes<I, N>   N bytes from / into the bytes at I
//   Const(v)                    a constant word
// Other parts, as for a Dsp definition: Show(...), Checks(...), TextArgs(fn).
// The default checks: the card index 0..3, then every pointer non-null.
//
// Hand-written calls use the same fields at run time with ArmCall(card,
// {command, N}, ArmIn(v), ArmOut(p), ...), and ArmExchange for a frame of
// their own.  Results: the channel code, else the card's answer status
// (data word 0), else 0.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>

#include "channel/arm.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "request/dsp.h"

namespace zor {

static_assert(std::endian::native == std::endian::little, "data words are read as bytes");

// One exchange under the card's ArmFifo mutex: the channel code, else the
// answer status (data word 0), else 0.  The caller checked the card index.
inline int32_t ArmExchange(CardIdx card, ArmFifoFrame* frame) {
  CardLockGuard lock(card, CardMutexSlot::ArmFifo);
  if (lock.code() != 0) return lock.code();
  const int32_t rc = ArmFifoSend(card, frame);
  if (rc != 0) return rc;
  return static_cast<int32_t>(frame->data[0]);
}

// The same with a bulk upload into frame->hostBuffer (capacity bulkLength);
// *received gets the number of bytes the card delivered.
inline int32_t ArmExchangeUpload(CardIdx card, ArmFifoFrame* frame, uint32_t* received) {
  CardLockGuard lock(card, CardMutexSlot::ArmFifo);
  if (lock.code() != 0) return lock.code();
  *received = 0;
  const int32_t rc = ArmFifoSendUpload(card, frame, received);
  if (rc != 0) return rc;
  return static_cast<int32_t>(frame->data[0]);
}

// An upload of exactly `bytes` into out, whole or not at all: the card's
// bytes come into a buffer of the call's own and reach out only when all of
// them came.  ERR_NO_MEMORY, the exchange's result, or ERR_ARM_UPLOAD for an
// upload that ended early.
inline int32_t ArmExchangeUploadWhole(CardIdx card, ArmFifoFrame* frame, void* out, uint32_t bytes) {
  std::unique_ptr<uint8_t[]> staging(new (std::nothrow) uint8_t[bytes]);
  if (!staging) return ERR_NO_MEMORY;
  frame->bulkLength = bytes;
  frame->hostBuffer = staging.get();
  uint32_t received = 0;
  if (const int32_t rc = ArmExchangeUpload(card, frame, &received); rc != 0) return rc;
  if (received != bytes) return ERR_ARM_UPLOAD;
  std::memcpy(out, staging.get(), bytes);
  return 0;
}

struct ArmCmd {
  uint32_t command;
  uint32_t wordCount;  // N, 1..16
};

// Position in the data words, in bytes from word 1; limit = N words.
struct ArmCursor {
  uint32_t pos = 4;
  uint32_t limit;
  void align() { pos = (pos + 3u) & ~3u; }
  // Bytes of the data words that [pos, pos + n) covers inside N words.
  uint32_t room(uint32_t n) const { return pos >= limit ? 0 : (limit - pos < n ? limit - pos : n); }
};

namespace arm_field {

inline uint8_t* Bytes(ArmFifoFrame& f) { return reinterpret_cast<uint8_t*>(f.data); }

// A value in one data word: signed values are sign-extended, unsigned
// values zero-extended.
struct InWord {
  uint32_t value;
  bool valid() const { return true; }
  void put(ArmFifoFrame& f, ArmCursor& c) const {
    c.align();
    if (c.room(4) == 4) std::memcpy(Bytes(f) + c.pos, &value, 4);
    c.pos += 4;
  }
  void get(const ArmFifoFrame&, ArmCursor& c) const { c.align(), c.pos += 4; }
};

// Consecutive data words from an array of u32.
struct InWords {
  const uint32_t* p;
  uint32_t n;
  bool valid() const { return p != nullptr; }
  void put(ArmFifoFrame& f, ArmCursor& c) const {
    c.align();
    std::memcpy(Bytes(f) + c.pos, p, c.room(n * 4) & ~3u);
    c.pos += n * 4;
  }
  void get(const ArmFifoFrame&, ArmCursor& c) const { c.align(), c.pos += n * 4; }
};

// n bytes packed into the data words.
struct InBytes {
  const void* p;
  uint32_t n;
  bool valid() const { return p != nullptr; }
  void put(ArmFifoFrame& f, ArmCursor& c) const {
    std::memcpy(Bytes(f) + c.pos, p, c.room(n));
    c.pos += n;
  }
  void get(const ArmFifoFrame&, ArmCursor& c) const { c.pos += n; }
};

// One answer word into *p, cut to the width of T.
template <class T>
struct OutWord {
  T* p;
  bool valid() const { return p != nullptr; }
  void put(ArmFifoFrame&, ArmCursor& c) const { c.align(), c.pos += 4; }
  void get(const ArmFifoFrame& f, ArmCursor& c) const {
    c.align();
    if (c.room(4) == 4) *p = static_cast<T>(f.data[c.pos / 4]);
    c.pos += 4;
  }
};

// n answer words into p[0..n-1], each cut to the width of T.
template <class T>
struct OutWords {
  T* p;
  uint32_t n;
  bool valid() const { return p != nullptr; }
  void put(ArmFifoFrame&, ArmCursor& c) const { c.align(), c.pos += n * 4; }
  void get(const ArmFifoFrame& f, ArmCursor& c) const {
    c.align();
    const uint32_t end = c.pos + n * 4;
    for (uint32_t i = 0; i < n && c.room(4) == 4; ++i, c.pos += 4) p[i] = static_cast<T>(f.data[c.pos / 4]);
    c.pos = end;
  }
};

// n answer bytes into p.
struct OutBytes {
  void* p;
  uint32_t n;
  bool valid() const { return p != nullptr; }
  void put(ArmFifoFrame&, ArmCursor& c) const { c.pos += n; }
  void get(const ArmFifoFrame& f, ArmCursor& c) const {
    std::memcpy(p, reinterpret_cast<const uint8_t*>(f.data) + c.pos, c.room(n));
    c.pos += n;
  }
};

}  // namespace arm_field

template <class T>
  requires std::is_integral_v<T>
inline arm_field::InWord ArmIn(T value) {
  if constexpr (std::is_signed_v<T>)
    return {static_cast<uint32_t>(static_cast<int32_t>(value))};
  else
    return {static_cast<uint32_t>(value)};
}
inline arm_field::InWords ArmInWords(const uint32_t* p, uint32_t n) { return {p, n}; }
inline arm_field::InBytes ArmInBytes(const void* p, uint32_t n) { return {p, n}; }
template <class T>
  requires std::is_integral_v<T>
inline arm_field::OutWord<T> ArmOut(T* p) {
  return {p};
}
template <class T>
  requires std::is_integral_v<T>
inline arm_field::OutWords<T> ArmOutWords(T* p, uint32_t n) {
  return {p, n};
}
inline arm_field::OutBytes ArmOutBytes(void* p, uint32_t n) { return {p, n}; }

template <class... F>
int32_t ArmCall(CardIdx card, ArmCmd cmd, const F&... fields) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (!(fields.valid() && ...)) return ERR_NULL_ARG;
  ArmFifoFrame frame{};
  frame.command = cmd.command;
  frame.wordCount = cmd.wordCount;
  const uint32_t limit = (cmd.wordCount < 16 ? cmd.wordCount : 16) * 4;
  {
    [[maybe_unused]] ArmCursor c{4, limit};
    (fields.put(frame, c), ...);
  }
  const int32_t rc = ArmExchange(card, &frame);
  if (rc != 0) return rc;
  [[maybe_unused]] ArmCursor c{4, limit};
  (fields.get(frame, c), ...);
  return 0;
}

// ---------------------------------------------------------------------------
// Definitions

namespace arm {

// A field made from argument I.
template <size_t I, auto Make>
struct ArgItem {
  template <class Tup>
  auto Field(const Tup& a) const {
    return Make(std::get<I>(a));
  }
};
template <size_t I>
inline constexpr ArgItem<I, [](auto v) { return ArmIn(v); }> In{};
template <size_t I>
inline constexpr ArgItem<I, [](auto* p) { return ArmOut(p); }> Out{};
template <size_t I, uint32_t N>
inline constexpr ArgItem<I, [](const uint32_t* p) { return ArmInWords(p, N); }> InWords{};
template <size_t I, uint32_t N>
inline constexpr ArgItem<I, [](auto* p) { return ArmOutWords(p, N); }> OutWords{};
template <size_t I, uint32_t N>
inline constexpr ArgItem<I, [](const void* p) { return ArmInBytes(p, N); }> InBytes{};
template <size_t I, uint32_t N>
inline constexpr ArgItem<I, [](void* p) { return ArmOutBytes(p, N); }> OutBytes{};

struct ConstItem {
  uint32_t value;
  template <class Tup>
  arm_field::InWord Field(const Tup&) const {
    return {value};
  }
};
constexpr ConstItem Const(uint32_t value) { return {value}; }

template <class... T>
struct DataPart {
  std::tuple<T...> items;
};
template <class... T>
constexpr DataPart<T...> Data(T... items) {
  return {{items...}};
}

template <class Chk, class Fl, class Sh, class Tx>
struct ArmDef {
  ApiId id;
  ArmCmd cmd;
  dsp::DspTrace trace;
  const char* text;
  Chk checks;
  Fl fields;
  Sh show;
  Tx textArgs;
};

namespace detail {
template <class P>
inline constexpr bool kKnownPart = dsp::detail::kIsPart<P, DataPart> || dsp::detail::kIsPart<P, dsp::ShowPart> ||
                                   dsp::detail::kIsPart<P, dsp::ChecksPart> || dsp::detail::kIsTextPart<P>;
}  // namespace detail

template <class... P>
constexpr auto Arm(ApiId id, uint32_t command, uint32_t wordCount, dsp::DspTrace trace, const char* text,
                   P... parts) {
  static_assert((detail::kKnownPart<P> && ...), "a part of an Arm definition is Data, Show, Checks or TextArgs");
  auto chk = dsp::detail::Pick<dsp::ChecksPart>(dsp::kDefaultChecks, parts...);
  auto fields = dsp::detail::Pick<DataPart>(DataPart<>{}, parts...);
  auto show = dsp::detail::Pick<dsp::ShowPart>(dsp::ShowPart<>{}, parts...);
  auto text_args = dsp::detail::PickText(dsp::DefaultText{}, parts...);
  return ArmDef<decltype(chk), decltype(fields), decltype(show), decltype(text_args)>{
      id, {command, wordCount}, trace, text, chk, fields, show, text_args};
}

// The exchange of a definition: its raw result.
template <const auto& D, class... A>
int32_t ArmBody(const A&... args) {
  const std::tuple<A...> a(args...);
  if (const int32_t rc = D.checks.Run(a); rc != 0) return rc;
  const auto card = static_cast<int16_t>(std::get<0>(a));
  return std::apply([&](const auto&... it) { return ArmCall(card, D.cmd, it.Field(a)...); }, D.fields.items);
}

}  // namespace arm

// The exchange of a row of either mailbox.
template <const auto& D, class... A>
int32_t Body(const A&... args) {
  if constexpr (requires { D.cmd.wordCount; }) return arm::ArmBody<D>(args...);
  else return dsp::DspBody<D>(args...);
}

}  // namespace zor
