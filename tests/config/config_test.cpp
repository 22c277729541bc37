// The system-configuration file: what a file sends to the card and in which
// order, what stops the sequence, and the files and texts that are refused.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "config/sys_config.h"
#include "platform/exe_dir.h"
#include "trace_session.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

namespace fs = std::filesystem;

// Hardware-configuration bits of the card: EtherCAT master (bit 0), local board (bit 2).
constexpr uint32_t kBitsEcatAndLocal = 0x5, kBitsEcatOnly = 0x1, kBitsLocalOnly = 0x4, kBitsNone = 0;

// Several entries are here to be sorted out by the reader: the encoder directions stand out of
// order, axes 64 and -1 lie outside the 64 that exist, and 20 has blanks around it. emgMode,
// DiInverse, homeFltTime, loaclEncSrc and the direction with id 3 lead to no request, as the exact
// comparison in the first test shows.
const char* const kExample = R"(<?xml version="1.0" encoding="utf-8"?>
<CardConfig>
  <System>
    <SysPara>
      <emgMode>1</emgMode>
      <emgFilter>5</emgFilter>
      <emgTrigLevelInv>1</emgTrigLevelInv>
    </SysPara>
  </System>
  <Signal>
    <EcatSignal><DiInverse><data>1</data></DiInverse></EcatSignal>
    <LocalSignal>
      <DiFilterTime> 20 </DiFilterTime>
      <homeFltTime>3</homeFltTime>
      <LocalEncDirs>
        <LocalEncDir id="0">1</LocalEncDir>
        <LocalEncDir id="2">1</LocalEncDir>
        <LocalEncDir id="1">0</LocalEncDir>
        <LocalEncDir id="3">1</LocalEncDir>
      </LocalEncDirs>
    </LocalSignal>
  </Signal>
  <Axises>
    <Axis id="0">
      <MotionPara>
        <bgVel>0</bgVel><maxVel>500.5</maxVel><maxAcc>10</maxAcc><maxDec>10</maxDec>
        <maxJerk>1e3</maxJerk><stopDec>20</stopDec><eStopDec>100</eStopDec>
      </MotionPara>
      <BindCfg><axType>1</axType><outputChn>4</outputChn><loaclEncSrc>2</loaclEncSrc></BindCfg>
      <AttrPara>
        <arrivalBand>-2</arrivalBand><arrivalTime>40</arrivalTime><errorLmt>70000</errorLmt>
        <softPosLimitPos>100000</softPosLimitPos><softNegLimitPos>-100000</softNegLimitPos>
      </AttrPara>
      <SafePara><alarmEn>1</alarmEn><softLmtEn>0</softLmtEn><hwLmtEn>1</hwLmtEn><errorLmtEn>-1</errorLmtEn></SafePara>
      <EmgLmtTime>50</EmgLmtTime>
    </Axis>
    <Axis id="1">
      <BindCfg><axType>1</axType><outputChn>5</outputChn></BindCfg>
    </Axis>
    <Axis id="64"><EmgLmtTime>7</EmgLmtTime></Axis>
    <Axis id="-1"><EmgLmtTime>7</EmgLmtTime></Axis>
  </Axises>
</CardConfig>
)";

class ConfigTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    // Process number and test name together keep tests that run at the same time in separate
    // processes out of each other's files.
    dir_ = fs::temp_directory_path() / ("zor-config-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // The base class has to be set up first, since this scripts its card. The default is a card
    // with both hardware bits, a working board and three axes, one more than the example
    // describes.
    Card(kBitsEcatAndLocal, 2, 3);
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    fs::remove_all(dir_, ec);
    CardFixture::TearDown();
  }
  // A card with these hardware bits, board state and axis count.
  void Card(uint32_t bits, uint16_t boardState, uint16_t axes) {
    ScriptArm(0x0109, 0, {1000, bits});
    // State 2 is the one in which the download goes on; the hardware cases below use 1 for a board
    // that stops it.
    ScriptDsp(0x401, 0, {boardState});
    ScriptDsp(0x0030, 0, {axes});
  }
  std::string File(const std::string& text, const char* name = "config.xml") {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the path is returned. Binary mode keeps the bytes of the non-text files unchanged.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::vector<uint16_t> Commands() {
    std::vector<uint16_t> c;
    // Only the command word is kept, for tests that care about the order of the requests and not
    // their contents.
    for (const auto& r : DspRequests()) c.push_back(r.at(0));
    return c;
  }

  fs::path dir_;
};

