// Reading the system-configuration XML into an image.  The file comes from
// outside: it is parsed from memory without network access, entity
// substitution or DTD loading, any document type declaration is refused
// before its internal subset is read, and every number is converted with
// checks (no locale, no wrap-around).
#include <libxml/parser.h>
#include <libxml/tree.h>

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

bool Named(const xmlNode* n, const char* name) {
  return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// A whole decimal integer (optional sign, surrounding blanks).
bool ParseInt(std::string_view s, int64_t* out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *out, 10);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A whole finite real number.
bool ParseReal(std::string_view s, double* out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *out, std::chars_format::general);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(*out);
}

class Reader {
 public:
  explicit Reader(SysConfigImage* image) : img_(image) {}
  bool ok() const { return ok_; }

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
    const xmlNode* c = n->children;
    if (c == nullptr || (c->type != XML_TEXT_NODE && c->type != XML_CDATA_SECTION_NODE) || c->content == nullptr) {
      return nullptr;
    }
    return reinterpret_cast<const char*>(c->content);
  }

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
    if (!ParseReal(text, field)) ok_ = false;
  }
  // The id attribute: false when it is missing; a malformed one fails the file.
  bool Id(const xmlNode* n, int64_t* id) {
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
          if (Named(d, "LocalEncDir") && Id(d, &id) && id >= 0 && id < 3) Int(d, &img_->localEncDir[id]);
        }
      }
    }
  }

  void Axis(const xmlNode* a) {
    int64_t id = 0;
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
    if (!emgLmtTime) ax.emgLmtTime = kSysConfigEmgLmtTimeDefault;
  }

  void Motion(const xmlNode* m, TMtPara* mt) {
    struct Field {
      const char* name;
      double TMtPara::*member;
    };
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
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  *static_cast<bool*>(ctxt->_private) = true;
  xmlStopParser(ctxt);
}

// libxml2 reports some faults (a broken encoding) through its per-thread
// handlers instead of the parser's; a library prints nothing of its own, so
// they are silenced for the parse and put back afterwards.
void Silent(void*, const char*, ...) {}
void SilentStructured(void*, xmlErrorPtr) {}
class QuietErrors {
 public:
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
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  xmlGenericErrorFunc generic_;
  void* genericCtx_;
  xmlStructuredErrorFunc structured_;
  void* structuredCtx_;
};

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
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (ctxt == nullptr) return ERR_NO_MEMORY;
  bool doctype = false;
  ctxt->_private = &doctype;
  ctxt->sax->internalSubset = RefuseDoctype;
  ctxt->sax->externalSubset = RefuseDoctype;
  // No network, no entity substitution, no DTD, no XInclude, no size limits
  // lifted; errors are ours to report, not printed.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  DocFree doc{xmlCtxtReadMemory(ctxt, text, static_cast<int>(size), nullptr, nullptr, options)};
  const bool wellFormed = ctxt->wellFormed != 0;
  xmlFreeParserCtxt(ctxt);
  if (doc.doc == nullptr || doctype || !wellFormed) return ERR_XML_PARSE;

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
