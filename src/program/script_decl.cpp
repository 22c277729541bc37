// Declarations, symbol tables and the memory layout; literal values; the pass.
#include <charconv>
#include <cstring>

#include "program/script_state.h"

namespace zor::script {

namespace {

// Turns declarations into symbol-table entries with slot addresses, resolves names and literal
// text, and drives one pass over a source. CompilePass resets the shared state g, opens the source
// and hands each leading token to Statement, HashOrBrace or NameStatement until the end or a
// failure. Declarations land in the current function's locals or in the globals, depending on
// g.inFunction, and a nonzero return stops the pass. Pass 0 has to run before pass 1, because the
// function header written in pass 1 holds the instruction count that pass 0 left behind.
uint16_t DeclareVariable(uint16_t typeKw, const char (&name)[32], uint16_t arraySize) {
  uint16_t type;
  uint16_t slots;
  switch (typeKw) {
    case KW_INT: type = TYPE_INT; slots = arraySize ? arraySize : 1; break;
    case KW_DOUBLE: type = TYPE_DOUBLE; slots = arraySize ? arraySize : 1; break;
    case KW_TTRAPPRM: type = TYPE_TRAP; slots = 4; break;
    case KW_TPID: type = TYPE_PID; slots = 8; break;
    default: type = TYPE_JOG; slots = 3; break;
  }
  const bool local = g.inFunction;
  std::vector<Symbol>& table = local ? g.Current().locals : g.globals;
  NameIndex& index = local ? g.Current().localIndex : g.globalIndex;
  const uint32_t addr = table.empty() ? 0u : uint32_t{table.back().addr} + table.back().slots;
  if (addr + slots - 1 >= kPageSlots) {
    RaiseError(local ? kErrTooManyLocals : kErrTooManyGlobals, 1);
    return 1;
  }
  Symbol s;
  CopyName(s.name, name);
  s.addr = static_cast<uint16_t>(addr);
  s.slots = slots;
  s.type = type;
  s.kind = local ? (arraySize ? KIND_LOCAL_ARRAY : KIND_LOCAL) : (arraySize ? KIND_GLOBAL_ARRAY : KIND_GLOBAL);
  table.push_back(s);  // capacity is reserved: names stay where the index points
  index.Insert(table.back().name, static_cast<uint32_t>(table.size() - 1));
  return 0;
}

// '[' has been read.
uint16_t ArraySize(uint16_t* size) {
  // Accepts a number or a define that yields an int from 1 to kPageSlots. Zero has to be refused
  // because DeclareVariable takes a size of 0 to mean "not an array".
  Token tok;
  NextToken(&tok);
  Operand v;
  bool ok = false;
  if (tok.code == TOK_NUMBER) {
    ok = LiteralValue(tok.text, &v) == 0;
  } else if (tok.code == TOK_NAME) {
    if (const Define* d = FindDefine(tok.text)) {
      ok = DefineValue(*d, &v) == 0;
    } else {
      RaiseError(kErrNameUndefined, 0);
    }
  } else if (IsEnd(tok)) {
    RaiseError(kErrUnexpectedEnd, 1);
  }
  // A real such as 4.0, a zero, and a define holding -4 all end here, as do the failures raised
  // above.
  if (!ok || v.type != TYPE_INT || v.intValue < 1) return Fail(kErrArraySize);
  if (static_cast<uint32_t>(v.intValue) > kPageSlots) {  // would not fit a page, nor the size word
    return Fail(kErrFormatLimit);
  }
  NextToken(&tok);
  if (tok.code != TOK_RBRACKET) return Fail(kErrRBracket);
  *size = static_cast<uint16_t>(v.intValue);
  return 0;
}

// After 'name ('.
uint16_t DeclareFunction(uint16_t returnType, const char (&name)[32]) {
  if (g.inFunction) return Fail(kErrNestedFunction);
  // Looks only at functions declared so far in this pass. In pass 1 the array still holds the
  // names from pass 0, so a scan of the whole array would find each function as its own duplicate.
  for (uint32_t i = 0; i < g.functionCount; ++i) {
    if (std::strcmp(g.functions[i].name, name) == 0) return Fail(kErrNameUsed);
  }
  if (g.functionCount == kMaxFunctions) return Fail(kErrTooManyFunctions);
  ++g.functionCount;
  Function& f = g.Current();
  CopyName(f.name, name);
  // Function numbers start at 1 and follow source order.
  f.funcIdx = static_cast<uint16_t>(g.functionCount);
  f.returnType = returnType;
  f.paramCount = 0;
  // Set before the parameters are read, so that DeclareVariable places them in the locals. They
  // come first there: (int a, double b) puts a at slot 0 and b at slot 1.
  g.inFunction = true;

  Token tok;
  NextToken(&tok);
  if (tok.code != TOK_RPAREN) {
    for (;;) {
      if (f.paramCount == kMaxParams) return Fail(kErrTooManyParams);
      if (tok.code != KW_INT && tok.code != KW_DOUBLE) {
        RaiseUnexpected(tok);
        return 1;
      }
      const uint16_t typeKw = tok.code;
      Token pname;
      NextToken(&pname);
      if (ExpectToken(pname, TOK_NAME)) return 1;
      if (CheckDuplicate(pname.text) || DeclareVariable(typeKw, pname.text, 0)) return 1;
      f.paramType[f.paramCount++] = typeKw == KW_DOUBLE ? TYPE_DOUBLE : TYPE_INT;
      NextToken(&tok);
      if (tok.code == TOK_RPAREN) break;
      if (tok.code != TOK_COMMA) return Fail(kErrRParen);
      NextToken(&tok);
    }
  }
  NextToken(&tok);
  if (tok.code != TOK_LBRACE) {
    if (IsEnd(tok)) {
      RaiseError(kErrUnexpectedEnd, 1);
    } else {
      if (tok.code != TOK_ERROR) RaiseError(kErrUnexpectedToken, 0);
      RaiseError(kErrLBrace, 1);
    }
    return 1;
  }
  // Taken at the opening brace, so a function from an included file records that file and not the
  // main source.
  f.file = g.level[g.depth].path;
  g.instrCounter = 0;
  if (g.pass == 1) {
    // The function's header of three words; Emit appends the instructions behind it as the body is
    // read.
    PutWord(f.funcIdx);
    PutWord(f.returnType);
    PutWord(f.instrCount);  // as pass 0 counted it
  }
  return 0;
}

// After '#' and 'define'.
uint16_t DefineConstant() {
  if (g.defineCount == kMaxDefines) return Fail(kErrTooManyDefines);
  Token name;
  NextToken(&name);
  if (ExpectToken(name, TOK_NAME)) return 1;
  if (CheckDuplicate(name.text)) return 1;
  if (FindDefine(name.text)) return Fail(kErrNameUsed);
  Token tok;
  NextToken(&tok);
  // The sign is stored apart from the digits: -5 is kept as the text "5" with sign 0xFFFF.
  // DefineValue joins them again at each use, and LiteralValue checks the range there.
  uint16_t sign = 1;
  if (tok.code == TOK_MINUS) {
    sign = 0xFFFF;
    NextToken(&tok);
  }
  if (tok.code != TOK_NUMBER) return Fail(kErrDefineNumber);
  Define& d = g.defines[g.defineCount++];
  CopyName(d.name, name.text);
  CopyName(d.valueText, tok.text);
  d.sign = sign;
  return 0;
}

// Prepares g for a pass. Pass 1 keeps the labels, labelsVisible and instrCount of each function,
// so it starts out knowing labels that stand further down a body and the count for the header.
// Symbols, defines and the function count start from nothing in both passes and are built again.
void ResetPass(uint16_t pass) {
  ResetReader();
  g.error = ErrorRecord{};
  g.globals.clear();
  g.globalIndex.Clear();
  for (uint32_t i = 0; i < kMaxFunctions; ++i) {
    Function& f = g.functions[i];
    f.locals.clear();
    f.localIndex.Clear();
    f.labelsDefined = 0;
    if (pass == 0) {
      std::memset(f.name, 0, sizeof f.name);
      f.file.clear();
      f.funcIdx = 0;
      for (Label& l : f.labels) l = Label{};
      f.labelsVisible = 0;
      std::memset(f.paramType, 0, sizeof f.paramType);
      f.paramCount = 0;
      f.instrCount = 0;
      f.returnType = 0;
    }
  }
  g.functionCount = 0;
  g.defineCount = 0;
  if (pass == 0) {
    for (Define& d : g.defines) d = Define{};
  }
  g.pass = pass;
  g.inFunction = false;
  g.labelPending = false;
  g.instrCounter = 0;
  g.listing.clear();
  g.image.clear();
}

}  // namespace

// Converts unsigned literal text; a dot makes it a double, otherwise it is an int. The result is a
// plain literal operand, and callers apply a minus themselves.
uint16_t LiteralValue(const char* text, Operand* out) {
  *out = Operand{};
  const size_t len = std::strlen(text);
  if (std::memchr(text, '.', len)) {
    double v = 0;
    const auto r = std::from_chars(text, text + len, v, std::chars_format::fixed);
    // Written as a negated comparison so that a NaN would fail too. 2147483647.0 is the largest
    // real accepted.
    if (r.ec != std::errc{} || !(v <= 2147483647.0)) {
      return Fail(kErrLiteralRange);
    }
    out->type = TYPE_DOUBLE;
    out->realValue = v;
    return 0;
  }
  out->type = TYPE_INT;
  uint64_t v = 0;
  const bool hex = std::memchr(text, 'x', len) || std::memchr(text, 'X', len);
  if (hex) {
    // Two characters of prefix and at most eight digits. 0xFFFFFFFF passes this test and is
    // refused by the range check below.
    if (len >= 11) return Fail(kErrLiteralRange);
    for (size_t i = 2; i < len; ++i) {
      const char c = text[i];
      // Setting bit 0x20 folds upper case to lower, so 'F' and 'f' both give 15. For 0x1F, v goes
      // from 1 to 1 * 16 + 15 = 31.
      const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
      v = v * 16 + static_cast<uint64_t>(d);
    }
  } else {
    if (len > 10) return Fail(kErrLiteralRange);
    for (size_t i = 0; i < len; ++i) v = v * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  // The limit is symmetric once a sign is applied: the lowest value is -2147483647, so negating a
  // literal or a define cannot overflow an int32_t.
  if (v > 0x7FFFFFFFu) return Fail(kErrLiteralRange);
  out->intValue = static_cast<int32_t>(v);
  return 0;
}

// Compares all 32 bytes, which works only because name buffers are zero-filled behind the text.
const Define* FindDefine(const char (&name)[32]) {
  for (uint32_t i = 0; i < g.defineCount; ++i) {
    if (std::memcmp(g.defines[i].name, name, sizeof name) == 0) return &g.defines[i];
  }
  return nullptr;
}

uint16_t DefineValue(const Define& d, Operand* out) {
  if (LiteralValue(d.valueText, out)) return 1;
  if (d.sign == 0xFFFF) {
    out->intValue = -out->intValue;
    out->realValue = -out->realValue;
  }
  return 0;
}

// Looks in the current function's locals first, then in the globals. The pointer refers into the
// table itself, so it must not be kept across ResetPass.
const Symbol* FindSymbol(const char (&name)[32]) {
  const auto& key = name;
  if (g.inFunction) {  // a function's locals are visible only inside its body
    const Function& f = g.Current();
    if (const uint32_t i = f.localIndex.Find(key); i != NameIndex::kNone) return &f.locals[i];
  }
  if (const uint32_t i = g.globalIndex.Find(key); i != NameIndex::kNone) return &g.globals[i];
  return nullptr;
}

// Keeps a name from being both global and local, whichever comes first. Inside a function only the
// globals and its own locals count, so two functions may each have an i; a global declared after
// them may not be called i.
uint16_t CheckDuplicate(const char (&name)[32]) {
  const auto& key = name;
  const auto has = [&](const NameIndex& index) { return index.Find(key) != NameIndex::kNone; };
  bool clash = has(g.globalIndex);
  if (g.inFunction) {
    clash = clash || has(g.Current().localIndex);
  } else {
    for (uint32_t i = 0; !clash && i < g.functionCount; ++i) clash = has(g.functions[i].localIndex);
  }
  if (clash) return Fail(kErrNameUsed);
  return 0;
}

uint16_t TypedDeclaration(const Token& typeKw) {
  bool first = true;
  for (;;) {
    Token name;
    NextToken(&name);
    if (ExpectToken(name, TOK_NAME)) return 1;
    Token tok;
    NextToken(&tok);
    // Only the first name can begin a function: in "int a, f(" the parenthesis fails the separator
    // check below.
    if (first && tok.code == TOK_LPAREN) {
      return DeclareFunction(typeKw.code == KW_DOUBLE ? TYPE_DOUBLE : TYPE_INT, name.text);
    }
    uint16_t size = 0;
    if (tok.code == TOK_LBRACKET) {
      if (ArraySize(&size)) return 1;
      NextToken(&tok);
    }
    if (tok.code != TOK_SEMI && tok.code != TOK_COMMA) return Fail(kErrSemicolon);
    if (CheckDuplicate(name.text) || DeclareVariable(typeKw.code, name.text, size)) return 1;
    if (tok.code == TOK_SEMI) {
      // A label takes the index of the next instruction, and a declaration emits none.
      if (g.labelPending) return Fail(kErrLabelWithoutInstr);
      return 0;
    }
    first = false;
  }
}

// Struct variables allow neither an array size nor an initial value, so each name must be followed
// by a comma or a semicolon.
uint16_t StructDeclaration(const Token& typeKw) {
  for (;;) {
    Token name;
    NextToken(&name);
    if (name.code != TOK_NAME) {
      RaiseUnexpected(name);
      if (IsEnd(name)) RaiseError(kErrSemicolon, 1);
      return 1;
    }
    if (CheckDuplicate(name.text) || DeclareVariable(typeKw.code, name.text, 0)) return 1;
    Token tok;
    NextToken(&tok);
    if (tok.code == TOK_SEMI) {
      if (g.labelPending) return Fail(kErrLabelWithoutInstr);
      return 0;
    }
    if (tok.code == TOK_COMMA) continue;
    if (IsEnd(tok)) RaiseError(kErrUnexpectedEnd, 1);
    return Fail(kErrSemicolon);
  }
}

uint16_t VoidDeclaration() {
  Token name;
  NextToken(&name);
  if (ExpectToken(name, TOK_NAME)) return 1;
  Token tok;
  NextToken(&tok);
  if (tok.code != TOK_LPAREN) return Fail(kErrLParen);
  return DeclareFunction(TYPE_VOID, name.text);
}

uint16_t HashOrBrace(const Token& tok) {
  if (tok.code == TOK_RBRACE) {
    if (!g.inFunction) return Fail(kErrBraceOutside);
    if (g.labelPending) return Fail(kErrLabelWithoutInstrAtEnd);
    Function& f = g.Current();
    g.inFunction = false;
    f.labelsVisible = f.labelsDefined;
    // Pass 1 writes this count into the function's header before it reads the body, so both passes
    // must count the same instructions.
    f.instrCount = static_cast<uint16_t>(g.instrCounter);  // at most kMaxInstructions
    return 0;
  }
  if (g.inFunction) return Fail(kErrHashInFunction);
  Token kw;
  NextToken(&kw);
  if (kw.code == KW_INCLUDE) return Include();
  if (kw.code == KW_DEFINE) return DefineConstant();
  return Fail(kErrHashDirective);
}

// One pass over the source; true on success.
bool CompilePass(const std::string& path, uint16_t pass) {
  ResetPass(pass);
  g.srcDir = DirName(path);
  g.level[0].path = path;  // an unreadable source is reported against its own path
  if (!OpenLevel(0, path)) {
    RaiseError(kErrCannotOpen, 1);
    CloseAll();
    return false;
  }
  bool ok = false;
  for (;;) {
    Token tok;
    NextToken(&tok);
    uint16_t fail = 0;
    const uint16_t c = tok.code;
    if (c == TOK_ERROR) break;
    if (c == TOK_INCLUDE_END || c == TOK_EOF) {
      // A '#' inside a body is refused, so an open function at the end of an include was opened in
      // that include. It must be closed in the same file.
      if (g.inFunction) {
        RaiseError(kErrUnexpectedEnd, 1);
        break;
      }
      if (c == TOK_EOF) {
        ok = true;
        break;
      }
      continue;
    }
    if (IsKeyword(c)) {
      // These codes count as keywords but cannot begin a statement: include and define need a '#'
      // before them.
      if (c == KW_INCLUDE || c == KW_DEFINE || c == KW_ABS || c == KW_FABS) {
        RaiseError(kErrNoStatement, 1);
        fail = 1;
      } else {
        fail = Statement(tok);
      }
    } else if (c == TOK_HASH || c == TOK_RBRACE) {
      fail = HashOrBrace(tok);
    } else if (c == TOK_NAME) {
      fail = NameStatement(tok.text);
    } else {
      RaiseError(kErrNoStatement, 1);
      fail = 1;
    }
    if (fail) break;
  }
  if (ok) {
    // Replaces the whole record, so nothing raised on the way remains after a successful pass.
    g.error = ErrorRecord{};
    g.error.file = path;
  }
  CloseAll();
  return ok;
}

}  // namespace zor::script
