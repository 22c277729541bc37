// The program family's rows: download requests, card threads, program
// variables and function-block bindings, one Dsp definition per call.
#pragma once
#include <array>
#include <cmath>
#include <limits>

#include "request/dsp.h"
#include "zor/zor_program.h"

namespace zor::prog_rows {

using namespace zor::dsp;

// The Set side writes only with the program group on; the Get side always.
inline constexpr DspTrace kProgSet = TracedWhen(TraceWhen(TraceGroup::Prog));
inline constexpr DspTrace kProgGet = TracedWhen(kTraceAlways);

inline constexpr int kThreadMax = 31;
inline constexpr int kPageMin = -1;
inline constexpr int kPageMax = 31;
inline constexpr int kVarIdMax = 1023;
inline constexpr int kVarCountMax = 8;
inline constexpr int kDownloadWordsMax = 30;
inline constexpr uint16_t kDataTypeDouble = 2;

// ---- Download (no trace of their own: the download is traced whole)
inline constexpr auto kDownloadBegin = Dsp(0xB001, 0x8000, kUntraced, "");
inline constexpr auto kDownloadFunc = Dsp(0xB001, 0x8001, kUntraced, "", Req(In<1>, In<2>));
// part 1 the code words, 2 the descriptor words.
inline constexpr auto kDownloadWords =
    Dsp(0xB001, 0x8002, kUntraced, "",
        Checks(CardIndex, InRange<1>(1, 2, ERR_TYPE_RANGE), InRange<2>(0, kDownloadWordsMax, ERR_SIZE_RANGE),
               NotNull<3>),
        Req(In<1>, Each<ArgN<2>, Col<3>>));

// ---- Threads
inline constexpr auto kBind = Dsp(0xB004, 0x8003, kProgSet, "ZOR_Bind(cardIndex=%d,thread=%d,funId=%d,page=%d);rtn = 0x%X\n\n",
                                  Req(In<1>, In<2>, In<3>));
inline constexpr auto kRunThread =
    Dsp(0xB005, 0x8004, kProgSet, "ZOR_RunThread(cardIndex=%d,thread=%d);rtn = 0x%X\n\n", Req(In<1>, Const(1)));
inline constexpr auto kRunThreadPeriod =
    Dsp(0xB006, 0x8004, kProgSet, "ZOR_RunThreadPeriod(cardIndex=%d,thread=%d,period=%d,priority=%d);rtn = 0x%X\n\n",
        Req(In<1>, Const(5), In<2>, In<3>));
inline constexpr auto kRunThreadToBreakpoint =
    Dsp(0xB007, 0x8004, kProgSet, "ZOR_RunThreadToBreakpoint(cardIndex=%d,thread=%d,line=%d);rtn = 0x%X\n\n",
        Req(In<1>, Const(3), In<2>));
inline constexpr auto kStepThread =
    Dsp(0xB008, 0x8004, kProgSet, "ZOR_StepThread(cardIndex=%d,thread=%d);rtn = 0x%X\n\n", Req(In<1>, Const(2)));
inline constexpr auto kStopThread =
    Dsp(0xB009, 0x8004, kProgSet, "ZOR_StopThread(cardIndex=%d,thread=%d);rtn = 0x%X\n\n", Req(In<1>, Const(0)));
// The card has no pause of its own: the stop request.
inline constexpr auto kPauseThread =
    Dsp(0xB00A, 0x8004, kProgSet, "ZOR_PauseThread(cardIndex=%d,thread=%d);rtn = 0x%X\n\n", Req(In<1>, Const(0)));

// The status answer: 20 words, of which 8..15 are the thread's: line, run,
// error, four result words and the result's type (2 a double, else a
// 32-bit integer in the first two).
inline constexpr int kThreadStsWords = 20;
// A value's four words as the card sends them: a double for the double
// type, else an int in the first two.
inline double VarValue(uint64_t bits, bool isDouble) {
  return isDouble ? std::bit_cast<double>(bits)
                  : static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(bits)));
}
struct ThreadStsAns {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    std::array<uint16_t, kThreadStsWords> w{};
    for (auto& x : w) x = static_cast<uint16_t>(r.Take<Wire::U16>());
    if (!r.ok || !r.write) return;
    TThreadSts* s = std::get<2>(a);
    s->line = w[8];
    s->run = w[9];
    s->error = w[10];
    uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) bits |= static_cast<uint64_t>(w[11 + static_cast<size_t>(k)]) << (16 * k);
    s->result = VarValue(bits, w[15] == kDataTypeDouble);
  }
};
// The result's line shows it cut to an integer.
inline int32_t ResultAsInt(double v) {
  if (!(v > -2147483648.0 && v < 2147483648.0)) return v > 0 ? std::numeric_limits<int32_t>::max()
                                                               : std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline constexpr auto kGetThreadSts =
    Dsp(0xB00B, 0x8005, kProgGet,
        "ZOR_GetThreadSts(cardIndex=%d,thread=%d,&pFuncName,&pVarName,&pVarInfo);rtn = 0x%X\n\n", Req(In<1>),
        Ans(ThreadStsAns{}),
        Show(Member<2, &TThreadSts::run>(kInt, "pThreadSts->run"), Member<2, &TThreadSts::line>(kInt, "pThreadSts->line"),
             Member<2, &TThreadSts::error>(kInt, "pThreadSts->error"), Value([](const auto& a) {
               const TThreadSts* s = std::get<2>(a);
               return s ? tv::Long("pThreadSts->result", ResultAsInt(s->result)) : TraceValue{};
             })));
inline constexpr auto kGetThreadTime =
    Dsp(0xB00C, 0x8006, kProgGet,
        "ZOR_GetThreadTime(cardIndex=%d,thread=%d,&pPeriod,&pExecuteTime,&pExecuteTimeMax);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pPeriod"), Line<3>(kULong, "pExecuteTime"), Line<4>(kULong, "pExecuteTimeMax")));
