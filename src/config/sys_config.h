// The system-configuration file: its values as one image, the reader of the
// XML text, and the application of an image to a card through the setters of
// the system, local board and axis families.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zor/zor.h"

namespace zor {

struct SysConfigAxis {
  TMtPara mtPara{};
  uint16_t axType = 0;
  uint16_t outputChn = 0;
  TAxAttriPara attriPara{};
  TAxCheckEn checkEn{};
  uint16_t emgLmtTime = 0;
};

// An axis the file does not list keeps all-zero values and is applied so.
struct SysConfigImage {
  uint16_t emgFilter = 0;
  uint16_t emgTrigLevelInv = 0;
  uint16_t diFilterTime = 0;
  uint16_t localEncDir[3] = {};
  SysConfigAxis axis[AX_NUM_MAX]{};
};

// An Axis element with content but without EmgLmtTime gets this.
inline constexpr uint16_t kSysConfigEmgLmtTimeDefault = 100;
// Files above this size are refused before they are parsed.
inline constexpr size_t kSysConfigMaxBytes = size_t{1} << 20;
// The schema has at most one attribute on an element and no namespaces; a
// file may have a handful more, no more: attributes (namespace declarations
// among them) of one element, and namespaces in scope at one element.
inline constexpr int kSysConfigMaxAttributes = 16;
inline constexpr int kSysConfigMaxNamespaces = 16;

// The XML text into *out (cleared first): 0, or ERR_XML_PARSE for text that
// is not well-formed, has a document type declaration (no entities, no
// external subsets), has an element beyond the bounds above, has no root or
// a root other than CardConfig, or holds a number that is malformed (a
// doubled sign too) or outside its field.
int32_t SysConfigParseText(const char* text, size_t size, SysConfigImage* out);
// The file at path, opened as given (relative to the current directory):
// ERR_NULL_ARG, ERR_FILE_OPEN (cannot be opened or read whole, or not a
// regular file), ERR_FILE_SIZE (above kSysConfigMaxBytes), or the text's
// result.
int32_t SysConfigParseFile(const char* path, SysConfigImage* out);

// The image applied to the card, in the card's required order; the first
// failure is the result and what came before it stays applied.
int32_t SysConfigApply(int16_t card, const SysConfigImage& image);

// Read, keep as the process's image, apply.
int32_t SysConfigDownload(int16_t card, const char* path);
// The image of the last download in this process, also when its file could
// not be read or parsed.
SysConfigImage SysConfigLastImage();

}  // namespace zor
