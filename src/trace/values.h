// Value lines of a trace record: what a line shows (kind), where its value is
// (a pointer read when the record is composed, or a value held), and its name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zor {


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

}  // namespace zor
