#include "core/fp_state.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace core {

void ResetFloatingPointState() {
#if defined(__x86_64__) || defined(__i386__)
  // 0x037f: extended precision, round to nearest, all x87 exceptions masked.
  fpu_control_t word = _FPU_DEFAULT;
  _FPU_SETCW(word);
#endif
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace core