// The card counts in 1/24 of the unit it reports elsewhere.
inline constexpr uint32_t kRunTimeDivisor = 24;
inline constexpr auto kGetThreadRunTime = Dsp(
    0xB00F, 0x8007, kProgGet,
    "ZOR_GetThreadRunTime(cardIndex=%d,thread=%d,&pExecuteTimeTotal,&pExecuteTimeTotalMax);rtn = 0x%X\n\n",
    Req(In<1>),
    Ans(Store<Wire::U32>([](const auto& a, uint32_t v) { *std::get<2>(a) = v / kRunTimeDivisor; }),
        Store<Wire::U32>([](const auto& a, uint32_t v) { *std::get<3>(a) = v / kRunTimeDivisor; })),
    Show(Line<2>(kULong, "pExecuteTimeTotal"), Line<3>(kULong, "pExecuteTimeTotalMax")));

// ---- Variables

// The slot of the variable record at argument I.
template <size_t I>
constexpr auto VarId() {
  return Calc<Wire::U16>([](const auto& a) { return std::get<I>(a)->id; });
}
template <size_t I>
constexpr auto VarInfoLines() {
  return Show(Value([](const auto& a) {
                const TVarInfo* v = std::get<I>(a);
                return tv::String("pVarInfo->name", v ? v->name : nullptr);
              }),
              Member<I, &TVarInfo::id>(kInt, "pVarInfo->id"), Member<I, &TVarInfo::dataType>(kInt, "pVarInfo->dataType"));
}

// An int variable takes a 64-bit integer: truncated toward zero, from 2^63
// up as unsigned; values beyond both ends saturate and NaN is 0.
inline uint64_t IntVarBits(double v) {
  constexpr double k2p63 = 9223372036854775808.0;
  constexpr double k2p64 = 18446744073709551616.0;
  if (!(v == v)) return 0;
  if (v >= k2p64) return std::numeric_limits<uint64_t>::max();
  if (v >= k2p63) return static_cast<uint64_t>(v);
  if (v < -k2p63) return static_cast<uint64_t>(std::numeric_limits<int64_t>::min());
  return static_cast<uint64_t>(static_cast<int64_t>(v));
}

