// API-call trace: one text record per traced call, sent to the trace monitor.
//
// A family describes each call's record as data; nothing is formatted unless
// the record will be written:
//
//   zor::TraceRecord(kTraceAxGet, rtn,
//                    {zor::tv::Long("pErrPos", pErrPos),            // value lines
//                     zor::tv::Doubles("pAxEqu", pAxEqu, count, axNo)},
//                    "ZOR_GetAxErrPos(cardIndex=%d,axNo=%d,&pErrPos);rtn = 0x%X\n\n",
//                    cardIndex, axNo);                             // call text
//
// - The gate: kTraceAlways writes whenever the hook is on (Set side);
//   TraceWhen(TraceGroup::X) writes only when that group is also on (Get side,
//   and the program family's Set side).
// - Value lines (tv::*) capture pointers only; the values are read when the
//   record is composed, after the call.  A null pointer leaves its line out.
// - The call text is a literal checked at compile time against the argument
//   types (TraceText); its last conversion is the result's low 16 bits, which
//   TraceRecord supplies.  Each conversion gets its argument converted to the
//   C type it names (%ld -> long, %hhu -> unsigned char, ...).
// - A record never passes the buffer: value lines that do not fit are cut,
//   the call text always ends the record.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "zor/zor.h"

namespace zor {

// Group switches (the first argument of ZOR_HookGetApiGroup).
enum class TraceGroup : uint8_t {
  Axis = 1,        // axis parameters and status
  Pt = 2,          // point-time packets
  Crd = 3,         // coordinate systems and multi-axis groups
  Ecat = 4,        // EtherCAT master
  HEcat = 5,       // second EtherCAT master
  Local = 6,       // local I/O
  Ptp = 7,         // point-to-point and jog
  Sample = 8,      // data sampling
  Sys = 9,         // system services (both masters)
  Gear = 10,
  Pvt = 11,
  Comp = 12,       // error compensation and user values
  Cam = 13,
  CmdList = 14,
  Event = 15,      // events and tasks
  MultiAxCmp = 16,
  PulseDo = 17,
  Ptps = 18,
  Prog = 19,       // the program family's Set side
};
inline constexpr int kTraceGroupCount = 19;

// When a formatter writes: group 0 = whenever the hook is on.
struct TraceGate {
  uint8_t group = 0;
};
inline constexpr TraceGate kTraceAlways{};
constexpr TraceGate TraceWhen(TraceGroup g) { return TraceGate{static_cast<uint8_t>(g)}; }

// The per-process record buffer; composing starts at byte 4.
inline constexpr int kTraceLineSize = 8192;
inline constexpr int kTraceLineStart = 4;

// ---------------------------------------------------------------------------
// Value lines

// The formats of the value formatters:
//   Int " = %d;\n" (i16)     UInt " = %u;\n" (u16)    UChar " = %hhu;\n" (u8)
//   Long " = %ld;\n" (i32)   ULong " = %lu;\n" (u32)  Hex " = %#x;\n" (u32)
//   Double " = %lf;\n"       Float " = %f;\n"         String " = %s;\n"
//   Char: the name "pCodeArray", then " = '%c';\n" (i8)
//   LongLong " = %lld;\n" (i64)
enum class TraceKind : uint8_t { Int, UInt, UChar, Long, ULong, Hex, Double, Float, String, Char, LongLong };

// C type of a value a line reads through its pointer.
enum class TraceSrc : uint8_t { I8, U8, I16, U16, I32, U32, I64, U64, F32, F64, Str };

template <class T>
consteval TraceSrc TraceSrcOf() {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, float>) return TraceSrc::F32;
  else if constexpr (std::is_same_v<U, double>) return TraceSrc::F64;
  else if constexpr (std::is_same_v<U, bool>) return TraceSrc::U8;
  else if constexpr (std::is_enum_v<U>) return TraceSrcOf<std::underlying_type_t<U>>();
  else {
    static_assert(std::is_integral_v<U> && sizeof(U) <= 8, "trace value lines read numbers");
    if constexpr (sizeof(U) == 1) return std::is_signed_v<U> ? TraceSrc::I8 : TraceSrc::U8;
    else if constexpr (sizeof(U) == 2) return std::is_signed_v<U> ? TraceSrc::I16 : TraceSrc::U16;
    else if constexpr (sizeof(U) == 4) return std::is_signed_v<U> ? TraceSrc::I32 : TraceSrc::U32;
    else return std::is_signed_v<U> ? TraceSrc::I64 : TraceSrc::U64;
  }
}

// One value line, or one line per element of an array.  The value is read
// through `ptr` when the record is composed and converted to the kind's type
// (so tv::Int of a u32 shows its low 16 bits as a signed number).
struct TraceValue {
  const char* name = "";
  const void* ptr = nullptr;  // first element; null: no line
  int32_t count = 1;          // lines; 0 or less: none
  int32_t firstIndex = -1;    // < 0: the name as it is; else "name[i]" from firstIndex
  uint32_t stride = 0;        // bytes from one element to the next
  TraceKind kind = TraceKind::Int;
  TraceSrc src = TraceSrc::I16;
  bool byValue = false;       // the value is held below, not read through ptr
  union {
    int64_t i;
    uint64_t u;
    double f;
  } held{};
};

