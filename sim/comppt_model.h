// Compensation tables and point-time packet systems behind a virtual card:
// the card keeps the tables the host writes in chunks and hands them back,
// and takes packet systems with their point buffers, so that the demo and
// tests script tables and systems, not answer words.
//
//   zor::sim::CompPtModel model(card);        // handlers installed
//   ... ZOR_SetAxScrewCompTable, ZOR_SetupPtPackSys, ZOR_AddMotionPointPtPack ...
//   model.QueuedPoints(sysNo);               // points the card holds
//
// The card's handlers share the model's state: it lives on after the object.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "virtual_card.h"

namespace zor::sim {

struct PtPackSystemSetup {
  uint16_t capacity = 1024;  // point places of the buffer
  double velLimit = 1e9;     // of every axis, in the card's units
};

class CompPtModel {
 public:
  explicit CompPtModel(VirtualCard& card, PtPackSystemSetup setup = {});
  CompPtModel(const CompPtModel&) = delete;
  CompPtModel& operator=(const CompPtModel&) = delete;

  std::vector<std::pair<int32_t, int32_t>> ScrewTable(uint16_t tableId) const;
  std::vector<int32_t> Table(uint16_t tableId) const;
  size_t QueuedPoints(uint16_t sysNo) const;
  // Absolute positions of the points queued, point by point.
  std::vector<std::vector<double>> Points(uint16_t sysNo) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace zor::sim