Words Axis(uint16_t command, uint16_t ax) { return Words(command).u16(ax); }

// The five requests of one axis in the order they must be sent. Default-made arguments stand for
// settings the file leaves out, which are sent as zeros and not skipped.
std::vector<std::vector<uint16_t>> AxisRequests(uint16_t ax, const TMtPara& mt, uint16_t axType, uint16_t chn,
                                                const TAxAttriPara& at, const TAxCheckEn& en, uint16_t emg) {
  // The order in a request is not that of the struct: the example's attributes are given as band,
  // time, error limit and soft limits, but 0x510 sends the two soft limits first.
  return {Axis(0x502, ax).f64(mt.bgVel).f64(mt.maxVel).f64(mt.maxAcc).f64(mt.maxDec).f64(mt.maxJerk).f64(mt.stopDec)
              .f64(mt.eStopDec),
          Axis(0x506, ax).u16(axType).u16(chn),
          Axis(0x510, ax).i32(at.softPosLimitPos).i32(at.softNegLimitPos).i16(at.arrivalBand).u16(at.arrivalTime)
              .i32(at.errorLmt),
          Axis(0x520, ax).i16(en.alarmEn).i16(en.softLmtEn).i16(en.hwLmtEn).i16(en.errorLmtEn), Axis(0x528, ax).u16(emg)};
}

TEST_F(ConfigTest, TheExampleSendsTheWholeSequence) {
  // The temporary path lives until the end of this full expression, so the pointer stays valid
  // throughout the call.
  ASSERT_EQ(ZOR_DownLoadSystemConfig(0, File(kExample).c_str()), 0u);
  // The board's state is asked before its settings and the axis count before the axes. The encoder
  // directions go out by index, 0, 1, 2, although the file lists them as 0, 2, 1.
  Requests expected = {Words(0x0003).u16(5), Words(0x0005).u16(1), Words(0x401), Words(0x410).u16(20),
                       Words(0x432).u16(0).u16(1).u16(1), Words(0x432).u16(1).u16(1).u16(0),
                       Words(0x432).u16(2).u16(1).u16(1), Words(0x0030).u16(31)};
  const auto add = [&](const std::vector<std::vector<uint16_t>>& r) { expected.insert(expected.end(), r.begin(), r.end()); };
  add(AxisRequests(0, {0, 500.5, 10, 10, 1000, 20, 100}, 1, 4, {-2, 40, 70000, 100000, -100000}, {1, 0, 1, -1}, 50));
  // With content but no EmgLmtTime: 100.  Not in the file at all: zeros.
  add(AxisRequests(1, {}, 1, 5, {}, {}, 100));
  // The card reports three axes, so the third is written too, although the file says nothing about
  // it.
  add(AxisRequests(2, {}, 0, 0, {}, {}, 0));
  EXPECT_EQ(DspRequests(), expected);
  const auto arm = ArmRequests();
  // The hardware bits are read once for the whole download.
  ASSERT_EQ(arm.size(), 1u);
  EXPECT_EQ(arm[0].command, 0x0109u);
  // The process keeps the file's values.
  const SysConfigImage image = SysConfigLastImage();
  EXPECT_EQ(image.axis[0].emgLmtTime, 50);
  // Axes 64 and -1 carry a 7 in the file. A 0 here shows that an id out of range is dropped and
  // not moved to the last axis.
  EXPECT_EQ(image.axis[63].emgLmtTime, 0);
}

struct HwCase {
  const char* name;
  uint32_t bits;
  uint16_t boardState, axes;
  ApiRtn rtn;
  std::vector<uint16_t> commands;
};

