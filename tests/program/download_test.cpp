// Download of compiled programs and lookups in their symbol files, against
// the virtual card's program processor.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "program_card.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

namespace fs = std::filesystem;


class Download : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zor-dl-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directory(dir_);
  }
  void TearDown() override {
    // With an error code, a failed cleanup doesn't throw, and the base fixture is still torn down.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    CardFixture::TearDown();
  }
  // Compiles source as dir/name.txt; the image's path.
  std::string Compile(const std::string& source, const std::string& name = "prog") {
    const std::string src = (dir_ / (name + ".txt")).string();
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before the compiler opens the file.
    std::ofstream(src, std::ios::binary) << source;
    TWrongInfo info{};
    const ApiRtn rc = ZOR_Compile(src.c_str(), &info);
    // Message and line pointers may be null and are checked before they are printed.
    EXPECT_EQ(rc, 0u) << (info.pMessage ? info.pMessage : "") << " line " << (info.pLine ? *info.pLine : 0);
    return (dir_ / (name + ".bin")).string();
  }
  static std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string Image(const std::vector<uint16_t>& words) {
    std::string s;
    // Low byte first, as the images are stored: 0x8001 becomes 01 80.
    for (uint16_t w : words) s += static_cast<char>(w & 0xFF), s += static_cast<char>(w >> 8);
    return s;
  }
  fs::path dir_;
};

const char* const kDelayProgram = "void main()\n{\nPlc_Delay(10);\n}\n";

TEST_F(Download, SendsTheImageInstructionByInstruction) {
  const std::string bin = Compile(kDelayProgram);
  ASSERT_EQ(ZOR_Download(card(), bin.c_str()), 0u);
  // 0x8000 begins the download, and 0x8001 carries index 1 and return type 6 of the function. The
  // single instruction then takes two 0x8002 requests: one marked 1 with its code words 0x0020 and
  // 10, and one marked 2 with 0.
  EXPECT_EQ(DspRequests(), (Requests{{0x8000}, {0x8001, 1, 6}, {0x8002, 1, 0x0020, 10}, {0x8002, 2, 0}}));
  uint16_t id = 0;
  ASSERT_EQ(ZOR_GetFunId(card(), "main", &id), 0u);
  EXPECT_EQ(id, 1);
  // A name has to match in full: a prefix, a trailing space, other case and the empty name all
  // miss.
  for (const char* name : {"mai", "main ", "Main", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ZOR_GetFunId(card(), name, &id), Rtn(0xB002, ERR_PROG_NOT_FOUND));
  }
  EXPECT_EQ(ZOR_GetFunId(1, "main", &id), Rtn(0xB002, ERR_PROG_NO_DATA));  // another card has none
}

TEST_F(Download, VariablesByNameInTheirSection) {
  const std::string bin = Compile(
      "double d[3];\nint a;\nTJogPrm j;\n"
      "int f(int p)\n{\nint k;\nk = p;\nreturn k;\n}\n"
      "void main()\n{\nint x;\nx = a;\nPlc_Delay(10);\n}\n");
  ASSERT_EQ(ZOR_Download(card(), bin.c_str()), 0u);
  struct Case {
    const char* fn;
    const char* var;
    uint16_t code, id, type;
  };
  // Ids run through the globals element by element: d takes 0 to 2, a is 3 and j.dec is 5. Each
  // function starts again at 0, so x in main and p in f are both 0, and k follows with 1. Type 1
  // is int, 2 is double. Both null and "" as the function select the globals.
  const Case cases[] = {
      {"", "d", ERR_PROG_NOT_FOUND, 0, 0},  // an array only by its elements
      {"", "d[0]", 0, 0, 2},
      {nullptr, "d[2]", 0, 2, 2},
      {nullptr, "a", 0, 3, 1},
      {"", "j.dec", 0, 5, 2},
      {"", "j", ERR_PROG_NOT_FOUND, 0, 0},
      {"main", "x", 0, 0, 1},
      {"main", "a", ERR_PROG_NOT_FOUND, 0, 0},  // a global is not in a function's section
      {"f", "p", 0, 0, 1},
      {"f", "k", 0, 1, 1},
      {"f", "x", ERR_PROG_NOT_FOUND, 0, 0},
      {"g", "x", ERR_PROG_NOT_FOUND, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fn ? c.fn : "null") + " " + c.var);
    // Marker values: after a failed lookup the id must still be 0xEEEE, so the call may not write
    // it before it has found the entry.
    TVarInfo info{0xEEEE, 0xEEEE, "old"};
    const ApiRtn rc = ZOR_GetVarId(card(), c.fn, c.var, &info);
    if (c.code != 0) {
      EXPECT_EQ(rc, Rtn(0xB003, c.code));
      EXPECT_EQ(info.id, 0xEEEE);
      continue;
    }
    ASSERT_EQ(rc, 0u);
    EXPECT_EQ(info.id, c.id);
    EXPECT_EQ(info.dataType, c.type);
    EXPECT_STREQ(info.name, c.var);
  }
  // A name no entry of the format can hold.
  const std::string longName(200, 'a');
  TVarInfo info{};
  EXPECT_EQ(ZOR_GetVarId(card(), "", longName.c_str(), &info), Rtn(0xB003, ERR_PROG_NOT_FOUND));
  EXPECT_EQ(ZOR_GetVarId(card(), longName.c_str(), "x", &info), Rtn(0xB003, ERR_PROG_NOT_FOUND));
}

