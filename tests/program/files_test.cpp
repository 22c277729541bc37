// File names, the outputs as files, the error info, overlapping calls, and
// the export with its trace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "compile_fixture.h"
#include "platform/exe_dir.h"
#include "trace_session.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const char* kDelay = "void main()\n{\n    Plc_Delay(10);\n}\n";

// Sorted because directory_iterator gives names in no particular order, while callers compare the
// whole list. Subdirectories are listed like files, and an exact match therefore also proves that
// nothing extra was left behind.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A name without a slash is resolved against the directory of the executable, not the current
// directory, and all outputs, temp.txt included, land there as well.
TEST_F(CompileTest, NameWithoutDirectoryIsBesideTheExecutable) {
  const std::string exeDir = platform::ExecutableDir();
  ASSERT_FALSE(exeDir.empty());
  // With a closing slash, as in /tmp/ab/, parent_path() gives /tmp/ab and filename() gives ab. The
  // stem thus carries this test's own directory name into a directory that other runs may share.
  const std::string stem = "zor-compile-" + fs::path(dir_).parent_path().filename().string();
  // The parts are joined without a separator, so ExecutableDir() has to end in a slash.
  WriteFile(exeDir + stem + ".txt", kDelay);
  TWrongInfo info{};
  EXPECT_EQ(ProgCompile((stem + ".txt").c_str(), &info), 0u);
  EXPECT_STREQ(info.pFileName, (exeDir + stem + ".txt").c_str());
  EXPECT_EQ(Words(ReadFile(exeDir + stem + ".bin")), (std::vector<uint16_t>{1, 6, 1, 2, 0x20, 10, 1, 0}));
  // A function's entry reads name=index,source path,return type; 6 is the type written for void.
  EXPECT_THAT(ReadFile(exeDir + stem + ".ini"), HasSubstr("main=1," + exeDir + stem + ".txt,6\n"));
  EXPECT_TRUE(fs::exists(exeDir + "temp.txt"));
  // These files lie outside dir_ and are removed by name. Only EXPECT checks stand between writing
  // and removing them, so a mismatch does not skip the removal.
  for (const char* ext : {".txt", ".bin", ".ini"}) fs::remove(exeDir + stem + ext);
  fs::remove(exeDir + "temp.txt");
}

TEST_F(CompileTest, ExtensionIsReplacedInTheLastComponentOnly) {
  fs::create_directory(Path("v1.2"));
  // The only dot is in the directory name. Cutting at the last dot of the whole path would aim at
  // v1.bin instead of v1.2/prog.bin.
  ASSERT_EQ(CompilePath(Write("v1.2/prog", kDelay)).rc, 0u);
  EXPECT_EQ(Entries(Path("v1.2")), (std::vector<std::string>{"prog", "prog.bin", "prog.ini", "temp.txt"}));
  // Of two extensions only the last is replaced: two.src.txt gives two.src.bin.
  ASSERT_EQ(CompilePath(Write("v1.2/two.src.txt", kDelay)).rc, 0u);
  EXPECT_TRUE(fs::exists(Path("v1.2/two.src.bin")));
}

// Temporaries left by a crash at the rename stop no later compile.
TEST_F(CompileTest, LeftoverTemporariesStopNothing) {
  const std::string src = Write("prog.txt", kDelay);
  for (const char* out : {"prog.bin", "prog.ini", "temp.txt"}) {
    WriteFile(Path(std::string(out) + ".tmp"), "x");
    // Together with the plain .tmp this occupies 100 names for each output, .tmp and .tmp1 to
    // .tmp99, so a compile that gives up after a few taken names fails here.
    for (int k = 1; k < 100; ++k) WriteFile(Path(std::string(out) + ".tmp" + std::to_string(k)), "x");
  }
  EXPECT_EQ(CompilePath(src).rc, 0u);
  EXPECT_EQ(Words(ReadFile(Path("prog.bin"))), (std::vector<uint16_t>{1, 6, 1, 2, 0x20, 10, 1, 0}));
}

