// Small stand-ins for the card's side of the families the demo drives, for
// the demo's own virtual card and for zor-cardsim: axes whose moves arrive at
// once and whose jogs keep their velocity; Ptps parameters, cam tables and
// gear records kept and given back; an EtherCAT network of two drives and an
// I/O coupler.  Each card gets models of its own; its handlers keep them.
#pragma once
#include "virtual_card.h"

namespace zor::sim {

void InstallAxisModel(VirtualCard& card);
void InstallMotionModel(VirtualCard& card);
void InstallDemoNetwork(VirtualCard& card);
void InstallDemoModels(VirtualCard& card);  // all three

}  // namespace zor::sim
