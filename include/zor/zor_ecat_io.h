/* EtherCAT master: slave and axis objects (SDO), the process image and PDO
 * values, station lookups, process I/O of the master's modules, CiA 402
 * homing, and the drives' modes, limits, profiles and touch probe. */
#ifndef ZOR_ZOR_ECAT_IO_H
#define ZOR_ZOR_ECAT_IO_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif
#include "zor/zor_ecat.h"

/* Error codes of the PDO and homing calls (the station and alias codes are
 * the family's, in zor_ecat.h). */
enum {
  /* An example is an entry of 4 bits at bit offset 6: it covers bits 6 to 9, and so runs from one
     byte of the process image into the next. The offset and length that decide this can be read
     with ZOR_GetEcatSlavePdoEntry. */
  ERR_PDO_BIT_SPAN = 530,        /* a PDO bit field crossing a byte boundary */
  ERR_PDO_NOT_FOUND = 536,       /* no usable PDO entry for index and subindex */
  /* Two different conditions share this code, so the number alone does not tell a caller which of
     them applied. */
  ERR_PDO_TYPE = 537,            /* PDO data type not writable, or axis object not offered */
  /* From here on the codes exceed 32767: 0x8241 is 33345. Stored in an int16_t it would usually
     turn into -32191 and no longer compare equal to this constant, so keep results in a wider
     type. */
  ERR_ECAT_MODE6_TIMEOUT = 0x8241,   /* the drive did not show homing mode */
  ERR_ECAT_MODE8_TIMEOUT = 0x8242,   /* the drive did not show cyclic position mode */
  /* Stands for a failed write of the mode, whereas the two timeouts above mean that the drive did
     not show the mode. */
  ERR_ECAT_MODE_SDO = 0x8280,        /* writing the drive's modes of operation failed */
  /* The five codes from here on follow the order of the parameters of ZOR_SetEcatHomingPara
     (method, high and low speed, acceleration, offset), one per value, so the code names the
     parameter that the drive did not take. */
  ERR_ECAT_HOME_METHOD_SDO = 0x8281,
  ERR_ECAT_HOME_HIGHVEL_SDO = 0x8282,
  ERR_ECAT_HOME_LOWVEL_SDO = 0x8283,
  ERR_ECAT_HOME_ACC_SDO = 0x8284,
  ERR_ECAT_HOME_OFFSET_SDO = 0x8285,
  ERR_ECAT_MODE_READ = 0x8290        /* reading the drive's modes of operation display failed */
};

/* Drive homing parameters of ZOR_StartHoming. */
typedef struct THomingPara {
  /* Signed because CiA 402 also has negative, manufacturer-specific homing methods.
     ZOR_SetEcatHomingPara takes the method as uint16_t, where -1 arrives as 65535 with the same 16
     bits. */
  int16_t homeMethod;
  /* Speeds and acceleration are unsigned magnitudes; a negative number assigned here wraps to a
     huge value instead of reversing the search. The direction of the search belongs to the homing
     method. */
  uint32_t highVel;
  uint32_t lowVel;
  uint32_t acc;
  int32_t offset;
} THomingPara;

/* ---- Process image, PDO values and objects */
/* At most 400 bytes per process-image transfer. */
ZOR_API ApiRtn ZOR_GetEcatTxData(int16_t cardIndex, uint16_t ofs, int16_t data_size, uint8_t* pData);
/* Reads back the output side of the image. With the limit of 400 bytes, 1000 bytes take three
   calls (400, 400 and 200), and the parts may then stem from different bus cycles. */
ZOR_API ApiRtn ZOR_GetEcatRxData(int16_t cardIndex, uint16_t ofs, int16_t data_size, uint8_t* pData);
/* Here ofs is signed, unlike in the two reads, so the largest offset that can be passed is 32767. */
ZOR_API ApiRtn ZOR_SetEcatRxData(int16_t cardIndex, int16_t ofs, int16_t data_size, const uint8_t* pData);
/* No buffer size is passed, so the caller must provide room for the whole entry: 4 bytes for a
   32-bit object. If the length is not known, ask ZOR_GetEcatSlavePdoEntry for pBitLength first. */
ZOR_API ApiRtn ZOR_GetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                       uint8_t* pData);
/* Only objects that are mapped into the slave's PDOs can be reached this way; for others use
   ZOR_SetEcatSlaveSdo. pData must point to as many bytes as the entry is long, since no size is
   passed. */
