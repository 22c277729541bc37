// The configuration cache: fill from the communication processor, download
// to the motion processor, the per-card records and their readers.
#include "ecat/ecat_cache.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "channel/card.h"
#include "channel/lock.h"
#include "ecat/ecat_ops.h"
#include "request/arm.h"

namespace zor {

namespace {

uint16_t Low(uint32_t w) { return static_cast<uint16_t>(w & 0xFFFFu); }
uint16_t High(uint32_t w) { return static_cast<uint16_t>(w >> 16); }

// Module-style records: N = words + 2, word 1 the index, the record's words
// from word 2 (low halves).
template <class R, uint32_t W>
int32_t GetModule(const EcatMaster& m, int16_t card, uint32_t offset, uint16_t index, R* out) {
  // Word 1 comes back as it went; the record follows it.
  return ArmCall(card, {EcatArmCommand(m, offset), W + 2}, ArmIn(index), ArmOutWords(out->w, W));
}

// A record the card uploads whole: N = 2, word 1 the index.
// A record that came short is no record.
int32_t UploadRecord(const EcatMaster& m, int16_t card, uint32_t offset, uint16_t index, void* out, uint32_t bytes) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  ArmFifoFrame frame{};
  frame.command = EcatArmCommand(m, offset);
  frame.wordCount = 2;
  frame.data[1] = index;
  return ArmExchangeUploadWhole(card, &frame, out, bytes);
}

// Sends the index followed by the words of w picked by order: {0, 2, 3, 1} sends index, w[0],
// w[2], w[3], w[1].
int32_t DownloadWords(const EcatMaster& m, int16_t card, uint16_t offset, uint16_t index, const uint16_t* w,
                      std::initializer_list<int> order) {
  // Room for the index and 34 words, the length of an axis record. A longer order list needs a
  // larger array, as the loop does not check.
  uint16_t words[1 + 34];
  size_t n = 0;
  words[n++] = index;
  for (const int k : order) words[n++] = w[k];
  return EcatDspRequest(m, card, EcatDspCommand(m, offset), std::span<const uint16_t>(words, n));
}

// Cache records, one type per master so that each is made only when used.
template <int M>
struct EcatCacheSlot : CardHostState {
  TEcatInfo info{};
  // Set only after info is filled, so that a set flag stands for a complete record.
  std::atomic<bool> loaded{false};
};

template <int M>
EcatCacheSlot<M>& Slot(int16_t card) {
  // The type selects the master and the argument the card, so the two masters of one card never
  // share a record.
  return CardHost<EcatCacheSlot<M>>(card);
}

}  // namespace

// ---- records -----------------------------------------------------------------------

int32_t EcatGetMasterInfo(const EcatMaster& m, int16_t card, TEcatMasterInfo* out) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (out == nullptr) return ERR_NULL_ARG;
  // w[i] is word i + 1 of the answer. The array has room for the longest form, and its zeros cover
  // a last word that a shorter form does not deliver.
  uint32_t w[13] = {};
  const int32_t rc = ArmCall(card, {EcatArmCommand(m, ecat_arm::kMasterInfo), m.masterInfoWords}, ArmOutWords(w, 13));
  if (rc != 0) return rc;
  TEcatMasterInfo r = *out;  // a master without extRecCnt leaves it as it was
  r.cycleTime = w[0];
  r.sysHwCfg = Low(w[1]);
  r.aliasMode = Low(w[2]);
  r.pdolen = Low(w[3]);
  r.slaveCnt = static_cast<int16_t>(Low(w[4]));
  r.axisCnt = static_cast<int16_t>(Low(w[5]));
  r.dioModuleCnt = static_cast<int16_t>(Low(w[6]));
  r.aioModuleCnt = static_cast<int16_t>(Low(w[7]));
  r.regModuleCnt = static_cast<int16_t>(Low(w[8]));
  // Words 9 to 11 of the array each carry two counts, inputs in the high half and outputs in the
  // low half: 0x00100008 in w[9] means diCnt 16 and doCnt 8.
  r.diCnt = static_cast<int16_t>(High(w[9]));
  r.doCnt = static_cast<int16_t>(Low(w[9]));
  r.aiCnt = static_cast<int16_t>(High(w[10]));
  r.aoCnt = static_cast<int16_t>(Low(w[10]));
  r.regInCnt = static_cast<int16_t>(High(w[11]));
  r.regOutCnt = static_cast<int16_t>(Low(w[11]));
  // The length includes word 0, so w[12], which is word 13, exists only from a length of 14 on.
  if (m.masterInfoWords >= 14) r.extRecCnt = static_cast<int16_t>(Low(w[12]));
  *out = r;
  return 0;
}

