// Operands (values, references, indexes, fields), the built-in calls and the
// encoding of instructions.
#include <array>
#include <cstring>

#include "program/script_state.h"

namespace zor::script {

namespace {

struct FieldEntry {
  const char* name;
  uint16_t entry;  // slot offset in the low 15 bits; bit 15 set for a double
};
constexpr uint16_t kDoubleField = 0x8000;
// The offsets in these three tables must stay below the 4, 8 and 3 slots that DeclareVariable
// reserves for the types; a larger one would reach into the next variable. A double fills one
// slot, just as an int does.
constexpr FieldEntry kTrapFields[] = {
    {"acc", 0 | kDoubleField}, {"dec", 1 | kDoubleField}, {"velStart", 2 | kDoubleField}, {"smoothTime", 3}};
constexpr FieldEntry kPidFields[] = {
    {"kp", 0 | kDoubleField},   {"ki", 1 | kDoubleField},   {"kd", 2 | kDoubleField},   {"kvff", 3 | kDoubleField},
    {"kaff", 4 | kDoubleField}, {"integralLimit", 5},       {"derivativeLimit", 6},     {"limit", 7}};
constexpr FieldEntry kJogFields[] = {{"acc", 0 | kDoubleField}, {"dec", 1 | kDoubleField}, {"smooth", 2 | kDoubleField}};

// Built-in signatures: per source argument 'a' int(1), 'b' int(2), 'd' double(4),
// 'I' &int, 'D' &double.  swap: emitted as arguments 1, 3, 2.
struct Builtin {
  uint16_t opcode;
  const char* args;
  bool swap;
};
// Opcodes here must not exceed KW_MAX, which sizes the lookup table in FindBuiltin, and a
// signature may have at most six letters, the size of the argument arrays in BuiltinCall. The
// longest, "addddd", needs 1 + 1 + 5 * 4 = 22 code words with literals, within the 30 that
// ProgParseImage accepts for a part.
constexpr Builtin kBuiltins[] = {
    {0x0020, "a", false},     {0x0130, "aI", false},    {0x0131, "aa", false},     {0x0132, "aI", false},
    {0x0133, "aIa", true},    {0x0134, "aIa", true},    {0x0135, "aIa", true},     {0x0140, "aI", false},
    {0x0141, "ad", false},    {0x0142, "aI", false},    {0x0180, "aa", false},     {0x0181, "aI", false},
    {0x0186, "ab", false},    {0x0187, "aI", false},    {0x0188, "aa", false},     {0x0189, "aI", false},
    {0x018A, "aa", false},    {0x018B, "aI", false},    {0x018C, "aa", false},     {0x018D, "aI", false},
    {0x01B0, "aaa", false},   {0x01B1, "aIa", true},    {0x01B3, "ab", false},     {0x01B4, "aI", false},
    {0x01B5, "aa", false},    {0x01B6, "aI", false},    {0x0230, "aIa", true},     {0x0231, "aIa", true},
    {0x0233, "aDa", true},    {0x0234, "aDa", true},    {0x0236, "aDa", true},     {0x0239, "aDa", true},
    {0x023C, "aDa", true},    {0x023F, "aIa", true},    {0x0250, "aa", false},     {0x0251, "aa", false},
    {0x0252, "aa", false},    {0x0256, "ad", false},    {0x0257, "a", false},      {0x0258, "aa", false},
    {0x0300, "addd", false},  {0x0301, "aDDD", false},  {0x0310, "ada", false},    {0x0312, "ad", false},
    {0x0313, "aD", false},    {0x0315, "ad", false},    {0x0340, "adda", false},   {0x0341, "aID", false},
    {0x0350, "ab", false},    {0x0351, "aI", false},    {0x0360, "a", false},      {0x0361, "ad", false},
    {0x0362, "ad", false},    {0x0363, "addd", false},  {0x0364, "addddd", false}, {0x0365, "ada", false},
    {0x0366, "addda", false}, {0x0367, "addda", false}, {0x0369, "ad", false},     {0x036A, "ad", false},
    {0x036D, "addd", false},  {0x0400, "a", false},     {0x0401, "aa", false},     {0x0402, "aI", false},
    {0x0403, "aI", false},
};
static_assert(sizeof(kBuiltins) / sizeof(kBuiltins[0]) == 65);

// The table by opcode is built on the first call and kept for the life of the process. Codes
// without an entry, such as KW_IF, give null.
const Builtin* FindBuiltin(uint16_t opcode) {
  static const auto* byCode = [] {
    auto* t = new std::array<const Builtin*, KW_MAX + 1>{};
    for (const Builtin& b : kBuiltins) (*t)[b.opcode] = &b;
    return t;
  }();
  return opcode <= KW_MAX ? (*byCode)[opcode] : nullptr;
}

}  // namespace

bool IsBuiltin(uint16_t code) { return FindBuiltin(code) != nullptr; }

// Reduces a named variable to a single slot: an array must be followed by an index and a struct by
// a field, so neither can stand alone as a value.
uint16_t VariableOperand(const Symbol& sym, Operand* out) {
  const Operand op = FromSymbol(sym);
  if (sym.kind == KIND_LOCAL_ARRAY || sym.kind == KIND_GLOBAL_ARRAY) return Index(op, out, sym.slots, 0);
  if (sym.type >= TYPE_TRAP && sym.type <= TYPE_JOG) return Field(op, out, 0);
  *out = op;
  return 0;
}

const Symbol* ReadVariableName() {
  Token name;
  NextToken(&name);
  if (ExpectToken(name, TOK_NAME)) return nullptr;
  const Symbol* sym = FindSymbol(name.text);
  if (sym == nullptr) RaiseError(kErrNameUndefined, 0);
  return sym;
}

uint16_t InputValue(Operand* out, uint16_t type) {
  Token tok;
  NextToken(&tok);
  return InputValueFrom(tok, out, type);
}

uint16_t InputValueFrom(const Token& first, Operand* out, uint16_t type) {
  *out = Operand{};
  bool literal = true;
  // The minus is folded in during compilation, so it applies to a number or a define and not to a
  // variable. With N defined as -5, "-N" gives 5.
  if (first.code == TOK_MINUS) {
    Token t;
    NextToken(&t);
    if (t.code == TOK_NUMBER) {
      if (LiteralValue(t.text, out)) return 1;
    } else if (t.code == TOK_NAME) {
      const Define* d = FindDefine(t.text);
      if (d == nullptr) {
        RaiseError(kErrNameUndefined, 0);
        return 1;
      }
      if (DefineValue(*d, out)) return 1;
    } else {
      RaiseUnexpected(t);
      return 1;
    }
    out->intValue = -out->intValue;
    out->realValue = -out->realValue;
  } else if (first.code == TOK_NUMBER) {
    if (LiteralValue(first.text, out)) return 1;
  } else if (first.code == TOK_NAME) {
    if (const Define* d = FindDefine(first.text)) {
      if (DefineValue(*d, out)) return 1;
    } else {
      const Symbol* sym = FindSymbol(first.text);
      if (sym == nullptr) {
        RaiseError(kErrNameUndefined, 0);
        return 1;
      }
      if (VariableOperand(*sym, out)) return 1;
      literal = false;
    }
  } else {
    RaiseUnexpected(first);
    if (first.code == TOK_RPAREN) RaiseError(kErrArgumentMissing, 0);
    return 1;
  }
  // An integer literal may stand where a double is expected, so 5 is taken as 5.0. A variable is
  // never converted: an int variable fails the type test below, as does a real literal where an
  // int is expected.
  if (literal && type == TYPE_DOUBLE) ToDouble(out);
  if (type != EXPECT_EITHER && out->type != type) {
    RaiseError(kErrTypeMismatch, 0);
    return 1;
  }
  return 0;
}

uint16_t VariableRef(Operand* out, uint16_t type) {
  Token tok;
  NextToken(&tok);
  if (tok.code != TOK_AMP) {
    if (IsEnd(tok)) {
      RaiseError(kErrUnexpectedEnd, 1);
    } else {
      if (tok.code != TOK_ERROR) RaiseError(kErrUnexpectedToken, 0);
      RaiseError(kErrAmpersand, 0);
    }
    return 1;
  }
  const Symbol* sym = ReadVariableName();
  if (sym == nullptr) return 1;
  // A reference to an int or a double may point at an array element or a struct field, as in &a[3]
  // or &p.kp. For the other types the whole variable is meant, so no index or field is read.
  if (type == TYPE_INT || type == TYPE_DOUBLE) {
    if (VariableOperand(*sym, out)) return 1;
  } else {
    *out = FromSymbol(*sym);
  }
  if (out->type != type) return Fail(kErrTypeMismatch);
  return 0;
}

// Reads "[index]" behind an array. A nonzero readBracket says that the caller has already consumed
// the '['.
uint16_t Index(const Operand& array, Operand* out, uint16_t arraySlots, uint16_t readBracket) {
  Token tok;
  if (!readBracket) {
    NextToken(&tok);
    if (tok.code != TOK_LBRACKET) {
      RaiseUnexpected(tok);
      return Fail(kErrLBracket);
    }
  }
  NextToken(&tok);
  Operand v;
  const Symbol* var = nullptr;
  if (tok.code == TOK_NUMBER) {
    if (LiteralValue(tok.text, &v)) return 1;
  } else if (tok.code == TOK_NAME) {
    if (const Define* d = FindDefine(tok.text)) {
      if (DefineValue(*d, &v)) return 1;
    } else {
      var = FindSymbol(tok.text);
      if (var == nullptr) {
        RaiseError(kErrNameUndefined, 0);
        return 1;
      }
    }
  } else {
    RaiseUnexpected(tok);
    return Fail(kErrIndexKind);
  }
  Operand r = array;
  if (var) {
    // Only a plain int variable can be an index; an array element or a struct field cannot, since
    // the operand has room for just one address and kind.
    if (!((var->kind == KIND_LOCAL || var->kind == KIND_GLOBAL) && var->type == TYPE_INT)) {
      return Fail(kErrIndexNotInt);
    }
    // The array keeps its kind and base address, and the index variable travels beside them for
    // Emit to write as a second pair of words.
    r.indexed = 1;
    r.indexKind = var->kind;
    r.indexAddr = var->addr;
  } else {
    if (v.type != TYPE_INT) return Fail(kErrIndexNotInt);
    // A constant index is resolved here: with a[10] at address 20, a[3] becomes an ordinary
    // variable at address 23, and a[10] is refused.
    if (v.intValue < 0 || v.intValue >= arraySlots) return Fail(kErrIndexOutside);
    r.kind = array.kind == KIND_GLOBAL_ARRAY ? KIND_GLOBAL : KIND_LOCAL;
    r.addr = static_cast<uint16_t>(array.addr + v.intValue);
  }
  NextToken(&tok);
  if (tok.code != TOK_RBRACKET) return Fail(kErrRBracket);
  *out = r;
  return 0;
}

uint16_t Field(const Operand& base, Operand* out, uint16_t readDot) {
  const FieldEntry* fields;
  size_t n;
  switch (base.type) {
    case TYPE_TRAP: fields = kTrapFields; n = std::size(kTrapFields); break;
    case TYPE_PID: fields = kPidFields; n = std::size(kPidFields); break;
    case TYPE_JOG: fields = kJogFields; n = std::size(kJogFields); break;
    default: RaiseError(kErrUnsupported, 1); return 1;
  }
  Token tok;
  if (!readDot) {
    NextToken(&tok);
    if (tok.code != TOK_DOT) {
      RaiseUnexpected(tok);
      return 1;
    }
  }
  NextToken(&tok);
  if (tok.code == TOK_NAME) {
    for (size_t i = 0; i < n; ++i) {
      if (std::strcmp(fields[i].name, tok.text) == 0) {
        Operand r = base;
        r.type = (fields[i].entry & kDoubleField) ? TYPE_DOUBLE : TYPE_INT;
        // For a TPid at address 10, kvff becomes a double at 13 and limit an int at 17.
        r.addr = static_cast<uint16_t>(base.addr + (fields[i].entry & 0x7FFF));
        *out = r;
        return 0;
      }
    }
  } else if (IsEnd(tok)) {
    RaiseError(kErrUnexpectedEnd, 1);
  }
  return Fail(kErrNoSuchField);
}

uint16_t BuiltinCall(uint16_t opcode) {
  // The result is null for a code without an entry, so callers must pass only codes that IsBuiltin
  // accepts.
  const Builtin* b = FindBuiltin(opcode);
  Token tok;
  NextToken(&tok);
  if (tok.code != TOK_LPAREN) {
    ExpectToken(tok, TOK_LPAREN);
    return Fail(kErrLParen);
  }
  Operand args[6];
  // Words that a literal takes in the code part. A variable ignores this and is written as an
  // address.
  uint16_t widths[6];
  size_t n = 0;
  for (size_t i = 0; b->args[i]; n = ++i) {
    if (i > 0) {
      NextToken(&tok);
      if (tok.code != TOK_COMMA) {
        if (tok.code == TOK_RPAREN) RaiseError(kErrArgumentMissing, 0);
        else ExpectToken(tok, TOK_COMMA);
        return 1;
      }
    }
    uint16_t fail;
    switch (b->args[i]) {
      case 'a': fail = InputValue(&args[i], TYPE_INT); widths[i] = 1; break;
      case 'b': fail = InputValue(&args[i], TYPE_INT); widths[i] = 2; break;
      case 'd': fail = InputValue(&args[i], TYPE_DOUBLE); widths[i] = 4; break;
      case 'I': fail = VariableRef(&args[i], TYPE_INT); widths[i] = 1; break;
      default: fail = VariableRef(&args[i], TYPE_DOUBLE); widths[i] = 1; break;
    }
    if (fail) return 1;
  }
  NextToken(&tok);
  if (ExpectToken(tok, TOK_RPAREN)) return Fail(kErrRParen);
  NextToken(&tok);
  if (ExpectToken(tok, TOK_SEMI)) return Fail(kErrSemicolon);
  // Done after the whole call has been parsed, so errors still follow the source order. A call
  // with "aIa" is emitted as value, value, reference.
  if (b->swap) {
    std::swap(args[1], args[2]);
    std::swap(widths[1], widths[2]);
  }
  return Emit(opcode, static_cast<int>(n), args, widths, nullptr);
}

uint16_t Emit(uint16_t opcode, int n, const Operand* operands, const uint16_t* widths, const uint8_t* order) {
  if (g.instrCounter >= kMaxInstructions) {  // the count is one word in the image
    return Fail(kErrFormatLimit);
  }
  if (g.labelPending) {
    Function& f = g.Current();
    // Uses the counter before it is raised, so a label in front of a function's first instruction
    // gets index 0.
    f.labels[f.labelsDefined - 1].instrIndex = static_cast<uint16_t>(g.instrCounter);
    g.labelPending = false;
  }
  // Grows in step with the instruction counter, one source line per instruction.
  g.listing.push_back(g.level[g.depth].line);
  ++g.instrCounter;

  uint16_t code[32];
  uint16_t desc[32];
  int nc = 1;
  int nd = 1;
  code[0] = opcode;
  uint16_t mask = 0;
  for (int i = 0; i < n; ++i) {
    // With an order given, operands are picked by it, but mask bits follow the position in the
    // output. For value, value, reference with two literals, only bit 2 is set and the mask is 4.
    const int k = order ? order[i] : i;
    const Operand& op = operands[k];
    const uint16_t w = widths[k];
    if (IsVariable(op)) {
      mask = static_cast<uint16_t>(mask | (1u << i));
      code[nc++] = op.addr;
      desc[nd++] = op.kind;
      // A local array at 10 indexed by a global int at 4 adds 10, 4 to the code and kinds 2, 3 to
      // the descriptor.
      if (op.indexed) {
        code[nc++] = op.indexAddr;
        desc[nd++] = op.indexKind;
      }
    } else if (op.type == TYPE_DOUBLE) {
      uint64_t bits;
      std::memcpy(&bits, &op.realValue, sizeof bits);
      // Four words, lowest first: 1.0 is written as 0, 0, 0, 0x3FF0.
      for (int j = 0; j < 4; ++j) code[nc++] = static_cast<uint16_t>(bits >> (16 * j));
    } else {
      const uint32_t v = static_cast<uint32_t>(op.intValue);
      // Low word first: 70000 at width 2 gives 0x1170, 0x0001. Width 1 keeps only the low 16 bits,
      // and width 4 pads with two zero words.
      code[nc++] = static_cast<uint16_t>(v);
      if (w >= 2) code[nc++] = static_cast<uint16_t>(v >> 16);
      if (w >= 4) {
        code[nc++] = 0;
        code[nc++] = 0;
      }
    }
  }
  desc[0] = mask;
  // Everything above also runs in pass 0, so both passes reach the same counts, labels and errors.
  // The image gets the code length, the code words, the descriptor length and the descriptor
  // words.
  if (g.pass == 1) {
    PutWord(static_cast<uint16_t>(nc));
    g.image.insert(g.image.end(), code, code + nc);
    PutWord(static_cast<uint16_t>(nd));
    g.image.insert(g.image.end(), desc, desc + nd);
  }
  return 0;
}

}  // namespace zor::script
