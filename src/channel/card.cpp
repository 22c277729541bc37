#include "channel/card.h"

#include <array>
#include <atomic>
#include <cstdlib>

namespace zor {

CardDeviceEntry g_cardDevices[CARD_NUM_MAX];

bool CardIsOpen(int32_t card) {
  if (!CardIndexValid(card)) return false;
  const CardDeviceEntry& e = g_cardDevices[card];
  const auto pos = static_cast<int16_t>(e.interfaceIndex);
  return pos >= 0 && pos <= 3 && e.deviceHandle != nullptr;
}

int32_t Window0Read(CardIdx card, uint32_t byteOffset, void* buffer, uint32_t byteLength) {
  return g_cardDevices[card].readFn[0](card, 0, byteOffset, byteLength, 2, static_cast<uint8_t*>(buffer));
}

int32_t Window0Write(CardIdx card, uint32_t byteOffset, const void* buffer, uint32_t byteLength) {
  // The access functions take one buffer type for both directions; a write
  // only reads it.
  return g_cardDevices[card].writeFn[0](card, 0, byteOffset, byteLength, 2,
                                        static_cast<uint8_t*>(const_cast<void*>(buffer)));
}

int32_t CardCheckOpen(int32_t card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  return CardIsOpen(card) ? 0 : ERR_CARD_NOT_OPEN;
}

namespace {
std::mutex g_hostLock;
std::array<std::array<std::unique_ptr<CardHostState>, kCardHostSlots>, CARD_NUM_MAX> g_host;
std::atomic<size_t> g_hostSlots{0};
}  // namespace

size_t CardHostNextSlot() {
  const size_t slot = g_hostSlots.fetch_add(1);
  if (slot >= kCardHostSlots) std::abort();  // a build with more families than slots
  return slot;
}

CardHostState* CardHostFind(int32_t card, size_t slot, std::unique_ptr<CardHostState> (*make)()) {
  std::lock_guard<std::mutex> lock(g_hostLock);
  auto& p = g_host[static_cast<size_t>(card)][slot];
  if (!p) p = make();
  return p.get();
}

void CardHostResetForTest() {
  std::lock_guard<std::mutex> lock(g_hostLock);
  for (auto& card : g_host)
    for (auto& p : card) p.reset();
}

}  // namespace zor
