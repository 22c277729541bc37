#include "crd/group.h"

#include <array>
#include <atomic>

#include "crd/group_rows.h"

namespace zor {

namespace {

// Written only after the card accepted a set-up or a delete.  A group is set
// up from one thread at a time; the counts are atomic so that a reader on
// another thread sees an old or a new count, never a torn one.
struct MultiGroupTable : CardHostState {
  std::array<std::atomic<int16_t>, kMultiGroupCount> axes{};
};

MultiGroupTable& Table(int32_t card) { return CardHost<MultiGroupTable>(card); }

}  // namespace

int16_t MultiGroupAxes(int32_t card, int32_t groupNo) {
  if (!CardIndexValid(card) || !MultiGroupValid(groupNo)) return 0;
  return Table(card).axes[static_cast<size_t>(groupNo)];
}

int32_t MultiSetupSys(CardIdx card, int16_t groupNo, const uint16_t* pMaskAxNo, uint16_t maxAxNum) {
  const int32_t rc = dsp::DspBody<group_rows::kMultiSetupSys>(card, groupNo, pMaskAxNo, maxAxNum);
  if (rc == 0) Table(card).axes[static_cast<size_t>(groupNo)] = static_cast<int16_t>(maxAxNum);
  return rc;
}

int32_t MultiDeleteSys(CardIdx card, int16_t groupNo) {
  const int32_t rc = dsp::DspBody<group_rows::kMultiDeleteSys>(card, groupNo);
  if (rc == 0) Table(card).axes[static_cast<size_t>(groupNo)] = 0;
  return rc;
}

}  // namespace zor