TEST_F(ConfigTest, WhatIsAppliedFollowsTheHardware) {
  std::vector<uint16_t> oneAxis = {0x502, 0x506, 0x510, 0x520, 0x528};
  std::vector<uint16_t> sixtyFour;
  // The file format holds 64 axes, so a card that reports 100 still gets 64 sets of five requests.
  for (int k = 0; k < 64; ++k) sixtyFour.insert(sixtyFour.end(), oneAxis.begin(), oneAxis.end());
  // The first list is taken by value and extended, so the named lists can be used again in several
  // rows.
  const auto cat = [](std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<uint16_t> board = {0x0003, 0x0005, 0x401, 0x410, 0x432, 0x432, 0x432};
  // The two emergency settings go out whatever the hardware. The local bit brings the board's
  // requests and the EtherCAT bit those of the axes. A board that is not working ends the sequence
  // right after its state is asked, so the axes get nothing even though the EtherCAT bit is set.
  const std::vector<HwCase> cases = {
      {"EtherCAT only", kBitsEcatOnly, 2, 1, 0, cat({0x0003, 0x0005, 0x0030}, oneAxis)},
      {"local board only", kBitsLocalOnly, 2, 1, 0, board},
      {"nothing", kBitsNone, 2, 1, 0, {0x0003, 0x0005}},
      {"board not working", kBitsEcatAndLocal, 1, 1, 0x01020600u, {0x0003, 0x0005, 0x401}},
      {"100 axes", kBitsEcatAndLocal, 2, 100, 0, cat(cat(board, {0x0030}), sixtyFour)},
      {"no axes", kBitsEcatAndLocal, 2, 0, 0, cat(board, {0x0030})},
  };
  const std::string path = File(kExample);
  for (const HwCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row scripts all three answers again, so nothing of the previous card remains.
    Card(c.bits, c.boardState, c.axes);
    ClearRecords();
    EXPECT_EQ(ZOR_DownLoadSystemConfig(0, path.c_str()), c.rtn);
    EXPECT_EQ(Commands(), c.commands);
  }
}

// No rollback: what came before the failure stays applied.
TEST_F(ConfigTest, AFailingSetterEndsTheSequence) {
  // The word after the command is the axis, so 0x520 fails for axis 3 and succeeds for the others.
  Sim().OnDsp(0x520, [](const sim::DspRequest& r) { return sim::DspAnswer{r.words[1] == 3 ? 0x1234u : 0u, {}}; });
  Card(kBitsEcatOnly, 2, 8);
  EXPECT_EQ(ZOR_DownLoadSystemConfig(0, File(kExample).c_str()), 0x01021234u);
  const auto sent = DspRequests();
  // With no local board there are two emergency settings and the axis count, then five requests
  // for each of axes 0 to 2 and four for axis 3, 22 in all. Its 0x528 and axes 4 to 7 are never
  // reached.
  ASSERT_EQ(sent.size(), 3u + 3 * 5 + 4);
  // Axis 3 is not in the file, so the failing request carries zeros.
  EXPECT_EQ(sent.back(), Axis(0x520, 3).u16(0).u16(0).u16(0).u16(0).vec());

  // An emergency setter failing stops before anything else.
  ClearRecords();
  ScriptDsp(0x0005, 0x8);
  EXPECT_EQ(ZOR_DownLoadSystemConfig(0, File(kExample).c_str()), 0x01020008u);
  EXPECT_EQ(Commands(), (std::vector<uint16_t>{0x0003, 0x0005}));
  EXPECT_TRUE(ArmRequests().empty());  // the hardware is not even asked for
}

TEST_F(ConfigTest, CallErrors) {
  const std::string good = File(kExample);
  const std::string folder = (dir_ / "folder").string();
  fs::create_directory(folder);
  const std::string fifo = (dir_ / "fifo").string();
  // Opening a fifo for reading normally waits for a writer, and none comes here. The call has to
  // turn it down without waiting, or the test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Apart from its size this is a well-formed file with the right root, so its error can come from
  // nothing else.
  const std::string big = File(std::string("<CardConfig>") + std::string(2u << 20, ' ') + "</CardConfig>", "big.xml");
  // The length is given because the bytes include zeros; built from the literal alone, the string
  // would end at the first one.
  const std::string gzip = File(std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xb3\x71\x4e\x2c\x4a", 15), "c.gz");
  // This is well-formed XML, yet it gets the same error as a file that is no XML at all.
  const std::string wrongRoot = File("<Config><System/></Config>", "root.xml");
  // The low half tells the kinds apart: 0x8100 for a path that cannot be opened as a regular file,
  // 0x8104 for too much data, 0x8103 for contents that are refused. The card rows use a good file,
  // so the card number is the one thing wrong with them.
  const struct {
    const char* name;
    int16_t card;
    const char* path;
    ApiRtn rtn;
  } cases[] = {
      {"null path", 0, nullptr, 0x01020009u},
      {"missing file", 0, "/nonexistent/zor-config.xml", 0x01028100u},
      {"standard input is no file name", 0, "-", 0x01028100u},
      {"directory", 0, folder.c_str(), 0x01028100u},
      {"fifo", 0, fifo.c_str(), 0x01028100u},
      {"2 MiB", 0, big.c_str(), 0x01028104u},
      {"gzip", 0, gzip.c_str(), 0x01028103u},
      {"root other than CardConfig", 0, wrongRoot.c_str(), 0x01028103u},
      {"card 4", 4, good.c_str(), 0x01020021u},
      {"card -1", -1, good.c_str(), 0x01020021u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZOR_DownLoadSystemConfig(c.card, c.path), c.rtn);
  }
  // Checked after all the rows, so one request from any of them is enough to fail.
  EXPECT_TRUE(DspRequests().empty());
  EXPECT_TRUE(ArmRequests().empty());
}

// A bare name is the file in the current directory, never one of the same
// name beside the executable.
TEST_F(ConfigTest, ABareNameIsOpenedInTheCurrentDirectory) {
  const std::string name = "zor-config-" + std::to_string(::getpid()) + ".xml";
  File(kExample, name.c_str());
  const fs::path besideExe = fs::path(platform::ExecutableDir()) / name;
  // The decoy has the wrong root: opened by mistake, it would turn the expected 0 into a parse
  // error.
  std::ofstream(besideExe, std::ios::binary) << "<Config/>";
  const fs::path cwd = fs::current_path();
  // The current directory belongs to the whole process. It is restored before the first check, so
  // that a failed check cannot leave later tests in a directory that TearDown removes.
  fs::current_path(dir_);
  const ApiRtn rtn = ZOR_DownLoadSystemConfig(0, name.c_str());
  fs::current_path(cwd);
  fs::remove(besideExe);
  EXPECT_EQ(rtn, 0u);
  const Requests sent = DspRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), Words(0x0003).u16(5).vec());  // the file's emergency filter
}

