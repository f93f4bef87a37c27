#pragma once

// The blending of `BlendRow`, written once over a processor's vector registers: `Ops` says how
// one register of pixels is loaded, compared and multiplied. Each file that includes this builds
// it for its own registers, with the instructions they need, so all of it keeps to that file.

#include <cstdint>

namespace platform {
namespace {

template <class Ops>
struct Lanes {
    using V = typename Ops::V;
    static constexpr int kPixels = Ops::kPixels;

    /// Red and blue change places: ABGR to ARGB.
    static V Swapped(V p) {
        const V ag = Ops::And(p, Ops::Set32(0xff00ff00u));
        const V r = Ops::And(Ops::Srli32(p, 16), Ops::Set32(0xffu));
        const V b = Ops::Slli32(Ops::And(p, Ops::Set32(0xffu)), 16);
        return Ops::Or(ag, Ops::Or(r, b));
    }

    /// Each pixel's alpha in all four of its 16-bit lanes.
    static V Alpha(V lanes) { return Ops::ShuffleAlpha(lanes); }

    /// s * a / 256 + d * (255 - a) / 256, each rounded down; the alpha lane's picture byte is 255.
    static V MixArgb(V s, V d, V a) {
        const V sa = Ops::Srli16(Ops::Mullo16(s, a), 8);
        const V da = Ops::Srli16(Ops::Mullo16(d, Ops::Sub16(Ops::Set16(255), a)), 8);
        return Ops::Add16(sa, da);
    }

    /// (s * a + d * (256 - a)) / 256 in the colour lanes, (a * 256 + d * (255 - a)) / 256 in the
    /// alpha lane, whose picture byte is a; no sum passes 16 bits.
    static V MixAbgr(V s, V d, V a) {
        const V alphaLane = Ops::Set64(0xffff000000000000u);
        const V x = Ops::Or(Ops::AndNot(alphaLane, a), Ops::And(alphaLane, Ops::Set16(256)));
        const V y = Ops::Sub16(Ops::Sub16(Ops::Set16(256), a), Ops::And(alphaLane, Ops::Set16(1)));
        return Ops::Srli16(Ops::Add16(Ops::Mullo16(s, x), Ops::Mullo16(d, y)), 8);
    }

    /// Blends from pixel `i` on while a whole register's worth is left; `i` ends past the last.
    template <bool Abgr>
    static void Blend(const std::uint32_t* source, std::uint32_t* target, int& i, int n) {
        const V zero = Ops::Zero();
        const V opaqueAlpha = Ops::Set32(0xff000000u);
        for (; i + kPixels <= n; i += kPixels) {
            V s = Ops::Load(source + i);
            const V alpha = Ops::And(s, opaqueAlpha);
            const V clear = Ops::CmpEq32(alpha, zero);
            if (Ops::All(clear)) continue;
            if constexpr (Abgr) s = Swapped(s);
            const V opaque = Ops::CmpEq32(alpha, opaqueAlpha);
            if (Ops::All(opaque)) {
                Ops::Store(target + i, s);
                continue;
            }
            const V d = Ops::Load(target + i);
            const V picture = Abgr ? s : Ops::Or(s, opaqueAlpha);
            const V aLow = Alpha(Ops::UnpackLo8(s, zero));
            const V aHigh = Alpha(Ops::UnpackHi8(s, zero));
            const V sLow = Ops::UnpackLo8(picture, zero);
            const V sHigh = Ops::UnpackHi8(picture, zero);
            const V dLow = Ops::UnpackLo8(d, zero);
            const V dHigh = Ops::UnpackHi8(d, zero);
            const V mixed = Abgr ? Ops::PackUs16(MixAbgr(sLow, dLow, aLow), MixAbgr(sHigh, dHigh, aHigh))
                                 : Ops::PackUs16(MixArgb(sLow, dLow, aLow), MixArgb(sHigh, dHigh, aHigh));
            // The wholly opaque pixels are the picture's, the clear ones stay as they were.
            const V picked = Ops::Or(Ops::And(opaque, s), Ops::AndNot(opaque, mixed));
            Ops::Store(target + i, Ops::Or(Ops::And(clear, d), Ops::AndNot(clear, picked)));
        }
    }

    static void Swap(const std::uint32_t* source, std::uint32_t* target, int& i, int n) {
        for (; i + kPixels <= n; i += kPixels) Ops::Store(target + i, Swapped(Ops::Load(source + i)));
    }
};

}  // namespace

namespace avx2 {
/// `Lanes::Blend` on 256-bit registers, from its own file, built for processors that have them.
void Blend(bool abgr, const std::uint32_t* source, std::uint32_t* target, int& i, int n);
}  // namespace avx2

}  // namespace platform
