// Built with the 256-bit instructions, and called only where the processor has them.
#include <immintrin.h>

#include "platform/composite_lanes.h"

namespace platform {

namespace {

// The same operations on 32-byte registers of eight pixels. The unnamed namespace matters: it
// stops the linker from sharing code built here with files meant for processors without these
// instructions.
struct Avx2 {
    using V = __m256i;
    static constexpr int kPixels = 8;
    static V Load(const std::uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
    static void Store(std::uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm256_setzero_si256(); }
    static V Set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static V Set32(std::uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static V Set64(std::uint64_t v) { return _mm256_set1_epi64x(static_cast<long long>(v)); }
    static V And(V a, V b) { return _mm256_and_si256(a, b); }
    static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
    static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    static V CmpEq32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
    // The mask has 32 bits, one for each byte, so all of them set reads as -1 in an int.
    static bool All(V mask) { return _mm256_movemask_epi8(mask) == -1; }
    static V Srli32(V v, int n) { return _mm256_srli_epi32(v, n); }
    static V Slli32(V v, int n) { return _mm256_slli_epi32(v, n); }
    static V Srli16(V v, int n) { return _mm256_srli_epi16(v, n); }
    static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
    static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V Mullo16(V a, V b) { return _mm256_mullo_epi16(a, b); }
    // Within each half of the register, as the packing that undoes them is.
    static V UnpackLo8(V a, V b) { return _mm256_unpacklo_epi8(a, b); }
    // The low unpacking takes pixels 0, 1, 4 and 5, this one 2, 3, 6 and 7; PackUs16 brings them
    // back in order.
    static V UnpackHi8(V a, V b) { return _mm256_unpackhi_epi8(a, b); }
    static V PackUs16(V a, V b) { return _mm256_packus_epi16(a, b); }
    static V ShuffleAlpha(V v) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
};

}  // namespace

// Turns the flag into a template argument, so the layout is chosen once a row. `i` is left at the
// first pixel not blended, with at most seven remaining for `BlendRow` to finish.
void avx2::Blend(bool abgr, const std::uint32_t* source, std::uint32_t* target, int& i, int n) {
    if (abgr)
        Lanes<Avx2>::Blend<true>(source, target, i, n);
    else
        Lanes<Avx2>::Blend<false>(source, target, i, n);
}

}  // namespace platform
