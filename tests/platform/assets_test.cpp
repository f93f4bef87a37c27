/*
 * Checks platform::PictureFile against pixels worked out without it. PNG files are written with
 * libpng into a folder that the fixture makes for each test, then opened, asked about alpha and
 * read into a buffer of four bytes a pixel. Random pictures are compared with what SDL_image and
 * SDL's linear stretch make of the same file. Small patterned ones, written in various PNG
 * layouts, are compared with values computed for each pixel. Damaged, foreign and missing files
 * must be refused, some at opening and some only at reading.
 */
#include "platform/assets.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

/// Writes a PNG of random pixels, 8-bit RGB or RGBA.
void WritePng(const std::filesystem::path& path, int w, int h, bool alpha, std::uint32_t seed) {
    // The seed alone decides the pixels, so a failing case meets the same picture on the next run.
    std::mt19937 random(seed);
    const int channels = alpha ? 4 : 3;
    // Rows lie one after another without padding, w * channels bytes each; the row addresses
    // handed to libpng below count on that.
    std::vector<png_byte> pixels(static_cast<std::size_t>(w * h * channels));
    for (auto& b : pixels) b = static_cast<png_byte>(random());
    if (alpha)  // some fully clear and fully opaque pixels, as pictures have
        for (std::size_t i = 3; i < pixels.size(); i += 4 * 5) pixels[i] = i % 2 != 0 ? 0 : 255;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal assertion returns from the function it stands in, so this helper has to return void,
    // and the calling test goes on after it.
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &pixels[static_cast<std::size_t>(y * w * channels)]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still holds. The callers read the picture back by name at once,
    // so it has to be whole on disk by then.
    std::fclose(file);
}

/// The picture as the general reader and the software renderer's stretch give it.
std::vector<std::uint8_t> Stretched(const std::filesystem::path& path, int w, int h, Uint32* format) {
    SDL_Surface* pixels = IMG_Load(path.c_str());
    // SDL's linear stretch takes only 32-bit pixels, so a picture loaded with three bytes a pixel
    // is widened first. The format chosen here also settles the byte order of the result for
    // pictures without alpha.
    if (pixels->format->BytesPerPixel != 4) {
        SDL_Surface* wide = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(pixels);
        pixels = wide;
    }
    // The target takes the source's format because the stretch scales and does not convert.
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, pixels->format->format);
    EXPECT_EQ(SDL_SoftStretchLinear(pixels, nullptr, scaled, nullptr), 0);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < h; ++y) {
        // A surface may pad its rows, so each is found by pitch, and only its w * 4 bytes are
        // kept. The result is packed as tightly as the buffer that PictureFile fills.
        const auto* row = static_cast<const std::uint8_t*>(scaled->pixels) + y * scaled->pitch;
        out.insert(out.end(), row, row + w * 4);
    }
    *format = scaled->format->format;
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(pixels);
    return out;
}

// Gives each test an empty folder and removes it with all its files afterwards, also when a fatal
// assertion ended the test early.
struct PictureFileTest : ::testing::Test {
    // A folder of its own: tests run side by side, and one's end must not take another's files.
    std::filesystem::path folder;
    void SetUp() override {
        // mkdtemp puts the chosen name over the six X's in place, so it needs a writable string,
        // which afterwards holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "grelvane-pictures-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// Reading at a given size must give, byte for byte, what loading the whole picture and stretching
// it gives; no rounding difference is allowed.
TEST_F(PictureFileTest, ReadAtItsDrawnSizeItHasThePixelsOfStretchingThePictureWhole) {
    struct Case {
        int fromW, fromH, toW, toH;
    };
    // Shrunk as to a smaller window, grown, kept, and one way each; odd sizes and the smallest.
    const Case cases[] = {{1920, 1080, 1280, 720}, {97, 61, 41, 23}, {40, 30, 97, 71}, {33, 17, 33, 17},
                          {64, 48, 64, 20},        {5, 90, 17, 3},   {2, 2, 1, 1},     {256, 3, 170, 9}};
    for (const bool alpha : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << (alpha ? "RGBA " : "RGB ") << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH);
            const auto path = folder / "picture.png";
            // The seed comes from the case itself: 1920 wide to 720 high gives 1920 * 31 + 720 =
            // 60240.
            WritePng(path, c.fromW, c.fromH, alpha, static_cast<std::uint32_t>(c.fromW * 31 + c.toH));
            Uint32 format = 0;
            const std::vector<std::uint8_t> expected = Stretched(path, c.toW, c.toH, &format);
            platform::PictureFile file(path);
            ASSERT_TRUE(file.open());
            EXPECT_EQ(file.alpha(), alpha);
            // The buffers are compared as raw bytes, so the channel order matters: red first with
            // alpha, blue first without.
            EXPECT_EQ(format, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32);
            std::vector<std::uint8_t> read(expected.size());
            // The last argument is the length of a row in bytes, not pixels: 1280 pixels make
            // 5120.
            ASSERT_TRUE(file.Read(c.toW, c.toH, read.data(), c.toW * 4));
            EXPECT_EQ(read, expected);
        }
    }
}