// Texts that parse, and what they give; texts that are refused.
TEST(ConfigText, NumbersAreCheckedAndEntitiesNeverDeclared) {
  const auto axis0 = [](const std::string& inner) {
    return "<CardConfig><Axises><Axis id=\"0\">" + inner + "</Axis></Axises></CardConfig>";
  };
  // One image serves several parses in a row, so each parse has to clear what the one before left
  // in it.
  SysConfigImage img;
  // Line breaks, blanks and a single plus sign are accepted around the largest value a 16-bit
  // field can hold.
  const std::string spaced = axis0("<EmgLmtTime>\n  +65535\n</EmgLmtTime>");
  ASSERT_EQ(SysConfigParseText(spaced.data(), spaced.size(), &img), 0);
  EXPECT_EQ(img.axis[0].emgLmtTime, 65535);
  // An element with nothing inside counts as absent and gives 0. A single blank already counts as
  // content, and then the missing EmgLmtTime becomes 100. The 0 also shows that the 65535 of the
  // parse before is gone.
  const std::string empty = "<CardConfig><Axises><Axis id=\"0\"/><Axis id=\"1\"> </Axis></Axises></CardConfig>";
  ASSERT_EQ(SysConfigParseText(empty.data(), empty.size(), &img), 0);
  EXPECT_EQ(img.axis[0].emgLmtTime, 0);
  EXPECT_EQ(img.axis[1].emgLmtTime, 100);

  // Each level repeats the one below eight times: 10 characters become 80, then 640, then 5120 for
  // the one reference in the file.
  const std::string laughs =
      "<?xml version=\"1.0\"?><!DOCTYPE CardConfig [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
      "<CardConfig><System><SysPara><emgFilter>&d;</emgFilter></SysPara></System></CardConfig>";
  // If the entity were resolved, the contents of a local file would end up in the field.
  const std::string external =
      "<?xml version=\"1.0\"?><!DOCTYPE CardConfig [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
      "<CardConfig><System><SysPara><emgFilter>&x;</emgFilter></SysPara></System></CardConfig>";
  // In UTF-16 a zero byte follows each ASCII character, so a search of the raw bytes for the ASCII
  // word DOCTYPE finds nothing. The entity is declared but never used, so the declaration alone
  // has to be enough for a refusal.
  const std::string utf16Doctype = [] {
    const std::string ascii = "<!DOCTYPE CardConfig [<!ENTITY a \"1\">]><CardConfig/>";
    std::string s = "\xFF\xFE";
    // The braces make a string of two characters; with parentheses the first would be taken as a
    // repeat count.
    for (char ch : ascii) s += std::string{ch, '\0'};
    return s;
  }();
  // Several numbers lie just past their field: 65536 for 16 bits unsigned, 32768 for 16 bits
  // signed, 2147483648 for 32 bits signed, and 1e400 beyond what a double holds. The others test
  // trailing letters, a hexadecimal prefix, a decimal comma, ids that are no usable number, and
  // texts that break off or are empty.
  const std::vector<std::string> refused = {
      axis0("<EmgLmtTime>65536</EmgLmtTime>"),
      axis0("<EmgLmtTime>-1</EmgLmtTime>"),
      axis0("<EmgLmtTime>12abc</EmgLmtTime>"),
      axis0("<EmgLmtTime>0x10</EmgLmtTime>"),
      axis0("<EmgLmtTime>++1</EmgLmtTime>"),
      axis0("<SafePara><alarmEn>32768</alarmEn></SafePara>"),
      axis0("<AttrPara><errorLmt>2147483648</errorLmt></AttrPara>"),
      axis0("<MotionPara><maxVel>1e400</maxVel></MotionPara>"),
      axis0("<MotionPara><maxVel>nan</maxVel></MotionPara>"),
      axis0("<MotionPara><maxVel>1,5</maxVel></MotionPara>"),
      "<CardConfig><Axises><Axis id=\"one\"><EmgLmtTime>1</EmgLmtTime></Axis></Axises></CardConfig>",
      "<CardConfig><Axises><Axis id=\"99999999999999999999\"/></Axises></CardConfig>",
      "<CardConfig><System>",
      "",
      laughs,
      external,
      utf16Doctype,
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    // A value no refused text could give, so the 0 expected below must come from the parser
    // clearing the image.
    img.emgFilter = 9;
    EXPECT_EQ(SysConfigParseText(text.data(), text.size(), &img), ERR_XML_PARSE);
    EXPECT_EQ(img.emgFilter, 0);  // nothing of a refused file is kept
  }
}