ZOR_API ApiRtn ZOR_SetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                       const uint8_t* pData);
/* Addresses the object by axis and index alone, without a subindex. An object that is not offered
   for axes gives ERR_PDO_TYPE, and the caller has to size pData for the object. */
ZOR_API ApiRtn ZOR_GetEcatAxPdoData(int16_t cardIndex, int16_t axNo, uint16_t index, uint8_t* pData);
ZOR_API ApiRtn ZOR_SetEcatAxPdoData(int16_t cardIndex, uint16_t axNo, uint16_t index, const uint8_t* pData);
/* pDir: 0 an RxPDO entry (output), 1 a TxPDO entry (input); pBitOffset is
 * the entry's bit position in the process image. */
ZOR_API ApiRtn ZOR_GetEcatSlavePdoEntry(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                        uint8_t* pDataType, uint16_t* pBitOffset, uint16_t* pBitLength,
                                        uint16_t* pDir);
/* dataSize is the room at pData and pResultSize the length of the answer, which can be shorter.
   When the slave refuses, the CoE abort code tells why, such as 0x06020000 for an object that does
   not exist. */
ZOR_API ApiRtn ZOR_GetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                   uint8_t* pData, uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);
/* Pass the object's exact size: a slave may abort a transfer whose length does not match, for
   example 4 bytes sent to a 16-bit object. */
ZOR_API ApiRtn ZOR_SetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                   const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);
/* An SDO is an acyclic mailbox transfer, much slower than a PDO value, so it suits setup and
   diagnosis rather than reads in every cycle. */
ZOR_API ApiRtn ZOR_GetEcatAxSdo(int16_t cardIndex, uint16_t axNo, uint16_t index, uint16_t subIndex, uint8_t* pData,
                                uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);
ZOR_API ApiRtn ZOR_SetEcatAxSdo(int16_t cardIndex, uint16_t axNo, uint16_t index, uint16_t subIndex,
                                const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);

/* ---- Stations, axis channels and aliases */
ZOR_API ApiRtn ZOR_GetEcatAxStation(int16_t cardIndex, uint16_t axNo, uint16_t* pSlave, uint16_t* pSlotIndex);
/* The reverse of ZOR_GetEcatAxStation, which leads from an axis to its slave and slot. The slot is
   needed because one slave can carry several axes. */
ZOR_API ApiRtn ZOR_GetEcatSlaveAxChn(int16_t cardIndex, int16_t slave, int16_t slotIndex, uint16_t* pAxChn);
/* Finds the slave by its alias instead of its position, so the lookup does not depend on the order
   of the slaves on the bus. */
ZOR_API ApiRtn ZOR_GetEcatAliasSlaveAxChn(int16_t cardIndex, int32_t aliasNo, int16_t slotIndex, uint16_t* pAxChn);
ZOR_API ApiRtn ZOR_GetEcatAliasSlaveStation(int16_t cardIndex, int32_t aliasNo, uint16_t* pCfgStation,
                                            uint16_t* pPhyStation);
/* Addresses the slave by alias, which spares the caller a station lookup. The alias is unsigned
   here but int32_t in the lookups above. */
ZOR_API ApiRtn ZOR_GetEcatAliasSdo(int16_t cardIndex, uint32_t aliasNo, uint16_t index, uint16_t subIndex,
                                   uint8_t* pData, uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);
ZOR_API ApiRtn ZOR_SetEcatAliasSdo(int16_t cardIndex, uint32_t aliasNo, uint16_t index, uint16_t subIndex,
                                   const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);

/* ---- Process I/O of the master's modules */
ZOR_API ApiRtn ZOR_SetEcatDoStsHold(int16_t cardIndex, uint16_t isHold);
ZOR_API ApiRtn ZOR_GetEcatDoStsHold(int16_t cardIndex, uint16_t* pIsHold);
/* Packs: 1..128 per call. */
ZOR_API ApiRtn ZOR_GetEcatDi(int16_t cardIndex, uint16_t packIndex, int16_t* pValue, int16_t packCnt);
/* One 16-bit word per pack, so pValue must hold packCnt words; the full 128 packs are 256 bytes. */
ZOR_API ApiRtn ZOR_SetEcatDo(int16_t cardIndex, uint16_t packIndex, const uint16_t* pValue, int16_t packCnt);
/* The words are unsigned here, while ZOR_GetEcatDi returns int16_t. A word of 0x8001 is 32769 here
   but -32767 there, so cast an input word to uint16_t before shifting or widening it. */
