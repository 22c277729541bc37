// The event family's rows: events, tasks and their links, one Dsp
// definition per call.  The host checks the card and the pointers only.
#pragma once
#include <array>

#include "program/task.h"
#include "request/dsp.h"
#include "zor/zor_event.h"

namespace zor::event_rows {

using namespace zor::dsp;

inline constexpr DspTrace kEventSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kEventGet = TracedWhen(TraceWhen(TraceGroup::Event));

// The task record *arg 3 of type arg 2, in its wire form.  A PVT task that
// names more axes than its record holds is refused whole (ERR_COUNT_RANGE:
// too long for the mailbox).
struct TaskDataReq {
  template <class Tup>
  static int64_t Words(const Tup& a) {
    const int n = task::WireWords(std::get<2>(a), *std::get<3>(a));
    return n < 0 ? DSP_CMD_WORD_MAX : n;
  }
  template <class Tup>
  static void Push(DspChan ch, int16_t card, const Tup& a) {
    std::array<uint16_t, task::kWordsMax> w{};
    const int n = task::WireWords(std::get<2>(a), *std::get<3>(a));
    task::Pack(std::get<2>(a), *std::get<3>(a), w);
    for (int k = 0; k < n; ++k) PushValue<Wire::U16>(ch, card, w[static_cast<size_t>(k)]);
  }
};

// The card's task: its type into *arg 2, its words unpacked into *arg 3 by
// that type.  More words than the record holds: ERR_DSP_READ.
struct TaskAns {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    const auto type = static_cast<uint16_t>(r.Take<Wire::U16>());
    const auto n = static_cast<int>(r.Take<Wire::U16>());
    if (!r.ok) return;
    if (n > task::CapacityWords(type)) {
      r.ok = false;
      return;
    }
    std::array<uint16_t, task::kWordsMax> w{};
    for (int k = 0; k < n; ++k) w[static_cast<size_t>(k)] = static_cast<uint16_t>(r.Take<Wire::U16>());
    if (!r.ok || !r.write) return;
    *std::get<2>(a) = type;
    task::Unpack(type, std::span<const uint16_t>(w.data(), static_cast<size_t>(n)), std::get<3>(a));
  }
};

// Value lines of the task record at argument R, by the type at argument T
// (a value, or a pointer the call filled).
template <size_t T, size_t R>
struct TaskLines {
  static constexpr size_t kLines = task::kLinesMax;
  template <class Tup>
  static void Emit(LineSink& s, const Tup& a, ApiRtn) {
    int type = 0;
    if constexpr (std::is_pointer_v<ArgT<T, Tup>>) {
      if (std::get<T>(a) == nullptr) return;
      type = *std::get<T>(a);
    } else {
      type = std::get<T>(a);
    }
    std::array<TraceValue, task::kLinesMax> lines{};
    const size_t n = task::TraceLines(type, std::get<R>(a), lines);
    for (size_t k = 0; k < n; ++k) s.Add(lines[k]);
  }
};

inline constexpr auto kEventRec =
    Describe(Field<&TEvent::type>{kInt, "pEvent.type"}, Field<&TEvent::index>{kInt, "pEvent.index"},
             Field<&TEvent::loop>{kULong, "pEvent.loop"}, Field<&TEvent::value>{kDouble, "pEvent.value"},
             Field<&TEvent::condition>{kInt, "pEvent.condition"});
inline constexpr auto kEventLines = Show(RecordLines<2>(kEventRec));
using EventWire = RecOf<kEventRec>;
inline constexpr const char* kGetEventText = "ZOR_GetEvent(cardIndex=%d,eventIndex=%d,&pEvent);rtn = 0x%X\n\n";

// Traced with the text of the read.
inline constexpr auto kSetEvent =
    Dsp(0x5100, 0x4100, kEventSet, kGetEventText, Req(In<1>, InRec<2, EventWire>), kEventLines);
inline constexpr auto kSetTask =
    Dsp(0x5101, 0x4101, kEventSet, "ZOR_SetTask(cardIndex=%d,taskIndex=%d,taskType=%d,&pTask);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, TaskDataReq{}), Show(TaskLines<2, 3>{}));
inline constexpr auto kSetEventTaskLink = Dsp(
    0x5102, 0x4102, kEventSet,
    "ZOR_SetEventTaskLink(cardIndex=%d,eventIndex=%d,&taskIndexArray,count=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>>(kInt, "taskIndexArray")));

// eventIndex (or taskIndex) and a count.
#define ZOR_EVENT_RANGE_ROW(row, id, cmd, name, first)                                                   \
  inline constexpr auto row = Dsp(id, cmd, kEventSet, name "(cardIndex=%d," first "=%d,count=%d);rtn = 0x%X\n\n", \
                                  Req(In<1>, In<2>))
ZOR_EVENT_RANGE_ROW(kEventOn, 0x5103, 0x4103, "ZOR_EventOn", "eventIndex");
ZOR_EVENT_RANGE_ROW(kEventOff, 0x5104, 0x4104, "ZOR_EventOff", "eventIndex");
ZOR_EVENT_RANGE_ROW(kClearEvent, 0x5105, 0x4105, "ZOR_ClearEvent", "eventIndex");
ZOR_EVENT_RANGE_ROW(kClearTask, 0x5106, 0x4106, "ZOR_ClearTask", "taskIndex");
ZOR_EVENT_RANGE_ROW(kClearEventTaskLink, 0x5107, 0x4107, "ZOR_ClearEventTaskLink", "eventIndex");
#undef ZOR_EVENT_RANGE_ROW
// The trace names the card eventIndex and the event index.
inline constexpr auto kEventForceTrigger =
    Dsp(0x5108, 0x4108, kEventSet, "ZOR_EventForceTrigger(eventIndex=%d,index=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));

inline constexpr auto kGetEventCount = Dsp(0x5109, 0x4109, kEventGet, "ZOR_GetEventCount(cardIndex=%d,&pCount);rtn = 0x%X\n\n",
                                           Ans(Out<1>), Show(Line<1>(kInt, "pCount")));
inline constexpr auto kGetEvent =
    Dsp(0x510A, 0x410A, kEventGet, kGetEventText, Req(In<1>), Ans(OutRec<2, EventWire>), kEventLines);
inline constexpr auto kGetEventTriggerCount =
    Dsp(0x510B, 0x410B, kEventGet,
        "ZOR_GetEventTriggerCount(cardIndex=%d,eventIndex=%d,&pTriggerCount);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pTriggerCount")));
inline constexpr auto kGetTaskCount = Dsp(0x510C, 0x410C, kEventGet, "ZOR_GetTaskCount(cardIndex=%d,&pCount);rtn = 0x%X\n\n",
                                          Ans(Out<1>), Show(Line<1>(kInt, "pCount")));
inline constexpr auto kGetTask =
    Dsp(0x510D, 0x410D, kEventGet, "ZOR_GetTask(cardIndex=%d,taskIndex=%d,&pTaskType,&pTaskData);rtn = 0x%X\n\n",
        Req(In<1>), Ans(TaskAns{}), Show(Line<2>(kInt, "pTaskType"), TaskLines<2, 3>{}));
inline constexpr auto kGetEventTaskLinkCount =
    Dsp(0x510E, 0x410E, kEventGet, "ZOR_GetEventTaskLinkCount(cardIndex=%d,eventIndex=%d,&pCount);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pCount")));
inline constexpr auto kGetTaskResult =
    Dsp(0x510F, 0x410F, kEventGet, "ZOR_GetTaskResult(cardIndex=%d,taskIndex=%d,&pResult);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pResult")));

}  // namespace zor::event_rows