// A sign is one sign: a doubled one is a malformed number, in every kind of
// field, as it stands or among blanks.
TEST(ConfigText, ADoubledSignIsRefused) {
  // One row for each kind of number: a 16-bit integer, a 32-bit integer, a floating-point value
  // and the id attribute. In the last row the number picks the axis, so finding the 5 in axis 5
  // shows that the id was read correctly.
  const struct {
    const char* element;  // %s: the number
    int16_t (*value)(const SysConfigImage&);
  } fields[] = {
      {"<Axises><Axis id=\"0\"><AttrPara><arrivalBand>%s</arrivalBand></AttrPara></Axis></Axises>",
       [](const SysConfigImage& i) { return i.axis[0].attriPara.arrivalBand; }},
      {"<Axises><Axis id=\"0\"><AttrPara><errorLmt>%s</errorLmt></AttrPara></Axis></Axises>",
       [](const SysConfigImage& i) { return static_cast<int16_t>(i.axis[0].attriPara.errorLmt); }},
      {"<Axises><Axis id=\"0\"><MotionPara><maxVel>%s</maxVel></MotionPara></Axis></Axises>",
       [](const SysConfigImage& i) { return static_cast<int16_t>(i.axis[0].mtPara.maxVel); }},
      {"<Axises><Axis id=\"%s\"><EmgLmtTime>5</EmgLmtTime></Axis></Axises>",
       [](const SysConfigImage& i) { return static_cast<int16_t>(i.axis[5].emgLmtTime); }},
  };
  const auto file = [](const char* element, const std::string& number) {
    char body[256];
    // The element text is itself the format, so it must contain exactly one %s and no other
    // percent sign.
    std::snprintf(body, sizeof body, element, number.c_str());
    return std::string("<CardConfig>") + body + "</CardConfig>";
  };
  SysConfigImage img;
  for (const auto& f : fields) {
    // Blanks around the number or between the signs must not hide the second sign, nor may a
    // fraction or an exponent after it.
    for (const char* doubled : {"+-5", "-+5", "--5", "++5", " +-5 ", "+ -5", "+-5.0", "-+5e0"}) {
      const std::string text = file(f.element, doubled);
      SCOPED_TRACE(text);
      EXPECT_EQ(SysConfigParseText(text.data(), text.size(), &img), ERR_XML_PARSE);
    }
    for (const char* single : {"+5", "5", " +5 "}) {
      const std::string text = file(f.element, single);
      SCOPED_TRACE(text);
      ASSERT_EQ(SysConfigParseText(text.data(), text.size(), &img), 0);
      EXPECT_EQ(f.value(img), 5);
    }
  }
}