// A source or include that is not a regular file fails at once.
TEST_F(CompileTest, SourcesThatAreNotRegularFilesFailAtOnce) {
  // Opening a FIFO for reading blocks until a writer appears, and none does here. A compile that
  // opens before checking the file type hangs instead of failing.
  ASSERT_EQ(mkfifo(Path("fifo.txt").c_str(), 0600), 0);
  fs::create_directory(Path("dir.txt"));
  // Reading /dev/zero never reaches an end, and the link means the check must look at the target,
  // not at the link itself.
  fs::create_symlink("/dev/zero", Path("zero.txt"));
  for (const char* name : {"fifo.txt", "dir.txt", "zero.txt"}) {
    EXPECT_NE(CompilePath(Path(name)).rc, 0u) << name;
  }
  // The main source is a regular file here, so the refusal has to come from the check on the
  // include.
  const std::string src = Write("inc.txt", "#include \"fifo.txt\"\nvoid main()\n{\n    Plc_Delay(10);\n}\n");
  EXPECT_NE(CompilePath(src).rc, 0u);
}

// Sources and includes that name one of the compiler's own outputs.
TEST_F(CompileTest, NeverReadsItsOwnOutputs) {
  struct Case {
    const char* main;
    const char* include;  // or null
    uint32_t line;
  } cases[] = {
      {"temp.txt", nullptr, 0},
      {"prog.bin", nullptr, 0},
      {"prog.ini", nullptr, 0},
      {"prog.txt", "prog.ini", 2},
      {"prog.txt", "prog.bin", 2},
      {"prog.txt", "temp.txt", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.main) + " / " + (c.include ? c.include : ""));
    // Each case starts from an empty directory, so outputs of the case before cannot decide the
    // result.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    std::string text = kDelay;
    if (c.include) {
      // The included text is a valid declaration, so the failure can only come from refusing the
      // file, not from its contents.
      Write(c.include, "int keep;\n");
      text = std::string("int g;\n#include \"") + c.include + "\"\n" + kDelay;
    }
    const CompileResult r = Compile(text, c.main);
    EXPECT_EQ(r.rc, static_cast<uint32_t>(ERR_COMPILE_FAILED));
    EXPECT_EQ(r.code, 22);
    EXPECT_EQ(r.line, c.line);
    // The source must come through unchanged: for the first three cases, writing the outputs would
    // have overwritten it.
    EXPECT_EQ(ReadFile(Path(c.main)), text);
    if (c.include) {
      EXPECT_EQ(ReadFile(Path(c.include)), "int keep;\n");
    }
  }
}

// The include is spelled alias.h, so comparing names is not enough; the file behind the link has
// to be recognised. The first compile creates the image that the link points to.
TEST_F(CompileTest, NeverReadsAnOutputThroughALink) {
  ASSERT_EQ(Compile(kDelay).rc, 0u);
  const std::string image = ReadFile(Path("prog.bin"));
  fs::create_symlink(Path("prog.bin"), Path("alias.h"));
  const CompileResult r = Compile(std::string("#include \"alias.h\"\n") + kDelay);
  EXPECT_EQ(r.code, 22);
  EXPECT_EQ(ReadFile(Path("prog.bin")), image);
}

TEST_F(CompileTest, FailedCompileLeavesNoPartialImage) {
  // Error 20 is found in the second pass, while the image is being built.
  const CompileResult r = Compile("void main() {\nPlc_Delay(1);\ngoto Nowhere;\n}\n");
  EXPECT_EQ(r.code, 20);
  // temp.txt stays after a failed compile as well. The exact list rules out prog.bin, prog.ini and
  // any temporary.
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"prog.txt", "temp.txt"}));

  // An earlier good pair stays whole.
  ASSERT_EQ(Compile(kDelay).rc, 0u);
  // Image and symbols are both kept for comparison, because replacing just one of them would leave
  // a pair from two different compiles.
  const std::string image = ReadFile(Path("prog.bin"));
  const std::string symbols = Ini();
  EXPECT_EQ(Compile("void main() {\nPlc_Delay(1);\ngoto Nowhere;\n}\n").code, 20);
  EXPECT_EQ(ReadFile(Path("prog.bin")), image);
  EXPECT_EQ(Ini(), symbols);
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"prog.bin", "prog.ini", "prog.txt", "temp.txt"}));
}