// A function's source path can be longer than any line buffer: the entry
// is still one line, and nothing after character 127 of it reads as a
// section header.
TEST_F(Download, LongSourcePathsStayOneEntry) {
  // Length of the entry up to the slash after the test's folder. With a folder path of 30
  // characters that is 7 + 30 + 1 = 38.
  const size_t head = std::string("main=1,").size() + dir_.string().size() + 1;
  // Keeps the subtraction below from wrapping around, as size_t has no negative values.
  ASSERT_LT(head, 127u);
  // The filler puts the bracket exactly at offset 127 of the line: 38 + 89 = 127. A reader that
  // splits the line there would take the rest for a new [global] section.
  const fs::path deep = dir_ / (std::string(127 - head, 'x') + "[global]");
  fs::create_directory(deep);
  const std::string src = (deep / "p.txt").string();
  // The path must not run into the length limit, which would fail the test for another reason.
  ASSERT_LE(src.size(), 256u);
  std::ofstream(src, std::ios::binary) << "int a;\nvoid main()\n{\nPlc_Delay(10);\n}\n";
  TWrongInfo info{};
  ASSERT_EQ(ZOR_Compile(src.c_str(), &info), 0u);
  ASSERT_EQ(ZOR_Download(card(), (deep / "p.bin").string().c_str()), 0u);
  uint16_t id = 0;
  ASSERT_EQ(ZOR_GetFunId(card(), "main", &id), 0u);
  EXPECT_EQ(id, 1);
  TVarInfo var{};
  // Found only if the real [global] section is read, not the one that the folder's name imitates.
  ASSERT_EQ(ZOR_GetVarId(card(), "", "a", &var), 0u);
  EXPECT_EQ(var.id, 0);
}