// Text of one start tag: <name followed by attributes from attr(k), k = 0, 1,
// ... while the whole file stays within the limit, then rest.
std::string FileOfAttributes(const std::string& head, const std::function<std::string(int)>& attr,
                             const std::string& rest) {
  std::string text = head;
  // The size limit is the sole way out, so attr must never return an empty string, or the loop
  // would not end.
  for (int k = 0;; ++k) {
    const std::string a = attr(k);
    // Room for rest is counted before each piece is added. The finished text stays within the
    // limit, so a refusal is due to its contents and not its size.
    if (text.size() + a.size() + rest.size() > kSysConfigMaxBytes) break;
    text += a;
  }
  return text + rest;
}

// What the reader's schema can hold is a handful of attributes on an
// element and of namespaces in scope; a file of 1 MiB made of more is
// refused, fast, whatever its shape.  A file within those bounds is read.
TEST(ConfigText, AFileOfManyAttributesOrNamespacesIsRefusedFast) {
  // A char before the number: GCC 12 at -O3 warns falsely on a one-letter literal.
  const auto name = [](int k) { return 'a' + std::to_string(k); };
  // The 200 elements stay open, so every <p:a/> added later is read with 200 * 8 = 1600 inner
  // declarations in scope, while its own prefix is declared outermost of all.
  std::string nested = "<CardConfig xmlns:p=\"u\">";
  for (int depth = 0; depth < 200; ++depth) {
    nested += "<e";
    for (int k = 0; k < 8; ++k) nested += " xmlns:q" + std::to_string(k) + "=\"u" + std::to_string(k) + "\"";
    nested += ">";
  }
  // The second row puts a > inside each quoted value, which XML allows, so a count that took the
  // first > as the end of the tag would miss the rest. The last row is one past the bound: the id
  // and a1 to a16 make 17.
  const struct {
    const char* name;
    std::string text;
  } refused[] = {
      {"attributes on the root",
       FileOfAttributes("<CardConfig", [&](int k) { return ' ' + name(k) + "=\"\""; }, "/>")},
      {"attributes on an element of another name",
       FileOfAttributes("<CardConfig><Other", [&](int k) { return ' ' + name(k) + "='>'"; }, "/></CardConfig>")},
      {"namespaced attributes",
       FileOfAttributes("<CardConfig xmlns:p=\"u\"><System p:x=\"\"", [&](int k) { return " p:" + name(k) + "=\"\""; },
                        "/></CardConfig>")},
      {"namespace declarations",
       FileOfAttributes("<CardConfig", [&](int k) { return " xmlns:" + name(k) + "=\"u\""; }, "/>")},
      {"namespaces in scope of many elements",
       FileOfAttributes(nested, [](int) { return std::string("<p:a/>"); }, "")},
      {"17 attributes", "<CardConfig><Axises><Axis id=\"0\" a1=\"\" a2=\"\" a3=\"\" a4=\"\" a5=\"\" a6=\"\" "
                        "a7=\"\" a8=\"\" a9=\"\" a10=\"\" a11=\"\" a12=\"\" a13=\"\" a14=\"\" a15=\"\" a16=\"\"/>"
                        "</Axises></CardConfig>"},
  };
  SysConfigImage img;
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.text.size(), kSysConfigMaxBytes);
    // XML forbids repeated attribute names, and comparing each name with all earlier ones grows
    // with the square of their number. The time is therefore checked as well as the result, on a
    // clock that cannot be set back.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SysConfigParseText(c.text.data(), c.text.size(), &img), ERR_XML_PARSE);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }

  // 16 attributes, namespace declarations among them, 16 namespaces in scope.
  std::string allowed = "<CardConfig xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xsi:noNamespaceSchemaLocation=\"card.xsd\" version=\"2\"><Axises>";
  // Each Grp adds one namespace inside the last, and with xsi from the root that makes exactly 16
  // in scope at the innermost element.
  for (int k = 0; k < 15; ++k) allowed += "<Grp xmlns:g" + std::to_string(k) + "=\"u\">";
  // The id and a1 to a15 make exactly 16 attributes, one fewer than the refused row above.
  allowed += "<Axis id=\"7\" a1=\"\" a2=\"\" a3=\"\" a4=\"\" a5=\"\" a6=\"\" a7=\"\" a8=\"\" a9=\"\" a10=\"\" "
             "a11=\"\" a12=\"\" a13=\"\" a14=\"\" a15=\"\"><EmgLmtTime>9</EmgLmtTime></Axis>";
  for (int k = 0; k < 15; ++k) allowed += "</Grp>";
  // This axis stands after the groups are closed, directly under Axises, and is the one whose
  // value must be read.
  allowed += "<Axis id=\"3\"><EmgLmtTime>4</EmgLmtTime></Axis></Axises></CardConfig>";
  ASSERT_EQ(SysConfigParseText(allowed.data(), allowed.size(), &img), 0);
  EXPECT_EQ(img.axis[3].emgLmtTime, 4);  // the Axis under the Grp elements is not the schema's
}