// Decodes into a copy of *out and stores it at the end, so a failed call changes nothing and a
// field this master lacks keeps its value.
int32_t EcatGetSlaveInfo(const EcatMaster& m, int16_t card, uint16_t slave, TEcatSlaveInfo* out) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (out == nullptr) return ERR_NULL_ARG;
  uint32_t f[8] = {};  // the record after word 1 (the slave)
  const int32_t rc = ArmCall(card, {EcatArmCommand(m, ecat_arm::kSlaveInfo), m.slaveInfoWords}, ArmIn(slave), ArmOutWords(f, 8));
  if (rc != 0) return rc;
  // Two words before the record and eight in it make 10; the form without the reserved word has 9.
  const bool reserved = m.slaveInfoWords >= 10;
  TEcatSlaveInfo r = *out;  // a master without `reserved` leaves it as it was
  r.devType = Low(f[0]);
  r.vendorId = f[1];
  r.productCode = f[2];
  r.revisionNo = f[3];
  if (reserved) r.reserved = Low(f[4]);
  // The fields behind the reserved word move up by one when it is absent: axisCnt is f[5] with it
  // and f[4] without.
  const uint32_t* t = f + (reserved ? 5 : 4);
  r.axisCnt = static_cast<int16_t>(Low(t[0]));
  r.actStation = Low(t[1]);
  r.aliasNo = t[2];
  *out = r;
  return 0;
}

int32_t EcatGetSlaveEcfg(const EcatMaster& m, int16_t card, uint16_t slave, TEcatSlaveEcfg* out) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (out == nullptr) return ERR_NULL_ARG;
  return UploadRecord(m, card, ecat_arm::kSlaveEcfg, slave, out, sizeof *out);
}

// ---- fill and download -----------------------------------------------------------

int32_t EcatBuildAxisMap(std::span<const TEcatSlaveInfo> slaves, std::span<TEcatAxisMapEntry> map) {
  // k runs on across all slaves and is the axis number. Axis counts of 2, 0 and 1 give axis 0 =
  // slave 0 axis 0, axis 1 = slave 0 axis 1, axis 2 = slave 2 axis 0. Entries behind the last axis
  // are not written.
  size_t k = 0;
  for (size_t s = 0; s < slaves.size(); ++s) {
    for (int16_t j = 0; j < slaves[s].axisCnt; ++j) {
      // A map filled exactly is fine; only one axis more fails, and the entries written by then
      // stay. That is why the fill hands in a local map.
      if (k >= map.size()) return -1;
      map[k++] = {static_cast<uint16_t>(s), static_cast<uint16_t>(j), slaves[s].aliasNo};
    }
  }
  return 0;
}

