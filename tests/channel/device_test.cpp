/*
 * Drives the discovery, opening and memory access of cards against simulated device folders.
 * ScopedDeviceDir selects the folder, and enumeration then notes in g_cardDevices which interface
 * holds each card number. CardDeviceOpen follows that note, enumerating first if need be, and
 * installs read and write functions for mapped or request mode. The tests inspect g_cardDevices
 * directly, because it is process-wide state that later calls build on, including after a failure.
 */
#include "channel/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <cstring>

#include "card_fixture.h"
#include "channel/card.h"

namespace zor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Describes a card for tests that need its memory but no answers from it. Leaving caps out still
// gives a card that can be mapped, as the autoMaps case shows, whereas 0 forbids mapping.
sim::CardSetup Idle(uint8_t number, std::optional<uint32_t> caps = std::nullopt, uint32_t windowSize = sim::kWindowSize) {
  sim::CardSetup s;
  s.number = number;
  s.capabilities = caps;
  s.windowSize = windowSize;
  s.serve = false;
  return s;
}

// The position in the result is the card number and the value is its interface.
std::vector<uint16_t> InterfaceIndices() {
  std::vector<uint16_t> out;
  for (const CardDeviceEntry& e : g_cardDevices) out.push_back(e.interfaceIndex);
  return out;
}

// The two lists are inverse views: cardNo goes from interface to card number, interfaceOfCard from
// card number to interface. For interfaces reporting 2, 0, 1, card 0 is on interface 1, card 1 on
// 2 and card 2 on 0, so the second list starts 1, 2, 0.
struct EnumCase {
  const char* name;
  std::vector<uint8_t> numbers;
  int32_t rc;
  uint16_t count;
  std::vector<uint16_t> cardNo;
  std::vector<uint16_t> interfaceOfCard;  // after a successful enumeration
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const EnumCase& c, std::ostream* os) { *os << c.name; }

class Enumerate : public ::testing::TestWithParam<EnumCase> {};

TEST_P(Enumerate, FindsCardsByTheNumberTheyReport) {
  const EnumCase& c = GetParam();
  std::vector<sim::CardSetup> setups;
  for (uint8_t n : c.numbers) setups.push_back(Idle(n));
  sim::DeviceDir dir(setups);
  test::ScopedDeviceDir use(dir.path());

  // Both outputs start with wrong values, so the checks prove that the count is written and that
  // unused entries are overwritten with 0xFFFF.
  uint16_t count = 0xAAAA;
  uint16_t cardNo[4] = {1, 2, 3, 4};
  EXPECT_EQ(CardEnumerate(&count, cardNo), c.rc);
  EXPECT_EQ(count, c.count);
  // A failed enumeration still reports how many interfaces it counted, but the stored interface
  // count becomes 0xFFFF. The lists are not compared, which is why the failing cases leave them
  // empty.
  if (c.rc != 0) {
    EXPECT_EQ(CardInterfaceCount(), 0xFFFF);
    return;
  }
  EXPECT_THAT(cardNo, ElementsAreArray(c.cardNo));
  EXPECT_EQ(CardInterfaceCount(), c.count);
  EXPECT_EQ(InterfaceIndices(), c.interfaceOfCard);
}