// A file in a broken encoding is refused, and the parser prints nothing.
TEST(ConfigText, ABrokenEncodingIsRefusedSilently) {
  // The text contains zero bytes, so its length is given: 39 for the declaration, 12 for the
  // opening tag, 4 for the broken bytes and 13 for the closing tag make 68.
  const std::string text("<?xml version=\"1.0\" encoding=\"EUC-JP\"?><CardConfig>\x8f\0\0\0</CardConfig>", 68);
  SysConfigImage img;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(SysConfigParseText(text.data(), text.size(), &img), ERR_XML_PARSE);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ConfigTest, TraceShowsThePath) {
  TraceSession trace;
  TraceMonitor& monitor = trace.monitor;
  const std::string path = File(kExample);
  ZOR_DownLoadSystemConfig(0, path.c_str());
  ZOR_DownLoadSystemConfig(0, nullptr);
  // Both calls have to be taken in by the monitor before its texts are compared.
  monitor.Drain();
  // A path that was given is shown on a line of its own before the call, and a null one gets no
  // such line. The trace prints the bare error: 0x9 here, where the caller receives 0x01020009.
  EXPECT_EQ(monitor.Texts(),
            (std::vector<std::string>{"[2024-3-7]9:5:2:45  pathName = " + path +
                                          ";\nZOR_DownLoadSystemConfig(cardIndex=0,&pathName);rtn = 0x0\n\n",
                                      "ERROR  [2024-3-7]9:5:2:45  ZOR_DownLoadSystemConfig(cardIndex=0,&pathName);"
                                      "rtn = 0x9\n\n"}));
}

}  // namespace
}  // namespace zor::test
