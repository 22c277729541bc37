// Reading the system-configuration XML into an image.  The file comes from
// outside: it is parsed from memory without network access, entity
// substitution or DTD loading, any document type declaration is refused
// before its internal subset is read, elements of more attributes or
// namespaces than the schema can hold are refused before they cost time,
// and every number is converted with checks (no locale, no wrap-around).
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "config/sys_config.h"
#include "platform/files.h"

namespace zor {

namespace {

// The node type is tested before the name because text and comment nodes sit in the same child
// lists as elements. Names must match exactly, case included.
bool Named(const xmlNode* n, const char* name) {
  return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

// Cuts blanks at both ends without copying. The result points into the caller's text, so it is
// valid only as long as that text is.
std::string_view Trim(std::string_view s) {
  // These are the four white-space characters of XML, listed by hand so that the locale has no say
  // in the result.
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The number's text without its blanks and a leading '+', which from_chars
// does not take; false when another sign follows the '+'.
bool NumberText(std::string_view* s) {
  *s = Trim(*s);
  if (s->empty() || s->front() != '+') return true;
  s->remove_prefix(1);
  return s->empty() || (s->front() != '+' && s->front() != '-');
}

// A whole decimal integer (optional sign, surrounding blanks).
bool ParseInt(std::string_view s, int64_t* out) {
  if (!NumberText(&s)) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *out, 10);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A whole finite real number.
bool ParseReal(std::string_view s, double* out) {
  if (!NumberText(&s)) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *out, std::chars_format::general);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(*out);
}

// Walks the parsed tree and writes each value straight into the image. A bad number does not end
// the walk: it sets ok_ to false, nothing sets it back, and SysConfigParseText tests it once at
// the end and then clears the half-filled image.
class Reader {
 public:
  explicit Reader(SysConfigImage* image) : img_(image) {}
  bool ok() const { return ok_; }

  // Sections may come in any order and may repeat, a later value replacing an earlier one.
  // Elements with other names are passed over without an error.
  void Root(const xmlNode* root) {
    for (const xmlNode* n = root->children; n != nullptr; n = n->next) {
      if (Named(n, "System")) {
        for (const xmlNode* p = n->children; p != nullptr; p = p->next) {
          if (Named(p, "SysPara")) SysPara(p);
        }
      } else if (Named(n, "Signal")) {
        for (const xmlNode* s = n->children; s != nullptr; s = s->next) {
          if (Named(s, "LocalSignal")) LocalSignal(s);
        }
      } else if (Named(n, "Axises")) {
        for (const xmlNode* a = n->children; a != nullptr; a = a->next) {
          if (Named(a, "Axis")) Axis(a);
        }
      }
    }
  }

 private:
  // The text of the element's first child; null when it has none (the
  // element counts as absent).
  static const char* Content(const xmlNode* n) {
    // Only the first child counts. An element with no child returns null and its field keeps its
    // value, whereas one holding only blanks has a text child, which then fails the number check.
    const xmlNode* c = n->children;
    if (c == nullptr || (c->type != XML_TEXT_NODE && c->type != XML_CDATA_SECTION_NODE) || c->content == nullptr) {
      return nullptr;
    }
    return reinterpret_cast<const char*>(c->content);
  }

  // Converts through int64_t and compares with the limits of the field's own type before the cast.
  // For a uint16_t field 65535 is stored, while 65536 fails the file instead of wrapping to 0.
  template <class T>
  void Int(const xmlNode* n, T* field) {
    const char* text = Content(n);
    if (text == nullptr) return;
    int64_t v = 0;
    if (!ParseInt(text, &v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
      ok_ = false;
      return;
    }
    *field = static_cast<T>(v);
  }
  void Real(const xmlNode* n, double* field) {
    const char* text = Content(n);
    if (text == nullptr) return;
    // ParseReal writes to the field directly and may leave a number there even when it fails, as
    // for "12ab". That is harmless because ok_ then makes SysConfigParseText clear the whole
    // image.
    if (!ParseReal(text, field)) ok_ = false;
  }
  // The id attribute: false when it is missing; a malformed one fails the file.
  bool Id(const xmlNode* n, int64_t* id) {
    // xmlGetProp returns an allocated copy of the attribute, so it must be released with xmlFree
    // on both the good and the bad path.
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>("id"));
    if (v == nullptr) return false;
    const bool good = ParseInt(reinterpret_cast<const char*>(v), id);
    xmlFree(v);
    if (!good) ok_ = false;
    return good;
  }

  void SysPara(const xmlNode* p) {
    for (const xmlNode* n = p->children; n != nullptr; n = n->next) {
      if (Named(n, "emgFilter")) Int(n, &img_->emgFilter);
      else if (Named(n, "emgTrigLevelInv")) Int(n, &img_->emgTrigLevelInv);
    }
  }

  void LocalSignal(const xmlNode* s) {
    for (const xmlNode* n = s->children; n != nullptr; n = n->next) {
      if (Named(n, "DiFilterTime")) {
        Int(n, &img_->diFilterTime);
      } else if (Named(n, "LocalEncDirs")) {
        for (const xmlNode* d = n->children; d != nullptr; d = d->next) {
          int64_t id = 0;
          // The tests run left to right: Id fills id before the range is checked, and the range is
          // checked before id indexes the array of three. A missing id or one such as 3 skips the
          // element without failing the file.
          if (Named(d, "LocalEncDir") && Id(d, &id) && id >= 0 && id < 3) Int(d, &img_->localEncDir[id]);
        }
      }
    }
  }

  void Axis(const xmlNode* a) {
    int64_t id = 0;
    // An axis number outside 0 to AX_NUM_MAX - 1 is ignored, not reported, so the index below
    // stays inside the array.
    if (!Id(a, &id) || id < 0 || id >= AX_NUM_MAX) return;
    SysConfigAxis& ax = img_->axis[id];
    if (a->children == nullptr) return;  // an empty Axis element leaves the record as it is
    bool emgLmtTime = false;
    for (const xmlNode* n = a->children; n != nullptr; n = n->next) {
      if (Named(n, "MotionPara")) {
        Motion(n, &ax.mtPara);
      } else if (Named(n, "BindCfg")) {
        for (const xmlNode* b = n->children; b != nullptr; b = b->next) {
          if (Named(b, "axType")) Int(b, &ax.axType);
          else if (Named(b, "outputChn")) Int(b, &ax.outputChn);
        }
      } else if (Named(n, "AttrPara")) {
        for (const xmlNode* t = n->children; t != nullptr; t = t->next) {
          if (Named(t, "arrivalBand")) Int(t, &ax.attriPara.arrivalBand);
          else if (Named(t, "arrivalTime")) Int(t, &ax.attriPara.arrivalTime);
          else if (Named(t, "errorLmt")) Int(t, &ax.attriPara.errorLmt);
          else if (Named(t, "softPosLimitPos")) Int(t, &ax.attriPara.softPosLimitPos);
          else if (Named(t, "softNegLimitPos")) Int(t, &ax.attriPara.softNegLimitPos);
        }
      } else if (Named(n, "SafePara")) {
        for (const xmlNode* f = n->children; f != nullptr; f = f->next) {
          if (Named(f, "alarmEn")) Int(f, &ax.checkEn.alarmEn);
          else if (Named(f, "softLmtEn")) Int(f, &ax.checkEn.softLmtEn);
          else if (Named(f, "hwLmtEn")) Int(f, &ax.checkEn.hwLmtEn);
          else if (Named(f, "errorLmtEn")) Int(f, &ax.checkEn.errorLmtEn);
        }
      } else if (Named(n, "EmgLmtTime") && Content(n) != nullptr) {
        Int(n, &ax.emgLmtTime);
        emgLmtTime = true;
      }
    }
    // The default depends on this element alone, not on the record. If an axis is listed twice and
    // the second element has content but no EmgLmtTime, a value of 250 from the first goes back to
    // 100.
    if (!emgLmtTime) ax.emgLmtTime = kSysConfigEmgLmtTimeDefault;
  }

  void Motion(const xmlNode* m, TMtPara* mt) {
    struct Field {
      const char* name;
      double TMtPara::*member;
    };
    // Pairs each element name with a pointer to its TMtPara member, so one loop serves all the
    // double fields. A further double field needs only a row here.
    static constexpr Field kFields[] = {{"bgVel", &TMtPara::bgVel},     {"maxVel", &TMtPara::maxVel},
                                        {"maxAcc", &TMtPara::maxAcc},   {"maxDec", &TMtPara::maxDec},
                                        {"maxJerk", &TMtPara::maxJerk}, {"stopDec", &TMtPara::stopDec},
                                        {"eStopDec", &TMtPara::eStopDec}};
    for (const xmlNode* n = m->children; n != nullptr; n = n->next) {
      for (const Field& f : kFields) {
        if (Named(n, f.name)) Real(n, &(mt->*f.member));
      }
    }
  }

  SysConfigImage* img_;
  bool ok_ = true;
};

// A document type declaration: stop before its internal subset is read, so
// that no entity is ever declared.
void RefuseDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
}

// An element's attributes and namespaces are counted before it goes into the
// tree, so that the namespaces in scope, which the parser searches for every
// element, stay a handful.
void StartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nbNamespaces,
                  const xmlChar** namespaces, int nbAttributes, int nbDefaulted, const xmlChar** attributes) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  if (nbNamespaces + nbAttributes > kSysConfigMaxAttributes || ctxt->nsNr / 2 > kSysConfigMaxNamespaces) {
    xmlStopParser(ctxt);
    return;
  }
  xmlSAX2StartElementNs(ctx, localname, prefix, uri, nbNamespaces, namespaces, nbAttributes, nbDefaulted, attributes);
}

