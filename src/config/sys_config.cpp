// Applying a system-configuration image to a card: the emergency input,
// then the local board when the card has one, then every axis the card has
// when it has an EtherCAT master.
#include "config/sys_config.h"

#include <algorithm>
#include <mutex>

#include "axis/axis.h"
#include "localio/localio.h"
#include "system/sys.h"

namespace zor {

namespace {

// The card's resource type of its axis count.
constexpr uint16_t kResAxisCount = 31;

std::mutex g_imageMutex;
SysConfigImage g_image;  // the process's image: the last file read

int32_t ApplyAxis(int16_t card, uint16_t ax, const SysConfigAxis& a) {
  if (const int32_t rc = AxSetMaxMtPara(card, ax, &a.mtPara); rc != 0) return rc;
  if (const int32_t rc = AxSetBondCfg(card, ax, a.axType, a.outputChn); rc != 0) return rc;
  if (const int32_t rc = AxSetAttriPara(card, ax, &a.attriPara); rc != 0) return rc;
  if (const int32_t rc = AxSetSafeCheck(card, ax, &a.checkEn); rc != 0) return rc;
  return AxSetEmgMaxDecLmt(card, ax, a.emgLmtTime);
}

}  // namespace

int32_t SysConfigApply(int16_t card, const SysConfigImage& image) {
  if (const int32_t rc = SysSetEmgFilter(card, image.emgFilter); rc != 0) return rc;
  if (const int32_t rc = SysSetEmgTrigLevelInv(card, image.emgTrigLevelInv); rc != 0) return rc;
  uint16_t cycleTime = 0, hwType = 0;
  if (const int32_t rc = SysGetHwCfg(card, &cycleTime, &hwType); rc != 0) return rc;

  if (hwType == kHwEcatAndLocal || hwType == kHwLocalOnly) {
    uint16_t state = 0;
    if (const int32_t rc = LocalGetBoardWorkSts(card, &state); rc != 0) return rc;
    if (state != kBoardWorking) return ERR_BOARD_NOT_READY;
    if (const int32_t rc = LocalSetDiFilterTime(card, image.diFilterTime); rc != 0) return rc;
    for (uint16_t i = 0; i < 3; ++i) {
      if (const int32_t rc = LocalSetEncDir(card, i, &image.localEncDir[i], 1); rc != 0) return rc;
    }
  }
  // Without an EtherCAT master the card has no axes to configure.
  if (hwType == kHwLocalOnly || hwType == kHwNone) return 0;

  uint16_t axes = 0;
  if (const int32_t rc = SysGetResMax(card, kResAxisCount, &axes); rc != 0) return rc;
  const uint16_t n = std::min<uint16_t>(axes, AX_NUM_MAX);
  for (uint16_t ax = 0; ax < n; ++ax) {
    if (const int32_t rc = ApplyAxis(card, ax, image.axis[ax]); rc != 0) return rc;
  }
  return 0;
}

int32_t SysConfigDownload(int16_t card, const char* path) {
  if (path == nullptr) return ERR_NULL_ARG;
  SysConfigImage image;
  const int32_t rc = SysConfigParseFile(path, &image);
  {
    // A later file replaces the earlier one, also when it fails to parse.
    std::lock_guard<std::mutex> hold(g_imageMutex);
    g_image = image;
  }
  if (rc != 0) return rc;
  return SysConfigApply(card, image);
}

SysConfigImage SysConfigLastImage() {
  std::lock_guard<std::mutex> hold(g_imageMutex);
  return g_image;
}

}  // namespace zor
