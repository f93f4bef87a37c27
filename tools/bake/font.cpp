// The heading face with lining figures in the digits' places.
//
// The heading face draws old-style figures by default, in which "1" reads as "I". Its lining
// figures are in the file, but only reachable through a layout feature that the text renderer
// cannot ask for; so the bake swaps the outlines and advances of each digit with its lining
// twin, and the digits' own code points draw lining figures.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bake.h"

namespace bake {

namespace {

std::uint32_t U16(const std::string& b, std::size_t at) {
    if (at + 2 > b.size()) Fail("the font file is cut short");
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}

std::uint32_t U32(const std::string& b, std::size_t at) { return U16(b, at) << 16 | U16(b, at + 2); }

void Put16(std::string& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<char>(v >> 8 & 0xff);
    b[at + 1] = static_cast<char>(v & 0xff);
}

void Put32(std::string& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v & 0xffff);
}

std::uint32_t CheckSum(const std::string& t) {
    std::string padded = t;
    padded.resize((t.size() + 3) / 4 * 4, '\0');
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < padded.size(); k += 4) sum += U32(padded, k);
    return sum;
}

/// The glyph names of a version 2 `post` table, by glyph id; standard names by their number.
std::vector<std::string> GlyphNames(const std::string& post, std::size_t glyphs) {
    if (U32(post, 0) != 0x00020000) Fail("the font's glyphs have no names");
    std::vector<std::uint32_t> index(glyphs);
    for (std::size_t g = 0; g < glyphs; ++g) index[g] = U16(post, 34 + 2 * g);
    std::vector<std::string> custom;
    for (std::size_t at = 34 + 2 * glyphs; at < post.size();) {
        const auto length = static_cast<unsigned char>(post[at]);
        custom.push_back(post.substr(at + 1, length));
        at += 1 + length;
    }
    std::vector<std::string> names(glyphs);
    for (std::size_t g = 0; g < glyphs; ++g) {
        if (index[g] < 258) {
            names[g] = "#" + std::to_string(index[g]);
        } else if (index[g] - 258 < custom.size()) {
            names[g] = custom[index[g] - 258];
        }
    }
    return names;
}

}  // namespace

void BakeLiningFigures(const fs::path& source, const fs::path& out) {
    const std::string file = ReadFile(source);
    const std::uint32_t count = U16(file, 4);
    std::vector<std::pair<std::string, std::string>> tables;  // tag, contents, in file order
    std::map<std::string, std::size_t> at;
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::size_t record = 12 + 16 * k;
        const std::string tag = file.substr(record, 4);
        const std::uint32_t offset = U32(file, record + 8);
        const std::uint32_t length = U32(file, record + 12);
        if (offset + length > file.size()) Fail(source.string() + ": a table runs past the end");
        if (tag == "DSIG") continue;  // a signature the new file would break
        at[tag] = tables.size();
        tables.emplace_back(tag, file.substr(offset, length));
    }
    for (const char* needed : {"head", "maxp", "hhea", "hmtx", "loca", "glyf", "post"})
        if (!at.contains(needed)) Fail(source.string() + ": no '" + needed + "' table");
    std::string& head = tables[at["head"]].second;
    const std::string& loca = tables[at["loca"]].second;
    const std::string& glyf = tables[at["glyf"]].second;
    std::string& hmtx = tables[at["hmtx"]].second;
    const std::size_t glyphs = U16(tables[at["maxp"]].second, 4);
    const std::size_t metrics = U16(tables[at["hhea"]].second, 34);
    const bool longOffsets = U16(head, 50) == 1;
    auto start = [&](std::size_t g) { return longOffsets ? U32(loca, 4 * g) : 2 * U16(loca, 2 * g); };

    // Glyph ids of the digits ("zero" to "nine" are standard names 19 to 28) and their twins.
    static constexpr std::array<const char*, 10> kDigits = {"zero", "one", "two",   "three", "four",
                                                            "five", "six", "seven", "eight", "nine"};
    const std::vector<std::string> names = GlyphNames(tables[at["post"]].second, glyphs);
    std::vector<std::size_t> sourceOf(glyphs);
    for (std::size_t g = 0; g < glyphs; ++g) sourceOf[g] = g;
    for (std::size_t d = 0; d < kDigits.size(); ++d) {
        std::size_t digit = glyphs;
        std::size_t lining = glyphs;
        for (std::size_t g = 0; g < glyphs; ++g) {
            if (names[g] == "#" + std::to_string(19 + d) && digit == glyphs) digit = g;
            if (names[g] == std::string(kDigits[d]) + ".lf") lining = g;
        }
        if (digit == glyphs || lining == glyphs) Fail(source.string() + ": no lining figure for " + kDigits[d]);
        std::swap(sourceOf[digit], sourceOf[lining]);
        if (digit < metrics && lining < metrics) {
            const std::string a = hmtx.substr(4 * digit, 4);
            hmtx.replace(4 * digit, 4, hmtx.substr(4 * lining, 4));
            hmtx.replace(4 * lining, 4, a);
        } else {
            Fail(source.string() + ": the digits share a width");
        }
    }

    // The outlines in their new order, behind long offsets.
    std::string newGlyf;
    std::string newLoca(4 * (glyphs + 1), '\0');
    for (std::size_t g = 0; g < glyphs; ++g) {
        Put32(newLoca, 4 * g, static_cast<std::uint32_t>(newGlyf.size()));
        const std::size_t from = start(sourceOf[g]);
        const std::size_t to = start(sourceOf[g] + 1);
        if (to < from || to > glyf.size()) Fail(source.string() + ": a glyph runs past its table");
        newGlyf += glyf.substr(from, to - from);
        newGlyf.resize((newGlyf.size() + 3) / 4 * 4, '\0');
    }
    Put32(newLoca, 4 * glyphs, static_cast<std::uint32_t>(newGlyf.size()));
    tables[at["glyf"]].second = newGlyf;
    tables[at["loca"]].second = newLoca;
    Put16(head, 50, 1);
    Put32(head, 8, 0);  // the whole file's sum, written last

    // The file: the offset table, the directory sorted by tag, the tables four-byte aligned.
    std::sort(tables.begin(), tables.end());
    const auto n = static_cast<std::uint32_t>(tables.size());
    std::uint32_t power = 1;
    std::uint32_t log = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    std::string result(12 + 16 * n, '\0');
    Put32(result, 0, U32(file, 0));
    Put16(result, 4, n);
    Put16(result, 6, power * 16);
    Put16(result, 8, log);
    Put16(result, 10, n * 16 - power * 16);
    std::size_t headAt = 0;
    for (std::uint32_t k = 0; k < n; ++k) {
        const auto& [tag, contents] = tables[k];
        const std::size_t record = 12 + 16 * k;
        result.replace(record, 4, tag);
        Put32(result, record + 4, CheckSum(contents));
        Put32(result, record + 8, static_cast<std::uint32_t>(result.size()));
        Put32(result, record + 12, static_cast<std::uint32_t>(contents.size()));
        if (tag == "head") headAt = result.size();
        result += contents;
        result.resize((result.size() + 3) / 4 * 4, '\0');
    }
    Put32(result, headAt + 8, 0xB1B0AFBA - CheckSum(result));
    fs::create_directories(out.parent_path());
    std::ofstream o(out, std::ios::binary);
    o.write(result.data(), static_cast<std::streamsize>(result.size()));
    if (!o) Fail("cannot write " + out.string());
}

}  // namespace bake
