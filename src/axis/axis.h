// Axis operations that other families call without a trace of their own,
// and the direct reads of the card's Dsp status area.
#pragma once
#include <cstdint>

#include "channel/card.h"
#include "zor/zor.h"
#include "zor/zor_axis.h"

namespace zor {

// The same checks, lock and request as the exports of the same name; the
// raw result (0, an argument, lock or channel code, or the card's status).
int32_t AxSetMaxMtPara(CardIdx card, uint16_t axNo, const TMtPara* pMtPara);
int32_t AxGetMaxMtPara(CardIdx card, uint16_t axNo, TMtPara* pMtPara);
int32_t AxSetBondCfg(CardIdx card, uint16_t axNo, uint16_t axType, uint16_t outputChn);
int32_t AxGetBondCfg(CardIdx card, uint16_t axNo, uint16_t* pAxType, uint16_t* pOutputChn);
int32_t AxSetAttriPara(CardIdx card, uint16_t axNo, const TAxAttriPara* pAxAttriPara);
int32_t AxSetSafeCheck(CardIdx card, uint16_t axNo, const TAxCheckEn* pAxCheckEn);
int32_t AxSetEmgMaxDecLmt(CardIdx card, uint16_t axNo, uint16_t decLmtTime);

// Axis type of a bond that the EtherCAT axis calls require.
inline constexpr uint16_t kAxTypeEcat = 1;

// Direct reads of the status area for count (1..32) consecutive axes from
// axNo (axNo + count <= 64), without a mailbox request.
inline constexpr int kAxDirectReadMax = 32;

// No lock: the status words go straight into the caller's array.
int32_t AxGetStsEx(CardIdx card, uint16_t axNo, uint32_t* pAxStsArray, int16_t count);
// Under the card's DspBlk mutex.  After a failed read the array is untouched.
int32_t AxGetPrfPosEx(CardIdx card, uint16_t axNo, double* pPrfPosArray, int16_t count);
int32_t AxGetEncPosEx(CardIdx card, uint16_t axNo, double* pEncPosArray, int16_t count);
int32_t AxGetActTorqEx(CardIdx card, uint16_t axNo, int16_t* pActTrqArray, int16_t count);

}  // namespace zor
