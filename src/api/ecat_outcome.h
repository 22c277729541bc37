// The export of a master's life-cycle sequence, whose outcome may be a
// bare card status or a quiet 0 besides the usual composed result.
#pragma once
#include "api/frame.h"
#include "ecat/ecat_ops.h"

namespace zor {

// A sequence's outcome: composed and traced as usual, the card's status
// alone (untraced), or an early 0 (untraced).
template <const auto& D, class F, class... A>
ApiRtn ExportOutcome(F&& seq, const A&... args) noexcept {
  EcatOutcome out{};
  const int32_t rc = RunGuarded([&] {
    out = seq();
    return out.code;
  });
  if (rc == out.code && out.kind == EcatOutcome::Bare) return static_cast<ApiRtn>(out.code);
  if (rc == out.code && out.kind == EcatOutcome::Quiet) return 0;
  return ExportWith<D>([rc] { return rc; }, args...);
}

}  // namespace zor
