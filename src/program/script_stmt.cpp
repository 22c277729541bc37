// Statements of a function body: labels, goto, return, if, the wait
// statement and assignments with their one operator.
#include <cmath>
#include <cstring>

#include "program/script_state.h"

namespace zor::script {

namespace {

// These numbers go to Emit as the opcode. The matching operand lists and widths are built by the
// small emit helpers and statement functions below, so a change to one instruction's operands
// belongs in the function that emits it.
enum : uint16_t {
  INS_OPERATE = 0x5040,
  INS_COPY = 0x5041,
  INS_JUMP = 0x5080,
  INS_RETURN = 0x5081,
  INS_WAIT_VAR_EQ = 0x50C0,
};

// Operators emitted by name and not through a binary token. OP_SUB must stay equal to the code
// OperatorCode gives TOK_MINUS, since a negated variable is emitted as 0 - v with the same
// operation.
enum : uint16_t { OP_SUB = 2, OP_ABS = 6, OP_NOT = 18, OP_INV = 21 };

// Maps a binary operator token to its operation number; 0 means the token is no operator, which
// Binary turns into an error. TypesAgree relies on the grouping: 1 to 4 is arithmetic, 10 to 15
// comparison, the rest integer only. The unary numbers 6, 18 and 21 are absent because no binary
// token stands for them.
uint16_t OperatorCode(uint16_t tok) {
  switch (tok) {
    case TOK_PLUS: return 1;
    case TOK_MINUS: return 2;
    case TOK_STAR: return 3;
    case TOK_SLASH: return 4;
    case TOK_PERCENT: return 5;
    case TOK_LT: return 10;
    case TOK_GT: return 11;
    case TOK_LE: return 12;
    case TOK_GE: return 13;
    case TOK_EQ: return 14;
    case TOK_NE: return 15;
    case TOK_ANDAND: return 16;
    case TOK_OROR: return 17;
    case TOK_AMP: return 19;
    case TOK_BAR: return 20;
    case TOK_CARET: return 22;
    case TOK_SHR: return 23;
    case TOK_SHL: return 24;
    default: return 0;
  }
}

// Takes the next token whether it matches or not, and returns 0 on a match. Since failure is
// nonzero, calls can be chained with ||, and the second token is read only if the first was right.
uint16_t Expect(uint16_t code, uint16_t error) {
  Token tok;
  NextToken(&tok);
  return tok.code == code ? 0 : Fail(error);
}

// Passes the operation and the target's type as operands of their own around the values. Unary
// operations use the same five-operand form, with the caller giving a literal 0 for b.
uint16_t EmitOperate(uint16_t op, const Operand& a, const Operand& b, const Operand& target) {
  const Operand ops[] = {IntLiteral(op), a, b, IntLiteral(target.type), target};
  static constexpr uint16_t kWidths[] = {1, 4, 4, 1, 4};
  return Emit(INS_OPERATE, 5, ops, kWidths, nullptr);
}

// Both types travel with the values, so the instruction can describe a copy between int and
// double. Only AssignCast uses it that way; Binary and AssignAbs make the types equal first.
uint16_t EmitCopy(const Operand& src, const Operand& target) {
  const Operand ops[] = {IntLiteral(src.type), src, IntLiteral(target.type), target};
  static constexpr uint16_t kWidths[] = {1, 4, 1, 4};
  return Emit(INS_COPY, 4, ops, kWidths, nullptr);
}

// A number, a variable (with index or field) or a define.  varFirst: a name
// is looked up among the variables before the defines.
uint16_t Operand1(const Token& t, Operand* out, bool varFirst, bool* literal) {
  *out = Operand{};
  *literal = true;
  if (t.code == TOK_NUMBER) return LiteralValue(t.text, out);
  if (t.code != TOK_NAME) {
    RaiseUnexpected(t);
    return 1;
  }
  const Symbol* sym = FindSymbol(t.text);
  const Define* d = FindDefine(t.text);
  // With varFirst false a define hides a variable of the same name. In x = N + N; with N both, the
  // first N is thus the variable and the second the define. A define leaves *literal true, because
  // its value is known at compile time.
  if (sym && (varFirst || d == nullptr)) {
    *literal = false;
    return VariableOperand(*sym, out);
  }
  if (d) return DefineValue(*d, out);
  // Recorded as provisional, so a later final error of the pass may still take its place.
  RaiseError(kErrNameUndefined, 0);
  return 1;
}

// A number or define after '-', negated.
uint16_t Negated(const Token& t, Operand* out) {
  *out = Operand{};
  if (t.code == TOK_NUMBER) {
    if (LiteralValue(t.text, out)) return 1;
  } else if (const Define* d = t.code == TOK_NAME ? FindDefine(t.text) : nullptr) {
    if (DefineValue(*d, out)) return 1;
  } else {
    if (t.code == TOK_NAME) RaiseError(kErrNameUndefined, 0);
    else RaiseUnexpected(t);
    return 1;
  }
  // Both value fields are negated, which saves a test of the type: only the one that belongs to
  // out->type counts.
  out->intValue = -out->intValue;
  out->realValue = -out->realValue;
  return 0;
}

// The types of an operator statement; converts integer literals in place.
bool TypesAgree(uint16_t op, Operand* a, Operand* b, uint16_t t) {
  if (op >= 1 && op <= 4) {
    if (t == TYPE_DOUBLE) {
      ToDouble(a);
      ToDouble(b);
    }
    return a->type == t && b->type == t;
  }
  // A comparison yields an int whatever it compares. A double on either side pulls an integer
  // literal on the other side along: d < 3 compares with 3.0, while d < i with an int variable i
  // is a mismatch.
  if (op >= 10 && op <= 15) {
    if (a->type == TYPE_DOUBLE) ToDouble(b);
    if (b->type == TYPE_DOUBLE) ToDouble(a);
    return a->type == b->type && t == TYPE_INT;
  }
  // Remainder, logical, bit and shift operators take and give integers only, so no literal is
  // converted here.
  return a->type == TYPE_INT && b->type == TYPE_INT && t == TYPE_INT;
}

// After the first operand: ';' (a copy) or an operator, a second operand and ';'.
uint16_t Binary(Operand first, bool firstLiteral, const Operand& target) {
  Token tok;
  NextToken(&tok);
  // A plain copy. An integer literal widens to a double target, so d = 2; stores 2.0, but a
  // variable of the other type is refused and has to go through AssignCast.
  if (tok.code == TOK_SEMI) {
    if (firstLiteral && target.type == TYPE_DOUBLE) ToDouble(&first);
    if (first.type != target.type) return Fail(kErrTypeMismatch);
    return EmitCopy(first, target);
  }
  const uint16_t op = OperatorCode(tok.code);
  if (op == 0) return Fail(kErrOperatorExpected);
  Token t;
  NextToken(&t);
  Operand second;
  bool literal;
  // The lexer gives a minus sign as its own token, so a negative second operand takes two tokens.
  // Negated accepts only a number or define after it, which makes x = y - -3; valid and x = y -
  // -z; an error.
  if (t.code == TOK_MINUS) {
    NextToken(&t);
    if (Negated(t, &second)) return 1;
  } else if (Operand1(t, &second, false, &literal)) {
    return 1;
  }
  // The semicolon right after the second operand is what limits an expression to one operator; x =
  // a + b + c; fails here.
  if (Expect(TOK_SEMI, kErrSemicolon)) return 1;
  if (!TypesAgree(op, &first, &second, target.type)) return Fail(kErrTypeMismatch);
  return EmitOperate(op, first, second, target);
}

// target = !v; or target = ~v;
uint16_t AssignNot(uint16_t op, const Operand& target) {
  if (target.type != TYPE_INT) return Fail(kErrTypeMismatch);
  Token v;
  NextToken(&v);
  Operand a;
  bool literal;
  if (Operand1(v, &a, true, &literal)) return 1;
  if (a.type != TYPE_INT) return Fail(kErrTypeMismatch);
  if (Expect(TOK_SEMI, kErrSemicolon)) return 1;
  // A unary operation has no second operand, so a literal 0 fills its place.
  return EmitOperate(op == TOK_NOT ? OP_NOT : OP_INV, a, IntLiteral(0), target);
}

// target = abs(v); or fabs(v): a literal or define is folded into a copy.
uint16_t AssignAbs(uint16_t kw, const Operand& target) {
  // The function name fixes the type: abs works on int and fabs on double, and target and argument
  // must both agree with it. Only an integer literal or define given to fabs is widened.
  const uint16_t need = kw == KW_ABS ? TYPE_INT : TYPE_DOUBLE;
  if (target.type != need) return Fail(kErrTypeMismatch);
  if (Expect(TOK_LPAREN, kErrLParen)) return 1;
  Token v;
  NextToken(&v);
  Operand a;
  bool copy = true;
  if (v.code == TOK_NUMBER) {
    if (LiteralValue(v.text, &a)) return 1;
  } else if (const Define* d = v.code == TOK_NAME ? FindDefine(v.text) : nullptr) {
    if (DefineValue(*d, &a)) return 1;
    // The define's sign is removed at compile time, so abs(N) with N defined as -3 becomes a copy
    // of 3 and no operation is emitted.
    a.intValue = a.intValue < 0 ? -a.intValue : a.intValue;
    a.realValue = std::fabs(a.realValue);
  } else if (v.code == TOK_NAME) {
    const Symbol* sym = FindSymbol(v.text);
    if (sym == nullptr) {
      RaiseError(kErrNameUndefined, 0);
      return 1;
    }
    if (VariableOperand(*sym, &a)) return 1;
    // A variable's value is known only at run time, so this is the one case that needs OP_ABS.
    copy = false;
  } else {
    RaiseUnexpected(v);
    return 1;
  }
  if (copy && need == TYPE_DOUBLE) ToDouble(&a);
  if (a.type != need) return Fail(kErrTypeMismatch);
  if (Expect(TOK_RPAREN, kErrRParen) || Expect(TOK_SEMI, kErrSemicolon)) return 1;
  return copy ? EmitCopy(a, target) : EmitOperate(OP_ABS, a, IntLiteral(0), target);
}

// target = (int)v; or (double)v;
uint16_t AssignCast(const Operand& target) {
  Token kw;
  NextToken(&kw);
  if (kw.code != KW_INT && kw.code != KW_DOUBLE) return Fail(kErrRightHandSide);
  if (Expect(TOK_RPAREN, kErrRParen)) return 1;
  // The cast must name the target's own type. For i = (int)d; that leaves a copy whose source type
  // is double and target type int; the type operands of the copy express the conversion, with no
  // separate instruction for it.
  if ((kw.code == KW_DOUBLE ? TYPE_DOUBLE : TYPE_INT) != target.type) return Fail(kErrTypeMismatch);
  const Symbol* sym = ReadVariableName();
  if (sym == nullptr) return 1;
  Operand src;
  if (VariableOperand(*sym, &src)) return 1;
  if (src.type != TYPE_INT && src.type != TYPE_DOUBLE) return Fail(kErrTypeMismatch);
  if (Expect(TOK_SEMI, kErrSemicolon)) return 1;
  return EmitCopy(src, target);
}

// target = -literal ...; or target = -v; (0 - v)
uint16_t AssignNegated(const Operand& target) {
  const uint16_t t = target.type;
  Token v;
  NextToken(&v);
  const Define* d = v.code == TOK_NAME ? FindDefine(v.text) : nullptr;
  // A negated constant is an ordinary first operand, so an operator may follow, as in x = -2 + y;.
  // A negated variable already uses up the single operation in 0 - v and must be followed by the
  // semicolon. Defines are tried before variables here.
  if (v.code == TOK_NUMBER || d) {
    Operand first;
    if (Negated(v, &first)) return 1;
    return Binary(first, true, target);
  }
  if (v.code != TOK_NAME) return Fail(kErrRightHandSide);
  const Symbol* sym = FindSymbol(v.text);
  if (sym == nullptr) {
    RaiseError(kErrNameUndefined, 0);
    return 1;
  }
  Operand a;
  if (VariableOperand(*sym, &a)) return 1;
  if (Expect(TOK_SEMI, kErrSemicolon)) return 1;
  if (a.type != t) return Fail(kErrTypeMismatch);
  // The zero takes the target's type, so that both operands of the subtraction and its result
  // agree.
  const Operand zero = t == TYPE_DOUBLE ? RealLiteral(0) : IntLiteral(0);
  return EmitOperate(OP_SUB, zero, a, target);
}

// The right-hand side of an assignment, by its first token.
uint16_t Assignment(const Operand& target) {
  Token tok;
  NextToken(&tok);
  switch (tok.code) {
    case TOK_NOT:
    case TOK_TILDE: return AssignNot(tok.code, target);
    case KW_ABS:
    case KW_FABS: return AssignAbs(tok.code, target);
    case TOK_LPAREN: return AssignCast(target);
    case TOK_MINUS: return AssignNegated(target);
    case TOK_NUMBER:
    case TOK_NAME: {
      Operand first;
      bool literal;
      // Variables come first for the first operand; Binary looks up the second one with defines
      // first.
      if (Operand1(tok, &first, true, &literal)) return 1;
      return Binary(first, literal, target);
    }
    default: return Fail(kErrRightHandSide);
  }
}

// Enters a label in the current function's table, so different functions may reuse a name.
// Duplicates are refused, which lets Goto stop at the first match.
uint16_t LabelDefine(const char (&name)[32]) {
  Function& f = g.Current();
  if (f.labelsDefined == kMaxLabels) return Fail(kErrTooManyLabels);
  for (uint32_t i = 0; i < f.labelsDefined; ++i) {
    if (std::strcmp(f.labels[i].name, name) == 0) return Fail(kErrNameUsed);
  }
  // One label may wait for its instruction at a time: in a: b: x = 1; the second label is refused
  // while the first is still pending.
  if (g.labelPending) return Fail(kErrLabelWithoutInstrAtEnd);
  Label& l = f.labels[f.labelsDefined++];
  CopyName(l.name, name);
  g.labelPending = true;
  return 0;
}

// Emits a jump relative to g.instrCounter. A null condition means a plain goto, emitted as the
// same instruction with literal 1. In pass 0 the offset stays 0, because a label further down may
// not be known yet; pass 1 fills in the real one.
uint16_t Goto(const Operand* condition) {
  Token name;
  NextToken(&name);
  if (name.code != TOK_NAME) {
    RaiseUnexpected(name);
    return Fail(kErrGotoLabel);
  }
  int32_t offset = 0;
  if (g.pass == 1) {  // pass 0 has found every label of the function
    const Function& f = g.Current();
    const Label* target = nullptr;
    for (uint32_t i = 0; i < f.labelsVisible && !target; ++i) {
      if (std::strcmp(f.labels[i].name, name.text) == 0) target = &f.labels[i];
    }
    if (target == nullptr) return Fail(kErrLabelUndefined);
    // Counted from the instruction counter before this jump is emitted: a label at instruction 12
    // seen from counter 20 gives -8, a jump backwards.
    offset = int32_t{target->instrIndex} - static_cast<int32_t>(g.instrCounter);
    if (offset < -32768 || offset > 32767) {  // the offset is one signed word
      return Fail(kErrFormatLimit);
    }
  }
  if (Expect(TOK_SEMI, kErrSemicolon)) return 1;
  const Operand ops[] = {condition ? *condition : IntLiteral(1), IntLiteral(offset)};
  static constexpr uint16_t kWidths[] = {1, 1};
  return Emit(INS_JUMP, 2, ops, kWidths, nullptr);
}

// A value is read only in a function returning int or double; otherwise the literal 0 fills the
// operand, so the instruction has one shape for every return type.
uint16_t Return(const Operand* condition) {
  const Function& f = g.Current();
  Operand value = IntLiteral(0);
  if (f.returnType == TYPE_INT || f.returnType == TYPE_DOUBLE) {
    if (InputValue(&value, f.returnType)) return 1;
  }
  if (Expect(TOK_SEMI, kErrSemicolon)) return 1;
  const Operand ops[] = {condition ? *condition : IntLiteral(1), value};
  static constexpr uint16_t kWidths[] = {1, 4};
  return Emit(INS_RETURN, 2, ops, kWidths, nullptr);
}

// There is no block or else: what follows the parenthesis must be a goto or a return, and the
// condition becomes an operand of that one instruction.
uint16_t If() {
  if (Expect(TOK_LPAREN, kErrLParen)) return 1;
  Operand cond;
  if (InputValue(&cond, EXPECT_EITHER)) return 1;
  if (Expect(TOK_RPAREN, kErrRParen)) return 1;
  // A literal condition is reduced to 1 or 0 now, since the jump and return take it with width 1
  // and a double would not fit. 0.5 becomes 1; a double within 1e-10 of zero counts as false.
  if (cond.kind == KIND_LITERAL) {
    const bool set = cond.type == TYPE_DOUBLE ? std::fabs(cond.realValue) > 1e-10 : cond.intValue != 0;
    cond = IntLiteral(set ? 1 : 0);
  }
  Token kw;
  NextToken(&kw);
  if (kw.code == KW_GOTO) return Goto(&cond);
  if (kw.code == KW_RETURN) return Return(&cond);
  return Fail(kErrReturnGoto);
}

uint16_t WaitForVarEq() {
  if (Expect(TOK_LPAREN, kErrLParen)) return 1;
  Operand ops[2];
  if (InputValue(&ops[0], EXPECT_EITHER)) return 1;
  Token tok;
  NextToken(&tok);
  if (tok.code != TOK_COMMA) {
    // A closing parenthesis here means the second argument was left out, which gets its own error;
    // anything else is reported as an unexpected token.
    if (tok.code == TOK_RPAREN) RaiseError(kErrArgumentMissing, 0);
    else ExpectToken(tok, TOK_COMMA);
    return 1;
  }
  if (InputValue(&ops[1], EXPECT_EITHER)) return 1;
  if (Expect(TOK_RPAREN, kErrRParen) || Expect(TOK_SEMI, kErrSemicolon)) return 1;
  static constexpr uint16_t kWidths[] = {4, 4};
  return Emit(INS_WAIT_VAR_EQ, 2, ops, kWidths, nullptr);
}

bool IsDeclarationKeyword(uint16_t c) {
  return c == KW_INT || c == KW_DOUBLE || c == KW_VOID || c == KW_TTRAPPRM || c == KW_TPID || c == KW_TJOGPRM;
}

}  // namespace

// Dispatches on a statement's leading keyword. The check for being inside a function comes first
// because the handlers for labels, jumps and returns use g.Current(), which indexes functionCount
// - 1.
uint16_t Statement(const Token& keyword) {
  const uint16_t c = keyword.code;
  if (!g.inFunction && !IsDeclarationKeyword(c)) return Fail(kErrOutsideFunction);
  switch (c) {
    case KW_INT:
    case KW_DOUBLE: return TypedDeclaration(keyword);
    case KW_VOID: return VoidDeclaration();
    case KW_TTRAPPRM:
    case KW_TPID:
    case KW_TJOGPRM: return StructDeclaration(keyword);
    case KW_IF: return If();
    case KW_GOTO: return Goto(nullptr);
    case KW_RETURN: return Return(nullptr);
    case KW_WAIT_VAR_EQ: return WaitForVarEq();
    default:
      if (IsBuiltin(c)) return BuiltinCall(c);
      RaiseError(kErrUnsupported, 1);  // the reserved built-ins
      return 1;
  }
}

// The name is already read, so the token after it decides: a parenthesis is a refused call, a
// colon a label, and otherwise the name must be a variable to assign to. The label case comes
// before the symbol lookup, since label names are not in the symbol tables.
uint16_t NameStatement(const char (&name)[32]) {
  Token tok;
  NextToken(&tok);
  if (tok.code == TOK_LPAREN) return Fail(kErrScriptCall);
  if (tok.code == TOK_COLON) {
    if (!g.inFunction) return Fail(kErrLabelWithoutInstr);
    return LabelDefine(name);
  }
  const Symbol* sym = FindSymbol(name);
  if (sym == nullptr) {
    RaiseError(kErrNameUndefined, 0);
    return 1;
  }
  if (!g.inFunction) return Fail(kErrAssignOutside);
  const Operand var = FromSymbol(*sym);
  const bool array = var.kind == KIND_LOCAL_ARRAY || var.kind == KIND_GLOBAL_ARRAY;
  // A range test, so the structure types must stay contiguous in the type enumeration, from
  // TYPE_TRAP to TYPE_JOG.
  const bool structure = var.type >= TYPE_TRAP && var.type <= TYPE_JOG;
  Operand target;
  if (tok.code == TOK_ASSIGN) {
    if (array || structure) return Fail(kErrAssignTarget);
    return Assignment(var);
  }
  if (tok.code == TOK_LBRACKET || tok.code == TOK_DOT) {
    const bool brackets = tok.code == TOK_LBRACKET;
    // Brackets need an array and a dot needs a structure. The resulting element or field then
    // becomes the target, in place of the whole variable.
    if (brackets ? !array : !structure) return Fail(kErrAssignTarget);
    if (brackets ? Index(var, &target, sym->slots, 1) : Field(var, &target, 1)) return 1;
    NextToken(&tok);
    if (ExpectToken(tok, TOK_ASSIGN)) return 1;
    return Assignment(target);
  }
  return Fail(kErrUnexpectedToken);
}

}  // namespace zor::script
