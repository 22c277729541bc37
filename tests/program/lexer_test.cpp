// Tokens of short texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program/script.h"

namespace zor::test {
namespace {

using namespace zor::script;

// The list ends with TOK_EOF, or with TOK_ERROR where the text is refused; the details of a
// refusal are then in LastError().
std::vector<uint16_t> Codes(const char* text) {
  std::vector<uint16_t> codes;
  for (const Token& t : LexText(text)) codes.push_back(t.code);
  return codes;
}

// The expected codes include the closing TOK_EOF or TOK_ERROR, so stray tokens at the end also
// fail a case.
struct LexCase {
  const char* text;
  std::vector<uint16_t> codes;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const LexCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class LexTest : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexTest, Codes) { EXPECT_EQ(Codes(GetParam().text), GetParam().codes); }

// Keywords and builtin names do not come out as TOK_NAME but as codes of their own: int, long and
// short all give 1, and Plc_Delay gives its opcode 0x20. Case matters, so Int is an ordinary name.
INSTANTIATE_TEST_SUITE_P(
    Tokens, LexTest,
    ::testing::Values(LexCase{"a==b", {TOK_NAME, TOK_EQ, TOK_NAME, TOK_EOF}},
                      LexCase{"a=b", {TOK_NAME, TOK_ASSIGN, TOK_NAME, TOK_EOF}},
                      LexCase{"a=!b", {TOK_NAME, TOK_ASSIGN, TOK_NOT, TOK_NAME, TOK_EOF}},
                      LexCase{"x//y\nz", {TOK_NAME, TOK_NAME, TOK_EOF}},
                      LexCase{"a/b", {TOK_NAME, TOK_SLASH, TOK_NAME, TOK_EOF}},
                      LexCase{"<= >= != && || << >> < > & | ! ~ ^ %",
                              {TOK_LE, TOK_GE, TOK_NE, TOK_ANDAND, TOK_OROR, TOK_SHL, TOK_SHR, TOK_LT, TOK_GT,
                               TOK_AMP, TOK_BAR, TOK_NOT, TOK_TILDE, TOK_CARET, TOK_PERCENT, TOK_EOF}},
                      LexCase{"()[]{};:,.#\"+-*",
                              {TOK_LPAREN, TOK_RPAREN, TOK_LBRACKET, TOK_RBRACKET, TOK_LBRACE, TOK_RBRACE,
                               TOK_SEMI, TOK_COLON, TOK_COMMA, TOK_DOT, TOK_HASH, TOK_QUOTE, TOK_PLUS,
                               TOK_MINUS, TOK_STAR, TOK_EOF}},
                      LexCase{"\tint\tlong short double void", {1, 1, 1, 2, 17, TOK_EOF}},
                      LexCase{"Int TPid Plc_Delay Plc_UpdatePtpsMoveD",
                              {TOK_NAME, 8, 0x20, 0x36D, TOK_EOF}},
                      LexCase{"a_b9 x1", {TOK_NAME, TOK_NAME, TOK_EOF}},
                      LexCase{"_a", {TOK_ERROR}},
                      LexCase{"a\rb", {TOK_NAME, TOK_ERROR}}));

// The check is loose at the end of a number: "5." and even a bare "0x" pass. numberKind tells an
// integer (1) from a number with a point (2).
TEST(Lexer, NumbersTheCheckAccepts) {
  for (const char* n : {"0x1F", "12", "0", "1.5", "0.25", "5.", "0x"}) {
    const auto t = LexText(n);
    ASSERT_EQ(t[0].code, TOK_NUMBER) << n;
    EXPECT_STREQ(t[0].text, n);
  }
  EXPECT_EQ(LexText("12")[0].numberKind, 1);
  EXPECT_EQ(LexText("1.5")[0].numberKind, 2);
}

// A leading zero may be followed by a point or an x but not by another digit, so 0.25 passes while
// 012 and 00.5 give error 3.
TEST(Lexer, NumbersTheCheckRefuses) {
  for (const char* n : {"012", "1a", "1.2.3", "0x1.5", "00.5", "0xx1"}) {
    EXPECT_EQ(LexText(n)[0].code, TOK_ERROR) << n;
    EXPECT_EQ(LastError().code, 3) << n;
  }
}

TEST(Lexer, NameLengthLimit) {
  const std::string ok(31, 'n');
  const auto t = LexText(ok);
  EXPECT_EQ(t[0].code, TOK_NAME);
  EXPECT_EQ(std::string(t[0].text), ok);
  EXPECT_EQ(LexText(ok + "n")[0].code, TOK_ERROR);
  EXPECT_EQ(LastError().code, 2);
  // 32 ones are well formed as a number, so only the length can refuse them. Names and numbers
  // share the limit of 31 characters and error 2.
  EXPECT_EQ(LexText(std::string(32, '1'))[0].code, TOK_ERROR);
  EXPECT_EQ(LastError().code, 2);
}

TEST(Lexer, IllegalCharacters) {
  for (const char* c : {"$", "@", "'", "\\", "\x7F", "\xB5", "\x01", "?"}) {
    // The character is printed as a number on failure because several of these cannot be
    // displayed.
    EXPECT_EQ(LexText(c)[0].code, TOK_ERROR) << static_cast<int>(c[0]);
    EXPECT_EQ(LastError().code, 1);
  }
}

TEST(Lexer, LinesAreCountedPerRead) {
  // 300 characters are two reads of the line buffer, so the next line is 3.
  LexText(std::string(300, ' ') + "\n$");
  EXPECT_EQ(LastError().line, 3u);
  LexText("a\n\n\n$");
  EXPECT_EQ(LastError().line, 4u);
}

// "==" and "=" have the same text, so callers must tell operators apart by code.
TEST(Lexer, OperatorTextIsItsFirstCharacter) {
  const auto t = LexText("== <<");
  EXPECT_STREQ(t[0].text, "=");
  EXPECT_STREQ(t[1].text, "<");
}

}  // namespace
}  // namespace zor::test
