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
constexpr int kOne = 128;  // the weights' whole
}

LinearRows::Taps LinearRows::Place(int from, int to) {
    // Positions in 16.16 fixed point, the first sample half a step in, less half a pixel; the
    // weight of the next pixel is the position's fraction in 128ths.
    const auto step =
        static_cast<std::int64_t>((static_cast<std::uint32_t>(from) << 16) / static_cast<std::uint32_t>(to));
    auto at = ((step * 32768 + 0x8000) >> 16) - 32768;
    Taps taps;
    for (int i = 0; i < to; ++i, at += step) {
        const auto index = static_cast<int>(at >> 16);
        if (at < 0 || index > from - 2) {
            // Past the centre of an edge pixel, that pixel alone.
            const int edge = at < 0 ? 0 : from - 1;
            taps.first.push_back(edge);
            taps.weight.push_back(0);
            taps.alone.push_back(true);
        } else {
            taps.first.push_back(index);
            taps.weight.push_back(static_cast<int>((at >> 9) & (kOne - 1)));
            taps.alone.push_back(false);
        }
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
        const int first = down_.first[o];
        const int last = down_.alone[o] ? first : first + 1;
        if (last > row) break;
        Emit(rows_[first & 1].data(), rows_[last & 1].data(), down_.weight[o], out + pitch * made_);
        ++made_;
    }
}

void LinearRows::Emit(const std::uint8_t* top, const std::uint8_t* bottom, int weight, std::uint8_t* out) {
    // Down first, kept whole, then across: as many 128ths as the two weights make.
    const auto n = static_cast<std::size_t>(fromWidth_) * 4;
    const auto w0 = static_cast<std::uint16_t>(kOne - weight);
    const auto w1 = static_cast<std::uint16_t>(weight);
    for (std::size_t k = 0; k < n; ++k) mixed_[k] = static_cast<std::uint16_t>(top[k] * w0 + bottom[k] * w1);
    for (std::size_t x = 0; x < static_cast<std::size_t>(toWidth_); ++x) {
        const auto a = static_cast<std::size_t>(across_.first[x]) * 4;
        const auto b = across_.alone[x] ? a : a + 4;
        const std::uint32_t v1 = static_cast<std::uint32_t>(across_.weight[x]);
        const std::uint32_t v0 = kOne - v1;
        for (std::size_t c = 0; c < 4; ++c)
            out[x * 4 + c] = static_cast<std::uint8_t>((mixed_[a + c] * v0 + mixed_[b + c] * v1) >> 14);
    }
}

}  // namespace engine