// count values at *arg 3, of the data type of *arg 2, four words each.
struct VarValuesReq {
  template <class Tup>
  static int64_t Words(const Tup& a) {
    return 4 * ArgN<4>::Get(a);
  }
  template <class Tup>
  static void Push(DspChan ch, int16_t card, const Tup& a) {
    const bool dbl = std::get<2>(a)->dataType == kDataTypeDouble;
    for (int64_t k = 0; k < ArgN<4>::Get(a); ++k) {
      const double v = std::get<3>(a)[k];
      if (dbl) PushValue<Wire::F64>(ch, card, v);
      else PushValue<Wire::U64>(ch, card, IntVarBits(v));
    }
  }
};
struct VarValuesAns {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    const bool dbl = std::get<2>(a)->dataType == kDataTypeDouble;
    for (int64_t k = 0; k < ArgN<4>::Get(a) && r.ok; ++k) {
      const uint64_t bits = r.Take<Wire::U64>();
      if (!r.write) continue;
      std::get<3>(a)[k] = VarValue(bits, dbl);
    }
  }
};
// Page and slot out of range share the card index's code.
inline constexpr auto kVarChecks =
    Checks(CardIndex, InRange<1>(kPageMin, kPageMax, ERR_CARD_INDEX), NotNull<2>,
           Require([](const auto& a) { return std::get<2>(a)->id <= kVarIdMax; }, ERR_CARD_INDEX), NotNull<3>,
           InRange<4>(1, kVarCountMax, ERR_COUNT_RANGE));
// At most eight value lines, also when the count was refused.
inline constexpr auto kVarValueLines =
    Show(VarInfoLines<2>(), Lines<3, ArgNAtMost<4, kVarCountMax>>(kDouble, "pValue"));
inline constexpr auto kSetVarValue =
    Dsp(0xB00D, 0x8010, kProgSet, "ZOR_SetVarValue(cardIndex=%d,page=%d,&pVarInfo,&pValue,count=%d);rtn = 0x%X\n\n",
        kVarChecks, Req(In<1>, VarId<2>(), In<4>, VarValuesReq{}), kVarValueLines);
inline constexpr auto kGetVarValue =
    Dsp(0xB00E, 0x8011, kProgGet, "ZOR_GetVarValue(cardIndex=%d,page=%d,&pVarInfo,&pValue,count=%d);rtn = 0x%X\n\n",
        kVarChecks, Req(In<1>, VarId<2>(), In<4>), Ans(VarValuesAns{}), kVarValueLines);

// ---- Bindings
inline constexpr auto kThreadCheck = InRange<1>(0, kThreadMax, ERR_VAR_INDEX);
inline constexpr auto kThreadChecks = Checks(CardIndex, kThreadCheck, AllNotNull);

// The binding records, described once: fields in wire order with their lines.
inline constexpr auto kDi = Describe(Field<&TBindDi::diType>{kInt, "pBindDi->diType"},
                                     Field<&TBindDi::index>{kInt, "pBindDi->index"},
                                     Field<&TBindDi::reverse>{kInt, "pBindDi->reverse"});
inline constexpr auto kDo = Describe(Field<&TBindDo::doType>{kInt, "pBindDo->doType"},
                                     Field<&TBindDo::index>{kInt, "pBindDo->index"},
                                     Field<&TBindDo::reverse>{kInt, "pBindDo->reverse"});
// The delay's line shows its low half as a signed number.
inline constexpr auto kTimer = Describe(Field<&TBindTimer::timerType>{kInt, "pBindTimer->timerType"},
                                        Field<&TBindTimer::delay>{kInt, "pBindTimer->delay"},
                                        Field<&TBindTimer::inputVarId>{kInt, "pBindTimer->inputVarId"});
