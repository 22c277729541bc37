// Small stand-ins for the card's side of the families the demo drives, for
// the demo's own virtual card and for zor-cardsim: axes whose moves arrive at
// once and whose jogs keep their velocity; Ptps parameters, cam tables and
// gear records kept and given back; an EtherCAT network of two drives and an
// I/O coupler, and on the second master an I/O coupler wired back to itself;
// a local I/O board whose outputs are wired back to its inputs.  Each card
// gets models of its own; its handlers keep them.
#pragma once
#include <memory>

#include "virtual_card.h"

namespace zor::sim {

class CrdBuffer;
class ProgramCard;

// Every stand-in the demo's sections use, for the demo's own card and for
// the cards zor-cardsim serves; the coordinate-system buffers (32 segments
// a system) and the card programs live as long as the object.
class DemoModels {
 public:
  explicit DemoModels(VirtualCard& card);
  ~DemoModels();
  DemoModels(const DemoModels&) = delete;
  DemoModels& operator=(const DemoModels&) = delete;

  CrdBuffer& crd() { return *crd_; }

 private:
  std::unique_ptr<CrdBuffer> crd_;
  std::unique_ptr<ProgramCard> program_;
};

}  // namespace zor::sim
