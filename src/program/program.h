// Download of a compiled program and lookups in its symbol file.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "program/symbols.h"
#include "zor/zor_program.h"

namespace zor {

// A program image read whole: per function its number, return type and
// instructions (positions of their code and descriptor words in `words`).
struct ProgImage {
  struct Instr {
    size_t code, desc;  // first word
    uint16_t codeCount, descCount;
  };
  struct Function {
    uint16_t funcIdx, returnType;
    std::vector<Instr> instrs;
  };
  std::vector<uint16_t> words;
  std::vector<Function> functions;
};

// 0, ERR_PROG_NO_DATA (cut short) or ERR_SIZE_RANGE (a part above 30 words).
int32_t ProgParseImage(std::vector<uint16_t> words, ProgImage* out);
// 0 when the symbol file names exactly the image's functions, with their
// return types and one line entry per instruction; else ERR_PROG_NO_DATA.
int32_t ProgMatchSymbols(const ProgImage& image, const prog::SymbolTable& symbols);

int32_t ProgDownload(int16_t card, const char* pFileName);
int32_t ProgGetFunId(int16_t card, const char* pFuncName, uint16_t* pFunId);
int32_t ProgGetVarId(int16_t card, const char* pFuncName, const char* pVarName, TVarInfo* pVarInfo);

}  // namespace zor