// Marks an empty entry in both lists: no card at that interface, or no interface for that card.
constexpr uint16_t N = 0xFFFF;
// The reported byte is sign-extended to 16 bits: 0x83 becomes 0xFF83, and 0xFF becomes 0xFFFF, the
// same as an empty entry. That is why two unnumbered cards are counted but do not clash, while two
// cards numbered 1 do. Numbers above 3 are counted and listed but get no slot in g_cardDevices.
INSTANTIATE_TEST_SUITE_P(
    Cases, Enumerate,
    ::testing::Values(EnumCase{"none", {}, 0, 0, {N, N, N, N}, {N, N, N, N}},
                      EnumCase{"one", {0}, 0, 1, {0, N, N, N}, {0, N, N, N}},
                      EnumCase{"card3first", {3}, 0, 1, {3, N, N, N}, {N, N, N, 0}},
                      EnumCase{"mixed", {2, 0, 1}, 0, 3, {2, 0, 1, N}, {1, 2, 0, N}},
                      EnumCase{"twoUnnumbered", {0xFF, 0xFF}, 0, 2, {N, N, N, N}, {N, N, N, N}},
                      EnumCase{"numberAboveThree", {7, 0x83}, 0, 2, {7, 0xFF83, N, N}, {N, N, N, N}},
                      EnumCase{"duplicate", {1, 1}, ERR_CARD_NO_DUP, 2, {}, {}},
                      EnumCase{"five", {0, 1, 2, 3, 4}, ERR_CARD_COUNT, 5, {}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(EnumerateFailures, MissingDirectoryMeansNoCardsAndEveryOpenFindsNoInterface) {
  test::ScopedDeviceDir use("/nonexistent/zor-cards");
  uint16_t count = 9;
  uint16_t cardNo[4];
  EXPECT_EQ(CardEnumerate(&count, cardNo), 0);
  EXPECT_EQ(count, 0);
  for (uint16_t c = 0; c < 4; ++c) EXPECT_EQ(CardDeviceOpen(c, nullptr, 0), ERR_CARD_NO_INTERFACE);
}

TEST(EnumerateFailures, ReadAndOpenFailuresKeepTheEarlierInterfaceIndices) {
  sim::DeviceDir good({Idle(0)});
  sim::DeviceDir noWindow({Idle(1, std::nullopt, 0)});    // no resource0: the number read is refused
  sim::DeviceDir tinyWindow({Idle(1, std::nullopt, 0x100)});  // ends at the number
  sim::DeviceDir unopenable({});
  ASSERT_EQ(mkdir((unopenable.path() + "/card00").c_str(), 0700), 0);
  // A directory in place of the window file exists but cannot be opened for writing, so the
  // failure falls on the open and not on the read.
  ASSERT_EQ(mkdir((unopenable.path() + "/card00/resource0").c_str(), 0700), 0);

  uint16_t count = 0;
  uint16_t cardNo[4];
  test::ScopedDeviceDir use(good.path());
  ASSERT_EQ(CardEnumerate(&count, cardNo), 0);
  for (const auto& [path, rc] : {std::pair{noWindow.path(), ERR_DRV_READ}, std::pair{tinyWindow.path(), ERR_DRV_READ},
                                 std::pair{unopenable.path(), ERR_DRV_OPEN}}) {
    // The variable is looked up at each enumeration, so changing it is enough to switch folders.
    setenv("ZOR_DEVICE_DIR", path.c_str(), 1);
    EXPECT_EQ(CardEnumerate(&count, cardNo), rc) << path;
    EXPECT_EQ(CardInterfaceCount(), 0xFFFF);
    // The index comes from the good folder: a failure invalidates the interface count but leaves
    // the slots as they were.
    EXPECT_EQ(g_cardDevices[0].interfaceIndex, 0);
  }
}

// The option asks for a mode: 0 lets the card's capabilities decide, 1 is request mode and 4 is
// mapped. openOption is the mode recorded afterwards, 0xFFFF when the open failed.
struct OpenCase {
  const char* name;
  std::optional<uint32_t> caps;
  int16_t option;
  int32_t rc;
  uint16_t openOption;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class Open : public ::testing::TestWithParam<OpenCase> {};

TEST_P(Open, ChoosesTheAccessMode) {
  const OpenCase& c = GetParam();
  sim::DeviceDir dir({Idle(0, c.caps)});
  test::ScopedDeviceDir use(dir.path());
  CardDeviceEntry* entry = nullptr;
  EXPECT_EQ(CardDeviceOpen(0, &entry, c.option), c.rc);
  // The slot is read directly because a failed open may hand back no entry.
  const CardDeviceEntry& e = g_cardDevices[0];
  EXPECT_EQ(e.openOption, c.openOption);
  EXPECT_EQ(CardIsOpen(0), c.rc == 0);
  if (c.rc != 0) {
    EXPECT_EQ(e.deviceHandle, nullptr);
    EXPECT_EQ(e.mappedBase[0], nullptr);
    return;
  }
  EXPECT_EQ(entry, &e);
  EXPECT_EQ(e.windowInfo[0], sim::kWindowSize);
  EXPECT_EQ(e.readFn[0], c.openOption == 4 ? CardMappedRead : CardIoctlRead);
  EXPECT_EQ(e.writeFn[0], c.openOption == 4 ? CardMappedWrite : CardIoctlWrite);
  // Mapping window 0 does not change the other windows' functions: window 5 stays on requests even
  // in mapped mode.
  EXPECT_EQ(e.readFn[5], CardIoctlRead);
  EXPECT_EQ(e.mappedBase[0] != nullptr, c.openOption == 4);
}

// Bit 0 of the capabilities permits mapping. A value of 6 has bits 1 and 2 only, so option 0 falls
// back to requests. An explicit 4 does not fall back: without the bit it fails with ERR_DRV_MAP.
INSTANTIATE_TEST_SUITE_P(Cases, Open,
                         ::testing::Values(OpenCase{"autoMaps", std::nullopt, 0, 0, 4},
                                           OpenCase{"autoWithoutMapBit", 0u, 0, 0, 1},
                                           OpenCase{"autoOtherBitsOnly", 6u, 0, 0, 1},
                                           OpenCase{"requests", 1u, 1, 0, 1},
                                           OpenCase{"mapped", 1u, 4, 0, 4},
                                           OpenCase{"mappedRefused", 0u, 4, ERR_DRV_MAP, 0xFFFF},
                                           OpenCase{"badOption", 1u, 2, ERR_OPEN_OPTION, 0xFFFF},
                                           OpenCase{"negativeOption", 1u, -1, ERR_OPEN_OPTION, 0xFFFF}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OpenClose, SecondOpenKeepsTheFirstModeAndCloseReleasesEverything) {
  sim::DeviceDir dir({Idle(2), Idle(0)});
  test::ScopedDeviceDir use(dir.path());
  EXPECT_EQ(CardDeviceOpen(4, nullptr, 0), ERR_CARD_INDEX);  // after the enumeration ran
  EXPECT_EQ(CardInterfaceCount(), 2);
  // The entry pointer may be null when the caller does not need the slot.
  ASSERT_EQ(CardDeviceOpen(0, nullptr, 1), 0);
  EXPECT_EQ(g_cardDevices[0].interfaceIndex, 1);
  CardDeviceEntry* entry = nullptr;
  EXPECT_EQ(CardDeviceOpen(0, &entry, 4), 0);
  EXPECT_EQ(entry->openOption, 1);
  // Number 1 is in range but no interface reports it, which is a different error from a number
  // above 3.
  EXPECT_EQ(CardDeviceOpen(1, nullptr, 0), ERR_CARD_NO_INTERFACE);

  ASSERT_EQ(CardDeviceOpen(2, nullptr, 4), 0);
  EXPECT_EQ(CardDeviceClose(2), 0);
  const CardDeviceEntry& e = g_cardDevices[2];
  EXPECT_EQ(e.deviceHandle, nullptr);
  EXPECT_EQ(e.mappedBase[0], nullptr);
  EXPECT_EQ(e.openOption, 0xFFFF);
  EXPECT_FALSE(CardIsOpen(2));
  EXPECT_EQ(CardDeviceClose(2), 0);  // already closed
  EXPECT_EQ(CardDeviceClose(4), ERR_CARD_INDEX);
  EXPECT_EQ(CardDeviceOpen(2, nullptr, 1), 0);  // and opens again
}

TEST(OpenClose, AnOpenCardStaysOpenAcrossALaterEnumeration) {
  sim::DeviceDir dir({Idle(0), Idle(1)});
  test::ScopedDeviceDir use(dir.path());
  ASSERT_EQ(CardDeviceOpen(1, nullptr, 4), 0);
  // Swapping the numbers while card 1 is open moves it from interface 1 to interface 0. The next
  // enumeration must update the index without closing the card.
  dir.card(0).SetCardNumber(1);
  dir.card(1).SetCardNumber(0);
  uint16_t count = 0;
  uint16_t cardNo[4];
  ASSERT_EQ(CardEnumerate(&count, cardNo), 0);
  EXPECT_TRUE(CardIsOpen(1));
  EXPECT_EQ(g_cardDevices[1].interfaceIndex, 0);
}

// Access functions on an open card, in both modes.
class Access : public test::CardFixtureModes {
 protected:
  void SetUp() override {
    // The base goes first, since the simulated card written to below comes from it.
    test::CardFixtureModes::SetUp();
    const uint8_t pattern[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    Sim().WriteBytes(0x3000, pattern, 8);
  }
  CardAccessFn Read() const { return g_cardDevices[0].readFn[0]; }
  CardAccessFn Write() const { return g_cardDevices[0].writeFn[0]; }
  bool Mapped() const { return GetParam() == 4; }
};

// The fifth argument is a unit code: 0, 1 and 2 mean 1, 2 and 4 bytes. Lengths are in bytes and
// round up to whole units. Mapped functions return the length asked for, request functions the
// number of units, so 6 bytes give 6 or 2 although both move 8.
TEST_P(Access, MovesWholeUnits) {
  uint8_t buf[8];
  // The filler shows that bytes 6 and 7, beyond the requested length, are written too.
  std::memset(buf, 0xEE, sizeof(buf));
  // 6 bytes in 32-bit units: two units, 8 bytes moved.
  EXPECT_EQ(Read()(0, 0, 0x3000, 6, 2, buf), Mapped() ? 6 : 2);
  EXPECT_THAT(buf, ElementsAre(0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88));

  uint8_t out[4] = {1, 2, 3, 4};
  EXPECT_EQ(Write()(0, 0, 0x3100, 4, 2, out), Mapped() ? 4 : 1);
  EXPECT_EQ(Sim().Read32(0x3100), 0x04030201u);
}

TEST_P(Access, BoundsAndAlignment) {
  uint8_t buf[8] = {};
  const uint32_t end = sim::kWindowSize;
  EXPECT_EQ(Read()(0, 0, end - 8, 8, 2, buf), Mapped() ? 8 : 2);
  EXPECT_EQ(Read()(0, 0, end - 4, 8, 2, buf), -2);
  EXPECT_EQ(Read()(0, 0, end - 4, 5, 2, buf), -2);  // the second unit would pass the end
  EXPECT_EQ(Write()(0, 0, end, 4, 2, buf), -2);
  if (Mapped()) {
    EXPECT_EQ(Read()(0, 0, 0x3002, 4, 2, buf), 4);  // mapped copies need no alignment
    EXPECT_THAT(std::vector<uint8_t>(buf, buf + 4), ElementsAre(0x33, 0x44, 0x55, 0x66));
  } else {
    // Offset 0x3002 is not a multiple of 4, which gives -3 in request mode. An unknown unit code
    // gives -1, and a range past the window -2.
    EXPECT_EQ(Read()(0, 0, 0x3002, 4, 2, buf), -3);
    EXPECT_EQ(Read()(0, 0, 0x3002, 4, 1, buf), 2);  // 16-bit units may
    EXPECT_EQ(Read()(0, 0, 0x3001, 1, 0, buf), 1);
    EXPECT_EQ(buf[0], 0x22);
    EXPECT_EQ(Read()(0, 0, 0x3000, 4, 3, buf), -1);
    EXPECT_EQ(CardIoctlRead(0, 1, 0, 4, 2, buf), -2);  // window 1 has length 0
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Access, test::kBothModes);

}  // namespace
}  // namespace zor