// The parser came to the end of the text (through its _private): it stops
// early on a refusal above and on a broken encoding.
void EndDocument(void* ctx) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  *static_cast<bool*>(ctxt->_private) = true;
  xmlSAX2EndDocument(ctx);
}

// The parser reads a start tag only once its end has arrived, and its work
// on a tag grows with the square of the tag's attributes: the text is handed
// over in chunks, and a tag still waiting for its end is refused as soon as
// it has more attributes than an element may have.
constexpr size_t kChunkBytes = 8192;

// The attributes so far of the start tag at the head of what the parser has
// not taken yet (0 when no start tag is there).
size_t PendingAttributes(const xmlParserInput* in) {
  const xmlChar* p = in->cur;
  const xmlChar* end = in->end;
  if (p == nullptr || end - p < 2 || p[0] != '<' || p[1] == '!' || p[1] == '?' || p[1] == '/') return 0;
  size_t n = 0;
  for (++p; p < end && *p != '>'; ++p) {
    if (*p == '"' || *p == '\'') {
      p = static_cast<const xmlChar*>(std::memchr(p + 1, *p, static_cast<size_t>(end - p - 1)));
      if (p == nullptr) break;
    } else if (*p == '=') {
      ++n;
    }
  }
  return n;
}

// libxml2 reports some faults (a broken encoding) through its per-thread
// handlers instead of the parser's; a library prints nothing of its own, so
// they are silenced for the parse and put back afterwards.
void Silent(void*, const char*, ...) {}
void SilentStructured(void*, xmlErrorPtr) {}
class QuietErrors {
 public:
  // The initialisers copy the current handlers before the body replaces them, so the destructor
  // can put back exactly what the application had set.
  QuietErrors()
      : generic_(xmlGenericError), genericCtx_(xmlGenericErrorContext), structured_(xmlStructuredError),
        structuredCtx_(xmlStructuredErrorContext) {
    xmlSetGenericErrorFunc(nullptr, Silent);
    xmlSetStructuredErrorFunc(nullptr, SilentStructured);
  }
  ~QuietErrors() {
    xmlSetGenericErrorFunc(genericCtx_, generic_);
    xmlSetStructuredErrorFunc(structuredCtx_, structured_);
  }
  // A copy would put the handlers back a second time, possibly over ones set since.
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  xmlGenericErrorFunc generic_;
  void* genericCtx_;
  xmlStructuredErrorFunc structured_;
  void* structuredCtx_;
};

