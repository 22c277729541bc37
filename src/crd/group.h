// Multi-axis groups: the host's axis count of each group, which sizes the
// end points of a line move and the positions of a trajectory read.
#pragma once
#include <cstdint>

#include "channel/card.h"

namespace zor {

inline constexpr int kMultiGroupCount = 16;
inline constexpr int kMultiGroupAxesMin = 2;
inline constexpr int kMultiGroupAxesMax = 16;

inline bool MultiGroupValid(int32_t groupNo) { return groupNo >= 0 && groupNo < kMultiGroupCount; }

// The group's axis count as last set up; 0 for a card or group number
// outside the tables (nothing is indexed then).
int16_t MultiGroupAxes(int32_t card, int32_t groupNo);

// Set-up and delete: the exchange, then the count on success.  Raw results.
int32_t MultiSetupSys(CardIdx card, int16_t groupNo, const uint16_t* pMaskAxNo, uint16_t maxAxNum);
int32_t MultiDeleteSys(CardIdx card, int16_t groupNo);

}  // namespace zor
