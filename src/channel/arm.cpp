#include "channel/arm.h"

#include <cstring>

#include "channel/card_protocol.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "platform/clock.h"

namespace zor {

namespace {

// Arm mailbox and status area in window 0.
using namespace bar0::arm;
using bar0::kHeartbeat;

constexpr uint32_t kResetBytes = 604;
constexpr uint32_t kWaitLimitMs = 60000;
constexpr int kStrayLimit = 4;
// The recovery of a mailbox left mid-exchange takes a few seconds at most:
// the card gets a moment to end an exchange it still serves, then it must
// settle after the reset within a limit of its own.
constexpr uint32_t kEndGraceMs = 1000;
constexpr uint32_t kSettleLimitMs = 2000;
constexpr uint32_t kSettleBeats = 2;  // heartbeat steps after which the card has looked at the reset

// Inner results of the waits.
constexpr int32_t kStray = -100;     // an unexpected status or handshake, the fourth time
constexpr int32_t kTimedOut = -101;  // heartbeat stood still, or the time limit passed
constexpr int32_t kUploadFailed = -10;
constexpr int32_t kCardFailed = -9;  // status 9
constexpr int32_t kBadChecksum = -8;
constexpr int32_t kNoMoreData = -7;  // status 5 while an upload was expected
constexpr int32_t kTooLong = -1;     // a block past 512 bytes or past the host buffer
constexpr int32_t kEnded = -11;      // the card ended the exchange without the done status

int32_t ArmCode(int32_t inner) {
  switch (inner) {
    case kStray: return ERR_ARM_STATE;
    case kTimedOut: return ERR_ARM_TIMEOUT;
    case kUploadFailed: return ERR_ARM_UPLOAD;
    default: return ERR_ARM_FAIL;
  }
}

uint32_t RoundUp4(uint32_t n) { return (n + 3) & ~3u; }

// Frame bytes 16..95: bulk length to block length.
const uint8_t* FrameHead(const ArmFifoFrame* f) { return reinterpret_cast<const uint8_t*>(&f->bulkLength); }

void SetArmMark(CardIdx card, MailboxMark mark) { CardSetMailboxMark(card, CardMutexSlot::ArmFifo, mark); }

// Whole fields of the mailbox, 32-bit units through slot 0.
class ArmIo {
 public:
  explicit ArmIo(CardIdx card) : card_(card) {}
  CardIdx card() const { return card_; }
  int32_t Read(uint32_t offset, void* p, uint32_t n) const { return Window0Read(card_, offset, p, n); }
  int32_t Write(uint32_t offset, const void* p, uint32_t n) const { return Window0Write(card_, offset, p, n); }
  uint32_t Get(uint32_t offset) const {
    uint32_t v = 0;
    Read(offset, &v, 4);
    return v;
  }
  void Put(uint32_t offset, uint32_t v) const { Write(offset, &v, 4); }
  void Zero(uint32_t offset, uint32_t n) const {
    static const uint8_t zeros[kResetBytes] = {};
    Write(offset, zeros, n);
  }

 private:
  CardIdx card_;
};

// The heartbeat watch and time limit of every wait: the heartbeat is read
// once per elapsed whole second; tick differences are taken modulo 2^32.
class ArmWatch {
 public:
  explicit ArmWatch(const ArmIo& io, uint32_t limitMs = kWaitLimitMs) : io_(io), limitMs_(limitMs) {
    io_.Read(kHeartbeat, &heartbeat_, 4);
    start_ = platform::TickCount();
  }
  int32_t Check() {
    const uint32_t elapsed = platform::TickCount() - start_;
    const uint32_t second = elapsed / 1000;
    if (second != lastSecond_) {
      lastSecond_ = second;
      uint32_t now = 0;
      if (io_.Read(kHeartbeat, &now, 4) > 0) {
        if (now == heartbeat_) return kTimedOut;
        heartbeat_ = now;
      }
    }
    return elapsed > limitMs_ ? kTimedOut : 0;
  }

