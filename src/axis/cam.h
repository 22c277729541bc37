// The cam family's bulk key-point load: as few Dsp requests as the mailbox
// allows, all under one hold of the card's DspCmd mutex; and the curve
// evaluated on the host.
#pragma once
#include <cstdint>

#include "channel/card.h"
#include "zor/zor.h"
#include "zor/zor_cam.h"

namespace zor {

// True when pCurveType[0 .. count-1] are all 0..5 (none to test for count <= 0).
bool CamCurveTypesValid(const int16_t* pCurveType, int32_t count);

// The caller has checked the curve types (CamCurveTypesValid).  The raw
// result: 0, ERR_NULL_ARG (a null curve-type array first, then a null
// key-point array), ERR_CARD_INDEX, a lock or channel code, or the status of
// the first request the card refused (the points of the requests before it
// stay with the card).  pUserID may be null: every userId is then 0.
int32_t CamTableData(CardIdx card, uint16_t tableId, int32_t count, const int16_t* pCurveType,
                     const TKeyPointParam* pKeyPointParam, const uint32_t* pUserID);

// The cam curve at masterPos; needs an open card, exchanges nothing.
int32_t CamTableGetDist(CardIdx card, int32_t count, const int16_t* pCurveType, const TKeyPointParam* pKeyPointParam,
                        double masterPos, double* pDist);

}  // namespace zor