ZOR_API ApiRtn ZOR_GetEcatDo(int16_t cardIndex, uint16_t packIndex, uint16_t* pValue, int16_t packCnt);
ZOR_API ApiRtn ZOR_GetEcatDiBit(int16_t cardIndex, uint16_t diIndex, uint16_t* pValue);
ZOR_API ApiRtn ZOR_GetEcatDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t* pValue);
/* Changes one output by its own number. Doing the same through ZOR_GetEcatDo and ZOR_SetEcatDo
   rewrites a whole pack and can undo a change that another caller made in between. */
ZOR_API ApiRtn ZOR_SetEcatDoBit(int16_t cardIndex, uint16_t doNo, uint16_t Value);
/* Takes the same three values as the event task TTaskSetEcatDoBitInverse, so the same action can
   be requested directly or by an event. */
ZOR_API ApiRtn ZOR_SetEcatDoBitInverse(int16_t cardIndex, uint16_t doIndex, uint16_t value, uint16_t inverseTime);
ZOR_API ApiRtn ZOR_GetEcatAdVal(int16_t cardIndex, uint16_t adNo, uint16_t* pValue);
ZOR_API ApiRtn ZOR_SetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t Value);
ZOR_API ApiRtn ZOR_GetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t* pValue);
/* Registers: each call has a second name (InReg32 / OutReg32). */
ZOR_API ApiRtn ZOR_GetEcatRegInVal(int16_t cardIndex, uint16_t regIndex, float* pValue);
ZOR_API ApiRtn ZOR_GetEcatInReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);
ZOR_API ApiRtn ZOR_GetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float* pValue);
ZOR_API ApiRtn ZOR_GetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);
/* A float holds whole numbers exactly only up to 16777216; passing 16777217 already rounds to
   16777216. This matters for registers that carry counters or bit patterns. */
ZOR_API ApiRtn ZOR_SetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float Value);
ZOR_API ApiRtn ZOR_SetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float Value);
/* Analog arrays: 1..64 per call; register arrays: 1..32. */
ZOR_API ApiRtn ZOR_GetEcatAd(int16_t cardIndex, uint16_t adIndex, uint16_t* pValueArray, int16_t count);
/* More than 64 channels need several calls: 100 channels go as 64 and then 36, with daIndex
   advanced by 64. */