 private:
  const ArmIo& io_;
  uint32_t limitMs_;
  uint32_t heartbeat_ = 0;
  uint32_t start_ = 0;
  uint32_t lastSecond_ = 0;
};

// Waits for an end status: done, bad checksum, failed, upload failed, or
// whatever stands when the card ends the exchange; negative on a stray status
// or time-out.
int32_t ArmFifoWait(const ArmIo& io, ArmFifoFrame* f) {
  ArmWatch watch(io);
  int stray = 0;
  for (;;) {
    f->status = io.Get(kStatus);
    f->cardState = io.Get(kCardState);
    switch (f->status) {
      case kStsDone:
      case kStsBadChecksum:
      case kStsFailed:
      case kStsUploadFailed:
        io.Put(kHandshake, kTaken);
        if (f->status == kStsDone) io.Put(kStatus, kStsIdle);
        return static_cast<int32_t>(f->status);
      default:
        if (!ArmStatusPending(f->status) && f->status != kStsAccepted && f->status != kStsBlock &&
            f->status != kStsLastBlock && ++stray >= kStrayLimit)
          return kStray;
    }
    if (const int32_t rc = watch.Check(); rc != 0) return rc;
    if (f->cardState == kCardEnds) return static_cast<int32_t>(f->status);
  }
}

// Bulk download from the host buffer in blocks of at most 512 bytes.  Until
// the last block is posted the card waits for the host, and the mark says so
// to a next holder should this one not get there.
int32_t ArmFifoSendBlocks(const ArmIo& io, ArmFifoFrame* f) {
  uint32_t remaining = f->bulkLength;
  const uint8_t* src = f->hostBuffer;
  const bool blocks = remaining > kBlockMax;
  if (blocks) SetArmMark(io.card(), MailboxMark::InTransfer);
  {
    ArmWatch watch(io);
    for (;;) {
      f->status = io.Get(kStatus);
      if (f->status == kStsFailed) {
        io.Put(kStatus, kStsIdle);
        return kCardFailed;
      }
      f->handshake = io.Get(kHandshake);
      f->cardState = io.Get(kCardState);
      if (f->handshake == kPostMore || f->handshake == kPost) {  // the card has not taken the last posting
        if (const int32_t rc = watch.Check(); rc != 0) return rc;
      } else {
        const bool last = remaining <= kBlockMax;
        const uint32_t len = last ? remaining : kBlockMax;
        f->blockLength = len;
        io.Put(kBlockLength, len);
        std::memcpy(f->block, src, len);
        std::memset(f->block + len, 0, RoundUp4(len) - len);  // the padding comes from the frame
        io.Write(kBlock, f->block, RoundUp4(len));
        f->checksum = Checksum(FrameHead(f), kHeadBytes, f->block, len);
        io.Put(kChecksum, f->checksum);
        io.Put(kHandshake, last ? kPost : kPostMore);
        if (last) break;
        remaining -= kBlockMax;
        src += kBlockMax;
      }
      if (f->cardState == kCardEnds) break;
    }
  }
  if (blocks) SetArmMark(io.card(), MailboxMark::InFlight);
  ArmWatch watch(io);
  int stray = 0;
  for (;;) {
    f->handshake = io.Get(kHandshake);
    f->status = io.Get(kStatus);
    f->cardState = io.Get(kCardState);
    if (f->status == kStsFailed) {
      io.Put(kStatus, kStsIdle);
      return kCardFailed;
    }
    if (f->handshake > 3 && ++stray >= kStrayLimit) return kStray;
    if (f->handshake == kTaken && f->status == kStsAccepted) {
      io.Put(kStatus, kStsIdle);
      return 0;
    }
    if (const int32_t rc = watch.Check(); rc != 0) return rc;
    if (f->cardState == kCardEnds) return 0;
  }
}

// The mailbox from the checksum to the block length, as the card wrote it.
struct UploadHead {
  uint32_t checksum;
  uint8_t head[kHeadBytes];
};
static_assert(sizeof(UploadHead) == 84);

// Bulk upload into the host buffer; *total counts the bytes written there.
// 0 when the last block arrived (or the card ended the exchange).
int32_t ArmFifoRecvBlocks(const ArmIo& io, ArmFifoFrame* f, uint32_t capacity, uint32_t* total) {
  ArmWatch watch(io);
  int stray = 0;
  for (;;) {
    f->status = io.Get(kStatus);
    if (f->status == kStsDone || f->status == kStsFailed || f->status == kStsUploadFailed) {
      io.Put(kStatus, kStsIdle);
      return f->status == kStsDone ? kNoMoreData : f->status == kStsFailed ? kCardFailed : kUploadFailed;
    }
    if (f->status == kStsBlock || f->status == kStsLastBlock) {
      const uint32_t len = io.Get(kBlockLength);
      f->cardState = io.Get(kCardState);
      f->handshake = io.Get(kHandshake);
      if (len > kBlockMax || len > capacity - *total) return kTooLong;
      io.Read(kBlock, f->block, RoundUp4(len));
      UploadHead h;
      io.Read(kChecksum, &h, sizeof(h));
      // Everything but the word count: the caller's N bounds the answer.
      const uint32_t n = f->wordCount;
      f->checksum = h.checksum;
      std::memcpy(&f->bulkLength, h.head, kHeadBytes);
      f->wordCount = n;
      if (Checksum(h.head, kHeadBytes, f->block, len) != h.checksum) {
        f->status = kStsUploadCheck;
        return kBadChecksum;
      }
      if (len > 0) std::memcpy(f->hostBuffer + *total, f->block, len);
      *total += len;
      io.Put(kStatus, kStsIdle);  // after a block that more follow, the card prepares the next
      if (f->status == kStsLastBlock) return 0;
    } else {
      if (!ArmStatusPending(f->status) && f->status != kStsAccepted && f->status != kStsBadChecksum &&
          ++stray >= kStrayLimit)
        return kStray;
      f->cardState = io.Get(kCardState);
      if (const int32_t rc = watch.Check(); rc != 0) return rc;
    }
    if (f->cardState == kCardEnds) return 0;
  }
}

// The results after which the card may still be in the exchange: it waits
// for an acknowledgement, or holds an answer that is still to come.
bool CardMayBeBusy(int32_t inner) {
  return inner == kTimedOut || inner == kStray || inner == kTooLong || inner == kBadChecksum;
}

// A mailbox left mid-exchange, by a holder that died or gave up, is ended by
// the reset (the card drops what it has of the exchange, card_protocol.h),
// so that a late answer is never read as the answer to the next request.

// An exchange the card is still serving gets a moment to end: a download it
// accepted is acknowledged, so that it goes on to its answer; the answer is
// then cleared with the reset.  A transfer (an upload block waiting, or a
// download the card waits to go on with) is not waited for: the reset cuts
// it, however much of it is left.
void ArmAwaitEnd(const ArmIo& io) {
  ArmWatch watch(io, kEndGraceMs);
  while (io.Get(kCommand) != 0 && io.Get(kCardState) != kCardEnds) {
    const uint32_t status = io.Get(kStatus);
    if (status == kStsAccepted) {
      io.Put(kStatus, kStsIdle);
    } else if (!ArmStatusPending(status)) {
      return;  // ended, an upload block, or a status of no exchange
    }
    if (watch.Check() != 0) return;
  }
}

// The reset, again for as long as the card writes to the mailbox after it,
// until the card has gone round its loop since (the heartbeat moved) and
// left the mailbox as the reset left it.  The heartbeat is read before the
// mailbox, so that whatever the card wrote before that step is seen.
int32_t ArmResetSettled(const ArmIo& io) {
  ArmWatch watch(io, kSettleLimitMs);
  for (;;) {
    io.Zero(kHandshake, kResetBytes);
    const uint32_t beat = io.Get(kHeartbeat);
    for (;;) {
      if (const int32_t rc = watch.Check(); rc != 0) return rc;
      const bool looked = io.Get(kHeartbeat) - beat >= kSettleBeats;
      if (io.Get(kHandshake) != 0 || io.Get(kStatus) != kStsIdle || io.Get(kCommand) != 0) break;
      if (looked) return 0;
    }
  }
}

// The mark stays until the card has settled: the next holder resets again.
int32_t ArmSettle(CardIdx card, const ArmIo& io) {
  const MailboxMark mark = CardMailboxMark(card, CardMutexSlot::ArmFifo);
  if (mark == MailboxMark::Clean) return 0;
  if (mark == MailboxMark::TakenOver) {
    io.Zero(kHandshake, kResetBytes);  // its holder died before it posted anything
  } else {
    if (mark == MailboxMark::InFlight) ArmAwaitEnd(io);
    if (const int32_t rc = ArmResetSettled(io); rc != 0) return rc;
  }
  SetArmMark(card, MailboxMark::Clean);
  return 0;
}

// The end of an exchange that reached the card: the mark for the next
// holder (as the exchange set it while the card may still be in it), then
// the result.
int32_t ArmEnd(CardIdx card, int32_t inner) {
  if (!CardMayBeBusy(inner)) SetArmMark(card, MailboxMark::Clean);
  return inner == 0 ? 0 : ArmCode(inner);
}

// Checks, then the head of every exchange: a mailbox left unfinished
// brought back to idle, the mailbox head cleared and the request written.
// From here on the exchange counts as in flight until ArmEnd.
int32_t ArmBegin(CardIdx card, ArmFifoFrame* frame) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return rc;
  if (frame == nullptr) return ERR_NULL_ARG;
  if (frame->wordCount > kDataWords) return ERR_COUNT_RANGE;
  if (frame->bulkLength > 0 && frame->hostBuffer == nullptr) return ERR_NULL_ARG;
  const ArmIo io(card);
  if (const int32_t rc = ArmSettle(card, io); rc != 0) return ArmCode(rc);
  SetArmMark(card, MailboxMark::InFlight);
  io.Zero(kHandshake, 12);
  io.Zero(kBulkLength, kHeadBytes);
  io.Put(kBulkLength, frame->bulkLength);
  io.Put(kCommand, frame->command);
  io.Put(kWordCount, frame->wordCount);
  if (frame->wordCount > 0) io.Write(kData, frame->data, 4 * frame->wordCount);
  return 0;
}

void ArmPostRequest(const ArmIo& io, ArmFifoFrame* frame) {
  frame->checksum = Checksum(FrameHead(frame), kHeadBytes);
  io.Put(kChecksum, frame->checksum);
  io.Put(kHandshake, kPost);
}

void ArmReadAnswer(const ArmIo& io, ArmFifoFrame* frame) {
  if (frame->wordCount > 0) io.Read(kData, frame->data, 4 * frame->wordCount);
}

// After the done status: the answer over the request's data words, command 0.
int32_t ArmFinish(const ArmIo& io, ArmFifoFrame* frame) {
  const int32_t end = ArmFifoWait(io, frame);
  if (end != static_cast<int32_t>(kStsDone)) return end < 0 ? end : kEnded;
  ArmReadAnswer(io, frame);
  frame->command = 0;
  io.Put(kCommand, 0);
  return 0;
}

}  // namespace

