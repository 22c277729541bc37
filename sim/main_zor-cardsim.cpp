// zor-cardsim --dir DIR --cards 0,1 [--no-map] [--bare]
//
// Serves virtual cards from this process until SIGINT or SIGTERM: one
// interface below DIR per card number given, in that order.  Each card
// answers what a card always answers and carries the demo's stand-ins (axes,
// Ptps, cam and gear, a small EtherCAT network, local I/O, coordinate
// systems, compensation tables and packets, card programs); --bare leaves the
// stand-ins out.  --no-map makes the driver refuse to map window 0 (a
// `capabilities` file of 0).
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "demo_models.h"
#include "virtual_card.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zor-cardsim --dir DIR --cards N[,N...] [--no-map] [--bare]\n");
  return 2;
}

bool ParseCards(const std::string& list, std::vector<zor::sim::CardSetup>* cards, bool noMap) {
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const long n = std::strtol(item.c_str(), &end, 0);
    if (item.empty() || *end != '\0' || n < 0 || n > 255) return false;
    zor::sim::CardSetup setup;
    setup.number = static_cast<uint8_t>(n);
    if (noMap) setup.capabilities = 0;
    cards->push_back(setup);
  }
  return !cards->empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  std::string list;
  bool noMap = false;
  bool bare = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (arg == "--cards" && i + 1 < argc) {
      list = argv[++i];
    } else if (arg == "--no-map") {
      noMap = true;
    } else if (arg == "--bare") {
      bare = true;
    } else {
      return Usage();
    }
  }
  std::vector<zor::sim::CardSetup> cards;
  if (dir.empty() || !ParseCards(list, &cards, noMap)) return Usage();

  // Block the stop signals before the card threads start, so that only
  // sigwait below receives them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  try {
    zor::sim::DeviceDir devices(dir, cards);
    std::vector<std::unique_ptr<zor::sim::DemoModels>> models;
    if (!bare) {
      for (size_t i = 0; i < devices.size(); ++i) models.push_back(std::make_unique<zor::sim::DemoModels>(devices.card(i)));
    }
    std::printf("zor-cardsim: serving %zu card(s) in %s\n", devices.size(), devices.path().c_str());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zor-cardsim: %s\n", e.what());
    return 1;
  }
  return 0;
}
