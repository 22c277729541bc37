// The argument sweep of a family's table of exports: card 4 and -1, and
// every pointer left out in turn, each call giving its identifier with the
// right code.  E has name, id, pointers and call(card, nullPtr) (nullPtr:
// the pointer to leave out, -1 for none); nullFirst(e) says that the export
// finds a null pointer before a bad card index.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "zor/zor.h"

namespace zor::test {

template <class E, class NullFirst>
std::vector<std::string> ArgumentErrors(const std::vector<E>& table, NullFirst nullFirst) {
  std::vector<std::string> wrong;
  for (const E& e : table) {
    const ApiRtn cardIndex = (uint32_t{e.id} << 16) | ERR_CARD_INDEX;
    const ApiRtn nullArg = (uint32_t{e.id} << 16) | ERR_NULL_ARG;
    for (int16_t card : {int16_t{4}, int16_t{-1}}) {
      if (e.call(card, -1) != cardIndex) wrong.push_back(std::string(e.name) + " card " + std::to_string(card));
      const ApiRtn first = nullFirst(e) ? nullArg : cardIndex;
      if (e.pointers > 0 && e.call(card, 0) != first) wrong.push_back(std::string(e.name) + " card and null");
    }
    for (int k = 0; k < e.pointers; ++k) {
      if (e.call(0, k) != nullArg) wrong.push_back(std::string(e.name) + " null " + std::to_string(k));
    }
  }
  return wrong;
}

}  // namespace zor::test
