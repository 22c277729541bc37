// The script compiler: two passes over a source turn the card's script
// language into a program image (".bin"), a symbol file (".ini") and a
// listing ("temp.txt").  All state is process-wide, as the card's tool chain
// has always kept it; ProgCompile serialises callers with a lock of its own.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "zor/zor_program.h"

namespace zor::script {

// ---------------------------------------------------------------------------
// Tokens

enum : uint16_t {
  TOK_PLUS = 0x1001, TOK_MINUS = 0x1002, TOK_STAR = 0x1003, TOK_SLASH = 0x1004,
  TOK_ASSIGN = 0x1005, TOK_PERCENT = 0x1006,
  TOK_LT = 0x1010, TOK_GT = 0x1011, TOK_LE = 0x1012, TOK_GE = 0x1013, TOK_EQ = 0x1014, TOK_NE = 0x1015,
  TOK_AMP = 0x1020, TOK_BAR = 0x1021, TOK_CARET = 0x1022, TOK_SHR = 0x1023, TOK_SHL = 0x1024,
  TOK_TILDE = 0x1025,
  TOK_ANDAND = 0x1030, TOK_OROR = 0x1031, TOK_NOT = 0x1032,
  TOK_LPAREN = 0x1100, TOK_RPAREN = 0x1101, TOK_LBRACKET = 0x1102, TOK_RBRACKET = 0x1103,
  TOK_LBRACE = 0x1104, TOK_RBRACE = 0x1105, TOK_SEMI = 0x1106, TOK_COLON = 0x1107,
  TOK_COMMA = 0x1108, TOK_DOT = 0x1109, TOK_HASH = 0x110A, TOK_QUOTE = 0x110B,
  TOK_ERROR = 0x5002, TOK_EOF = 0x5003, TOK_INCLUDE_END = 0x5004,
  TOK_NUMBER = 0x6001, TOK_NAME = 0x7001,
};

// Keyword codes (the built-ins use their opcodes as codes).
enum : uint16_t {
  KW_INT = 1, KW_DOUBLE = 2, KW_IF = 3, KW_GOTO = 4, KW_INCLUDE = 5,
  KW_TTRAPPRM = 7, KW_TPID = 8, KW_TJOGPRM = 9, KW_RETURN = 13, KW_DEFINE = 14,
  KW_ABS = 15, KW_FABS = 16, KW_VOID = 17,
  KW_WAIT_VAR_EQ = 0x22, KW_MAX = 0x403,  // the coordinate-system built-ins are the highest
};

inline bool IsKeyword(uint16_t code) { return code >= 1 && code <= KW_MAX; }

struct Token {
  alignas(8) char text[32] = {};
  uint16_t code = 0;
  uint16_t numberKind = 0;  // TOK_NUMBER: 1 integer, 2 real
};

// ---------------------------------------------------------------------------
// Types, kinds and records

enum : uint16_t { TYPE_INT = 1, TYPE_DOUBLE = 2, TYPE_TRAP = 3, TYPE_PID = 4, TYPE_JOG = 5, TYPE_VOID = 6 };
enum : uint16_t { KIND_LITERAL = 0, KIND_LOCAL = 1, KIND_LOCAL_ARRAY = 2, KIND_GLOBAL = 3, KIND_GLOBAL_ARRAY = 4 };

inline constexpr uint32_t kPageSlots = 1024;
inline constexpr uint32_t kMaxFunctions = 16;
inline constexpr uint32_t kMaxParams = 16;
inline constexpr uint32_t kMaxDefines = 8;
inline constexpr uint32_t kMaxLabels = 64;
inline constexpr uint32_t kMaxInstructions = 65535;
inline constexpr size_t kMaxPath = 543;      // file-name storage of the error record
inline constexpr size_t kMaxCallPath = 256;  // a path as the caller gives it
inline constexpr size_t kMaxResolvedPath = 511;

struct Symbol {
  char name[32] = {};
  uint16_t addr = 0;
  uint16_t slots = 0;
  uint16_t type = 0;
  uint16_t kind = 0;
};

struct Label {
  char name[32] = {};
  uint16_t instrIndex = 0;
};

struct Define {
  char name[32] = {};
  char valueText[32] = {};
  uint16_t sign = 1;  // 1 positive, 0xFFFF negative
};

// A name as its 32 zero-padded bytes: hashed and compared without a scan
// for its end.  Every name buffer of the compiler is char[32], zero-filled.
struct NameKey {
  uint64_t w[4];
  bool operator==(const NameKey& o) const {
    return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && w[3] == o.w[3];
  }
};
inline uint64_t NameWord(const char (&name)[32], int i) {
  uint64_t v;
  std::memcpy(&v, name + 8 * i, 8);
  return v;
}
inline NameKey KeyOf(const char (&name)[32]) {
  return NameKey{{NameWord(name, 0), NameWord(name, 1), NameWord(name, 2), NameWord(name, 3)}};
}
inline size_t NameHash(uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
  uint64_t h = a * 0x9E3779B97F4A7C15ull;
  h ^= (b + (h >> 29)) * 0xBF58476D1CE4E5B9ull;
  h ^= (c + (h >> 31)) * 0x94D049BB133111EBull;
  h ^= d + (h >> 27);
  return static_cast<size_t>(h ^ (h >> 32));
}
// Names of one page to their table index: open addressing over a fixed
// power-of-two table.  A page holds at most kPageSlots names, so the table
// never fills past half; clearing is a new generation.
class NameIndex {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  // The name's words are read one by one: its text was just stored that way.
  uint32_t Find(const char (&name)[32]) const {
    if (slots_.empty()) return kNone;
    const uint64_t a = NameWord(name, 0), b = NameWord(name, 1), c = NameWord(name, 2), d = NameWord(name, 3);
    for (size_t h = NameHash(a, b, c, d) & kMask;; h = (h + 1) & kMask) {
      const Slot& s = slots_[h];
      if (s.gen != gen_) return kNone;
      if (s.key.w[0] == a && s.key.w[1] == b && s.key.w[2] == c && s.key.w[3] == d) return s.value;
    }
  }
  void Insert(const char (&name)[32], uint32_t v) {  // name is not present
    if (slots_.empty()) slots_.resize(kSize);
    const NameKey k = KeyOf(name);
    size_t h = NameHash(k.w[0], k.w[1], k.w[2], k.w[3]) & kMask;
    while (slots_[h].gen == gen_) h = (h + 1) & kMask;
    slots_[h] = Slot{k, v, gen_};
  }
  void Clear() {
    if (++gen_ == 0) {
      for (Slot& s : slots_) s.gen = 0;
      gen_ = 1;
    }
  }