// Owns the parsed tree until SysConfigParseText returns, which keeps the node and text pointers
// used by Reader valid and frees the tree on each return path.
struct DocFree {
  xmlDocPtr doc;
  ~DocFree() {
    if (doc != nullptr) xmlFreeDoc(doc);
  }
};

}  // namespace

int32_t SysConfigParseText(const char* text, size_t size, SysConfigImage* out) {
  if (text == nullptr || out == nullptr) return ERR_NULL_ARG;
  *out = SysConfigImage{};
  if (size > kSysConfigMaxBytes) return ERR_FILE_SIZE;
  static std::once_flag init;
  std::call_once(init, [] { xmlInitParser(); });

  const QuietErrors quiet;
  // The first bytes tell the encoding.
  const size_t head = std::min<size_t>(size, 4);
  xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(nullptr, nullptr, text, static_cast<int>(head), nullptr);
  if (ctxt == nullptr) return ERR_NO_MEMORY;
  // No network, no entity substitution, no DTD, no XInclude, no size limits
  // lifted; errors are ours to report, not printed.
  xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  bool ended = false;
  ctxt->_private = &ended;
  ctxt->sax->internalSubset = RefuseDoctype;
  ctxt->sax->externalSubset = RefuseDoctype;
  ctxt->sax->startElementNs = StartElement;
  ctxt->sax->endDocument = EndDocument;
  for (size_t at = head; at < size && ctxt->instate != XML_PARSER_EOF && ctxt->wellFormed != 0; at += kChunkBytes) {
    xmlParseChunk(ctxt, text + at, static_cast<int>(std::min(kChunkBytes, size - at)), 0);
    if (PendingAttributes(ctxt->input) > kSysConfigMaxAttributes) xmlStopParser(ctxt);
  }
  if (ctxt->instate != XML_PARSER_EOF) xmlParseChunk(ctxt, nullptr, 0, 1);
  DocFree doc{ctxt->myDoc};
  ctxt->myDoc = nullptr;
  const bool wellFormed = ctxt->wellFormed != 0;
  xmlFreeParserCtxt(ctxt);
  if (doc.doc == nullptr || !ended || !wellFormed) return ERR_XML_PARSE;

  const xmlNode* root = doc.doc->children;
  while (root != nullptr && root->type != XML_ELEMENT_NODE) root = root->next;
  if (root == nullptr || !Named(root, "CardConfig")) return ERR_XML_PARSE;
  Reader reader(out);
  reader.Root(root);
  if (!reader.ok()) {
    *out = SysConfigImage{};
    return ERR_XML_PARSE;
  }
  return 0;
}

int32_t SysConfigParseFile(const char* path, SysConfigImage* out) {
  if (path == nullptr || out == nullptr) return ERR_NULL_ARG;
  std::string text;
  const platform::FileStatus read = platform::ReadWholeFile(path, &text, kSysConfigMaxBytes);
  if (const int32_t rc = platform::FileReadCode(read, ERR_FILE_OPEN); rc != 0) return rc;
  return SysConfigParseText(text.data(), text.size(), out);
}

}  // namespace zor
