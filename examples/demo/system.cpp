// Card services: versions, hardware configuration, card clock.
#include <cstdio>

#include "demo.h"
#include "zor/zor.h"

namespace {

// The strings are literals, so the returned pointer stays valid and can go straight into printf. A
// value outside the three named constants gets the default text, not a null pointer.
const char* HwTypeName(uint16_t type) {
  switch (type) {
    case ZOR_HW_ECAT_AND_LOCAL: return "EtherCAT master and local board";
    case ZOR_HW_ECAT_ONLY: return "EtherCAT master only";
    case ZOR_HW_LOCAL_ONLY: return "local board only";
    default: return "none known";
  }
}

// Each ZOR call is evaluated as an argument, so it has finished before demo.Call receives its text
// and result. One array v serves all three version reads; printing only on 0 keeps a failed read
// from showing the previous one's numbers.
void SystemDemo(Demo& demo, int16_t card) {
  uint16_t v[12] = {};
  if (demo.Call("ZOR_GetVersion(card, 3, v)", ZOR_GetVersion(card, 3, v)) == 0) {
    std::printf("    library %u.%u.%u.%u of %u-%02u-%02u\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  }
  if (demo.Call("ZOR_GetVersion(card, 0, v)", ZOR_GetVersion(card, 0, v)) == 0) {
    std::printf("    communication processor %u.%u.%u.%u of %u-%02u-%02u\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  }
  if (demo.Call("ZOR_GetVersion(card, 1, v)", ZOR_GetVersion(card, 1, v)) == 0) {
    std::printf("    motion processor %u.%u.%u.%u of %u-%02u-%02u\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  }

  uint16_t cycle = 0, type = 0;
  if (demo.Call("ZOR_GetHwCfgXml(card, &cycle, &type)", ZOR_GetHwCfgXml(card, &cycle, &type)) == 0) {
    std::printf("    cycle time %u, hardware %s\n", cycle, HwTypeName(type));
  }

  uint32_t clock[6] = {};
  if (demo.Call("ZOR_GetCardClock(card, clock)", ZOR_GetCardClock(card, clock)) == 0) {
    std::printf("    heartbeat %u, clock words %u %u %u %u %u\n", clock[0], clock[1], clock[2], clock[3], clock[4],
                clock[5]);
  }

  uint32_t libLevel = 0, cardLevel = 0;
  // The index is passed as unsigned here, hence the cast; -1 would become 65535.
  if (demo.Call("ZOR_CheckCompatibility(card, &lib, &card)",
                ZOR_CheckCompatibility(static_cast<uint16_t>(card), &libLevel, &cardLevel)) == 0) {
    std::printf("    compatibility: library %u, card %u\n", libLevel, cardLevel);
  }
}

// SystemDemo has internal linkage, so this object is what hands it out.
const DemoSection kSystem(15, "system", SystemDemo);

}  // namespace