int32_t EcatGetInfo(const EcatMaster& m, int16_t card, TEcatInfo* info) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (info == nullptr) return ERR_NULL_ARG;
  CardLockGuard lock(card, CardMutexSlot::ArmFifo);
  if (lock.code() != 0) return lock.code();
  TEcatMasterInfo& mi = info->masterInfo;
  int32_t rc = EcatGetMasterInfo(m, card, &mi);
  if (rc != 0) return rc;
  // Counts are the card's: each bounded by its table before it indexes one.
  if (mi.slaveCnt > ZOR_ECAT_SLAVE_MAX) return ERR_ECAT_SLAVE_COUNT;
  // Without axis tables neither axisCnt nor extRecCnt indexes anything below, so neither is
  // checked.
  if (m.axisTables && mi.axisCnt > ZOR_ECAT_AXIS_MAX) return ERR_ECAT_AXIS_COUNT;
  if (mi.dioModuleCnt > ZOR_ECAT_DIO_MODULE_MAX) return ERR_ECAT_DIO_COUNT;
  if (mi.aioModuleCnt > ZOR_ECAT_AIO_MODULE_MAX) return ERR_ECAT_AIO_COUNT;
  if (mi.regModuleCnt > ZOR_ECAT_REG_MODULE_MAX) return ERR_ECAT_REG_COUNT;
  if (m.axisTables && mi.extRecCnt > ZOR_ECAT_EXT_RECORD_MAX) return ERR_COUNT_RANGE;
  // A count word of 0x8000 or more turns negative as int16_t and passes the upper bounds above. It
  // counts as none here, and the loops further down end at once on it.
  const int slaves = mi.slaveCnt > 0 ? mi.slaveCnt : 0;
  for (int s = 0; s < slaves; ++s) {
    if ((rc = EcatGetSlaveInfo(m, card, static_cast<uint16_t>(s), &info->slaveInfo[s])) != 0) return rc;
  }
  std::span<const TEcatSlaveInfo> slaveInfo(info->slaveInfo, static_cast<size_t>(slaves));
  TEcatAxisMapEntry map[ZOR_ECAT_AXIS_MAX];
  // Starts from the present map, so entries behind the last axis keep their contents when the
  // local copy is written back.
  std::memcpy(map, info->axisMap, sizeof map);
  // Needs the axis counts of all slaves, hence the separate loop before it; the longer
  // configuration uploads start only once the axes are known to fit.
  if (m.axisTables && EcatBuildAxisMap(slaveInfo, map) != 0) return ERR_ECAT_AXIS_COUNT;
  for (int s = 0; s < slaves; ++s) {
    if ((rc = EcatGetSlaveEcfg(m, card, static_cast<uint16_t>(s), &info->slaveEcfg[s])) != 0) return rc;
  }
  if (m.axisTables) {
    for (int k = 0; k < mi.axisCnt; ++k) {
      rc = UploadRecord(m, card, ecat_arm::kAxisCfg, static_cast<uint16_t>(k), &info->axisCfg[k], sizeof(TEcatAxisCfg));
      if (rc != 0) return rc;
    }
  }
  for (int k = 0; k < mi.dioModuleCnt; ++k) {
    // The word count of each module kind here has to agree with the order list for that kind in
    // EcatDownloadInfo.
    if ((rc = GetModule<TEcatDioModule, 8>(m, card, ecat_arm::kDioModule, static_cast<uint16_t>(k), &info->dioModule[k])) != 0) return rc;
  }
  for (int k = 0; k < mi.aioModuleCnt; ++k) {
    if ((rc = GetModule<TEcatAioModule, 6>(m, card, ecat_arm::kAioModule, static_cast<uint16_t>(k), &info->aioModule[k])) != 0) return rc;
  }
  for (int k = 0; k < mi.regModuleCnt; ++k) {
    if ((rc = GetModule<TEcatRegModule, 6>(m, card, ecat_arm::kRegModule, static_cast<uint16_t>(k), &info->regModule[k])) != 0) return rc;
  }
  if (m.axisTables) {
    for (int k = 0; k < mi.extRecCnt; ++k) {
      if ((rc = GetModule<TEcatExtRecord, 3>(m, card, ecat_arm::kExtRecord, static_cast<uint16_t>(k), &info->extRecord[k])) != 0) return rc;
    }
    // Written back as the last step: a fill that fails earlier leaves the old axis map in place,
    // although other parts of *info may already be new.
    std::memcpy(info->axisMap, map, sizeof map);
  }
  return 0;
}