int32_t ArmFifoSend(CardIdx card, ArmFifoFrame* frame) {
  if (const int32_t rc = ArmBegin(card, frame); rc != 0) return rc;
  const ArmIo io(card);
  int32_t inner = 0;
  if (frame->bulkLength > 0) {
    inner = ArmFifoSendBlocks(io, frame);
  } else {
    ArmPostRequest(io, frame);
  }
  if (inner == 0) inner = ArmFinish(io, frame);
  return ArmEnd(card, inner);
}

int32_t ArmFifoSendUpload(CardIdx card, ArmFifoFrame* frame, uint32_t* received) {
  if (received) *received = 0;
  if (const int32_t rc = ArmBegin(card, frame); rc != 0) return rc;
  const ArmIo io(card);
  ArmPostRequest(io, frame);
  uint32_t total = 0;
  const int32_t rc = ArmFifoRecvBlocks(io, frame, frame->bulkLength, &total);
  if (received) *received = total;
  if (rc == kNoMoreData) {  // the card ended without (more) upload data
    ArmReadAnswer(io, frame);
    return ArmEnd(card, 0);
  }
  if (rc < 0) return ArmEnd(card, rc);
  ArmReadAnswer(io, frame);
  return ArmEnd(card, ArmFinish(io, frame));
}

