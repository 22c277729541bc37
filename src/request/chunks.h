// Transfers larger than one Dsp request: a table or a stream of points moved
// as a sequence of chunk requests, each filling the mailbox, while the caller
// holds the channel's mutex from the first request to the last.
//
// A chunk request is a head (fixed words: an identifier, the chunk's start
// and count, ...) and then n items of a fixed size.  ItemsPerRequest gives
// the n that fills a request; ForEachChunk splits a count into full chunks
// and one with the rest; SendChunks and ReadChunks run one exchange per
// chunk and stop at the first nonzero result (the chunks before it stay
// where they went: on the card, or in the caller's arrays).
//
//   CardLockGuard lock(card, CardMutexSlot::DspCmd);     // held throughout
//   if (lock.code() != 0) return lock.code();
//   constexpr int64_t kPer = ItemsPerRequest(3, 4);       // 67 items of 4 words
//   return SendChunks(DspChan::Cmd, card, 0x5002, count, kPer,
//       [&](DspWords& w, const Chunk& c) { w.Put<Wire::U16>(id).Put<Wire::U16>(c.start).Put<Wire::U16>(c.n); },
//       [&](DspWords& w, int64_t k) { w.Put<Wire::U32>(a[k]).Put<Wire::U32>(b[k]); });
//
//   ReadChunks(DspChan::Cmd, card, 0x5003, count, kPer, head,
//       [&](AnswerReader& r, int64_t k) { TakeInto<Wire::U32>(r, &a[k]); TakeInto<Wire::U32>(r, &b[k]); });
//
// Counts and starts are 64-bit here, so no table size wraps a counter.  A
// chunk whose words would not fit is refused whole (ERR_COUNT_RANGE) before
// it is sent; a chunk answer short of its items is ERR_DSP_READ with nothing
// of that chunk stored.  None of these test the card index: callers do,
// before they take the mutex.
#pragma once
#include <cstdint>

#include "channel/dsp.h"
#include "request/dsp.h"
#include "request/wire.h"
#include "zor/zor.h"

namespace zor::dsp {

// Items of itemWords words that fit in one request after the command code
// and headWords words of head; 0 when not even one does.
constexpr int64_t ItemsPerRequest(int headWords, int itemWords) {
  const int room = DSP_CMD_WORD_MAX - 1 - headWords;
  return room > 0 && itemWords > 0 ? room / itemWords : 0;
}

struct Chunk {
  int64_t index;  // 0, 1, ... in sending order
  int64_t start;  // first item of the chunk
  int64_t n;      // items in it, 1..per
};

// fn(chunk) for the full chunks of per items, then for the rest when there
// is one; the first nonzero result ends it.  count 0 or less: no chunk.
template <class F>
int32_t ForEachChunk(int64_t count, int64_t per, F&& fn) {
  if (count <= 0) return 0;
  if (per <= 0) return ERR_COUNT_RANGE;
  Chunk c{0, 0, 0};
  for (; c.start < count; ++c.index, c.start += per) {
    c.n = count - c.start < per ? count - c.start : per;
    if (const int32_t rc = fn(static_cast<const Chunk&>(c)); rc != 0) return rc;
  }
  return 0;
}

// The words of one request after its command code, pushed as they come; a
// value that would pass the mailbox is counted but not pushed, and the
// request is then refused instead of sent short.
class DspWords {
 public:
  DspWords(DspChan ch, CardIdx card) : ch_(ch), card_(card) {}
  template <Wire W, class T>
  DspWords& Put(T v) {
    static_assert(W != Wire::Auto, "a chunk word names its wire type");
    words_ += WireWords(W);
    if (fits()) PushValue<W>(ch_, card_, v);
    return *this;
  }
  bool fits() const { return 1 + words_ <= DSP_CMD_WORD_MAX; }
  int64_t words() const { return words_; }

 private:
  DspChan ch_;
  int16_t card_;
  int64_t words_ = 0;
};

// One request and its answer while the caller holds the channel's mutex:
// push(words) builds the request; on status 0, take(reader) decodes the
// answer as DspTakeAnswer does.  The raw result.
template <class Push, class Take>
int32_t DspExchange(DspChan ch, CardIdx card, uint16_t cmd, const Push& push, const Take& take) {
  DspStart(ch, card, cmd);
  DspWords w(ch, card);
  push(w);
  if (!w.fits()) return ERR_COUNT_RANGE;
  const uint32_t status = DspSend(ch, card);
  if (status != 0) return static_cast<int32_t>(status);
  return DspTakeAnswer(ch, card, take);
}
template <class Push>
int32_t DspExchange(DspChan ch, CardIdx card, uint16_t cmd, const Push& push) {
  return DspExchange(ch, card, cmd, push, [](AnswerReader&) {});
}

// count items sent in chunks of per: head(words, chunk), then item(words, k)
// for each item k of the chunk.
template <class Head, class Item>
int32_t SendChunks(DspChan ch, CardIdx card, uint16_t cmd, int64_t count, int64_t per, const Head& head,
                   const Item& item) {
  return ForEachChunk(count, per, [&](const Chunk& c) {
    return DspExchange(ch, card, cmd, [&](DspWords& w) {
      head(w, c);
      for (int64_t k = c.start; k < c.start + c.n; ++k) item(w, k);
    });
  });
}

// count items read in chunks of per: each chunk request is head(words,
// chunk); its answer holds the chunk's items, item(reader, k) each.
template <class Head, class Item>
int32_t ReadChunks(DspChan ch, CardIdx card, uint16_t cmd, int64_t count, int64_t per, const Head& head,
                   const Item& item) {
  return ForEachChunk(count, per, [&](const Chunk& c) {
    return DspExchange(
        ch, card, cmd, [&](DspWords& w) { head(w, c); },
        [&](AnswerReader& r) {
          for (int64_t k = c.start; k < c.start + c.n && r.ok; ++k) item(r, k);
        });
  });
}

}  // namespace zor::dsp