// Images and symbol files that are not whole or do not belong together:
// the call fails with nothing sent, and the card's earlier symbols are
// refused from then on.
TEST_F(Download, RefusesBrokenInputsBeforeSending) {
  const std::string bin = Compile("void main()\n{\nPlc_Delay(10);\nPlc_Delay(20);\n}\n");
  const std::string ini = (dir_ / "prog.ini").string();
  const std::string image = Read(bin), symbols = Read(ini);
  // A good download comes first, so that there are symbols which the failed ones must make
  // unusable.
  ASSERT_EQ(ZOR_Download(card(), bin.c_str()), 0u);
  // From here on the records hold only what the broken inputs cause to be sent.
  ClearRecords();

  const std::string other = (dir_ / "other.bin").string();
  const std::string otherIni = (dir_ / "other.ini").string();
  std::string wrongType = symbols;
  // The symbol file now says return type 1 for main, while the function head in the image still
  // says 6.
  wrongType.replace(wrongType.find(",6\n"), 3, ",1\n");
  std::string fewerLines = symbols;
  // Removes the entry from its key through the line break. The image keeps two instructions, but
  // only one still has a source line.
  fewerLines.erase(fewerLines.find("1="), fewerLines.find('\n', fewerLines.find("1=")) + 1 - fewerLines.find("1="));
  // Function 1, return type 6, one instruction, 31 code words; the resize adds those 31 words and
  // the last 0 is an empty descriptor. The image is whole, so only the size of the instruction can
  // be refused.
  std::vector<uint16_t> wide = {1, 6, 1, 31};
  wide.resize(4 + 31, 0);
  wide.push_back(0);
  struct Case {
    const char* what;
    std::string image, symbols;
    uint16_t code;
  };
  // The cuts reach different depths: 4 bytes take two whole words, 1 byte leaves half a word, and
  // 6 bytes keep just the three head words, whose count still promises two instructions.
  const Case cases[] = {
      {"cut inside an instruction", image.substr(0, image.size() - 4), symbols, ERR_PROG_NO_DATA},
      {"cut inside a word", image.substr(0, image.size() - 1), symbols, ERR_PROG_NO_DATA},
      {"cut after the function head", image.substr(0, 6), symbols, ERR_PROG_NO_DATA},
      {"other return type", image, wrongType, ERR_PROG_NO_DATA},
      {"a line entry missing", image, fewerLines, ERR_PROG_NO_DATA},
      {"no functions listed", image, "[function]\n[global]\n", ERR_PROG_NO_DATA},
      {"31 code words", Image(wide), "[function]\nmain=1,x,6\n[global]\n[main.line]\n0=1\n[main.var]\n",
       ERR_SIZE_RANGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(other, c.image);
    Write(otherIni, c.symbols);
    EXPECT_EQ(ZOR_Download(card(), other.c_str()), Rtn(0xB001, c.code));
    EXPECT_TRUE(DspRequests().empty());
    uint16_t id = 0;
    EXPECT_EQ(ZOR_GetFunId(card(), "main", &id), Rtn(0xB002, ERR_PROG_NO_DATA));
  }
  fs::remove(otherIni);
  Write(other, image);
  EXPECT_EQ(ZOR_Download(card(), other.c_str()), Rtn(0xB001, ERR_PROG_FILE_OPEN));  // no symbol file
  fs::create_directory(otherIni);
  EXPECT_EQ(ZOR_Download(card(), other.c_str()), Rtn(0xB001, ERR_PROG_FILE_OPEN));  // not a regular file
  EXPECT_EQ(ZOR_Download(card(), dir_.string().c_str()), Rtn(0xB001, ERR_PROG_FILE_OPEN));
  EXPECT_EQ(ZOR_Download(card(), (dir_ / "none.bin").string().c_str()), Rtn(0xB001, ERR_PROG_FILE_OPEN));
  // 257 characters. The file doesn't exist either, so the error code shows that the length is
  // checked before the file is opened.
  const std::string longPath = "/" + std::string(256, 'p');
  EXPECT_EQ(ZOR_Download(card(), longPath.c_str()), Rtn(0xB001, ERR_PROG_PATH_LEN));
  EXPECT_TRUE(DspRequests().empty());

  // An empty image with an empty program's symbols: only the begin.
  Write(other, "");
  // The name is still taken by the folder made above, and a file can't be written over it.
  fs::remove(otherIni);
  Write(otherIni, "[function]\n[global]\n");
  ASSERT_EQ(ZOR_Download(card(), other.c_str()), 0u);
  EXPECT_EQ(DspRequests(), (Requests{{0x8000}}));
  TVarInfo var{};
  // Not found rather than no data: the download succeeded, so the card has symbols, but the list
  // is empty.
  EXPECT_EQ(ZOR_GetVarId(card(), nullptr, "a", &var), Rtn(0xB003, ERR_PROG_NOT_FOUND));
}

TEST_F(Download, CardFailureEndsTheDownloadWithoutSymbols) {
  const std::string bin = Compile("void main()\n{\nPlc_Delay(10);\nPlc_Delay(20);\n}\n");
  // Makes the card answer the instruction request with 0x0123, which the download has to return as
  // its own code.
  ScriptDsp(0x8002, 0x0123);
  EXPECT_EQ(ZOR_Download(card(), bin.c_str()), Rtn(0xB001, 0x0123));
  // The list ends at the first refused request: neither the rest of that instruction nor the
  // second one is sent.
  EXPECT_EQ(DspRequests(), (Requests{{0x8000}, {0x8001, 1, 6}, {0x8002, 1, 0x0020, 10}}));
  uint16_t id = 0;
  EXPECT_EQ(ZOR_GetFunId(card(), "main", &id), Rtn(0xB002, ERR_PROG_NO_DATA));
}

// A long download takes the mailbox for one request at a time, and a caller
// that waits meanwhile gets its turn: another process's calls are served
// between the download's requests, not after the image.
TEST_F(Download, AnotherProcessIsServedDuringALongDownload) {
  std::string source = "void main()\n{\n";
  for (int k = 0; k < 4000; ++k) source += "Plc_Delay(" + std::to_string(k % 100) + ");\n";
  source += "}\n";
  const std::string bin = Compile(source);
  constexpr int kCalls = 200;
  constexpr uint16_t kFirstList = 100;  // the other process's calls, told apart by their index

  int started[2];
  ASSERT_EQ(pipe(started), 0);
  // The other process starts once the card has the download's first request.
  Sim().OnDsp(0x8000, [&](const sim::DspRequest&) {
    EXPECT_EQ(write(started[1], "x", 1), 1);
    close(started[1]);  // here: the card's thread is the one that used it
    return sim::DspAnswer{};
  });
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char c = 0;
    bool ok = read(started[0], &c, 1) == 1;
    for (int k = 0; k < kCalls; ++k) ok = ZOR_CmdListStop(card(), static_cast<uint16_t>(kFirstList + k)) == 0 && ok;
    _exit(ok ? 0 : 1);
  }
  const ApiRtn rc = ZOR_Download(card(), bin.c_str());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(started[0]);
  ASSERT_EQ(rc, 0u);

  // On the card's record every call of the other process lies inside the
  // download, in the order it made them.
  const Requests all = DspRequests();
  std::vector<size_t> download, other;
  for (size_t k = 0; k < all.size(); ++k) {
    if (all[k][0] >= 0x8000 && all[k][0] <= 0x8002) download.push_back(k);
    if (all[k][0] == 0x2801) other.push_back(k);
  }
  ASSERT_EQ(download.size(), 2u + 2u * 4000u);
  ASSERT_EQ(other.size(), static_cast<size_t>(kCalls));
  for (int k = 0; k < kCalls; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(all[other[k]], (std::vector<uint16_t>{0x2801, static_cast<uint16_t>(kFirstList + k)}));
    EXPECT_GT(other[k], download.front());
    EXPECT_LT(other[k], download.back());
  }
}