namespace tv {

template <class T>
constexpr TraceValue Line(TraceKind k, const char* name, const T* p) {
  TraceValue v;
  v.name = name;
  v.ptr = p;
  v.kind = k;
  v.src = TraceSrcOf<T>();
  v.stride = sizeof(T);
  return v;
}
// A value passed by value (shown as a value line).
template <class T>
  requires std::is_arithmetic_v<T>
constexpr TraceValue Held(TraceKind k, const char* name, T value) {
  TraceValue v;
  v.name = name;
  v.kind = k;
  v.byValue = true;
  if constexpr (std::is_floating_point_v<T>) {
    v.src = TraceSrc::F64;
    v.held.f = static_cast<double>(value);
  } else if constexpr (std::is_signed_v<T>) {
    v.src = TraceSrc::I64;
    v.held.i = static_cast<int64_t>(value);
  } else {
    v.src = TraceSrc::U64;
    v.held.u = static_cast<uint64_t>(value);
  }
  v.ptr = name;  // marks the line present; the value is in `held`
  return v;
}
// One line per element: count elements from p, named "name[i]" with i from
// firstIndex (or all under the plain name when firstIndex < 0).
template <class T>
constexpr TraceValue Lines(TraceKind k, const char* name, const T* p, int32_t count, int32_t firstIndex = 0) {
  TraceValue v = Line(k, name, p);
  v.count = count;
  v.firstIndex = firstIndex;
  return v;
}
// A member of a record passed by pointer: no line when the record is null.
template <class R, class T>
constexpr TraceValue Member(TraceKind k, const char* name, const R* rec, T R::*m) {
  return Line(k, name, rec ? &(rec->*m) : static_cast<const T*>(nullptr));
}

#define ZOR_TRACE_KIND_HELPERS(Fn, K)                                                         \
  template <class T>                                                                          \
  constexpr TraceValue Fn(const char* name, const T* p) {                                     \
    return Line(TraceKind::K, name, p);                                                       \
  }                                                                                           \
  template <class T>                                                                          \
    requires std::is_arithmetic_v<T>                                                          \
  constexpr TraceValue Fn(const char* name, T value) {                                        \
    return Held(TraceKind::K, name, value);                                                   \
  }                                                                                           \
  template <class R, class T>                                                                 \
  constexpr TraceValue Fn(const char* name, const R* rec, T R::*m) {                          \
    return Member(TraceKind::K, name, rec, m);                                                \
  }                                                                                           \
  template <class T>                                                                          \
  constexpr TraceValue Fn##s(const char* name, const T* p, int32_t count, int32_t first = 0) { \
    return Lines(TraceKind::K, name, p, count, first);                                        \
  }
ZOR_TRACE_KIND_HELPERS(Int, Int)
ZOR_TRACE_KIND_HELPERS(UInt, UInt)
ZOR_TRACE_KIND_HELPERS(UChar, UChar)
ZOR_TRACE_KIND_HELPERS(Long, Long)
ZOR_TRACE_KIND_HELPERS(ULong, ULong)
ZOR_TRACE_KIND_HELPERS(Hex, Hex)
ZOR_TRACE_KIND_HELPERS(Double, Double)
ZOR_TRACE_KIND_HELPERS(Float, Float)
ZOR_TRACE_KIND_HELPERS(LongLong, LongLong)
#undef ZOR_TRACE_KIND_HELPERS

// A text: " = %s;\n"; a null text leaves the line out.
constexpr TraceValue String(const char* name, const char* text) {
  TraceValue v;
  v.name = name;
  v.ptr = text;
  v.kind = TraceKind::String;
  v.src = TraceSrc::Str;
  return v;
}
// The character line "pCodeArray = 'c';", from the first character.
constexpr TraceValue Char(const char* p) {
  TraceValue v = Line(TraceKind::Char, "pCodeArray", p);
  v.src = TraceSrc::I8;
  return v;
}

}  // namespace tv

// ---------------------------------------------------------------------------
// Call text

// One argument of a call text, type-erased after the compile-time check.
struct TraceArg {
  enum class Cls : uint8_t { Int, UInt, Float, Str } cls;
  union {
    int64_t i;
    uint64_t u;
    double f;
    const char* s;
  };
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  constexpr TraceArg(T v) {  // NOLINT(implicit)
    if constexpr (std::is_signed_v<T>) {
      cls = Cls::Int;
      i = v;
    } else {
      cls = Cls::UInt;
      u = v;
    }
  }
  template <class T>
    requires std::is_floating_point_v<T>
  constexpr TraceArg(T v) : cls(Cls::Float), f(static_cast<double>(v)) {}  // NOLINT
  constexpr TraceArg(const char* v) : cls(Cls::Str), s(v) {}                // NOLINT
};

namespace detail {
void TraceTextMismatch();  // not constexpr: reached only by a bad call text, at compile time

template <class T>
consteval char TraceArgClass() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool>) return 'i';
  else if constexpr (std::is_floating_point_v<U>) return 'f';
  else if constexpr (std::is_convertible_v<U, const char*>) return 's';
  else return '?';
}

