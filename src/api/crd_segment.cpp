// Coordinate systems: segment calls.  Each adds a segment to the system's
// look-ahead window; the window streams records to the card as it goes.
#include "api/frame.h"
#include "crd/crd.h"
#include "crd/crd_rows.h"
#include "ecat/ecat_cache.h"

using zor::ExportWith;
using namespace zor::crd_rows;
namespace crd = zor::crd;
using Plane = zor::crd::Plane;

// ---- lines, arcs, helices and vortices

ZOR_API ApiRtn ZOR_CrdLineXYZ(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID) {
  // The four line entries share crd::Line and differ only in the row constant and the Plane. The
  // two must be changed together, since the compiler would accept kLineXYZ with Plane::XY.
  return ExportWith<kLineXYZ>([&] { return crd::Line(cardIndex, crdNo, Plane::XYZ, pEndPos, userID); }, cardIndex,
                              crdNo, pEndPos, userID);
}
ZOR_API ApiRtn ZOR_CrdLineXY(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID) {
  return ExportWith<kLineXY>([&] { return crd::Line(cardIndex, crdNo, Plane::XY, pEndPos, userID); }, cardIndex,
                             crdNo, pEndPos, userID);
}
// The pair is named ZX, not XZ, and the arc entries for this plane use the same Plane::ZX.
ZOR_API ApiRtn ZOR_CrdLineZX(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID) {
  return ExportWith<kLineZX>([&] { return crd::Line(cardIndex, crdNo, Plane::ZX, pEndPos, userID); }, cardIndex,
                             crdNo, pEndPos, userID);
}
ZOR_API ApiRtn ZOR_CrdLineYZ(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID) {
  return ExportWith<kLineYZ>([&] { return crd::Line(cardIndex, crdNo, Plane::YZ, pEndPos, userID); }, cardIndex,
                             crdNo, pEndPos, userID);
}
ZOR_API ApiRtn ZOR_CrdArcThreePoint(int16_t cardIndex, uint16_t crdNo, const double* pMidPos, const double* pEndPos,
                                    int32_t userID) {
  // No plane, normal, dir, height or turn is passed. Three points that are not on one line already
  // fix a circle and its plane, and the start point is not a parameter here, so only the middle
  // and the end are given.
  return ExportWith<kArcThreePoint>([&] { return crd::ArcThreePoint(cardIndex, crdNo, pMidPos, pEndPos, userID); },
                                    cardIndex, crdNo, pMidPos, pEndPos, userID);
}
ZOR_API ApiRtn ZOR_Crd3DArcCenterNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                        const double* pEndPos, const double* pNormal, double height, uint32_t turn,
                                        int32_t userID) {
  return ExportWith<k3DArcCenterNormal>(
      [&] {
        // Plane::XYZ goes together with a real normal, while the single-plane entries pass
        // nullptr. The signature has no dir, so a constant 1 takes its place, and the final false
        // selects the arc rather than the vortex.
        return crd::ArcCenter(cardIndex, crdNo, Plane::XYZ, pCenter, pEndPos, pNormal, 1, height, turn, userID, false);
      },
      cardIndex, crdNo, pCenter, pEndPos, pNormal, height, turn, userID);
}
ZOR_API ApiRtn ZOR_Crd3DArcRadiusNormal(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                        const double* pNormal, double height, uint32_t turn, int32_t userID) {
  // Again a normal with Plane::XYZ and a constant 1 for dir. crd::ArcRadius has no vortex flag, so
  // the call ends with userID.
  return ExportWith<k3DArcRadiusNormal>(
      [&] { return crd::ArcRadius(cardIndex, crdNo, Plane::XYZ, radius, pEndPos, pNormal, 1, height, turn, userID); },
      cardIndex, crdNo, radius, pEndPos, pNormal, height, turn, userID);
}
ZOR_API ApiRtn ZOR_Crd3DArcAngleNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                       const double* pNormal, double height, int32_t userID) {
  // Here angle comes before pNormal, the reverse of ZOR_MoveCrdArc3DAngle. The differing types
  // catch a swap of those two, but not one of angle and height, which are both double.
  return ExportWith<k3DArcAngleNormal>(
      [&] { return crd::ArcAngle(cardIndex, crdNo, Plane::XYZ, pCenter, angle, pNormal, height, userID); }, cardIndex,
      crdNo, pCenter, angle, pNormal, height, userID);
}

