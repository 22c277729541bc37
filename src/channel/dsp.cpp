/*
 * Exchanges word-based commands with the card through two mailboxes, with one DspChannel per
 * mailbox and card. A caller runs DspStart, pushes arguments, calls DspSend, then pops the answer
 * or views it with DspAnswerWords. DspSend copies the request into a mailbox image, posts it,
 * polls the state word and copies a checked answer back. Nothing here takes a lock, so the caller
 * must keep this whole sequence from mixing with another on the same mailbox and card.
 */
#include "channel/dsp.h"

#include <cstring>

#include "channel/card_protocol.h"
#include "channel/card.h"
#include "platform/clock.h"

namespace zor {

namespace {

// DspCmdBuffer word positions.
constexpr int kReqLen = 0;
constexpr int kReqFirst = 1;
// Follows from the layout: word 0 is the request length, 1 to 272 the request, 273 the answer
// length, 274 to 545 the answer and 546 the read position.
constexpr int kAnsLen = 273;
constexpr int kAnsFirst = 274;
constexpr int kReadPos = 546;
constexpr int kBufferWords = 547;
constexpr int kStatusWords = 2;  // an answer's first words: the card's status

constexpr const uint32_t (&kMailboxOffset)[2] = bar0::kDspMailbox;

using bar0::dsp::kAnswered;
using bar0::dsp::kPosted;
using bar0::dsp::kWorking;
using bar0::dsp::kWriting;

// Host copy of a mailbox, the source of every write and the target of every read.
struct MailboxImage {
  uint32_t state;
  int16_t count;
  uint16_t checksum;
  uint16_t words[DSP_CMD_WORD_MAX];
};
// DspSend addresses the image by byte offsets 0, 4 and 8, matching the card's layout, so padding
// between the fields would break the exchange.
static_assert(sizeof(MailboxImage) == 8 + 2 * DSP_CMD_WORD_MAX);

struct DspChannel {
  uint16_t buffer[kBufferWords];
  bool overflow;  // a push did not fit: the request is refused whole
  MailboxImage mailbox;
};

DspChannel g_dsp[2][CARD_NUM_MAX];

// Null for a bad index makes pushes do nothing and pops return false; DspSend reports the index.
DspChannel* Channel(DspChan ch, CardIdx card) {
  return CardIndexValid(card) ? &g_dsp[static_cast<int>(ch)][card] : nullptr;
}

void PushWords(DspChan ch, CardIdx card, const uint16_t* words, int n) {
  DspChannel* c = Channel(ch, card);
  if (c == nullptr) return;
  const int len = c->buffer[kReqLen];
  // The flag sticks until the next DspStart. With 271 words in place a double needs 275 and sets
  // it; a later 16-bit value would fit as word 272 but is dropped too, so no request goes out with
  // a gap.
  if (c->overflow || len + n > DSP_CMD_WORD_MAX) {
    c->overflow = true;
    return;
  }
  std::memcpy(&c->buffer[kReqFirst + len], words, sizeof(uint16_t) * n);
  c->buffer[kReqLen] = static_cast<uint16_t>(len + n);
}

bool PopWords(DspChan ch, CardIdx card, uint16_t* words, int n) {
  DspChannel* c = Channel(ch, card);
  if (c == nullptr) return false;
  const int pos = c->buffer[kReadPos];
  // A value is popped whole or not at all, and a failed pop leaves the position alone. The answer
  // length includes the status words: with length 4, one 32-bit pop moves from 2 to 4 and the next
  // pop fails.
  if (pos + n > c->buffer[kAnsLen]) return false;
  std::memcpy(words, &c->buffer[kAnsFirst + pos], sizeof(uint16_t) * n);
  c->buffer[kReadPos] = static_cast<uint16_t>(pos + n);
  return true;
}

template <typename T>
void PushValue(DspChan ch, CardIdx card, T value) {
  uint16_t words[sizeof(T) / 2];
  std::memcpy(words, &value, sizeof(T));  // low word first on this host
  PushWords(ch, card, words, sizeof(T) / 2);
}

template <typename T>
bool PopValue(DspChan ch, CardIdx card, T* out) {
  uint16_t words[sizeof(T) / 2];
  if (out == nullptr || !PopWords(ch, card, words, sizeof(T) / 2)) return false;
  std::memcpy(out, words, sizeof(T));
  return true;
}

uint16_t Checksum(int16_t count, const uint16_t* words) {
  // A count of 0 or less sums no words, so a negative one cannot turn into a huge length.
  return bar0::dsp::Checksum(static_cast<uint16_t>(count), words, count > 0 ? static_cast<uint32_t>(count) : 0);
}

}  // namespace

// The command is itself the first request word, hence length 1. The previous answer stays in the
// buffer until a DspSend succeeds, so pop only after checking its result.
void DspStart(DspChan ch, CardIdx card, uint16_t command) {
  DspChannel* c = Channel(ch, card);
  if (c == nullptr) return;
  c->buffer[kReqFirst] = command;
  c->buffer[kReqLen] = 1;
  c->buffer[kReadPos] = kStatusWords;
  c->overflow = false;
}

void DspPushU16(DspChan ch, CardIdx card, uint16_t value) { PushValue(ch, card, value); }
void DspPushU32(DspChan ch, CardIdx card, uint32_t value) { PushValue(ch, card, value); }
void DspPushF32(DspChan ch, CardIdx card, float value) { PushValue(ch, card, value); }
void DspPushF64(DspChan ch, CardIdx card, double value) { PushValue(ch, card, value); }
bool DspPopU16(DspChan ch, CardIdx card, uint16_t* out) { return PopValue(ch, card, out); }
bool DspPopU32(DspChan ch, CardIdx card, uint32_t* out) { return PopValue(ch, card, out); }
bool DspPopF32(DspChan ch, CardIdx card, float* out) { return PopValue(ch, card, out); }
bool DspPopF64(DspChan ch, CardIdx card, double* out) { return PopValue(ch, card, out); }

uint32_t DspSend(DspChan ch, CardIdx card) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return static_cast<uint32_t>(rc);
  DspChannel& c = *Channel(ch, card);
  if (c.overflow) return ERR_COUNT_RANGE;  // nothing of it reaches the card

