#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Base64 with the standard alphabet and padding.
std::string Base64(std::string_view bytes);

/// Scales a picture of 4-byte pixels by linear filtering as its rows come in, top to bottom, so
/// that a large picture is never held whole at its own size. Each byte of a pixel is filtered on
/// its own, with weights in 128ths and samples at the pixels' centres, as the software
/// renderer's linear stretch does: the pixels come out the same as stretching the whole picture.
/// Both sides must be at least 2 pixels wide.
class LinearRows {
public:
    LinearRows(int fromWidth, int fromHeight, int toWidth, int toHeight);
    /// Where the next source row is to be written: 4 bytes a pixel, `fromWidth` pixels.
    std::uint8_t* Next();
    /// Takes the row written at Next(), and writes each output row it completes into `out`, whose
    /// rows lie `pitch` bytes apart.
    void Take(std::uint8_t* out, std::ptrdiff_t pitch);

private:
    /// Per output pixel or row: the two source ones it mixes, and the weight of the second. At the
    /// picture's edges both are the edge's.
    struct Taps {
        std::vector<int> first;
        std::vector<int> second;
        std::vector<std::uint32_t> weight;
    };
    static Taps Place(int from, int to);
    void Emit(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t weight, std::uint8_t* out);

    int fromWidth_;
    int toWidth_;
    int toHeight_;
    Taps across_;
    Taps down_;
    std::vector<std::uint8_t> rows_[2];  // the last two source rows, by their number's parity
    std::vector<std::uint16_t> mixed_;   // the two rows mixed, before the mixing across
    int taken_ = 0;                      // source rows taken
    int made_ = 0;                       // output rows written
};

}  // namespace engine
