// The system family's rows: the card-wide services of both processors, one
// definition each (a Dsp request or an Arm command with its fields and its
// trace side), used by the exports and by the family's internal calls.
#pragma once
#include "request/arm.h"
#include "request/dsp.h"
#include "system/sys.h"
#include "trace/trace.h"

namespace zor::sys_rows {

using namespace zor::dsp;

// ---- rows of the family's internal calls (untraced)
inline constexpr auto kDspVersion = Dsp(0, 0x0040, kUntraced, "", Req(In<1>), Ans(Each<FixedN<8>, Col<2>>));
// Takes no type from the caller: the request is the constant 5, and the eight answered values go
// to argument 1, not 2 as in kDspVersion.
inline constexpr auto kDspProVersion = Dsp(0, 0x0232, kUntraced, "", Req(Const(5)), Ans(Each<FixedN<8>, Col<1>>), OnPro);
// Here 0x0401 is the command. kClearTime has the same number as its identifier, which is a
// separate field, so the two do not clash.
inline constexpr auto kGetBoardWorkSts = Dsp(0, 0x0401, kUntraced, "", Ans(Out<1>));

// Calls that change the card take the always gate, while plain getters depend on the switch of the
// Sys trace group.
inline constexpr TraceGate kSysSet = kTraceAlways;
inline constexpr TraceGate kSysGet = TraceWhen(TraceGroup::Sys);
inline constexpr DspTrace kSet = TracedWhen(kSysSet);
inline constexpr DspTrace kGet = TracedWhen(kSysGet);
// Reading a user value is traced under the Comp group, so switching Sys on or off does not affect
// it.
inline constexpr DspTrace kUserGet = TracedWhen(TraceWhen(TraceGroup::Comp));

// ---- the motion processor: (id, command, trace, call text, request, answer, value lines)
inline constexpr auto kSetEmgFilter = Dsp(0x0202, 0x0003, kSet, "ZOR_SetEmgFilter(cardIndex=%d,filter=%d);rtn = 0x%X\n\n",
                                   Req(In<1>));
// Arguments are numbered after cardIndex, so Out<1> is pFilter. The call text prints only the
// literal "&pFilter"; the value read back appears through the Show line.
inline constexpr auto kGetEmgFilter = Dsp(0x0203, 0x0004, kGet, "ZOR_GetEmgFilter(cardIndex=%d,&pFilter);rtn = 0x%X\n\n",
                                   Ans(Out<1>), Show(Line<1>(kInt, "pFilter")));
// The text needs one conversion per printed argument plus a last one for the result: here
// cardIndex, inverse and rtn.
inline constexpr auto kSetEmgTrigLevelInv = Dsp(0x0204, 0x0005, kSet,
                                         "ZOR_SetEmgTrigLevelInv(cardIndex=%d,inverse=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kGetEmgTrigLevelInv = Dsp(0x0205, 0x0006, kGet,
                                         "ZOR_GetEmgTrigLevelInv(cardIndex=%d,&pInverse);rtn = 0x%X\n\n",
                                         Ans(Out<1>), Show(Line<1>(kInt, "pInverse")));
// An Int line prints the low 16 bits as signed, so a status of 0xFFFF shows as -1 in the trace.
inline constexpr auto kGetEmgSts = Dsp(0x0206, 0x0007, kGet, "ZOR_GetEmgSts(cardIndex=%d,&pSts);rtn = 0x%X\n\n",
                                Ans(Out<1>), Show(Line<1>(kInt, "pSts")));
inline constexpr auto kSetEmgDoResetFlag = Dsp(0x0207, 0x0008, kSet,
                                        "ZOR_SetEmgDoResetFlag(cardIndex=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kGetEmgDoResetFlag = Dsp(0x0208, 0x0009, kGet,
                                        "ZOR_GetEmgDoResetFlag(cardIndex=%d,&pEnFlag);rtn = 0x%X\n\n", Ans(Out<1>),
                                        Show(Line<1>(kInt, "pEnFlag")));
// feedTime is the only value sent; feeding and closing carry no data, so a new time needs another
// open.
inline constexpr auto kOpenWatchDog = Dsp(0x0300, 0x0010, kSet, "ZOR_OpenWatchDog(cardIndex=%d,feedTime=%u);rtn = 0x%X\n\n",
                                   Req(In<1>));
inline constexpr auto kFeedWatchDog = Dsp(0x0301, 0x0011, kSet, "ZOR_FeedWatchDog(cardIndex=%d);rtn = 0x%X\n\n");
inline constexpr auto kCloseWatchDog = Dsp(0x0302, 0x0012, kSet, "ZOR_CloseWatchDog(cardIndex=%d);rtn = 0x%X\n\n");
// The ratio travels as a 32-bit float, which Wire::F32 states; without it the answer would be
// taken as an integer. The trace shows it as a double with six decimals, 0.5 as 0.500000.
inline constexpr auto kGetCalcLoadRatio = Dsp(0x0400, 0x0020, kGet,
                                       "ZOR_GetCalcLoadRatio(cardIndex=%d,&pLoadRatio);rtn = 0x%X\n\n",
                                       Ans(Out<1, Wire::F32>), Show(Line<1>(kDouble, "pLoadRatio")));
inline constexpr auto kClearTime = Dsp(0x0401, 0x0021, kSet, "ZOR_ClearTime(cardIndex=%d,timeType=%d);rtn = 0x%X\n\n",
                                Req(In<1>));
// timeType is argument 1 and goes out; the answer fills argument 2, pTime, then argument 3,
// pMaxTime. The order in Ans is the order of the values in the answer, so swapping the entries
// would swap the results.
inline constexpr auto kGetTime = Dsp(0x0402, 0x0022, kGet,
                              "ZOR_GetTime(cardIndex=%d,timeType=%d,&pTime,&pMaxTime);rtn = 0x%X\n\n", Req(In<1>),
                              Ans(Out<2>, Out<3>), Show(Line<2>(kULong, "pTime"), Line<3>(kULong, "pMaxTime")));
inline constexpr auto kGetMaxLoadRatio = Dsp(0x0404, 0x0024, kGet,
                                      "ZOR_GetMaxLoadRatio(cardIndex=%d,&pLoadRatio);rtn = 0x%X\n\n",
                                      Ans(Out<1, Wire::F32>), Show(Line<1>(kDouble, "pLoadRatio")));
inline constexpr auto kClearMaxLoadRatio = Dsp(0x0405, 0x0025, kSet, "ZOR_ClearMaxLoadRatio(cardIndex=%d);rtn = 0x%X\n\n");
// Argument 3 is the count: it is sent to the card and also sets how many answered values go into
// the array in argument 4. The range check therefore has to pass before the count is used.
inline constexpr auto kGetAddressValue = Dsp(0xF020, 0x0028, kUntraced, "",
                                      Checks(CardIndex, AllNotNull, InRange<3>(0, kAddressGetMax, ERR_COUNT_RANGE)),
                                      Req(In<1>, In<2>, In<3>), Ans(Each<ArgN<3>, Col<4>>));
// The values follow the three leading fields in the request, so a count of 3 sends 3 + 3 = 6
// entries. Its limit is kAddressSetMax, separate from the one for reading.
inline constexpr auto kSetAddressValue = Dsp(0xF021, 0x0029, kUntraced, "",
                                      Checks(CardIndex, AllNotNull, InRange<3>(0, kAddressSetMax, ERR_COUNT_RANGE)),
                                      Req(In<1>, In<2>, In<3>, Each<ArgN<3>, Col<4>>));
// SysGetResMax runs this same row, so internal calls are subject to the Sys trace gate as well.
inline constexpr auto kGetResMax = Dsp(0x0500, 0x0030, kGet, "ZOR_GetResMax(cardIndex=%d,type=%d,&pCount);rtn = 0x%X\n\n",
                                 Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pCount")));
inline constexpr auto kGetResCount = Dsp(0x0501, 0x0031, kGet,
                                  "ZOR_GetResCount(cardIndex=%d,type=%d,&pCount);rtn = 0x%X\n\n", Req(In<1>),
                                  Ans(Out<2>), Show(Line<2>(kInt, "pCount")));
// Two answers from one request, so both values come from the same exchange.
inline constexpr auto kGetHwSysPara = Dsp(0x0603, 0x0041, kGet,
                                   "ZOR_GetHwSysPara(cardIndex=%d,&pCycleTime,&pHwType);rtn = 0x%X\n\n",
                                   Ans(Out<1>, Out<2>), Show(Line<1>(kInt, "pCycleTime"), Line<2>(kInt, "pHwType")));
inline constexpr auto kResetSysPara = Dsp(0x0700, 0x0043, kSet, "ZOR_ResetSysPara(cardIndex=%d);rtn = 0x%X\n\n");
inline constexpr auto kSetUserVal = Dsp(0x8000, 0x4000, kSet,
                                 "ZOR_SetUserVal(cardIndex=%d,index=%d,value=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The index goes out and the value returns in argument 2. A Long line prints 32 signed bits, so
// 0xFFFFFFFF shows as -1.
inline constexpr auto kGetUserVal = Dsp(0x8001, 0x4001, kUserGet,
                                 "ZOR_GetUserVal(cardIndex=%d,index=%d,&pValue);rtn = 0x%X\n\n", Req(In<1>),
                                 Ans(Out<2>), Show(Line<2>(kLong, "pValue")));

// ---- the communication processor: (id, command, N, trace, call text, data words from word 1)
inline constexpr TraceKind kUChar = TraceKind::UChar;

// N counts word 0 as well as the data words, so one answered word gives 2.
inline constexpr auto kGetMasterCfgXml = arm::Arm(0x0605, 0x0108, 2, kGet, "ZOR_GetMasterCfgXml(cardIndex=%d,&pHwCfg);rtn = 0x%X\n\n",
                                      arm::Data(arm::Out<1>), Show(Line<1>(kInt, "pHwCfg")));
// The addresses are byte arrays, 6 and 4 long, that the caller must provide. UChar lines print
// unsigned decimals, so a byte 0xFF shows as 255.
inline constexpr auto kGetArmIfConfig = arm::Arm(0xF003, 0x0112, 7, kGet,
                                     "ZOR_GetArmIfConfig(cardIndex=%d,&pMacAdr,&pIPAdr);rtn = 0x%X\n\n",
                                     arm::Data(arm::OutBytes<1, 6>, arm::OutBytes<2, 4>),
                                     Show(Line<1>(kUChar, "pMacAdr"), Line<2>(kUChar, "pIPAdr")));
inline constexpr auto kPrintLogConfig = arm::Arm(0xF015, 0x0116, 5, kUntraced, "",
                                     arm::Data(arm::In<1>, arm::In<2>, arm::In<3>, arm::In<4>));
// N is 1 because the command carries no data words.
inline constexpr auto kFixubiKeldata = arm::Arm(0x0020, 0x0118, 1, kUntraced, "");
inline constexpr auto kSetBoardCfg = arm::Arm(0x0010, 0x011C, 4, kUntraced, "", arm::Data(arm::In<1>, arm::In<2>, arm::In<3>));
// Mixes directions in one frame: word 1 carries the caller's selector out, and words 2 and 3 bring
// the answer back.
inline constexpr auto kGetBoardCfg = arm::Arm(0x0011, 0x011D, 4, kUntraced, "", arm::Data(arm::In<1>, arm::Out<2>, arm::Out<3>));
inline constexpr auto kUpdateSysFw = arm::Arm(0xF101, 0x0121, 2, kUntraced, "", arm::Data(arm::In<1>));
// Two answered words after word 0 make N 3.
inline constexpr auto kGetUpdateSysFwSts = arm::Arm(0xF102, 0x0122, 3, kUntraced, "", arm::Data(arm::Out<1>, arm::Out<2>));
inline constexpr auto kGetWaitRstTime = arm::Arm(0xF103, 0x0124, 2, kUntraced, "", arm::Data(arm::Out<1>));
inline constexpr auto kGetAxNum = arm::Arm(0xF124, 0x0126, 2, kUntraced, "", arm::Data(arm::Out<1>));
inline constexpr auto kSetAxNum = arm::Arm(0xF125, 0x0127, 2, kUntraced, "", arm::Data(arm::In<1>));
// The four factory calls share one identifier and one record.
inline constexpr const char* kFactoryText = "ZOR_GetFactoryCode(cardIndex=%d,&pCode);rtn = 0x%X\n\n";
// Traced with the getter's gate and text although it sends data, so a record alone does not tell
// which of the four calls was made.
inline constexpr auto kSetFactoryMac = arm::Arm(0xF002, 0x0128, 3, kGet, kFactoryText, arm::Data(arm::InWords<1, 2>),
                                    Show(Line<1>(kUChar, "pCode")));
// Differs from kSetFactoryMac in the command and in the direction of the same two words; a change
// of layout has to be made in both.
inline constexpr auto kGetFactoryMac = arm::Arm(0xF002, 0x0129, 3, kGet, kFactoryText, arm::Data(arm::OutWords<1, 2>),
                                    Show(Line<1>(kUChar, "pCode")));
// Sixteen bytes packed four to a word take 4 words, and word 0 makes N 5.
inline constexpr auto kSetFactoryCode = arm::Arm(0xF002, 0x012A, 5, kGet, kFactoryText, arm::Data(arm::InBytes<1, 16>),
                                     Show(Line<1>(kUChar, "pCode")));
// The caller's array must have room for all 16 bytes, which are answered as raw bytes with no
// terminator added by this row.
inline constexpr auto kGetFactoryCode = arm::Arm(0xF002, 0x012B, 5, kGet, kFactoryText, arm::Data(arm::OutBytes<1, 16>),
                                     Show(Line<1>(kUChar, "pCode")));

// The clock from the host's local time: year, month, day, hour, minute, second.
inline constexpr auto kSetCardClock = arm::Arm(0, 0x0117, 7, kUntraced, "",
                                               arm::Data(arm::In<1>, arm::In<2>, arm::In<3>, arm::In<4>, arm::In<5>, arm::In<6>));

}  // namespace zor::sys_rows
