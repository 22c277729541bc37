/*
 * Runs the driver layer against device directories made by sim::DeviceDir, where a card is a
 * directory and its windows are resource files. The listing tests reach a directory through
 * ZOR_DEVICE_DIR; the others open a card's path directly and send requests with DriverIoControl.
 * Results are compared with the card's own view of its memory, so a transfer is checked from both
 * ends. A device that opens is closed before its DeviceDir goes out of scope.
 */
#include "platform/driver.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/process.h"
#include "virtual_card.h"

namespace zor::platform {
namespace {

// With caps left out the card has no capabilities file, which the driver reports as 1; passing 0
// gives a card whose window may not be mapped.
sim::CardSetup Idle(uint8_t number, std::optional<uint32_t> caps = std::nullopt) {
  sim::CardSetup s;
  s.number = number;
  s.capabilities = caps;
  s.serve = false;
  return s;
}

class DriverTest : public ::testing::Test {
 protected:
  // The final 1 overwrites a value already set in the environment.
  void Use(const std::string& dir) { setenv("ZOR_DEVICE_DIR", dir.c_str(), 1); }
  void TearDown() override { unsetenv("ZOR_DEVICE_DIR"); }
};

TEST_F(DriverTest, ListsSubdirectoriesSortedAndSkipsFiles) {
  sim::DeviceDir dir({Idle(0), Idle(1), Idle(2)});
  std::ofstream(dir.path() + "/a-plain-file") << "x";
  Use(dir.path());
  std::vector<std::string> paths;
  ASSERT_TRUE(DriverListInterfaces(&paths));
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0], dir.card(0).dir());
  EXPECT_EQ(paths[2], dir.card(2).dir());
}

TEST_F(DriverTest, MissingDirectoryIsAnEmptyList) {
  Use("/nonexistent/zor-devices");
  // The old entry proves that the list is cleared, not just left without additions.
  std::vector<std::string> paths{"stale"};
  EXPECT_TRUE(DriverListInterfaces(&paths));
  EXPECT_TRUE(paths.empty());
}

TEST_F(DriverTest, ServesTheSixRequestsByCode) {
  sim::DeviceDir dir({Idle(5)});
  sim::VirtualCard& card = dir.card(0);
  std::ofstream(card.dir() + "/resource2", std::ios::binary) << std::string(100, 'z');
  DriverDevice* dev = DriverDeviceOpen(card.dir());
  ASSERT_NE(dev, nullptr);
  uint32_t returned = 0;

  // Twelve words are 48 bytes, two words for each of six windows, so the length of window k is at
  // info[2 * k].
  uint32_t info[12];
  ASSERT_TRUE(DriverIoControl(dev, kDrvWindowInfo, nullptr, 0, info, sizeof(info), &returned));
  EXPECT_EQ(returned, 48u);
  EXPECT_EQ(info[0], sim::kWindowSize);
  EXPECT_EQ(info[2], 0u);    // no resource1
  EXPECT_EQ(info[4], 100u);  // resource2

  // Read: 20 bytes in, data out.
  card.Write32(0x200, 0x44332211);
  card.Write32(0x204, 0x88776655);
  // Offset 0x202 skips the low half of the first word. Three 16-bit units then give 0x4433, 0x6655
  // and 0x8877, crossing into the word at 0x204, and 6 bytes are returned.
  DrvTransfer t{0, 0x202, 3, 1, 0};
  uint16_t half[3] = {};
  ASSERT_TRUE(DriverIoControl(dev, kDrvRead, &t, sizeof(t), half, sizeof(half), &returned));
  EXPECT_EQ(returned, 6u);
  EXPECT_EQ(half[0], 0x4433);
  EXPECT_EQ(half[2], 0x8877);

  // Write: the data travels in the output buffer.
  uint8_t bytes[3] = {0xA1, 0xA2, 0xA3};
  // Starts one byte into the word, so the byte at 0x300 must stay 0 while the three bytes fill the
  // rest: 0xA3A2A100.
  t = DrvTransfer{0, 0x301, 3, 0, 0};
  ASSERT_TRUE(DriverIoControl(dev, kDrvWrite, &t, sizeof(t), bytes, sizeof(bytes), &returned));
  EXPECT_EQ(card.Read32(0x300), 0xA3A2A100u);

  uint32_t caps = 0;
  ASSERT_TRUE(DriverIoControl(dev, kDrvCapabilities, nullptr, 0, &caps, 4, &returned));
  EXPECT_EQ(caps, 1u);  // no capabilities file

  DrvMapRequest map{};
  map.processId = ProcessId();
  DrvMapAnswer answer{};
  ASSERT_TRUE(DriverIoControl(dev, kDrvMapWindow, &map, sizeof(map), &answer, sizeof(answer), &returned));
  ASSERT_NE(answer.address, 0u);
  auto* mapped = reinterpret_cast<volatile uint32_t*>(static_cast<uintptr_t>(answer.address));
  EXPECT_EQ(mapped[0x200 / 4], 0x44332211u);  // the same card memory
  mapped[0x208 / 4] = 0xCAFE;
  EXPECT_EQ(card.Read32(0x208), 0xCAFEu);
  EXPECT_TRUE(DriverIoControl(dev, kDrvUnmapWindow, &map, sizeof(map), nullptr, 0, &returned));

  EXPECT_FALSE(DriverIoControl(dev, 0x222404, nullptr, 0, nullptr, 0, &returned));
  DriverDeviceClose(dev);
}

