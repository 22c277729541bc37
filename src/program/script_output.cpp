// The compilation as a whole: both passes, then the program image, the
// symbol file and the listing.  Outputs go to fresh temporary files that are
// renamed only when everything is written, so a failed compilation never
// leaves a partial image under the real name.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/files.h"
#include "program/script_state.h"

namespace zor::script {

namespace {

// Runs a whole compilation and reports its result to the caller. The exported functions check
// their arguments, resolve the path and call CompileFile, which runs pass 0 and then pass 1 and
// builds three outputs from what the passes left in the shared state g. On failure the error
// record in g is turned into a file, a line and a message. These go into static buffers that the
// caller's TWrongInfo points at, so one lock has to cover the compilation and the reading of its
// result.
struct MessageEntry {
  const char* text;
  int16_t code;
};

constexpr MessageEntry kMessages[] = {
    {"statement not supported", kErrUnsupported},
    {"illegal character", kErrIllegalChar},
    {"name or number longer than 31 characters", kErrTooLong},
    {"malformed number", kErrMalformedNumber},
    {"unexpected end of file", kErrUnexpectedEnd},
    {"unexpected token", kErrUnexpectedToken},
    {"too many global variables", kErrTooManyGlobals},
    {"too many local variables", kErrTooManyLocals},
    {"too many defines", kErrTooManyDefines},
    {"too many labels in the function", kErrTooManyLabels},
    {"too many functions", kErrTooManyFunctions},
    {"label without an instruction", kErrLabelWithoutInstr},
    {"function defined inside a function", kErrNestedFunction},
    {"name already used", kErrNameUsed},
    {"value beyond a limit of the program format", kErrFormatLimit},
    {"statement outside a function", kErrOutsideFunction},
    {"bad array size", kErrArraySize},
    {"index outside the array", kErrIndexOutside},
    {"index is not an integer", kErrIndexNotInt},
    {"type mismatch", kErrTypeMismatch},
    {"label not defined", kErrLabelUndefined},
    {"include inside an included file", kErrNestedInclude},
    {"file cannot be opened", kErrCannotOpen},
    {"'#' inside a function", kErrHashInFunction},
    {"'}' outside a function", kErrBraceOutside},
    {"label without an instruction", kErrLabelWithoutInstrAtEnd},
    {"literal out of range", kErrLiteralRange},
    {"name not defined", kErrNameUndefined},
    {"operator expected", kErrOperatorExpected},
    {"no such field", kErrNoSuchField},
    {"assignment outside a function", kErrAssignOutside},
    {"wrong assignment target", kErrAssignTarget},
    {"token cannot start a statement", kErrNoStatement},
    {"script functions cannot be called", kErrScriptCall},
    {"include or define expected after '#'", kErrHashDirective},
    {"define without a number", kErrDefineNumber},
    {"include without its double quotes", kErrIncludeQuotes},
    {"malformed include file name", kErrIncludeName},
    {"'(' expected", kErrLParen},
    {"')' expected", kErrRParen},
    {"'{' expected", kErrLBrace},
    {"';' expected", kErrSemicolon},
    {"']' expected", kErrRBracket},
    {"argument missing", kErrArgumentMissing},
    {"'&' expected", kErrAmpersand},
    {" ??????return?goto?? ", kErrReturnGoto},
    {"label name expected after goto", kErrGotoLabel},
    {"'[' expected", kErrLBracket},
    {"index must be a number or a name", kErrIndexKind},
    {"invalid right-hand side", kErrRightHandSide},
    {"too many parameters", kErrTooManyParams},
};
// Adding or removing a message has to change this count too, or the build stops.
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) == 51);

void AppendUnsigned(std::string& s, uint32_t v) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, r.ptr);
}

void AppendSigned(std::string& s, int32_t v) {
  if (v < 0) {
    s.push_back('-');
    // Negating as unsigned also works for the lowest value: -2147483648 has no positive int32_t
    // counterpart, but gives 2147483648 here.
    AppendUnsigned(s, 0u - static_cast<uint32_t>(v));
  } else {
    AppendUnsigned(s, static_cast<uint32_t>(v));
  }
}

