// The reader (two include levels sharing one line buffer) and the lexer.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>

#include "platform/files.h"
#include "program/script_state.h"

namespace zor::script {

// Turns script source into tokens, one for each NextToken call. Characters come through ReadChar,
// which refills one shared line view from the source level that g.depth selects; level 0 is the
// main source and level 1 an included file. Include switches to level 1 and EndOfFile switches
// back. Reader state, source texts and the error record all live in this one State, so two lexing
// runs cannot overlap. ResetReader has to come before a level is opened, because it clears both
// levels.
State g;

namespace {

struct KeywordEntry {
  const char* name;
  // FindKeyword writes this straight into Token::code, so a value equal to a TOK_ code would be
  // read as that token. Names may share a code: int, long and short all give 1.
  uint16_t code;
};

// Searched by exact, case-sensitive name.
constexpr KeywordEntry kKeywords[] = {
    {"int", 1}, {"long", 1}, {"short", 1}, {"double", 2}, {"void", 17}, {"if", 3}, {"goto", 4},
    {"include", 5}, {"return", 13}, {"define", 14}, {"abs", 15}, {"fabs", 16}, {"TTrapPrm", 7},
    {"TPid", 8}, {"TJogPrm", 9}, {"Plc_WaitForVarEq", 0x22}, {"Plc_Delay", 0x20},
    {"Plc_GetEcatDiBit", 0x130}, {"Plc_SetEcatDoBit", 0x131}, {"Plc_GetEcatDoBit", 0x132},
    {"Plc_GetEcatDi", 0x133}, {"Plc_SetEcatDo", 0x134}, {"Plc_GetEcatDo", 0x135},
    {"Plc_GetEcatAdVal", 0x140}, {"Plc_SetEcatDaVal", 0x141}, {"Plc_GetEcatDaVal", 0x142},
    {"Plc_SetEcatAxMode", 0x180}, {"Plc_GetEcatAxMode", 0x181}, {"Plc_SetEcatAxMaxVelLmt", 0x186},
    {"Plc_GetEcatAxMaxVelLmt", 0x187}, {"Plc_SetEcatAxPosTorqLmt", 0x188},
    {"Plc_GetEcatAxPosTorqLmt", 0x189}, {"Plc_SetEcatAxNegTorqLmt", 0x18A},
    {"Plc_GetEcatAxNegTorqLmt", 0x18B}, {"Plc_SetEcatAxMaxTorqLmt", 0x18C},
    {"Plc_GetEcatAxMaxTorqLmt", 0x18D}, {"Plc_StartEcatAxTorqPrf", 0x1B0},
    {"Plc_GetEcatAxActTorq", 0x1B1}, {"Plc_SetEcatAxTorqSlope", 0x1B3},
    {"Plc_GetEcatAxTorqSlope", 0x1B4}, {"Plc_SetEcatAxTgtTorq", 0x1B5},
    {"Plc_GetEcatAxTgtTorq", 0x1B6}, {"Plc_GetAxPrfMode", 0x230}, {"Plc_GetAxSts", 0x231},
    {"Plc_GetAxArrivalSts", 0x23F}, {"Plc_GetAxPrfPos", 0x233}, {"Plc_GetAxPrfVel", 0x234},
    {"Plc_GetAxEncPos", 0x236}, {"Plc_GetAxEncVel", 0x239}, {"Plc_GetPrfPos", 0x23C},
    {"Plc_ServoOn", 0x250}, {"Plc_ServoOff", 0x251}, {"Plc_StopMove", 0x252},
    {"Plc_SetAxCurPos", 0x256}, {"Plc_SyncAxPos", 0x257}, {"Plc_ForceServoOff", 0x258},
    {"Plc_SetAxMvPara", 0x300}, {"Plc_GetAxMvPara", 0x301}, {"Plc_SetAxVelType", 0x302},
    {"Plc_GetAxVelType", 0x303}, {"Plc_StartPtpMove", 0x310}, {"Plc_UpdatePtpTgtPos", 0x312},
    {"Plc_GetPtpTgtPos", 0x313}, {"Plc_UpdatePtpTgtVel", 0x315}, {"Plc_SetAxCompPos", 0x340},
    {"Plc_GetAxCompSts", 0x341}, {"Plc_CrdStart", 0x400}, {"Plc_CrdStop", 0x401},
    {"Plc_CrdGetStatus", 0x402}, {"Plc_CrdGetArrivalSts", 0x403}, {"Plc_SetUserVal", 0x350},
    {"Plc_GetUserVal", 0x351}, {"Plc_PrfPtps", 0x360}, {"Plc_SetPtpsBeginVel", 0x361},
    {"Plc_SetPtpsEndVel", 0x362}, {"Plc_SetPtpsMovePara", 0x363}, {"Plc_SetPtpsMoveParaEx", 0x364},
    {"Plc_StartPtpsMove", 0x365}, {"Plc_StartPtpsMoveA", 0x366}, {"Plc_StartPtpsMoveD", 0x367},
    {"Plc_StartPtpsMoveM", 0x368}, {"Plc_UpdatePtpsMovePos", 0x369},
    {"Plc_UpdatePtpsMoveVel", 0x36A}, {"Plc_UpdatePtpsMovePara", 0x36B},
    {"Plc_UpdatePtpsMoveParaEx", 0x36C}, {"Plc_UpdatePtpsMoveD", 0x36D},
};
// A change to the table has to change this count too, or the build stops.
static_assert(sizeof(kKeywords) / sizeof(kKeywords[0]) == 86);

// Built on the first call and kept for the life of the process. Callers get a reference to the
// same index each time.
const NameIndex& KeywordIndex() {
  static const auto* index = [] {
    auto* m = new NameIndex();
    for (const KeywordEntry& k : kKeywords) {
      // The zero-filled 32-byte copy has the same layout as a finished token text, which is what
      // FindKeyword passes to Find. A keyword therefore has to stay at 31 characters or fewer to
      // keep its terminator.
      char name[32] = {};
      std::memcpy(name, k.name, std::strlen(k.name));
      m->Insert(name, k.code);
    }
    return m;
  }();
  return *index;
}

// These tests take an int so that the -1 ReadChar gives at the end of input simply fails them.
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsHexLetter(int c) { return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// One read of the runtime's line function with a 255-byte buffer: at most
// 254 bytes, up to and including a line feed.  The line ends at a NUL byte,
// as the string length of such a buffer would.
bool ReadLine(SourceLevel& lv) {
  if (lv.data == nullptr || lv.pos >= lv.data->size()) return false;
  const char* p = lv.data->data() + lv.pos;
  size_t n = lv.data->size() - lv.pos;
  // A longer line is handed out in pieces, and ReadChar counts each piece as a line: a line of 300
  // bytes with its line feed becomes pieces of 254 and 46 bytes and moves the line number by 2.
  if (n > 254) n = 254;
  if (const void* nl = std::memchr(p, '\n', n)) n = static_cast<size_t>(static_cast<const char*>(nl) - p) + 1;
  // Advances by the whole piece even if a NUL shortens it below, so the bytes after the NUL are
  // skipped and not read as a further line.
  lv.pos += n;
  const void* nul = std::memchr(p, 0, n);
  // This points into the stored source text and copies nothing, so that text has to stay in
  // g.files while its line is being read.
  g.lineBuf = p;
  g.lineLen = static_cast<uint32_t>(nul ? static_cast<const char*>(nul) - p : static_cast<ptrdiff_t>(n));
  return true;
}

inline int ReadChar() {
  if (g.readPos < g.lineLen) return static_cast<unsigned char>(g.lineBuf[g.readPos++]);
  SourceLevel& lv = g.level[g.depth];
  ++lv.line;
  if (!ReadLine(lv)) {
    g.eofFlag = 1;
    return -1;
  }
  // Byte 0 is handed out at once and readPos becomes 1, so PushBack also works when the read it
  // undoes has just loaded a new line.
  g.readPos = 1;
  return static_cast<unsigned char>(g.lineBuf[0]);
}

inline void PushBack() {
  // Reading the end consumed no byte. Stepping back then would deliver the last character of the
  // source a second time.
  if (!g.eofFlag) --g.readPos;
}

// Ends the current level. An included file gives TOK_INCLUDE_END and lexing goes on in the main
// source; the main source gives TOK_EOF, and gives it again on further calls because its data is
// now null.
void EndOfFile(Token* tok) {
  if (g.depth == 1) {
    SourceLevel& inc = g.level[1];
    inc.data = nullptr;
    inc.line = 0;
    g.eofFlag = 0;
    // The buffer still shows the included file's last line. Marking it as used up makes the next
    // ReadChar load the main source's next line, from the position level 0 has kept.
    g.readPos = g.lineLen;
    g.depth = 0;
    tok->code = TOK_INCLUDE_END;
  } else {
    SourceLevel& main = g.level[0];
    main.data = nullptr;
    main.line = 0;
    tok->code = TOK_EOF;
  }
}

// Checks the spelling only and sets numberKind: 1 for integers, 2 for numbers with a dot. Returns
// 1 if the text is good; otherwise it records the error and turns the token into TOK_ERROR.
uint16_t CheckNumber(Token* tok) {
  const char* t = tok->text;
  const size_t len = std::strlen(t);
  int dots = 0, xs = 0;
  for (size_t i = 0; i < len; ++i) {
    if (t[i] == '.') ++dots;
    if (t[i] == 'x' || t[i] == 'X') ++xs;
  }
  bool ok;
  if (dots > 1 || xs > 1 || (dots && xs)) {
    ok = false;
  } else if (xs) {
    // The digits need no test here: NextToken collects nothing but digits, hex letters, x and
    // dots, and a second x or a dot has been refused above.
    ok = len >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    tok->numberKind = 1;
  } else if (!dots) {
    // A leading zero is allowed only for 0 itself, so 007 is refused. The digit test below refuses
    // 12ab and also 1e5, since there is no exponent form.
    ok = !(len > 1 && t[0] == '0');
    for (size_t i = 0; ok && i < len; ++i) ok = IsDigit(t[i]);
    tok->numberKind = 1;
  } else {
    // 0.5 and 10.5 pass, while 00.5 fails because its leading zero is not followed directly by the
    // dot.
    ok = !(t[0] == '0' && (len < 2 || t[1] != '.'));
    for (size_t i = 0; ok && i < len; ++i) ok = IsDigit(t[i]) || t[i] == '.';
    tok->numberKind = 2;
  }
  if (!ok) {
    RaiseError(kErrMalformedNumber, 1);
    tok->code = TOK_ERROR;
    tok->numberKind = 0;
    return 0;
  }
  return 1;
}

// The token keeps the code it came with, TOK_NAME, when the text is no keyword. The text has to be
// finished first, since the lookup reads its zero padding too.
void FindKeyword(Token* tok, int len) {
  if (len < 2) return;  // no keyword is that short
  const uint32_t code = KeywordIndex().Find(tok->text);
  if (code != NameIndex::kNone) tok->code = static_cast<uint16_t>(code);
}

// Gives 0 for a character that cannot start a token, which NextToken reports as illegal. An
// underscore is among them: it may continue a name but not begin one. The slash and the characters
// of PairFirstCode are handled before this is called.
uint16_t SingleCharCode(int c) {
  switch (c) {
    case '+': return TOK_PLUS;
    case '-': return TOK_MINUS;
    case '*': return TOK_STAR;
    case '%': return TOK_PERCENT;
    case '^': return TOK_CARET;
    case '~': return TOK_TILDE;
    case '(': return TOK_LPAREN;
    case ')': return TOK_RPAREN;
    case '[': return TOK_LBRACKET;
    case ']': return TOK_RBRACKET;
    case '{': return TOK_LBRACE;
    case '}': return TOK_RBRACE;
    case ';': return TOK_SEMI;
    case ':': return TOK_COLON;
    case ',': return TOK_COMMA;
    case '.': return TOK_DOT;
    case '#': return TOK_HASH;
    case '"': return TOK_QUOTE;
    default: return 0;
  }
}

// The second character of a two-character operator, or 0.
uint16_t PairCode(int first, int second) {
  switch (first) {
    case '=': return second == '=' ? TOK_EQ : 0;
    case '<': return second == '=' ? TOK_LE : second == '<' ? TOK_SHL : 0;
    case '>': return second == '=' ? TOK_GE : second == '>' ? TOK_SHR : 0;
    case '!': return second == '=' ? TOK_NE : 0;
    case '&': return second == '&' ? TOK_ANDAND : 0;
    case '|': return second == '|' ? TOK_OROR : 0;
    default: return 0;
  }
}

// A nonzero result tells NextToken to look at one more character, and is itself the token when no
// pair forms. A new first character in PairCode therefore needs an entry here as well.
uint16_t PairFirstCode(int c) {
  switch (c) {
    case '=': return TOK_ASSIGN;
    case '<': return TOK_LT;
    case '>': return TOK_GT;
    case '!': return TOK_NOT;
    case '&': return TOK_AMP;
    case '|': return TOK_BAR;
    default: return 0;
  }
}

// Carriage returns before a line feed are dropped, in place.
void CrlfToLf(std::string& text) {
  const size_t first = text.find('\r');
  if (first == std::string::npos) return;
  size_t w = first;
  for (size_t r = first; r < text.size(); ++r) {
    // A carriage return with no line feed after it stays in the text, and NextToken then reports
    // it as an illegal character, since it skips only spaces, tabs and line feeds.
    if (text[r] == '\r' && r + 1 < text.size() && text[r + 1] == '\n') continue;
    text[w++] = text[r];
  }
  text.resize(w);
}

bool IsOutput(const std::string& path) {
  for (const std::string& out : g.outputs) {
    // The plain comparison also works for an output that does not exist yet. The check below finds
    // the same file under another spelling or through a link, and counts as no match when it
    // fails.
    if (out == path) return true;
    std::error_code ec;
    if (std::filesystem::equivalent(path, out, ec) && !ec) return true;
  }
  return false;
}

}  // namespace

// The text is stored in whole words, so that the name lookups that read it
// as words right after find each word in one piece.
struct TextWords {
  explicit TextWords(char* text) : out(text) {}
  void Put(int ch) {
    // The first character goes into the lowest byte, so on a little-endian machine the copied word
    // holds the characters in reading order.
    cur |= uint64_t{static_cast<unsigned char>(ch)} << shift;
    ++len;
    shift += 8;
    if (shift == 64) {
      std::memcpy(out + len - 8, &cur, 8);
      cur = 0;
      shift = 0;
    }
  }
  void Reset() {
    cur = 0;
    shift = 0;
    len = 0;
  }
  void Finish() {  // the last, partial word and zeros after it
    // With 10 characters, bytes 0 to 7 are already stored; this writes the word at 8 with the last
    // two, then zero words at 16 and 24. The text stays terminated only up to 31 characters, a
    // limit NextToken keeps.
    for (int at = len & ~7; at < 32; at += 8) {
      std::memcpy(out + at, &cur, 8);
      cur = 0;
    }
  }
  char* out;
  uint64_t cur = 0;
  int shift = 0;
  int len = 0;
};

// Fills the token with the next piece of input. Spaces and comments are skipped, and a lexical
// error is recorded and returned as TOK_ERROR. The text of a two-character operator holds just its
// first character; the code tells them apart.
void NextToken(Token* out) {
  TextWords words(out->text);
  int& len = words.len;
  const auto put = [&](int ch) { words.Put(ch); };
  uint16_t code = 0;
  out->numberKind = 0;
  for (;;) {
    int c = ReadChar();
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (c == -1) {
      words.Finish();
      EndOfFile(out);
      return;
    }
    if (IsDigit(c) || IsLetter(c)) {
      const bool number = IsDigit(c);
      put(c);
      const auto more = [number](int ch) {
        // Hex letters are taken in even without a 0x prefix, so 12ab becomes one malformed number
        // instead of the number 12 and a name.
        return number ? (IsDigit(ch) || IsHexLetter(ch) || ch == 'x' || ch == 'X' || ch == '.')
                      : (IsDigit(ch) || IsLetter(ch) || ch == '_');
      };
      bool tooLong = false;
      for (;;) {
        // Within the line a look at the next byte is a read and a push-back.
        while (g.readPos < g.lineLen && len < 31) {
          const int ch = static_cast<unsigned char>(g.lineBuf[g.readPos]);
          if (!more(ch)) goto ended;
          put(ch);
          ++g.readPos;
        }
        // Reached at the end of the loaded line or with 31 characters held. A token may thus
        // continue into the next piece of a split line, and a 32nd fitting character makes it too
        // long.
        c = ReadChar();
        if (!more(c)) {
          PushBack();
          break;
        }
        if (len == 31) {
          tooLong = true;
          break;
        }
        put(c);
      }
    ended:
      words.Finish();
      if (tooLong) {
        RaiseError(kErrTooLong, 1);
        out->code = TOK_ERROR;
      } else if (number) {
        out->code = TOK_NUMBER;
        CheckNumber(out);
      } else {
        out->code = TOK_NAME;
        FindKeyword(out, len);
      }
      return;
    }
    put(c);
    if (c == '/') {
      const int c2 = ReadChar();
      if (c2 == '/') {
        g.readPos = g.lineLen;  // comment: the rest of the line
        // The slash has already been put; without this it would stand in front of the next token's
        // text.
        words.Reset();
        continue;
      }
      PushBack();
      code = TOK_SLASH;
    } else if (const uint16_t first = PairFirstCode(c)) {
      const int c2 = ReadChar();
      code = PairCode(c, c2);
      if (code == 0) {
        PushBack();
        code = first;
      }
    } else {
      code = SingleCharCode(c);
      if (code == 0) {
        RaiseError(kErrIllegalChar, 1);
        code = TOK_ERROR;
      }
    }
    break;
  }
  words.Finish();
  out->code = code;
}

void RaiseError(uint16_t code, uint16_t final) {
  ErrorRecord& e = g.error;
  // The first final error wins. One recorded with final 0 is provisional and may be replaced by a
  // later, more exact error.
  if (e.final == 1) return;
  e.code = static_cast<int16_t>(code);
  const SourceLevel& lv = g.level[g.depth];
  e.file = lv.path;
  e.line = lv.line;
  e.final = final;
}

uint16_t Fail(uint16_t code) {
  // Returns 1, the failure value, so that a caller can record the error and leave in one
  // statement.
  RaiseError(code, 1);
  return 1;
}

uint16_t ExpectToken(const Token& tok, uint16_t code) {
  if (tok.code == code) return 0;
  RaiseUnexpected(tok);
  return 1;
}

void RaiseUnexpected(const Token& t) {
  // An unexpected end is final, but an unexpected token is provisional. For TOK_ERROR nothing is
  // recorded, because the lexer has already described the cause.
  if (IsEnd(t)) RaiseError(kErrUnexpectedEnd, 1);
  else if (t.code != TOK_ERROR) RaiseError(kErrUnexpectedToken, 0);
}

bool OpenLevel(uint16_t lvl, const std::string& path) {
  SourceLevel& lv = g.level[lvl];
  if (path.size() > kMaxPath) return false;  // held whole or not at all
  auto it = g.files.find(path);
  if (it == g.files.end()) {
    if (IsOutput(path)) {  // never read what this compilation writes
      // CompileFile reads this flag and then leaves out the listing of the failed pass, so the
      // refused file is not overwritten.
      g.outputRefused = true;
      return false;
    }
    std::string text;
    switch (platform::ReadWholeFile(path, &text, UINT64_MAX)) {
      case platform::FileStatus::Ok: break;
      case platform::FileStatus::NoMemory:
      // Leaves the compilation altogether; ProgCompileLocked catches it and returns ERR_NO_MEMORY.
      case platform::FileStatus::TooLarge: throw std::bad_alloc();
      case platform::FileStatus::Open: return false;
    }
    CrlfToLf(text);
    // Stored with its line ends already converted. Opening the same path again while the entry
    // exists uses this text and does not touch the disk.
    it = g.files.emplace(path, std::move(text)).first;
  }
  lv.data = &it->second;
  lv.pos = 0;
  lv.path = path;
  lv.line = 0;
  return true;
}

// Path and line stay as they are, so an error raised afterwards still records its place.
void CloseAll() {
  for (SourceLevel& lv : g.level) lv.data = nullptr;
}

void ResetReader() {
  for (SourceLevel& lv : g.level) lv = SourceLevel{};
  g.lineBuf = nullptr;
  g.lineLen = 0;
  g.readPos = 0;
  g.eofFlag = 0;
  g.depth = 0;
}

// Reads the quoted file name after the directive and switches to that file; returns 0 on success.
// The name has to lex as name, dot, name, so axis.h works, while a directory part or a keyword as
// in define.h is refused.
uint16_t Include() {
  Token tok;
  NextToken(&tok);
  if (tok.code != TOK_QUOTE) {
    // Records a provisional unexpected token, which the next line replaces with the exact error.
    // If the source ended here, the end-of-file error is final and stays.
    ExpectToken(tok, TOK_QUOTE);
    return Fail(kErrIncludeQuotes);
  }
  Token first;
  NextToken(&first);
  if (first.code != TOK_NAME) {
    ExpectToken(first, TOK_NAME);
    return Fail(kErrIncludeName);
  }
  NextToken(&tok);
  if (tok.code != TOK_DOT) return Fail(kErrIncludeName);
  Token second;
  NextToken(&second);
  if (second.code != TOK_NAME) return Fail(kErrIncludeName);
  NextToken(&tok);
  if (tok.code != TOK_QUOTE) return Fail(kErrIncludeQuotes);
  if (g.depth == 1) return Fail(kErrNestedInclude);
  // Nothing is put between the directory and the name, so srcDir has to be empty or end with a
  // slash.
  const std::string path = g.srcDir + first.text + "." + second.text;
  // The rest of the include line is still in the shared buffer and is lexed before the first line
  // of the included file.
  g.depth = 1;
  if (!OpenLevel(1, path)) {
    g.depth = 0;  // reported at the include line of the main source
    return Fail(kErrCannotOpen);
  }
  return 0;
}

// Lexes a text from memory up to and including the first TOK_EOF or TOK_ERROR, or 100000 tokens.
// Line ends are not converted here, so a carriage return gives an error token.
std::vector<Token> LexText(std::string_view text) {
  ResetReader();
  g.error = ErrorRecord{};
  g.files.clear();
  g.files.emplace(std::string(), std::string(text));
  // The map was cleared just before, so its first entry is this text.
  g.level[0].data = &g.files.begin()->second;
  std::vector<Token> tokens;
  for (size_t i = 0; i < 100000; ++i) {
    Token t;
    NextToken(&t);
    tokens.push_back(t);
    if (t.code == TOK_EOF || t.code == TOK_ERROR) break;
  }
  g.files.clear();
  return tokens;
}

}  // namespace zor::script
