// Internal state and helpers shared by the compiler's units.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "program/script.h"

namespace zor::script {

// One include level of the reader.
struct SourceLevel {
  const std::string* data = nullptr;  // the file's text (CRLF already read as LF); null: closed
  size_t pos = 0;                     // next byte to read in data
  std::string path;
  uint32_t line = 0;
};

struct State {
  // Reader.
  SourceLevel level[2];
  const char* lineBuf = nullptr;  // the current line (a view into a level's text)
  uint32_t lineLen = 0;
  uint32_t readPos = 0;
  uint32_t eofFlag = 0;
  uint16_t depth = 0;
  std::string srcDir;  // directory of the main source, ending in '/' (or empty)

  // Every file read in this compilation, so both passes see the same text.
  std::map<std::string, std::string> files;

  ErrorRecord error;

  // Tables.
  std::vector<Symbol> globals;  // capacity kPageSlots, never reallocated
  NameIndex globalIndex;
  std::unique_ptr<Function[]> functions{new Function[kMaxFunctions]};
  uint32_t functionCount = 0;  // also the number of the current function
  Define defines[kMaxDefines];
  uint32_t defineCount = 0;
  uint16_t pass = 0;
  bool inFunction = false;
  bool labelPending = false;
  uint32_t instrCounter = 0;

  // Outputs of the pass.
  std::vector<uint32_t> listing;  // one source line per emitted instruction
  std::vector<uint16_t> image;    // pass 1 only; written little-endian
  std::vector<std::string> outputs;  // paths the compiler writes; never read as input
  bool outputRefused = false;        // an input named one of them

  State() {
    globals.reserve(kPageSlots);
    for (uint32_t i = 0; i < kMaxFunctions; ++i) functions[i].locals.reserve(kPageSlots);
  }
  Function& Current() { return functions[functionCount - 1]; }
};

extern State g;

// Reader and lexer.
// Compile errors, by the number that TWrongInfo's message is looked up with.
enum CompileError : uint16_t {
  kErrUnsupported = 0,
  kErrIllegalChar = 1,
  kErrTooLong = 2,
  kErrMalformedNumber = 3,
  kErrUnexpectedEnd = 4,
  kErrUnexpectedToken = 5,
  kErrTooManyGlobals = 6,
  kErrTooManyLocals = 7,
  kErrTooManyDefines = 8,
  kErrTooManyLabels = 9,
  kErrTooManyFunctions = 10,
  kErrLabelWithoutInstr = 11,
  kErrNestedFunction = 12,
  kErrNameUsed = 13,
  kErrFormatLimit = 14,
  kErrOutsideFunction = 15,
  kErrArraySize = 16,
  kErrIndexOutside = 17,
  kErrIndexNotInt = 18,
  kErrTypeMismatch = 19,
  kErrLabelUndefined = 20,
  kErrNestedInclude = 21,
  kErrCannotOpen = 22,
  kErrHashInFunction = 23,
  kErrBraceOutside = 24,
  kErrLabelWithoutInstrAtEnd = 25,
  kErrLiteralRange = 26,
  kErrNameUndefined = 27,
  kErrOperatorExpected = 28,
  kErrNoSuchField = 29,
  kErrAssignOutside = 30,
  kErrAssignTarget = 31,
  kErrNoStatement = 32,
  kErrScriptCall = 33,
  kErrHashDirective = 34,
  kErrDefineNumber = 35,
  kErrIncludeQuotes = 36,
  kErrIncludeName = 37,
  kErrLParen = 38,
  kErrRParen = 39,
  kErrLBrace = 40,
  kErrSemicolon = 41,
  kErrRBracket = 42,
  kErrArgumentMissing = 43,
  kErrAmpersand = 44,
  kErrReturnGoto = 45,
  kErrGotoLabel = 46,
  kErrLBracket = 47,
  kErrIndexKind = 48,
  kErrRightHandSide = 49,
  kErrTooManyParams = 50,
};

void NextToken(Token* out);
// Records the first error of a pass (final 1: the one reported, later ones
// do not replace it).
void RaiseError(uint16_t code, uint16_t final);
// A final error, as the failing function's result (1).
uint16_t Fail(uint16_t code);
uint16_t ExpectToken(const Token& tok, uint16_t code);
// An unexpected token: 4 at the end of a file, else a provisional 5 (nothing
// after a lexical error, which is already recorded).
void RaiseUnexpected(const Token& t);
uint16_t Include();
bool OpenLevel(uint16_t lvl, const std::string& path);  // false: cannot be read or is an output
void CloseAll();
void ResetReader();

// Declarations and symbols.
uint16_t LiteralValue(const char* text, Operand* out);
const Define* FindDefine(const char (&name)[32]);
uint16_t DefineValue(const Define& d, Operand* out);
const Symbol* FindSymbol(const char (&name)[32]);
uint16_t CheckDuplicate(const char (&name)[32]);
uint16_t TypedDeclaration(const Token& typeKw);
uint16_t VoidDeclaration();
uint16_t StructDeclaration(const Token& typeKw);
uint16_t HashOrBrace(const Token& tok);
bool CompilePass(const std::string& path, uint16_t pass);

// Operands and emission.
enum : uint16_t { EXPECT_EITHER = 0 };
uint16_t InputValue(Operand* out, uint16_t type);
uint16_t InputValueFrom(const Token& first, Operand* out, uint16_t type);
uint16_t VariableRef(Operand* out, uint16_t type);
uint16_t VariableOperand(const Symbol& sym, Operand* out);
const Symbol* ReadVariableName();  // the next token as a variable's name; null after an error  // index or field as the shape needs
uint16_t Index(const Operand& array, Operand* out, uint16_t arraySlots, uint16_t readBracket);
uint16_t Field(const Operand& base, Operand* out, uint16_t readDot);
uint16_t BuiltinCall(uint16_t opcode);
uint16_t Emit(uint16_t opcode, int n, const Operand* operands, const uint16_t* widths, const uint8_t* order);
bool IsBuiltin(uint16_t code);

// Statements.
uint16_t Statement(const Token& keyword);
uint16_t NameStatement(const char (&name)[32]);

// Names are at most 31 characters (the lexer refuses longer ones).
inline void CopyName(char (&dst)[32], const char* src) {
  size_t n = 0;
  while (n < sizeof dst - 1 && src[n]) {
    dst[n] = src[n];
    ++n;
  }
  dst[n] = 0;
}

inline bool IsEnd(const Token& t) { return t.code == TOK_EOF || t.code == TOK_INCLUDE_END; }
inline void PutWord(uint16_t w) { g.image.push_back(w); }

inline bool IsVariable(const Operand& op) { return op.kind != KIND_LITERAL; }
inline Operand IntLiteral(int32_t v) {
  Operand op;
  op.type = TYPE_INT;
  op.intValue = v;
  return op;
}
inline Operand RealLiteral(double v) {
  Operand op;
  op.type = TYPE_DOUBLE;
  op.realValue = v;
  return op;
}
inline void ToDouble(Operand* op) {
  if (op->kind == KIND_LITERAL && op->type == TYPE_INT) {
    op->type = TYPE_DOUBLE;
    op->realValue = op->intValue;
  }
}
inline Operand FromSymbol(const Symbol& s) {
  Operand op;
  op.type = s.type;
  op.kind = s.kind;
  op.addr = s.addr;
  return op;
}

}  // namespace zor::script