ZOR_API ApiRtn ZOR_SetEcatDa(int16_t cardIndex, int16_t daIndex, const uint16_t* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatDa(int16_t cardIndex, uint16_t daIndex, uint16_t* pValueArray, int16_t count);
/* The limit is half that of the analog arrays because a float takes two 16-bit words: 32 registers
   and 64 analog values are both 128 bytes. */
ZOR_API ApiRtn ZOR_GetEcatRegIn(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatInReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatRegOut(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_SetEcatRegOut(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_SetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);
/* Encoders: as many values as one request carries (269 directions, 134
 * positions to set; 270 directions, 135 positions or velocities to read). */
ZOR_API ApiRtn ZOR_SetEcatEncDir(int16_t cardIndex, int16_t encIndex, const uint16_t* pDirArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatEncDir(int16_t cardIndex, int16_t encIndex, uint16_t* pDirArray, int16_t count);
/* A position takes two words. The 269 words that a set request has for values hold 134 positions
   (268 words), as a 135th would need 270. */
ZOR_API ApiRtn ZOR_SetEcatEncPos(int16_t cardIndex, uint16_t encIndex, const int32_t* pEncPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatEncPos(int16_t cardIndex, int16_t encIndex, int32_t* pEncPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatEncPosRaw(int16_t cardIndex, int16_t encIndex, int32_t* pEncPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetEcatEncVel(int16_t cardIndex, int16_t encIndex, int32_t* pEncVelArray, int16_t count);

/* ---- CiA 402 homing */
ZOR_API ApiRtn ZOR_SetEcatHomingPara(int16_t cardIndex, uint16_t axNo, uint16_t method, uint32_t highVel,
                                     uint32_t lowVel, uint32_t acc, int32_t offset);
/* Must come before ZOR_StartEcatHoming, since a CiA 402 drive runs its homing procedure only in
   homing mode. */
ZOR_API ApiRtn ZOR_SetEcatHomingMode(int16_t cardIndex, uint16_t axNo);
/* Under CiA 402 the drive itself makes the homing move and must be enabled for it, so set the
   parameters and the mode and switch the axis on first. */
ZOR_API ApiRtn ZOR_StartEcatHoming(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_StopEcatHoming(int16_t cardIndex, uint16_t axNo);
/* Needed before normal positioning resumes: in homing mode a drive does not follow the cyclic
   target positions. ERR_ECAT_MODE8_TIMEOUT reports that the drive did not show cyclic position
   mode. */
ZOR_API ApiRtn ZOR_ExitEcatHomingMode(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_GetHomingStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus);
/* Takes the values of ZOR_SetEcatHomingPara as one record. Pair it with ZOR_FinishHoming once
   ZOR_GetHomingStatus shows the end of the move. */
ZOR_API ApiRtn ZOR_StartHoming(int16_t cardIndex, uint16_t axNo, const THomingPara* pHomingPara);
ZOR_API ApiRtn ZOR_FinishHoming(int16_t cardIndex, uint16_t axNo);
/* Expects a bit number, not a mask: for the mask 0x0008 pass 3. */
ZOR_API ApiRtn ZOR_SetEcatAxProbeMaskBit(int16_t cardIndex, uint16_t axNo, uint16_t prbDiBitNo);
ZOR_API ApiRtn ZOR_GetEcatAxProbeMaskBit(int16_t cardIndex, uint16_t axNo, uint16_t* pPrbDiBitNo);
/* In cyclic synchronous position mode the controller, not the drive, generates the motion, which
   is why direction, level and speeds are passed here. They are doubles, unlike the integer drive
   parameters of ZOR_SetEcatHomingPara, so do not carry numbers over without checking their units. */
ZOR_API ApiRtn ZOR_StartEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo, uint16_t method, uint16_t dir,
                                        int16_t level, double hVel, double lVel, double acc, double offset);
ZOR_API ApiRtn ZOR_StopEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo, uint16_t stopMode);
ZOR_API ApiRtn ZOR_GetEcatAxCSPHomingSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint16_t* pExtra);
/* Belongs to ZOR_StartEcatAxCSPHoming; homing run by the drive has its own ZOR_FinishHoming. */
ZOR_API ApiRtn ZOR_FinishEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo);

/* ---- CiA 402 modes, limits and profiles */
ZOR_API ApiRtn ZOR_SetEcatAxMode(int16_t cardIndex, uint16_t axNo, uint16_t ctrlMode);
ZOR_API ApiRtn ZOR_GetEcatAxMode(int16_t cardIndex, uint16_t axNo, uint16_t* pCtrlMode);
ZOR_API ApiRtn ZOR_GetEcatAxDi(int16_t cardIndex, uint16_t axNo, uint32_t* pDigitalInput);
/* Writes all 32 bits. To switch one output, start from the value of ZOR_GetEcatAxDo: adding
   0x00020000 to a present 0x00010000 means writing 0x00030000. */
ZOR_API ApiRtn ZOR_SetEcatAxDo(int16_t cardIndex, uint16_t axNo, uint32_t doVal);
ZOR_API ApiRtn ZOR_GetEcatAxDo(int16_t cardIndex, uint16_t axNo, uint32_t* pDoVal);
/* This is the drive's own error code, not one of the ERR_ codes that the calls return. */
ZOR_API ApiRtn ZOR_GetEcatAxErrCode(int16_t cardIndex, uint16_t axNo, uint16_t* pErrorCode);
ZOR_API ApiRtn ZOR_SetEcatAxMaxVelLmt(int16_t cardIndex, uint16_t axNo, uint32_t maxVel);
ZOR_API ApiRtn ZOR_GetEcatAxMaxVelLmt(int16_t cardIndex, uint16_t axNo, uint32_t* pMaxVel);
/* CiA 402 gives torque in thousandths of the rated torque, so 1500 stands for 150 percent. */
ZOR_API ApiRtn ZOR_SetEcatAxPosTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t posTorqLmt);
ZOR_API ApiRtn ZOR_GetEcatAxPosTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pPosTorqLmt);
/* Give the limit as a positive magnitude: -500 would become 65036 in this unsigned parameter. */
ZOR_API ApiRtn ZOR_SetEcatAxNegTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t negTorqLmt);
ZOR_API ApiRtn ZOR_GetEcatAxNegTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pNegTorqLmt);
ZOR_API ApiRtn ZOR_SetEcatAxMaxTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t maxTorqLmt);
ZOR_API ApiRtn ZOR_GetEcatAxMaxTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pMaxTorqLmt);
ZOR_API ApiRtn ZOR_SetEcatAxOnThreshold(int16_t cardIndex, uint16_t axNo, uint16_t waitPeriod);
ZOR_API ApiRtn ZOR_GetEcatAxOnThreshold(int16_t cardIndex, uint16_t axNo, uint16_t* waitPeriod);
ZOR_API ApiRtn ZOR_StartEcatAxCsvPrf(int16_t cardIndex, uint16_t axNo, int32_t tgtVel, int32_t acc, uint16_t prfType);
/* Carries only the new target velocity; to change acceleration or profile type, use
   ZOR_StartEcatAxCsvPrf, which takes them. */