// "name=slot,type" lines of one variable: a scalar, each array element, or
// each structure field.
void AppendVariable(std::string& s, const Symbol& v) {
  static const struct {
    const char* name;
    uint16_t offset;
    uint16_t type;
  } kTrap[] = {{"acc", 0, 2}, {"dec", 1, 2}, {"velStart", 2, 2}, {"smoothTime", 3, 1}},
    kPid[] = {{"kp", 0, 2},   {"ki", 1, 2},   {"kd", 2, 2},   {"kvff", 3, 2}, {"kaff", 4, 2},
              {"integralLimit", 5, 1}, {"derivativeLimit", 6, 1}, {"limit", 7, 1}},
    kJog[] = {{"acc", 0, 2}, {"dec", 1, 2}, {"smooth", 2, 2}};
  // Completes a line whose name part the caller has already appended.
  const auto line = [&](uint32_t slot, uint16_t type) {
    s += '=';
    AppendUnsigned(s, slot);
    s += ',';
    AppendUnsigned(s, type);
    s += '\n';
  };
  // Arrays are tested before the type, so they are listed by element and not by field. An array a
  // of type 1 with 3 slots at address 4 gives a[0]=4,1 then a[1]=5,1 then a[2]=6,1.
  if (v.kind == KIND_LOCAL_ARRAY || v.kind == KIND_GLOBAL_ARRAY) {
    for (uint32_t i = 0; i < v.slots; ++i) {
      s += v.name;
      s += '[';
      AppendUnsigned(s, i);
      s += ']';
      line(v.addr + i, v.type);
    }
    return;
  }
  const auto fields = [&](const auto& table) {
    for (const auto& f : table) {
      s += v.name;
      s += '.';
      s += f.name;
      // Offsets count slots from the start of the variable: a TYPE_TRAP variable t at address 10
      // gives t.acc=10,2 up to t.smoothTime=13,1.
      line(v.addr + f.offset, f.type);
    }
  };
  switch (v.type) {
    case TYPE_TRAP: fields(kTrap); break;
    case TYPE_PID: fields(kPid); break;
    case TYPE_JOG: fields(kJog); break;
    default:
      s += v.name;
      line(v.addr, v.type);
  }
}

// Builds the symbol file as text: the functions, the globals, then for each function its source
// lines and its locals. It depends on the counts and the listing that the passes leave in g, so it
// runs after both.
std::string SymbolFile() {
  std::string s;
  s.reserve(64 + g.listing.size() * 10);
  s += "[function]\n";
  for (uint32_t i = 0; i < g.functionCount; ++i) {
    const Function& f = g.functions[i];
    s += f.name;
    s += '=';
    AppendSigned(s, f.funcIdx);
    s += ',';
    s += f.file;
    s += ',';
    // Written as a signed 16-bit number, so a stored 0xFFFF appears as -1.
    AppendSigned(s, static_cast<int16_t>(f.returnType));
    s += '\n';
  }
  s += "[global]\n";
  for (const Symbol& v : g.globals) AppendVariable(s, v);
  size_t next = 0;  // the listing holds every function's lines in order
  for (uint32_t i = 0; i < g.functionCount; ++i) {
    const Function& f = g.functions[i];
    s += '[';
    s += f.name;
    s += ".line]\n";
    for (uint32_t k = 0; k < f.instrCount && next < g.listing.size(); ++k) {
      AppendUnsigned(s, k);
      s += '=';
      AppendUnsigned(s, g.listing[next++]);
      s += '\n';
    }
    s += '[';
    s += f.name;
    s += ".var]\n";
    for (const Symbol& v : f.locals) AppendVariable(s, v);
  }
  return s;
}

// Writes one source line number per row, in the order of g.listing. It is also used after a failed
// pass, when the listing is incomplete.
std::string ListingText() {
  std::string s;
  s.reserve(g.listing.size() * 6);
  for (uint32_t line : g.listing) {
    AppendUnsigned(s, line);
    s += '\n';
  }
  return s;
}

// Set when the compilation failed while writing its outputs.
bool g_outputFailed = false;

}  // namespace

// Refers to the live record, which the next compilation overwrites; copy what has to last.
const ErrorRecord& LastError() { return g.error; }

const char* ErrorMessage(int code) {
  for (const MessageEntry& m : kMessages) {
    // The first match wins, so a second entry for the same code would have no effect.
    if (m.code == code) return m.text;
  }
  return "error";
}

std::string DirName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

std::string ResolvePath(const char* name) {
  std::string path = platform::ResolveUserPath(name);
  // An empty result stands for a path that is too long, and CompileResolved turns it into
  // ERR_PROG_PATH_LEN.
  if (path.size() > kMaxResolvedPath) return {};
  return path;
}

// Returns 0 or ERR_COMPILE_FAILED; the details stay in g.error and g_outputFailed for the caller
// to read before the next compilation.
uint32_t CompileFile(const std::string& fullPath) {
  g_outputFailed = false;
  const std::string base = BaseName(fullPath);
  const std::string bin = base + ".bin";
  const std::string ini = base + ".ini";
  const std::string lst = DirName(fullPath) + "temp.txt";
  // Has to be set before the passes, because OpenLevel compares each file it is about to read with
  // this list. A source whose own name ends in .bin is its own output and is refused.
  g.outputs = {bin, ini, lst};
  g.outputRefused = false;
  // Texts kept from an earlier run would hide changes made to the sources on disk since then.
  g.files.clear();

  bool ok = CompilePass(fullPath, 0) && CompilePass(fullPath, 1);
  platform::OutputFile tImage, tSymbols, tListing;
  if (ok) {
    const std::string symbols = SymbolFile();
    const std::string listing = ListingText();
    std::vector<uint8_t> image;
    image.reserve(g.image.size() * 2);
    for (uint16_t w : g.image) {  // little-endian words
      // The low byte goes first, whatever the byte order of the machine: 0x1234 is stored as 34
      // 12.
      image.push_back(static_cast<uint8_t>(w & 0xFF));
      image.push_back(static_cast<uint8_t>(w >> 8));
    }
    if (!tImage.Stage(bin, image.data(), image.size())) {
      // A failure here keeps its message, cannot open the file, whereas the branch below reports
      // an empty one through g_outputFailed.
      g.error = ErrorRecord{kErrCannotOpen, fullPath, 0, 1};
      ok = false;
    } else if (!tSymbols.Stage(ini, symbols.data(), symbols.size()) ||
               !tListing.Stage(lst, listing.data(), listing.size()) || !tListing.Commit() || !tSymbols.Commit() ||
               !tImage.Commit()) {  // the image last: it names a whole pair
      // The condition stages the remaining files before it commits the first, so a staging failure
      // replaces nothing. It stops at the first failure: if the symbol file cannot be committed,
      // the listing is already in place but the image is not.
      g.error = ErrorRecord{kErrUnsupported, fullPath, 0, 1};
      g_outputFailed = true;
      ok = false;
    }
  } else if (!g.outputRefused) {
    // The listing of the failed pass, as far as it got.
    const std::string listing = ListingText();
    // The result is ignored on purpose: the compilation has failed already, and its own error
    // should stay the one reported.
    if (tListing.Stage(lst, listing.data(), listing.size())) tListing.Commit();
  }
  g.files.clear();
  g.image.clear();
  // Clearing alone would keep the vector's capacity; this asks for the memory to be given back
  // between compilations.
  g.image.shrink_to_fit();
  return ok ? 0u : static_cast<uint32_t>(ERR_COMPILE_FAILED);
}