// Checks a call text against the classes of its arguments (plus the result,
// an integer, as the last conversion).  Conversions allowed: d i u x X o c
// with hh h l ll, f F e E g G with l, and a plain s; flags, width and
// precision digits.
consteval bool TraceTextValid(const char* s, const char* classes, int n) {
  int arg = 0;
  for (int k = 0; s[k] != 0; ++k) {
    if (s[k] != '%') continue;
    ++k;
    if (s[k] == '%') continue;
    const int start = k;
    while (s[k] == '-' || s[k] == '+' || s[k] == ' ' || s[k] == '#' || s[k] == '0') ++k;
    while (s[k] >= '0' && s[k] <= '9') ++k;
    if (s[k] == '.') {
      ++k;
      while (s[k] >= '0' && s[k] <= '9') ++k;
    }
    int len = 0;
    if (s[k] == 'h') { ++k; len = -1; if (s[k] == 'h') { ++k; len = -2; } }
    else if (s[k] == 'l') { ++k; len = 1; if (s[k] == 'l') { ++k; len = 2; } }
    if (k - start > 12) return false;
    const char c = s[k];
    char need;
    if (c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o' || c == 'c') need = 'i';
    else if (c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G') need = 'f';
    else if (c == 's') need = 's';
    else return false;
    if ((need == 'f' && len != 0 && len != 1) || (need == 's' && k != start) || (c == 'c' && len != 0)) return false;
    if (arg >= n || classes[arg] != need) return false;
    ++arg;
  }
  return arg == n;
}
}  // namespace detail

// A call text checked against its argument types A... at compile time.
template <class... A>
struct TraceText {
  const char* fmt;
  template <class S>
    requires std::is_convertible_v<const S&, const char*>
  consteval TraceText(const S& s) : fmt(s) {  // NOLINT(implicit)
    constexpr char classes[] = {detail::TraceArgClass<A>()..., 'i', 0};
    if (!detail::TraceTextValid(fmt, classes, static_cast<int>(sizeof...(A)) + 1)) detail::TraceTextMismatch();
  }
};

// ---------------------------------------------------------------------------
// Records

// True when a record under this gate would be written: the hook switch, and
// the group switch for a gated formatter.  Touches no socket.
bool TraceGateOpen(TraceGate gate);

// Composes and writes one record (one at a time per process): "ERROR  " when
// the result's low 16 bits are not 0, the time stamp, the value lines, the
// call text with args and then the result's low 16 bits.  1 when written.
int32_t TraceCompose(ApiRtn rtn, std::span<const TraceValue> lines, const char* fmt,
                     std::span<const TraceArg> args);

template <class... A>
int32_t TraceRecord(TraceGate gate, ApiRtn rtn, std::span<const TraceValue> lines,
                    TraceText<std::type_identity_t<A>...> text, const A&... args) {
  if (!TraceGateOpen(gate)) return 0;
  const TraceArg erased[] = {TraceArg(args)..., TraceArg(static_cast<uint32_t>(rtn & 0xFFFFu))};
  return TraceCompose(rtn, lines, text.fmt, erased);
}
template <class... A>
int32_t TraceRecord(TraceGate gate, ApiRtn rtn, std::initializer_list<TraceValue> lines,
                    TraceText<std::type_identity_t<A>...> text, const A&... args) {
  return TraceRecord<A...>(gate, rtn, std::span<const TraceValue>(lines.begin(), lines.size()), text, args...);
}

// ---------------------------------------------------------------------------
// The formatter primitives (used while a record is composed; the caller holds
// the process's trace lock).  Each writes "name" and its format at pos of the
// process's TraceLine and returns the new position; a line that would pass
// `end` is not written and pos is returned unchanged.
int16_t TraceFieldInt(const char* name, int16_t value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldUInt(const char* name, uint16_t value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldUChar(const char* name, uint8_t value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldLong(const char* name, int32_t value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldULong(const char* name, uint32_t value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldHex(const char* name, uint32_t value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldDouble(const char* name, double value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldFloat(const char* name, double value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldString(const char* name, const char* value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldChar(int8_t value, int16_t pos, int16_t end = kTraceLineSize);
int16_t TraceFieldLongLong(const char* name, int64_t value, int16_t pos, int16_t end = kTraceLineSize);

// The switches behind ZOR_HookPipeConfig and ZOR_HookGetApiGroup.  Flag 1
// arms tracing (the connection is made at the next record), 0 disarms it and
// closes this process's connection; group 1..19 with enable 0 or 1.  Other
// values change nothing.
void TraceHookConfig(int16_t flag);
void TraceGroupConfig(int16_t group, int16_t enable);

// 0 when a record may be written (this process holds its own connection,
// made now if needed), 1 when not.
uint16_t TracePipeConnect();
// Sends bytes 4..end-1 of the TraceLine in one write; the outcome is ignored.
void TracePipeWrite(int16_t end);

}  // namespace zor