int32_t EcatDownloadInfo(const EcatMaster& m, int16_t card, const TEcatInfo* info) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (info == nullptr) return ERR_NULL_ARG;
  const TEcatMasterInfo& mi = info->masterInfo;
  // Counts were bounded by the fill; a record handed in from elsewhere is bounded here.
  const auto upto = [](int16_t n, int max) { return std::clamp<int>(n, 0, max); };
  int32_t rc = 0;
  if (m.axisTables) {
    for (int k = 0; k < upto(mi.axisCnt, ZOR_ECAT_AXIS_MAX); ++k) {
      rc = DownloadWords(m, card, ecat_dsp::kAxisCfg, static_cast<uint16_t>(k), info->axisCfg[k].w,
                         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33});
      if (rc != 0) return rc;
    }
  }
  for (int k = 0; k < upto(mi.dioModuleCnt, ZOR_ECAT_DIO_MODULE_MAX); ++k) {
    rc = DownloadWords(m, card, ecat_dsp::kDioModule, static_cast<uint16_t>(k), info->dioModule[k].w, {0, 2, 3, 1, 4, 5, 6, 7});
    if (rc != 0) return rc;
  }
  for (int k = 0; k < upto(mi.aioModuleCnt, ZOR_ECAT_AIO_MODULE_MAX); ++k) {
    rc = DownloadWords(m, card, ecat_dsp::kAioModule, static_cast<uint16_t>(k), info->aioModule[k].w, {0, 2, 3, 1, 4, 5});
    if (rc != 0) return rc;
  }
  for (int k = 0; k < upto(mi.regModuleCnt, ZOR_ECAT_REG_MODULE_MAX); ++k) {
    rc = DownloadWords(m, card, ecat_dsp::kRegModule, static_cast<uint16_t>(k), info->regModule[k].w, {0, 2, 3, 1, 4, 5});
    if (rc != 0) return rc;
  }
  if (m.axisTables) {
    for (int k = 0; k < upto(mi.extRecCnt, ZOR_ECAT_EXT_RECORD_MAX); ++k) {
      rc = DownloadWords(m, card, ecat_dsp::kExtRecord, static_cast<uint16_t>(k), info->extRecord[k].w, {0, 1, 2});
      if (rc != 0) return rc;
    }
  }
  return 0;
}

// ---- the cache -----------------------------------------------------------------------

namespace {

template <class F>
decltype(auto) WithSlot(const EcatMaster& m, int16_t card, F&& f) {
  // The slot type is fixed at compile time while the master is known only at run time, so f is
  // instantiated for both. It must return the same type for each. Every index other than 0 gets
  // the second slot.
  if (m.index == 0) return f(Slot<0>(card));
  return f(Slot<1>(card));
}

}  // namespace

TEcatInfo& EcatCacheRecord(const EcatMaster& m, int16_t card) {
  // The return type has to be spelled out: a plain lambda would return a copy of the record, and
  // the reference handed to the caller would dangle.
  return WithSlot(m, card, [](auto& s) -> TEcatInfo& { return s.info; });
}

bool EcatCacheLoaded(const EcatMaster& m, int16_t card) {
  return WithSlot(m, card, [](auto& s) { return s.loaded.load(); });
}

// Only sets the flag; the caller must have filled the record first, because later loads will take
// it as it is.
void EcatCacheMarkLoaded(const EcatMaster& m, int16_t card) {
  WithSlot(m, card, [](auto& s) { s.loaded = true; });
}

void EcatCacheClear(const EcatMaster& m, int16_t card) {
  WithSlot(m, card, [](auto& s) {
    // The flag goes first, so that a load beginning during the zeroing finds the record not loaded
    // instead of taking it for complete.
    s.loaded = false;
    std::memset(static_cast<void*>(&s.info), 0, sizeof s.info);
  });
}

// After a failed fill *out is not written and the record may be partly filled. Since the flag
// stays unset, the next call repeats the whole fill from the master record on.
int32_t EcatCacheLoad(const EcatMaster& m, int16_t card, const TEcatInfo** out) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (out == nullptr) return ERR_NULL_ARG;
  // One slot lookup: readers of the cyclic path come here for every call.
  return WithSlot(m, card, [&](auto& s) -> int32_t {
    if (!s.loaded) {
      const int32_t rc = EcatGetInfo(m, card, &s.info);
      if (rc != 0) return rc;
      s.loaded = true;
    }
    *out = &s.info;
    return 0;
  });
}

// ---- readers ---------------------------------------------------------------------------

int32_t EcatGetInfoCopy(int16_t card, TEcatInfo* out) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (out == nullptr) return ERR_NULL_ARG;
  const TEcatInfo* info = nullptr;
  const int32_t rc = EcatCacheGet(card, &info);
  // The caller gets a snapshot that a later clear or fill does not change, unlike the pointer from
  // EcatCacheGet. On failure *out is left alone.
  if (rc == 0) std::memcpy(static_cast<void*>(out), info, sizeof *out);
  return rc;
}

}  // namespace zor
