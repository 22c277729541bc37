// Program download: the image and its symbol file are read and checked
// whole before the first request, so that nothing is sent of an image that
// is not whole.  Each request takes the card's DspCmd mutex for itself: none
// depends on another's answer, and other callers' requests go between them
// however long the image.
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "channel/card.h"
#include "platform/files.h"
#include "program/program.h"
#include "program/prog_rows.h"
#include "program/script.h"

namespace zor {

namespace {

using namespace prog_rows;

// The largest image the compiler can write: 16 functions of 65535
// instructions of at most 30 + 30 words and their two counts.
constexpr size_t kImageBytesMax = 16u * (3u + 65535u * 62u) * 2u;
constexpr size_t kSymbolBytesMax = 64u << 20;
// The format's line limit: no entry name can be longer.
constexpr size_t kLookupNameMax = 127;

struct ProgSymbols : CardHostState {
  std::mutex sending;  // one download to the card at a time from this process
  std::mutex mu;
  bool loaded = false;  // the table belongs to a completed download
  prog::SymbolTable table;
};

int32_t ReadInput(const std::string& path, uint64_t maxBytes, std::string* out) {
  platform::FileReadInfo info;
  const platform::FileStatus read = platform::ReadWholeFile(path, out, maxBytes, &info);
  // Read short, or not readable at all.
  return platform::FileReadCode(read, info.got < info.size ? ERR_PROG_NO_DATA : ERR_PROG_FILE_OPEN);
}

// Reads words off the image; a missing one marks the image short.
struct Cursor {
  const std::vector<uint16_t>& w;
  size_t pos = 0;
  bool ok = true;
  uint16_t Next() {
    if (pos >= w.size()) {
      ok = false;
      return 0;
    }
    return w[pos++];
  }
  // count words from here: their position.
  size_t Skip(size_t count) {
    const size_t at = pos;
    if (w.size() - pos < count) ok = false;
    else pos += count;
    return at;
  }
};

int32_t SendImage(int16_t card, const ProgImage& image) {
  if (const int32_t rc = DspBody<kDownloadBegin>(card); rc != 0) return rc;
  for (const ProgImage::Function& f : image.functions) {
    if (const int32_t rc = DspBody<kDownloadFunc>(card, f.funcIdx, f.returnType); rc != 0) return rc;
    for (const ProgImage::Instr& in : f.instrs) {
      if (const int32_t rc = DspBody<kDownloadWords>(card, int16_t{1}, in.codeCount, image.words.data() + in.code);
          rc != 0)
        return rc;
      if (const int32_t rc = DspBody<kDownloadWords>(card, int16_t{2}, in.descCount, image.words.data() + in.desc);
          rc != 0)
        return rc;
    }
  }
  return 0;
}

}  // namespace

int32_t ProgParseImage(std::vector<uint16_t> words, ProgImage* out) {
  out->words = std::move(words);
  out->functions.clear();
  Cursor c{out->words};
  while (c.pos < out->words.size()) {
    ProgImage::Function f{};
    f.funcIdx = c.Next();
    f.returnType = c.Next();
    const uint16_t instrCount = c.Next();
    if (!c.ok) return ERR_PROG_NO_DATA;
    f.instrs.reserve(instrCount);
    for (uint32_t k = 0; k < instrCount; ++k) {
      ProgImage::Instr in{};
      in.codeCount = c.Next();
      if (c.ok && in.codeCount > kDownloadWordsMax) return ERR_SIZE_RANGE;
      in.code = c.Skip(in.codeCount);
      in.descCount = c.Next();
      if (c.ok && in.descCount > kDownloadWordsMax) return ERR_SIZE_RANGE;
      in.desc = c.Skip(in.descCount);
      if (!c.ok) return ERR_PROG_NO_DATA;
      f.instrs.push_back(in);
    }
    out->functions.push_back(std::move(f));
  }
  return 0;
}

namespace {

// "[name.kind]", appended piece by piece: the concatenation of temporaries
// draws a false overlap warning from some compilers at -O3.
std::string SectionHeader(std::string_view name, std::string_view kind) {
  std::string header;
  header.reserve(name.size() + kind.size() + 2);
  header.append(1, '[').append(name).append(kind).append(1, ']');
  return header;
}

}  // namespace

int32_t ProgMatchSymbols(const ProgImage& image, const prog::SymbolTable& symbols) {
  const auto functions = symbols.Section("[function]");
  if (!functions || functions->size() != image.functions.size()) return ERR_PROG_NO_DATA;
  for (const ProgImage::Function& f : image.functions) {
    const prog::SymbolTable::Entry* named = nullptr;
    for (const auto& e : *functions) {
      const auto idx = prog::Field(e.fields, 0);
      if (idx && prog::Decimal(*idx) == f.funcIdx) named = &e;
    }
    if (named == nullptr) return ERR_PROG_NO_DATA;
    const auto ret = prog::Decimal(prog::LastField(named->fields));
    if (!ret || static_cast<uint16_t>(*ret) != f.returnType) return ERR_PROG_NO_DATA;
    const auto lines = symbols.Section(SectionHeader(named->name, ".line"));
    if (!lines || lines->size() != f.instrs.size()) return ERR_PROG_NO_DATA;
  }
  return 0;
}

int32_t ProgDownload(int16_t card, const char* pFileName) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pFileName == nullptr) return ERR_NULL_ARG;
  if (std::strlen(pFileName) > script::kMaxCallPath) return ERR_PROG_PATH_LEN;
  ProgSymbols& state = CardHost<ProgSymbols>(card);
  // Two programs sent at once would mix on the card.
  std::lock_guard<std::mutex> one(state.sending);
  {
    // Lookups refuse the earlier program from here on.
    std::lock_guard<std::mutex> hold(state.mu);
    state.loaded = false;
  }
  const std::string path = script::ResolvePath(pFileName);
  if (path.empty()) return ERR_PROG_PATH_LEN;

  std::string bytes;
  if (const int32_t rc = ReadInput(path, kImageBytesMax, &bytes); rc != 0) return rc;
  if (bytes.size() % 2 != 0) return ERR_PROG_NO_DATA;  // a word cut in half
  std::vector<uint16_t> words(bytes.size() / 2);
  for (size_t k = 0; k < words.size(); ++k) {
    words[k] = static_cast<uint16_t>(static_cast<uint8_t>(bytes[2 * k]) |
                                     (static_cast<uint8_t>(bytes[2 * k + 1]) << 8));
  }
  bytes = std::string();
  ProgImage image;
  if (const int32_t rc = ProgParseImage(std::move(words), &image); rc != 0) return rc;

  std::string text;
  if (const int32_t rc = ReadInput(script::BaseName(path) + ".ini", kSymbolBytesMax, &text); rc != 0) return rc;
  prog::SymbolTable symbols(std::move(text));
  if (const int32_t rc = ProgMatchSymbols(image, symbols); rc != 0) return rc;

  if (const int32_t rc = SendImage(card, image); rc != 0) return rc;
  std::lock_guard<std::mutex> hold(state.mu);
  state.table = std::move(symbols);
  state.loaded = true;
  return 0;
}

