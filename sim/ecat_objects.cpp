/*
 * Answers SDO reads and writes from a table of objects, which tests fill beforehand and the host's
 * own writes change. Both address spaces, by slave and by axis channel, share one map, because the
 * By value is part of the key. Each transfer is logged under the same mutex that covers the table,
 * so test threads may prepare objects or fetch the log while the card's thread is serving.
 */
#include "ecat_objects.h"

#include <algorithm>

namespace zor::sim {

// The handlers keep this pointer, so the object has to live for as long as the card may call them.
EcatObjects::EcatObjects(VirtualCard& card) {
  card.OnArmUpload(0x230, [this](const ArmRequest& r) { return Read(By::Slave, r); });
  card.OnArm(0x231, [this](const ArmRequest& r) { return Write(By::Slave, r); });
  card.OnArmUpload(0x232, [this](const ArmRequest& r) { return Read(By::Axis, r); });
  card.OnArm(0x233, [this](const ArmRequest& r) { return Write(By::Axis, r); });
}

void EcatObjects::Set(By by, uint32_t who, uint16_t index, uint16_t subIndex, std::vector<uint8_t> bytes) {
  SetReads(by, who, index, subIndex, {std::move(bytes)});
}

// Replaces the whole sequence but leaves an abort code in place; an empty list makes reads answer
// kNoObject.
void EcatObjects::SetReads(By by, uint32_t who, uint16_t index, uint16_t subIndex,
                           std::vector<std::vector<uint8_t>> values) {
  std::lock_guard<std::mutex> lock(mu_);
  objects_[Key{by, who, index, subIndex}].reads = std::move(values);
}

// A code of 0 lifts an earlier abort, and the stored values are kept.
void EcatObjects::Abort(By by, uint32_t who, uint16_t index, uint16_t subIndex, uint32_t abortCode) {
  std::lock_guard<std::mutex> lock(mu_);
  objects_[Key{by, who, index, subIndex}].abort = abortCode;
}

std::optional<std::vector<uint8_t>> EcatObjects::Get(By by, uint32_t who, uint16_t index, uint16_t subIndex) const {
  std::lock_guard<std::mutex> lock(mu_);
  const auto it = objects_.find(Key{by, who, index, subIndex});
  if (it == objects_.end() || it->second.reads.empty()) return std::nullopt;
  return it->second.reads.front();
}

std::vector<EcatObjects::Access> EcatObjects::Log() const {
  std::lock_guard<std::mutex> lock(mu_);
  return log_;
}

// Request words: 1 slave or channel, 2 index, 3 subindex, 4 size; answer
// words 5 (read: the object's size) and then the abort code.
ArmAnswer EcatObjects::Read(By by, const ArmRequest& req) {
  const Key key{by, req.data[1], static_cast<uint16_t>(req.data[2]), static_cast<uint16_t>(req.data[3])};
  std::lock_guard<std::mutex> lock(mu_);
  ArmAnswer a;
  a.words = {req.data[1], req.data[2], req.data[3], req.data[4], 0, 0};
  const auto it = objects_.find(key);
  const uint32_t abort = it == objects_.end() || it->second.reads.empty() ? kNoObject : it->second.abort;
  // Logged before the outcome is known, so an aborted read appears too, with empty data.
  log_.push_back({by, req.data[1], std::get<2>(key), std::get<3>(key), false, {}});
  if (abort != 0) {
    a.status = kAbortStatus;
    a.words[5] = abort;
    return a;
  }
  auto& reads = it->second.reads;
  // Copied because the erase below would destroy it. With values A and B, the first read gives A
  // and all later ones B.
  const std::vector<uint8_t> value = reads.front();
  if (reads.size() > 1) reads.erase(reads.begin());
  // Reports the full size even when the upload is cut: an 8-byte object read with size 4 answers 8
  // and uploads 4 bytes.
  a.words[4] = static_cast<uint32_t>(value.size());
  a.upload.assign(value.begin(), value.begin() + std::min<size_t>(value.size(), req.data[4]));
  log_.back().data = a.upload;
  return a;
}

ArmAnswer EcatObjects::Write(By by, const ArmRequest& req) {
  const Key key{by, req.data[1], static_cast<uint16_t>(req.data[2]), static_cast<uint16_t>(req.data[3])};
  std::lock_guard<std::mutex> lock(mu_);
  ArmAnswer a;
  a.words = {req.data[1], req.data[2], req.data[3], req.data[4], 0};
  log_.push_back({by, req.data[1], std::get<2>(key), std::get<3>(key), true, req.bulk});
  // Creates the object when missing, so a write to an unknown index defines it.
  Object& o = objects_[key];
  if (o.abort != 0) {
    a.status = kAbortStatus;
    a.words[4] = o.abort;
    return a;
  }
  // Drops whatever was left of a SetReads sequence; the next read returns the written bytes.
  o.reads = {req.bulk};
  return a;
}

}  // namespace zor::sim