inline constexpr auto kCounter = Describe(
    Field<&TBindCounter::counterType>{kInt, "pBindCounter->counterType"},
    Field<&TBindCounter::edge>{kInt, "pBindCounter->edge"}, Field<&TBindCounter::init>{kLong, "pBindCounter->init"},
    Field<&TBindCounter::target>{kLong, "pBindCounter->target"},
    Field<&TBindCounter::begin>{kLong, "pBindCounter->begin"}, Field<&TBindCounter::end>{kLong, "pBindCounter->end"},
    Field<&TBindCounter::dir>{kInt, "pBindCounter->dir"}, Field<&TBindCounter::unit>{kLong, "pBindCounter->unit"},
    Field<&TBindCounter::inputVarId>{kInt, "pBindCounter->inputVarId"},
    Field<&TBindCounter::resetVarId>{kInt, "pBindCounter->resetVarId"});
inline constexpr auto kFlank = Describe(Field<&TBindFlank::flankType>{kInt, "pBindFlank->flankType"},
                                        Field<&TBindFlank::inputVarId>{kInt, "pBindFlank->inputVarId"});
inline constexpr auto kSrff = Describe(Field<&TBindSrff::setVarId>{kInt, "pBindSrff->setVarId"},
                                       Field<&TBindSrff::resetVarId>{kInt, "pBindSrff->resetVarId"});
using DiWire = RecOf<kDi>;
using DoWire = RecOf<kDo>;
using TimerWire = RecOf<kTimer>;
using CounterWire = RecOf<kCounter>;
using FlankWire = RecOf<kFlank>;
using SrffWire = RecOf<kSrff>;
// The thread's listing sends the direction right after the edge.
using CounterInfoWire = Rec<&TBindCounter::counterType, &TBindCounter::edge, &TBindCounter::dir, &TBindCounter::init,
                            &TBindCounter::target, &TBindCounter::begin, &TBindCounter::end, &TBindCounter::unit,
                            &TBindCounter::inputVarId, &TBindCounter::resetVarId>;

inline constexpr auto kUnbindVar = Dsp(0xB020, 0x8020, kProgSet, "ZOR_UnbindVar(cardIndex=%d,thread=%d);rtn = 0x%X\n\n",
                                       kThreadChecks, Req(In<1>));

// The variable's lines, then the record's; Di, Do and Timer show their
// second field first.
#define ZOR_BIND_ROW(row, id, cmd, name, rec, desc, ...)                                                       \
  inline constexpr auto row =                                                                                  \
      Dsp(id, cmd, kProgSet, name "(cardIndex=%d,thread=%d,&pVarInfo,&" rec ");rtn = 0x%X\n\n", kThreadChecks, \
          Req(In<1>, VarId<2>(), InRec<3, RecOf<desc>>),                                                       \
          Show(VarInfoLines<2>(), RecordLines<3 __VA_OPT__(, ) __VA_ARGS__>(desc)))
ZOR_BIND_ROW(kBindDi, 0xB021, 0x8021, "ZOR_BindDi", "pBindDi", kDi, 1, 0, 2);
ZOR_BIND_ROW(kBindDo, 0xB022, 0x8022, "ZOR_BindDo", "pBindDo", kDo, 1, 0, 2);
ZOR_BIND_ROW(kBindTimer, 0xB023, 0x8023, "ZOR_BindTimer", "pBindTimer", kTimer, 1, 0, 2);
ZOR_BIND_ROW(kBindCounter, 0xB024, 0x8024, "ZOR_BindCounter", "pBindCounter", kCounter);
ZOR_BIND_ROW(kBindFlank, 0xB025, 0x8025, "ZOR_BindFlank", "pBindFlank", kFlank);
ZOR_BIND_ROW(kBindSrff, 0xB026, 0x8026, "ZOR_BindSrff", "pBindSrff", kSrff);
#undef ZOR_BIND_ROW

// The binding of one variable: the kind travels after the slot.  The call
// text shows thread 0; no value lines.
inline constexpr auto kThreadZeroText = TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), int16_t{0}}; });
#define ZOR_GET_BIND_ROW(row, id, cmd, kind, name, ...)                                                        \
  inline constexpr auto row = Dsp(id, cmd, kProgGet, name "(cardIndex=%d,thread=%d);rtn = 0x%X\n\n",          \
                                  Req(VarId<1>(), Const(kind)), Ans(__VA_ARGS__), kThreadZeroText)
