/*
 * Holds the fixed recipes for drawing heroes and enemies, and looks one up by side and id. Each
 * recipe is a Look row that picks body parts and names one of the palettes above the tables, so a
 * palette named by several rows recolours all of them. Everything is constexpr, so a lookup needs
 * no setup and changes no state. Row order is data: a hero's id is its position plus one, and so
 * is an enemy's up to 34, while the two Halloween rows at the end answer to ids of their own.
 * Moving or inserting a row therefore renumbers figures.
 */
#include "ui/figure_looks.h"

#include "ui/figures.h"

namespace ui::looks {

namespace {

using namespace tints;
using B = Body;
using C = Class;
using F = Face;
using H = Hat;
using O = OffHand;
using W = Weapon;

// clang-format off
// Families: the members of one share their parts and differ in colours and one detail.
//                                 skin     hair      cloth     cloth2    cape      metal     trim      leather   glow
constexpr Colours kForest{kTan, 0x6b3f22, 0x5d8a45, 0x6b4a35, 0x477243, 0xaab6c6, 0xe9b949, 0x7a4e2c, 0x8ff0b0};
// Hero ids 17 to 20. They repeat the Forest rows 1 to 4 part for part, 16 ids later, with Chains
// in place of Leaves, so this palette carries most of the visible difference.
constexpr Colours kSlave{kBrown, 0x2e2a33, 0x8b8175, 0x5b5048, 0x6f665c, 0x7d7f88, 0xb08d57, 0x5a4030, 0xc9d36a};
// Hero ids 5 to 8. The four rows include a coat, a vest and a robe, so a new cloth value has to
// suit all of those cuts.
constexpr Colours kBandit{kFair, 0x3a2a22, 0x8a4545, 0x3a3040, 0x5e2f3c, 0xc9d3df, 0xe9b949, 0x6b4a35, 0xff9a4a};
// Hero ids 21 to 24, the Bandit parts with Scar in place of Bandolier. Hair and leather share
// 0x5a3c28; change both if they are to keep matching.
constexpr Colours kScum{kTan, 0x5a3c28, 0x9a8a3f, 0x4a4030, 0x6a5a2f, 0xa0a4ac, 0xc8a050, 0x5a3c28, 0x9ad04a};
// Hero ids 25 to 28. These rows set no detail, so nothing but the palette and the choice of parts
// marks the family.
constexpr Colours kDefeated{kFair, 0x7a5230, 0x5a6f9a, 0x4a4a5a, 0x44506e, 0x9aa2ae, 0xbca56a, 0x6b4a35, 0xa0c8ff};
// Hero ids 34 to 37, each the Defeated row nine ids earlier plus Bandage. A part changed at id 25
// must also change at 34 to keep the pair alike.
constexpr Colours kBroken{kBrown, 0x2e2a33, 0x9a5a4a, 0x4f4040, 0x6e4038, 0x8e8a88, 0xa89060, 0x5a3c2c, 0xffc080};
// Hero ids 9 to 12, the tier 2 family drawn at 0.97. It sets no detail, which leaves that slot
// free for the Skilled rows built on the same parts.
constexpr Colours kSeasoned{kFair, 0x8a5a30, 0x3f5fa8, 0x34405e, 0x2f4a8a, 0xc0cad6, 0xe9b949, 0x7a4e2c, 0x8fd0ff};
// Hero ids 38 to 41, the Seasoned parts 29 ids later. Here each row has its own detail: Spikes,
// Scar, EyePatch and Spectacles. The warm metal 0xd0a870 also sets them apart from the cool
// 0xc0cad6 of kSeasoned.
constexpr Colours kSkilled{kTan, 0x2e2a33, 0x2f7a5a, 0x3a3a3a, 0x2a6048, 0xd0a870, 0xf0d070, 0x6a4028, 0xb0ffa0};
// Hero ids 42 to 45, without a detail. The Unknown rows follow four ids later with the same parts,
// so 42 pairs with 46.
constexpr Colours kNameless{kFair, 0xc8622f, 0x4f7f9a, 0x6b4a35, 0x3f5f7a, 0xaab6c6, 0xcca047, 0x4a3226, 0xffa04a};
// Hero ids 46 to 49, each with a detail its Nameless twin lacks. Cloth and cape equal those of
// kBandit, but as separate literals, so recolouring one palette leaves the other as it was.
constexpr Colours kUnknown{kPale, 0x2e2a33, 0x8a4545, 0x4a3226, 0x5e2f3c, 0x7d6f66, 0xcca047, 0x3a2a22, 0xff6a3a};
// Hero id 13, a single figure. Its parts return at id 54 under kHollowWarden, so edit both rows
// when the armour, helm or sword changes.
constexpr Colours kWarden{kFair, 0x8a5a30, 0xb03a30, 0x3a3040, 0x9a2a2a, 0xc9d3df, 0xe9b949, 0x6b4a35, 0xff8a3a};
// Hero id 54. The Hollow palettes all start from kAsh, and their rows keep the ordinary hero's
// parts and add Wisps. The face also becomes Glow, except on the Dullahan, whose row sets no face.
constexpr Colours kHollowWarden{kAsh, 0x3a3548, 0x4a4460, 0x2a2638, 0x3a3450, 0x8f94a8, 0xa8b0c0, 0x3a3040, 0x7af0e0};
// Hero id 14, one of two heroes with the Elf head; the other is its Hollow twin at id 56.
constexpr Colours kRanger{kFair, 0xe0c070, 0x4f8a45, 0x5b4a3a, 0x3f6a3a, 0xc9d3df, 0xe9b949, 0xa5692f, 0xb0ffb0};
// Hero id 56. Its glow is 0x9ae8ff, not the 0x7af0e0 that the Hollow Warden, Reaper and Dullahan
// share, so a change to that common glow does not belong here.
constexpr Colours kHollowRanger{kAsh, 0xd8dce8, 0x5a5a78, 0x3a3848, 0x44405e, 0x9aa0b4, 0xb8c0d0, 0x5a5068, 0x9ae8ff};
// Hero id 15. The red glow stands against dark blue cloth and cape; the Frozen twin at id 66 turns
// the whole scheme pale.
constexpr Colours kNinja{kFair, 0x2e2a33, 0x46506b, 0x30303e, 0x343a56, 0xdbe4ee, 0xe9b949, 0x3a2a30, 0xff6a6a};
// Hero id 66. Frozen heroes take kIce skin and the Frost detail but keep the ordinary face, here
// Masked, where the Hollow ones mostly swap it.
constexpr Colours kFrozenNinja{kIce, 0xe8f0f8, 0xd8e6f2, 0x8aa6c8, 0x5a84b8, 0xe8f4ff, 0x8fd8ff, 0x6a7a9a, 0x9ae0ff};
// Hero id 16. Cloth and cloth2 are the same 0x3f7d6b, so the robe has one colour in both slots;
// change them together to keep that.
constexpr Colours kSorcerer{kFair, 0xece8e4, 0x3f7d6b, 0x3f7d6b, 0x2f5a50, 0xc9d3df, 0xe9b949, 0x7b5230, 0x8ff0b0};
// Hero id 57. It follows kSorcerer in giving cloth and cloth2 one value, here 0x4a3a6a, so the
// robe stays a single colour after the switch.
constexpr Colours kHollowSorcerer{kAsh, 0xb8bcc8, 0x4a3a6a, 0x4a3a6a, 0x302648, 0x9a9ab0, 0xa8a0d0, 0x4a3a48, 0xd08aff};
// Hero id 51. Cloth and cloth2 match at 0x2e2a3a, with a slightly darker cape, which leaves trim
// and glow as the strong colours.
constexpr Colours kReaper{kPale, 0x2e2a33, 0x2e2a3a, 0x2e2a3a, 0x1f1b28, 0xdbe4ee, 0xa83a4a, 0x4a3a30, 0xff4a5a};
// Hero id 55. Again cloth equals cloth2, but much lighter than in kReaper, so the twins differ in
// brightness as well as in the glowing face.
constexpr Colours kHollowReaper{kAsh, 0xd8dce8, 0x5a6478, 0x5a6478, 0x3a4258, 0xe8f0f8, 0x8ab0c8, 0x3a3a48, 0x7af0e0};
// Hero id 50. Metal is as dark as cloth2, both 0x3a3040, unlike the bright steel of most heroes;
// raising metal alone would break that match.
constexpr Colours kBushi{kFair, 0x2e2a33, 0x9a2a2a, 0x3a3040, 0x7a2020, 0x3a3040, 0xe9b949, 0x4a3226, 0xffd070};
// Hero id 65. The dark metal of kBushi becomes the near-white 0xe0ecf8, and trim and glow share
// 0x9ae0ff.
constexpr Colours kFrozenBushi{kIce, 0xe8f0f8, 0x6a9ac8, 0xd8e6f2, 0x4a7ab0, 0xe0ecf8, 0x9ae0ff, 0x5a6a8a, 0x9ae0ff};
// Hero id 52. The row is Bald and has no beard, yet hair is still filled in, so a new hat or beard
// here would already have a colour.
constexpr Colours kTendai{kTan, 0x2e2a33, 0xe0a030, 0x8a3a2a, 0xb06a20, 0xc9a050, 0xe9b949, 0x6b4a35, 0xfff08a};
// Hero id 68. Its glow 0xa0f0ff is a little greener than the 0x9ae0ff of the other Frozen heroes,
// so it has to be edited separately.
constexpr Colours kFrozenTendai{kIce, 0xe8f0f8, 0x8ac0e8, 0x3a5a8a, 0x5a8ac0, 0xc8d8e8, 0xe8f8ff, 0x6a7a9a, 0xa0f0ff};
// Hero id 53. Cloth2 and cape share 0x3a3a5a; the cape on this row is a Quiver, so the cape slot
// is in use although no cloak is worn.
constexpr Colours kKyudoka{kFair, 0x2e2a33, 0xe8e4dc, 0x3a3a5a, 0x3a3a5a, 0xc9d3df, 0xd2483c, 0x8a5a34, 0xffd070};
// Hero id 67. It keeps the kKyudoka rule that cloth2 and cape are equal, at 0x4a6a9a.
constexpr Colours kFrozenKyudoka{kIce, 0xe8f0f8, 0xf0f6fc, 0x4a6a9a, 0x4a6a9a, 0xe0ecf8, 0x5ab0e8, 0x7a8aa8, 0x9ae0ff};
// Hero id 29. The Reborn twin at id 75 keeps the coat, cowl and both daggers but takes the shared
// kReborn palette.
constexpr Colours kRegicide{kFair, 0x2e2a33, 0x3a2a48, 0x241a30, 0x4a1a3a, 0xdbe4ee, 0xe9b949, 0x2e2230, 0x8aff6a};
// Hero ids 74 to 77. One palette replaces four separate ones, those of the Commander, Regicide,
// Cannon Wielder and Princess, and each row adds Embers. The order differs from ids 29 to 32: 74
// matches 30, 75 matches 29, 76 matches 32 and 77 matches 31.
constexpr Colours kReborn{kPale, 0xf0e0b0, 0xf0e8d8, 0xc89a50, 0xe07a30, 0xf0dca0, 0xffc040, 0xa8783a, 0xffb040};
// Hero id 30. Tier 4 rows stand at 1.03, so parts drawn for this figure appear about 3 percent
// larger than on a tier 3 hero, who leaves the size at its default.
constexpr Colours kCommander{kFair, 0x8a5a30, 0x2f4a8a, 0x2a3050, 0xa82a2a, 0xc9d3df, 0xe9b949, 0x6b4a35, 0xfff0a0};
// Hero id 31. Metal takes the gold 0xe9b949 that most palettes keep for trim, so this figure has
// gold in both slots.
constexpr Colours kPrincess{kFair, 0xf0d070, 0xe07aa8, 0xf6ecd5, 0xb04a8a, 0xe9b949, 0xffd85a, 0x8a5a34, 0xffe0ff};
// Hero id 32. Metal is the dark 0x5a5a68 where most heroes have pale steel, which suits a row
// whose one weapon is the Cannon.
constexpr Colours kCannon{kTan, 0xb0402a, 0x6a4a3a, 0x3a3040, 0x4a3a30, 0x5a5a68, 0xd09a40, 0x6b4a35, 0xffb040};
// Hero id 58. The enemy of the same name has its own row and palette, kDullahanFoe, so recolouring
// this one leaves the enemy alone.
constexpr Colours kDullahan{kPale, 0x2e2a33, 0x3a3040, 0x241a30, 0x2a2030, 0x4a4458, 0xa83a4a, 0x3a2a30, 0x8aff6a};
// Hero id 59. The row is Headless and holds Head in the off hand, like the ordinary Dullahan; skin
// and hair are filled in all the same.
constexpr Colours kHollowDullahan{kAsh, 0xd8dce8, 0x8a94a8, 0x4a5068, 0x5a6478, 0xc8d0dc, 0x8ab0c8, 0x3a3a48, 0x7af0e0};
// Hero id 60. Cloth and glow equal those of kSeasoned, again as separate literals that do not
// follow each other.
constexpr Colours kDefender{kFair, 0x8a5a30, 0x3f5fa8, 0x2a3050, 0x34405e, 0xc9d3df, 0xe9b949, 0x6b4a35, 0x8fd0ff};
// Hero ids 79 to 82, the parts of ids 60 to 63 in the same order, 19 ids later. One dark palette
// replaces the four that follow kDefender's pattern of one per hero. Each row has its own detail;
// the Chieftain swaps WarPaint for Skulls.
constexpr Colours kCruel{kPale, 0x2e2a33, 0x4a2030, 0x241a24, 0x6a1a22, 0x5a5060, 0xb03a30, 0x2e2226, 0xff3a3a};
// Hero id 61. Cloth2 is nearly white against blue cloth, the strongest contrast between the two
// cloth slots among the tier 4 coats.
constexpr Colours kCaptain{kFair, 0x3a2a22, 0x2f4a8a, 0xf0e8d8, 0xa82a2a, 0xdbe4ee, 0xe9b949, 0x4a3226, 0xfff0a0};
// Hero id 62. Trim is the pale 0xf0f0e8 and glow a plain red, 0xd2483c, so the usual gold trim is
// absent here.
constexpr Colours kChieftain{kBrown, 0x2e2a33, 0xa8683a, 0x6b4a35, 0x8a6a4a, 0xc9d3df, 0xf0f0e8, 0x7a4e2c, 0xd2483c};
// Hero id 63. The warm glow 0xff7a3a is set against purple cloth; the row carries an Orb as well
// as a Staff.
constexpr Colours kBattlewitch{kFair, 0xb03a5a, 0x5a2a7a, 0x2e2240, 0x3a2a5a, 0xc9d3df, 0xe9b949, 0x5a3a30, 0xff7a3a};
// Hero id 69, a tier 4 figure. Unlike the other Frozen heroes it has no ordinary twin in the
// table, so there is no second row to keep in step.
constexpr Colours kFrozenWizard{kIce, 0xf0f6fc, 0x7ab0e0, 0x4a7ab0, 0xe8f0f8, 0xe0ecf8, 0xe8f8ff, 0x6a7a9a, 0x9ae0ff};
// Hero id 33, the first tier 5 row, at size 1.06. Hair repeats the 0xc8622f of kNameless.
constexpr Colours kWanderingHero{kFair, 0xc8622f, 0x4a5a8a, 0x3a3040, 0xb02a2a, 0xdbe4ee, 0xe9b949, 0x6b4a35, 0xfff0a0};
// Hero id 64. Hair and cape are close greys, 0x8a8aa0 and 0x7a7a90, on a row that wears WolfPelt
// and a Fur cape; move them together so the two still read as one animal.
constexpr Colours kWolven{kTan, 0x8a8aa0, 0x6a4a3a, 0x3a3040, 0x7a7a90, 0xc9d3df, 0xe9b949, 0x5a3a28, 0xff7a2a};
// Hero id 70. Metal equals hair, both 0xf0d070, which makes the armour golden instead of steel.
constexpr Colours kSunKnight{kFair, 0xf0d070, 0xf0f0f0, 0xe9b949, 0xf6ecd5, 0xf0d070, 0xfff0a0, 0x8a5a34, 0xfff06a};
// Hero id 71. Cloth, cloth2, metal and leather are all very dark, so the cape, trim and glow
// supply the red that sets this knight apart.
constexpr Colours kEmbraced{kPale, 0x2e2a33, 0x2a2030, 0x1f1b28, 0x8a1a2a, 0x3a3448, 0xd2483c, 0x241a24, 0xff3a5a};
// Hero id 72, a tier 5 figure with a Rifle and a Bomb. Both cloth slots are dull greens, with the
// bright yellow kept for glow.
constexpr Colours kMarksman{kTan, 0x3a2a22, 0x3a4a3a, 0x2a302a, 0x4a5a40, 0x6a6a78, 0xe9b949, 0x6b4a35, 0xffd04a};
// Hero id 73. Hair is a flame orange to go with FlameHair, and glow is a lighter orange, so the
// two stay distinct.
constexpr Colours kFlameDaughter{kFair, 0xff7a2a, 0xc8302a, 0x3a1a20, 0xe0602a, 0xe9b949, 0xffd040, 0x6b3a2a, 0xffa030};
// Hero id 78. It shares the glow 0xffa030 with kFlameDaughter and pairs orange hair with the Fire
// beard; a new hair colour should still pass for fire.
constexpr Colours kFirebeard{kTan, 0xff6a1a, 0x6a2a2a, 0x2a2030, 0x3a2a2a, 0x5a5a68, 0xe9b949, 0x5a3a28, 0xffa030};
// Hero id 83. The green glow is far from the purple and blue cloth, so it stands out on a row that
// also carries Runes.
constexpr Colours kSage{kFair, 0xf0f0f0, 0x4a3a9a, 0x2e2a5a, 0x6a2a8a, 0xc9d3df, 0xe9b949, 0x7b5230, 0x8aff8a};
// Hero id 84, the last hero row. The cape slot is bright red because the row wears a Scarf, which
// stands out from the near-black cloth.
constexpr Colours kLoneWolf{kFair, 0x2e2a33, 0x3a3a4a, 0x2a2a36, 0xd2483c, 0xe8f0f8, 0xe9b949, 0x3a2a22, 0xe8d8a0};

// Enemies.
constexpr Colours kSkeleton{kBone, 0, 0x7d3446, 0x4a3a30, 0x5a3a40, 0x8a8a98, 0xa89060, 0x6b4a35, 0xff6a4a};
// Enemy ids 4, 6, 8 and 10. The giant at id 8 uses these colours too, at size 1.45 against 0.9 for
// id 10, so it is the same goblin scaled up with Skulls added.
constexpr Colours kGreenGoblin{0x7fb04a, 0x3a2a22, 0x7a4e2c, 0x5a3a28, 0x5a4a3a, 0xaab6c6, 0xe9b949, 0x8a5a34, 0xffe36b};
// Enemy ids 5, 7, 9 and 11, alternating with kGreenGoblin. From hair on, just the two cloths and
// the cape differ from it; the rest are equal literals.
constexpr Colours kBrownGoblin{0xb0824a, 0x3a2a22, 0x5a6a3a, 0x3a3a2a, 0x4a4a3a, 0xaab6c6, 0xe9b949, 0x8a5a34, 0xffe36b};
// Enemy id 12. Hair, cape, trim and leather are 0 because the row sets no hat, beard, weapon or
// cape; fill them in before giving it such parts. On beasts the cloth slots hold a lighter and a
// darker shade of the skin colour.
constexpr Colours kBlackBear{0x3a3440, 0, 0xc8a888, 0x2a2430, 0, 0xe8e0d0, 0, 0, 0xffd04a};
// Enemy id 13. It differs from kBlackBear in the first shade and the two cloth slots; metal and
// glow are equal, so the pair stays matched there.
constexpr Colours kBrownBear{0x8a5a3a, 0, 0xd8b890, 0x6a4028, 0, 0xe8e0d0, 0, 0, 0xffd04a};
// Enemy id 25, the bear parts plus Frost. Cloth rises to pure white to remain lighter than an
// already pale skin.
constexpr Colours kFrozenBear{0xd8e8f4, 0, 0xffffff, 0x9ab8d8, 0, 0xe8f4ff, 0, 0, 0x5ab0ff};
// Enemy id 14. The wolf rows set no size, so they stand at the default, where the bears are drawn
// at 1.35.
constexpr Colours kGreyWolf{0x8d93a8, 0, 0xc6c4c2, 0x6f6d88, 0, 0xffffff, 0, 0, 0xffd54a};
// Enemy id 15. Skin and the two cloth shades are the sole differences from kGreyWolf.
constexpr Colours kBrownWolf{0x9a7050, 0, 0xd8c0a0, 0x6f4e38, 0, 0xffffff, 0, 0, 0xffd54a};
// Enemy id 16, the one figure on the Bird rig. Metal holds the gold that clothed figures usually
// have as trim.
constexpr Colours kRaven{0x3a3450, 0, 0x5a5478, 0x2a2438, 0, 0xe9b949, 0, 0, 0xff4a6a};
// Enemy id 17. The row differs from the hero Dullahan in more than colour: it carries a Scythe
// instead of a Whip and stands at 1.15, not 1.03.
constexpr Colours kDullahanFoe{kPale, 0x2e2a33, 0x3a3448, 0x241a30, 0x4a1a2a, 0x5a5468, 0xb0902a, 0x2e2226, 0x6aff9a};
// Enemy id 18. Glow is a dark red here, so that slot cannot be assumed to hold a bright colour.
constexpr Colours kBrownWorm{0xb07a4a, 0, 0xd8a878, 0x8a5a34, 0, 0xf0e8d8, 0, 0, 0x5a1f2e};
// Enemy id 19. The parts equal the brown worm's; the tone changes from Wis to Rng along with the
// palette.
constexpr Colours kPurpleWorm{0x8a5aa8, 0, 0xc090d8, 0x5a3a78, 0, 0xf0e8d8, 0, 0, 0x3a1a3e};
// Enemy id 27, the brown worm with Frost. It keeps the Wis tone of id 18 and, like the other
// worms, a dark glow.
constexpr Colours kFrozenWorm{0xa8c8e0, 0, 0xe0f0fa, 0x6a90b8, 0, 0xffffff, 0, 0, 0x2a3a5e};
// Enemy id 20. This is a fully dressed figure, so all nine slots hold real colours, unlike the
// animals around it.
constexpr Colours kLancer{kFair, 0x3a2a22, 0xa83a30, 0x3a3040, 0x6a2a2a, 0x9aa2ae, 0xe9b949, 0x6b4a35, 0xffd04a};
// Enemy id 21. Metal and glow equal those of kLancer, which keeps the two soldiers alike while
// cloth tells them apart.
constexpr Colours kMace{kTan, 0x2e2a33, 0x6a4a8a, 0x3a3040, 0x4a3a5a, 0x9aa2ae, 0xe9b949, 0x5a3c2c, 0xffd04a};
// Enemy ids 22 and 23, which differ in weapon alone. Leather equals cloth at 0x6f6a76, so a
// recoloured stone needs both changed; the green trim is the one lively body colour.
constexpr Colours kStone{0x8f8a94, 0, 0x6f6a76, 0x5a5662, 0, 0xa8a4ac, 0x6a9a5a, 0x6f6a76, 0x7aff9a};
// Enemy id 26, the sword giant with Frost; the axe giant has no such row. Leather equals cloth
// here too, at 0x88a4c4.
constexpr Colours kFrozenStone{0xa8c0d8, 0, 0x88a4c4, 0x6a88aa, 0, 0xd8eaf8, 0xe8f8ff, 0x88a4c4, 0x9ae0ff};
// Enemy id 24. Five slots are 0, including metal, which every other palette fills in. Both cloth
// shades are darker than the skin, where the animals have one lighter and one darker.
constexpr Colours kGhost{0xd8e4f0, 0, 0xc0d0e4, 0x9ab0cc, 0, 0, 0, 0, 0x4a3a6a};
// Enemy id 28. Hair is set for WildHair, while cape stays 0 because the row has none. Trim and
// glow are the purples that mark it as a Chaos figure.
constexpr Colours kInfected{0x9aa87a, 0x3a3030, 0x5a4a5a, 0x3a3040, 0, 0x8a8a98, 0xb06ae0, 0x4a3a30, 0xc86aff};
// Enemy id 29. Metal is nearly black, in contrast to the pale value used for bears and wolves.
constexpr Colours kChaosCrab{0x7a4a9a, 0, 0xb08ad0, 0x4a2a6a, 0, 0x2e2240, 0, 0, 0xe08aff};
// Enemy id 32, the Chaos crab's parts plus Embers. The same pairing links ids 30 with 33 and 31
// with 34, three apart each time.
constexpr Colours kFireCrab{0xd0502a, 0, 0xf0a060, 0x8a2a1a, 0, 0x3a1a14, 0, 0, 0xffd040};
// Enemy id 30. Cape is filled in because the row has Wings, which are a kind of Cape here. Leather
// repeats cloth2.
constexpr Colours kChaosGargoyle{0x7a7090, 0, 0x6a6080, 0x4a4060, 0x5a4a78, 0xc8c0d8, 0, 0x4a4060, 0xe08aff};
// Enemy id 33. Besides the Embers, the off hand changes from Orb to Flame, so this pair differs in
// a held part too. Leather again equals cloth2.
constexpr Colours kFireGargoyle{0x5a4448, 0, 0x4a3438, 0x3a2428, 0x6a2a24, 0xd8c0a8, 0, 0x3a2428, 0xffa030};
// Enemy id 31, at 1.6 as large as the stone giants. Hair is 0, as the row has neither hat nor
// beard.
constexpr Colours kChaosDemon{0x8a4ab0, 0, 0x3a2a48, 0x2a1a38, 0x5a2a78, 0x2e2240, 0xe9b949, 0x3a2a30, 0xffe04a};
// Enemy id 34, the last row that the plain range check in Find can reach.
constexpr Colours kFireDemon{0xc83a2a, 0, 0x3a1a1a, 0x2a1414, 0x8a2a1a, 0x2a1a14, 0xe9b949, 0x3a2a20, 0xffd040};
// Row index 34. It is not enemy id 35: Find reaches it through kPumpkinFigure. Hair and cape are 0
// because the row has no hat, beard or cape.
constexpr Colours kPumpkin{0xf08a2a, 0, 0x8a6a3a, 0x5a4a3a, 0, 0xaab6c6, 0xe9b949, 0x6b4a35, 0xfff06a};
// Row index 35, reached through kWitchFigure. All nine slots are filled, as the row has a hat, a
// cape and something in each hand.
constexpr Colours kWitch{0x9ac070, 0x3a2a3a, 0x3a2a4a, 0x5a2a6a, 0x2a1a30, 0xaab6c6, 0xf08a2a, 0x7a5a3a, 0x9aff6a};

// Heroes by id, from 1. Higher tiers stand a little taller.
constexpr auto kHeroes = std::to_array<Look>({
    {.name = "Forest Brute", .tone = C::Str, .size = 0.94f, .face = F::Fierce, .hat = H::WildHair, .beard = Beard::Full, .weapon = W::Club, .offHand = O::RoundShield, .detail = Detail::Leaves, .colours = kForest},
    {.name = "Forest Shooter", .tone = C::Rng, .size = 0.94f, .face = F::Calm, .hat = H::Bandana, .weapon = W::Blowpipe, .cape = Cape::Short, .detail = Detail::Leaves, .colours = kForest},
    {.name = "Forest Shaman", .tone = C::Wis, .size = 0.94f, .body = B::Robe, .face = F::Old, .hat = H::Antlers, .beard = Beard::Short, .weapon = W::Staff, .offHand = O::Flask, .detail = Detail::Leaves, .colours = kForest},
    {.name = "Forest Thief", .tone = C::Dex, .size = 0.94f, .face = F::Masked, .hat = H::Hood, .weapon = W::Dagger, .offHand = O::Dagger, .cape = Cape::Short, .detail = Detail::Leaves, .colours = kForest},
    {.name = "Bandit Archer", .tone = C::Rng, .size = 0.94f, .face = F::Lady, .hat = H::Ponytail, .weapon = W::Bow, .cape = Cape::Quiver, .detail = Detail::Bandolier, .colours = kBandit},
    {.name = "Bandit Burglar", .tone = C::Dex, .size = 0.94f, .body = B::Coat, .face = F::Masked, .hat = H::ShortHair, .weapon = W::Dagger, .offHand = O::Sack, .detail = Detail::Bandolier, .colours = kBandit},
    {.name = "Bandit Smasher", .tone = C::Str, .size = 0.94f, .body = B::Vest, .face = F::Fierce, .hat = H::Bald, .beard = Beard::Mustache, .weapon = W::Hammer, .detail = Detail::Bandolier, .colours = kBandit},
    {.name = "Bandit Conjurer", .tone = C::Wis, .size = 0.94f, .body = B::Robe, .hat = H::Hood, .weapon = W::Wand, .offHand = O::Book, .detail = Detail::Bandolier, .colours = kBandit},
    {.name = "Seasoned Knight", .tone = C::Str, .tier = 2, .size = 0.97f, .body = B::Armour, .hat = H::GreatHelm, .weapon = W::Sword, .offHand = O::KiteShield, .cape = Cape::Short, .colours = kSeasoned},
    {.name = "Seasoned Hunter", .tone = C::Rng, .tier = 2, .size = 0.97f, .face = F::Calm, .hat = H::FeatherCap, .beard = Beard::Short, .weapon = W::Bow, .cape = Cape::Quiver, .colours = kSeasoned},
    {.name = "Seasoned Rogue", .tone = C::Dex, .tier = 2, .size = 0.97f, .body = B::Coat, .face = F::Fierce, .hat = H::Cowl, .weapon = W::Sword, .offHand = O::Dagger, .cape = Cape::Long, .colours = kSeasoned},
    {.name = "Seasoned Scholar", .tone = C::Wis, .tier = 2, .size = 0.97f, .body = B::Robe, .face = F::Old, .hat = H::ScholarCap, .beard = Beard::Short, .weapon = W::Wand, .offHand = O::Book, .colours = kSeasoned},
    {.name = "Warden", .tone = C::Str, .tier = 3, .body = B::Armour, .face = F::Fierce, .hat = H::WingedHelm, .weapon = W::Greatsword, .cape = Cape::Long, .detail = Detail::Flames, .colours = kWarden},
    {.name = "Ranger", .tone = C::Rng, .tier = 3, .head = Head::Elf, .face = F::Calm, .hat = H::Hood, .weapon = W::Bow, .cape = Cape::Long, .colours = kRanger},
    {.name = "Ninja", .tone = C::Dex, .tier = 3, .body = B::Gi, .face = F::Masked, .hat = H::Hood, .weapon = W::Sword, .offHand = O::Dagger, .cape = Cape::Scarf, .colours = kNinja},
    {.name = "Sorcerer", .tone = C::Wis, .tier = 3, .body = B::Robe, .face = F::Old, .hat = H::WizardHat, .beard = Beard::Long, .weapon = W::Staff, .colours = kSorcerer},
    {.name = "Slave Brute", .tone = C::Str, .size = 0.94f, .face = F::Fierce, .hat = H::WildHair, .beard = Beard::Full, .weapon = W::Club, .offHand = O::RoundShield, .detail = Detail::Chains, .colours = kSlave},
    {.name = "Slave Shooter", .tone = C::Rng, .size = 0.94f, .face = F::Calm, .hat = H::Bandana, .weapon = W::Blowpipe, .cape = Cape::Short, .detail = Detail::Chains, .colours = kSlave},
    {.name = "Slave Shaman", .tone = C::Wis, .size = 0.94f, .body = B::Robe, .face = F::Old, .hat = H::Antlers, .beard = Beard::Short, .weapon = W::Staff, .offHand = O::Flask, .detail = Detail::Chains, .colours = kSlave},
    {.name = "Slave Thief", .tone = C::Dex, .size = 0.94f, .face = F::Masked, .hat = H::Hood, .weapon = W::Dagger, .offHand = O::Dagger, .cape = Cape::Short, .detail = Detail::Chains, .colours = kSlave},
    {.name = "Scum Archer", .tone = C::Rng, .size = 0.94f, .face = F::Lady, .hat = H::Ponytail, .weapon = W::Bow, .cape = Cape::Quiver, .detail = Detail::Scar, .colours = kScum},
    {.name = "Scum Burglar", .tone = C::Dex, .size = 0.94f, .body = B::Coat, .face = F::Masked, .hat = H::ShortHair, .weapon = W::Dagger, .offHand = O::Sack, .detail = Detail::Scar, .colours = kScum},
    {.name = "Scum Smasher", .tone = C::Str, .size = 0.94f, .body = B::Vest, .face = F::Fierce, .hat = H::Bald, .beard = Beard::Mustache, .weapon = W::Hammer, .detail = Detail::Scar, .colours = kScum},
    {.name = "Scum Conjurer", .tone = C::Wis, .size = 0.94f, .body = B::Robe, .hat = H::Hood, .weapon = W::Wand, .offHand = O::Book, .detail = Detail::Scar, .colours = kScum},
    {.name = "Defeated Deserter", .tone = C::Str, .size = 0.94f, .face = F::Fierce, .hat = H::NasalHelm, .beard = Beard::Short, .weapon = W::Sword, .cape = Cape::Tattered, .colours = kDefeated},
    {.name = "Defeated Pilgrim", .tone = C::Wis, .size = 0.94f, .body = B::Robe, .face = F::Calm, .hat = H::WideHat, .weapon = W::Staff, .offHand = O::Lantern, .colours = kDefeated},
    {.name = "Defeated Recruit", .tone = C::Rng, .size = 0.94f, .hat = H::KettleHat, .weapon = W::Crossbow, .colours = kDefeated},
    {.name = "Defeated Squire", .tone = C::Dex, .size = 0.94f, .face = F::Calm, .hat = H::ShortHair, .weapon = W::Sword, .offHand = O::Buckler, .cape = Cape::Short, .colours = kDefeated},
    {.name = "Regicide", .tone = C::Dex, .tier = 4, .size = 1.03f, .body = B::Coat, .face = F::Masked, .hat = H::Cowl, .weapon = W::Dagger, .offHand = O::Dagger, .cape = Cape::Long, .colours = kRegicide},
    {.name = "Commander", .tone = C::Str, .tier = 4, .size = 1.03f, .body = B::Armour, .face = F::Fierce, .hat = H::PlumeHelm, .beard = Beard::Short, .weapon = W::Sword, .cape = Cape::Royal, .colours = kCommander},
    {.name = "Princess", .tone = C::Wis, .tier = 4, .size = 1.03f, .body = B::Gown, .face = F::Lady, .hat = H::Tiara, .weapon = W::Scepter, .colours = kPrincess},
    {.name = "Cannon Wielder", .tone = C::Rng, .tier = 4, .size = 1.03f, .body = B::Coat, .face = F::Lady, .hat = H::Goggles, .weapon = W::Cannon, .colours = kCannon},
    {.name = "Wandering Hero", .tone = C::Str, .tier = 5, .size = 1.06f, .body = B::Armour, .face = F::Fierce, .hat = H::WildHair, .weapon = W::Greatsword, .cape = Cape::Long, .colours = kWanderingHero},
    {.name = "Broken Deserter", .tone = C::Str, .size = 0.94f, .face = F::Fierce, .hat = H::NasalHelm, .beard = Beard::Short, .weapon = W::Sword, .cape = Cape::Tattered, .detail = Detail::Bandage, .colours = kBroken},
    {.name = "Broken Pilgrim", .tone = C::Wis, .size = 0.94f, .body = B::Robe, .face = F::Calm, .hat = H::WideHat, .weapon = W::Staff, .offHand = O::Lantern, .detail = Detail::Bandage, .colours = kBroken},
    {.name = "Broken Recruit", .tone = C::Rng, .size = 0.94f, .hat = H::KettleHat, .weapon = W::Crossbow, .detail = Detail::Bandage, .colours = kBroken},
    {.name = "Broken Squire", .tone = C::Dex, .size = 0.94f, .face = F::Calm, .hat = H::ShortHair, .weapon = W::Sword, .offHand = O::Buckler, .cape = Cape::Short, .detail = Detail::Bandage, .colours = kBroken},
    {.name = "Skilled Knight", .tone = C::Str, .tier = 2, .size = 0.97f, .body = B::Armour, .hat = H::GreatHelm, .weapon = W::Sword, .offHand = O::KiteShield, .cape = Cape::Short, .detail = Detail::Spikes, .colours = kSkilled},
    {.name = "Skilled Hunter", .tone = C::Rng, .tier = 2, .size = 0.97f, .face = F::Calm, .hat = H::FeatherCap, .beard = Beard::Short, .weapon = W::Bow, .cape = Cape::Quiver, .detail = Detail::Scar, .colours = kSkilled},
    {.name = "Skilled Rogue", .tone = C::Dex, .tier = 2, .size = 0.97f, .body = B::Coat, .face = F::Fierce, .hat = H::Cowl, .weapon = W::Sword, .offHand = O::Dagger, .cape = Cape::Long, .detail = Detail::EyePatch, .colours = kSkilled},
    {.name = "Skilled Scholar", .tone = C::Wis, .tier = 2, .size = 0.97f, .body = B::Robe, .face = F::Old, .hat = H::ScholarCap, .beard = Beard::Short, .weapon = W::Wand, .offHand = O::Book, .detail = Detail::Spectacles, .colours = kSkilled},
    {.name = "Nameless Raider", .tone = C::Str, .tier = 2, .size = 0.97f, .body = B::Vest, .face = F::Fierce, .hat = H::HornedHelm, .beard = Beard::Full, .weapon = W::Axe, .offHand = O::RoundShield, .colours = kNameless},
    {.name = "Nameless Wanderer", .tone = C::Dex, .tier = 2, .size = 0.97f, .body = B::Coat, .face = F::Calm, .hat = H::LongHair, .weapon = W::Sword, .offHand = O::Sword, .cape = Cape::Scarf, .colours = kNameless},
    {.name = "Nameless Pyromancer", .tone = C::Wis, .tier = 2, .size = 0.97f, .body = B::Robe, .face = F::Fierce, .hat = H::Cowl, .weapon = W::Flame, .offHand = O::Flame, .colours = kNameless},
    {.name = "Nameless Bandit", .tone = C::Rng, .tier = 2, .size = 0.97f, .body = B::Vest, .face = F::Fierce, .hat = H::Bandana, .beard = Beard::Short, .weapon = W::ThrowingAxe, .offHand = O::ThrowingAxe, .colours = kNameless},
    {.name = "Unknown Raider", .tone = C::Str, .tier = 2, .size = 0.97f, .body = B::Vest, .face = F::Fierce, .hat = H::HornedHelm, .beard = Beard::Full, .weapon = W::Axe, .offHand = O::RoundShield, .detail = Detail::Spikes, .colours = kUnknown},
    {.name = "Unknown Wanderer", .tone = C::Dex, .tier = 2, .size = 0.97f, .body = B::Coat, .face = F::Calm, .hat = H::LongHair, .weapon = W::Sword, .offHand = O::Sword, .cape = Cape::Scarf, .detail = Detail::Scar, .colours = kUnknown},
    {.name = "Unknown Pyromancer", .tone = C::Wis, .tier = 2, .size = 0.97f, .body = B::Robe, .face = F::Fierce, .hat = H::Cowl, .weapon = W::Flame, .offHand = O::Flame, .detail = Detail::Runes, .colours = kUnknown},
    {.name = "Unknown Bandit", .tone = C::Rng, .tier = 2, .size = 0.97f, .body = B::Vest, .face = F::Fierce, .hat = H::Bandana, .beard = Beard::Short, .weapon = W::ThrowingAxe, .offHand = O::ThrowingAxe, .detail = Detail::EyePatch, .colours = kUnknown},
    {.name = "Bushi", .tone = C::Str, .tier = 3, .body = B::Gi, .face = F::Fierce, .hat = H::Kabuto, .beard = Beard::Mustache, .weapon = W::Katana, .colours = kBushi},
    {.name = "Reaper", .tone = C::Dex, .tier = 3, .body = B::Robe, .face = F::Lady, .hat = H::Cowl, .weapon = W::Scythe, .cape = Cape::Tattered, .colours = kReaper},
    {.name = "Tendai", .tone = C::Wis, .tier = 3, .body = B::Robe, .face = F::Calm, .hat = H::Bald, .weapon = W::RingStaff, .offHand = O::Beads, .colours = kTendai},
    {.name = "Kyudoka", .tone = C::Rng, .tier = 3, .body = B::Gi, .face = F::Calm, .hat = H::Hachimaki, .weapon = W::Yumi, .cape = Cape::Quiver, .colours = kKyudoka},
    {.name = "Hollow Warden", .tone = C::Str, .tier = 3, .body = B::Armour, .face = F::Glow, .hat = H::WingedHelm, .weapon = W::Greatsword, .cape = Cape::Long, .detail = Detail::Wisps, .colours = kHollowWarden},
    {.name = "Hollow Reaper", .tone = C::Dex, .tier = 3, .body = B::Robe, .face = F::Glow, .hat = H::Cowl, .weapon = W::Scythe, .cape = Cape::Tattered, .detail = Detail::Wisps, .colours = kHollowReaper},
    {.name = "Hollow Ranger", .tone = C::Rng, .tier = 3, .head = Head::Elf, .face = F::Glow, .hat = H::Hood, .weapon = W::Bow, .cape = Cape::Long, .detail = Detail::Wisps, .colours = kHollowRanger},
    {.name = "Hollow Sorcerer", .tone = C::Wis, .tier = 3, .body = B::Robe, .face = F::Glow, .hat = H::WizardHat, .beard = Beard::Long, .weapon = W::Staff, .detail = Detail::Wisps, .colours = kHollowSorcerer},
    {.name = "Dullahan", .tone = C::Dex, .tier = 4, .size = 1.03f, .body = B::Armour, .head = Head::Headless, .weapon = W::Whip, .offHand = O::Head, .cape = Cape::Tattered, .colours = kDullahan},
    {.name = "Hollow Dullahan", .tone = C::Dex, .tier = 4, .size = 1.03f, .body = B::Armour, .head = Head::Headless, .weapon = W::Whip, .offHand = O::Head, .cape = Cape::Tattered, .detail = Detail::Wisps, .colours = kHollowDullahan},
    {.name = "Defender", .tone = C::Str, .tier = 4, .size = 1.03f, .body = B::Armour, .hat = H::Barbute, .weapon = W::Hammer, .offHand = O::TowerShield, .colours = kDefender},
    {.name = "Captain", .tone = C::Dex, .tier = 4, .size = 1.03f, .body = B::Coat, .face = F::Fierce, .hat = H::Tricorn, .beard = Beard::Mustache, .weapon = W::Rapier, .cape = Cape::Short, .colours = kCaptain},
    {.name = "Chieftain", .tone = C::Rng, .tier = 4, .size = 1.03f, .body = B::Vest, .face = F::Fierce, .hat = H::WarBonnet, .weapon = W::Bow, .cape = Cape::Fur, .detail = Detail::WarPaint, .colours = kChieftain},
    {.name = "Battlewitch", .tone = C::Wis, .tier = 4, .size = 1.03f, .body = B::Robe, .face = F::Lady, .hat = H::WitchHat, .weapon = W::Staff, .offHand = O::Orb, .colours = kBattlewitch},
    {.name = "Wolven Warrior", .tone = C::Dex, .tier = 5, .size = 1.06f, .body = B::Vest, .face = F::Fierce, .hat = H::WolfPelt, .beard = Beard::Short, .weapon = W::Sword, .offHand = O::Dagger, .cape = Cape::Fur, .detail = Detail::Flames, .colours = kWolven},
    {.name = "Frozen Bushi", .tone = C::Str, .tier = 3, .body = B::Gi, .face = F::Fierce, .hat = H::Kabuto, .beard = Beard::Mustache, .weapon = W::Katana, .detail = Detail::Frost, .colours = kFrozenBushi},
    {.name = "Frozen Ninja", .tone = C::Dex, .tier = 3, .body = B::Gi, .face = F::Masked, .hat = H::Hood, .weapon = W::Sword, .offHand = O::Dagger, .cape = Cape::Scarf, .detail = Detail::Frost, .colours = kFrozenNinja},
    {.name = "Frozen Kyudoka", .tone = C::Rng, .tier = 3, .body = B::Gi, .face = F::Calm, .hat = H::Hachimaki, .weapon = W::Yumi, .cape = Cape::Quiver, .detail = Detail::Frost, .colours = kFrozenKyudoka},
    {.name = "Frozen Tendai", .tone = C::Wis, .tier = 3, .body = B::Robe, .face = F::Calm, .hat = H::Bald, .weapon = W::RingStaff, .offHand = O::Beads, .detail = Detail::Frost, .colours = kFrozenTendai},
    {.name = "Frozen Wizard", .tone = C::Wis, .tier = 4, .size = 1.03f, .body = B::Robe, .face = F::Old, .hat = H::WizardHat, .beard = Beard::Long, .weapon = W::FrostStaff, .cape = Cape::Fur, .detail = Detail::Frost, .colours = kFrozenWizard},
    {.name = "Sun Knight", .tone = C::Str, .tier = 5, .size = 1.06f, .body = B::Armour, .face = F::Calm, .hat = H::SunHelm, .weapon = W::Spear, .offHand = O::KiteShield, .cape = Cape::Royal, .colours = kSunKnight},
    {.name = "Embraced Knight", .tone = C::Dex, .tier = 5, .size = 1.06f, .body = B::Armour, .face = F::Glow, .hat = H::GreatHelm, .weapon = W::Sword, .offHand = O::Sword, .cape = Cape::Tattered, .detail = Detail::Spikes, .colours = kEmbraced},
    {.name = "Hidden Marksman", .tone = C::Rng, .tier = 5, .size = 1.06f, .body = B::Coat, .face = F::Masked, .hat = H::Hood, .weapon = W::Rifle, .offHand = O::Bomb, .cape = Cape::Long, .colours = kMarksman},
    {.name = "Flame Daughter", .tone = C::Wis, .tier = 5, .size = 1.06f, .body = B::Gown, .face = F::Lady, .hat = H::FlameHair, .weapon = W::Flame, .detail = Detail::Embers, .colours = kFlameDaughter},
    {.name = "Reborn Commander", .tone = C::Str, .tier = 4, .size = 1.03f, .body = B::Armour, .face = F::Fierce, .hat = H::PlumeHelm, .beard = Beard::Short, .weapon = W::Sword, .cape = Cape::Royal, .detail = Detail::Embers, .colours = kReborn},
    {.name = "Reborn Regicide", .tone = C::Dex, .tier = 4, .size = 1.03f, .body = B::Coat, .face = F::Masked, .hat = H::Cowl, .weapon = W::Dagger, .offHand = O::Dagger, .cape = Cape::Long, .detail = Detail::Embers, .colours = kReborn},
    {.name = "Reborn Cannon Wielder", .tone = C::Rng, .tier = 4, .size = 1.03f, .body = B::Coat, .face = F::Lady, .hat = H::Goggles, .weapon = W::Cannon, .detail = Detail::Embers, .colours = kReborn},
    {.name = "Reborn Princess", .tone = C::Wis, .tier = 4, .size = 1.03f, .body = B::Gown, .face = F::Lady, .hat = H::Tiara, .weapon = W::Scepter, .detail = Detail::Embers, .colours = kReborn},
    {.name = "Firebeard", .tone = C::Rng, .tier = 5, .size = 1.06f, .body = B::Coat, .face = F::Fierce, .hat = H::Bandana, .beard = Beard::Fire, .weapon = W::Blunderbuss, .cape = Cape::Long, .detail = Detail::Embers, .colours = kFirebeard},
    {.name = "Cruel Defender", .tone = C::Str, .tier = 4, .size = 1.03f, .body = B::Armour, .hat = H::Barbute, .weapon = W::Hammer, .offHand = O::TowerShield, .detail = Detail::Spikes, .colours = kCruel},
    {.name = "Cruel Captain", .tone = C::Dex, .tier = 4, .size = 1.03f, .body = B::Coat, .face = F::Fierce, .hat = H::Tricorn, .beard = Beard::Mustache, .weapon = W::Rapier, .cape = Cape::Short, .detail = Detail::EyePatch, .colours = kCruel},
    {.name = "Cruel Chieftain", .tone = C::Rng, .tier = 4, .size = 1.03f, .body = B::Vest, .face = F::Fierce, .hat = H::WarBonnet, .weapon = W::Bow, .cape = Cape::Fur, .detail = Detail::Skulls, .colours = kCruel},
    {.name = "Cruel Battlewitch", .tone = C::Wis, .tier = 4, .size = 1.03f, .body = B::Robe, .face = F::Lady, .hat = H::WitchHat, .weapon = W::Staff, .offHand = O::Orb, .detail = Detail::Runes, .colours = kCruel},
    {.name = "Arcane Sage", .tone = C::Wis, .tier = 5, .size = 1.06f, .body = B::Robe, .face = F::Old, .hat = H::SageHat, .beard = Beard::Long, .weapon = W::Staff, .offHand = O::Book, .cape = Cape::Royal, .detail = Detail::Runes, .colours = kSage},
    {.name = "Lone Wolf", .tone = C::Dex, .tier = 5, .size = 1.06f, .body = B::Gi, .face = F::Masked, .hat = H::Jingasa, .weapon = W::Katana, .cape = Cape::Scarf, .colours = kLoneWolf},
});

// Enemies by id, from 1, then the Halloween figures.
constexpr auto kEnemies = std::to_array<Look>({
    {.name = "Brute Skeleton", .tone = C::Str, .body = B::Bones, .head = Head::Skull, .hat = H::NasalHelm, .weapon = W::Club, .colours = kSkeleton},
    {.name = "Goalkeeper Skeleton", .tone = C::Rng, .body = B::Bones, .head = Head::Skull, .weapon = W::Bow, .cape = Cape::Quiver, .colours = kSkeleton},
    {.name = "Light Skeleton", .tone = C::Dex, .body = B::Bones, .head = Head::Skull, .weapon = W::Sword, .offHand = O::RoundShield, .colours = kSkeleton},
    {.name = "Brute Goblin", .tone = C::Str, .size = 0.92f, .body = B::Goblin, .head = Head::Goblin, .hat = H::PotHelm, .weapon = W::Club, .colours = kGreenGoblin},
    {.name = "Thrower Goblin", .tone = C::Rng, .size = 0.9f, .body = B::Goblin, .head = Head::Goblin, .hat = H::Bandana, .weapon = W::ThrowingAxe, .offHand = O::Sack, .colours = kBrownGoblin},
    {.name = "Conjurer Goblin", .tone = C::Wis, .size = 0.9f, .body = B::Robe, .head = Head::Goblin, .hat = H::Antlers, .weapon = W::Staff, .colours = kGreenGoblin},
    {.name = "Light Goblin", .tone = C::Dex, .size = 0.9f, .body = B::Goblin, .head = Head::Goblin, .weapon = W::Dagger, .offHand = O::Buckler, .colours = kBrownGoblin},
    {.name = "Green Giant Goblin", .tone = C::Str, .size = 1.45f, .body = B::Goblin, .head = Head::Goblin, .weapon = W::SpikedClub, .detail = Detail::Skulls, .colours = kGreenGoblin},
    {.name = "Brown Giant Goblin", .tone = C::Str, .size = 1.45f, .body = B::Goblin, .head = Head::Goblin, .weapon = W::SpikedClub, .detail = Detail::Skulls, .colours = kBrownGoblin},
    {.name = "Green Goblin", .tone = C::Dex, .size = 0.9f, .body = B::Goblin, .head = Head::Goblin, .weapon = W::SpikedClub, .colours = kGreenGoblin},
    {.name = "Brown Goblin", .tone = C::Dex, .size = 0.9f, .body = B::Goblin, .head = Head::Goblin, .weapon = W::SpikedClub, .colours = kBrownGoblin},
    {.name = "Black Bear", .tone = C::Str, .size = 1.35f, .rig = Rig::Beast, .body = B::Bear, .head = Head::None, .colours = kBlackBear},
    {.name = "Brown Bear", .tone = C::Str, .size = 1.35f, .rig = Rig::Beast, .body = B::Bear, .head = Head::None, .colours = kBrownBear},
    {.name = "Grey Wolf", .tone = C::Dex, .rig = Rig::Beast, .body = B::Wolf, .head = Head::None, .colours = kGreyWolf},
    {.name = "Brown Wolf", .tone = C::Dex, .rig = Rig::Beast, .body = B::Wolf, .head = Head::None, .colours = kBrownWolf},
    {.name = "Raven", .tone = C::Wis, .size = 1.2f, .rig = Rig::Bird, .body = B::Raven, .head = Head::None, .colours = kRaven},
    {.name = "Dullahan", .tone = C::Dex, .size = 1.15f, .body = B::Armour, .head = Head::Headless, .weapon = W::Scythe, .offHand = O::Head, .cape = Cape::Tattered, .colours = kDullahanFoe},
    {.name = "Brown Worm", .tone = C::Wis, .size = 1.15f, .rig = Rig::Worm, .body = B::Worm, .head = Head::None, .colours = kBrownWorm},
    {.name = "Purple Worm", .tone = C::Rng, .size = 1.15f, .rig = Rig::Worm, .body = B::Worm, .head = Head::None, .colours = kPurpleWorm},
    {.name = "Lancer Soldier", .tone = C::Dex, .body = B::Armour, .face = F::Fierce, .hat = H::NasalHelm, .weapon = W::Spear, .cape = Cape::Short, .colours = kLancer},
    {.name = "Mace Soldier", .tone = C::Str, .body = B::Armour, .face = F::Fierce, .hat = H::PotHelm, .beard = Beard::Short, .weapon = W::Mace, .offHand = O::RoundShield, .colours = kMace},
    {.name = "Sword Stone Giant", .tone = C::Str, .size = 1.6f, .body = B::Stone, .head = Head::Rock, .weapon = W::Greatsword, .colours = kStone},
    {.name = "Axe Stone Giant", .tone = C::Str, .size = 1.6f, .body = B::Stone, .head = Head::Rock, .weapon = W::GreatAxe, .colours = kStone},
    {.name = "Ghost", .tone = C::Wis, .size = 1.1f, .rig = Rig::Ghost, .body = B::Ghost, .head = Head::None, .colours = kGhost},
    {.name = "Frozen Bear", .tone = C::Str, .size = 1.35f, .rig = Rig::Beast, .body = B::Bear, .head = Head::None, .detail = Detail::Frost, .colours = kFrozenBear},
    {.name = "Frozen Sword Stone Giant", .tone = C::Str, .size = 1.6f, .body = B::Stone, .head = Head::Rock, .weapon = W::Greatsword, .detail = Detail::Frost, .colours = kFrozenStone},
    {.name = "Frozen Brown Worm", .tone = C::Wis, .size = 1.15f, .rig = Rig::Worm, .body = B::Worm, .head = Head::None, .detail = Detail::Frost, .colours = kFrozenWorm},
    {.name = "Chaos Infected", .tone = C::Dex, .body = B::Rags, .face = F::Glow, .hat = H::WildHair, .weapon = W::Claws, .offHand = O::Claws, .detail = Detail::Growths, .colours = kInfected},
    {.name = "Chaos Crab", .tone = C::Str, .size = 1.3f, .rig = Rig::Crab, .body = B::Crab, .head = Head::None, .colours = kChaosCrab},
    {.name = "Chaos Gargoyle", .tone = C::Wis, .size = 1.15f, .body = B::Gargoyle, .head = Head::Gargoyle, .weapon = W::Claws, .offHand = O::Orb, .cape = Cape::Wings, .colours = kChaosGargoyle},
    {.name = "Chaos Demon", .tone = C::Str, .size = 1.6f, .body = B::Demon, .head = Head::Demon, .weapon = W::Trident, .offHand = O::Claws, .cape = Cape::Wings, .colours = kChaosDemon},
    {.name = "Fire Crab", .tone = C::Str, .size = 1.3f, .rig = Rig::Crab, .body = B::Crab, .head = Head::None, .detail = Detail::Embers, .colours = kFireCrab},
    {.name = "Fire Gargoyle", .tone = C::Wis, .size = 1.15f, .body = B::Gargoyle, .head = Head::Gargoyle, .weapon = W::Claws, .offHand = O::Flame, .cape = Cape::Wings, .detail = Detail::Embers, .colours = kFireGargoyle},
    {.name = "Fire Demon", .tone = C::Str, .size = 1.6f, .body = B::Demon, .head = Head::Demon, .weapon = W::Trident, .offHand = O::Claws, .cape = Cape::Wings, .detail = Detail::Embers, .colours = kFireDemon},
    {.name = "Pumpkin", .tone = C::Dex, .size = 0.92f, .body = B::Rags, .head = Head::Pumpkin, .weapon = W::Sickle, .offHand = O::Lantern, .detail = Detail::Straw, .colours = kPumpkin},
    {.name = "Witch", .tone = C::Wis, .size = 1.4f, .body = B::Robe, .face = F::Lady, .hat = H::WitchHat, .weapon = W::Broom, .offHand = O::Flask, .cape = Cape::Tattered, .colours = kWitch},
});
// clang-format on

}  // namespace

// The span views the constexpr table, so it stays valid for the whole run and the caller frees
// nothing. Index 0 is id 1, so a loop that needs ids must add one.
std::span<const Look> Heroes() { return kHeroes; }
// Adding one to the index gives the id for the first 34 rows alone. The last two, at indexes 34
// and 35, have ids kPumpkinFigure and kWitchFigure, so a caller that walks the span must not
// derive their ids from the position.
std::span<const Look> Enemies() { return kEnemies; }

// Turns a side and an id into a pointer straight into one of the tables, with no search or copy,
// or null when the id names no figure. Callers must test for null before use. The table owns the
// row, so the pointer is never freed and two calls with the same id return the same address. A
// side other than Hero is looked up among the enemies.
const Look* Find(Side side, int id) {
    // The table has 84 rows, so id 84 gives kHeroes[83], while 0, 85 and negative ids give null.
    // Both bounds are tested before the index is formed. The cast keeps the comparison signed,
    // since size() is unsigned. Adding a hero at the end raises the limit by itself.
    if (side == Side::Hero) return id >= 1 && id <= static_cast<int>(kHeroes.size()) ? &kHeroes[id - 1] : nullptr;
    // The limit is written as 34, not taken from the table size of 36, because the size would let
    // ids 35 and 36 reach the Halloween rows. Id 34 gives kEnemies[33], the Fire Demon. A new
    // enemy placed before the Pumpkin needs this limit and both fixed indexes below raised by one:
    // 35, then [35] and [36].
    if (id >= 1 && id <= 34) return &kEnemies[id - 1];
    // Reached when the id is outside 1 to 34, so the constant must stay outside that range or the
    // ordinary enemy would be returned first. The fixed index relies on the Pumpkin row coming
    // directly after the 34 ordinary enemies.
    if (id == kPumpkinFigure) return &kEnemies[34];
    // Index 35 is the last row, so a row inserted anywhere before the Witch shifts it, and this
    // line would then return the wrong figure without a compile error.
    if (id == kWitchFigure) return &kEnemies[35];
    // Zero, negative ids and any other unassigned enemy number end here, giving the same null that
    // an out-of-range hero id gives.
    return nullptr;
}

}  // namespace ui::looks
