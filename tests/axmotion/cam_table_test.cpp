// The bulk key-point load: points packed by the words their curve types
// carry, as many requests as needed under one hold of the mutex, and the
// checks that come before any of it.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "intruder.h"
#include "virtual_card.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// count points of the given types in turn, with master k, slave 2k + 1 and the
// user id 1000 + k, so that every point can be found again in the requests.
struct Table {
  std::vector<int16_t> types;
  std::vector<TKeyPointParam> keys;
  std::vector<uint32_t> ids;
  explicit Table(std::vector<int16_t> t) : types(std::move(t)) {
    for (size_t k = 0; k < types.size(); ++k) {
      const double x = static_cast<double>(k);
      keys.push_back({x, 2 * x + 1, 0.5, 0.25, 0.125});
      ids.push_back(1000u + static_cast<uint32_t>(k));
    }
  }
  int32_t count() const { return static_cast<int32_t>(types.size()); }
};

std::vector<int16_t> Repeat(int16_t type, int n) { return std::vector<int16_t>(static_cast<size_t>(n), type); }
std::vector<int16_t> Concat(std::vector<int16_t> a, const std::vector<int16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The words of one point, as the card takes it.
void AddPoint(Words& w, int16_t type, const TKeyPointParam& p, uint32_t id) {
  w.u32(id).i16(type).f64(p.master).f64(p.slave);
  if (type >= CAM_CURVE_PARAB) w.f64(p.vel);
  if (type >= CAM_CURVE_PLOY5) w.f64(p.acc);
  if (type >= CAM_CURVE_PLOY7) w.f64(p.jerk);
}

// The requests expected when the points go in runs of the given sizes.
Requests Frames(const Table& t, uint16_t tableId, const std::vector<int>& runs, bool withIds = true) {
  Requests out;
  size_t k = 0;
  for (int n : runs) {
    Words w(0x133A);
    w.u16(tableId).u16(static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i, ++k) AddPoint(w, t.types[k], t.keys[k], withIds ? t.ids[k] : 0u);
    out.push_back(w);
  }
  return out;
}

class CamTableData : public CardFixture {};

struct PackCase {
  const char* name;
  std::vector<int16_t> types;
  std::vector<int> runs;
  std::vector<size_t> lengths;  // words of each request, the code included
};

TEST_F(CamTableData, PacksPointsByTheirWordCost) {
  const std::vector<PackCase> cases = {
      {"25 Line", Repeat(CAM_CURVE_LINE, 25), {24, 1}, {267, 14}},
      {"17 Ploy3", Repeat(CAM_CURVE_PLOY3, 17), {17}, {258}},
      {"18 Parab", Repeat(CAM_CURVE_PARAB, 18), {17, 1}, {258, 18}},
      {"14 Ploy5", Repeat(CAM_CURVE_PLOY5, 14), {14}, {269}},
      {"12 Ploy7", Repeat(CAM_CURVE_PLOY7, 12), {11, 1}, {256, 26}},
      // 23 + 22 * 11 = 265 words; one more Line would pass 269
      {"mixed", Concat({CAM_CURVE_PLOY7}, Repeat(CAM_CURVE_LINE, 23)), {23, 1}, {268, 14}},
      {"50 Percent", Repeat(CAM_CURVE_PERCENT, 50), {17, 17, 16}, {258, 258, 243}},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecords();
    const Table t(c.types);
    ASSERT_EQ(ZOR_CamTableData(0, 7, t.count(), t.types.data(), t.keys.data(), t.ids.data()), 0u);
    const Requests sent = DspRequests();
    EXPECT_EQ(sent, Frames(t, 7, c.runs));
    std::vector<size_t> lengths;
    for (const auto& r : sent) lengths.push_back(r.size());
    EXPECT_EQ(lengths, c.lengths);
  }
}

// Each type carries its own fields, in field order, after the user id and
// the type word; without a user id array every id is 0.
TEST_F(CamTableData, FieldsOfEachType) {
  const Table t({CAM_CURVE_LINE, CAM_CURVE_PARAB, CAM_CURVE_PERCENT, CAM_CURVE_PLOY3, CAM_CURVE_PLOY5,
                 CAM_CURVE_PLOY7});
  ASSERT_EQ(ZOR_CamTableData(0, 2, t.count(), t.types.data(), t.keys.data(), t.ids.data()), 0u);
  ASSERT_EQ(ZOR_CamTableData(0, 2, t.count(), t.types.data(), t.keys.data(), nullptr), 0u);
  const Requests sent = DspRequests();
  ASSERT_EQ(sent.size(), 2u);
  const Requests withIds = Frames(t, 2, {6});
  const Requests noIds = Frames(t, 2, {6}, false);
  EXPECT_THAT(sent[0], ElementsAreArray(withIds[0]));
  EXPECT_THAT(sent[1], ElementsAreArray(noIds[0]));
  // Written out once by hand for the first two points.
  EXPECT_THAT(std::vector<uint16_t>(sent[0].begin(), sent[0].begin() + 3 + 11 + 15),
              ElementsAreArray(std::vector<uint16_t>(Words(0x133A)
                                                         .u16(2)
                                                         .u16(6)
                                                         .u32(1000)
                                                         .u16(0)
                                                         .f64(0)
                                                         .f64(1)
                                                         .u32(1001)
                                                         .u16(1)
                                                         .f64(1)
                                                         .f64(3)
                                                         .f64(0.5))));
}

// No points: one request with the count 0, and neither array is read.
TEST_F(CamTableData, NoPointsSendsOneEmptyRequest) {
  const int16_t type = 0;
  const TKeyPointParam key{};
  for (int32_t count : {0, -3}) {
    ClearRecords();
    ASSERT_EQ(ZOR_CamTableData(0, 5, count, &type, &key, nullptr), 0u);
    EXPECT_THAT(DspRequests(), ElementsAre(ElementsAre(0x133A, 5, 0)));
  }
}

// The checks in their order: a null curve-type array, the curve types, the
// card index, a null key-point array.  None sends anything.
TEST_F(CamTableData, ChecksComeFirst) {
  const Table good({CAM_CURVE_LINE, CAM_CURVE_PLOY7, CAM_CURVE_LINE});
  struct Case {
    const char* name;
    int16_t card;
    std::vector<int16_t> types;
    bool typesNull, keysNull;
    ApiRtn expected;
  };
  const std::vector<Case> cases = {
      {"-1 first", 0, {-1, 0, 0}, false, false, 0x383A0485u},
      {"6 last", 0, {0, 0, 6}, false, false, 0x383A0485u},
      {"7 in the middle, bad card", 4, {0, 7, 0}, false, true, 0x383A0485u},
      {"null types before the card", 4, {0, 0, 0}, true, false, 0x383A0009u},
      {"card before null keys", -1, {0, 0, 0}, false, true, 0x383A0021u},
      {"null keys", 0, {0, 0, 0}, false, true, 0x383A0009u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZOR_CamTableData(c.card, 1, 3, c.typesNull ? nullptr : c.types.data(),
                               c.keysNull ? nullptr : good.keys.data(), nullptr),
              c.expected);
  }
  // A type past count is not looked at.
  const int16_t tail[3] = {0, 0, 6};
  EXPECT_EQ(ZOR_CamTableData(0, 1, 2, tail, good.keys.data(), nullptr), 0u);
  EXPECT_EQ(DspRequests().size(), 1u);
}

// A request the card refuses ends the transfer with its status; the ones
// before it stay sent.
TEST_F(CamTableData, RefusedRequestEndsTheTransfer) {
  std::atomic<int> seen{0};
  Sim().OnDsp(0x133A, [&](const sim::DspRequest&) {
    return sim::DspAnswer{++seen == 2 ? 0x00010077u : 0u, {}};
  });
  const Table t(Repeat(CAM_CURVE_LINE, 50));
  EXPECT_EQ(ZOR_CamTableData(0, 1, t.count(), t.types.data(), t.keys.data(), t.ids.data()), 0x383A0077u);
  EXPECT_EQ(DspRequests(), Frames(t, 1, {24, 24}));
}

// No request of another thread falls between the requests of one transfer:
// while the first is with the card, another thread asks for the gear to
// start, and that request comes only after the last one.
TEST_F(CamTableData, HoldsTheMutexAcrossItsRequests) {
  std::atomic<ApiRtn> otherRtn{1};
  Intruder other(Sim(), 0x133A, {}, [&] { otherRtn = ZOR_GearStart(0, 3); });
  const Table t(Repeat(CAM_CURVE_PLOY7, 30));
  ASSERT_EQ(ZOR_CamTableData(0, 1, t.count(), t.types.data(), t.keys.data(), t.ids.data()), 0u);
  other.Join();
  EXPECT_EQ(otherRtn.load(), 0u);
  std::vector<uint16_t> commands;
  for (const auto& r : DspRequests()) commands.push_back(r[0]);
  EXPECT_THAT(commands, ElementsAre(0x133A, 0x133A, 0x133A, 0x1105));
}

}  // namespace
}  // namespace zor::test
