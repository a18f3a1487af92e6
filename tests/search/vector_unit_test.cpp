// The search leaves no dirty upper vector-register halves behind it, whatever ran before: they
// would make every SSE instruction after them about ten times slower on some CPUs.

#include "search/page_run.h"
#include "search/vector_unit.h"

#include <cstdint>
#include <gtest/gtest.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

namespace velmora::testing {
namespace {

// Whether the CPU reports which register states are in use (XGETBV with ECX = 1), as well as AVX.
bool canSeeUpperState() {
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    if (!__builtin_cpu_supports("avx") || __get_cpuid_max(0, nullptr) < 0xD) {
        return false;
    }
    __cpuid_count(0xD, 1, eax, ebx, ecx, edx);
    return (eax & (1u << 2)) != 0;
}

// Bit 2 of the in-use state: the upper halves of the YMM registers.
bool upperHalvesInUse() {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    asm volatile(".byte 0x0f, 0x01, 0xd0" : "=a"(low), "=d"(high) : "c"(1)); // xgetbv
    return (low & (1u << 2)) != 0;
}

// What a library routine compiled for AVX does when it returns without vzeroupper.
void dirtyUpperHalves() {
    asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
}

TEST(UpperVectorState, IsClearedByTheCall) {
    if (!canSeeUpperState()) {
        GTEST_SKIP() << "this CPU does not show its register state";
    }
    dirtyUpperHalves();
    ASSERT_TRUE(upperHalvesInUse());
    clearUpperVectorState();
    EXPECT_FALSE(upperHalvesInUse());
}

TEST(UpperVectorState, IsClearWhileAPageRuns) {
    if (!canSeeUpperState()) {
        GTEST_SKIP() << "this CPU does not show its register state";
    }
    dirtyUpperHalves();
    ASSERT_TRUE(upperHalvesInUse());
    const Page page = runPage(DefaultPair);
    EXPECT_EQ(page.rowCount, RowCount);
    EXPECT_FALSE(upperHalvesInUse());
}

} // namespace
} // namespace velmora::testing

#else

TEST(UpperVectorState, OnlyMattersOnX86_64) {
    velmora::clearUpperVectorState();
}

#endif