ZOR_GET_BIND_ROW(kGetBindDi, 0xB031, 0x8031, 1, "ZOR_GetBindDi", OutRec<2, DiWire>);
ZOR_GET_BIND_ROW(kGetBindDo, 0xB032, 0x8032, 2, "ZOR_GetBindDo", OutRec<2, DoWire>);
ZOR_GET_BIND_ROW(kGetBindTimer, 0xB033, 0x8033, 3, "ZOR_GetBindTimer", OutRec<2, TimerWire>, Out<3>);
ZOR_GET_BIND_ROW(kGetBindCounter, 0xB034, 0x8034, 4, "ZOR_GetBindCounter", OutRec<2, CounterWire>, Out<3>, Out<4>);
ZOR_GET_BIND_ROW(kGetBindFlank, 0xB035, 0x8035, 5, "ZOR_GetBindFlank", OutRec<2, FlankWire>);
ZOR_GET_BIND_ROW(kGetBindSrff, 0xB036, 0x8036, 6, "ZOR_GetBindSrff", OutRec<2, SrffWire>);
#undef ZOR_GET_BIND_ROW

// A thread's bindings of one kind: how many, and the index-th with its slot.
#define ZOR_BIND_COUNT_ROW(row, id, cmd, kind, name)                                                     \
  inline constexpr auto row = Dsp(id, cmd, kProgGet, name "(cardIndex=%d,thread=%d,&pCount);rtn = 0x%X\n\n", \
                                  kThreadChecks, Req(In<1>, Const(kind)), Ans(Out<2>))
ZOR_BIND_COUNT_ROW(kGetBindDiCount, 0xB041, 0x8041, 1, "ZOR_GetBindDiCount");
ZOR_BIND_COUNT_ROW(kGetBindDoCount, 0xB042, 0x8042, 2, "ZOR_GetBindDoCount");
ZOR_BIND_COUNT_ROW(kGetBindTimerCount, 0xB043, 0x8043, 3, "ZOR_GetBindTimerCount");
ZOR_BIND_COUNT_ROW(kGetBindCounterCount, 0xB044, 0x8044, 4, "ZOR_GetBindCounterCount");
ZOR_BIND_COUNT_ROW(kGetBindFlankCount, 0xB045, 0x8045, 5, "ZOR_GetBindFlankCount");
ZOR_BIND_COUNT_ROW(kGetBindSrffCount, 0xB046, 0x8046, 6, "ZOR_GetBindSrffCount");
#undef ZOR_BIND_COUNT_ROW
#define ZOR_BIND_INFO_ROW(row, id, cmd, kind, name, rec, wire)                                                  \
  inline constexpr auto row =                                                                                   \
      Dsp(id, cmd, kProgGet, name "(cardIndex=%d,thread=%d,index=%d,&pVarId,&" rec ");rtn = 0x%X\n\n", kThreadChecks, \
          Req(In<1>, Const(kind), In<2>), Ans(Out<3>, OutRec<4, wire>))
ZOR_BIND_INFO_ROW(kGetBindDiInfo, 0xB051, 0x8051, 1, "ZOR_GetBindDiInfo", "pBindDi", DiWire);
ZOR_BIND_INFO_ROW(kGetBindDoInfo, 0xB052, 0x8052, 2, "ZOR_GetBindDoInfo", "pBindDo", DoWire);
ZOR_BIND_INFO_ROW(kGetBindTimerInfo, 0xB053, 0x8053, 3, "ZOR_GetBindTimerInfo", "pBindTimer", TimerWire);
ZOR_BIND_INFO_ROW(kGetBindCounterInfo, 0xB054, 0x8054, 4, "ZOR_GetBindCounterInfo", "pBindCounter", CounterInfoWire);
ZOR_BIND_INFO_ROW(kGetBindFlankInfo, 0xB055, 0x8055, 5, "ZOR_GetBindFlankInfo", "pBindFlank", FlankWire);
ZOR_BIND_INFO_ROW(kGetBindSrffInfo, 0xB056, 0x8056, 6, "ZOR_GetBindSrffInfo", "pBindSrff", SrffWire);
#undef ZOR_BIND_INFO_ROW

}  // namespace zor::prog_rows
