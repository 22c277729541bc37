/*
 * Converts task parameters between their structures and a run of 16-bit words, and lists the same
 * fields for tracing. One table per task type gives each field's offset, width and trace name;
 * sizing, packing, unpacking and tracing all walk it, so its order is both the word order and the
 * trace order. The type kPvtType also has an axis array after its fixed fields, which each
 * function handles separately. Pack does not check the size of its output, so the caller must size
 * it first, with WireWords or CapacityWords.
 */
#include "program/task.h"

#include <algorithm>
#include <cstring>

#include "request/wire.h"

namespace zor::task {

namespace {

using dsp::Wire;

// The offset is added to the start of TTaskData, so every variant has to begin at its first byte.
struct Field {
  const char* name;  // value line; null: no line (the type without a name)
  uint16_t offset;   // in the variant
  Wire kind;
};

struct Layout {
  const Field* fields;
  size_t count;
};

// Takes the offset from the structure itself, so moving a member does not break the table; the
// width is stated by hand and must match the member's type.
#define ZOR_TASK_FIELD(T, m, kind, name) Field{name, static_cast<uint16_t>(offsetof(T, m)), Wire::kind}
constexpr Field kCrdStart[] = {ZOR_TASK_FIELD(TTaskCrdStart, crdNo, U16, "pTaskCrdStart->crdNo")};
constexpr Field kStartPtp[] = {ZOR_TASK_FIELD(TTaskStartPtp, axNo, U16, "pTaskStartPtp->axNo"),
                               ZOR_TASK_FIELD(TTaskStartPtp, posType, U16, "pTaskStartPtp->posType"),
                               ZOR_TASK_FIELD(TTaskStartPtp, tgtPos, F64, "pTaskStartPtp->tgtPos")};
constexpr Field kStartJog[] = {ZOR_TASK_FIELD(TTaskStartJog, axNo, U16, "pTaskStartJog->axNo"),
                               ZOR_TASK_FIELD(TTaskStartJog, tgtVel, F64, "pTaskStartJog->tgtVel")};
constexpr Field kStartGear[] = {ZOR_TASK_FIELD(TTaskStartGear, axNo, U16, "pTaskStartGear->axNo")};
constexpr Field kStartPt[] = {ZOR_TASK_FIELD(TTaskStartPt, sysNo, U16, "pTaskStartPt->sysNo")};
constexpr Field kStartPvt[] = {ZOR_TASK_FIELD(TTaskStartPvt, axNum, U16, "pTaskStartPvt->axNum")};
constexpr Field kUpdatePtpMvPara[] = {
    ZOR_TASK_FIELD(TTaskUpdatePtpMvPara, axNo, U16, "pTaskUpdatePtpMvPara->axNo"),
    ZOR_TASK_FIELD(TTaskUpdatePtpMvPara, tgtVel, F64, "pTaskUpdatePtpMvPara->tgtVel"),
    ZOR_TASK_FIELD(TTaskUpdatePtpMvPara, tgtAcc, F64, "pTaskUpdatePtpMvPara->tgtAcc"),
    ZOR_TASK_FIELD(TTaskUpdatePtpMvPara, tgtDec, F64, "pTaskUpdatePtpMvPara->tgtDec")};
constexpr Field kUpdateJogMvPara[] = {
    ZOR_TASK_FIELD(TTaskUpdateJogMvPara, axNo, U16, "pTaskUpdateJogMvPara->axNo"),
    ZOR_TASK_FIELD(TTaskUpdateJogMvPara, tgtVel, F64, "pTaskUpdateJogMvPara->tgtVel"),
    ZOR_TASK_FIELD(TTaskUpdateJogMvPara, tgtAcc, F64, "pTaskUpdateJogMvPara->tgtAcc"),
    ZOR_TASK_FIELD(TTaskUpdateJogMvPara, tgtDec, F64, "pTaskUpdateJogMvPara->tgtDec")};
constexpr Field kSetEcatDoBit[] = {ZOR_TASK_FIELD(TTaskSetEcatDoBit, doNo, U16, "pTaskSetEcatDoBit->doNo"),
                                   ZOR_TASK_FIELD(TTaskSetEcatDoBit, value, U16, "pTaskSetEcatDoBit->value")};
constexpr Field kSetEcatGrpDo[] = {ZOR_TASK_FIELD(TTaskSetEcatGrpDo, groupNo, U16, "pTaskSetEcatGrpDo->groupNo"),
                                   ZOR_TASK_FIELD(TTaskSetEcatGrpDo, value, U16, "pTaskSetEcatGrpDo->value")};
constexpr Field kSetEcatDoBitInverse[] = {
    ZOR_TASK_FIELD(TTaskSetEcatDoBitInverse, doIndex, U16, "pTaskSetEcatDoBitInverse->doIndex"),
    ZOR_TASK_FIELD(TTaskSetEcatDoBitInverse, value, U16, "pTaskSetEcatDoBitInverse->value"),
    ZOR_TASK_FIELD(TTaskSetEcatDoBitInverse, inverseTime, U16, "pTaskSetEcatDoBitInverse->inverseTime")};
constexpr Field kSetEcatDaVal[] = {ZOR_TASK_FIELD(TTaskSetEcatDaVal, groupNo, U16, "pTaskSetEcatDaVal->groupNo"),
                                   ZOR_TASK_FIELD(TTaskSetEcatDaVal, value, U16, "pTaskSetEcatDaVal->value")};
constexpr Field kUpdatePtpTgtPos[] = {
    ZOR_TASK_FIELD(TTaskUpdatePtpTgtPos, axNo, U16, "pTaskUpdatePtpTgtPos->axNo"),
    ZOR_TASK_FIELD(TTaskUpdatePtpTgtPos, tgtPos, F64, "pTaskUpdatePtpTgtPos->tgtPos")};
constexpr Field kPulseDo[] = {
    ZOR_TASK_FIELD(TTaskPulseDo, taskPulseDoIndex, U16, "pTaskPulseDo->taskPulseDoIndex"),
    ZOR_TASK_FIELD(TTaskPulseDo, firstLevel, U16, "pTaskPulseDo->firstLevel"),
    ZOR_TASK_FIELD(TTaskPulseDo, highLevelTime, U32, "pTaskPulseDo->highLevelTime"),
    ZOR_TASK_FIELD(TTaskPulseDo, lowLevelTime, U32, "pTaskPulseDo->lowLevelTime"),
    ZOR_TASK_FIELD(TTaskPulseDo, pulseNum, U16, "pTaskPulseDo->pulseNum")};
constexpr Field kStopMove[] = {ZOR_TASK_FIELD(TTaskStopMove, axNo, U16, "pTaskStopMove->axNo"),
                               ZOR_TASK_FIELD(TTaskStopMove, stopType, U16, "pTaskStopMove->stopType")};
// Without names these two words are packed and unpacked like any others, but TraceLines passes
// over them.
constexpr Field kWords[] = {ZOR_TASK_FIELD(TTaskWords, value1, U16, nullptr),
                            ZOR_TASK_FIELD(TTaskWords, value2, U16, nullptr)};
#undef ZOR_TASK_FIELD

// Takes the length from the array, so a field added to a table is counted without further change.
template <size_t N>
constexpr Layout L(const Field (&f)[N]) {
  return {f, N};
}
// Indexed directly by task type, so the order of entries must follow the type numbers. Entry 0 is
// an empty placeholder. A missing entry at the end would compile and silently leave that type with
// no fields.
constexpr Layout kLayouts[kTypeMax + 1] = {
    {nullptr, 0},       L(kCrdStart),        L(kStartPtp),     L(kStartJog),     L(kStartGear),
    L(kStartPt),        L(kStartPvt),        L(kUpdatePtpMvPara), L(kUpdateJogMvPara), L(kSetEcatDoBit),
    L(kSetEcatGrpDo),   L(kSetEcatDoBitInverse), L(kSetEcatDaVal), L(kUpdatePtpTgtPos), L(kPulseDo),
    L(kStopMove),       L(kWords)};

// An unknown type gets an empty layout, so it counts 0 words, packs nothing and traces nothing,
// with no error raised.
Layout LayoutOf(int type) {
  return type >= kTypeMin && type <= kTypeMax ? kLayouts[type] : Layout{nullptr, 0};
}

// For the kStartPtp fields this is 1 + 1 + 4 = 6 words: two 16-bit values and a double.
int FieldWords(const Layout& l) {
  int n = 0;
  for (size_t k = 0; k < l.count; ++k) n += dsp::WireWords(l.fields[k].kind);
  return n;
}

const uint8_t* Bytes(const TTaskData& d) { return reinterpret_cast<const uint8_t*>(&d); }
uint8_t* Bytes(TTaskData* d) { return reinterpret_cast<uint8_t*>(d); }

// Returns the field's raw bits in the low end of a 64-bit value, so that Pack can cut every width
// into words the same way. The memcpy calls read the bytes without alignment or aliasing trouble.
uint64_t Load(const uint8_t* p, Wire k) {
  uint64_t v = 0;
  if (k == Wire::U16) {
    uint16_t x;
    std::memcpy(&x, p, sizeof x);
    v = x;
  } else if (k == Wire::U32) {
    uint32_t x;
    std::memcpy(&x, p, sizeof x);
    v = x;
  } else {
    std::memcpy(&v, p, sizeof v);  // the double's bits
  }
  return v;
}

// The reverse of Load: keeps only as many low bits as the field is wide.
void StoreBits(uint8_t* p, Wire k, uint64_t v) {
  if (k == Wire::U16) {
    const auto x = static_cast<uint16_t>(v);
    std::memcpy(p, &x, sizeof x);
  } else if (k == Wire::U32) {
    const auto x = static_cast<uint32_t>(v);
    std::memcpy(p, &x, sizeof x);
  } else {
    std::memcpy(p, &v, sizeof v);
  }
}

}  // namespace

// The largest size the type can need, with the axis array counted in full; WireWords gives the
// size for actual data.
int CapacityWords(int type) {
  const Layout l = LayoutOf(type);
  return FieldWords(l) + (type == kPvtType ? kPvtAxesMax : 0);
}

// Counts only the axes in use: axNum 3 adds 3 words to the fixed fields. An axNum above
// kPvtAxesMax gives -1, which a caller has to test before using the result as a size.
int WireWords(int type, const TTaskData& data) {
  const int n = FieldWords(LayoutOf(type));
  if (type != kPvtType) return n;
  if (data.startPvt.axNum > kPvtAxesMax) return -1;
  return n + data.startPvt.axNum;
}

void Pack(int type, const TTaskData& data, std::span<uint16_t> out) {
  const Layout l = LayoutOf(type);
  size_t pos = 0;
  for (size_t k = 0; k < l.count; ++k) {
    const uint64_t v = Load(Bytes(data) + l.fields[k].offset, l.fields[k].kind);
    // Low word first: a 32-bit 0x00012345 goes out as 0x2345, then 0x0001. Unpack shifts the words
    // back in the same order.
    for (int w = 0; w < dsp::WireWords(l.fields[k].kind); ++w) out[pos++] = static_cast<uint16_t>(v >> (16 * w));
  }
  if (type == kPvtType) {
    // The second bound keeps the read inside axArray even when axNum is too large.
    for (int k = 0; k < data.startPvt.axNum && k < kPvtAxesMax; ++k) out[pos++] = data.startPvt.axArray[k];
  }
}

void Unpack(int type, std::span<const uint16_t> words, TTaskData* out) {
  const Layout l = LayoutOf(type);
  size_t pos = 0;
  for (size_t k = 0; k < l.count; ++k) {
    const auto n = static_cast<size_t>(dsp::WireWords(l.fields[k].kind));
    // Input that ends inside a field stops the work there: earlier fields are already stored,
    // while this one and those after it keep what *out held before.
    if (pos + n > words.size()) return;
    uint64_t v = 0;
    for (size_t w = 0; w < n; ++w) v |= static_cast<uint64_t>(words[pos + w]) << (16 * w);
    StoreBits(Bytes(out) + l.fields[k].offset, l.fields[k].kind, v);
    pos += n;
  }
  if (type == kPvtType) {
    for (size_t k = 0; pos < words.size(); ++k) out->startPvt.axArray[k] = words[pos++];
  }
}

// Writes at most out.size() entries and returns how many were filled. Null data gives none, and
// fields without a name take up no entry.
size_t TraceLines(int type, const TTaskData* data, std::span<TraceValue> out) {
  if (data == nullptr) return 0;
  const Layout l = LayoutOf(type);
  size_t n = 0;
  for (size_t k = 0; k < l.count && n < out.size(); ++k) {
    const Field& f = l.fields[k];
    if (f.name == nullptr) continue;
    const uint8_t* p = Bytes(*data) + f.offset;
    switch (f.kind) {
      case Wire::U16: out[n++] = tv::Int(f.name, reinterpret_cast<const uint16_t*>(p)); break;
      case Wire::U32: out[n++] = tv::Long(f.name, reinterpret_cast<const uint32_t*>(p)); break;
      case Wire::F64: out[n++] = tv::Double(f.name, reinterpret_cast<const double*>(p)); break;
      default: break;  // no field has another width
    }
  }
  if (type == kPvtType && n < out.size()) {
    // Limits the count to the array's size, since axNum comes straight from the data and has not
    // been checked here.
    const int axes = std::min<int>(data->startPvt.axNum, kPvtAxesMax);
    out[n++] = tv::Ints("pTaskStartPvt.axArray", data->startPvt.axArray, axes, 0);
  }
  return n;
}

}  // namespace zor::task