// Generates the centre-point exports for one plane, which differ only in name, row, plane and the
// vortex flag. The plane argument settles the orientation, so the normal is nullptr, and dir comes
// from the caller, unlike in the 3D entries. Keep // comments out of the body: the backslash joins
// the lines before comments are removed, so one would swallow the rest of the macro.
#define ZOR_CRD_CENTRE_EXPORT(name, row, plane, vortex)                                                             \
  ZOR_API ApiRtn name(int16_t cardIndex, uint16_t crdNo, const double* pCenter, const double* pEndPos, int16_t dir, \
                      double height, uint32_t turn, int32_t userID) {                                               \
    return ExportWith<row>(                                                                                         \
        [&] {                                                                                                       \
          return crd::ArcCenter(cardIndex, crdNo, plane, pCenter, pEndPos, nullptr, dir, height, turn, userID,      \
                                vortex);                                                                            \
        },                                                                                                          \
        cardIndex, crdNo, pCenter, pEndPos, dir, height, turn, userID);                                             \
  }
// Expands to a complete function, so no semicolon follows. This line yields
// ExportWith<kArcCenterXY> around crd::ArcCenter with Plane::XY and false; the
// ZOR_CrdVortexCenterXYPlane line yields kVortexCenterXY, the same plane and true. Name, row,
// plane and flag have to agree on each line, as a mismatch would still compile. The macro is
// undefined after its last use so that the name does not reach later code.
ZOR_CRD_CENTRE_EXPORT(ZOR_CrdArcCenterXYPlane, kArcCenterXY, Plane::XY, false)
ZOR_CRD_CENTRE_EXPORT(ZOR_CrdArcCenterYZPlane, kArcCenterYZ, Plane::YZ, false)
ZOR_CRD_CENTRE_EXPORT(ZOR_CrdArcCenterZXPlane, kArcCenterZX, Plane::ZX, false)
ZOR_CRD_CENTRE_EXPORT(ZOR_CrdVortexCenterXYPlane, kVortexCenterXY, Plane::XY, true)
ZOR_CRD_CENTRE_EXPORT(ZOR_CrdVortexCenterYZPlane, kVortexCenterYZ, Plane::YZ, true)
ZOR_CRD_CENTRE_EXPORT(ZOR_CrdVortexCenterZXPlane, kVortexCenterZX, Plane::ZX, true)
#undef ZOR_CRD_CENTRE_EXPORT

#define ZOR_CRD_RADIUS_EXPORT(name, row, plane)                                                                    \
  ZOR_API ApiRtn name(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos, int16_t dir,        \
                      double height, uint32_t turn, int32_t userID) {                                              \
    return ExportWith<row>(                                                                                        \
        [&] { return crd::ArcRadius(cardIndex, crdNo, plane, radius, pEndPos, nullptr, dir, height, turn, userID); }, \
        cardIndex, crdNo, radius, pEndPos, dir, height, turn, userID);                                             \
  }
ZOR_CRD_RADIUS_EXPORT(ZOR_CrdArcRadiusXYPlane, kArcRadiusXY, Plane::XY)
ZOR_CRD_RADIUS_EXPORT(ZOR_CrdArcRadiusYZPlane, kArcRadiusYZ, Plane::YZ)
ZOR_CRD_RADIUS_EXPORT(ZOR_CrdArcRadiusZXPlane, kArcRadiusZX, Plane::ZX)
#undef ZOR_CRD_RADIUS_EXPORT

#define ZOR_CRD_ANGLE_EXPORT(name, row, plane)                                                                   \
  ZOR_API ApiRtn name(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle, double height,     \
                      int32_t userID) {                                                                          \
    return ExportWith<row>(                                                                                      \
        [&] { return crd::ArcAngle(cardIndex, crdNo, plane, pCenter, angle, nullptr, height, userID); }, cardIndex, \
        crdNo, pCenter, angle, height, userID);                                                                  \
  }
ZOR_CRD_ANGLE_EXPORT(ZOR_CrdArcAngleXYPlane, kArcAngleXY, Plane::XY)
ZOR_CRD_ANGLE_EXPORT(ZOR_CrdArcAngleYZPlane, kArcAngleYZ, Plane::YZ)
ZOR_CRD_ANGLE_EXPORT(ZOR_CrdArcAngleZXPlane, kArcAngleZX, Plane::ZX)
#undef ZOR_CRD_ANGLE_EXPORT

ZOR_API ApiRtn ZOR_Crd3DVortexCenterNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                           const double* pEndPos, const double* pNormal, double height,
                                           uint32_t turn, int32_t userID) {
  return ExportWith<k3DVortexCenterNormal>(
      [&] {
        // Same call as in ZOR_Crd3DArcCenterNormal except for the final true, which selects the
        // vortex. A change to the argument order of crd::ArcCenter has to be made in both places
        // and in the macro.
        return crd::ArcCenter(cardIndex, crdNo, Plane::XYZ, pCenter, pEndPos, pNormal, 1, height, turn, userID, true);
      },
      cardIndex, crdNo, pCenter, pEndPos, pNormal, height, turn, userID);
}

