// The body of a window record as the card takes it (after crdNo, type and
// userID), written into any sink with u16/u32/f32/f64 members: the request
// builder, or a counter of its words.
#pragma once
#include <cstdint>

#include "crd/plan.h"

namespace zor {

// Fixed order x, y, z; one vector takes 12 words in CrdWordCount.
template <class Sink>
void CrdPutVec(Sink& o, const CrdVec3& v) {
  o.f64(v.x);
  o.f64(v.y);
  o.f64(v.z);
}

// The order of the calls on the sink is the layout the card reads, so fields must not be
// reordered. Counter and request builder run through this same code, which keeps the counted size
// equal to what is written. Motion records get a common prefix and then their geometry; waits and
// outputs leave the first switch and are finished by sub-kind in the second.
template <class Sink>
void CrdEncodeSegBody(const CrdSegment& r, Sink& o) {
  const CrdGeomBlock& g = r.geom;
  // The prefix is one u16 and ten doubles, 41 words; a line adds a length and three vectors, 40
  // more, for 81 in all. The record's length and cornerSq are not sent.
  if (CrdIsMotion(r.type)) {
    o.u16(static_cast<uint16_t>(r.junction));
    for (double v : {r.maxSpeed, r.maxAcc, r.tgtVel, r.acc, r.dec, r.blendStart, r.uStartVel, r.uEndVel, r.exitSq,
                     r.segTol}) {
      o.f64(v);
    }
  }
  switch (r.type) {
    case CRD_SEG_LINE:
      o.f64(g.line.lineLength);
      CrdPutVec(o, g.line.start);
      CrdPutVec(o, g.line.dir);
      CrdPutVec(o, g.line.end);
      return;
    case CRD_SEG_ARC:
    case CRD_SEG_TRANS_ARC:
      o.f64(g.arc.arcLength);
      o.f64(g.arc.radius);
      for (const CrdVec3* v : {&g.arc.centre, &g.arc.r0, &g.arc.t0, &g.arc.normal, &g.arc.end}) CrdPutVec(o, *v);
      return;
    case CRD_SEG_HELIX:
      o.f64(g.helix.arcLength);
      o.f64(g.helix.radius);
      o.f64(g.helix.rise);
      for (const CrdVec3* v : {&g.helix.centre, &g.helix.r0, &g.helix.t0, &g.helix.axis, &g.helix.end}) {
        CrdPutVec(o, *v);
      }
      return;
    case CRD_SEG_VORTEX:
      o.f64(g.vortex.spanLength);
      o.f64(g.vortex.startRadius);
      o.f64(g.vortex.endRadius);
      o.f64(g.vortex.rise);
      for (const CrdVec3* v : {&g.vortex.centre, &g.vortex.r0, &g.vortex.t0, &g.vortex.axis, &g.vortex.end}) {
        CrdPutVec(o, *v);
      }
      return;
    case CRD_SEG_WAIT:
    case CRD_SEG_OUTPUT:
      break;
    case CRD_SEG_SYNC:
    case CRD_SEG_SYNC_ABS:
      o.u16(g.sync.axNo);
      // Both synchronous types share one block, and this flag tells them apart in the body: 1 for
      // type 7, 0 for type 9.
      o.u16(r.type == CRD_SEG_SYNC ? 1 : 0);
      o.f64(g.sync.pos);
      return;
    case CRD_SEG_BUF_STOP:
      o.u16(0);
      return;
    default:
      return;
  }
  // Waits (5) and outputs (6), by sub-kind; the card takes times in 16 bits.
  const uint16_t sub = g.head.subKind;
  o.u16(sub);
  const bool wait = r.type == CRD_SEG_WAIT;
  // The offset 0x100 keeps equal sub-kinds of the two types apart: a wait of sub-kind 1 selects
  // case 1, an output of sub-kind 1 selects case 0x101.
  switch (wait ? sub : 0x100 + sub) {
    case 0:
    case 3:
      o.u16(static_cast<uint16_t>(g.waitTime.waitTime));
      return;
    case 1:
      o.u16(g.waitDi.diType);
      o.u16(g.waitDi.diLevel);
      o.u16(g.waitDi.diNO);
      o.u16(static_cast<uint16_t>(g.waitDi.waitTime));
      return;
    case 2:
    // The waited and the unwaited axis move use the same block and hence the same layout.
    case 0x101:
      o.u16(g.ptp.axNo);
      o.f64(g.ptp.tgtPos);
      o.f32(g.ptp.tgtVel);
      o.f32(g.ptp.acc);
      o.u16(g.ptp.mvType);
      return;
    case 4: {
      const CrdMultiSyncBlock& m = g.multiSync;
      o.u16(static_cast<uint16_t>(m.axNum));
      // The body length varies with axNum; the bound of 2 keeps the reads inside the block's
      // arrays. Two axes give 21 words, sub-kind included.
      for (int k = 0; k < m.axNum && k < 2; ++k) {
        o.u16(m.axNo[k]);
        o.f64(m.tgtPos[k]);
      }
      o.f64(m.tgtVel);
      o.f64(m.tgtAcc);
      o.u16(m.contiFlag);
      return;
    }
    case 5:
      o.u16(g.waitUserVal.index);
      o.u16(g.waitUserVal.condition);
      // The cast keeps the bit pattern of a negative value: -1 goes out as 0xFFFFFFFF.
      o.u32(static_cast<uint32_t>(g.waitUserVal.compareValue));
      o.u16(static_cast<uint16_t>(g.waitUserVal.waitTime));
      return;
    case 0x100:
      o.u16(g.setDo.doNO);
      o.u16(g.setDo.doType);
      o.u16(g.setDo.doLevel);
      return;
    case 0x102:
      o.u16(g.distanceDo.doNO);
      o.u16(g.distanceDo.doType);
      o.u16(g.distanceDo.doLevel);
      o.f64(g.distanceDo.waitPos);
      return;
    case 0x103:
      o.u16(g.timeDo.doNO);
      o.u16(g.timeDo.doType);
      o.u16(g.timeDo.doLevel);
      o.u16(static_cast<uint16_t>(g.timeDo.waitTime));
      return;
    case 0x105:
      o.u16(g.setUserVal.index);
      o.u32(static_cast<uint32_t>(g.setUserVal.value));
      return;
    case 0x106:
      o.u16(g.ecatDa.daNO);
      o.u16(g.ecatDa.daValue);
      return;
    default:
      return;  // another sub-kind: the sub-kind alone
  }
}

// Counts the words of a body.
struct CrdWordCount {
  // Running total in 16-bit words, added to by each call, so a fresh counter is needed for each
  // body measured. An output of sub-kind 0 counts 4: the sub-kind and three u16 fields.
  int64_t n = 0;
  void u16(uint16_t) { n += 1; }
  void u32(uint32_t) { n += 2; }
  void f32(float) { n += 2; }
  void f64(double) { n += 4; }
};

}  // namespace zor
