#include "charting/processor_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace caloriva {
namespace {

#if defined(__x86_64__) || defined(__i386__)
// Built for processors with AVX, and only called on one.
__attribute__((target("avx"))) void ZeroUpperHalves() {
    _mm256_zeroupper();
}
#endif

}  // namespace

void ClearProcessorState() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) {
        ZeroUpperHalves();
    }
#endif
}

}  // namespace caloriva