  const uint32_t base = kMailboxOffset[static_cast<int>(ch)];
  MailboxImage& mb = c.mailbox;
  auto* raw = reinterpret_cast<uint8_t*>(&mb);
  auto readState = [&] { return Window0Read(card, base, raw, 4); };

  // Less than 1 covers both access modes: a 4-byte read returns 1 unit by request and 4 bytes when
  // mapped.
  if (readState() < 1) return ERR_DSP_READ;
  if (mb.state == kWorking) return ERR_DSP_BUSY;

  const int16_t count = static_cast<int16_t>(c.buffer[kReqLen]);
  std::memcpy(mb.words, &c.buffer[kReqFirst], sizeof(uint16_t) * count);
  mb.count = count;
  mb.checksum = Checksum(count, mb.words);
  // The request goes out marked as being written, and a second write of the state word alone posts
  // it. Posting in one write would let the card see the posted state before the words behind it.
  mb.state = kWriting;
  // An odd count is rounded up by the access functions: 3 words make 14 bytes, sent as 16. The
  // image has room, as its full 552 bytes are a multiple of 4.
  Window0Write(card, base, raw, 8 + 2 * static_cast<uint32_t>(count));
  mb.state = kPosted;
  Window0Write(card, base, raw, 4);

  // Poll without pause; the counter is read every few polls only, which
  // keeps its cost out of a quick answer's latency.
  const uint64_t deadline = platform::PerfCounter() + platform::PerfFrequency();
  int stray = 0;
  uint32_t polls = 0;
  readState();
  while (mb.state != kAnswered) {
    if (mb.state == kPosted || mb.state == kWorking) {
      if ((++polls & 15) == 0 && platform::PerfCounter() >= deadline) {
        // One more look after the deadline, since this thread may have been held up between its
        // last read and the clock while the answer arrived.
        readState();
        if (mb.state == kAnswered) break;
        return mb.state == kPosted ? ERR_DSP_NOT_TAKEN : ERR_DSP_TIMEOUT;
      }
    } else if (++stray >= 4) {
      return ERR_DSP_STATE;
    }
    readState();
  }

  // The state said 4: only now are count, checksum and words the answer.
  Window0Read(card, base + 4, raw + 4, 4);
  // Two words are needed for the status, and the upper bound must hold before the count is used as
  // a read length into the image.
  if (mb.count < 2 || mb.count > DSP_CMD_WORD_MAX) return ERR_DSP_READ;
  Window0Read(card, base + 8, raw + 8, 2 * static_cast<uint32_t>(mb.count));
  if (Checksum(mb.count, mb.words) != mb.checksum) return ERR_DSP_CHECKSUM;

  // Copied after the checksum has passed, so a failed exchange leaves the earlier answer intact.
  std::memcpy(&c.buffer[kAnsFirst], mb.words, sizeof(uint16_t) * mb.count);
  c.buffer[kAnsLen] = static_cast<uint16_t>(mb.count);
  // Low word first: words 5 and 1 give 0x00010005.
  return static_cast<uint32_t>(mb.words[0]) | static_cast<uint32_t>(mb.words[1]) << 16;
}

int32_t DspReset(DspChan ch, CardIdx card) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return rc;
  MailboxImage& mb = Channel(ch, card)->mailbox;
  // Overwrites a working state, which would make the next DspSend return ERR_DSP_BUSY.
  mb.state = kAnswered;
  Window0Write(card, kMailboxOffset[static_cast<int>(ch)], &mb, 4);
  return 0;
}

uint16_t DspAnswerCount(DspChan ch, CardIdx card) {
  const DspChannel* c = Channel(ch, card);
  return c ? c->buffer[kAnsLen] : 0;
}

std::span<const uint16_t> DspAnswerWords(DspChan ch, CardIdx card) {
  const DspChannel* c = Channel(ch, card);
  if (c == nullptr || c->buffer[kAnsLen] <= kStatusWords) return {};
  // A view into the channel's buffer, not a copy: the next successful DspSend changes what it
  // shows. An answer of 5 words yields 3.
  return {&c->buffer[kAnsFirst + kStatusWords], static_cast<size_t>(c->buffer[kAnsLen] - kStatusWords)};
}

int32_t DspBlkRead(CardIdx card, uint32_t byteOffset, void* buffer, int16_t byteLength) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return rc;
  // The buffer must hold byteLength rounded up to 4. A length of 0 moves nothing and a negative
  // one becomes too large for the window, so both end as ERR_DSP_READ.
  const int32_t rc = Window0Read(card, byteOffset, buffer, static_cast<uint32_t>(byteLength));
  if (rc == kWindowClosed) return ERR_CARD_NOT_OPEN;  // a close came between
  return rc < 1 ? ERR_DSP_READ : 0;
}

void DspStateResetForTest() { std::memset(g_dsp, 0, sizeof(g_dsp)); }

}  // namespace zor
