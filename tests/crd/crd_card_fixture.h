// A virtual card with the coordinate systems' segment buffer, and helpers to
// set a system up and to read the records the card took.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "card_fixture.h"
#include "crd/plan.h"
#include "crd_buffer.h"
#include "zor/zor.h"

namespace zor::test {

class CrdCardFixture : public CardFixture {
 protected:
  static constexpr uint16_t kCrd = 0;

  void SetUp() override {
    CardFixture::SetUp();
    buffer_ = std::make_unique<sim::CrdBuffer>(Sim(), 1000);
  }
  void TearDown() override {
    buffer_.reset();  // before the card goes
    CardFixture::TearDown();
  }
  sim::CrdBuffer& Buffer() { return *buffer_; }

  // Axes 0, 1, 2 with the given look-ahead; the card reports limits 100 and
  // 1000, a cycle of 1 ms and the start (0, 0, 0).
  void SetUpSystem(uint16_t lookAhead, uint16_t crdNo = kCrd) {
    const uint16_t axes[3] = {uint16_t(3 * crdNo), uint16_t(3 * crdNo + 1), uint16_t(3 * crdNo + 2)};
    ASSERT_EQ(ZOR_CrdSetMtSys(card(), crdNo, axes, lookAhead, 500.0), 0u);
    ClearRecords();
  }
  CrdPlanCtx& Ctx(uint16_t crdNo = kCrd) { return *CrdCtx(card(), crdNo); }
  CrdSysParams& Params(uint16_t crdNo = kCrd) { return *CrdSys(card(), crdNo); }

  ApiRtn Line(double x, double y, double z = 0, int32_t id = 0) {
    const double p[3] = {x, y, z};
    return ZOR_CrdLineXYZ(card(), kCrd, p, id);
  }

  // Requests of one command code, as words after the command.
  std::vector<std::vector<uint16_t>> Sent(uint16_t command) {
    std::vector<std::vector<uint16_t>> out;
    for (const auto& r : DspRequests()) {
      if (!r.empty() && r[0] == command) out.emplace_back(r.begin() + 1, r.end());
    }
    return out;
  }

  // Fields of a transferred record (words after the command code).
  static uint16_t TypeOf(const std::vector<uint16_t>& rec) { return rec.at(1); }
  static uint16_t JunctionOf(const std::vector<uint16_t>& rec) { return rec.at(4); }
  static uint32_t UserIdOf(const std::vector<uint16_t>& rec) { return rec.at(2) | uint32_t{rec.at(3)} << 16; }
  // The f64 at position k of a motion record's fields after the junction.
  static double F64At(const std::vector<uint16_t>& rec, size_t k) {
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint64_t{rec.at(5 + 4 * k + i)} << (16 * i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }

 private:
  std::unique_ptr<sim::CrdBuffer> buffer_;
};

}  // namespace zor::test
