// The parts of the fighters' figures, as SVG in a design frame of 256 x 256 units with the feet
// at (128, 240), facing right, and how a look's row puts them together into layers.
#include "figure_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace figure_parts {

using namespace ui::looks;

// Ends the bake with status 1, so that a build stops at the broken look. It is marked noreturn,
// which lets Token finish on a call to it without returning a colour.
[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "bake figure: " << why << "\n";
    std::exit(1);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Colours: every shape names a colour of the look, and may ask for its shade or its highlight.

constexpr std::uint32_t kInk = 0x1d1424;

// Blends two 0xRRGGBB colours channel by channel, t being the share of b: 0 gives a and 1 gives b.
// Mixing 0xff0000 with the ink at 0.3 gives red 255 * 0.7 + 29 * 0.3 = 187, green 6 and blue 11,
// so 0xbb060b. With t between 0 and 1 a channel stays within 255, and the three can be joined
// without one spilling into the next.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t) {
    // Takes out one channel, mixes it and puts it back at its own shift. Rounding to the nearest
    // keeps a colour mixed with itself unchanged, where cutting off could lose one.
    auto ch = [&](int shift) {
        const double x = ((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t;
        return static_cast<std::uint32_t>(std::lround(x)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// The buffer holds the hash, six digits and the closing zero exactly, so the mask matters: a
// colour with bits above the lowest 24 would print more digits and be cut short. The padding keeps
// dark colours six digits long, as in #00000b.
std::string Hex(std::uint32_t c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", c & 0xffffff);
    return s;
}

// Looks up a colour by the word written between braces in the art, with any shade or highlight
// sign already taken off by Paint. "ink" is the one name that doesn't depend on the look. A new
// colour needs its line here before art can use it.
std::uint32_t Token(const Colours& c, std::string_view name) {
    if (name == "skin") return c.skin;
    if (name == "hair") return c.hair;
    if (name == "cloth") return c.cloth;
    if (name == "cloth2") return c.cloth2;
    if (name == "cape") return c.cape;
    if (name == "metal") return c.metal;
    if (name == "trim") return c.trim;
    if (name == "leather") return c.leather;
    if (name == "glow") return c.glow;
    if (name == "ink") return kInk;
    // A misspelt name stops the bake instead of leaving a shape in a wrong colour.
    Fail("no colour '" + std::string(name) + "'");
}

/// A limb or a shaft: a thick dark stroke under a thinner coloured one.
std::string Limb(std::string_view d, std::string_view colour, int outer = 24, int inner = 15) {
    // The same path is stroked twice, the dark one first, because SVG paints later elements over
    // earlier ones. What remains visible of the wide stroke is the outline: with 24 and 15 that is
    // 4.5 units on each side. The colour may be a name in braces, which Paint resolves later, or a
    // plain hex value, while the outline is the ink written out.
    std::ostringstream s;
    s << "<path d=\"" << d << "\" fill=\"none\" stroke=\"#1d1424\" stroke-width=\"" << outer << "\"/>"
      << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << inner << "\"/>";
    return s.str();
}

// A circle about the point where the limb ends. It sets no stroke of its own and so takes the one
// of the SVG group around it. The usual radius of 11 matches the usual arm; Compose passes 15 or 9
// for heavy and thin ones.
std::string Hand(double x, double y, std::string_view colour, double r = 11) {
    std::ostringstream s;
    s << "<ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"" << r << "\" ry=\"" << r << "\" fill=\"" << colour
      << "\"/>";
    return s.str();
}

// SVG applies the transforms from right to left, so the art is first turned about its own origin
// and then moved to (x, y). A weapon drawn with its grip at the origin therefore keeps the grip in
// the hand at any angle. Degrees run clockwise: at 90 a tip at (0, -68) ends up 68 units to the
// right of the hand.
std::string Placed(double x, double y, double angle, const std::string& art) {
    std::ostringstream s;
    s << "<g transform=\"translate(" << x << ' ' << y << ") rotate(" << angle << ")\">" << art << "</g>";
    return s.str();
}

// ---------------------------------------------------------------------------------------------
// Parts. Each is SVG in the design frame, with colour names for Paint.

// Bodies of people and walkers: legs, torso, the colour of their sleeves and hands, and how thick
// their arms are.
struct BodyArt {
    // Goes to the Legs layer, while the torso goes to Body. Both are plain pointers to literals or
    // to the static strings in BodyOf, which last as long as the program, so nothing here is owned
    // or freed. An empty string stands for nothing to draw; a null pointer is not expected.
    const char* legs;
    const char* torso;
    // A colour name in braces, handed to Limb for both arms. Bodies with bare arms give "{skin}"
    // here, so that sleeve and hand match.
    const char* sleeve;
    const char* hand;
    // Used by Compose as an index into its tables of stroke widths, so it has to stay within 0 to
    // 2.
    int arm;  // 0 thin, 1 usual, 2 heavy
    // Set for bodies whose clothes end in a hem of their own. AddTier then leaves out the tier 3
    // hem and puts a brooch where others get a pauldron.
    bool longSkirt;
};

// The far leg comes first and in the darker shades, the near one after it in the full colours, so
// that the near boot overlaps the far one. The soles end at y = 240, the ground line of the design
// frame. The other pairs of legs keep the same order.
constexpr const char* kBoots =
    R"~(<path d="M130 188h22v30h-22z" fill="{cloth2-}"/><path d="M128 214h25v10q12 2 12 16h-37z" fill="{leather-}"/>)~"
    R"~(<path d="M100 188h22v30h-22z" fill="{cloth2}"/><path d="M98 214h25v10q12 2 12 16h-37z" fill="{leather}"/>)~";
// Joined to the end of a torso so that it lies over the seam between shirt and hem. Bodies that
// need other colours for their belt, such as the gi or the goblin, draw one themselves.
constexpr const char* kBelt = R"~(<path d="M93 174q33 8 66 0l2 12q-35 9-70 0z" fill="{leather}" stroke-width="3.5"/>)~"
                              R"~(<path d="M126 176h14v15h-14z" fill="{trim}" stroke-width="3.5"/>)~";

// Gives the row for a body that walks on two legs. The strings are function statics, built once on
// the first call and before the table that stores pointers into them; they must stay declared
// above it and must not be changed afterwards. The beasts have no rows here, so the caller has to
// have sent them to AddBeast first.
const BodyArt& BodyOf(Body b) {
    // The first piece is wrapped in std::string because two C strings can't be added; the belt is
    // then appended to it. The darker strip down the left side is the shade that most torsos
    // carry, on the side away from where the figure faces.
    static const std::string tunic =
        std::string(R"~(<path d="M98 138q28-12 56 0l8 60q-36 12-72 0z" fill="{cloth}"/>)~"
                    R"~(<path d="M100 140l14-4-6 64-15-3z" fill="{cloth-}" stroke="none"/>)~") +
        kBelt;
    // The whole trunk is laid down in skin first, and the two halves of the vest are drawn over
    // its sides, so that the chest shows in the gap between them.
    static const std::string vest =
        std::string(R"~(<path d="M98 138q28-12 56 0l8 60q-36 12-72 0z" fill="{skin}"/>)~"
                    R"~(<path d="M98 138q12-6 24-6l-4 66q-14-2-28-4z" fill="{cloth}"/>)~"
                    R"~(<path d="M100 142l12-4-4 58-14-2z" fill="{cloth-}" stroke="none"/>)~"
                    R"~(<path d="M142 133q8 1 12 5l8 60q-10 3-18 4z" fill="{cloth}"/>)~"
                    R"~(<path d="M130 146q8 4 10 12" fill="none" stroke="{skin-}" stroke-width="3"/>)~") +
        kBelt;
    // A triangle of the second cloth makes the open collar. The two buttons sit at y = 160 and
    // 194, one above and one below the belt that is drawn last at about 174.
    static const std::string coat =
        std::string(R"~(<path d="M96 138q30-12 60 0l7 62q-37 12-74 0z" fill="{cloth}"/>)~"
                    R"~(<path d="M98 140l14-4-6 66-15-3z" fill="{cloth-}" stroke="none"/>)~"
                    R"~(<path d="M116 134l12 34 12-34z" fill="{cloth2}" stroke-width="3.5"/>)~"
                    R"~(<ellipse cx="140" cy="160" rx="3.5" ry="3.5" fill="{trim}" stroke-width="2"/>)~"
                    R"~(<ellipse cx="141" cy="194" rx="3.5" ry="3.5" fill="{trim}" stroke-width="2"/>)~") +
        kBelt;
    // The cloth skirt is drawn first and the breastplate after it. The plate reaches down to y =
    // 194 and the skirt starts at 186, so they overlap and leave no gap under the belt.
    static const std::string armour =
        std::string(R"~(<path d="M96 186q32 9 62 0l2 24q-33 9-66 0z" fill="{cloth}"/>)~"
                    R"~(<path d="M94 138q32-14 64 0l6 56q-38 12-76 0z" fill="{metal}"/>)~"
                    R"~(<path d="M97 141l14-5-4 58-16-3z" fill="{metal-}" stroke="none"/>)~"
                    R"~(<path d="M138 142q14 4 16 18q-8-10-16-10z" fill="#fff" stroke="none" opacity=".55"/>)~"
                    R"~(<path d="M106 154q22 7 44 0" fill="none" stroke="{metal-}" stroke-width="3"/>)~") +
        kBelt;
    // The crossed collar is one path stroked twice, ink at 12 and cloth at 6, which leaves an
    // outline of 3 units on each side. Changing the path means changing both copies. The sash
    // takes the place of the shared belt.
    static const std::string gi =
        R"~(<path d="M95 138q31-12 62 0l6 54q-37 10-74 0z" fill="{cloth}"/>)~"
        R"~(<path d="M98 140l14-4-6 56-15-3z" fill="{cloth-}" stroke="none"/>)~"
        R"~(<path d="M110 134l20 36 16-36" fill="none" stroke="#1d1424" stroke-width="12"/>)~"
        R"~(<path d="M110 134l20 36 16-36" fill="none" stroke="{cloth2+}" stroke-width="6"/>)~"
        R"~(<path d="M91 170q35 8 70 0l2 14q-37 9-74 0z" fill="{trim}" stroke-width="3.5"/>)~";
    // Falls to y = 236, nearly to the ground, so its legs are no more than the tip of a foot. The
    // band along the bottom is its own hem, which is why the row has longSkirt set.
    static const std::string robe =
        R"~(<path d="M100 138q26-12 52 0l18 98q-44 12-88 0z" fill="{cloth}"/>)~"
        R"~(<path d="M102 140l13-4-10 102-20-3z" fill="{cloth-}" stroke="none"/>)~"
        R"~(<path d="M84 222q42 11 84 0l2 14q-44 12-88 0z" fill="{trim}" stroke-width="3.5"/>)~"
        R"~(<path d="M136 142l4 82" fill="none" stroke="{trim}" stroke-width="6"/>)~"
        R"~(<path d="M95 174q32 8 64 0l2 11q-34 9-68 0z" fill="{cloth2}" stroke-width="3.5"/>)~";
    // The skirt comes first, then the bodice over its upper edge, then the waistband over the
    // seam. It covers the legs completely, and the row in the table gives an empty string for
    // them.
    static const std::string gown =
        R"~(<path d="M98 178q30 8 58 0q26 28 32 58q-61 14-122 0q6-30 32-58z" fill="{cloth}"/>)~"
        R"~(<path d="M98 180q-22 28-26 54l22 4q2-30 12-56z" fill="{cloth-}" stroke="none"/>)~"
        R"~(<path d="M140 186q14 20 20 46" fill="none" stroke="{cloth+}" stroke-width="5"/>)~"
        R"~(<path d="M66 228q61 14 122 0l2 10q-63 14-126 0z" fill="{trim}" stroke-width="3.5"/>)~"
        R"~(<path d="M104 138q24-10 46 0l6 44q-29 8-58 0z" fill="{cloth}"/>)~"
        R"~(<path d="M96 176q31 8 62 0l1 9q-32 8-64 0z" fill="{cloth2}" stroke-width="3"/>)~"
        R"~(<path d="M114 142q14 8 28 0" fill="none" stroke="{trim}" stroke-width="4"/>)~";
    static const std::string rags =
        R"~(<path d="M98 138q28-12 56 0l8 54-8 9-8-6-9 8-9-7-10 8-8-7-9 6-8-8z" fill="{cloth}"/>)~"
        R"~(<path d="M100 140l14-4-6 58-14-4z" fill="{cloth-}" stroke="none"/>)~"
        R"~(<path d="M138 150l10 8-10 6z" fill="{cloth2}" stroke-width="3"/>)" R"(<path d="M94 172q33 7 66 0" fill="none" stroke="#1d1424" stroke-width="9"/>)~"
        R"~(<path d="M94 172q33 7 66 0" fill="none" stroke="{leather+}" stroke-width="4"/>)~";
    // Built from thin limbs instead of filled shapes, so whatever lies behind shows between the
    // ribs. The three ribs narrow downwards, 44, 38 and 32 units wide, and share the middle x =
    // 126 with the spine, so a rib that is moved should keep that centre.
    static const std::string bones =
        Limb("M126 138v50", "{skin}", 16, 7) + Limb("M104 148q22 10 44 0", "{skin}", 13, 4) +
        Limb("M107 161q19 10 38 0", "{skin}", 13, 4) + Limb("M110 174q16 10 32 0", "{skin}", 13, 4) +
        R"~(<path d="M100 184h52l4 24-14-6-12 10-14-10-18 6z" fill="{cloth}"/>)~";
    static const std::string bonesLegs =
        Limb("M138 192l4 42h14", "{skin-}", 17, 8) + Limb("M114 192l-4 42h16", "{skin}", 17, 8);
    // The tunic's shape with a belt in the second cloth, not the shared leather one. It has legs
    // of its own below: the boots' outline filled with skin, which reads as large bare feet.
    static const std::string goblin =
        std::string(R"~(<path d="M98 138q28-12 56 0l8 60q-36 12-72 0z" fill="{cloth}"/>)~"
                    R"~(<path d="M100 140l14-4-6 64-15-3z" fill="{cloth-}" stroke="none"/>)~") +
        R"~(<path d="M93 174q33 8 66 0l2 12q-35 9-70 0z" fill="{cloth2}" stroke-width="3.5"/>)~"
        R"~(<path d="M126 176h14v15h-14z" fill="{trim}" stroke-width="3.5"/>)~";
    static const std::string goblinLegs =
        R"~(<path d="M130 188h22v30h-22z" fill="{skin-}"/><path d="M128 214h25v10q12 2 12 16h-37z" fill="{skin-}"/>)~"
        R"~(<path d="M100 188h22v30h-22z" fill="{skin}"/><path d="M98 214h25v10q12 2 12 16h-37z" fill="{skin}"/>)~";
    // Much broader than the other trunks, 88 units across the shoulders against the tunic's 56,
    // and paired with the heavy arms. The shoulders of the cape and tier art are drawn for the
    // usual width and sit further in on this one.
    static const std::string stone =
        R"~(<path d="M84 142q44-28 88 0l6 56q-50 14-100 0z" fill="{skin}"/>)~"
        R"~(<path d="M88 146l18-10-6 62-20-4z" fill="{skin-}" stroke="none"/>)~"
        R"~(<path d="M118 150l8 12-4 10M150 158l-6 16M104 182l10-4" fill="none" stroke="{skin-}" stroke-width="3.5"/>)~"
        R"~(<path d="M92 150q14-10 24-8M150 138q12 2 18 10" fill="none" stroke="{trim}" stroke-width="7"/>)~"
        R"~(<path d="M128 160l8 11-8 11-8-11z" fill="{glow}" stroke-width="3"/>)~";
    static const std::string stoneLegs =
        R"~(<path d="M128 186h30l4 40h-34z" fill="{skin-}"/><path d="M124 222h40l4 18h-46z" fill="{skin-}"/>)~"
        R"~(<path d="M94 186h30l-2 40h-30z" fill="{skin}"/><path d="M88 222h40l2 18h-46z" fill="{skin}"/>)~"
        R"~(<path d="M102 200l10 6" fill="none" stroke="{skin-}" stroke-width="3"/>)~";
    // The loincloth is drawn before the trunk so that the trunk covers its upper edge, and the
    // trim band then hides the line where they meet.
    static const std::string demon =
        R"~(<path d="M98 186h60l-6 24-24-8-24 8z" fill="{cloth}"/>)~"
        R"~(<path d="M88 136q40-18 80 0l-6 56q-34 10-68 0z" fill="{skin}"/>)~"
        R"~(<path d="M92 140l16-6-4 56-14-2z" fill="{skin-}" stroke="none"/>)~"
        R"~(<path d="M106 154q12 7 22 0M132 154q12 7 22 0M118 170h20M120 180h16" fill="none" stroke="{skin-}" stroke-width="3.5"/>)~"
        R"~(<path d="M92 186q36 8 72 0l1 9q-37 9-74 0z" fill="{trim}" stroke-width="3"/>)~";
    // The hooves come last and cover the ends of both legs. They stand on y = 240 like the boots,
    // so the figure doesn't float.
    static const std::string demonLegs =
        R"~(<path d="M132 186q24 10 16 30l6 22h-20l-4-20q-12-14 2-32z" fill="{skin-}"/>)~"
        R"~(<path d="M100 186q22 8 14 30l6 22h-22l-4-20q-10-16 6-32z" fill="{skin}"/>)~"
        R"~(<path d="M96 232h26v8h-26zM130 232h26v8h-26z" fill="{metal}"/>)~";
    static const std::string gargoyle =
        R"~(<path d="M94 146q32-22 66-6l6 52q-38 12-76 0z" fill="{skin}"/>)~"
        R"~(<path d="M98 148l14-6-4 52-14-2z" fill="{skin-}" stroke="none"/>)~"
        R"~(<path d="M114 164q16 10 34 0v20q-18 8-34 0z" fill="{cloth}" stroke-width="3.5"/>)~"
        R"~(<path d="M120 154l6 8M146 150l-4 10" fill="none" stroke="{skin-}" stroke-width="3"/>)~";
    // The four short strokes at the end are claws on the ground line; they need fill="none"
    // because a path is filled by default.
    static const std::string gargoyleLegs =
        R"~(<path d="M134 186l14 26-4 26h26l-8-16-10-36z" fill="{skin-}"/>)~"
        R"~(<path d="M102 186l-8 28-10 24h28l-2-16 10-34z" fill="{skin}"/>)~"
        R"~(<path d="M84 240l-4-6M94 240l-2-6M146 240l-2-6M156 240l0-6" fill="none" stroke="#1d1424" stroke-width="4"/>)~";
    static const std::string ragsLegs =
        R"~(<path d="M131 186h18v36h-18z" fill="{skin-}"/><path d="M129 220h22q12 4 12 20h-34z" fill="{leather-}"/>)~"
        R"~(<path d="M103 186h18v36h-18z" fill="{skin}"/><path d="M101 220h22q12 4 12 20h-34z" fill="{leather}"/>)~"
        R"~(<path d="M103 200h18M103 210h18" fill="none" stroke="{leather}" stroke-width="4"/>)~";
    // The boots' outline in metal, with a knee plate added on the near leg alone, since the far
    // knee is mostly covered.
    static const std::string armourLegs =
        R"~(<path d="M130 186h22v32h-22z" fill="{metal-}"/><path d="M127 212h27v12q12 2 12 16h-39z" fill="{metal-}"/>)~"
        R"~(<path d="M100 186h22v32h-22z" fill="{metal}"/><path d="M97 212h27v12q12 2 12 16h-39z" fill="{metal}"/>)~"
        R"~(<ellipse cx="111" cy="204" rx="8" ry="6" fill="{metal+}" stroke-width="3"/>)~";
    // Both legs are one shape, parted by a notch that rises from the ground to y = 210, with
    // strokes for the folds.
    static const std::string hakama =
        R"~(<path d="M98 186h58l12 54h-36l-5-30-5 30h-36z" fill="{cloth2}"/>)~"
        R"~(<path d="M100 190l-10 48h12z" fill="{cloth2-}" stroke="none"/>)~"
        R"~(<path d="M140 196l6 42M112 196l-4 42" fill="none" stroke="{cloth2-}" stroke-width="3"/>)~";
    static const std::string robeFeet = R"~(<path d="M140 228h22q10 0 10 12h-32z" fill="{leather-}"/>)~";

    // The rows follow the order of Body's enumerators, as the number of the body is the index; the
    // names at the right are for checking that. A body added between others needs its row at the
    // same place. Reading across: legs, torso, sleeve colour, hand colour, thickness of the arms,
    // and whether the skirt is long. Armour has darker metal for its hands, which makes them
    // gauntlets.
    static const std::array<BodyArt, 13> kBodies{{
        {kBoots, tunic.c_str(), "{cloth}", "{skin}", 1, false},                  // Tunic
        {kBoots, vest.c_str(), "{skin}", "{skin}", 1, false},                    // Vest
        {robeFeet.c_str(), robe.c_str(), "{cloth}", "{skin}", 1, true},          // Robe
        {"", gown.c_str(), "{cloth}", "{skin}", 1, true},                        // Gown
        {hakama.c_str(), gi.c_str(), "{cloth}", "{skin}", 1, false},             // Gi
        {armourLegs.c_str(), armour.c_str(), "{metal}", "{metal-}", 1, false},   // Armour
        {ragsLegs.c_str(), rags.c_str(), "{skin}", "{skin}", 1, false},          // Rags
        {kBoots, coat.c_str(), "{cloth}", "{skin}", 1, false},                   // Coat
        {bonesLegs.c_str(), bones.c_str(), "{skin}", "{skin}", 0, false},        // Bones
        {goblinLegs.c_str(), goblin.c_str(), "{skin}", "{skin}", 1, false},      // Goblin
        {stoneLegs.c_str(), stone.c_str(), "{skin}", "{skin}", 2, false},        // Stone
        {demonLegs.c_str(), demon.c_str(), "{skin}", "{skin}", 2, false},        // Demon
        {gargoyleLegs.c_str(), gargoyle.c_str(), "{skin}", "{skin}", 1, false},  // Gargoyle
    }};
    return kBodies[static_cast<int>(b)];
}

// Heads: the shape, and whether the face sits small inside a hood.
constexpr const char* kHumanHead =
    R"~(<path d="M82 96q0-46 48-46t48 46q0 44-46 44t-50-44z" fill="{skin}"/>)~"
    R"~(<path d="M85 96q0-26 16-36q-12 50 30 77q-44 0-46-41z" fill="{skin-}" stroke="none"/>)~";
// The face for a hood or cowl: 69 units wide instead of 96 and set towards the front, so that the
// hood behind shows around it. The eyes at x = 132 and 161 still fall inside it, which lets both
// sizes share one set of face art.
constexpr const char* kSmallFace =
    R"~(<path d="M108 104q0-36 36-38q34 2 33 38q-2 32-35 33q-32-1-34-33z" fill="{skin}"/>)~";

// Gives the bare shape of a head in colour names. Human and elf heads come without features, as
// Compose adds a face from FaceArt to those two; the creatures' heads carry their own eyes and
// mouth, so a look's face has no effect on them.
const char* HeadArt(Head h) {
    switch (h) {
    case Head::Human: return kHumanHead;
    case Head::Elf:
        // The same shape as the human head. The pointed ear is missing here because its size
        // depends on the headgear, which this function isn't told; Compose adds it afterwards.
        return R"~(<path d="M82 96q0-46 48-46t48 46q0 44-46 44t-50-44z" fill="{skin}"/>)~"
               R"~(<path d="M85 96q0-26 16-36q-12 50 30 77q-44 0-46-41z" fill="{skin-}" stroke="none"/>)~";
    case Head::Skull:
        // The sockets are dark ellipses with a small glowing one in each. They carry stroke="none"
        // because an outline taken from the group would swell them.
        return R"~(<path d="M84 92q0-42 46-42t48 42q0 20-14 26v20h-52v-18q-28-4-28-28z" fill="{skin}"/>)~"
               R"~(<path d="M87 92q0-24 16-33q-8 34 10 58q-24-4-26-25z" fill="{skin-}" stroke="none"/>)~"
               R"~(<ellipse cx="128" cy="98" rx="13" ry="14" fill="#1d1424" stroke="none"/>)~"
               R"~(<ellipse cx="162" cy="98" rx="10" ry="14" fill="#1d1424" stroke="none"/>)~"
               R"~(<ellipse cx="130" cy="99" rx="4" ry="4" fill="{glow}" stroke="none"/>)~"
               R"~(<ellipse cx="163" cy="99" rx="4" ry="4" fill="{glow}" stroke="none"/>)~"
               R"~(<path d="M147 108l6 12h-12z" fill="#1d1424" stroke="none"/>)~"
               R"~(<path d="M126 127v10M139 127v10M152 127v10M122 52l6 12-6 8" fill="none" stroke="#1d1424" stroke-width="3"/>)~";
    case Head::Goblin:
        // Order makes the depth: the far ear, then the skull over its root, then the near ear over
        // the skull. The eyes and the inside of the ear are fixed colours, so a look can only
        // change the skin.
        return R"~(<path d="M168 84q22-18 46-20q-8 32-42 44z" fill="{skin-}"/>)~"
               R"~(<path d="M82 96q0-46 48-46t48 46q0 44-46 44t-50-44z" fill="{skin}"/>)~"
               R"~(<path d="M85 96q0-26 16-36q-12 50 30 77q-44 0-46-41z" fill="{skin-}" stroke="none"/>)~"
               R"~(<path d="M94 86q-26-20-60-20q12 42 60 46z" fill="{skin}"/>)~"
               R"~(<path d="M86 92q-18-12-36-16q12 22 36 27z" fill="#c9766a" stroke="none"/>)~"
               R"~(<ellipse cx="130" cy="101" rx="11" ry="10" fill="#ffe36b" stroke-width="3.5"/>)~"
               R"~(<ellipse cx="162" cy="101" rx="9" ry="10" fill="#ffe36b" stroke-width="3.5"/>)~"
               R"~(<ellipse cx="133" cy="102" rx="3" ry="6" fill="#1d1424" stroke="none"/>)~"
               R"~(<ellipse cx="164" cy="102" rx="3" ry="6" fill="#1d1424" stroke="none"/>)~"
               R"~(<path d="M116 86l26 9M172 86l-18 9" fill="none" stroke="#1d1424" stroke-width="6"/>)~"
               R"~(<path d="M120 120q24 8 46-2q-6 16-24 16t-22-14z" fill="#5a1f2e" stroke-width="3.5"/>)~"
               R"~(<path d="M128 123l8 2-5 7zM150 124l8-2-3 8z" fill="#fff" stroke="none"/>)~";
    case Head::Pumpkin:
        // The skin colour serves as the rind and its shade as the ribs. The stem is drawn first,
        // so the fruit covers its foot, and the cut-out eyes and mouth are filled with the glow,
        // as if lit from inside.
        return R"~(<path d="M124 54q-2-16 12-22l6 5q-10 6-8 17z" fill="#5a7a3a"/>)~"
               R"~(<path d="M78 100q0-48 52-48t54 48q0 42-54 42t-52-42z" fill="{skin}"/>)~"
               R"~(<path d="M82 100q0-30 22-42q-14 46 14 82q-36-6-36-40z" fill="{skin-}" stroke="none"/>)~"
               R"~(<path d="M130 54q-18 40 0 86M130 54q20 40 2 86M104 60q-14 36 2 76M158 60q14 36-2 76" fill="none" stroke="{skin-}" stroke-width="3.5"/>)~"
               R"~(<path d="M116 88l14 18h-26zM150 88l14 18h-26z" fill="{glow}" stroke-width="3"/>)~"
               R"~(<path d="M104 116q28 14 60 0l-6 14-8-5-8 7-8-7-8 7-8-7-8 5z" fill="{glow}" stroke-width="3"/>)~";
    case Head::Rock:
        return R"~(<path d="M98 96q-6-32 14-44q18-10 40-4q22 6 18 32l2 28q-36 18-72 4z" fill="{skin}"/>)~"
               R"~(<path d="M102 96q-2-26 14-38q-6 32 2 62q-14-6-16-24z" fill="{skin-}" stroke="none"/>)~"
               R"~(<path d="M108 88l12-7 14 5 14-7 18 7" fill="none" stroke="#1d1424" stroke-width="5"/>)~"
               R"~(<ellipse cx="126" cy="98" rx="6" ry="5" fill="{glow}" stroke-width="3"/>)~"
               R"~(<ellipse cx="154" cy="98" rx="6" ry="5" fill="{glow}" stroke-width="3"/>)~"
               R"~(<path d="M122 118l8 4 8-4 8 4 8-3" fill="none" stroke="#1d1424" stroke-width="3.5"/>)~"
               R"~(<path d="M142 58l-4 12 6 6M110 106l6 4" fill="none" stroke="{skin-}" stroke-width="3"/>)~"
               R"~(<path d="M112 56q22-12 44 0" fill="none" stroke="{trim}" stroke-width="8"/>)~";
    case Head::Demon:
        // The horns come first so that the skull hides where they start; the far one is in the
        // darker metal.
        return R"~(<path d="M96 66q-34-8-40-48q20 22 48 24z" fill="{metal}"/>)~"
               R"~(<path d="M160 60q30-10 34-48q-16 22-42 24z" fill="{metal-}"/>)~"
               R"~(<path d="M82 96q0-46 48-46t48 46q0 44-46 44t-50-44z" fill="{skin}"/>)~"
               R"~(<path d="M85 96q0-26 16-36q-12 50 30 77q-44 0-46-41z" fill="{skin-}" stroke="none"/>)~"
               R"~(<ellipse cx="132" cy="100" rx="8" ry="7" fill="{glow}" stroke-width="3"/>)~"
               R"~(<ellipse cx="162" cy="100" rx="7" ry="7" fill="{glow}" stroke-width="3"/>)~"
               R"~(<path d="M118 84l24 10M174 84l-18 10" fill="none" stroke="#1d1424" stroke-width="6"/>)~"
               R"~(<path d="M124 118q24 10 48-2q-6 16-24 16t-24-14z" fill="#3a0f1e" stroke-width="3.5"/>)~"
               R"~(<path d="M130 120l6 10 4-9zM156 120l6 9 4-10z" fill="#fff" stroke="none"/>)~";
    case Head::Gargoyle:
        return R"~(<path d="M166 82q20-16 40-16q-8 26-36 38z" fill="{skin-}"/>)~"
               R"~(<path d="M100 60q-10-26 4-40q0 20 14 30zM150 54q4-24 22-32q-6 20 0 34z" fill="{metal}"/>)~"
               R"~(<path d="M84 98q0-44 46-44t46 44q0 40-44 40t-48-40z" fill="{skin}"/>)~"
               R"~(<path d="M87 98q0-24 16-34q-12 46 28 72q-42 0-44-38z" fill="{skin-}" stroke="none"/>)~"
               R"~(<path d="M96 88q-24-18-52-16q12 36 54 40z" fill="{skin}"/>)~"
               R"~(<ellipse cx="132" cy="100" rx="8" ry="7" fill="{glow}" stroke-width="3"/>)~"
               R"~(<ellipse cx="161" cy="100" rx="7" ry="7" fill="{glow}" stroke-width="3"/>)~"
               R"~(<path d="M120 86l22 8M172 86l-18 8" fill="none" stroke="#1d1424" stroke-width="6"/>)~"
               R"~(<path d="M126 118q22 8 42-2q-4 14-22 14t-20-12z" fill="#2a1a2e" stroke-width="3.5"/>)~"
               R"~(<path d="M132 120l5 8 4-8zM154 120l5 8 4-8z" fill="#fff" stroke="none"/>)~";
    case Head::Headless:
        // A collar in place of a neck, stroked twice for its outline, with a flame in the glow
        // colour rising from it. Headgear and beard are still added by Compose, so a look with
        // this head will usually want neither.
        return R"~(<path d="M110 138q18-12 36 0" fill="none" stroke="#1d1424" stroke-width="14"/>)~"
               R"~(<path d="M110 138q18-12 36 0" fill="none" stroke="{metal}" stroke-width="7"/>)~"
               R"~(<path d="M116 134q-8-22 8-40q2 14 8 16q2-22 16-30q-6 20 4 30q8 10 2 24q-18 8-38 0z" fill="{glow}" stroke-width="3.5" opacity=".9"/>)~"
               R"~(<path d="M124 130q-2-12 6-22q2 10 8 10q4 8 0 12z" fill="#fff" stroke="none" opacity=".7"/>)~";
    case Head::None: return "";
    }
    // Reached by no enumerator of the switch; it gives a value outside the enum an empty head.
    return "";
}

// The two hats that enclose the face. Compose asks for a human face as well before it uses the
// small one, so a skull under a hood keeps its full-sized art.
bool SmallFace(Hat h) { return h == Hat::Hood || h == Hat::Cowl; }
// True for the heads that are drawn blank and need FaceArt.
bool HumanFace(Head h) { return h == Head::Human || h == Head::Elf; }

// Shared by the faces with open eyes. The white glints sit up and to the right of each pupil, on
// the side the figure faces. The spectacles and the eye patch are drawn about these same centres,
// (132, 104) and (161, 104), so moving the eyes means moving them too.
constexpr const char* kEyes = R"~(<ellipse cx="132" cy="104" rx="5.5" ry="9" fill="#1d1424" stroke="none"/>)~"
                              R"~(<ellipse cx="133.6" cy="100" rx="2" ry="2.8" fill="#fff" stroke="none"/>)~"
                              R"~(<ellipse cx="161" cy="104" rx="5.5" ry="9" fill="#1d1424" stroke="none"/>)~"
                              R"~(<ellipse cx="162.6" cy="100" rx="2" ry="2.8" fill="#fff" stroke="none"/>)~";
constexpr const char* kAngryBrows =
    R"~(<path d="M121 88l20 7M170 88l-16 7" fill="none" stroke="#1d1424" stroke-width="5"/>)~";

// Puts eyes, brows and mouth together for a blank head. The features stay at the same coordinates
// for both sizes of face; `small` matters to the mask alone, which has to follow the edge of the
// cheeks.
std::string FaceArt(Face f, bool small) {
    // Copied into a std::string so that the literals below can be appended with +.
    const std::string eyes = kEyes;
    switch (f) {
    case Face::Plain:
        return eyes + R"~(<path d="M123 88q9-4 17 0M154 88q8-4 15 0" fill="none" stroke="#1d1424" stroke-width="4"/>)~"
                      R"~(<path d="M141 124q7 3 13 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~";
    case Face::Fierce:
        return eyes + kAngryBrows + R"~(<path d="M139 127q8-5 16 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~";
    case Face::Calm:
        return eyes +
               R"~(<path d="M124 89q8-4 15 0M155 89q7-4 13 0" fill="none" stroke="#1d1424" stroke-width="3.5"/>)~"
               R"~(<path d="M140 123q7 4 14 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~";
    case Face::Lady:
        // The lips and the blush are fixed reds and not colours of the look; the blush is laid on
        // at less than half opacity, so that it tints whatever skin lies under it.
        return eyes +
               R"~(<path d="M127 96l-6-4M156 96l-5-5M126 86q8-5 15-1M156 86q7-4 13 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~"
               R"~(<path d="M142 124q5 4 10 0" fill="none" stroke="#b04a5a" stroke-width="3.5"/>)~"
               R"~(<ellipse cx="121" cy="116" rx="6" ry="3.5" fill="#ff8a8a" stroke="none" opacity=".45"/>)~"
               R"~(<ellipse cx="170" cy="116" rx="5" ry="3.5" fill="#ff8a8a" stroke="none" opacity=".45"/>)~";
    case Face::Old:
        // Leaves out the shared eyes and draws closed lids instead. The brows are one path stroked
        // in ink at 10 and in the hair colour at 5, so they match the beard and still have an
        // outline.
        return R"~(<path d="M125 104q7-5 14 0M154 104q7-5 14 0" fill="none" stroke="#1d1424" stroke-width="4"/>)~"
               R"~(<path d="M119 92q10-9 23-2M151 90q10-7 21 2" fill="none" stroke="#1d1424" stroke-width="10"/>)~"
               R"~(<path d="M119 92q10-9 23-2M151 90q10-7 21 2" fill="none" stroke="{hair}" stroke-width="5"/>)~"
               R"~(<path d="M116 112q4 4 2 9" fill="none" stroke="{skin-}" stroke-width="3"/>)~";
    case Face::Glow:
        // Faint discs under each eye make the shine, then the eye itself, then a white glint. The
        // angry brows are wrapped in std::string because what stands before them is a literal, and
        // two of those can't be added.
        return R"~(<ellipse cx="132" cy="104" rx="13" ry="13" fill="{glow}" stroke="none" opacity=".3"/>)~"
               R"~(<ellipse cx="161" cy="104" rx="12" ry="12" fill="{glow}" stroke="none" opacity=".3"/>)~"
               R"~(<ellipse cx="132" cy="104" rx="7" ry="8" fill="{glow}" stroke-width="3"/>)~"
               R"~(<ellipse cx="161" cy="104" rx="6" ry="8" fill="{glow}" stroke-width="3"/>)~"
               R"~(<ellipse cx="133" cy="102" rx="2.5" ry="3" fill="#fff" stroke="none"/>)~"
               R"~(<ellipse cx="162" cy="102" rx="2.5" ry="3" fill="#fff" stroke="none"/>)~" +
               std::string(kAngryBrows);
    case Face::Masked:
        // The mask comes after the eyes and covers what lies below them. The wide one runs from x
        // = 86 to 178, the width of a full head, and would stick out over the hood around a small
        // face, hence the second shape from 108 to 176.
        return eyes + kAngryBrows +
               (small ? R"~(<path d="M108 114q34 8 68 0q-6 26-34 32q-28-6-34-32z" fill="{cloth2}"/>)~"
                      : R"~(<path d="M86 112q46 10 92 0q-2 28-46 30q-44-2-46-30z" fill="{cloth2}"/>)~"
                        R"~(<path d="M90 116q8 18 30 22q-26 0-30-22z" fill="{cloth2-}" stroke="none"/>)~");
    }
    return eyes;
}

// Beards take the hair colour. They are drawn after the face and hide its mouth, so the ones that
// reach over it draw a mouth again on top. Compose adds the beard to any kind of head, not just
// human ones.
const char* BeardArt(Beard b) {
    switch (b) {
    case Beard::None: return "";
    case Beard::Short:
        return R"~(<path d="M102 114q10 10 24 8q18-6 30 0q12 0 20-8q0 26-34 34q-36-6-40-34z" fill="{hair}"/>)~"
               R"~(<path d="M138 130q8 3 16 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~";
    case Beard::Full:
        return R"~(<path d="M100 108q8 14 26 12q20-8 32 0q12 0 20-10q4 40-32 56q-44-12-46-58z" fill="{hair}"/>)~"
               R"~(<path d="M136 131q10 4 20 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~"
               R"~(<path d="M122 136l6 12M144 144l1 10" fill="none" stroke="{hair-}" stroke-width="3"/>)~";
    case Beard::Long:
        return R"~(<path d="M98 108q8 14 28 12q20-8 32 0q12 0 22-10q8 60-38 92q-46-28-44-94z" fill="{hair}"/>)~"
               R"~(<path d="M136 131q10 4 20 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~"
               R"~(<path d="M120 140l8 20M146 150v18M134 172l4 14" fill="none" stroke="{hair-}" stroke-width="3"/>)~";
    case Beard::Mustache:
        // Stays above the chin and so brings no mouth of its own.
        return R"~(<path d="M147 117q-14-5-26 7q14 4 26-3q12 7 26 3q-12-12-26-7z" fill="{hair}" stroke-width="3.5"/>)~";
    case Beard::Fire:
        // Flame-shaped tips in the hair colour with a smaller tongue of glow inside, which has no
        // outline so that the two melt together.
        return R"~(<path d="M98 108q8 14 28 12q20-8 32 0q12 0 22-10q10 40-10 66l-2-14-10 22-4-18-12 20-6-18-10 10q-26-26-28-70z" fill="{hair}"/>)~"
               R"~(<path d="M116 128q14 6 28 0q14 4 22-6q0 24-14 40l-4-10-6 12-4-12-8 12q-12-18-14-36z" fill="{glow}" stroke="none"/>)~"
               R"~(<path d="M136 131q10 4 20 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~";
    }
    return "";
}

// Headgear: what lies behind the torso (Back layer), behind the head, and over the face.
struct HatArt {
    // Goes to the Back layer after the cape, so hair and feathers hang over the cloak. For what
    // trails down behind the body.
    const char* back;
    // The first thing in the Head layer, under the head itself: a hood's cloth, antlers, rays.
    const char* behind;
    // The last piece Compose adds to the head, over face and beard, so a closed helmet can hide
    // them.
    const char* front;
};

// The base for several kinds of headgear that leave hair showing, such as the crown, the goggles
// and the topknot; a change to its outline shows in all of those.
constexpr const char* kShortHair = R"~(<path d="M82 92q-2-46 48-46t48 44q-24-20-56-14q-24 6-40 16z" fill="{hair}"/>)~"
                                   R"~(<path d="M86 88q2-26 22-36q-10 16-8 34z" fill="{hair-}" stroke="none"/>)~";
// The whole hood is one filled shape in the cape's colour. It belongs behind the head: the small
// face is then painted on top of it, and what is left around the face looks like the opening.
constexpr const char* kHood =
    R"~(<path d="M74 104q-6-36 8-52q-14-8-22-4q24-22 70-14q58 12 54 70q-2 38-52 42q-52 0-58-42z" fill="{cape}"/>)~"
    R"~(<path d="M78 104q-4-32 9-52l12-6q-16 60 20 96q-36-6-41-38z" fill="{cape-}" stroke="none"/>)~";
// A translucent dark band over the brow, in the front part, so that the face seems to lie inside
// the hood.
constexpr const char* kHoodShadow =
    R"~(<path d="M111 94q6-25 33-25q24 1 30 22q-30-14-63 3z" fill="#1d1424" stroke="none" opacity=".3"/>)~";
// The bare skull cap shared by the open helmets. Each adds its own rim over the lower edge, which
// is left straight at y = 88 for that purpose.
constexpr const char* kDome =
    R"~(<path d="M80 88q0-46 50-46t50 46z" fill="{metal}"/>)~"
    R"~(<path d="M84 84q2-28 22-37q-8 16-6 37z" fill="{metal-}" stroke="none"/>)~"
    R"~(<path d="M138 48q24 4 32 24q-14-14-32-17z" fill="#fff" stroke="none" opacity=".6"/>)~";
// The length of hair behind the shoulders. It is paired with the fringe below in front; used
// without it, the top of the head would be bald.
constexpr const char* kLongHairBack =
    R"~(<path d="M86 70q-26 40-20 106q24 8 46-2l4-96z" fill="{hair}"/>)~"
    R"~(<path d="M84 84q-14 40-10 88l10 2q-6-50 4-88z" fill="{hair-}" stroke="none"/>)~";
// Hair over the forehead alone, for headgear that comes with long hair behind or covers the crown
// of the head.
constexpr const char* kFringe =
    R"~(<path d="M82 96q-2-50 48-50t48 46q-14-18-36-22q-6 14-28 18q-20 4-32 8z" fill="{hair}"/>)~";

// Gives the three pieces of a hat. As with the bodies, the table keeps pointers into static
// strings, which are built once in the order written. Some are made from earlier ones, such as the
// hachimaki from the topknot and the topknot from the short hair, so a string has to be declared
// above those that use it.
const HatArt& HatOf(Hat h) {
    static const std::string shortHair = kShortHair;
    static const std::string topknot = shortHair + R"~(<path d="M118 50q-4-20 14-22q18 2 12 22z" fill="{hair}"/>)~";
    static const std::string hoodBehind = kHood;
    // The hood with a peak added on top. Its front darkens the upper half of the opening more
    // strongly than the plain hood does.
    static const std::string cowlBehind =
        std::string(kHood) + R"~(<path d="M110 40q16-30 46-28q-14 10-12 30z" fill="{cape}"/>)~";
    static const std::string cowlFront =
        R"~(<path d="M108 104q0-36 36-38q34 2 33 38q-16-18-35-18q-18 0-34 18z" fill="#1d1424" stroke="none" opacity=".5"/>)~";
    // The horns come before the dome, which covers their roots. The rivets are strokes a tenth of
    // a unit long; such a stroke shows as a dot only where the surrounding SVG gives its lines
    // round caps.
    static const std::string hornedHelm =
        std::string(
            R"~(<path d="M92 66q-34-2-32-44q12 22 40 22z" fill="#f6ecd5"/><path d="M166 62q30-4 28-42q-10 22-36 22z" fill="#d7ccbe"/>)~") +
        R"~(<path d="M79 84q0-48 51-48t51 46z" fill="{metal}"/><path d="M83 80q2-28 22-37q-8 16-6 37z" fill="{metal-}" stroke="none"/>)~"
        R"~(<path d="M138 44q24 4 32 24q-14-14-32-17z" fill="#fff" stroke="none" opacity=".6"/>)~"
        R"~(<path d="M76 76h108v13H76z" fill="{trim}"/>)~"
        R"~(<path d="M90 82.5h.1M116 82.5h.1M144 82.5h.1M170 82.5h.1" stroke="#1d1424" stroke-width="5"/>)~";
    // Covers the head down to the chin, so the face below is still drawn but can't be seen, and
    // the dark slit at y = 98 to 107 takes the place of the eyes. The single dots beside the slit
    // are breathing holes.
    static const std::string greatHelm =
        R"~(<path d="M118 44q-8-34 38-42q-16 16-18 40z" fill="{trim}"/>)~"
        R"~(<path d="M82 62q0-22 48-22t48 22v58q0 22-48 22t-48-22z" fill="{metal}"/>)~"
        R"~(<path d="M86 64q4-16 20-20q-8 30-4 94q-16-6-16-22z" fill="{metal-}" stroke="none"/>)~"
        R"~(<path d="M144 48q20 4 26 18q-12-8-26-10z" fill="#fff" stroke="none" opacity=".55"/>)~"
        R"~(<path d="M116 98h62v9h-62z" fill="#1d1424" stroke="none"/>)~"
        R"~(<path d="M150 108v30M160 116h.1M168 116h.1M160 124h.1M168 124h.1" fill="none" stroke="#1d1424" stroke-width="3.5"/>)~";
    // Dome, rim, then a bar down over the nose. The bar is a limb with narrow strokes, 11 and 6,
    // so its outline is 2.5 units wide, finer than an arm's.
    static const std::string nasalHelm = std::string(kDome) + R"~(<path d="M78 82h104v10H78z" fill="{metal-}"/>)~" +
                                         Limb("M148 88v26", "{metal}", 11, 6);
    // The plume takes the cape's colour and lies under the dome. The last piece is a cheek guard
    // that hangs over the side of the face.
    static const std::string plumeHelm =
        R"~(<path d="M126 44q-30-30-72-18q18 4 26 14q-18 0-30 14q28-8 56 4z" fill="{cape}"/>)~" + std::string(kDome) +
        R"~(<path d="M78 82h104v10H78z" fill="{trim}"/>)~"
        R"~(<path d="M84 90v32q8 8 18 6v-38z" fill="{metal}"/>)~";
    static const std::string wingedHelm =
        std::string(
            R"~(<path d="M88 72q-34-22-50-4q12 2 18 8q-16 2-20 14q14-2 24 2q-12 4-12 14q22-12 42-18z" fill="#f6ecd5"/>)~"
            R"~(<path d="M70 80q-12 6-18 14" fill="none" stroke="#c9c0b8" stroke-width="3"/>)~") +
        kDome +
        R"~(<path d="M78 82h104v10H78z" fill="{trim}"/>)" R"(<path d="M128 44l6-8 6 8" fill="none" stroke="{trim}" stroke-width="4"/>)~";
    // One closed shape of metal with a dark T laid over it for the eyes and the mouth. Like the
    // great helm it hides the face.
    static const std::string barbute =
        R"~(<path d="M82 58q0-22 48-22t48 22v64q0 20-48 20t-48-20z" fill="{metal}"/>)~"
        R"~(<path d="M86 60q4-16 20-20q-8 30-4 98q-16-6-16-22z" fill="{metal-}" stroke="none"/>)~"
        R"~(<path d="M124 90h50v13h-14v30h-22v-30h-14z" fill="#1d1424" stroke="none"/>)~"
        R"~(<path d="M130 36v-8" fill="none" stroke="{metal}" stroke-width="8"/>)~"
        R"~(<path d="M144 46q20 4 26 18q-12-8-26-10z" fill="#fff" stroke="none" opacity=".55"/>)~";
    // The neck guard hangs down behind the shoulder and so is in the back piece, separate from the
    // dome and the crest.
    static const std::string kabutoBack =
        R"~(<path d="M80 84q-16 22-10 50q16-2 30-12l-2-36z" fill="{metal}"/>)~"
        R"~(<path d="M78 100l16-4M76 114l20-6" fill="none" stroke="{trim}" stroke-width="3"/>)~";
    static const std::string kabuto =
        std::string(kDome) + R"~(<path d="M68 90q62-16 124 0l-8 10q-54-10-108 0z" fill="{metal-}"/>)~"
                             R"~(<path d="M130 56q-30-16-36-50q18 16 36 36q18-20 36-36q-6 34-36 50z" fill="{trim}"/>)~"
                             R"~(<ellipse cx="130" cy="64" rx="7" ry="7" fill="{trim}" stroke-width="3"/>)~";
    static const std::string jingasa =
        R"~(<path d="M30 88q100-76 200 0q-100 18-200 0z" fill="#cfae6a"/>)~"
        R"~(<path d="M34 88q96-70 192 0" fill="none" stroke="#a8884a" stroke-width="0"/>)~"
        R"~(<path d="M80 76l50-30 50 30M100 66l30 24 30-24" fill="none" stroke="#a8884a" stroke-width="3"/>)~"
        R"~(<path d="M96 94q34 56 68 0" fill="none" stroke="#1d1424" stroke-width="2.5"/>)~";
    // Crown, band, brim, in that order: the brim is painted last and in the highlight of the
    // cloth, so it covers the lower ends of the other two. The sage's hat is built up in the same
    // way.
    static const std::string wizardHat =
        R"~(<path d="M92 72q14-44 6-58q-14-2-26 8q10-26 42-16q30 14 52 64z" fill="{cloth}"/>)~"
        R"~(<path d="M96 68q12-36 6-55l8-1q10 26 2 56z" fill="{cloth-}" stroke="none"/>)~"
        R"~(<path d="M94 58q34 8 66-2l6 14q-38 12-76 2z" fill="{trim}" stroke-width="3.5"/>)~"
        R"~(<path d="M54 84q18-18 38-14q38 10 74-2q24-2 40 12q-70 22-152 4z" fill="{cloth+}"/>)~";
    static const std::string sageHat =
        R"~(<path d="M94 74l26-72q8-8 14 0l34 70z" fill="{cloth}"/>)~"
        R"~(<path d="M100 70l22-64 6 2-16 64z" fill="{cloth-}" stroke="none"/>)~"
        R"~(<path d="M136 40q-12 8 0 20q-18-2-16-11t16-9z" fill="{trim}" stroke-width="3"/>)~"
        R"~(<path d="M146 26l2 5 5 1-4 3 1 5-4-3-4 3 1-5-4-3 5-1z" fill="{trim}" stroke="none"/>)~"
        R"~(<path d="M96 62q36 8 70-2l4 12q-40 12-78 2z" fill="{trim}" stroke-width="3.5"/>)~"
        R"~(<path d="M46 86q84-28 168 0q-84 18-168 0z" fill="{cloth+}"/>)~";
    static const std::string witchBack = kLongHairBack;
    // The fringe comes first so that the hat sits on the hair. The long hair that belongs to it is
    // in the back piece.
    static const std::string witchHat =
        std::string(kFringe) + R"~(<path d="M92 72q6-38 28-54q12-10 6-24q30 12 20 42q-4 16 20 36z" fill="{cloth2}"/>)~"
                               R"~(<path d="M98 68q6-30 22-46l4 4q-12 18-16 42z" fill="{cloth2-}" stroke="none"/>)~"
                               R"~(<path d="M94 62q36 8 70-2l4 12q-40 10-78 2z" fill="{trim}" stroke-width="3.5"/>)~"
                               R"~(<path d="M38 84q24-18 52-12q40 8 80 0q28-6 52 12q-92 20-184 0z" fill="{cloth2}"/>)~";
    static const std::string crown = shortHair +
                                     R"~(<path d="M94 66l6-30 14 14 16-22 16 22 14-14 6 30z" fill="{trim}"/>)~"
                                     R"~(<ellipse cx="130" cy="54" rx="4" ry="4" fill="{glow}" stroke-width="2.5"/>)~";
    static const std::string tiara = std::string(kFringe) +
                                     R"~(<path d="M100 60q30-16 60 0l-5 8q-25-10-50 0z" fill="{trim}"/>)~"
                                     R"~(<path d="M130 38l8 12-8 10-8-10z" fill="{glow}" stroke-width="3"/>)~";
    static const std::string tricorn =
        R"~(<path d="M84 84q-4 20 4 36" fill="none" stroke="{hair}" stroke-width="9"/>)~"
        R"~(<path d="M62 80q14-42 68-42t68 42q-20-10-40-2q-28-14-56 0q-20-8-40 2z" fill="{cloth2}"/>)~"
        R"~(<path d="M62 80q14-42 68-42t68 42" fill="none" stroke="{trim}" stroke-width="3"/>)~";
    static const std::string featherCap = shortHair +
                                          R"~(<path d="M78 80q6-40 56-40q36 2 48 28q-56-10-104 12z" fill="{cloth2}"/>)~"
                                          R"~(<path d="M96 50q-24-40-66-36q22 10 58 44z" fill="{trim}"/>)~";
    static const std::string bandana =
        R"~(<path d="M84 76q-22 0-32 14q14 2 32-6zM86 80q-14 12-16 28q12-8 20-22z" fill="{cloth2}"/>)~"
        R"~(<path d="M80 84q0-44 50-44t50 42q-50-10-100 2z" fill="{cloth2}"/>)~"
        R"~(<path d="M110 56h.1M132 50h.1M154 58h.1M122 68h.1M146 68h.1" stroke="#fff" stroke-width="5" opacity=".6"/>)~";
    // Starts from the topknot, so the knot and the short hair come along. The band and its loose
    // ends are a fixed off-white, with a disc in the trim colour at the front.
    static const std::string hachimaki = topknot +
                                         R"~(<path d="M84 82q-22 6-30 20q14 0 30-10z" fill="#f6ecd5"/>)~"
                                         R"~(<path d="M82 78q48-12 96-4l-1 12q-48-8-95 4z" fill="#f6ecd5"/>)~"
                                         R"~(<ellipse cx="162" cy="78" rx="5" ry="5" fill="{trim}" stroke="none"/>)~";
    static const std::string wolfBack = R"~(<path d="M84 92q-24 40-12 86l32-22z" fill="{hair}"/>)~";
    // The pelt uses the look's hair colour, so the wearer's own hair is not shown apart from it.
    // The beast's snout juts out to the right above the face, and the zigzag near y = 96 is its
    // row of teeth along the brow.
    static const std::string wolfPelt =
        R"~(<path d="M88 66l-4-42 28 24zM140 52l18-32 12 38z" fill="{hair}"/>)~"
        R"~(<path d="M94 58l-2-22 14 12zM148 48l10-18 4 20z" fill="#c9766a" stroke="none"/>)~"
        R"~(<path d="M74 98q-6-56 56-58q40 0 58 30l28 6q10 8 4 18l-32 6q-28-8-58-8q-32 2-56 6z" fill="{hair}"/>)~"
        R"~(<path d="M78 96q-2-34 22-48q-8 18-6 46z" fill="{hair-}" stroke="none"/>)~"
        R"~(<path d="M172 74l32 6q8 6 4 14l-36 4z" fill="{hair+}" stroke="none"/>)~"
        R"~(<ellipse cx="212" cy="82" rx="6" ry="5" fill="#1d1424" stroke="none"/>)~"
        R"~(<path d="M156 64l16 4-13 7z" fill="#ffd54a" stroke-width="2.5"/>)~"
        R"~(<path d="M160 96l4 8 4-8 4 8 4-8 4 8 4-8" fill="#fff" stroke-width="2"/>)~";
    // Builds the fan once, through a lambda that is called on the spot. Each feather is drawn
    // standing straight up from (126, 86) and then turned about that point.
    static const std::string bonnetBack = [] {
        std::string s;
        // Six feathers, 18 degrees apart. At -82 the tip swings from (126, 14) to about (55, 76),
        // almost level behind the head; at 8 it leans slightly forward.
        for (int a : {-82, -64, -46, -28, -10, 8}) {
            s += "<g transform=\"rotate(" + std::to_string(a) +
                 " 126 86)\">"
                 R"~(<path d="M126 86l-7-72q7-10 14 0z" fill="#f6ecd5"/>)~"
                 R"~(<path d="M119 24q7-12 14 0l-1 12h-12z" fill="{glow}" stroke="none"/></g>)~";
        }
        return s;
    }();
    static const std::string bonnet =
        R"~(<path d="M86 96q-8 30 0 62" fill="none" stroke="#1d1424" stroke-width="14"/>)~"
        R"~(<path d="M86 96q-8 30 0 62" fill="none" stroke="{hair}" stroke-width="8"/>)~"
        R"~(<path d="M82 80q48-12 96-4l-1 12q-48-8-95 4z" fill="{cloth2}"/>)~"
        R"~(<path d="M100 80h.1M116 78h.1M132 77h.1M148 77h.1M164 78h.1" stroke="{glow}" stroke-width="6"/>)~";
    // Each antler is a single path with several strokes, so one limb outlines all its tines
    // together. The second, on the far side, is a little darker. They stand behind the head, and
    // the skull cap in front covers their roots.
    static const std::string antlersBehind =
        Limb("M102 60q-16-24-34-34M88 44q-14-2-24 6M112 54q-6-20 2-40", "#e9d8b8", 12, 6) +
        Limb("M156 56q14-24 32-32M170 40q14-4 24 4M148 52q4-22-4-40", "#d8c8a8", 12, 6);
    static const std::string antlers =
        R"~(<path d="M84 82q0-40 46-40t46 40q-46-12-92 0z" fill="#e9e3cf"/>)~"
        R"~(<ellipse cx="118" cy="66" rx="6" ry="5" fill="#1d1424" stroke="none"/><ellipse cx="146" cy="66" rx="6" ry="5" fill="#1d1424" stroke="none"/>)~";
    static const std::string ponyBack =
        R"~(<path d="M88 66q-34-6-42 30q-6 30 8 52q4-30 22-44q4-20 12-38z" fill="{hair}"/>)~";
    // The goggles rest on the brow at y = 68, well above the eyes at 104, so they go with any
    // face. The strap is drawn before the lenses, which cover its middle.
    static const std::string goggles =
        shortHair +
        R"~(<path d="M82 74q48-14 96 0" fill="none" stroke="#1d1424" stroke-width="10"/>)~"
        R"~(<path d="M82 74q48-14 96 0" fill="none" stroke="{leather}" stroke-width="5"/>)~"
        R"~(<ellipse cx="116" cy="68" rx="11" ry="10" fill="{metal}"/><ellipse cx="148" cy="67" rx="11" ry="10" fill="{metal}"/>)~"
        R"~(<ellipse cx="116" cy="68" rx="6" ry="5.5" fill="{glow}" stroke-width="2.5"/><ellipse cx="148" cy="67" rx="6" ry="5.5" fill="{glow}" stroke-width="2.5"/>)~";
    // A faint disc and twelve rays, one every 30 degrees about (130, 74). A ray starts 64 units
    // from that centre, just outside the disc's radius of 62, and its tip lies 82 away.
    static const std::string sunBehind = [] {
        std::string s = R"~(<ellipse cx="130" cy="74" rx="62" ry="62" fill="{glow}" stroke="none" opacity=".25"/>)~";
        for (int a = 0; a < 360; a += 30)
            s += "<g transform=\"rotate(" + std::to_string(a) +
                 " 130 74)\">"
                 R"~(<path d="M124 10l6-18 6 18z" fill="{trim}" stroke-width="3"/></g>)~";
        return s;
    }();
    static const std::string sunHelm = std::string(kDome) +
                                       R"~(<path d="M78 82h104v10H78z" fill="{trim}"/>)~"
                                       R"~(<ellipse cx="130" cy="60" rx="9" ry="9" fill="{glow}" stroke-width="3"/>)~"
                                       R"~(<path d="M84 90v30q8 8 18 6v-36z" fill="{metal}"/>)~";
    static const std::string potHelm = R"~(<path d="M86 78q0-38 44-38t44 38z" fill="{metal}"/>)~"
                                       R"~(<path d="M90 74q2-22 18-30q-6 14-6 30z" fill="{metal-}" stroke="none"/>)~"
                                       R"~(<path d="M80 74h100v10H80z" fill="{metal-}"/>)~";
    static const std::string wideHat =
        R"~(<path d="M46 84q84-22 168 0q-84 14-168 0z" fill="{cloth2}"/>)~"
        R"~(<path d="M92 80q0-34 38-34t38 34z" fill="{cloth2}"/>)~"
        R"~(<path d="M92 74q38 6 76 0" fill="none" stroke="{leather}" stroke-width="6"/>)~"
        R"~(<path d="M130 56q-9 2-9 10t9 8 9-8-9-10z" fill="#f6ecd5" stroke-width="3"/>)~";
    static const std::string kettleHat = R"~(<path d="M58 86q72-20 144 0l-6 9q-66-12-132 0z" fill="{metal}"/>)~"
                                         R"~(<path d="M90 84q0-38 40-38t40 38z" fill="{metal}"/>)~"
                                         R"~(<path d="M94 80q2-22 18-30q-6 14-6 30z" fill="{metal-}" stroke="none"/>)~";
    // The torn lower edge makes the hair look like flame, and the narrow strip of glow runs along
    // its outer side. The front piece repeats both colours over the fringe.
    static const std::string flameBack =
        R"~(<path d="M86 68q-32 40-24 112l12-10 8 14 10-12 10 12 6-16q-2-50 4-98z" fill="{hair}"/>)~"
        R"~(<path d="M84 96q-12 30-8 62l8-6q-4-30 6-56z" fill="{glow}" stroke="none"/>)~";
    static const std::string flameHair =
        std::string(kFringe) +
        R"~(<path d="M94 60q-8-28 12-38q-2 16 8 20q0-24 18-32q-4 20 10 28q8-18 26-16q-12 12-4 28z" fill="{hair}"/>)~"
        R"~(<path d="M110 50q0-12 6-16q0 10 8 14q2-12 10-18q-2 12 6 18z" fill="{glow}" stroke="none"/>)~";
    static const std::string scholarCap = shortHair +
                                          R"~(<path d="M84 66q0-24 46-24t46 24q-46 10-92 0z" fill="{cloth2}"/>)~"
                                          R"~(<path d="M70 52l60-16 60 16-60 16z" fill="{cloth2}"/>)~"
                                          R"~(<path d="M188 54v26" fill="none" stroke="{trim}" stroke-width="4"/>)~";
    static const std::string wildHair =
        R"~(<path d="M80 94q-8-28 8-44l-10-14 20 4 4-16 16 10 14-14 10 16 18-8-2 18q20 10 22 36q-22-22-50-22q-30 0-60 34z" fill="{hair}"/>)~"
        R"~(<path d="M86 86q-2-20 10-30q-4 14 0 24z" fill="{hair-}" stroke="none"/>)~";
    // No hair at all: a single light stroke puts a shine on the bare skin.
    static const std::string bald =
        R"~(<path d="M110 62q16-9 32-4" fill="none" stroke="#fff" stroke-width="5" opacity=".55"/>)~";

    // One row for each hat, giving back, behind and front, in the order of Hat's enumerators
    // because the hat's number is the index. Hood, for example, is row 7. A row left out at the
    // end would still compile and leave null pointers, so the size, the rows and the enum have to
    // change together.
    static const std::array<HatArt, 36> kHats{{
        {"", "", ""},                                  // None
        {"", "", kShortHair},                          // ShortHair
        {"", "", wildHair.c_str()},                    // WildHair
        {kLongHairBack, "", kFringe},                  // LongHair
        {ponyBack.c_str(), "", kShortHair},            // Ponytail
        {"", "", topknot.c_str()},                     // Topknot
        {"", "", bald.c_str()},                        // Bald
        {"", hoodBehind.c_str(), kHoodShadow},         // Hood
        {"", cowlBehind.c_str(), cowlFront.c_str()},   // Cowl
        {"", "", hornedHelm.c_str()},                  // HornedHelm
        {"", "", greatHelm.c_str()},                   // GreatHelm
        {"", "", nasalHelm.c_str()},                   // NasalHelm
        {"", "", plumeHelm.c_str()},                   // PlumeHelm
        {"", "", wingedHelm.c_str()},                  // WingedHelm
        {"", "", barbute.c_str()},                     // Barbute
        {kabutoBack.c_str(), "", kabuto.c_str()},      // Kabuto
        {"", "", jingasa.c_str()},                     // Jingasa
        {"", "", wizardHat.c_str()},                   // WizardHat
        {"", "", sageHat.c_str()},                     // SageHat
        {witchBack.c_str(), "", witchHat.c_str()},     // WitchHat
        {"", "", crown.c_str()},                       // Crown
        {kLongHairBack, "", tiara.c_str()},            // Tiara
        {"", "", tricorn.c_str()},                     // Tricorn
        {"", "", featherCap.c_str()},                  // FeatherCap
        {"", "", bandana.c_str()},                     // Bandana
        {"", "", hachimaki.c_str()},                   // Hachimaki
        {wolfBack.c_str(), "", wolfPelt.c_str()},      // WolfPelt
        {bonnetBack.c_str(), "", bonnet.c_str()},      // WarBonnet
        {"", antlersBehind.c_str(), antlers.c_str()},  // Antlers
        {ponyBack.c_str(), "", goggles.c_str()},       // Goggles
        {"", sunBehind.c_str(), sunHelm.c_str()},      // SunHelm
        {"", "", potHelm.c_str()},                     // PotHelm
        {"", "", wideHat.c_str()},                     // WideHat
        {"", "", kettleHat.c_str()},                   // KettleHat
        {flameBack.c_str(), "", flameHair.c_str()},    // FlameHair
        {"", "", scholarCap.c_str()},                  // ScholarCap
    }};
    // Stops the build when a hat is added or removed before ScholarCap in the enum without a
    // matching change here. It does not see two rows that have changed places.
    static_assert(static_cast<int>(Hat::ScholarCap) == 35);
    return kHats[static_cast<int>(h)];
}

// Weapons are drawn with the grip at the origin, pointing up, then placed in the far hand.
enum class Pose { Grip, Reach, High };
// A weapon in its own coordinates. Compose appends to a copy of the art, turns it by the angle and
// sets it down where the pose puts the hand, so a weapon says nothing about the figure's
// measurements.
struct WeaponArt {
    // Its number picks both the path of the far arm and the place of the hand in Compose, so the
    // enumerators and those two tables have to keep the same order.
    Pose pose;
    // Degrees clockwise from upright. Positive values lean the weapon forward, to the right; the
    // broom's -28 leans the shaft back and so brings the bristles at its lower end forward.
    double angle;
    // Held as a string, not a pointer, because many weapons are put together from Limb's results.
    std::string art;
};

// A function because the weapon hand and the off-hand both use it, at different angles. The hilt
// runs from y = -10 to 4, across the origin, so the hand drawn there covers it. The blade ends at
// -76.
std::string SwordArt() {
    return R"~(<path d="M-7 -16v-44l7-16 7 16v44z" fill="{metal}"/><path d="M0 -68l4 9v41h-4z" fill="{metal-}" stroke="none"/>)~"
           R"~(<path d="M-16 -18h32v8h-32z" fill="{trim}" stroke-width="3.5"/><path d="M-4 -10h8v14h-8z" fill="{leather}" stroke-width="3"/>)~";
}
// Laid out like the sword but with its tip at -52, which leaves it short enough to hang from the
// near hand above the ground.
std::string DaggerArt() {
    return R"~(<path d="M-5 -12v-30l5-10 5 10v30z" fill="{metal}"/><path d="M0 -48l3 6v28h-3z" fill="{metal-}" stroke="none"/>)~"
           R"~(<path d="M-11 -14h22v6h-22z" fill="{trim}" stroke-width="3"/><path d="M-3 -8h6v12h-6z" fill="{leather}" stroke-width="3"/>)~";
}
std::string ThrowingAxeArt() {
    return Limb("M0 14V-40", "{leather}", 12, 5) +
           R"~(<path d="M2 -40q14-2 20-14q16 22 2 46q-8-12-22-14z" fill="{metal}"/>)~";
}
// The flame stands just above the origin, and the scale works from the origin too, so a smaller
// flame still rests on the hand. It is drawn at full size as a weapon and at 0.7 in the near hand.
// The group opened here is closed at the end of the last literal.
std::string FlameArt(double s) {
    std::ostringstream o;
    o << "<g transform=\"scale(" << s << ")\">"
      << R"~(<ellipse cx="0" cy="-30" rx="30" ry="30" fill="{glow}" stroke="none" opacity=".25"/>)~"
         R"~(<path d="M0 -66q-26 28-18 48q6 14 18 14t18-14q6-20-18-48z" fill="{glow}"/>)~"
         R"~(<path d="M0 -40q-12 16-9 26q3 6 9 6t9-6q3-10-9-26z" fill="#fff6c0" stroke="none"/></g>)~";
    return o.str();
}

// Returns a row of a table that is built on the first call and shared from then on. Callers get a
// const reference and have to copy the art before they add to it.
const WeaponArt& WeaponOf(Weapon w) {
    // The rows follow Weapon's enumerators. Three have empty art: None; Book, which is drawn as an
    // off-hand; and Claws, which Compose draws on top of the hand. Pieces with a fixed glow put
    // their translucent discs first, so the shaft and the stone lie over them.
    static const std::array<WeaponArt, 34> kWeapons{{
        {Pose::Grip, 0, ""},           // None
        {Pose::Grip, 38, SwordArt()},  // Sword
        {Pose::Grip, 28,               // Greatsword
         R"~(<path d="M-10 -18v-92l10-18 10 18v92z" fill="{metal}"/><path d="M0 -116l5 10v86h-5z" fill="{metal-}" stroke="none"/>)~"
         R"~(<path d="M-24 -22h48v9h-48z" fill="{trim}" stroke-width="3.5"/><path d="M-5 -13h10v24h-10z" fill="{leather}" stroke-width="3"/>)~"
         R"~(<ellipse cx="0" cy="16" rx="6" ry="6" fill="{trim}" stroke-width="3"/>)~"},
        {Pose::Grip, 16,  // Axe
         Limb("M0 38V-88", "{leather}", 16, 7) +
             R"~(<path d="M4 -84q20-4 30-22q24 32 4 72q-12-18-34-22z" fill="{metal}"/>)~"
             R"~(<path d="M34 -100q16 26 4 54q2-28-4-54z" fill="#fff" stroke="none" opacity=".9"/>)~"},
        {Pose::Grip, 12,  // GreatAxe
         Limb("M0 50V-112", "{leather}", 18, 8) +
             R"~(<path d="M4 -106q26-4 36-26q30 40 4 84q-14-20-40-24z" fill="{metal}"/>)~"
             R"~(<path d="M-4 -106q-26-4-36-26q-30 40-4 84q14-20 40-24z" fill="{metal-}"/>)~"
             R"~(<path d="M40 -124q18 30 4 66q2-36-4-66z" fill="#fff" stroke="none" opacity=".8"/>)~"},
        {Pose::Grip, 22,  // Hammer
         Limb("M0 30V-70", "{leather}", 16, 7) +
             R"~(<path d="M-26 -98h52v34h-52z" fill="{metal}"/><path d="M-26 -98h12v34h-12z" fill="{metal-}" stroke="none"/>)~"
             R"~(<path d="M-8 -98v34M8 -98v34" fill="none" stroke="{trim}" stroke-width="4"/>)~"},
        {Pose::Grip, 28,  // Mace
         Limb("M0 20V-50", "{leather}", 14, 6) +
             R"~(<path d="M-6 -78l6-18 6 18zM14 -72l18-2-12 14zM-14 -72l-18-2 12 14z" fill="{metal-}"/>)~"
             R"~(<ellipse cx="0" cy="-64" rx="16" ry="16" fill="{metal}"/><ellipse cx="-4" cy="-70" rx="5" ry="4" fill="#fff" stroke="none" opacity=".6"/>)~"},
        {Pose::Grip, 24,  // Club
         R"~(<path d="M-6 14l-10-86q16-26 32 0l-10 86z" fill="{leather}"/><path d="M-12 -70q6-12 14-14l-6 90h-4z" fill="{leather-}" stroke="none"/>)~"
         R"~(<path d="M-2 -40q6 4 10 0M-4 -20q5 3 9 0" fill="none" stroke="{leather-}" stroke-width="3"/>)~"},
        {Pose::Grip, 28,  // SpikedClub
         R"~(<path d="M-5 16l-10-88q15-22 30 0l-10 88z" fill="{leather}"/>)~"
         R"~(<path d="M-14 -66l-13 5 13 6zM14 -62l13 5-13 6zM-11 -42l-12 5 12 6z" fill="#dbe4ee" stroke-width="3"/>)~"},
        {Pose::Grip, 8,  // Spear
         Limb("M0 48V-120", "{leather}", 12, 5) +
             R"~(<path d="M-9 -116l9-32 9 32-9 8z" fill="{metal}"/>)~"
             R"~(<path d="M-5 -112h10v7h-10z" fill="{trim}" stroke-width="3"/>)~"
             R"~(<path d="M0 -106q-14 8-12 24" fill="none" stroke="{cape}" stroke-width="5"/>)~"},
        {Pose::Reach, 0,  // Bow
         R"~(<path d="M-21 -63V63" fill="none" stroke="#f6ecd5" stroke-width="2"/>)~" +
             Limb("M-21 -63q46 62 0 126", "{leather}", 15, 6)},
        {Pose::Reach, 0,  // Yumi
         R"~(<path d="M-18 -128V52" fill="none" stroke="#f6ecd5" stroke-width="2"/>)~" +
             Limb("M-18 -128q30 40 22 110q-4 40-22 70", "{leather}", 14, 5) +
             R"~(<path d="M-6 -10h10v16h-10z" fill="{trim}" stroke-width="3"/>)~"},
        {Pose::Reach, -8,  // Crossbow
         R"~(<g transform="scale(1.35)"><path d="M-24 0l-10 22h12l8-16z" fill="{leather-}"/><path d="M-24 -5h70v11h-70z" fill="{leather}"/>)~" +
             Limb("M40 -34q-10 34 0 68", "{metal}", 11, 5) +
             R"~(<path d="M40 -34L24 0l16 34" fill="none" stroke="#f6ecd5" stroke-width="2"/><path d="M18 -2h44" fill="none" stroke="#1d1424" stroke-width="3"/>)~"
             R"~(<path d="M60 -2l8-4v8z" fill="{metal}" stroke-width="2"/></g>)~"},
        {Pose::High, 0,  // Blowpipe
         Limb("M-44 -4L70 -14", "{leather}", 13, 6) +
             R"~(<path d="M-10 -7v-2M30 -11v-2" fill="none" stroke="{trim}" stroke-width="8"/>)~"},
        {Pose::Grip, 0,  // Staff
         R"~(<ellipse cx="13" cy="-92" rx="36" ry="36" fill="{glow}" stroke="none" opacity=".18"/>)~"
         R"~(<ellipse cx="13" cy="-92" rx="26" ry="26" fill="{glow}" stroke="none" opacity=".25"/>)~" +
             Limb("M-9 70L9 -68q-14-6-12-22M9 -68q18-4 20-20", "{leather}", 15, 6) +
             R"~(<path d="M13 -114l13 22-13 18-13-18z" fill="{glow}" stroke-width="3.5"/>)~"
             R"~(<path d="M13 -108l-8 16 8 2z" fill="#fff" stroke="none" opacity=".8"/>)~"},
        {Pose::Grip, 30,  // Wand
         R"~(<ellipse cx="0" cy="-60" rx="18" ry="18" fill="{glow}" stroke="none" opacity=".3"/>)~" +
             Limb("M0 8V-46", "{leather}", 10, 5) +
             R"~(<path d="M0 -74l4 9 10 1-8 6 3 10-9-6-9 6 3-10-8-6 10-1z" fill="{glow}" stroke-width="3"/>)~"},
        {Pose::Grip, 50, DaggerArt()},  // Dagger
        {Pose::Grip, 24,                // Katana
         R"~(<path d="M-3 -16q-2-60 18-118q-6 60-8 118z" fill="{metal}"/><path d="M12 -124q-4 50-4 104h-3q0-56 7-104z" fill="#fff" stroke="none" opacity=".6"/>)~"
         R"~(<ellipse cx="2" cy="-14" rx="11" ry="4.5" fill="{trim}" stroke-width="3"/><path d="M-3 -10h10v30h-10z" fill="{cloth2}" stroke-width="3"/>)~"},
        {Pose::Grip, 6,  // Scythe
         Limb("M0 70V-120", "{leather}", 14, 6) +
             R"~(<path d="M0 -116q64-22 106 34q-48-22-106-18z" fill="{metal}"/>)~"
             R"~(<path d="M8 -108q50-10 86 22q-40-14-86-12z" fill="{metal-}" stroke="none"/>)~"
             R"~(<path d="M-6 -114h12v10h-12z" fill="{trim}" stroke-width="3"/>)~"},
        {Pose::High, -8,  // Cannon
         R"~(<rect x="-96" y="-24" width="164" height="40" rx="10" fill="{metal}"/>)~"
         R"~(<rect x="62" y="-32" width="22" height="56" rx="6" fill="{metal-}"/>)~"
         R"~(<path d="M-50 -24v40M14 -24v40M50 -24v40" fill="none" stroke="{trim}" stroke-width="6"/>)~"
         R"~(<path d="M-86 -14h140" fill="none" stroke="#fff" stroke-width="5" opacity=".35"/>)~"
         R"~(<ellipse cx="84" cy="-4" rx="4" ry="14" fill="#1d1424" stroke="none"/>)~"
         R"~(<ellipse cx="-96" cy="-4" rx="14" ry="14" fill="{metal-}"/>)~"},
        {Pose::Reach, -6,  // Blunderbuss
         R"~(<path d="M-6 -8l-40 10v16l40-6z" fill="{leather}"/><path d="M-6 -7h54l18-12v38l-18-12h-54z" fill="{metal}"/>)~"
         R"~(<path d="M10 -2h30" fill="none" stroke="#fff" stroke-width="3" opacity=".4"/>)~"},
        {Pose::Reach, -4,  // Rifle
         R"~(<path d="M-10 -8l-44 8 4 16 40-8z" fill="{leather}"/><path d="M-10 -5h118v8h-118z" fill="{metal}"/>)~"
         R"~(<path d="M10 -19h40v9h-40z" fill="{metal-}"/><path d="M104 -8h8v14h-8z" fill="{metal-}" stroke-width="3"/>)~"},
        {Pose::Grip, 0,  // Whip
         R"~(<path d="M-4 -8h8v22h-8z" fill="{leather}" stroke-width="3"/>)~" +
             Limb("M0 -8q34-40 12-80q-14-30 32-58", "#e9e3cf", 11, 5) +
             R"~(<path d="M14 -40h10M10 -70h10M26 -112h10" fill="none" stroke="#1d1424" stroke-width="3"/>)~"},
        {Pose::Grip, 0, ""},           // Book: held as the off-hand
        {Pose::High, 0, FlameArt(1)},  // Flame
        {Pose::Grip, 14,               // Scepter
         R"~(<ellipse cx="0" cy="-72" rx="22" ry="22" fill="{glow}" stroke="none" opacity=".35"/>)~" +
             Limb("M0 30V-60", "{trim}", 11, 6) +
             R"~(<ellipse cx="0" cy="-70" rx="11" ry="11" fill="{glow}" stroke-width="3.5"/>)~"
             R"~(<path d="M-13 -76l-3-14 10 6 6-12 6 12 10-6-3 14z" fill="{trim}" stroke-width="3"/>)~"},
        {Pose::Grip, 4,  // RingStaff
         Limb("M0 70V-96", "{leather}", 13, 6) + Limb("M0 -96q-20-2-20-22t20-20 20 20-20 22z", "{metal}", 9, 4) +
             R"~(<ellipse cx="-20" cy="-106" rx="5" ry="5" fill="none" stroke="{metal}" stroke-width="3"/><ellipse cx="20" cy="-106" rx="5" ry="5" fill="none" stroke="{metal}" stroke-width="3"/>)~"},
        {Pose::Grip, 0,  // FrostStaff
         R"~(<ellipse cx="6" cy="-104" rx="34" ry="34" fill="{glow}" stroke="none" opacity=".22"/>)~" +
             Limb("M-6 70L6 -76", "{leather}", 14, 6) +
             R"~(<path d="M6 -132l14 24-14 34-14-34z" fill="{glow}" stroke-width="3.5"/>)~"
             R"~(<path d="M-8 -96l-14-8 4 16zM20 -96l14-8-4 16z" fill="{glow+}" stroke-width="3"/>)~"
             R"~(<path d="M6 -124l-6 16 6 4z" fill="#fff" stroke="none" opacity=".8"/>)~"},
        {Pose::Grip, 30, ThrowingAxeArt()},  // ThrowingAxe
        {Pose::Grip, 40,                     // Rapier
         R"~(<path d="M-2.5 -14V-104l2.5-8 2.5 8V-14z" fill="{metal}"/>)~" +
             Limb("M-12 -12q0-14 12-14t12 14", "{trim}", 9, 4) +
             R"~(<path d="M-14 -16h28" fill="none" stroke="{trim}" stroke-width="4"/>)~"},
        {Pose::Grip, 8,  // Trident
         Limb("M0 60V-100", "{metal}", 14, 6) + Limb("M-22 -124q0 26 22 26t22-26M0 -98v-40", "{metal}", 12, 5) +
             R"~(<path d="M-28 -122l6-16 6 16zM-6 -136l6-16 6 16zM16 -122l6-16 6 16z" fill="{metal+}" stroke-width="3"/>)~"},
        {Pose::Grip, 30,  // Sickle
         Limb("M0 14V-24", "{leather}", 12, 5) + R"~(<path d="M0 -22q-4-40 38-50q-26 20-28 50z" fill="{metal}"/>)~"},
        {Pose::Grip, -28,  // Broom
         Limb("M0 80V-96", "{leather}", 12, 5) +
             R"~(<path d="M-14 78l-14 46h56l-14-46z" fill="#c8a060"/>)~"
             R"~(<path d="M-14 88h28" fill="none" stroke="{trim}" stroke-width="5"/>)~"
             R"~(<path d="M-8 100l-4 22M0 100v24M8 100l4 22" fill="none" stroke="#a07a40" stroke-width="3"/>)~"},
        {Pose::Grip, 0, ""},  // Claws: drawn on the hand
    }};
    // Fixes the last enumerator at 33, which together with the array's size of 34 catches a weapon
    // added to the enum alone. It can't tell whether the rows in between are in order.
    static_assert(static_cast<int>(Weapon::Claws) == 33);
    return kWeapons[static_cast<int>(w)];
}

// Three short blades around the origin, pointing right, each stroked in ink at 8 and then in bone
// at 4. Compose adds them unturned to the far hand, and OffHandArt turns them by 80 degrees for
// the near one.
constexpr const char* kClaws =
    R"~(<path d="M6 -6l14-8M8 2l16-2M6 9l13 7" fill="none" stroke="#1d1424" stroke-width="8"/>)~"
    R"~(<path d="M6 -6l14-8M8 2l16-2M6 9l13 7" fill="none" stroke="#f6ecd5" stroke-width="4"/>)~";

// Off-hands, held in the near hand at (96, 184).
std::string OffHandArt(OffHand o) {
    // Unlike the weapons, most of these are drawn straight in the design frame, around the near
    // hand. Those that are borrowed from the weapons are drawn about the origin and need Placed to
    // get there. Compose lays the result over the hand, so a shield hides the fingers.
    switch (o) {
    case OffHand::None: return "";
    case OffHand::RoundShield:
        return R"~(<ellipse cx="96" cy="180" rx="30" ry="32" fill="{leather}"/><ellipse cx="96" cy="180" rx="21" ry="23" fill="{leather+}" stroke-width="3"/>)~"
               R"~(<ellipse cx="96" cy="180" rx="8" ry="8" fill="{metal}" stroke-width="3.5"/>)~";
    case OffHand::KiteShield:
        return R"~(<path d="M66 146h60v34q0 34-30 52q-30-18-30-52z" fill="{cloth}"/>)~"
               R"~(<path d="M72 152h48v28q0 28-24 44q-24-16-24-44z" fill="none" stroke="{trim}" stroke-width="4"/>)~"
               R"~(<path d="M96 160v48M80 178h32" fill="none" stroke="{trim}" stroke-width="7"/>)~";
    case OffHand::TowerShield:
        return R"~(<path d="M56 126h76v88q-38 22-76 0z" fill="{metal}"/><path d="M64 134h60v76q-30 16-60 0z" fill="{cloth}"/>)~"
               R"~(<path d="M68 138h12v70q-8-2-12-4z" fill="{cloth-}" stroke="none"/>)~"
               R"~(<ellipse cx="94" cy="172" rx="11" ry="11" fill="{trim}" stroke-width="3.5"/>)~";
    case OffHand::Buckler:
        return R"~(<ellipse cx="94" cy="182" rx="19" ry="19" fill="{metal}"/><ellipse cx="94" cy="182" rx="7" ry="7" fill="{metal-}" stroke-width="3"/>)~"
               R"~(<path d="M84 172q6-5 12-4" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>)~";
    // Held pointing down: turned by 160 degrees, the tip moves from 52 above the grip to about
    // (114, 233), a little forward of the hand and just above the ground.
    case OffHand::Dagger: return Placed(96, 184, 160, DaggerArt());
    // Turned less far than the dagger, because the blade is longer: at 130 degrees the tip is near
    // (154, 233) and still clears the ground line at 240.
    case OffHand::Sword: return Placed(96, 184, 130, SwordArt());
    case OffHand::Book:
        return R"~(<path d="M72 164h36v42h-36z" fill="{cloth2}"/><path d="M104 168v34" fill="none" stroke="#f6ecd5" stroke-width="4"/>)~"
               R"~(<path d="M72 180h10v9h-10z" fill="{trim}" stroke-width="3"/><path d="M88 178l4 8 4-8" fill="none" stroke="{trim}" stroke-width="3"/>)~";
    case OffHand::Orb:
        return R"~(<ellipse cx="94" cy="168" rx="26" ry="26" fill="{glow}" stroke="none" opacity=".25"/>)~"
               R"~(<ellipse cx="94" cy="168" rx="15" ry="15" fill="{glow}" stroke-width="4"/>)~"
               R"~(<ellipse cx="89" cy="163" rx="5" ry="4" fill="#fff" stroke="none" opacity=".8"/>)~";
    case OffHand::Lantern:
        return R"~(<ellipse cx="96" cy="208" rx="24" ry="24" fill="{glow}" stroke="none" opacity=".25"/>)~"
               R"~(<path d="M96 186v8" fill="none" stroke="#1d1424" stroke-width="3"/><path d="M86 196h20l-3-6h-14z" fill="{metal}" stroke-width="3"/>)~"
               R"~(<path d="M86 196h20v24h-20z" fill="{glow}" stroke-width="4"/><path d="M93 196v24M99 196v24" fill="none" stroke="{metal-}" stroke-width="3"/>)~"
               R"~(<path d="M84 220h24v6h-24z" fill="{metal}" stroke-width="3"/>)~";
    case OffHand::Head:
        // Read from the right, the transforms move the head's centre (130, 96) to the origin,
        // halve it and set it at (86, 186). Line widths are halved as well, so a stroke of 8 comes
        // out as 4. It takes the skin and hair of the look that carries it.
        return R"~(<g transform="translate(86 186) scale(.5) translate(-130 -96)" stroke-width="8">)~"
               R"~(<path d="M82 96q0-46 48-46t48 46q0 44-46 44t-50-44z" fill="{skin}"/>)~"
               R"~(<path d="M82 92q-2-46 48-46t48 44q-24-20-56-14q-24 6-40 16z" fill="{hair}"/>)~"
               R"~(<ellipse cx="132" cy="104" rx="9" ry="10" fill="{glow}" stroke-width="5"/><ellipse cx="161" cy="104" rx="8" ry="10" fill="{glow}" stroke-width="5"/>)~"
               R"~(<path d="M121 86l20 7M170 86l-16 7M138 128q8-5 16 0" fill="none" stroke="#1d1424" stroke-width="6"/></g>)~";
    case OffHand::Bomb:
        return R"~(<ellipse cx="94" cy="180" rx="15" ry="15" fill="{metal-}"/><path d="M88 172q4-4 9-4" fill="none" stroke="#fff" stroke-width="3" opacity=".6"/>)~"
               R"~(<path d="M102 168q6-10 14-8" fill="none" stroke="{leather}" stroke-width="4"/>)~"
               R"~(<path d="M118 152l3 6 6 1-5 4 2 6-6-3-5 3 1-6-4-4 6-1z" fill="{glow}" stroke-width="2"/>)~";
    case OffHand::Flame: return Placed(96, 182, 0, FlameArt(0.7));
    case OffHand::Beads: {
        std::string s;
        // Twelve beads on an upright ellipse about (94, 206), 9 wide and 18 high from the centre.
        // The first, at angle 0, is at the top, (94, 188); the fourth is at the right, (103, 206).
        // The cord added afterwards starts at 224, the lowest point of the ring.
        for (int i = 0; i < 12; ++i) {
            const double a = i * 3.14159 * 2 / 12;
            // Room for one bead's markup, about half of which stays free. snprintf would cut a
            // longer text short, which would leave a broken element, so the buffer has to grow
            // with the format.
            char b[160];
            std::snprintf(b, sizeof b,
                          R"~(<ellipse cx="%.1f" cy="%.1f" rx="3.8" ry="3.8" fill="{trim}" stroke-width="2"/>)~",
                          94 + 9 * std::sin(a), 206 - 18 * std::cos(a));
            s += b;
        }
        return s + R"~(<path d="M94 224v12" fill="none" stroke="{glow}" stroke-width="5"/>)~";
    }
    case OffHand::Flask:
        return R"~(<path d="M90 166h12v10q12 6 12 20q0 16-18 16t-18-16q0-14 12-20z" fill="{glow}"/>)~"
               R"~(<path d="M89 160h14v7h-14z" fill="{leather}" stroke-width="3"/><path d="M86 190q0-6 4-9" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>)~";
    case OffHand::Sack:
        return R"~(<path d="M78 186q-16 30 2 42q26 8 34-10q4-24-18-34z" fill="{leather+}"/>)~"
               R"~(<path d="M84 188q8 4 14 0" fill="none" stroke="{leather-}" stroke-width="4"/><ellipse cx="106" cy="214" rx="5" ry="5" fill="{trim}" stroke-width="2.5"/>)~";
    case OffHand::ThrowingAxe: return Placed(96, 184, 150, ThrowingAxeArt());
    case OffHand::Claws: return Placed(96, 184, 80, kClaws);
    }
    // A value outside the enum draws nothing in the hand.
    return "";
}

// Capes: behind the figure, and what they show in front of the torso.
struct CapeArt {
    // Goes to the Back layer, before the hat's back piece and before anything else that belongs to
    // the body.
    const char* back;
    // Goes to the Body layer straight after the torso: a collar, a strap or a scarf. Empty for
    // capes that show nothing in front.
    const char* front;
};
// Picks the row by the number of the cape, so the rows must keep the order of the enum; the names
// beside them are the guide. The fur cape uses the short cape's outline in a darker shade, under a
// collar in the full colour. The quiver sits on the back and its strap crosses the chest, so it
// needs both pieces. The wings are wholly behind the figure, the far one in the darker shade.
const CapeArt& CapeOf(Cape c) {
    static const std::array<CapeArt, 9> kCapes{{
        {"", ""},                                                                                  // None
        {R"~(<path d="M104 136q-34 34-42 88q18-8 26 4q10-12 26-4l10-80z" fill="{cape}"/>)~", ""},  // Short
        {R"~(<path d="M108 132q-46 40-52 106q22-8 34 0q14-8 28 0l8-100z" fill="{cape}"/>)~"
         R"~(<path d="M88 170q-10 30-12 60" fill="none" stroke="{cape-}" stroke-width="4"/>)~",
         ""},  // Long
        {R"~(<path d="M108 132q-46 40-54 102l12-8 8 12 10-10 10 12 8-12 8 6l8-100z" fill="{cape}"/>)~"
         R"~(<path d="M86 172q-8 24-10 48" fill="none" stroke="{cape-}" stroke-width="4"/>)~",
         ""},  // Tattered
        {R"~(<path d="M114 130q-58 40-66 108q48 8 96 0l-8-104z" fill="{cape}"/>)~"
         R"~(<path d="M94 170q-14 30-16 62" fill="none" stroke="{trim}" stroke-width="4"/>)~",
         R"~(<path d="M96 136q32 14 64 0l4 12q-36 16-72 0z" fill="#f6ecd5"/>)~"
         R"~(<path d="M108 144h.1M126 148h.1M144 146h.1" stroke="#1d1424" stroke-width="5"/>)~"},  // Royal
        {R"~(<path d="M104 136q-34 34-42 88q18-8 26 4q10-12 26-4l10-80z" fill="{cape-}"/>)~",
         R"~(<path d="M94 140q6-14 18-10q6-10 16-6q10-6 18 0q12-2 16 10q2 10-8 12q-28 8-56 0q-8-2-4-6z" fill="{cape}"/>)~"
         R"~(<path d="M108 140l4 6M124 138l2 6M140 138l0 6" fill="none" stroke="{cape-}" stroke-width="3"/>)~"},  // Fur
        {R"~(<g transform="rotate(-24 108 150)"><path d="M96 108h24v62q-12 8-24 0z" fill="{leather}"/>)~"
         R"~(<path d="M100 108l-4-18M108 108v-20M116 108l4-18" fill="none" stroke="#1d1424" stroke-width="9"/>)~"
         R"~(<path d="M100 108l-4-18M108 108v-20M116 108l4-18" fill="none" stroke="{trim}" stroke-width="5"/>)~"
         R"~(<path d="M96 120h24" fill="none" stroke="{leather-}" stroke-width="4"/></g>)~",
         R"~(<path d="M150 138l-46 52" fill="none" stroke="#1d1424" stroke-width="10"/><path d="M150 138l-46 52" fill="none" stroke="{leather-}" stroke-width="5"/>)~"},  // Quiver
        {R"~(<path d="M112 138q-42 0-76 26q20-2 30 4q-16 10-30 28q36-12 80-44z" fill="{cape}"/>)~",
         R"~(<path d="M102 134q28 12 52 0l2 11q-28 13-56 0z" fill="{cape}"/>)~"},  // Scarf
        {R"~(<path d="M148 146q54-76 104-62q-18 10-18 30q20 0 28 14q-22 2-30 16q10 4 12 16q-40-16-96-14z" fill="{cape-}"/>)~"
         R"~(<path d="M112 150q-60-70-108-52q22 8 24 30q-22-2-34 12q26 2 34 20q-14 4-18 18q46-16 102-18z" fill="{cape}"/>)~"
         R"~(<path d="M112 150L22 100M100 152L8 126M94 158L22 158" fill="none" stroke="{cape-}" stroke-width="3"/>)~",
         ""},  // Wings
    }};
    return kCapes[static_cast<int>(c)];
}

// Adds the look's one extra to whichever layers it touches. Compose calls it after the body parts,
// and since Add puts each piece behind those already in its layer's list, the detail is painted
// over them. The positions are fixed in the design frame and most suit an upright figure's head
// and chest.
void AddDetail(Detail d, Rig rig, Art& a) {
    // Matters to the frost alone, whose shards sit elsewhere on a beast's head and back than on a
    // person's.
    const bool person = rig == Rig::Biped;
    switch (d) {
    case Detail::None: break;
    case Detail::Leaves:
        a.Add(
            Layer::Head,
            R"~(<path d="M150 54q12-18 30-14q-8 18-30 14z" fill="#6fae4a"/><path d="M156 50q8-4 16-6" fill="none" stroke="#4a7a32" stroke-width="2"/>)~");
        a.Add(Layer::Body, R"~(<path d="M140 138q10-14 26-10q-8 14-26 10z" fill="#5d9a3a"/>)~");
        break;
    case Detail::Chains:
        // Spread over three layers, so that the chain lies on the chest, the cuff on the near
        // wrist and the shackle on the leg, each covered by whatever comes in front of that layer.
        a.Add(Layer::Body, Limb("M110 138q20 10 40 0", "{metal}", 11, 6));
        a.Add(
            Layer::Front,
            R"~(<path d="M84 176h24v10h-24z" fill="{metal}" stroke-width="3.5"/>)~"
            R"~(<ellipse cx="92" cy="198" rx="5" ry="6" fill="none" stroke="{metal}" stroke-width="3.5"/><ellipse cx="90" cy="210" rx="5" ry="6" fill="none" stroke="{metal}" stroke-width="3.5"/>)~");
        a.Add(Layer::Legs, R"~(<path d="M98 212h26v7h-26z" fill="{metal}" stroke-width="3"/>)~");
        break;
    case Detail::Bandolier:
        a.Add(Layer::Body, Limb("M100 140l56 50", "{leather-}", 11, 6) +
                               R"~(<path d="M130 160h12v10h-12z" fill="{trim}" stroke-width="2.5"/>)~");
        break;
    case Detail::Spectacles:
        // The lenses are centred on the same two points as the shared eyes. Their fill is a
        // quarter opaque, so that the eyes stay visible through them.
        a.Add(
            Layer::Head,
            R"~(<ellipse cx="132" cy="104" rx="10" ry="10" fill="#fff" stroke-width="3" opacity=".9" fill-opacity=".25"/>)~"
            R"~(<ellipse cx="161" cy="104" rx="10" ry="10" fill="#fff" stroke-width="3" fill-opacity=".25"/>)~"
            R"~(<path d="M142 104h9M122 102l-24-6" fill="none" stroke="#1d1424" stroke-width="3"/>)~");
        break;
    case Detail::EyePatch:
        // Covers the eye at (132, 104): the patch is 9 by 10 units from its centre, against 5.5 by
        // 9 for the eye.
        a.Add(
            Layer::Head,
            R"~(<path d="M100 84l62 34" fill="none" stroke="#1d1424" stroke-width="3"/><ellipse cx="132" cy="104" rx="9" ry="10" fill="#1d1424"/>)~");
        break;
    case Detail::Scar:
        a.Add(Layer::Head, R"~(<path d="M154 90l12 26" fill="none" stroke="#b04a5a" stroke-width="3.5"/>)~");
        break;
    case Detail::Frost: {
        // For a person the shards stand on top of the head; a beast's head lies further right and
        // lower, so it gets its own pair.
        const char* shards = R"~(<path d="M96 64l6-16 6 16zM150 56l6-16 6 16z" fill="#e8f8ff" stroke-width="3"/>)~";
        a.Add(
            Layer::Head,
            person ? shards : R"~(<path d="M170 96l6-16 6 16zM190 92l5-14 5 14z" fill="#e8f8ff" stroke-width="3"/>)~");
        a.Add(
            Layer::Body,
            person
                ? R"~(<path d="M104 140l5-14 5 14zM146 138l5-14 5 14z" fill="#e8f8ff" stroke-width="3"/>)~"
                : R"~(<path d="M90 124l6-16 6 16zM120 114l6-16 6 16zM150 118l5-14 5 14z" fill="#e8f8ff" stroke-width="3"/>)~");
        a.Add(
            Layer::Back,
            R"~(<path d="M36 112l6-10 6 10-6 10zM214 62l5-9 5 9-5 9zM26 192l5-8 5 8-5 8z" fill="#e8f8ff" stroke-width="2.5"/>)~");
        break;
    }
    case Detail::Embers:
        // The group sets fill and stroke once for the five sparks, which inherit them.
        a.Add(
            Layer::Back,
            R"~(<g fill="{glow}" stroke="none"><ellipse cx="46" cy="150" rx="4" ry="4"/><ellipse cx="60" cy="96" rx="3" ry="3"/>)~"
            R"~(<ellipse cx="206" cy="80" rx="4" ry="4"/><ellipse cx="220" cy="160" rx="3" ry="3"/><ellipse cx="88" cy="40" rx="3" ry="3"/></g>)~");
        break;
    case Detail::Wisps:
        a.Add(Layer::Back,
              R"~(<path d="M92 140q-24-30-2-64q-2 32 18 52z" fill="{glow}" stroke="none" opacity=".45"/>)~"
              R"~(<path d="M168 134q22-28 2-58q4 30-14 46z" fill="{glow}" stroke="none" opacity=".4"/>)~"
              R"~(<path d="M60 200q-16-20 0-40q-2 20 12 32z" fill="{glow}" stroke="none" opacity=".35"/>)~");
        break;
    case Detail::Runes:
        a.Add(
            Layer::Body,
            R"~(<path d="M112 196l6-10 6 10M108 210h12M146 200v-12l6 6-6 6" fill="none" stroke="{glow}" stroke-width="3.5"/>)~");
        break;
    case Detail::Spikes:
        // Brings its own shoulder plate under the spikes. AddTier looks for this detail and then
        // leaves out the pauldron, which would otherwise be painted over it at the same place.
        a.Add(Layer::Front, R"~(<path d="M84 136l-10-16 18 6zM100 128l2-18 8 16z" fill="{metal+}"/>)~"
                            R"~(<path d="M80 144q12-18 34-10l2 16q-20-4-32 8z" fill="{metal}"/>)~");
        break;
    case Detail::WarPaint:
        a.Add(Layer::Head,
              R"~(<path d="M116 112h14M118 119h12M166 112h8" fill="none" stroke="{glow}" stroke-width="4"/>)~");
        break;
    case Detail::Skulls:
        // Three small skulls on a string, the middle one 4 units lower. Each has its two eyes 2
        // units to either side of its centre, at 110 and 114 for the first. Naming the pair type
        // once is enough for the other two to be deduced.
        for (auto [x, y] : {std::pair{112, 148}, {128, 152}, {144, 148}}) {
            char b[240];
            std::snprintf(
                b, sizeof b,
                R"~(<ellipse cx="%d" cy="%d" rx="6.5" ry="6" fill="#e9e3cf" stroke-width="3"/><path d="M%d %dh.1M%d %dh.1" stroke="#1d1424" stroke-width="3.5"/>)~",
                x, y, x - 2, y, x + 2, y);
            a.Add(Layer::Body, b);
        }
        break;
    case Detail::Straw:
        a.Add(
            Layer::Body,
            R"~(<path d="M110 138l-6-12M118 136l-2-14M140 136l4-14M148 138l8-12" fill="none" stroke="#d8b860" stroke-width="4"/>)~");
        a.Add(Layer::Front,
              R"~(<path d="M90 192l-6 10M96 194v12M102 192l6 10" fill="none" stroke="#d8b860" stroke-width="4"/>)~");
        break;
    case Detail::Growths:
        a.Add(
            Layer::Body,
            R"~(<ellipse cx="108" cy="150" rx="9" ry="9" fill="{glow}" stroke-width="3.5"/><ellipse cx="150" cy="176" rx="7" ry="7" fill="{glow}" stroke-width="3.5"/>)~");
        a.Add(
            Layer::Head,
            R"~(<ellipse cx="98" cy="74" rx="10" ry="10" fill="{glow}" stroke-width="3.5"/><ellipse cx="94" cy="70" rx="3" ry="3" fill="#fff" stroke="none" opacity=".6"/>)~");
        break;
    case Detail::Bandage:
        a.Add(
            Layer::Head,
            R"~(<path d="M84 82q46-16 92-2l-2 10q-44-14-88 2z" fill="#f6ecd5" stroke-width="3"/><path d="M158 118l12-4 2 7-12 4z" fill="#f6ecd5" stroke-width="2.5"/>)~");
        break;
    // Compose handles this one, because the flames have to be turned together with the weapon and
    // the angle isn't known here.
    case Detail::Flames: break;  // drawn along the weapon
    }
}

// Ornament by tier: a trimmed hem from tier 3, a pauldron or brooch from 4, a glow at 5.
void AddTier(const Look& look, Art& a) {
    // Beasts get no ornament, since the hem and the pauldron are shaped to a person's waist and
    // shoulder. Compose returns before this call for them; the check keeps the rule here as well.
    // The steps add up: a tier 5 figure has the hem, the shoulder piece and the halo, which
    // Compose draws.
    if (look.rig != Rig::Biped) return;
    const bool skirt = BodyOf(look.body).longSkirt;
    // Robes and gowns have a trimmed hem already and would get a second one across the hips.
    if (look.tier >= 3 && !skirt)
        a.Add(Layer::Body, R"~(<path d="M91 192q37 11 74 0l-1 6q-36 10-72 0z" fill="{trim}" stroke-width="3"/>)~");
    // A skirted figure wears its ornament at the throat, in the Body layer; others get a plate on
    // the near shoulder, in Front, so that it lies over the arm.
    if (look.tier >= 4) {
        if (skirt)
            a.Add(
                Layer::Body,
                R"~(<ellipse cx="128" cy="144" rx="7" ry="7" fill="{glow}" stroke-width="3"/><path d="M118 144h20" fill="none" stroke="{trim}" stroke-width="0"/>)~");
        else if (look.detail != Detail::Spikes)
            a.Add(
                Layer::Front,
                R"~(<path d="M80 144q12-18 34-10l2 16q-20-4-32 8z" fill="{metal}"/><path d="M84 148q10-10 28-8" fill="none" stroke="{trim}" stroke-width="3"/>)~");
    }
}

// Whole beasts: every layer from the body.
void AddBeast(Body b, Art& a) {
    // Spreads a beast over the same layers that a person uses, so what animates or stacks the
    // layers need not know the difference. The far limbs go to Back in a darker colour and the
    // near ones to Legs or Front. The look's colours take other roles here: cloth and cloth2 are
    // markings and the far side of the coat. A body that isn't a beast falls to the default and
    // adds nothing.
    switch (b) {
    case Body::Wolf:
        // The tail and both far legs, in the second cloth colour, so that the near legs in the
        // skin colour stand out against them.
        a.Add(
            Layer::Back,
            R"~(<path d="M62 166q-44-4-48-52q18 22 56 26z" fill="{cloth2}"/><path d="M88 190l-2 50h26l-6-12 6-36zM160 190l8 50h26l-10-12-2-40z" fill="{cloth2}"/>)~");
        a.Add(Layer::Body, R"~(<path d="M56 166q4-34 48-32l50-8q34 20 20 66q-40 14-84 6q-34-4-34-32z" fill="{skin}"/>)~"
                           R"~(<path d="M62 172q10 20 40 22q-30 6-40-22z" fill="{skin-}" stroke="none"/>)~"
                           R"~(<path d="M88 142l10 8M108 140l10 8" fill="none" stroke="{cloth2}" stroke-width="4"/>)~");
        a.Add(Layer::Legs,
              R"~(<path d="M60 176q18-10 32 8l-14 40 8 16H56l2-30zM136 184h26l-6 44 10 12h-30z" fill="{skin}"/>)~");
        // The far ear comes before the head's outline, the inside of the near ear after it. The
        // muzzle ends at the nose near x = 245, close to the right edge of the 256-unit frame, so
        // there is little room to lengthen it.
        a.Add(
            Layer::Head,
            R"~(<path d="M186 96l14-32 12 40z" fill="{cloth2}"/>)~"
            R"~(<path d="M134 130l-12-12 20-6-6-14 22 0l8-38 22 36q22 2 28 24l32 12q2 18-16 22l-26 2 20 10q-20 18-46 8l-12 18-10-18-18 8 2-22-16-4z" fill="{skin}"/>)~"
            R"~(<path d="M186 142l56-4q-2 12-14 13l-32 2z" fill="{cloth}" stroke="none"/>)~"
            R"~(<ellipse cx="245" cy="133" rx="7" ry="6" fill="#1d1424" stroke="none"/>)~"
            R"~(<path d="M188 116l20 6q-14 10-20-6z" fill="{glow}" stroke-width="3"/>)~"
            R"~(<path d="M208 156l4 9 5-10z" fill="#fff" stroke-width="2"/><path d="M167 76l11 20h-15z" fill="#c9766a" stroke="none"/>)~");
        break;
    case Body::Bear:
        a.Add(
            Layer::Back,
            R"~(<path d="M84 196v44h28l-4-44zM156 196v44h28l-6-44z" fill="{cloth2}"/><path d="M48 150q-14-2-16 12q10 6 20 0z" fill="{skin}"/>)~");
        a.Add(Layer::Body,
              R"~(<path d="M48 168q-6-58 58-64q44-6 70 6q28 16 22 58q-2 28-32 30h-90q-24-6-28-30z" fill="{skin}"/>)~"
              R"~(<path d="M54 176q14 22 54 22q-44 8-54-22z" fill="{skin-}" stroke="none"/>)~"
              R"~(<path d="M78 118q32-14 64-6" fill="none" stroke="{skin+}" stroke-width="5" opacity=".6"/>)~");
        a.Add(
            Layer::Legs,
            R"~(<path d="M58 186q-4 32 0 54h34l-4-12 4-42zM132 190v50h34l-6-12 2-38z" fill="{skin}"/>)~"
            R"~(<path d="M60 240l2-7M70 240l2-7M80 240l2-7M136 240l2-7M146 240l2-7M156 240l2-7" fill="none" stroke="{metal}" stroke-width="3"/>)~");
        // The ear lies under the head, and the muzzle in the cloth colour over it. Unlike the
        // wolf, the bear has dark eyes and not glowing ones.
        a.Add(
            Layer::Head,
            R"~(<path d="M160 96q-8-20 10-24q12 4 8 20z" fill="{skin}"/><path d="M164 92q-2-10 6-12q4 4 2 10z" fill="#c9766a" stroke="none"/>)~"
            R"~(<path d="M148 130q2-40 42-40q22 0 34 16q22 6 30 24q2 16-14 20q-22 6-46 0q-40 2-46-20z" fill="{skin}"/>)~"
            R"~(<path d="M204 120q26 2 40 16q-4 12-24 12q-18-2-22-14z" fill="{cloth}"/>)~"
            R"~(<ellipse cx="240" cy="127" rx="8" ry="6" fill="#1d1424" stroke="none"/>)~"
            R"~(<ellipse cx="192" cy="114" rx="4.5" ry="5.5" fill="#1d1424" stroke="none"/><ellipse cx="193.5" cy="112" rx="1.6" ry="2" fill="#fff" stroke="none"/>)~"
            R"~(<path d="M184 104l14 4" fill="none" stroke="#1d1424" stroke-width="4"/>)~"
            R"~(<path d="M214 148q12 4 22 0" fill="none" stroke="#1d1424" stroke-width="3"/><path d="M222 149l3 7 3-7z" fill="#fff" stroke-width="2"/>)~");
        break;
    case Body::Raven:
        // The far wing and the tail are behind the body; the near wing is a separate piece in
        // Front, so it folds over the body and hides its middle.
        a.Add(
            Layer::Back,
            R"~(<path d="M130 136q-44-46-96-36q22 10 28 26q-22 0-34 14q28 0 38 10q-14 6-16 16q44-8 80-22z" fill="{cloth2}"/>)~"
            R"~(<path d="M82 188l-50 30 12 4-8 12 56-26z" fill="{cloth2}"/>)~");
        // The first limb draws both shanks and the second both feet, thinner. They come before the
        // body, which covers where they join it.
        a.Add(Layer::Legs,
              Limb("M120 204v30M146 204v30", "{metal}", 10, 5) + Limb("M108 236h24M134 236h24", "{metal}", 9, 4));
        a.Add(Layer::Body,
              R"~(<path d="M86 172q-4-54 52-64q42 0 46 42q4 42-32 62q-30 14-54 0q-12-14-12-40z" fill="{skin}"/>)~"
              R"~(<path d="M150 150q12 22 0 46" fill="none" stroke="{cloth}" stroke-width="4"/>)~");
        a.Add(
            Layer::Head,
            R"~(<path d="M146 70q-12-12-6-26q8 10 16 14z" fill="{skin}"/>)~"
            R"~(<path d="M138 98q0-36 36-36q30 0 32 30q0 22-18 30q-28 8-42-6q-8-8-8-18z" fill="{skin}"/>)~"
            R"~(<path d="M198 80q32 4 48 20q-24 8-48 2z" fill="{metal}"/><path d="M196 100q22 4 40 2q-16 12-40 6z" fill="{metal-}"/>)~"
            R"~(<ellipse cx="182" cy="82" rx="7" ry="7" fill="{glow}" stroke-width="3"/><ellipse cx="184" cy="82" rx="2.5" ry="3.5" fill="#1d1424" stroke="none"/>)~");
        a.Add(
            Layer::Front,
            R"~(<path d="M100 138q34-22 74 0q10 42-22 68q-32 10-56 4q-12-32 4-72z" fill="{cloth}"/>)~"
            R"~(<path d="M104 182l42-6M110 198l38-6M106 164l44-6" fill="none" stroke="{skin}" stroke-width="3.5"/>)~");
        break;
    case Body::Worm:
        a.Add(Layer::Back, R"~(<path d="M58 222q-22-22-10-44q18 12 28 34z" fill="{skin}"/>)~");
        // The body rises out of the ground as one curve. The ring strokes follow its bend, so they
        // have to be redrawn if the curve changes.
        a.Add(
            Layer::Body,
            R"~(<path d="M94 234q-12-64 20-104q22-26 54-20l14 32q-22 0-36 20q-16 32-8 72z" fill="{skin}"/>)~"
            R"~(<path d="M98 206q30-4 44 6M102 180q30-6 42 6M114 154q24-8 38 2M132 132q18-6 30 2" fill="none" stroke="{cloth2}" stroke-width="4"/>)~"
            R"~(<path d="M138 232q-8-40 4-70" fill="none" stroke="{cloth}" stroke-width="7"/>)~");
        a.Add(
            Layer::Head,
            R"~(<path d="M122 98q8-42 52-42q36 4 40 40q0 30-30 40q-42 6-58-16q-8-12-4-22z" fill="{skin}"/>)~"
            R"~(<path d="M126 96q4-24 24-34q-14 26 0 60q-26-4-24-26z" fill="{skin-}" stroke="none"/>)~"
            R"~(<path d="M174 86q26-10 42 10q-14 24-42 14z" fill="{glow}"/>)~"
            R"~(<path d="M180 86l4 8 4-9 4 9 4-9 4 8M182 110l4-7 4 7 4-7 4 6" fill="none" stroke="{metal}" stroke-width="3"/>)~"
            R"~(<ellipse cx="160" cy="72" rx="4" ry="4" fill="#1d1424" stroke="none"/>)~");
        // A mound of earth in fixed browns, in front of everything, hides the lower end of the
        // body and makes it seem to come out of the ground.
        a.Add(
            Layer::Front,
            R"~(<path d="M44 240q40-24 84-12q44-12 84 12z" fill="#6a4a32"/><path d="M70 232h.1M150 230h.1M180 234h.1" stroke="#4a3222" stroke-width="7"/>)~");
        break;
    case Body::Ghost:
        a.Add(Layer::Back,
              R"~(<path d="M90 160q-42 20-62 62q30-12 52-8q-10-22 22-42z" fill="{cloth2}" opacity=".85"/>)~");
        // The ragged lower edge stands in the Legs layer in place of feet, and ends above the
        // ground line so that the ghost hovers.
        a.Add(Layer::Legs,
              R"~(<path d="M78 176q0 34 12 50l12-12 12 16 14-14 14 16 12-14 14 12q10-22 8-54z" fill="{cloth}"/>)~");
        a.Add(Layer::Body,
              R"~(<path d="M80 190q-10-70 10-110q14-40 46-40q40 2 50 44q12 50 0 106q-48 18-106 0z" fill="{skin}"/>)~"
              R"~(<path d="M84 180q-6-60 8-96q10-28 28-38q-18 40-18 134z" fill="{cloth}" stroke="none"/>)~");
        a.Add(
            Layer::Head,
            R"~(<ellipse cx="124" cy="96" rx="10" ry="14" fill="#1d1424" stroke="none"/><ellipse cx="158" cy="96" rx="9" ry="13" fill="#1d1424" stroke="none"/>)~"
            R"~(<ellipse cx="126" cy="92" rx="3" ry="4" fill="#fff" stroke="none" opacity=".8"/><ellipse cx="160" cy="92" rx="3" ry="4" fill="#fff" stroke="none" opacity=".8"/>)~"
            R"~(<path d="M132 120q12 16 24 0q-2 16-12 16t-12-16z" fill="{glow}" stroke-width="3"/>)~"
            R"~(<path d="M110 78l24 8M172 78l-20 8" fill="none" stroke="#1d1424" stroke-width="5"/>)~");
        // With no weapon to hold, the far arm takes the Weapon layer and the near arm the Front
        // one, just as a person's arms do. Limb's usual widths apply, and a small shape closes
        // each arm as a hand.
        a.Add(Layer::Weapon, Limb("M170 124q24 10 34 30", "{skin}") +
                                 R"~(<path d="M198 152q14 2 14 14q-12 4-18-6z" fill="{skin}"/>)~");
        a.Add(Layer::Front,
              Limb("M94 128q-20 16-24 38", "{skin}") + R"~(<path d="M64 162q-6 12 4 18q8-6 6-16z" fill="{skin}"/>)~");
        break;
    case Body::Crab:
        // One path holds four legs, two on each side, as the parts of a path may start anew with
        // M. The front pair is drawn the same way in the Legs layer.
        a.Add(Layer::Back, Limb("M150 196l40 18 10 26M160 190l44 8 16 22M96 196l-40 18-10 26M86 190l-44 8-16 22",
                                "{cloth2}", 14, 7));
        a.Add(Layer::Legs, Limb("M140 204l30 18 6 18M112 204l-30 18-6 18", "{skin}", 14, 7));
        a.Add(
            Layer::Body,
            R"~(<path d="M62 198q-6-52 66-56q72 4 66 56q-66 20-132 0z" fill="{skin}"/>)~"
            R"~(<path d="M70 196q58 14 116 0" fill="none" stroke="{cloth2}" stroke-width="4"/>)~"
            R"~(<ellipse cx="104" cy="166" rx="6" ry="4" fill="{cloth}" stroke="none"/><ellipse cx="150" cy="160" rx="8" ry="5" fill="{cloth}" stroke="none"/><ellipse cx="126" cy="176" rx="5" ry="3" fill="{cloth}" stroke="none"/>)~"
            R"~(<path d="M118 196q10 6 20 0" fill="none" stroke="#1d1424" stroke-width="3"/>)~");
        // The stalks come first, then the white eyes over their ends, then the pupils, which are
        // set 2 units to the right so that the crab looks the way it faces.
        a.Add(
            Layer::Head,
            Limb("M120 150l-4-22M146 150l4-22", "{skin}", 10, 5) +
                R"~(<ellipse cx="114" cy="124" rx="8" ry="8" fill="#fff"/><ellipse cx="150" cy="124" rx="8" ry="8" fill="#fff"/>)~"
                R"~(<ellipse cx="116" cy="124" rx="3.5" ry="4" fill="#1d1424" stroke="none"/><ellipse cx="152" cy="124" rx="3.5" ry="4" fill="#1d1424" stroke="none"/>)~");
        // The far claw goes where a weapon would and the near one to Front, so each can be moved
        // as an arm. The limb gives the arm, and the pincer is drawn over its end.
        a.Add(Layer::Weapon,
              Limb("M178 178q22-10 30-32", "{skin}", 18, 10) +
                  R"~(<path d="M206 150q-10-40 28-54q22 10 12 32l-18 2 12 16q-16 14-34 4z" fill="{skin}"/>)~"
                  R"~(<path d="M222 104q14 4 14 14" fill="none" stroke="{cloth}" stroke-width="4"/>)~");
        a.Add(Layer::Front,
              Limb("M78 178q-22-10-26-32", "{skin}", 18, 10) +
                  R"~(<path d="M50 150q6-38-26-50q-22 12-10 32l16 0-10 16q14 14 30 2z" fill="{skin}"/>)~");
        break;
    default: break;
    }
}

}  // namespace

/// Replaces {name}, {name-} (its shade) and {name+} (its highlight) with colours.
std::string Paint(std::string_view art, const Colours& c) {
    // Copies the art from left to right and swaps each name in braces for a colour. The braces are
    // the only marks it knows, so the minus signs in path data pass untouched, but the art can't
    // contain a brace for any other purpose.
    std::string out;
    // A first guess at the size: {skin} grows by one character when it becomes #rrggbb, and
    // {leather} shrinks by two. The string grows further if the guess is too small.
    out.reserve(art.size() + 64);
    for (std::size_t i = 0; i < art.size(); ++i) {
        if (art[i] != '{') {
            out += art[i];
            continue;
        }
        // Each opening brace needs its closing one in the same piece of art, as the name is
        // whatever stands between them.
        const std::size_t end = art.find('}', i);
        std::string_view name = art.substr(i + 1, end - i - 1);
        std::uint32_t colour = 0;
        // The sign is the last character of the name, so it is taken off before the lookup. No
        // colour has a name that ends in a sign itself.
        if (name.ends_with('-')) {
            // The shade is three parts ink in ten, not black, which gives shadows the same violet
            // cast as the outlines.
            colour = Mix(Token(c, name.substr(0, name.size() - 1)), kInk, 0.3);
        } else if (name.ends_with('+')) {
            // The highlight is 35 per cent white: a channel of 100 becomes 65 + 89.25, so 154.
            colour = Mix(Token(c, name.substr(0, name.size() - 1)), 0xffffff, 0.35);
        } else {
            colour = Token(c, name);
        }
        out += Hex(colour);
        // Leaves the index on the closing brace; the loop's own step then moves past it.
        i = end;
    }
    return out;
}

// Turns a look into art for each layer, still with colour names that Paint has to replace. Within
// a layer the order of the Add calls is the order of painting, later over earlier, so moving a
// line here changes what covers what. People are put together from the part tables; beasts come
// whole from AddBeast.
Art Compose(const Look& look) {
    Art a;
    // Added before anything else, so the halo lies at the very back, and before the beasts branch
    // off, so they get it too. The ellipse reaches from x = 10 to 246 and stays inside the frame.
    // The gradient is found by its id, so no other piece in the same picture may use "halo".
    if (look.tier >= 5)
        a.Add(
            Layer::Back,
            R"~(<defs><radialGradient id="halo"><stop offset="0" stop-color="{glow}" stop-opacity=".5"/>)~"
            R"~(<stop offset=".55" stop-color="{glow}" stop-opacity=".2"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/>)~"
            R"~(</radialGradient></defs><ellipse cx="128" cy="136" rx="118" ry="118" fill="url(#halo)" stroke="none"/>)~");
    // Has to come before the tables are read, as BodyOf has no rows for beasts. Hat, cape, weapon,
    // face and tier ornaments of such a look are not used.
    if (look.rig != Rig::Biped) {
        AddBeast(look.body, a);
        AddDetail(look.detail, look.rig, a);
        return a;
    }
    // These refer to static tables and stay valid; nothing is copied.
    const BodyArt& body = BodyOf(look.body);
    const HatArt& hat = HatOf(look.hat);
    const CapeArt& cape = CapeOf(look.cape);
    // The cape goes under the hat's back piece, so that long hair and feathers fall over it.
    a.Add(Layer::Back, cape.back);
    a.Add(Layer::Back, hat.back);
    a.Add(Layer::Legs, body.legs);

    // The far arm and its weapon.
    const WeaponArt& weapon = WeaponOf(look.weapon);
    // One path for each Pose: at the side, stretched forward, and raised. All three start at the
    // shoulder, (146, 148), and end a few units short of the hand of the same index below, which
    // covers the end. The first ends at (170, 168) for a hand at (174, 170).
    static constexpr const char* kArms[] = {"M146 148q14 10 24 20", "M146 148q24 14 44 20", "M146 148q28-2 40-24"};
    // Where the far hand is for each pose, and so where the weapon's origin is put. A change here
    // needs the arm's path above changed to match.
    static constexpr double kHands[][2] = {{174, 170}, {197, 169}, {188, 122}};
    const int pose = static_cast<int>(weapon.pose);
    // Stroke widths for thin, usual and heavy arms, with the inner ones below. The usual pair, 24
    // and 15, equals Limb's defaults. The outline stays about even, 4.5 units for the first two
    // and 5 for the heavy arm.
    const int outer[] = {16, 24, 32};
    const int inner[] = {7, 15, 22};
    // A copy, because the row in the table is shared by each look that has this weapon, and flames
    // may be added below.
    std::string weaponArt = weapon.art;
    // Added in the weapon's own coordinates, before it is placed, so the flames turn with the
    // blade. Without the check for empty art, a look with no weapon, a book or claws would have
    // fire hanging over its fist.
    if (look.detail == Detail::Flames && !weaponArt.empty())
        weaponArt +=
            R"~(<path d="M0 -40q-22-30 -2-74q4 22 14 30q10-20 4-40q20 30 4 70q-8 16-20 14z" fill="{glow}" stroke="none" opacity=".8"/>)~"
            R"~(<path d="M2 -50q-10-16-2-36q4 12 10 16q2 16-8 20z" fill="#fff6c0" stroke="none" opacity=".8"/>)~";
    const std::string placed = Placed(kHands[pose][0], kHands[pose][1], weapon.angle, weaponArt);
    const std::string hand = Hand(kHands[pose][0], kHands[pose][1], body.hand,
                                  body.arm == 2   ? 15
                                  : body.arm == 0 ? 9
                                                  : 11);
    // The weapon goes first and the arm with its hand after it, so the fingers close over the
    // grip.
    a.Add(Layer::Weapon, placed);
    a.Add(Layer::Weapon, Limb(kArms[pose], body.sleeve, outer[body.arm], inner[body.arm]) + hand);
    // Claws grow from the fist, so they are drawn after the hand, not under it as the weapons are.
    if (look.weapon == Weapon::Claws) a.Add(Layer::Weapon, Placed(kHands[pose][0], kHands[pose][1], 0, kClaws));

    a.Add(Layer::Body, body.torso);
    // Over the torso, so that a collar or strap lies on the clothes, but under the near arm if
    // Front is drawn later.
    a.Add(Layer::Body, cape.front);

    // The head: what hangs behind it, its shape, the face, the beard, then the headgear.
    a.Add(Layer::Head, hat.behind);
    // Both conditions count: the hat must enclose the face and the head must be one that is drawn
    // blank. Otherwise the full head is used, even under a hood.
    const bool small = SmallFace(look.hat) && HumanFace(look.head);
    a.Add(Layer::Head, small ? kSmallFace : HeadArt(look.head));
    // The ear is added after the head so that it lies over the cheek. The smaller one starts
    // further forward and its tip is at x = 68, which brings it out to the hood's edge; the full
    // one reaches x = 48.
    if (look.head == Head::Elf)
        a.Add(Layer::Head, small ? R"~(<path d="M112 108q-28-6-44-30q6 30 40 42z" fill="{skin}"/>)~"
                                 : R"~(<path d="M88 100q-28-8-40-32q4 30 36 44z" fill="{skin}"/>)~");
    // Creatures have their features in the head's own art and would end up with two pairs of eyes.
    if (HumanFace(look.head)) a.Add(Layer::Head, FaceArt(look.face, small));
    a.Add(Layer::Head, BeardArt(look.beard));
    // Comes after face and beard, since helmets, brims and fringes have to cover the brow.
    a.Add(Layer::Head, hat.front);

    // The near arm hangs from (102, 148) to the hand at (96, 184), in the same widths and hand
    // sizes as the far one. It has no poses, which is why the off-hand art can be drawn at a fixed
    // place.
    a.Add(Layer::Front,
          Limb("M102 148q-12 14-8 30", body.sleeve, outer[body.arm], inner[body.arm]) + Hand(96, 184, body.hand,
                                                                                             body.arm == 2   ? 15
                                                                                             : body.arm == 0 ? 9
                                                                                                             : 11));
    // After the hand, so that shields and books hide it.
    a.Add(Layer::Front, OffHandArt(look.offHand));
    // Details and then tier ornaments come last, on top of what their layers already hold; the
    // pauldron thus covers the upper end of the near arm.
    AddDetail(look.detail, look.rig, a);
    AddTier(look, a);
    return a;
}

}  // namespace figure_parts