int32_t ArmFifoReset(CardIdx card) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return rc;
  // A mailbox left mid-exchange is settled first: zeros alone do not tell
  // whether the card has let go of it.
  if (const int32_t rc = ArmSettle(card, ArmIo(card)); rc != 0) return ArmCode(rc);
  const uint8_t zeros[kResetBytes] = {};
  return Window0Write(card, kHandshake, zeros, kResetBytes) < 0 ? ERR_CARD_WRITE : 0;
}

int32_t CardReadBar0(CardIdx card, uint32_t byteOffset, uint8_t* buffer, int16_t byteLength) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return rc;
  const int32_t rc = Window0Read(card, byteOffset, buffer, static_cast<uint32_t>(byteLength));
  if (rc == kWindowClosed) return ERR_CARD_NOT_OPEN;  // a close came between
  return rc < 0 ? ERR_CARD_READ : 0;
}

int32_t ArmStatusRead(CardIdx card, uint32_t byteOffset, void* buffer, int16_t byteLength) {
  constexpr int16_t kMaxBytes = 256;
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (buffer == nullptr) return ERR_NULL_ARG;
  if (byteLength < 0 || byteLength > kMaxBytes) return ERR_COUNT_RANGE;
  uint32_t value[kMaxBytes / 4] = {};
  int32_t rc = 0;
  {
    CardLockGuard lock(card, CardMutexSlot::ArmCmd);
    if (lock.code() != 0) return ERR_ARMCMD_LOCK;
    if (!CardIsOpen(card)) return ERR_CARD_NOT_OPEN;
    const int32_t n = Window0Read(card, byteOffset, value, static_cast<uint32_t>(byteLength));
    if (n == kWindowClosed) return ERR_CARD_NOT_OPEN;  // a close came between
    if (n < 0) rc = ERR_CARD_READ;
  }
  std::memcpy(buffer, value, static_cast<size_t>(byteLength));  // also after a failed read
  return rc;
}

}  // namespace zor
