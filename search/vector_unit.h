#pragma once

namespace velmora {

// Marks the upper halves of the CPU's vector registers as unused where the CPU has them (x86-64
// with AVX); does nothing elsewhere.
//
// Why: library code that uses 256- or 512-bit instructions and returns without clearing the upper
// halves (Qt 6.4's command-line parser does, on some CPUs) leaves them "dirty". On Intel CPUs with
// AVX-512 every legacy SSE instruction after that (all scalar double arithmetic of this program,
// and the C library's atan2) runs about ten times slower, and stays slow until something clears
// them: --print measured 4.9 s instead of 1.2 s. The search calls this before each page, so its
// speed does not depend on what ran before it. The instruction that clears them (vzeroupper) is
// itself an AVX instruction, so it runs only where the CPU and the system support AVX.
void clearUpperVectorState();

} // namespace velmora