// The image could be put in place on its own, but it must not appear without its symbols.
TEST_F(CompileTest, UnwritableSymbolFileFailsWithoutAnImage) {
  fs::create_directory(Path("prog.ini"));  // the rename onto it fails
  Write("prog.txt", kDelay);
  TWrongInfo info{};
  EXPECT_EQ(ProgCompile(Path("prog.txt").c_str(), &info), static_cast<uint32_t>(ERR_COMPILE_FAILED));
  EXPECT_STREQ(info.pFileName, Path("prog.txt").c_str());
  EXPECT_EQ(*info.pLine, 0);
  EXPECT_STREQ(info.pMessage, "");
  EXPECT_FALSE(fs::exists(Path("prog.bin")));
  for (const std::string& n : Entries(dir_)) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

TEST_F(CompileTest, WrongInfoAfterFailureAndSuccess) {
  Write("prog.txt", "void main() {\n\nPlc_Delay(x);\n}\n");
  // The same info serves both calls, so the second one has to replace what the failure reported.
  TWrongInfo info{};
  EXPECT_EQ(ProgCompile(Path("prog.txt").c_str(), &info), static_cast<uint32_t>(ERR_COMPILE_FAILED));
  EXPECT_STREQ(info.pFileName, Path("prog.txt").c_str());
  EXPECT_EQ(*info.pLine, 3);
  EXPECT_STREQ(info.pMessage, script::ErrorMessage(27));

  Write("prog.txt", kDelay);
  EXPECT_EQ(ProgCompile(Path("prog.txt").c_str(), &info), 0u);
  EXPECT_STREQ(info.pFileName, Path("prog.txt").c_str());
  EXPECT_EQ(*info.pLine, 0);  // cleared storage, not left over from the failure
  EXPECT_STREQ(info.pMessage, "");
}

TEST_F(CompileTest, ArgumentsAndPathLength) {
  TWrongInfo info{};
  EXPECT_EQ(ProgCompile(nullptr, &info), static_cast<uint32_t>(ERR_NULL_ARG));
  // A null path leaves the info untouched: the pointer is still the null it was initialised with.
  EXPECT_EQ(info.pFileName, nullptr);
  EXPECT_EQ(ProgCompile("x.txt", nullptr), static_cast<uint32_t>(ERR_NULL_ARG));

  // The slash and 256 letters make 257 characters, one more than the longest path accepted; the
  // next path below has exactly 256.
  const std::string tooLong = "/" + std::string(256, 'p');
  EXPECT_EQ(ProgCompile(tooLong.c_str(), &info), static_cast<uint32_t>(ERR_PROG_PATH_LEN));
  EXPECT_STREQ(info.pFileName, "");
  EXPECT_EQ(*info.pLine, 0);
  EXPECT_STREQ(info.pMessage, "");
  EXPECT_EQ(static_cast<void*>(info.pFileName), static_cast<void*>(info.pLine));

  const std::string longest = "/" + std::string(255, 'p');  // held whole: not found as such
  EXPECT_EQ(ProgCompile(longest.c_str(), &info), static_cast<uint32_t>(ERR_COMPILE_FAILED));
  EXPECT_EQ(script::LastError().code, 22);
  EXPECT_STREQ(info.pFileName, longest.c_str());
}

// Calls from several threads are serialised; each sees its own program.
TEST(CompileThreads, OverlappingCallsEachGetTheirOwnResult) {
  constexpr int kThreads = 4;
  std::vector<std::string> dirs;
  for (int t = 0; t < kThreads; ++t) {
    dirs.push_back(MakeTempDir("compile-thread"));
    std::string body;
    // Thread t writes t + 1 delays, each with the argument t. Thread 3 must get four instructions
    // with operand 3, so a mix-up between threads shows in the count or in the operand.
    for (int k = 0; k <= t; ++k) body += "Plc_Delay(" + std::to_string(t) + ");\n";
    WriteFile(dirs[t] + "p.txt", "void main() {\n" + body + "}\n");
  }
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value since the loop changes it while the threads run; the rest is shared
    // by reference and outlives them because of the joins below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        TWrongInfo info{};
        if (ZOR_Compile((dirs[t] + "p.txt").c_str(), &info) != 0) ++failures;
        const auto fns = ParseImage(Words(ReadFile(dirs[t] + "p.bin")));
        // The order matters: the two size checks keep the indexing after them within bounds.
        // code[1] is the word after the opcode, the delay itself.
        if (fns.size() != 1 || fns[0].instrs.size() != static_cast<size_t>(t + 1) ||
            fns[0].instrs[0].code[1] != t) {
          ++failures;
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
  for (const auto& d : dirs) fs::remove_all(d);
}

constexpr const char* kStamp = kTraceStamp;

class CompileExportTest : public CompileTest {
 protected:
  // Group 19 is switched off again so that tracing turned on by one test does not carry into the
  // next.
  void TearDown() override {
    ZOR_HookGetApiGroup(19, 0);
    CompileTest::TearDown();
  }
  // Draining first brings in pending records, and clearing afterwards means each call returns only
  // what was recorded since the last one.
  std::vector<std::string> Records() {
    monitor.Drain();
    std::vector<std::string> t = monitor.Texts();
    monitor.Clear();
    return t;
  }
  TraceSession trace;
  // Declared after trace because it is bound to a member of it, and members are initialised in
  // order of declaration.
  TraceMonitor& monitor = trace.monitor;
};

TEST_F(CompileExportTest, ResultsAndTraceUnderGroup19) {
  const std::string path = Write("prog.txt", "void main() {\nPlc_Delay(x);\n}\n");
  TWrongInfo info{};
  // The low half, 0x7D1, is the error code that the trace prints as rtn; the high half, 0xB000,
  // marks the call.
  EXPECT_EQ(ZOR_Compile(path.c_str(), &info), 0xB00007D1u);  // group 19 off: no record
  EXPECT_TRUE(Records().empty());

  ZOR_HookGetApiGroup(19, 1);
  EXPECT_EQ(ZOR_Compile(path.c_str(), &info), 0xB00007D1u);
  EXPECT_EQ(Records(), (std::vector<std::string>{
                           std::string("ERROR  ") + kStamp + "pFileName = " + path + ";\npWrongInfo.pFileName = " +
                           path + ";\npWrongInfo.pLine = 2;\npWrongInfo.pMessage = " + script::ErrorMessage(27) +
                           ";\nZOR_Compile(cardIndex=all,&pFileName,&pWrongInfo);rtn = 0x7D1\n\n"}));

  Write("prog.txt", kDelay);
  EXPECT_EQ(ZOR_Compile(path.c_str(), &info), 0u);
  EXPECT_EQ(Records(), (std::vector<std::string>{
                           std::string(kStamp) + "pFileName = " + path + ";\npWrongInfo.pFileName = " + path +
                           ";\npWrongInfo.pLine = 0;\npWrongInfo.pMessage = ;\n"
                           "ZOR_Compile(cardIndex=all,&pFileName,&pWrongInfo);rtn = 0x0\n\n"}));

  // Null arguments: the info the library did not write is not read.
  TWrongInfo junk{reinterpret_cast<char*>(1), reinterpret_cast<uint16_t*>(1), reinterpret_cast<char*>(1)};
  EXPECT_EQ(ZOR_Compile(nullptr, &junk), 0xB0000009u);
  EXPECT_EQ(ZOR_Compile(path.c_str(), nullptr), 0xB0000009u);
  // Each record lists just the arguments that could be read: nothing for the null path, and the
  // path alone when the info is null.
  EXPECT_EQ(Records(), (std::vector<std::string>{
                           std::string("ERROR  ") + kStamp +
                               "ZOR_Compile(cardIndex=all,&pFileName,&pWrongInfo);rtn = 0x9\n\n",
                           std::string("ERROR  ") + kStamp + "pFileName = " + path +
                               ";\nZOR_Compile(cardIndex=all,&pFileName,&pWrongInfo);rtn = 0x9\n\n"}));
}

}  // namespace
}  // namespace zor::test