// Refusal comes at two points: open() is false when no PNG head can be read, while Read is false
// when the head was good but the rows run out.
TEST_F(PictureFileTest, ADamagedOrForeignFileIsRefusedWithoutHarm) {
    const auto path = folder / "picture.png";
    // Random pixels hardly compress, so the file stays near its 300 * 200 * 4 = 240000 bytes, and
    // half of it ends well inside the pixel data, far past the head.
    WritePng(path, 300, 200, true, 7);
    std::vector<std::uint8_t> pixels(150 * 100 * 4);
    // Cut short in its pixels: the head reads, the rows do not.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    platform::PictureFile cut(path);
    ASSERT_TRUE(cut.open());
    EXPECT_FALSE(cut.Read(150, 100, pixels.data(), 150 * 4));
    // Not a picture at all, or nothing there.
    std::FILE* text = std::fopen(path.c_str(), "wb");
    // The file was reopened for writing, which emptied it, so nothing of the PNG is left in front
    // of this text.
    std::fputs("not a picture", text);
    std::fclose(text);
    EXPECT_FALSE(platform::PictureFile(path).open());
    EXPECT_FALSE(platform::PictureFile(folder / "missing.png").open());
}

}  // namespace

namespace {

/// A picture of four colours in stripes, written in any layout a PNG may have.
struct Stripes {
    // Thirteen pixels of two bits fill 26 bits, so a packed row ends in a partly used byte. Both
    // sides also exceed the 8 by 8 block that Adam7 interlacing repeats.
    static constexpr int kW = 13;
    static constexpr int kH = 9;
    // The third colour is wholly clear yet has colour values, and the reader must hand them back
    // unchanged rather than as zeros.
    static constexpr std::uint8_t kColours[4][4] = {
        {10, 20, 30, 255}, {200, 100, 50, 255}, {0, 255, 128, 0}, {77, 77, 77, 128}};
    // Entry k is k * 85, which is what a 2-bit sample becomes when spread over 8 bits: 2 gives
    // 170. The same table thus serves both grey depths.
    static constexpr std::uint8_t kGreys[4] = {0, 85, 170, 255};
    // Neighbours in a row differ, and each row starts two colours further on, so a shifted pixel
    // or row shows up. At(3, 1) is 5 % 4 = 1.
    static int At(int x, int y) { return (x + 2 * y) % 4; }

    /// `samples` gives the samples of colour k, each of `bytes` bytes.
    static void Write(const std::filesystem::path& path, int type, int depth, int interlace,
                      const std::function<std::vector<int>(int)>& samples) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_set_IHDR(png, info, kW, kH, depth, type, interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (type == PNG_COLOR_TYPE_PALETTE) {
            png_color palette[4];
            png_byte alpha[4];
            for (int k = 0; k < 4; ++k) {
                palette[k] = {kColours[k][0], kColours[k][1], kColours[k][2]};
                alpha[k] = kColours[k][3];
            }
            png_set_PLTE(png, info, palette, 4);
            // The palette holds no alpha itself; this chunk adds one for each entry. Both must be
            // set before png_write_info, which writes them out ahead of the pixels.
            png_set_tRNS(png, info, alpha, 4, nullptr);
        }
        png_write_info(png, info);
        // The rows below hold one byte for each sample even at two bits; this has libpng pack four
        // of them into a byte.
        if (depth < 8) png_set_packing(png);
        // PNG stores 16-bit samples high byte first, hence the loop below that counts b down:
        // 51400 goes out as 0xC8, 0xC8.
        const int bytes = depth == 16 ? 2 : 1;
        std::vector<std::vector<png_byte>> rows(kH);
        std::vector<png_bytep> pointers;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x)
                for (int v : samples(At(x, y)))
                    for (int b = bytes - 1; b >= 0; --b) rows[y].push_back(static_cast<png_byte>(v >> (8 * b)));
            // The address is taken only once the row is full, since a growing vector may move its
            // bytes.
            pointers.push_back(rows[y].data());
        }
        // An interlaced picture is written in several passes over the rows, so all of them must
        // stay in memory until this returns.
        png_write_image(png, pointers.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }
};

