// Each error code with the file and line where it is found.
#include <ostream>

#include <gtest/gtest.h>

#include "compile_fixture.h"

namespace zor::test {
namespace {

// Checks that the script compiler refuses bad source with the expected error code, line and file
// name. Small builders produce the source text, a table pairs each source with its code and line,
// and one parameterised test compiles the rows through the shared fixture. The separate tests
// below it cover what a row can't express: errors in or around included files, programs too long
// to write out, and the message table. The two size tests compile a program that just fits as well
// as one that is just too large.
struct ErrorCase {
  const char* name;
  std::string source;
  // Zero is a possible expectation: ReservedBuiltin fails to compile with code 0, so the code
  // alone can't tell failure from success.
  int code;
  // Counted from 1. The two EndIn cases expect 0, because there the program text runs out inside a
  // body.
  uint32_t line;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// A function body around one statement on line 2.
std::string InMain(const std::string& stmt, const std::string& globals = "") {
  return globals + "void main() {\n" + stmt + "\n}\n";
}

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

std::string Functions(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "void f" + std::to_string(i) + "() { }\n";
  return s;
}

std::string Params(int n) {
  std::string s = "void f(";
  for (int i = 0; i < n; ++i) s += (i ? ", int p" : "int p") + std::to_string(i);
  return s + ") { }\n";
}

std::string Labels(int n) {
  std::string s = "void main() {\n";
  for (int i = 0; i < n; ++i) s += 'L' + std::to_string(i) + ": Plc_Delay(1);\n";
  return s + "}\n";
}

// CompileTest is already a test fixture, so the parameter is added through the interface class and
// not through a second fixture base.
class ErrorTest : public CompileTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTest, CodeAndLine) {
  const ErrorCase& c = GetParam();
  const CompileResult r = Compile(c.source);
  // Checked apart from the code, because a row may expect code 0 and still has to fail.
  EXPECT_EQ(r.rc, static_cast<uint32_t>(ERR_COMPILE_FAILED));
  EXPECT_EQ(r.code, c.code);
  EXPECT_EQ(r.line, c.line);
  // The malformed #include rows fail in the main program itself, so one file name fits the whole
  // table.
  EXPECT_EQ(r.file, Path("prog.txt"));
}

const ErrorCase kErrors[] = {
    // characters, names and numbers
    {"Underscore", InMain("_x = 1;"), 1, 2},
    {"Dollar", InMain("x$ = 1;", "int x;\n"), 1, 3},
    {"LoneCarriageReturn", InMain("Plc_Delay(1);\r Plc_Delay(2);"), 1, 2},
    {"HighByte", InMain("Plc_Delay(1);\xB5"), 1, 2},
    {"Name32", InMain(std::string(32, 'a') + " = 1;"), 2, 2},
    {"Number012", InMain("Plc_Delay(012);"), 3, 2},
    {"Number1a", InMain("Plc_Delay(1a);"), 3, 2},
    {"Number123", InMain("Plc_Delay(1.2.3);"), 3, 2},
    {"NumberHexDot", InMain("Plc_Delay(0x1.5);"), 3, 2},
    {"Number005", InMain("Plc_Delay(00.5);"), 3, 2},
    {"EndInBody", "void main() {\nPlc_Delay(1);\n", 4, 0},
    {"EndInStatement", "void main() {\nPlc_Delay(1", 4, 0},
    {"CaseSensitiveKeyword", "Int x;\n", 27, 1},
    {"LongLineCountsTwice", InMain(std::string(300, ' ') + "Plc_Delay(1)"), 41, 4},
    // declarations
    {"GlobalPageFull", "double d[1024];\nint x;\n", 6, 2},
    {"LocalPageFull", "void main() {\ndouble d[1000];\nTPid p, q, r, s;\n}\n", 7, 3},
    {"NinthDefine", "#define A0 1\n#define A1 1\n#define A2 1\n#define A3 1\n"
                    "#define A4 1\n#define A5 1\n#define A6 1\n#define A7 1\n#define A8 1\n", 8, 9},
    {"SixtyFifthLabel", Labels(65), 9, 66},
    {"SeventeenthFunction", Functions(17), 10, 17},
    {"DeclarationAfterLabel", InMain("L: int k;"), 11, 2},
    {"LabelOutsideBody", "L:\n", 11, 1},
    {"FunctionInBody", InMain("void g() { }"), 12, 2},
    {"DuplicateGlobal", "int a;\nint a;\n", 13, 2},
    {"GlobalThenLocal", "int a;\nvoid main() {\nint a;\n}\n", 13, 3},
    {"GlobalAfterLocal", "void main() {\nint k;\n}\nint k;\n", 13, 4},
    {"DuplicateFunction", "void f() { }\nvoid f() { }\n", 13, 2},
    {"DuplicateLabel", InMain("L: Plc_Delay(1);\nL: Plc_Delay(2);"), 13, 3},
    {"DefineClashesDefine", "#define N 1\n#define N 2\n", 13, 2},
    {"ArrayTooLarge", "int a[1025];\n", 14, 1},
    {"KeywordOutsideBody", "goto L;\n", 15, 1},
    {"NegativeArraySize", "#define M -2\nint a[M];\n", 16, 2},
    {"RealArraySize", "int a[1.5];\n", 16, 1},
    {"IndexPastEnd", InMain("x = a[3];", "int x;\nint a[3];\n"), 17, 4},
    {"RealIndex", InMain("x = a[1.0];", "int x;\nint a[3];\n"), 18, 4},
    {"DoubleIndexVariable", InMain("double i;\nx = a[i];", "int x;\nint a[3];\n"), 18, 5},
    {"IntVarForDouble", InMain("int n;\nPlc_SetAxCurPos(0, n);"), 19, 3},
    {"DoubleToInt", InMain("i = d;", "int i;\ndouble d;\n"), 19, 4},
    {"CompareIntWithReal", InMain("b = a < 2.5;", "int a, b;\n"), 19, 3},
    {"CastOtherType", InMain("i = (double)d;", "int i;\ndouble d;\n"), 19, 4},
    {"NotOfDouble", InMain("x = !d;", "int x;\ndouble d;\n"), 19, 4},
    {"ModuloOfDoubles", InMain("d = d % d;", "double d;\n"), 19, 3},
    {"UnknownLabel", InMain("goto Nowhere;"), 20, 2},
    {"HashInBody", InMain("#define N 1"), 23, 2},
    {"BraceOutsideBody", "}\n", 24, 1},
    {"LabelThenBrace", InMain("L: }"), 25, 2},
    {"LabelThenLabel", InMain("L: M: x = 1;", "int x;\n"), 25, 3},
    {"HexOutOfRange", InMain("Plc_SetUserVal(0, 0x80000000);"), 26, 2},
    {"DecimalOutOfRange", InMain("Plc_SetUserVal(0, 2147483648);"), 26, 2},
    {"ElevenDigits", InMain("Plc_SetUserVal(0, 12345678901);"), 26, 2},
    {"HexAllOnes", InMain("Plc_SetUserVal(0, 0xFFFFFFFF);"), 26, 2},
    {"UnknownName", InMain("Plc_Delay(nothing);"), 27, 2},
    {"NoOperator", InMain("x = a b;", "int x, a, b;\n"), 28, 3},
    {"NoSuchField", InMain("t.speed = 1;", "TTrapPrm t;\n"), 29, 3},
    {"AssignmentOutsideBody", "int g;\ng = 1;\n", 30, 2},
    {"AssignArray", InMain("a = 1;", "int a[2];\n"), 31, 3},
    {"NumberStartsStatement", "5;\n", 32, 1},
    {"AbsStartsStatement", InMain("abs(1);"), 32, 2},
    {"CallScriptFunction", InMain("f(1);"), 33, 2},
    {"HashWithoutKeyword", "#pragma\n", 34, 1},
    {"DefineWithoutNumber", "#define N x\n", 35, 1},
    {"IncludeWithoutQuote", "#include a.h\n", 36, 1},
    {"IncludeWithoutDot", "#include \"a\"\n", 37, 1},
    {"MissingParen", InMain("Plc_Delay 1;"), 38, 2},
    {"VoidWithoutParen", "void f;\n", 38, 1},
    {"ParamListSeparator", "void f(int a; int b) { }\n", 39, 1},
    {"MissingCloseParen", InMain("Plc_Delay(1 2);"), 39, 2},
    {"MissingBrace", "void f() Plc_Delay(1);\n", 40, 1},
    {"MissingSemicolon", InMain("x = -y + 1;", "int x, y;\n"), 41, 3},
    {"VoidReturnsValue", InMain("return 5;"), 41, 2},
    {"StructArray", "TPid p[2];\n", 41, 1},
    {"MissingBracket", "int a[2;\n", 42, 1},
    {"ArgumentMissing", InMain("Plc_StopMove(0);"), 43, 2},
    {"EmptyArguments", InMain("Plc_Delay();"), 43, 2},
    {"MissingAmpersand", InMain("Plc_GetUserVal(0, x);", "int x;\n"), 44, 3},
    {"IfWithoutGoto", InMain("if (1) x = 1;", "int x;\n"), 45, 3},
    {"GotoWithoutName", InMain("goto 5;"), 46, 2},
    {"ArrayWithoutIndex", InMain("Plc_Delay(a);", "int a[2];\n"), 47, 3},
    {"MinusIndex", InMain("x = a[-1];", "int x;\nint a[3];\n"), 48, 4},
    {"EmptyRightSide", InMain("x = ;", "int x;\n"), 49, 3},
    {"SeventeenthParameter", Params(17), 50, 1},
    // tokens the statement rules name
    {"MissingComma", InMain("Plc_StopMove(0 1);"), 5, 2},
    {"NameThenPlus", InMain("x + 1;", "int x;\n"), 5, 3},
    {"ReservedBuiltin", InMain("Plc_SetAxVelType(0, 1);"), 0, 2},
    {"ReturnWithoutValue", "int f() {\nreturn;\n}\n", 5, 2},
    {"StructWithoutName", "TPid ;\nvoid main() {\n}\n", 5, 1},
    {"StructNamedByNumber", "TPid 5;\nvoid main() {\n}\n", 5, 1},
    // outside a body, a function's locals are not visible
    {"LocalOutsideBody", "void main() {\nint k;\n}\nk = 1;\n", 27, 4},
};

// The name becomes part of the test name, so it must be unique in the table and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Errors, ErrorTest, ::testing::ValuesIn(kErrors),
                         [](const ::testing::TestParamInfo<ErrorCase>& i) { return i.param.name; });

// The 40-letter file name is longer than the 32-letter name that already gives error 2 in the
// table.
TEST_F(CompileTest, FirstFinalErrorWins) {
  // The lexer's error 2 stands although the include adds its 37 after it.
  const CompileResult r = Compile("#include \"" + std::string(40, 'n') + ".h\"\n");
  EXPECT_EQ(r.code, 2);
}

TEST_F(CompileTest, IncludeErrorsCarryTheIncludedFile) {
  Write("inc.h", "int a;\n\nint a;\n");
  const CompileResult r = Compile("\n#include \"inc.h\"\n");
  EXPECT_EQ(r.code, 13);
  EXPECT_EQ(r.file, Path("inc.h"));
  EXPECT_EQ(r.line, 3u);
}

TEST_F(CompileTest, EndOfIncludeInBodyIsReportedAtTheIncludeLine) {
  // The body is left open on purpose. The brace after the #include in the program doesn't close
  // it, because the end of the included file already ends the compile with error 4.
  Write("inc.h", "void f() {\nPlc_Delay(1);\n");
  const CompileResult r = Compile("\n\n#include \"inc.h\"\n}\n");
  EXPECT_EQ(r.code, 4);
  EXPECT_EQ(r.file, Path("prog.txt"));
  EXPECT_EQ(r.line, 3u);
}

TEST_F(CompileTest, IncludeInsideIncludeIsRefused) {
  Write("a.h", "int a;\n#include \"b.h\"\n");
  // This file exists, so the refusal comes from the nesting and not from a missing file, which
  // would be error 22.
  Write("b.h", "int b;\n");
  const CompileResult r = Compile("#include \"a.h\"\n");
  EXPECT_EQ(r.code, 21);
  EXPECT_EQ(r.file, Path("a.h"));
  EXPECT_EQ(r.line, 2u);
}

TEST_F(CompileTest, MissingIncludeIsReportedAtItsLine) {
  const CompileResult r = Compile("int g;\n#include \"none.h\"\n");
  EXPECT_EQ(r.code, 22);
  EXPECT_EQ(r.file, Path("prog.txt"));
  EXPECT_EQ(r.line, 2u);
}

// A function of more instructions than the image's count word holds.
TEST_F(CompileTest, FunctionOver65535InstructionsIsRefused) {
  const CompileResult ok = Compile("void main() {\n" + Repeat("Plc_Delay(1);\n", 65535) + "}\n");
  EXPECT_EQ(ok.rc, 0u);
  const CompileResult r = Compile("void main() {\n" + Repeat("Plc_Delay(1);\n", 65536) + "}\n");
  EXPECT_EQ(r.code, 14);
  EXPECT_EQ(r.line, 65537u);
}

// A jump farther than a signed one-word offset.
TEST_F(CompileTest, JumpBeyondOneWordIsRefused) {
  // The labelled delay is instruction 0 and the repeated ones are 1 to 32767, so the goto is
  // instruction 32768 and jumps by -32768, the lowest signed 16-bit value.
  const CompileResult near = Compile("void main() {\nL: Plc_Delay(1);\n" + Repeat("Plc_Delay(1);\n", 32767) +
                                     "goto L;\n}\n");
  EXPECT_EQ(near.rc, 0u);
  const auto fns = Image();
  // Must stop the test on failure, since fns[0] is read next.
  ASSERT_EQ(fns.size(), 1u);
  EXPECT_EQ(fns[0].instrs.back().code[2], 0x8000);  // -32768
  // One more delay makes the goto instruction 32769, and -32769 no longer fits.
  const CompileResult far = Compile("void main() {\nL: Plc_Delay(1);\n" + Repeat("Plc_Delay(1);\n", 32768) +
                                    "goto L;\n}\n");
  EXPECT_EQ(far.code, 14);
  // Forward the range is one shorter: the goto is instruction 0 and the label 32768, but the
  // largest positive offset is 32767.
  const CompileResult forward = Compile("void main() {\ngoto L;\n" + Repeat("Plc_Delay(1);\n", 32767) +
                                        "L: Plc_Delay(1);\n}\n");
  EXPECT_EQ(forward.code, 14);
}

TEST(CompileMessages, TableAndFallback) {
  EXPECT_STREQ(script::ErrorMessage(45), " ??????return?goto?? ");
  EXPECT_STREQ(script::ErrorMessage(51), "error");
  EXPECT_STREQ(script::ErrorMessage(-1), "error");
  // Codes 0 to 50 each need a text of their own; 50 is also the highest code the error table
  // expects.
  for (int code = 0; code <= 50; ++code) EXPECT_STRNE(script::ErrorMessage(code), "error") << code;
}

}  // namespace
}  // namespace zor::test
