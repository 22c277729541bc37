#include "channel/card.h"

namespace zor {

CardDeviceEntry g_cardDevices[CARD_NUM_MAX];

bool CardIsOpen(int32_t card) {
  if (!CardIndexValid(card)) return false;
  const CardDeviceEntry& e = g_cardDevices[card];
  const auto pos = static_cast<int16_t>(e.interfaceIndex);
  return pos >= 0 && pos <= 3 && e.deviceHandle != nullptr;
}

int32_t CardCheckOpen(int32_t card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  return CardIsOpen(card) ? 0 : ERR_CARD_NOT_OPEN;
}

}  // namespace zor
