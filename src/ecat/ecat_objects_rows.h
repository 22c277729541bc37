// Rows of the object, process-image and PDO calls: the motion processor's
// image and axis-object requests, and the trace sides of the exports, whose
// work is hand-written (ecat/ecat_objects.cpp).
#pragma once
#include "ecat/ecat_io_rows.h"
#include "ecat/ecat_master.h"
#include "request/dsp.h"
#include "zor/zor_ecat_io.h"

namespace zor::ecat_objects_rows {

using namespace zor::dsp;
using ecat_io_rows::kEcatGet;
using ecat_io_rows::kEcatSet;
// Describes, as compile-time constants, the requests for process images and axis objects and the
// trace output of the object exports. Two kinds of rows live here: the Dsp rows carry out an
// exchange but leave no trace (kUntraced, empty text), while the TraceOnly rows hold just an id, a
// call text and value lines. Both pick arguments by position with the card as 0, so the template
// numbers have to follow the parameter order of the caller. Image and object bytes cross the
// mailbox in 16-bit words, and HalfUpN turns the byte size into that word count.
inline constexpr TraceKind kUChar = TraceKind::UChar;

// Data of size bytes (argument I) travel as ceil(size / 2) words.
template <size_t I>
struct HalfUpN {
  // The count depends on the call's arguments alone, so the answer reader is accepted but not
  // used; this lets one type serve both request and answer lists.
  template <class Tup>
  static int64_t Get(const Tup& a, const AnswerReader* = nullptr) {
    // Widened first, so that n + 1 cannot overflow even for a size of INT32_MAX.
    const auto n = static_cast<int64_t>(std::get<I>(a));
    // 4 bytes give 5 / 2 = 2 words, 5 bytes give 6 / 2 = 3. The last word of an odd size spans one
    // byte more than the size, so the word buffer needs the rounded-up length. Zero or a negative
    // size moves no words.
    return n > 0 ? (n + 1) / 2 : 0;
  }
};

// (card, offset, size, area, u16* words)
template <class... X>
constexpr auto ImageRead(uint16_t cmd, X... extra) {
  // The size is sent in bytes as given, while the answer is taken in words: size 5 sends 5 and
  // reads 3 words into argument 4.
  return Dsp(0, cmd, kUntraced, "", Req(In<1>, In<2>, In<3>), Ans(Each<HalfUpN<2>, Col<4>>), extra...);
}
// (card, offset, size, const u16* words)
template <class... X>
constexpr auto ImageWrite(uint16_t cmd, X... extra) {
  // There is no area word here, so the data is argument 3, not 4 as in the read.
  return Dsp(0, cmd, kUntraced, "", Req(In<1>, In<2>, Each<HalfUpN<2>, Col<3>>), extra...);
}
inline constexpr auto kReadProcessImage = ImageRead(EcatDspCommand(kEcatMaster1, ecat_dsp::kReadImage));
// Takes its command from the same master record as the read, so the pair stays on one image.
inline constexpr auto kWriteProcessImage = ImageWrite(EcatDspCommand(kEcatMaster1, ecat_dsp::kWriteImage));
// The second master's image, on the second mailbox.
inline constexpr auto kHReadProcessImage = ImageRead(EcatDspCommand(kEcatMaster2, ecat_dsp::kReadImage), OnPro);
// The command of kEcatMaster2 and OnPro belong together: the first selects the code, the second
// the mailbox it goes to.
inline constexpr auto kHWriteProcessImage = ImageWrite(EcatDspCommand(kEcatMaster2, ecat_dsp::kWriteImage), OnPro);
// (card, axNo, index, size, u16* words); the size is not sent.
inline constexpr auto kReadAxObject = Dsp(0, 0x172, kUntraced, "", Req(In<1>, In<2>), Ans(Each<HalfUpN<3>, Col<4>>));
// As the size only sets the word count, it has to fit the object addressed by index: a 1-byte
// object still takes one whole word, a 4-byte object two.
inline constexpr auto kWriteAxObject = Dsp(0, 0x173, kUntraced, "", Req(In<1>, In<2>, Each<HalfUpN<3>, Col<4>>));

// ---- trace sides of the exports
inline constexpr auto kDataLine = Show(Line<3>(kUChar, "pData"));
// One position later than kDataLine, because subIndex comes before the data.
inline constexpr auto kPdoDataLine = Show(Line<4>(kUChar, "pData"));
// Argument 5, dataSize, has no line of its own, since the call text already prints it.
inline constexpr auto kSdoGetLines = Show(Line<4>(kUChar, "pData"), Line<6>(kULong, "pResultSize"),
                                          Line<7>(kULong, "pAbortCode"));
// Without a pResultSize the abort code moves up to argument 6; using the get lines here would read
// the wrong argument.
inline constexpr auto kSdoSetLines = Show(Line<4>(kUChar, "pData"), Line<6>(kULong, "pAbortCode"));

// kDataLine fits because ofs and data_size put pData at argument 3.
inline constexpr auto kGetEcatTxData =
    TraceOnly(0x1100, kEcatGet, "ZOR_GetEcatTxData(cardIndex=%d,ofs=%d,data_size=%d,&pData);rtn = 0x%X\n\n",
              kDataLine);
// Rx is the only area with a write row, in line with kWriteProcessImage, which sends no area.
inline constexpr auto kSetEcatRxData =
    TraceOnly(0x1101, kEcatSet, "ZOR_SetEcatRxData(cardIndex=%d,ofs=%d,data_size=%d,&pData);rtn = 0x%X\n\n",
              kDataLine);
inline constexpr auto kGetEcatRxData =
    TraceOnly(0x1102, kEcatGet, "ZOR_GetEcatRxData(cardIndex=%d,ofs=%d,data_size=%d,&pData);rtn = 0x%X\n\n",
              kDataLine);
inline constexpr auto kGetEcatSlavePdoData = TraceOnly(
    0x1104, kEcatGet, "ZOR_GetEcatSlavePdoData(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData);rtn = 0x%X\n\n",
    kPdoDataLine);
inline constexpr auto kSetEcatSlavePdoData = TraceOnly(
    0x1105, kEcatSet, "ZOR_SetEcatSlavePdoData(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData);rtn = 0x%X\n\n",
    kPdoDataLine);
// No size appears among the arguments: index 2 is followed directly by pData, so kDataLine fits
// here too.
inline constexpr auto kGetEcatAxPdoData = TraceOnly(
    0x1106, kEcatGet, "ZOR_GetEcatAxPdoData(cardIndex=%d,axNo=%d,index=%u,&pData);rtn = 0x%X\n\n", kDataLine);
inline constexpr auto kSetEcatAxPdoData = TraceOnly(
    0x1107, kEcatSet, "ZOR_SetEcatAxPdoData(cardIndex=%d,axNo=%d,index=%u,&pData);rtn = 0x%X\n\n", kDataLine);
// Has no Show part, so the located type, offset, length and direction do not appear in the trace.
inline constexpr auto kGetEcatSlavePdoEntry = TraceOnly(
    0x1108, kEcatGet, "ZOR_GetEcatSlavePdoEntry(cardIndex=%d,slave=%d,index=%u,subIndex=%u);rtn = 0x%X\n\n");
inline constexpr auto kGetEcatSlaveSdo =
    TraceOnly(0x1120, kEcatGet,
              "ZOR_GetEcatSlaveSdo(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData,dataSize=%lu,&pResultSize,"
              "&pAbortCode);rtn = 0x%X\n\n",
              kSdoGetLines);
inline constexpr auto kSetEcatSlaveSdo = TraceOnly(
    0x1121, kEcatSet,
    "ZOR_SetEcatSlaveSdo(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData,dataSize=%lu,&pAbortCode);rtn = 0x%X\n\n",
    kSdoSetLines);
// Shares the lines of the slave call, as the axis number takes the place of the slave number and
// the later positions stay the same.
inline constexpr auto kGetEcatAxSdo =
    TraceOnly(0x1122, kEcatGet,
              "ZOR_GetEcatAxSdo(cardIndex=%d,axNo=%d,index=%u,subIndex=%u,&pData,dataSize=%lu,&pResultSize,"
              "&pAbortCode);rtn = 0x%X\n\n",
              kSdoGetLines);
inline constexpr auto kSetEcatAxSdo = TraceOnly(
    0x1123, kEcatSet,
    "ZOR_SetEcatAxSdo(cardIndex=%d,axNo=%d,index=%u,subIndex=%u,&pData,dataSize=%lu,&pAbortCode);rtn = 0x%X\n\n",
    kSdoSetLines);
inline constexpr auto kGetEcatAxStation =
    TraceOnly(0x1300, kEcatGet, "ZOR_GetEcatAxStation(cardIndex=%d,axNo=%d,&pSlave,&pSlotIndex);rtn = 0x%X\n\n",
              Show(Line<2>(kInt, "pSlave"), Line<3>(kInt, "pSlotIndex")));
inline constexpr auto kGetEcatSlaveAxChn =
    TraceOnly(0x1301, kEcatGet, "ZOR_GetEcatSlaveAxChn(cardIndex=%d,slave=%d,slotIndex=%d,&pAxChn);rtn = 0x%X\n\n",
              Show(Line<3>(kInt, "pAxChn")));
// Only the alias's low 16 bits are shown.
inline constexpr auto kGetEcatAliasSlaveAxChn = TraceOnly(
    0x1320, kEcatGet, "ZOR_GetEcatAliasSlaveAxChn(cardIndex=%d,aliasNo=%u,slotIndex=%d,&pAxChn);rtn = 0x%X\n\n",
    Show(Line<3>(kInt, "pAxChn")), TextArgs([](const auto& a) {
      // Alias 70000 is shown as 70000 - 65536 = 4464. The tuple supplies the text's placeholders
      // in order, without the result code.
      return std::tuple{std::get<0>(a), static_cast<uint16_t>(std::get<1>(a)), std::get<2>(a)};
    }));
// The alias as the 32-bit unsigned number it is.
inline constexpr auto kGetEcatAliasSlaveStation = TraceOnly(
    0x1321, kEcatGet, "ZOR_GetEcatAliasSlaveStation(cardIndex=%d,aliasNo=%lu,&pCfgStation,&pPhyStation);rtn = 0x%X\n\n",
    Show(Line<2>(kInt, "pCfgStation"), Line<3>(kInt, "pPhyStation")),
    TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), static_cast<uint32_t>(std::get<1>(a))}; }));
// The alias is a single argument in the slave's place, so kSdoGetLines applies unchanged.
inline constexpr auto kGetEcatAliasSdo =
    TraceOnly(0x1322, kEcatGet,
              "ZOR_GetEcatAliasSdo(cardIndex=%d,aliasNo=%ld,index=%u,subIndex=%u,&pData,dataSize=%lu,&pResultSize,"
              "&pAbortCode);rtn = 0x%X\n\n",
              kSdoGetLines);
inline constexpr auto kSetEcatAliasSdo = TraceOnly(
    0x1323, kEcatSet,
    "ZOR_SetEcatAliasSdo(cardIndex=%d,aliasNo=%ld,index=%u,subIndex=%u,&pData,dataSize=%lu,&pAbortCode);"
    "rtn = 0x%X\n\n",
    Show(Line<4>(kInt, "pData"), Line<6>(kULong, "pAbortCode")));

}  // namespace zor::ecat_objects_rows
