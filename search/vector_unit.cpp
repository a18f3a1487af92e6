#include "search/vector_unit.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VELMORA_X86_64_AVX_CHECK 1
#endif

namespace velmora {

#ifdef VELMORA_X86_64_AVX_CHECK

namespace {

// Compiled for AVX on its own; called only after the check below.
__attribute__((target("avx"))) void zeroUpperHalves() {
    _mm256_zeroupper();
}

} // namespace

void clearUpperVectorState() {
    // The compiler's check includes the operating system's support for the AVX registers.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) {
        zeroUpperHalves();
    }
}

#else

void clearUpperVectorState() {
}

#endif

} // namespace velmora