namespace {

// The fields of name in a section of the card's symbol file, copied out
// under the record's mutex.
int32_t Lookup(int16_t card, const std::string& header, const char* name, std::string* fields) {
  ProgSymbols& state = CardHost<ProgSymbols>(card);
  std::lock_guard<std::mutex> hold(state.mu);
  if (!state.loaded) return ERR_PROG_NO_DATA;
  if (std::strlen(name) > kLookupNameMax) return ERR_PROG_NOT_FOUND;
  const auto found = state.table.Find(header, name);
  if (!found) return ERR_PROG_NOT_FOUND;
  fields->assign(found->data(), found->size());
  return 0;
}

}  // namespace

int32_t ProgGetFunId(int16_t card, const char* pFuncName, uint16_t* pFunId) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pFuncName == nullptr || pFunId == nullptr) return ERR_NULL_ARG;
  std::string fields;
  if (const int32_t rc = Lookup(card, "[function]", pFuncName, &fields); rc != 0) return rc;
  const auto idx = prog::Field(fields, 0);
  const auto value = idx ? prog::Decimal(*idx) : std::nullopt;
  if (!value) return ERR_PROG_NO_DATA;  // an entry without its number
  *pFunId = static_cast<uint16_t>(*value);
  return 0;
}

int32_t ProgGetVarId(int16_t card, const char* pFuncName, const char* pVarName, TVarInfo* pVarInfo) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pVarName == nullptr || pVarInfo == nullptr) return ERR_NULL_ARG;
  const bool global = pFuncName == nullptr || pFuncName[0] == 0;
  if (!global && std::strlen(pFuncName) > kLookupNameMax) return ERR_PROG_NOT_FOUND;
  const std::string header = global ? std::string("[global]") : SectionHeader(pFuncName, ".var");
  std::string fields;
  if (const int32_t rc = Lookup(card, header, pVarName, &fields); rc != 0) return rc;
  const auto slot = prog::Field(fields, 0);
  const auto type = prog::Field(fields, 1);
  const auto id = slot ? prog::Decimal(*slot) : std::nullopt;
  if (!id || !type || type->empty()) return ERR_PROG_NO_DATA;  // an entry without slot or type
  pVarInfo->id = static_cast<uint16_t>(*id);
  pVarInfo->dataType = static_cast<uint16_t>((*type)[0] - '0');
  std::memset(pVarInfo->name, 0, sizeof pVarInfo->name);
  std::strncpy(pVarInfo->name, pVarName, sizeof pVarInfo->name - 1);
  return 0;
}

}  // namespace zor
