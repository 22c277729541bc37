// Task data of the card's events: the record of each task type, its wire
// form (fields one after the other in their own widths, no padding) and its
// value lines.  Plain functions, no card access.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "trace/trace.h"
#include "zor/zor_event.h"

namespace zor::task {

inline constexpr int kTypeMin = 1;
inline constexpr int kTypeMax = 16;
inline constexpr uint16_t kPvtType = 6;
inline constexpr int kPvtAxesMax = AX_NUM_MAX;
// The largest wire form a record holds: the PVT task's count and its axes.
inline constexpr int kWordsMax = 1 + kPvtAxesMax;
// Value lines of one record at most (the PVT task's axes are one array line).
inline constexpr size_t kLinesMax = 5;

// Words of the wire form of a record of this type; -1 when the record names
// more axes than it holds.  Types outside 1..16 carry no data.
int WireWords(int type, const TTaskData& data);

// The wire form; out holds at least WireWords(type, data) words.
void Pack(int type, const TTaskData& data, std::span<uint16_t> out);

// The words the card sent for a task of this type, field by field into the
// record; a field that the words do not cover whole keeps its value.  At most
// CapacityWords(type) words.
void Unpack(int type, std::span<const uint16_t> words, TTaskData* out);

// Words the record of this type holds at most on the wire.
int CapacityWords(int type);

// Value lines of the record as the task type reads it (nothing for 16 and
// unknown types); returns how many were written to out.
size_t TraceLines(int type, const TTaskData* data, std::span<TraceValue> out);

}  // namespace zor::task