// ---- buffered non-motion segments

ZOR_API ApiRtn ZOR_CrdWaitTime(int16_t cardIndex, uint16_t crdNo, int32_t waitTime, int32_t userID) {
  // waitTime is signed here but unsigned in ZOR_CrdWaitTimeDI, so a negative value reaches
  // crd::WaitTime as negative instead of turning into a large positive number.
  return ExportWith<kWaitTime>([&] { return crd::WaitTime(cardIndex, crdNo, waitTime, userID); }, cardIndex, crdNo,
                               waitTime, userID);
}
ZOR_API ApiRtn ZOR_CrdWaitDI(int16_t cardIndex, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel,
                             int32_t userID) {
  // The 0 and false mean that no wait time was given. The flag is needed because 0 alone is
  // ambiguous: this entry passes 0 and false, while ZOR_CrdWaitTimeDI called with waitTime 0
  // passes 0 and true, so crd::WaitDI can tell the two apart.
  return ExportWith<kWaitDI>([&] { return crd::WaitDI(cardIndex, crdNo, diNO, diType, diLevel, 0, false, userID); },
                             cardIndex, crdNo, diNO, diType, diLevel, userID);
}
ZOR_API ApiRtn ZOR_CrdWaitTimeDI(int16_t cardIndex, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel,
                                 uint32_t waitTime, int32_t userID) {
  // Shares crd::WaitDI with the entry above; true marks waitTime as supplied by the caller,
  // whatever its value.
  return ExportWith<kWaitTimeDI>(
      [&] { return crd::WaitDI(cardIndex, crdNo, diNO, diType, diLevel, waitTime, true, userID); }, cardIndex, crdNo,
      diNO, diType, diLevel, waitTime, userID);
}
ZOR_API ApiRtn ZOR_CrdSetDO(int16_t cardIndex, uint16_t crdNo, uint16_t doNO, int16_t doType, uint16_t doLevel,
                            int32_t userID) {
  // doType is signed and doLevel unsigned here, the opposite of ZOR_CrdSetDistanceDO and
  // ZOR_CrdSetTimeDO. Keep the types as they are when copying from one to another, since callers
  // are built against these signatures.
  return ExportWith<kSetDO>([&] { return crd::SetDO(cardIndex, crdNo, doNO, doType, doLevel, userID); }, cardIndex,
                            crdNo, doNO, doType, doLevel, userID);
}
ZOR_API ApiRtn ZOR_CrdSetDistanceDO(int16_t cardIndex, uint16_t crdNo, double waitPos, uint16_t doNO,
                                    uint16_t doType, int16_t doLevel, int32_t userID) {
  // The trigger comes as waitPos, a double, ahead of the output number; ZOR_CrdSetTimeDO has an
  // unsigned waitTime in the same place. Each has its own crd function, so no flag is needed to
  // tell distance from time.
  return ExportWith<kSetDistanceDO>(
      [&] { return crd::SetDistanceDO(cardIndex, crdNo, waitPos, doNO, doType, doLevel, userID); }, cardIndex, crdNo,
      waitPos, doNO, doType, doLevel, userID);
}
ZOR_API ApiRtn ZOR_CrdSetTimeDO(int16_t cardIndex, uint16_t crdNo, uint32_t waitTime, uint16_t doNO, uint16_t doType,
                                int16_t doLevel, int32_t userID) {
  return ExportWith<kSetTimeDO>(
      [&] { return crd::SetTimeDO(cardIndex, crdNo, waitTime, doNO, doType, doLevel, userID); }, cardIndex, crdNo,
      waitTime, doNO, doType, doLevel, userID);
}
ZOR_API ApiRtn ZOR_CrdPTPMove(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double tgtPos, double tgtVel,
                              double acc, int16_t mvType, int16_t waitFlag, int32_t userID) {
  // tgtPos, tgtVel and acc are three doubles in a row, followed by two int16_t values, mvType and
  // waitFlag. The order has to match in the signature, the call and the trailing list, as the
  // compiler sees no difference within either run.
  return ExportWith<kPTPMove>(
      [&] { return crd::PTPMove(cardIndex, crdNo, axNo, tgtPos, tgtVel, acc, mvType, waitFlag, userID); }, cardIndex,
      crdNo, axNo, tgtPos, tgtVel, acc, mvType, waitFlag, userID);
}
ZOR_API ApiRtn ZOR_CrdSyncMove(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double syncPos, int32_t userID) {
  // The true before userID is all that separates this call from the one in ZOR_CrdSyncMoveAbs,
  // which passes false. The flag is not a caller parameter, so it is absent from the list after
  // the lambda.
  return ExportWith<kSyncMove>([&] { return crd::SyncMove(cardIndex, crdNo, axNo, syncPos, true, userID); },
                               cardIndex, crdNo, axNo, syncPos, userID);
}
ZOR_API ApiRtn ZOR_CrdSyncMoveAbs(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double syncPos, int32_t userID) {
  // Here false selects the absolute form of the same crd::SyncMove; only the row constant and this
  // flag differ from the entry above.
  return ExportWith<kSyncMoveAbs>([&] { return crd::SyncMove(cardIndex, crdNo, axNo, syncPos, false, userID); },
                                  cardIndex, crdNo, axNo, syncPos, userID);
}
ZOR_API ApiRtn ZOR_CrdWaitInPos(int16_t cardIndex, uint16_t crdNo, int32_t userID) {
  return ExportWith<kWaitInPos>([&] { return crd::WaitInPos(cardIndex, crdNo, userID); }, cardIndex, crdNo, userID);
}
ZOR_API ApiRtn ZOR_CrdMultiSyncMove(int16_t cardIndex, uint16_t crdNo, int16_t axNum, const uint16_t* pAxNo,
                                    const double* pTgtPos, double tgtVel, double tgtAcc, int16_t contiFlag,
                                    int32_t userID) {
  return ExportWith<kMultiSyncMove>(
      [&] {
        // axNum is the single count given for both pAxNo and pTgtPos, so the two arrays have to be
        // equally long. It stands before pAxNo here, whereas ZOR_MoveCrdLine puts it after the
        // axis array.
        return crd::MultiSyncMove(cardIndex, crdNo, axNum, pAxNo, pTgtPos, tgtVel, tgtAcc, contiFlag, userID);
      },
      cardIndex, crdNo, axNum, pAxNo, pTgtPos, tgtVel, tgtAcc, contiFlag, userID);
}
ZOR_API ApiRtn ZOR_CrdBufStop(int16_t cardIndex, uint16_t crdNo, int32_t userID) {
  return ExportWith<kBufStop>([&] { return crd::BufStop(cardIndex, crdNo, userID); }, cardIndex, crdNo, userID);
}
ZOR_API ApiRtn ZOR_CrdSetUserVal(int16_t cardIndex, uint16_t crdNo, uint16_t index, int32_t value, int32_t userID) {
  // index is unsigned 16-bit, while value and userID are both int32_t side by side, so those two
  // are the ones to watch when editing the call.
  return ExportWith<kSetUserVal>([&] { return crd::SetUserVal(cardIndex, crdNo, index, value, userID); }, cardIndex,
                                 crdNo, index, value, userID);
}
// The coordinate system takes the analog output count from the EtherCAT
// configuration, which is read from the card when it has not been yet.
ZOR_API ApiRtn ZOR_CrdSetEcatDA(int16_t cardIndex, uint16_t crdNo, int16_t daNO, int16_t daValue, int32_t userID) {
  return ExportWith<kSetEcatDA>(
      [&] {
        // The index is checked before the cache is asked, so a bad one never gets that far. The
        // cast is needed because a lambda without a declared return type must deduce the same type
        // from each return, and the next one returns an int32_t.
        if (!zor::CardIndexValid(cardIndex)) return static_cast<int32_t>(ERR_CARD_INDEX);
        const TEcatInfo* info = nullptr;
        // A failed read returns its code at once, before info is used. info starts as null, so
        // going on after an error could dereference a null pointer.
        if (const int32_t rc = zor::EcatCacheGet(cardIndex, &info); rc != 0) return rc;
        // The output count goes last, after userID. It is looked up here rather than passed by the
        // caller, so the list after the lambda does not contain it.
        return crd::SetEcatDA(cardIndex, crdNo, daNO, daValue, userID, info->masterInfo.aoCnt);
      },
      cardIndex, crdNo, daNO, daValue, userID);
}
ZOR_API ApiRtn ZOR_CrdWaitUserVal(int16_t cardIndex, uint16_t crdNo, uint16_t index, uint16_t condition,
                                  int32_t compareValue, uint32_t waitTime, int32_t userID) {
  // compareValue is signed and waitTime unsigned. Swapped, they would convert silently, and a
  // comparison value of -1 would become a wait of 4294967295. Unlike crd::WaitDI, this call
  // carries no flag for whether a time was given, so a waitTime of 0 is passed on simply as 0.
  return ExportWith<kWaitUserVal>(
      [&] { return crd::WaitUserVal(cardIndex, crdNo, index, condition, compareValue, waitTime, userID); }, cardIndex,
      crdNo, index, condition, compareValue, waitTime, userID);
}