bool OutputFailed() { return g_outputFailed; }

}  // namespace zor::script

namespace zor {

namespace {

std::mutex g_compileLock;

// Storage behind TWrongInfo, valid until the next compilation.
char g_wrongFile[script::kMaxPath + 1];
uint16_t g_wrongLine;
char g_wrongMessage[256];
// One zero word serves both as line number 0 and, read as characters, as an empty string.
uint16_t g_zeroWord;

// Cuts the text to cap - 1 characters and terminates it, so 300 characters leave 255 in a 256-byte
// buffer. The capacity has to be at least 1, or the subtraction wraps around.
void Store(char* dst, size_t cap, const std::string& src) {
  const size_t n = src.size() < cap - 1 ? src.size() : cap - 1;
  std::memcpy(dst, src.data(), n);
  dst[n] = 0;
}

}  // namespace

// Lets a caller keep the lock while it reads the texts behind TWrongInfo, which the next
// compilation overwrites. The mutex is not recursive, so whoever holds it has to call
// ProgCompileLocked and not ProgCompile.
std::mutex& ProgCompileLock() { return g_compileLock; }

uint32_t ProgCompile(const char* pFileName, TWrongInfo* pWrongInfo) {
  std::lock_guard<std::mutex> lock(g_compileLock);
  return ProgCompileLocked(pFileName, pWrongInfo);
}

namespace {

// The error outputs on cleared storage: line 0, empty texts.
void PointAtZero(TWrongInfo* pWrongInfo) {
  char* zero = reinterpret_cast<char*>(&g_zeroWord);
  pWrongInfo->pFileName = zero;
  pWrongInfo->pLine = &g_zeroWord;
  pWrongInfo->pMessage = zero;
}

uint32_t CompileResolved(const char* pFileName, TWrongInfo* pWrongInfo) {
  const std::string path = std::strlen(pFileName) > script::kMaxCallPath ? std::string()
                                                                          : script::ResolvePath(pFileName);
  if (path.empty()) {
    PointAtZero(pWrongInfo);
    return ERR_PROG_PATH_LEN;
  }
  const uint32_t rc = script::CompileFile(path);
  const script::ErrorRecord& e = script::LastError();
  // On failure this may be an included file rather than the source passed in, since the record
  // takes the path of the level being read.
  Store(g_wrongFile, sizeof g_wrongFile, rc == 0 ? path : e.file);  // paths are at most kMaxPath
  // The caller's line field has 16 bits; a line such as 70000 is reported as 65535 instead of
  // wrapping round to 4464.
  g_wrongLine = rc == 0 ? 0 : static_cast<uint16_t>(e.line > 0xFFFF ? 0xFFFF : e.line);
  Store(g_wrongMessage, sizeof g_wrongMessage,
        rc == 0 || script::OutputFailed() ? std::string() : std::string(script::ErrorMessage(e.code)));
  pWrongInfo->pFileName = g_wrongFile;
  pWrongInfo->pLine = &g_wrongLine;
  pWrongInfo->pMessage = g_wrongMessage;
  return rc;
}

}  // namespace

// The caller has to hold the compile lock. With a null argument it returns at once and leaves
// pWrongInfo untouched.
uint32_t ProgCompileLocked(const char* pFileName, TWrongInfo* pWrongInfo) {
  if (pFileName == nullptr || pWrongInfo == nullptr) return ERR_NULL_ARG;
  try {
    return CompileResolved(pFileName, pWrongInfo);
  } catch (const std::bad_alloc&) {  // a source too large for memory: nothing throws out of an export
    // Allocates nothing, so the error outputs can still be set when memory has run out.
    PointAtZero(pWrongInfo);
    return ERR_NO_MEMORY;
  }
}

}  // namespace zor