// Two threads downloading to one card: the programs reach it one after the
// other, not mixed.
TEST_F(Download, DownloadsToOneCardRunOneAfterTheOther) {
  std::string a = "void main()\n{\n", b = a;
  for (int k = 0; k < 40; ++k) a += "Plc_Delay(1);\n", b += "Plc_Delay(2);\n";
  const std::string binA = Compile(a + "}\n", "a"), binB = Compile(b + "}\n", "b");
  ApiRtn rcA = 1, rcB = 1;
  std::thread other([&] { rcB = ZOR_Download(card(), binB.c_str()); });
  rcA = ZOR_Download(card(), binA.c_str());
  other.join();
  ASSERT_EQ(rcA, 0u);
  ASSERT_EQ(rcB, 0u);
  const Requests all = DspRequests();
  ASSERT_EQ(all.size(), 2u * (2u + 2u * 40u));
  for (size_t first : {size_t{0}, all.size() / 2}) {
    SCOPED_TRACE(first);
    EXPECT_EQ(all[first], std::vector<uint16_t>{0x8000});
    const uint16_t delay = all[first + 2].back();  // the program's own argument
    for (size_t k = first + 2; k < first + all.size() / 2; k += 2) {
      EXPECT_EQ(all[k], (std::vector<uint16_t>{0x8002, 1, 0x0020, delay}));
    }
  }
}

TEST_F(Download, ProgramRunsOnTheVirtualCardByName) {
  sim::ProgramCard prog(Sim());
  const std::string bin = Compile("int n;\ndouble d;\nvoid main()\n{\nPlc_Delay(10);\n}\n");
  ASSERT_EQ(ZOR_Download(card(), bin.c_str()), 0u);
  const auto program = prog.Program();
  ASSERT_EQ(program.size(), 1u);
  EXPECT_EQ(program[0].funcIdx, 1);
  ASSERT_EQ(program[0].instrs.size(), 1u);
  EXPECT_EQ(program[0].instrs[0].code, (std::vector<uint16_t>{0x0020, 10}));

  uint16_t fun = 0;
  ASSERT_EQ(ZOR_GetFunId(card(), "main", &fun), 0u);
  // The id found by name is bound to thread 0 before that thread is started; the state read back
  // below must show the same id.
  ASSERT_EQ(ZOR_Bind(card(), 0, fun, 0), 0u);
  ASSERT_EQ(ZOR_RunThread(card(), 0), 0u);
  TThreadSts sts{};
  ASSERT_EQ(ZOR_GetThreadSts(card(), 0, &sts), 0u);
  EXPECT_EQ(sts.run, 1);
  EXPECT_EQ(prog.ThreadState(0).funId, fun);

  TVarInfo n{}, d{};
  ASSERT_EQ(ZOR_GetVarId(card(), "", "n", &n), 0u);
  ASSERT_EQ(ZOR_GetVarId(card(), "", "d", &d), 0u);
  // Values pass as double for both types. -1.0 checks that the int keeps its sign, 0.5 that the
  // double is not cut to a whole number.
  const double minusOne = -1.0, half = 0.5;
  ASSERT_EQ(ZOR_SetVarValue(card(), 0, &n, &minusOne, 1), 0u);
  ASSERT_EQ(ZOR_SetVarValue(card(), 0, &d, &half, 1), 0u);
  double got = 0;
  ASSERT_EQ(ZOR_GetVarValue(card(), 0, &n, &got, 1), 0u);
  EXPECT_EQ(got, -1.0);
  ASSERT_EQ(ZOR_GetVarValue(card(), 0, &d, &got, 1), 0u);
  EXPECT_EQ(got, 0.5);
}

}  // namespace
}  // namespace zor::test
