#include "trace/trace.h"

#include "trace/connection.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>

#include "platform/clock.h"
#include "platform/trace_switches.h"

namespace zor {
namespace {

// One record is composed and written at a time in a process; the lock also
// guards this process's connection.  A flag under a mutex with a condition
// variable, for the waits with a time limit (a timed mutex would do, but the
// thread sanitizer the threaded tests run under does not follow its clock
// wait).
class TraceLock {
 public:
  bool LockUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lk(mutex_);
    if (!free_.wait_until(lk, deadline, [this] { return !busy_; })) return false;
    busy_ = true;
    return true;
  }
  void lock() {
    std::unique_lock lk(mutex_);
    free_.wait(lk, [this] { return !busy_; });
    busy_ = true;
  }
  void unlock() {
    {
      std::lock_guard lk(mutex_);
      busy_ = false;
    }
    free_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable free_;
  bool busy_ = false;
};
TraceLock g_traceLock;
// What a slow monitor may cost a call: the wait for room in the socket, and
// for the lock while another thread's record waits for room, together.  A
// record the monitor cannot take by then is dropped and the application goes
// on.  A lock held for other reasons (a holder the system preempted) is
// waited for in slices, so a monitor that keeps up loses nothing.
constexpr auto kRecordBudget = std::chrono::milliseconds(5);
constexpr auto kLockSlice = std::chrono::milliseconds(1);
char g_line[kTraceLineSize];       // TraceLine; the record starts at byte 4
char g_scratch[kTraceLineSize + 1];  // one value line or the call text, with its terminator
char g_call[kTraceLineSize];        // the call text while the value lines are written

platform::TraceSwitches& Switches() { return platform::TraceSwitchesShared(); }

// Appends n bytes of scratch at pos when they end at or before `end`.
int16_t Place(int n, int16_t pos, int16_t end) {
  if (n < 0 || pos < kTraceLineStart || n > end - pos || end > kTraceLineSize) return pos;
  std::memcpy(g_line + pos, g_scratch, static_cast<size_t>(n));
  return static_cast<int16_t>(pos + n);
}

// snprintf into the scratch line; a line longer than the buffer never fits.
template <class... V>
int Scratch(const char* fmt, V... v) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(g_scratch, sizeof g_scratch, fmt, v...);
#pragma GCC diagnostic pop
  return n >= static_cast<int>(sizeof g_scratch) ? -1 : n;
}

// A value read from a caller's variable, before it is converted to the
// line's type.
struct Num {
  bool isFloat = false;
  int64_t i = 0;  // integers, and unsigned 64-bit values by their bits
  double f = 0;
};

Num Read(TraceSrc src, const void* p) {
  Num n;
  switch (src) {
#define ZOR_READ(S, T)          \
  case TraceSrc::S: {           \
    T v;                        \
    std::memcpy(&v, p, sizeof v); \
    n.i = static_cast<int64_t>(v); \
    break;                      \
  }
    ZOR_READ(I8, int8_t)
    ZOR_READ(U8, uint8_t)
    ZOR_READ(I16, int16_t)
    ZOR_READ(U16, uint16_t)
    ZOR_READ(I32, int32_t)
    ZOR_READ(U32, uint32_t)
    ZOR_READ(I64, int64_t)
    ZOR_READ(U64, uint64_t)
#undef ZOR_READ
    case TraceSrc::F32: {
      float v;
      std::memcpy(&v, p, sizeof v);
      n.isFloat = true;
      n.f = v;
      break;
    }
    case TraceSrc::F64: {
      std::memcpy(&n.f, p, sizeof n.f);
      n.isFloat = true;
      break;
    }
    case TraceSrc::Str:
      break;
  }
  return n;
}

int64_t AsInt(const Num& n) {
  if (!n.isFloat) return n.i;
  // A float shown by an integer format: truncated, saturated, NaN as 0.
  if (!(n.f == n.f)) return 0;
  if (n.f >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (n.f <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(n.f);
}

double AsDouble(const Num& n, TraceSrc src) {
  if (n.isFloat) return n.f;
  return src == TraceSrc::U64 ? static_cast<double>(static_cast<uint64_t>(n.i)) : static_cast<double>(n.i);
}

// One value line, "name = value;", at pos of the TraceLine: the new
// position, or pos unchanged when the line would pass `end`.  Each kind's
// value goes to its conversion as the C type it names.
int16_t WriteValue(const TraceValue& v, const char* name, const void* p, int16_t pos, int16_t end) {
  if (v.kind == TraceKind::String) {
    if (p == nullptr) return pos;
    return Place(Scratch("%s = %s;\n", name, static_cast<const char*>(p)), pos, end);
  }
  const Num n = v.byValue ? Num{v.src == TraceSrc::F64, v.held.i, v.held.f} : Read(v.src, p);
  int len = -1;
  switch (v.kind) {
    case TraceKind::Int:
      len = Scratch("%s = %d;\n", name, static_cast<int>(static_cast<int16_t>(AsInt(n))));
      break;
    case TraceKind::UInt:
      len = Scratch("%s = %u;\n", name, static_cast<unsigned>(static_cast<uint16_t>(AsInt(n))));
      break;
    case TraceKind::UChar:
      len = Scratch("%s = %hhu;\n", name, static_cast<uint8_t>(AsInt(n)));
      break;
    case TraceKind::Long:
      len = Scratch("%s = %ld;\n", name, static_cast<long>(static_cast<int32_t>(AsInt(n))));
      break;
    case TraceKind::ULong:
      len = Scratch("%s = %lu;\n", name, static_cast<unsigned long>(static_cast<uint32_t>(AsInt(n))));
      break;
    case TraceKind::Hex:
      len = Scratch("%s = %#x;\n", name, static_cast<unsigned>(static_cast<uint32_t>(AsInt(n))));
      break;
    case TraceKind::Double:
      len = Scratch("%s = %lf;\n", name, AsDouble(n, v.src));
      break;
    case TraceKind::Float:
      len = Scratch("%s = %f;\n", name, AsDouble(n, v.src));
      break;
    case TraceKind::Char:
      len = Scratch("pCodeArray = '%c';\n", static_cast<int>(static_cast<int8_t>(AsInt(n))));
      break;
    case TraceKind::LongLong:
      len = Scratch("%s = %lld;\n", name, static_cast<long long>(AsInt(n)));
      break;
    case TraceKind::String:
      break;
  }
  return Place(len, pos, end);
}

// The value lines of one TraceValue; false when a line did not fit (the
// record is cut there).
bool WriteValues(const TraceValue& v, int16_t* pos, int16_t end) {
  if (v.ptr == nullptr) return true;  // a null pointer is never read
  const int32_t count = v.byValue || v.kind == TraceKind::String ? 1 : v.count;
  for (int32_t k = 0; k < count; ++k) {
    const char* name = v.name;
    char indexed[160];
    if (v.firstIndex >= 0) {
      std::snprintf(indexed, sizeof indexed, "%s[%ld]", v.name, static_cast<long>(v.firstIndex) + k);
      name = indexed;
    }
    const void* p = static_cast<const char*>(v.ptr) + static_cast<size_t>(k) * v.stride;
    const int16_t next = WriteValue(v, name, p, *pos, end);
    if (next == *pos) return false;
    *pos = next;
  }
  return true;
}

// The call text into the scratch buffer; its length.  Each conversion of the
// (compile-time checked) text gets its argument as the C type it names.
int FormatCall(const char* fmt, std::span<const TraceArg> args) {
  constexpr int cap = kTraceLineSize;  // room in g_scratch, without the terminator
  int len = 0;
  size_t arg = 0;
  auto emit = [&](const char* text, int n) {
    if (n <= 0) return;
    const int room = cap - len;
    const int take = n < room ? n : room;
    if (take > 0) std::memcpy(g_scratch + len, text, static_cast<size_t>(take));
    len += take;
  };
  char out[512];
  for (const char* s = fmt; *s != 0;) {
    if (*s != '%') {
      const char* lit = s;
      while (*s != 0 && *s != '%') ++s;
      emit(lit, static_cast<int>(s - lit));
      continue;
    }
    if (s[1] == '%') {
      emit("%", 1);
      s += 2;
      continue;
    }
    char directive[16];
    int k = 0;
    directive[k++] = *s++;
    while (*s != 0 && std::strchr("-+ #0123456789.hl", *s) != nullptr && k < 14) directive[k++] = *s++;
    const char conv = *s;
    if (conv == 0 || arg >= args.size()) break;  // cannot happen: checked when compiled
    directive[k++] = *s++;
    directive[k] = 0;
    int mod = 0;  // -2 hh, -1 h, 1 l, 2 ll
    for (int j = 1; j < k - 1; ++j) mod += directive[j] == 'h' ? -1 : directive[j] == 'l' ? 1 : 0;
    const TraceArg& a = args[arg++];
    const int64_t iv = a.cls == TraceArg::Cls::Int ? a.i : static_cast<int64_t>(a.u);
    int n = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (conv == 'd' || conv == 'i') {
      // The long of the card's original host is 32 bits: %ld shows the signed
      // value of the argument's 32 bits, also of an unsigned one.
      if (mod <= -2) n = std::snprintf(out, sizeof out, directive, static_cast<int>(static_cast<signed char>(iv)));
      else if (mod == -1) n = std::snprintf(out, sizeof out, directive, static_cast<int>(static_cast<short>(iv)));
      else if (mod == 0) n = std::snprintf(out, sizeof out, directive, static_cast<int>(iv));
      else if (mod == 1) n = std::snprintf(out, sizeof out, directive, static_cast<long>(static_cast<int32_t>(iv)));
      else n = std::snprintf(out, sizeof out, directive, static_cast<long long>(iv));
    } else if (conv == 'c') {
      n = std::snprintf(out, sizeof out, directive, static_cast<int>(iv));
    } else if (conv == 's') {
      const char* str = a.cls == TraceArg::Cls::Str && a.s != nullptr ? a.s : "(null)";
      emit(str, static_cast<int>(std::strlen(str)));
    } else if (conv == 'f' || conv == 'F' || conv == 'e' || conv == 'E' || conv == 'g' || conv == 'G') {
      n = std::snprintf(out, sizeof out, directive, a.f);
    } else {  // u x X o
      const auto uv = static_cast<uint64_t>(iv);
      if (mod <= -2) n = std::snprintf(out, sizeof out, directive, static_cast<unsigned>(static_cast<unsigned char>(uv)));
      else if (mod == -1) n = std::snprintf(out, sizeof out, directive, static_cast<unsigned>(static_cast<unsigned short>(uv)));
      else if (mod == 0) n = std::snprintf(out, sizeof out, directive, static_cast<unsigned>(uv));
      else if (mod == 1) n = std::snprintf(out, sizeof out, directive, static_cast<unsigned long>(uv));
      else n = std::snprintf(out, sizeof out, directive, static_cast<unsigned long long>(uv));
    }
#pragma GCC diagnostic pop
    emit(out, n < static_cast<int>(sizeof out) ? n : static_cast<int>(sizeof out) - 1);
  }
  return len;
}

}  // namespace

// ---------------------------------------------------------------------------
// Records

bool TraceGateOpen(TraceGate gate) {
  platform::TraceSwitches& sw = Switches();
  if (sw.hook.load(std::memory_order_relaxed) != 1) return false;
  if (gate.group == 0) return true;
  const std::atomic<uint16_t>* g = sw.Group(gate.group);
  return g != nullptr && g->load(std::memory_order_relaxed) == 1;
}

int32_t TraceCompose(ApiRtn rtn, std::span<const TraceValue> lines, const char* fmt,
                     std::span<const TraceArg> args) {
  auto deadline = std::chrono::steady_clock::now() + kRecordBudget;
  while (!g_traceLock.LockUntil(deadline)) {
    if (TracePipeWaitingForRoom()) {
      TraceDropped();
      return 0;
    }
    deadline = std::chrono::steady_clock::now() + kLockSlice;
  }
  std::lock_guard lk(g_traceLock, std::adopt_lock);
  if (TracePipeConnect() != 0) return 0;

  int16_t pos = kTraceLineStart;
  if ((rtn & 0xFFFFu) != 0) pos = Place(Scratch("%s", "ERROR  "), pos, kTraceLineSize);
  const platform::LocalTime t = platform::GetLocalTime();
  pos = Place(Scratch("[%d-%d-%d]%d:%d:%d:%ld  ", t.year, t.month, t.day, t.hour, t.minute, t.second,
                      static_cast<long>(t.millisecond)),
              pos, kTraceLineSize);

  // The call text ends every record: value lines get the room before it.
  int callLen = FormatCall(fmt, args);
  if (callLen > kTraceLineSize - pos) {
    callLen = kTraceLineSize - pos;
    if (callLen >= 2) std::memcpy(g_scratch + callLen - 2, "\n\n", 2);
  }
  std::memcpy(g_call, g_scratch, static_cast<size_t>(callLen));
  const auto valueEnd = static_cast<int16_t>(kTraceLineSize - callLen);
  for (const TraceValue& v : lines) {
    if (!WriteValues(v, &pos, valueEnd)) break;
  }
  std::memcpy(g_line + pos, g_call, static_cast<size_t>(callLen));
  pos = static_cast<int16_t>(pos + callLen);

  TracePipeSend(g_line + kTraceLineStart, static_cast<size_t>(pos - kTraceLineStart), deadline);
  return 1;
}

// ---------------------------------------------------------------------------
// Switches

void TraceHookConfig(int16_t flag) {
  platform::TraceSwitches& sw = Switches();
  if (flag == 1) {
    sw.hook.store(1, std::memory_order_relaxed);
  } else if (flag == 0) {
    sw.hook.store(0, std::memory_order_relaxed);
    std::lock_guard lk(g_traceLock);
    TracePipeClose();
  }
}

void TraceGroupConfig(int16_t group, int16_t enable) {
  std::atomic<uint16_t>* g = Switches().Group(group);
  if (g != nullptr && (enable == 0 || enable == 1)) g->store(static_cast<uint16_t>(enable), std::memory_order_relaxed);
}

}  // namespace zor