ZOR_API ApiRtn ZOR_UpdateEcatAxCsvPrf(int16_t cardIndex, uint16_t axNo, int32_t tgtVel);
ZOR_API ApiRtn ZOR_GetEcatAxCsvPrfSts(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus);
ZOR_API ApiRtn ZOR_StartEcatAxTorqPrf(int16_t cardIndex, uint16_t axNo, uint16_t tgtTrq, uint16_t time);
/* Element i is the torque of axis axNo + i; at most 270 per call. */
ZOR_API ApiRtn ZOR_GetEcatAxActTorq(int16_t cardIndex, uint16_t axNo, int16_t* pActTrqArray, int16_t count);
/* CiA 402 counts the slope in thousandths of rated torque per second: 1000 ramps from zero to
   rated torque in one second. */
ZOR_API ApiRtn ZOR_SetEcatAxTorqSlope(int16_t cardIndex, uint16_t axNo, uint32_t torqSlope);
ZOR_API ApiRtn ZOR_GetEcatAxTorqSlope(int16_t cardIndex, uint16_t axNo, uint32_t* pTrqSlope);
/* CiA 402 defines the target torque as a signed 16-bit value, so a negative torque is passed as
   its bit pattern: -100 as 65436 (0xFF9C). */
ZOR_API ApiRtn ZOR_SetEcatAxTgtTorq(int16_t cardIndex, uint16_t axNo, uint16_t tgtTrq);
ZOR_API ApiRtn ZOR_GetEcatAxTgtTorq(int16_t cardIndex, uint16_t axNo, uint16_t* pTgtTrq);
ZOR_API ApiRtn ZOR_SetEcatAxCapt(int16_t cardIndex, uint16_t axNo, uint16_t trigType, uint16_t edge);
ZOR_API ApiRtn ZOR_GetEcatAxCapt(int16_t cardIndex, uint16_t axNo, uint16_t* pTrigType, uint16_t* pEdge);
/* The positions are written only when the status is nonzero. */
ZOR_API ApiRtn ZOR_GetEcatAxCaptStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint32_t* pPosVal,
                                       uint32_t* pNegVal);
/* Clear before waiting for a new capture, so that a status left from an earlier one is not taken
   for it. */
ZOR_API ApiRtn ZOR_ClrEcatAxCaptStatus(int16_t cardIndex, uint16_t axNo);
/* In the CiA 402 function word the low byte controls probe 1 and the high byte probe 2. 0x0011
   enables probe 1 on the positive edge and 0x1111 both probes, so writing for one probe must keep
   the other's byte. */
ZOR_API ApiRtn ZOR_SetEcatAxProbeFun(int16_t cardIndex, uint16_t axNo, uint16_t value);
ZOR_API ApiRtn ZOR_GetEcatAxProbeFun(int16_t cardIndex, uint16_t axNo, uint16_t* pValue);
ZOR_API ApiRtn ZOR_GetEcatAxProbeSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint32_t* p1, uint32_t* p2,
                                     uint32_t* p3, uint32_t* p4);
/* Four counts each. */
ZOR_API ApiRtn ZOR_SetEcatAxProbeContinousCount(int16_t cardIndex, uint16_t axNo, const uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousCount(int16_t cardIndex, uint16_t axNo, uint16_t* pA, uint16_t* pB,
                                                uint16_t* pC);
/* Reads count values, in as many requests as the card needs. */
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousData(int16_t cardIndex, uint16_t axNo, uint16_t select, uint32_t* pData,
                                               uint16_t count);
ZOR_API ApiRtn ZOR_SetEcatAxProbeContinousTable(int16_t cardIndex, uint16_t axNo, uint16_t value);
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousTable(int16_t cardIndex, uint16_t axNo, uint16_t* pValue);

#endif
