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
//   C type it names (%hhu -> unsigned char, ...); %ld shows the signed value
//   of the argument's low 32 bits, as the 32-bit long of the original host.
// - A record never passes the buffer: value lines that do not fit are cut,
//   the call text always ends the record.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "trace/text.h"
#include "trace/values.h"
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


// The switches behind ZOR_HookPipeConfig and ZOR_HookGetApiGroup.  Flag 1
// arms tracing (the connection is made at the next record), 0 disarms it and
// closes this process's connection; group 1..19 with enable 0 or 1.  Other
// values change nothing.
void TraceHookConfig(int16_t flag);
void TraceGroupConfig(int16_t group, int16_t enable);


}  // namespace zor
