// The demo: counts and opens the cards, runs one section per family on every
// open card, prints each call with its composed result, closes the cards.
//
// A family adds a file here with one function and registers it:
//
//   static void AxesDemo(Demo& demo, int16_t card) {
//     demo.Call("ZOR_GetAxSts(card, 0, &sts)", ZOR_GetAxSts(card, 0, &sts));
//   }
//   static const DemoSection kAxes(20, "axes", AxesDemo);
//
// Sections run in the order of their numbers (cards are 10).  The demo's
// own virtual card carries every stand-in of sim/demo_models.h from the
// start, as the cards of zor-cardsim do; demo.Models(card) reaches them.
#pragma once
#include <cstdint>
#include <string>

#include "zor/zor.h"

namespace zor::sim {
class DemoModels;
}

class Demo {
 public:
  // Prints "what -> result" and, for a failure, the identifier and the
  // reason with its name (docs/result-codes.md), with "as expected" when the
  // call was meant to fail so.  An unexpected result makes the demo exit
  // with 1.
  ApiRtn Call(const char* what, ApiRtn rtn, ApiRtn expected = 0);
  ApiRtn Call(const std::string& what, ApiRtn rtn, ApiRtn expected = 0) { return Call(what.c_str(), rtn, expected); }
  // The card's stand-ins when the demo serves its own virtual card, else null.
  zor::sim::DemoModels* Models(int16_t card);

  bool failed = false;
  zor::sim::DemoModels* models[CARD_NUM_MAX] = {};
};

// printf into a string: call texts that show the axis or card they act on.
std::string Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

using DemoSectionFn = void (*)(Demo& demo, int16_t card);

struct DemoSection {
  DemoSection(int order, const char* name, DemoSectionFn fn);
};