 private:
  static constexpr size_t kSize = 2048;
  static constexpr size_t kMask = kSize - 1;
  struct Slot {
    NameKey key;
    uint32_t value;
    uint32_t gen;
  };
  std::vector<Slot> slots_;
  uint32_t gen_ = 1;
};

struct Function {
  char name[32] = {};
  std::string file;
  uint16_t funcIdx = 0;
  std::vector<Symbol> locals;  // capacity kPageSlots, never reallocated
  NameIndex localIndex;
  Label labels[kMaxLabels];
  uint32_t labelsDefined = 0;
  uint32_t labelsVisible = 0;
  uint16_t paramType[kMaxParams] = {};
  uint16_t paramCount = 0;
  uint16_t instrCount = 0;
  uint16_t returnType = 0;
};

struct Operand {
  uint16_t type = 0;
  uint16_t kind = 0;
  uint16_t addr = 0;
  int32_t intValue = 0;
  double realValue = 0;
  uint16_t indexed = 0;
  uint16_t indexKind = 0;
  uint16_t indexAddr = 0;
};

// The first error of a pass: kept whole so tests and callers see code, file
// and line, not only the message.
struct ErrorRecord {
  int16_t code = 0;
  std::string file;
  uint32_t line = 0;
  uint16_t final = 0;
};

// ---------------------------------------------------------------------------
// Entry points

// Compiles the source at `fullPath` (already resolved) and writes the three
// outputs.  0 on success, else ERR_COMPILE_FAILED; LastError() tells why.
uint32_t CompileFile(const std::string& fullPath);

// The error record of the last compilation (code, file, line).  After a
// success: code 0, the source path, line 0.
const ErrorRecord& LastError();

// True when the last compilation failed while writing its outputs (the
// message is then empty).
bool OutputFailed();

// The message of an error code, as TWrongInfo carries it.
const char* ErrorMessage(int code);

// Resolves a caller's file name: one without a directory part is taken
// relative to the executable's directory.  Empty when the result is longer
// than kMaxResolvedPath.
std::string ResolvePath(const char* name);

// Output names beside a source: the extension is replaced only in the last
// path component.
std::string BaseName(const std::string& path);
std::string DirName(const std::string& path);  // up to and including the last '/'

// Test hook for the lexer: the tokens of a text up to the end or the first
// lexical error, as the compiler would see them.
std::vector<Token> LexText(std::string_view text);

}  // namespace zor::script

#include <mutex>

namespace zor {
// The implementation of ZOR_Compile: argument checks, path resolution, the
// compilation, and the TWrongInfo outputs.  Returns the reason code.
// Compilations in a process are serialised by ProgCompileLock(), which
// ProgCompile takes and ProgCompileLocked expects its caller to hold.
std::mutex& ProgCompileLock();
uint32_t ProgCompileLocked(const char* pFileName, TWrongInfo* pWrongInfo);
uint32_t ProgCompile(const char* pFileName, TWrongInfo* pWrongInfo);
}  // namespace zor
