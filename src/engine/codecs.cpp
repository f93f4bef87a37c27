#include "engine/codecs.h"

namespace engine {

std::string Base64(std::string_view bytes) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += kAlphabet[(n >> shift) & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned n =
            (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

}  // namespace engine

namespace engine {

namespace {
constexpr std::uint32_t kOne = 128;  // the weights' whole
}

LinearRows::Taps LinearRows::Place(int from, int to) {
    // Positions in 16.16 fixed point, the first sample half a step in, less half a pixel; the
    // weight of the second pixel is the position's fraction in 128ths.
    const auto step =
        static_cast<std::int64_t>((static_cast<std::uint32_t>(from) << 16) / static_cast<std::uint32_t>(to));
    auto at = ((step * 32768 + 0x8000) >> 16) - 32768;
    Taps taps;
    for (int i = 0; i < to; ++i, at += step) {
        const auto index = static_cast<int>(at >> 16);
        // Short of the first pixel's centre or past the last's, that pixel alone.
        const bool edge = at < 0 || index > from - 2;
        const int first = !edge ? index : at < 0 ? 0 : from - 1;
        taps.first.push_back(first);
        taps.second.push_back(edge ? first : first + 1);
        taps.weight.push_back(edge ? 0 : static_cast<std::uint32_t>((at >> 9) & (kOne - 1)));
    }
    return taps;
}

LinearRows::LinearRows(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : fromWidth_(fromWidth),
      toWidth_(toWidth),
      toHeight_(toHeight),
      across_(Place(fromWidth, toWidth)),
      down_(Place(fromHeight, toHeight)),
      mixed_(static_cast<std::size_t>(fromWidth) * 4) {
    for (auto& row : rows_) row.resize(static_cast<std::size_t>(fromWidth) * 4);
}

std::uint8_t* LinearRows::Next() { return rows_[taken_ & 1].data(); }

void LinearRows::Take(std::uint8_t* out, std::ptrdiff_t pitch) {
    const int row = taken_++;
    // An output row is made once the last source row it reads has come; it reads that row and the
    // one before it at most.
    while (made_ < toHeight_) {
        const auto o = static_cast<std::size_t>(made_);
        if (down_.second[o] > row) break;
        Emit(rows_[down_.first[o] & 1].data(), rows_[down_.second[o] & 1].data(), down_.weight[o], out + pitch * made_);
        ++made_;
    }
}

void LinearRows::Emit(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t weight, std::uint8_t* out) {
    // Down first, kept whole, then across: as many 128ths of 128ths as the two weights make.
    const auto n = static_cast<std::size_t>(fromWidth_) * 4;
    const auto w0 = static_cast<std::uint16_t>(kOne - weight);
    const auto w1 = static_cast<std::uint16_t>(weight);
    std::uint16_t* __restrict mixed = mixed_.data();
    const std::uint8_t* __restrict upper = top;
    const std::uint8_t* __restrict lower = bottom;
    for (std::size_t k = 0; k < n; ++k) mixed[k] = static_cast<std::uint16_t>(upper[k] * w0 + lower[k] * w1);
    // Bytes written may stand for anything to the compiler: what is read is held apart.
    const int* __restrict firsts = across_.first.data();
    const int* __restrict seconds = across_.second.data();
    const std::uint32_t* __restrict weights = across_.weight.data();
    std::uint8_t* __restrict px = out;
    for (std::size_t x = 0; x < static_cast<std::size_t>(toWidth_); ++x, px += 4) {
        const std::uint16_t* a = mixed + static_cast<std::size_t>(firsts[x]) * 4;
        const std::uint16_t* b = mixed + static_cast<std::size_t>(seconds[x]) * 4;
        const std::uint32_t v1 = weights[x];
        const std::uint32_t v0 = kOne - v1;
        px[0] = static_cast<std::uint8_t>((a[0] * v0 + b[0] * v1) >> 14);
        px[1] = static_cast<std::uint8_t>((a[1] * v0 + b[1] * v1) >> 14);
        px[2] = static_cast<std::uint8_t>((a[2] * v0 + b[2] * v1) >> 14);
        px[3] = static_cast<std::uint8_t>((a[3] * v0 + b[3] * v1) >> 14);
    }
}

}  // namespace engine