TEST_F(DriverTest, RefusesBadTransfers) {
  sim::DeviceDir dir({Idle(0)});
  DriverDevice* dev = DriverDeviceOpen(dir.card(0).dir());
  ASSERT_NE(dev, nullptr);
  uint32_t returned = 0;
  uint32_t data[4] = {};
  // Each case breaks one rule and keeps the others. In the first, 8 bytes of output are enough for
  // two 4-byte units, so only the end of the window, overrun by 4 bytes, can cause the refusal.
  struct Case {
    DrvTransfer t;
    uint32_t inLength;
    uint32_t outLength;
  } cases[] = {
      {{0, sim::kWindowSize - 4, 2, 2, 0}, 20, 8},  // ends past the window
      {{1, 0, 1, 2, 0}, 20, 4},                     // window of length 0
      {{6, 0, 1, 2, 0}, 20, 4},                     // no such window
      {{0, 0, 1, 3, 0}, 20, 4},                     // no such width
      {{0, 2, 1, 2, 0}, 20, 4},                     // offset not on a unit
      {{0, 0, 4, 2, 0}, 20, 8},                     // output buffer too small
      {{0, 0, 1, 2, 0}, 16, 4},                     // input too short
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(DriverIoControl(dev, kDrvRead, &c.t, c.inLength, data, c.outLength, &returned))
        << c.t.window << " " << c.t.byteOffset << " " << c.t.width;
  }
  // The counterpart of the first case: one unit at the same offset ends exactly at the window's
  // end and must succeed.
  DrvTransfer last{0, sim::kWindowSize - 4, 1, 2, 0};
  EXPECT_TRUE(DriverIoControl(dev, kDrvRead, &last, 20, data, 4, &returned));
  DriverDeviceClose(dev);
}

TEST_F(DriverTest, MapIsRefusedWithoutTheCapabilityOrForAnotherProcess) {
  sim::DeviceDir dir({Idle(0, 0), Idle(1)});
  uint32_t returned = 0;
  DrvMapRequest map{};
  map.processId = ProcessId();
  DrvMapAnswer answer{};

  DriverDevice* noMap = DriverDeviceOpen(dir.card(0).dir());
  ASSERT_NE(noMap, nullptr);
  EXPECT_FALSE(DriverIoControl(noMap, kDrvMapWindow, &map, sizeof(map), &answer, sizeof(answer), &returned));
  DriverDeviceClose(noMap);

  DriverDevice* dev = DriverDeviceOpen(dir.card(1).dir());
  // Card 1 does allow mapping, so the foreign process number is the only ground for refusal.
  map.processId = ProcessId() + 1;
  EXPECT_FALSE(DriverIoControl(dev, kDrvMapWindow, &map, sizeof(map), &answer, sizeof(answer), &returned));
  DriverDeviceClose(dev);
}

TEST_F(DriverTest, OpenFailsForAnInterfaceThatIsNotADeviceDirectory) {
  sim::DeviceDir dir({Idle(0)});
  EXPECT_EQ(DriverDeviceOpen(dir.path() + "/nothing-here"), nullptr);
  const std::string broken = dir.path() + "/broken";
  ASSERT_EQ(mkdir(broken.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((broken + "/resource0").c_str(), 0700), 0);  // a window that cannot be opened
  EXPECT_EQ(DriverDeviceOpen(broken), nullptr);
}

}  // namespace
}  // namespace zor::platform
