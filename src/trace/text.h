// The call text of a trace record, checked at compile time against the types
// of its arguments, and its arguments type-erased after the check.
#pragma once
#include <cstdint>
#include <type_traits>

namespace zor {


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

}  // namespace zor