TEST_F(PictureFileTest, EveryLayoutOfPngReadsAsItsPixels) {
    const auto colour = [](int k) {
        return std::vector<int>{Stripes::kColours[k][0], Stripes::kColours[k][1], Stripes::kColours[k][2],
                                Stripes::kColours[k][3]};
    };
    const auto grey = [](int k) { return Stripes::kGreys[k]; };
    struct Case {
        const char* name;
        int type;
        int depth;
        int interlace;
        std::function<std::vector<int>(int)> samples;
        bool alpha;
    };
    const std::vector<Case> cases = {
        {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, [](int k) { return std::vector{k}; },
         true},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE,
         [&](int k) {
             std::vector<int> v = colour(k);
             // Multiplying by 257 repeats the byte, 10 becoming 0x0A0A, so bringing it back to 8
             // bits gives exactly 10 again.
             for (int& s : v) s *= 257;
             return v;
         },
         true},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7, colour, true},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, [&](int k) { return std::vector<int>{grey(k)}; }, false},
        {"2-bit grey", PNG_COLOR_TYPE_GRAY, 2, PNG_INTERLACE_NONE, [](int k) { return std::vector{k}; }, false},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE,
         [&](int k) {
             return std::vector<int>{grey(k), Stripes::kColours[k][3]};
         },
         true},
    };
    const auto path = folder / "stripes.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stripes::Write(path, c.type, c.depth, c.interlace, c.samples);
        platform::PictureFile file(path);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(file.alpha(), c.alpha);
        // Read at the picture's own size, so that scaling cannot blur the expected values.
        std::vector<std::uint8_t> read(Stripes::kW * Stripes::kH * 4);
        ASSERT_TRUE(file.Read(Stripes::kW, Stripes::kH, read.data(), Stripes::kW * 4));
        for (int y = 0; y < Stripes::kH; ++y) {
            for (int x = 0; x < Stripes::kW; ++x) {
                const int k = Stripes::At(x, y);
                // The palette type has the colour bit set too, so only the two grey types count
                // here.
                const bool greys = (c.type & PNG_COLOR_MASK_COLOR) == 0;
                std::array<int, 4> want = {Stripes::kColours[k][0], Stripes::kColours[k][1], Stripes::kColours[k][2],
                                           Stripes::kColours[k][3]};
                // Grey is spread over three channels: colour 2 without alpha is wanted as 170,
                // 170, 170, 255, and colour 3 with alpha as 255, 255, 255, 128.
                if (greys) want = {grey(k), grey(k), grey(k), c.alpha ? Stripes::kColours[k][3] : 255};
                if (!c.alpha) std::swap(want[0], want[2]);  // blue first
                const std::uint8_t* px = &read[static_cast<std::size_t>((y * Stripes::kW + x) * 4)];
                ASSERT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), want) << "at " << x << "," << y;
            }
        }
    }
    // Interlaced and scaled: gathered whole, then scaled as a plain one is.
    std::vector<std::uint8_t> plain(7 * 20 * 4);
    std::vector<std::uint8_t> interlaced(plain.size());
    // Both files hold the same pixels and differ only in interlacing. Going from 13 by 9 to 7 by
    // 20 shrinks one way and grows the other.
    Stripes::Write(path, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, colour);
    ASSERT_TRUE(platform::PictureFile(path).Read(7, 20, plain.data(), 7 * 4));
    Stripes::Write(path, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7, colour);
    ASSERT_TRUE(platform::PictureFile(path).Read(7, 20, interlaced.data(), 7 * 4));
    EXPECT_EQ(interlaced, plain);
}

}  // namespace
