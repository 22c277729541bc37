// With $ZOR_DEVICE_DIR unset the demo serves a virtual card of its own in a
// temporary folder; with it set it uses the cards found there.  Without a
// card it fails, naming the directory it searched.
//
//   demo            run the sections
//   demo --trace    the same with tracing on (every group), for a running
//                   zor-trace-monitor; tracing is off again at the end
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <algorithm>
#include <iterator>

#include "demo.h"
#include "demo_models.h"
#include "reason_names.h"
#include "virtual_card.h"
#include "zor/zor.h"

namespace {

struct Registered {
  int order;
  const char* name;
  DemoSectionFn fn;
};
std::vector<Registered>& Sections() {
  static std::vector<Registered> sections;
  return sections;
}

// Open and close are the frame of every other section.
void CardSection(Demo& demo, int16_t card) {
  uint16_t option = 0;
  demo.Call("ZOR_GetOpenCardOption(card, &option)", ZOR_GetOpenCardOption(card, &option));
  std::printf("    access mode %u (%s)\n", static_cast<unsigned>(option), option == 4 ? "mapped window" : option == 1 ? "driver requests" : "closed");
}
const DemoSection kCards(10, "card", CardSection);

// The names the headers give a reason ("" for one they do not name).
const char* ReasonNames(uint32_t reason) {
  const ReasonName* end = std::end(kReasonNames);
  const ReasonName* at = std::lower_bound(std::begin(kReasonNames), end, reason,
                                          [](const ReasonName& r, uint32_t value) { return r.value < value; });
  return at != end && at->value == reason ? at->names : "";
}

}  // namespace

DemoSection::DemoSection(int order, const char* name, DemoSectionFn fn) { Sections().push_back({order, name, fn}); }

ApiRtn Demo::Call(const char* what, ApiRtn rtn, ApiRtn expected) {
  if (rtn == 0) {
    std::printf("  %-48s -> 0x%08X\n", what, rtn);
  } else {
    const char* names = ReasonNames(rtn & 0xFFFFu);
    std::printf("  %-48s -> 0x%08X (function 0x%04X, reason 0x%04X%s%s)%s\n", what, rtn, rtn >> 16, rtn & 0xFFFFu,
                *names ? " " : "", names, rtn == expected ? ", as expected" : "");
  }
  if (rtn != expected) {
    failed = true;
    std::printf("    unexpected: wanted 0x%08X\n", expected);
  }
  return rtn;
}

std::string Text(const char* format, ...) {
  char text[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

zor::sim::DemoModels* Demo::Models(int16_t card) {
  return card >= 0 && card < CARD_NUM_MAX ? models[card] : nullptr;
}

int main(int argc, char** argv) {
  const bool trace = argc > 1 && std::string(argv[1]) == "--trace";
  if (argc > 2 || (argc == 2 && !trace)) {
    std::fprintf(stderr, "usage: %s [--trace]\n", argv[0]);
    return 2;
  }
  if (trace) {
    ZOR_HookPipeConfig(1);
    for (int16_t group = 1; group <= 19; ++group) ZOR_HookGetApiGroup(group, 1);
  }
  Demo demo;
  std::unique_ptr<zor::sim::DeviceDir> own;
  std::unique_ptr<zor::sim::DemoModels> ownModels;  // its stand-ins, gone before the card
  const char* dir = std::getenv("ZOR_DEVICE_DIR");
  if (dir == nullptr || dir[0] == 0) {
    own = std::make_unique<zor::sim::DeviceDir>(std::vector<zor::sim::CardSetup>{zor::sim::CardSetup{.number = 0}});
    setenv("ZOR_DEVICE_DIR", own->path().c_str(), 1);
    own->card(0).SetUnmodelledAnswers();
    ownModels = std::make_unique<zor::sim::DemoModels>(own->card(0));
    demo.models[0] = ownModels.get();
    std::printf("serving a virtual card in %s\n", own->path().c_str());
  } else {
    std::printf("using the cards in %s\n", dir);
  }
  const std::string searched = std::getenv("ZOR_DEVICE_DIR");

  uint16_t count = 0;
  uint16_t numbers[CARD_NUM_MAX] = {};
  demo.Call("ZOR_GetCardsNum(&count, numbers)", ZOR_GetCardsNum(&count, numbers));
  std::printf("  %u card(s):", static_cast<unsigned>(count));
  for (uint16_t i = 0; i < count && i < CARD_NUM_MAX; ++i) std::printf(" interface %u -> card %d;", static_cast<unsigned>(i), static_cast<int>(static_cast<int16_t>(numbers[i])));
  std::printf("\n");

  // A result carries the function's identifier and the reason: there is no
  // card 7 (cards are 0 to 3), so this one fails with ERR_CARD_INDEX.
  demo.Call("ZOR_OpenCard(7)", ZOR_OpenCard(7), 0x00020021);

  std::vector<int16_t> open;
  for (uint16_t i = 0; i < count && i < CARD_NUM_MAX; ++i) {
    const auto card = static_cast<int16_t>(numbers[i]);
    if (card < 0 || card >= CARD_NUM_MAX) continue;
    if (demo.Call(Text("ZOR_OpenCard(%d)", card), ZOR_OpenCard(card)) == 0) open.push_back(card);
  }

  auto& sections = Sections();
  std::stable_sort(sections.begin(), sections.end(), [](const Registered& a, const Registered& b) { return a.order < b.order; });
  for (int16_t card : open) {
    for (const Registered& s : sections) {
      std::printf("card %d, %s:\n", card, s.name);
      s.fn(demo, card);
    }
  }

  for (int16_t card : open) {
    demo.Call(Text("ZOR_CloseCard(%d)", card), ZOR_CloseCard(card));
  }
  if (trace) {
    for (int16_t group = 1; group <= 19; ++group) ZOR_HookGetApiGroup(group, 0);
    ZOR_HookPipeConfig(0);
  }
  // A mistyped directory or a virtual card that never started must not pass.
  if (count == 0) {
    std::fprintf(stderr, "demo: no card found in %s\n", searched.c_str());
    return 1;
  }
  std::printf(demo.failed ? "demo: some calls did not give what was expected\n" : "demo: done\n");
  return demo.failed ? 1 : 0;
}
