// Outputs of small programs, word for word and line for line.
#include <ostream>

#include <gtest/gtest.h>

#include "compile_fixture.h"

namespace zor::test {
namespace {

using W = std::vector<uint16_t>;

// An instruction's code begins with its opcode. Statements use these values, while a builtin call
// has its own, such as 0x0020 for Plc_Delay.
constexpr uint16_t kCopy = 0x5041, kOperate = 0x5040, kJump = 0x5080, kReturn = 0x5081, kWait = 0x50C0;
// 64-bit doubles as four words, low word first.
constexpr uint16_t k3[] = {0, 0, 0, 0x4008};
// 5.0 has the bit pattern 0x4014000000000000, so only the last of the four words is not zero.
constexpr uint16_t k5[] = {0, 0, 0, 0x4014};

TEST_F(CompileTest, DelayProgramImageListingAndSymbols) {
  const CompileResult r = Compile("void main()\n{\n    Plc_Delay(10);\n}\n");
  ASSERT_EQ(r.rc, 0u);
  // Function index 1 and return type 6 come first, then one instruction: 2 code words (0x0020, 10)
  // and 1 descriptor word (0).
  EXPECT_EQ(Words(ReadFile(Path("prog.bin"))), (W{1, 6, 1, 2, 0x0020, 10, 1, 0}));
  // The listing holds one source line number per instruction, the same number that the [main.line]
  // section gives under the instruction's index.
  EXPECT_EQ(Listing(), "3\n");
  EXPECT_EQ(Ini(), "[function]\nmain=1," + Path("prog.txt") + ",6\n[global]\n[main.line]\n0=3\n[main.var]\n");
}

// Each scalar, array element and structure field takes one slot, whether int or double. The
// entries read slot,type, with 1 for int and 2 for double. v fills slots 0 to 2, a goes from 3 to
// 7, b is 8, and the three fields of j follow at 9 to 11.
TEST_F(CompileTest, GlobalLayoutsInSymbolFile) {
  const CompileResult r = Compile(
      "#define N 4\n"
      "double v[3];\n"
      "int a[5], b;\n"
      "TJogPrm j;\n"
      "int c[N];\n"
      "TTrapPrm t;\n"
      "TPid p;\n"
      "void main() { }\n");
  ASSERT_EQ(r.rc, 0u) << r.code;
  EXPECT_EQ(Ini(),
            "[function]\nmain=1," + Path("prog.txt") + ",6\n[global]\n"
            "v[0]=0,2\nv[1]=1,2\nv[2]=2,2\n"
            "a[0]=3,1\na[1]=4,1\na[2]=5,1\na[3]=6,1\na[4]=7,1\nb=8,1\n"
            "j.acc=9,2\nj.dec=10,2\nj.smooth=11,2\n"
            "c[0]=12,1\nc[1]=13,1\nc[2]=14,1\nc[3]=15,1\n"
            "t.acc=16,2\nt.dec=17,2\nt.velStart=18,2\nt.smoothTime=19,1\n"
            "p.kp=20,2\np.ki=21,2\np.kd=22,2\np.kvff=23,2\np.kaff=24,2\n"
            "p.integralLimit=25,1\np.derivativeLimit=26,1\np.limit=27,1\n"
            "[main.line]\n[main.var]\n");
}

TEST_F(CompileTest, JogStructureAtSlotFive) {
  ASSERT_EQ(Compile("int a[5];\nTJogPrm j;\nvoid main() { }\n").rc, 0u);
  EXPECT_NE(Ini().find("j.acc=5,2\nj.dec=6,2\nj.smooth=7,2\n"), std::string::npos);
}

// Parameters take the first slots and locals follow: in f, a is 0, b is 1 and k has 2 and 3.
// Numbering starts again at 0 in each function, so the local a of g is slot 0 too.
TEST_F(CompileTest, FunctionsParametersAndLocals) {
  const CompileResult r = Compile(
      "int f(int a, double b) {\n"
      "  int k[2];\n"
      "  return a;\n"
      "}\n"
      "double g() {\n"
      "  double a;\n"
      "  return 3;\n"
      "}\n");
  ASSERT_EQ(r.rc, 0u) << r.code;
  const auto fns = Image();
  ASSERT_EQ(fns.size(), 2u);
  EXPECT_EQ(fns[0].funcIdx, 1);
  EXPECT_EQ(fns[0].returnType, 1);
  EXPECT_EQ(fns[1].funcIdx, 2);
  EXPECT_EQ(fns[1].returnType, 2);
  // return a: condition 1, local slot 0 (kind 1)
  EXPECT_EQ(fns[0].instrs[0].code, (W{kReturn, 1, 0}));
  // The first word is a bit mask of the operands that are variables. Bit 1 marks the second
  // operand, the value after the condition, and the kind follows: 1 for a local.
  EXPECT_EQ(fns[0].instrs[0].desc, (W{2, 1}));
  // return 3 in a double function: 3.0 in four words
  EXPECT_EQ(fns[1].instrs[0].code, (W{kReturn, 1, k3[0], k3[1], k3[2], k3[3]}));
  const std::string path = Path("prog.txt");
  EXPECT_EQ(Ini(), "[function]\nf=1," + path + ",1\ng=2," + path + ",2\n[global]\n"
                   "[f.line]\n0=3\n[f.var]\na=0,1\nb=1,2\nk[0]=2,1\nk[1]=3,1\n"
                   "[g.line]\n0=7\n[g.var]\na=0,2\n");
}

// Each case gives a small program and the exact words of its first instruction.
struct EncodingCase {
  const char* name;
  // Slots follow the order of declaration, so in "int n; double pos;" pos is slot 1. An extra
  // leading global keeps the expected slot from being 0 by accident.
  const char* globals;
  const char* body;
  // Opcode, then operands. A copy has source type, source, target type, target: "x = 3" into a
  // double gives 2, the four words of 3.0, 2, slot 0. An operation has operator, left, right,
  // result type, target. Unary minus is emitted as 0 - y, and an operator with one argument fills
  // the right side with four zero words.
  W code;
  // A mask, then one kind per marked operand: 1 local, 3 global, 4 global array with a variable
  // index, which is followed by the kind of the index. Bits count operands, not words, so a
  // four-word literal uses one bit. "b = a < 2.5" marks operands 1 and 4, giving 0x12.
  W desc;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class EncodingTest : public CompileTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(EncodingTest, FirstInstruction) {
  const EncodingCase& c = GetParam();
  // Body takes the statements first and the globals second, the reverse of their order in the
  // case.
  const auto instrs = Body(c.body, c.globals);
  ASSERT_FALSE(instrs.empty());
  EXPECT_EQ(instrs[0].code, c.code);
  EXPECT_EQ(instrs[0].desc, c.desc);
}

// Globals used below: slots are given in each case's globals.
const EncodingCase kEncodings[] = {
    {"PrfPosEmittedOneThreeTwo", "int n; double pos;\n", "Plc_GetAxPrfPos(0, &pos, 1);", W{0x0233, 0, 1, 1}, W{4, 3}},
    {"IntToDoubleArgument", "", "Plc_SetAxCurPos(0, 5);", W{0x0256, 0, k5[0], k5[1], k5[2], k5[3]}, W{0}},
    {"IndexedArrayArgument", "int a[4];\n", "int i;\nPlc_ServoOn(a[i], 1);", W{0x0250, 0, 0, 1}, W{1, 4, 1}},
    {"ConstantIndexIsScalar", "int a[4];\n", "Plc_ServoOn(a[2], 1);", W{0x0250, 2, 1}, W{1, 3}},
    {"DelayKeepsLowWord", "", "Plc_Delay(70000);", W{0x0020, 70000 & 0xFFFF}, W{0}},
    {"TwoWordArgument", "", "Plc_SetUserVal(1, 0x12345);", W{0x0350, 1, 0x2345, 0x1}, W{0}},
    {"LargestDecimalLiteral", "", "Plc_SetUserVal(1, 2147483647);", W{0x0350, 1, 0xFFFF, 0x7FFF}, W{0}},
    {"LargestHexLiteral", "", "Plc_SetUserVal(1, 0x7FFFFFFF);", W{0x0350, 1, 0xFFFF, 0x7FFF}, W{0}},
    {"NegativeDefineArgument", "#define M -2\n", "Plc_Delay(M);", W{0x0020, 0xFFFE}, W{0}},
    {"FieldReference", "TTrapPrm t;\n", "Plc_GetUserVal(0, &t.smoothTime);", W{0x0351, 0, 3}, W{2, 3}},
    {"CopyIntLiteralToDouble", "double x;\n", "x = 3;", W{kCopy, 2, k3[0], k3[1], k3[2], k3[3], 2, 0}, W{8, 3}},
    {"CastDoubleToInt", "int i; double d;\n", "i = (int)d;", W{kCopy, 2, 1, 1, 0}, W{0xA, 3, 3}},
    {"CompareDoubles", "double a; int b;\n", "b = a < 2.5;",
     W{kOperate, 10, 0, 0, 0, 0, 0x4004, 1, 1}, W{0x12, 3, 3}},
    {"UnaryMinusVariable", "int x; int y;\n", "x = -y;", W{kOperate, 2, 0, 0, 0, 0, 1, 1, 0}, W{0x14, 3, 3}},
    {"IndexedSource", "int x; int a[3];\n", "int i;\nx = a[i];", W{kCopy, 1, 1, 0, 1, 0}, W{0xA, 4, 1, 3}},
    {"NotOperator", "int x; int y;\n", "x = !y;", W{kOperate, 18, 1, 0, 0, 0, 0, 1, 0}, W{0x12, 3, 3}},
    {"AbsOfVariable", "int x; int y;\n", "x = abs(y);", W{kOperate, 6, 1, 0, 0, 0, 0, 1, 0}, W{0x12, 3, 3}},
    {"FabsOfDefineIsCopy", "#define K -5\ndouble x;\n", "x = fabs(K);",
     W{kCopy, 2, k5[0], k5[1], k5[2], k5[3], 2, 0}, W{8, 3}},
    {"ShiftOperator", "int x; int y;\n", "x = y << 3;", W{kOperate, 24, 1, 3, 0, 0, 0, 1, 0}, W{0x12, 3, 3}},
    {"TinyRealConditionIsZero", "", "L: if (0.00000000001) goto L;", W{kJump, 0, 0}, W{0}},
    {"RealConditionIsOne", "", "L: if (0.5) goto L;", W{kJump, 1, 0}, W{0}},
    {"DoubleVariableCondition", "int n; double d;\n", "L: if (d) goto L;", W{kJump, 1, 0}, W{1, 3}},
    {"VoidReturnCarriesZero", "", "return;", W{kReturn, 1, 0, 0, 0, 0}, W{0}},
    {"ConditionalReturn", "int c;\n", "if (c) return;", W{kReturn, 0, 0, 0, 0, 0}, W{1, 3}},
    {"CoordinateSystemBuiltin", "int s;\n", "Plc_CrdGetStatus(1, &s);", W{0x0402, 1, 0}, W{2, 3}},
    {"WaitKeepsOwnTypes", "double d;\n", "Plc_WaitForVarEq(d, 2);", W{kWait, 0, 2, 0, 0, 0}, W{1, 3}},
};

// The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Encodings, EncodingTest, ::testing::ValuesIn(kEncodings),
                         [](const ::testing::TestParamInfo<EncodingCase>& i) { return i.param.name; });

// A jump's offset counts instructions from the jump itself. From 0 to 4 it is 4; from 4 back to 1
// it is -3, stored as 0xFFFD. The 1 before it is the condition of an unconditional goto.
TEST_F(CompileTest, BackwardAndForwardGoto) {
  const auto instrs = Body(
      "goto F;\n"       // 0: forward to 4
      "B: Plc_Delay(1);\n"  // 1
      "Plc_Delay(2);\n"     // 2
      "Plc_Delay(3);\n"     // 3
      "F: goto B;\n");      // 4: back to 1
  ASSERT_EQ(instrs.size(), 5u);
  EXPECT_EQ(instrs[0].code, (W{kJump, 1, 4}));
  EXPECT_EQ(instrs[4].code, (W{kJump, 1, 0xFFFD}));
}

// Both variables have slot 0 in their own area, so only the kinds tell them apart: 3 for the
// global source, 1 for the local target.
TEST_F(CompileTest, LocalsAndGlobalsKeepTheirKinds) {
  const auto instrs = Body("int l;\nl = g;", "int g;\n");
  ASSERT_EQ(instrs.size(), 1u);
  EXPECT_EQ(instrs[0].code, (W{kCopy, 1, 0, 1, 0}));
  EXPECT_EQ(instrs[0].desc, (W{0xA, 3, 1}));
}

TEST_F(CompileTest, IncludedLinesCarryTheirOwnLineNumbers) {
  Write("defs.h", "\n\nint g;\nvoid f() {\n  Plc_Delay(1);\n}\n");
  const CompileResult r = Compile("#include \"defs.h\"\nvoid main() {\n Plc_Delay(2);\n}\n");
  ASSERT_EQ(r.rc, 0u) << r.code;
  // The listing gives bare line numbers without a file: 5 comes from defs.h and 3 from prog.txt.
  // Which file is meant follows from the function's entry in the symbol file.
  EXPECT_EQ(Listing(), "5\n3\n");
  const std::string ini = Ini();
  EXPECT_NE(ini.find("f=1," + Path("defs.h") + ",6\n"), std::string::npos);
  EXPECT_NE(ini.find("main=2," + Path("prog.txt") + ",6\n"), std::string::npos);
  EXPECT_NE(ini.find("[global]\ng=0,1\n"), std::string::npos);
}

TEST_F(CompileTest, LineNumbersAboveInt16StayUnsigned) {
  const CompileResult r = Compile(std::string(40000, '\n') + "void main() {\nPlc_Delay(1);\n}\n");
  ASSERT_EQ(r.rc, 0u);
  EXPECT_EQ(Listing(), "40002\n");
  EXPECT_NE(Ini().find("[main.line]\n0=40002\n"), std::string::npos);
}

TEST_F(CompileTest, CrlfSourceReadsAsLf) {
  const std::string lf = "int g;\nvoid main() {\n  g = 1; // one\n  Plc_Delay(g);\n}\n";
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  ASSERT_EQ(Compile(lf).rc, 0u);
  // The second compile writes to the same paths, so the first results are kept in strings before
  // it runs.
  const std::string image = ReadFile(Path("prog.bin"));
  const std::string listing = Listing();
  ASSERT_EQ(Compile(crlf).rc, 0u);
  EXPECT_EQ(ReadFile(Path("prog.bin")), image);
  EXPECT_EQ(Listing(), listing);
}

}  // namespace
}  // namespace zor::test
