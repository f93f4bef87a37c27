// What the parts of the asset bake share: reading sources, failing, and turning SVG into pictures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& why);
std::string ReadFile(const fs::path& p);
/// OUT.png at the picture's own size and, unless `single`, OUT@2x.png at twice it.
void BakeSvg(const std::string& svg, const fs::path& outBase, const std::string& origin, bool single = false);
/// Runs a program and fails the bake when it fails.
void Run(const std::vector<std::string>& argv);

/// A glyph on a coloured tile for each line of LIST (see art/icons.txt).
void BakeIcons(const fs::path& glyphsFile, const fs::path& list, const fs::path& outDir);

/// The scenery of one group: "combat", "lobby", "maps", "events" or "banners".
void BakePlaces(const std::string& group, const fs::path& glyphsFile, const fs::path& outDir);

/// A tune in ABC, rendered by the synthesiser and cut to the length its "% loop SECONDS" line gives,
/// the notes that ring past the end folded back onto the start so that the loop has no seam.
void BakeMusic(const fs::path& abc, const fs::path& out, const std::string& soundfont);
/// A recipe of sox effects on silence, shifted by `cents`.
void BakeEffect(const fs::path& recipe, const fs::path& out, int cents);

/// The heading face with its lining figures drawn for the digits.
void BakeLiningFigures(const fs::path& source, const fs::path& out);

}  // namespace bake
