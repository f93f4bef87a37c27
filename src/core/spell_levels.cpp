/*
 * Works out a spell's values at levels 2 to 5 from a fixed table and writes them into the game's
 * spell records. The table holds only what changes at each level, so a full set of values comes
 * from starting at LevelOneSpell and laying the rows over it in rising order. SpellAtLevel does
 * this on a copy, while ApplySpellLevel does it for the record in the GameState, at the highest
 * level that the heroes in the party slots have for that spell. The Apply functions therefore need
 * the slots and the heroes' spell levels to be up to date before they are called.
 */
#include "core/spell_levels.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/game_state.h"

namespace core {

namespace {

/// The four values of levels 2, 3, 4 and 5.
using Steps = std::array<int, 4>;
/// No value at that level: the row leaves the field as it is. Every value in the table is above 0.
constexpr int _ = 0;

/// One spell's rows, or a group of spells whose rows are equal at every level.
struct LevelLine {
    // Places a line does not use are filled with 0, so the line for spells 1 and 40 also holds
    // four zeros. That is why FindLine must turn away id 0 before it searches. A group of more
    // than six spells does not fit and needs a second line.
    std::array<int, 6> ids;
    // Index 0 is level 2 and index 3 is level 5. The numbers are the values themselves, not
    // increases: spell 1 has accuracy 100 at level 2 and 105 at level 3. A list left out of a line
    // is all zeros, which means that no level writes that field.
    Steps accuracy;
    Steps damage;
    // Gaps are common here. Spell 2 lists 1, _, _, 2, so it has 1 at levels 2, 3 and 4 and reaches
    // 2 at level 5. A gap at the front, as in spell 1, keeps the level 1 value at level 2.
    Steps critical;
    Steps boosting;
    Steps debuff;
    Steps healing;
    Steps stateAcc;
    // Follows the same gap rule: spell 6 lists _, 5, _, 6, so level 2 keeps the level 1 value,
    // levels 3 and 4 give 5, and level 5 gives 6.
    Steps stateDmg;
};

// One line per spell, or per group of spells whose rows are equal.
// clang-format off
constexpr auto kLines = std::to_array<LevelLine>({
    {.ids = {1, 40}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, 1, 2, 3}},
    {.ids = {2, 38, 77, 81}, .accuracy = {95, 100, 105, 110}, .damage = {45, 50, 55, 60}, .critical = {1, _, _, 2}, .stateAcc = {62, 64, 66, 70}},
    {.ids = {3, 52, 67, 169}, .accuracy = {105, 110, 115, 120}, .boosting = {15, 20, 25, 30}},
    {.ids = {4}, .accuracy = {95, 100, 105, 110}, .damage = {55, 60, 65, 70}, .critical = {_, _, 3, 5}},
    {.ids = {5, 7}, .accuracy = {85, 90, 95, 100}, .damage = {65, 70, 75, 80}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {3, _, _, 4}},
    {.ids = {6, 17}, .accuracy = {90, 95, 100, 105}, .damage = {15, 20, 25, 30}, .critical = {1, _, 2, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {_, 5, _, 6}},
    {.ids = {8, 23}, .accuracy = {105, 110, 115, 120}, .healing = {6, 7, 8, 9}},
    {.ids = {9, 15, 36, 49}, .accuracy = {105, 110, 115, 120}, .debuff = {17, 20, 22, 25}},
    {.ids = {10}, .accuracy = {85, 90, 95, 100}, .damage = {75, 80, 85, 90}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {3, _, _, 4}},
    {.ids = {11}, .accuracy = {95, 100, 105, 110}, .damage = {65, 70, 75, 80}, .critical = {3, 4, _, 5}},
    {.ids = {12}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, 5, 6, 7}},
    {.ids = {13}, .accuracy = {95, 100, 105, 110}, .damage = {105, 110, 115, 120}, .critical = {_, 6, 7, 8}},
    {.ids = {14}, .accuracy = {90, 95, 100, 105}, .damage = {45, 50, 55, 60}, .critical = {_, 3, _, 4}},
    {.ids = {16}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {6, _, 7, 8}},
    {.ids = {18, 25, 93, 139, 151}, .accuracy = {105, 110, 115, 120}, .boosting = {17, 20, 22, 25}},
    {.ids = {19, 78}, .accuracy = {95, 100, 105, 110}, .damage = {65, 70, 75, 80}, .critical = {_, 1, 2, 3}},
    {.ids = {20}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {3, 4, _, 5}},
    {.ids = {21}, .accuracy = {105, 110, 115, 120}, .boosting = {22, 25, 30, 35}, .debuff = {22, 25, 27, 30}},
    {.ids = {22}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, _, 1, 2}},
    {.ids = {24}, .accuracy = {105, 110, 115, 120}, .healing = {3, _, 4, 5}},
    {.ids = {26}, .accuracy = {95, 100, 105, 110}, .damage = {25, 30, 35, 40}, .critical = {1, _, 2, _}, .debuff = {12, 15, 17, 20}},
    {.ids = {27}, .accuracy = {90, 95, 100, 105}, .damage = {65, 70, 75, 80}, .critical = {1, _, _, 2}, .stateAcc = {62, 64, 66, 70}},
    {.ids = {28}, .accuracy = {90, 95, 100, 105}, .damage = {65, 70, 75, 80}, .critical = {_, 3, _, 4}},
    {.ids = {29}, .accuracy = {90, 95, 100, 105}, .damage = {15, 20, 25, 30}, .critical = {1, _, 2, 3}, .debuff = {12, 15, 17, 20}},
    {.ids = {30}, .accuracy = {90, 95, 100, 105}, .damage = {75, 80, 85, 90}, .critical = {_, _, 3, 4}},
    {.ids = {31}, .accuracy = {95, 100, 105, 110}, .damage = {105, 110, 115, 120}, .critical = {5, _, 6, 7}},
    {.ids = {32, 128}, .accuracy = {95, 100, 105, 110}, .damage = {75, 80, 85, 90}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {3, _, _, 4}},
    {.ids = {33}, .accuracy = {95, 100, 105, 110}, .damage = {105, 110, 115, 120}, .critical = {_, 3, 4, 5}},
    {.ids = {34}, .accuracy = {105, 110, 115, 120}, .damage = {40, 45, 50, 55}, .critical = {_, 2, _, 3}, .healing = {3, _, 4, 5}},
    {.ids = {35}, .accuracy = {95, 100, 105, 110}, .damage = {65, 70, 75, 80}, .critical = {1, _, 2, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {_, 3, _, 4}},
    {.ids = {37, 104}, .accuracy = {100, 105, 110, 115}, .damage = {75, 80, 85, 90}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {3, _, _, 4}},
    {.ids = {39}, .accuracy = {105, 110, 115, 120}, .boosting = {12, 14, 17, 20}},
    {.ids = {41}, .accuracy = {95, 100, 105, 110}, .damage = {65, 70, 75, 80}, .critical = {1, _, 2, 4}},
    {.ids = {42}, .accuracy = {95, 100, 105, 110}, .damage = {110, 115, 120, 125}, .critical = {_, 6, _, 8}},
    {.ids = {43}, .accuracy = {90, 95, 100, 105}, .damage = {55, 60, 65, 70}, .critical = {4, 5, _, 7}},
    {.ids = {44}, .accuracy = {85, 90, 95, 100}, .damage = {60, 65, 70, 75}, .critical = {_, 3, 4, 5}},
    {.ids = {45}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, 6, 7, 8}},
    {.ids = {46}, .accuracy = {85, 90, 95, 100}, .damage = {65, 70, 75, 80}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {4, _, _, 5}},
    {.ids = {47}, .accuracy = {95, 100, 105, 110}, .damage = {50, 55, 60, 65}, .critical = {1, _, _, 2}, .stateAcc = {62, 64, 66, 70}},
    {.ids = {48}, .accuracy = {95, 100, 105, 110}, .damage = {85, 90, 95, 100}, .critical = {3, 4, _, 5}},
    {.ids = {50}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, 1, 2, 4}},
    {.ids = {51}, .accuracy = {90, 95, 100, 105}, .damage = {65, 70, 75, 80}, .critical = {1, _, 2, 3}},
    {.ids = {53}, .accuracy = {95, 100, 105, 110}, .damage = {115, 120, 125, 130}, .critical = {_, 7, _, 9}},
    {.ids = {54}, .accuracy = {90, 95, 100, 105}, .damage = {55, 60, 65, 70}, .critical = {5, 6, _, 7}},
    {.ids = {55, 107, 116, 123, 129, 142}, .accuracy = {105, 110, 115, 120}, .boosting = {20, 25, 30, 35}},
    {.ids = {56}, .accuracy = {100, 105, 110, 115}, .damage = {115, 120, 125, 130}, .critical = {7, 8, _, 9}},
    {.ids = {57}, .accuracy = {90, 95, 100, 105}, .damage = {70, 75, 80, 85}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {5, _, _, 6}},
    {.ids = {58}, .accuracy = {95, 100, 105, 110}, .damage = {50, 55, 60, 65}, .critical = {1, _, 2, _}, .debuff = {17, 20, 22, 25}},
    {.ids = {59}, .accuracy = {95, 100, 105, 110}, .damage = {95, 100, 105, 110}, .critical = {3, 4, _, 5}},
    {.ids = {60}, .accuracy = {95, 100, 105, 110}, .healing = {11, 12, 13, 14}},
    {.ids = {61}, .accuracy = {105, 110, 115, 120}, .damage = {50, 55, 60, 65}, .critical = {_, 2, _, 3}, .healing = {4, _, 5, 6}},
    {.ids = {62}, .accuracy = {95, 100, 105, 110}, .damage = {125, 130, 135, 140}, .critical = {_, 9, 10, 12}},
    {.ids = {63}, .accuracy = {90, 95, 100, 105}, .damage = {65, 70, 75, 80}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {8, _, _, 9}},
    {.ids = {64}, .accuracy = {95, 100, 105, 110}, .damage = {80, 85, 90, 95}, .critical = {1, _, 2, 3}},
    {.ids = {65}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, 3, _, 5}},
    {.ids = {66}, .accuracy = {95, 100, 105, 110}, .damage = {75, 80, 85, 90}, .critical = {5, 6, _, 7}},
    {.ids = {68}, .accuracy = {100, 105, 110, 115}, .damage = {75, 80, 85, 90}, .critical = {1, 2, _, 3}},
    {.ids = {69}, .accuracy = {105, 110, 115, 120}, .healing = {5, 6, 7, 8}},
    {.ids = {70}, .accuracy = {90, 95, 100, 105}, .damage = {15, 20, 25, 30}, .critical = {1, _, _, 2}, .stateAcc = {32, 35, 37, 40}},
    {.ids = {71}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {8, 9, _, 12}},
    {.ids = {72}, .accuracy = {95, 100, 105, 110}, .damage = {85, 90, 95, 100}, .critical = {4, 5, 6, 7}},
    {.ids = {73}, .accuracy = {95, 100, 105, 110}, .damage = {205, 210, 215, 220}, .critical = {1, 2, _, 4}},
    {.ids = {74}, .accuracy = {90, 95, 100, 105}, .damage = {85, 90, 95, 100}, .critical = {_, 4, 5, 7}},
    {.ids = {75}, .accuracy = {100, 105, 110, 115}, .damage = {110, 115, 120, 125}, .critical = {6, _, 7, 8}, .boosting = {20, 25, 30, 35}},
    {.ids = {76}, .accuracy = {95, 100, 105, 110}, .damage = {90, 95, 100, 105}, .critical = {5, 6, 7, 8}},
    {.ids = {79}, .accuracy = {100, 105, 110, 115}, .damage = {115, 120, 125, 130}, .critical = {_, 5, 6, 7}},
    {.ids = {80}, .accuracy = {95, 100, 105, 110}, .damage = {95, 100, 105, 110}, .critical = {_, 5, 6, 7}},
    {.ids = {82, 84}, .accuracy = {105, 110, 115, 120}, .debuff = {22, 25, 27, 30}},
    {.ids = {83, 87, 98}, .accuracy = {105, 110, 115, 120}, .boosting = {22, 25, 27, 30}},
    {.ids = {85}, .accuracy = {100, 105, 110, 115}, .damage = {110, 115, 120, 125}, .critical = {_, 1, 2, 3}},
    {.ids = {86}, .accuracy = {85, 90, 95, 100}, .damage = {70, 75, 80, 85}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {4, _, _, 5}},
    {.ids = {88}, .accuracy = {95, 100, 105, 110}, .damage = {110, 115, 120, 125}, .critical = {_, 4, _, 6}},
    {.ids = {89}, .accuracy = {90, 95, 100, 105}, .damage = {75, 80, 85, 90}, .critical = {3, 4, _, 6}},
    {.ids = {90}, .accuracy = {85, 90, 95, 100}, .damage = {55, 60, 65, 70}, .critical = {_, 2, 3, 4}},
    {.ids = {91}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, 3, 4, 5}},
    {.ids = {92}, .accuracy = {90, 95, 100, 105}, .damage = {65, 70, 75, 80}, .critical = {2, _, 3, 4}},
    {.ids = {94}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {4, _, 5, 7}},
    {.ids = {95}, .accuracy = {95, 100, 105, 110}, .damage = {65, 70, 75, 80}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {4, _, _, 5}},
    {.ids = {96}, .accuracy = {90, 95, 100, 105}, .damage = {55, 60, 65, 70}, .critical = {_, 2, 3, 4}},
    {.ids = {97}, .accuracy = {95, 100, 105, 110}, .damage = {55, 60, 65, 70}, .critical = {1, _, _, 2}, .stateAcc = {62, 64, 66, 70}},
    {.ids = {99}, .accuracy = {100, 105, 110, 115}, .damage = {95, 100, 105, 110}, .critical = {2, _, 3, 4}},
    {.ids = {100}, .accuracy = {100, 105, 110, 115}, .damage = {70, 75, 80, 85}, .critical = {2, 3, _, 4}},
    {.ids = {101}, .accuracy = {100, 105, 110, 115}, .damage = {80, 85, 90, 95}, .critical = {5, 6, _, 8}},
    {.ids = {102}, .accuracy = {95, 100, 105, 110}, .damage = {125, 130, 135, 140}, .critical = {4, 5, 6, 7}},
    {.ids = {103, 112}, .accuracy = {105, 110, 115, 120}, .boosting = {25, 30, 35, 40}},
    {.ids = {105}, .accuracy = {105, 110, 115, 120}, .damage = {60, 65, 70, 75}, .critical = {_, 2, _, 3}, .healing = {4, _, 5, 6}},
    {.ids = {106}, .accuracy = {80, 85, 90, 95}, .debuff = {12, 15, 17, 20}},
    {.ids = {108}, .accuracy = {90, 95, 100, 105}, .damage = {45, 50, 55, 60}, .critical = {3, 4, _, 6}},
    {.ids = {109}, .accuracy = {105, 110, 115, 120}, .healing = {4, 5, 6, 7}},
    {.ids = {110}, .accuracy = {100, 105, 110, 115}, .damage = {115, 120, 125, 130}, .critical = {7, 8, _, 10}},
    {.ids = {111}, .accuracy = {105, 110, 115, 120}, .damage = {95, 100, 105, 110}, .critical = {4, _, 5, 7}},
    {.ids = {113}, .accuracy = {95, 100, 105, 110}, .damage = {85, 90, 95, 100}, .critical = {1, _, 2, 4}, .debuff = {12, 15, 17, 20}},
    {.ids = {114}, .accuracy = {100, 105, 110, 115}, .damage = {95, 100, 105, 110}, .critical = {1, _, 2, 4}, .debuff = {12, 15, 17, 20}},
    {.ids = {115}, .accuracy = {95, 100, 105, 110}, .damage = {95, 100, 105, 110}, .critical = {3, 4, _, 6}},
    {.ids = {117}, .accuracy = {100, 105, 110, 115}, .damage = {115, 120, 125, 130}, .critical = {_, 4, 5, 7}},
    {.ids = {118, 137, 138}, .accuracy = {95, 100, 105, 110}, .damage = {90, 95, 100, 105}, .critical = {1, _, 2, 4}, .debuff = {17, 20, 22, 25}},
    {.ids = {119}, .accuracy = {80, 85, 90, 95}, .debuff = {17, 20, 22, 25}},
    {.ids = {120}, .accuracy = {90, 95, 100, 105}, .damage = {75, 80, 85, 90}, .critical = {_, 3, 4, 6}},
    {.ids = {121}, .accuracy = {100, 105, 110, 115}, .damage = {125, 130, 135, 140}, .critical = {_, 4, 5, 7}},
    {.ids = {122}, .accuracy = {95, 100, 105, 110}, .damage = {55, 60, 65, 70}, .critical = {1, _, _, 2}, .stateAcc = {72, 74, 76, 80}},
    {.ids = {124}, .accuracy = {100, 105, 110, 115}, .damage = {110, 115, 120, 125}, .critical = {6, 7, _, 9}},
    {.ids = {125}, .accuracy = {95, 100, 105, 110}, .damage = {85, 90, 95, 100}, .critical = {3, 4, _, 6}},
    {.ids = {126}, .accuracy = {105, 110, 115, 120}, .boosting = {12, 15, 17, 20}},
    {.ids = {127}, .accuracy = {100, 105, 110, 115}, .damage = {85, 90, 95, 100}, .critical = {4, 5, _, 6}},
    {.ids = {130}, .accuracy = {95, 100, 105, 110}, .damage = {90, 95, 100, 105}, .critical = {1, _, 2, _}, .boosting = {20, 25, 30, 35}, .stateDmg = {_, 4, _, 5}},
    {.ids = {131, 165}, .accuracy = {95, 100, 105, 110}, .damage = {100, 105, 110, 115}, .critical = {1, _, 2, 4}, .debuff = {17, 20, 22, 25}},
    {.ids = {132}, .accuracy = {95, 100, 105, 110}, .damage = {95, 100, 105, 110}, .critical = {1, _, _, 2}, .stateAcc = {72, 74, 76, 80}},
    {.ids = {133}, .accuracy = {100, 105, 110, 115}, .damage = {130, 135, 140, 145}, .critical = {_, 5, 6, 8}},
    {.ids = {134}, .accuracy = {95, 100, 105, 110}, .damage = {100, 105, 110, 115}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {6, _, _, 7}},
    {.ids = {135}, .accuracy = {105, 110, 115, 120}, .boosting = {27, 30, 32, 35}},
    {.ids = {136}, .accuracy = {105, 110, 115, 120}, .healing = {7, 8, 9, 10}},
    {.ids = {140}, .accuracy = {100, 105, 110, 115}, .damage = {115, 120, 125, 130}, .critical = {_, 1, 2, 4}},
    {.ids = {141}, .accuracy = {90, 95, 100, 105}, .damage = {60, 65, 70, 75}, .critical = {1, 2, _, 4}},
    {.ids = {143}, .accuracy = {100, 105, 110, 115}, .damage = {130, 135, 140, 145}, .critical = {_, 6, 7, 9}},
    {.ids = {144}, .accuracy = {95, 100, 105, 110}, .damage = {60, 65, 70, 75}, .critical = {3, 4, 5, 6}},
    {.ids = {145}, .accuracy = {105, 110, 115, 120}, .healing = {11, 12, 13, 14}},
    {.ids = {146}, .accuracy = {95, 100, 105, 110}, .damage = {95, 100, 105, 110}, .critical = {_, 4, 6, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {6, _, _, 7}},
    {.ids = {147}, .accuracy = {100, 105, 110, 115}, .damage = {120, 125, 130, 135}, .critical = {6, _, 7, 8}, .boosting = {20, 25, 30, 35}},
    {.ids = {148}, .accuracy = {90, 95, 100, 105}, .damage = {45, 50, 55, 60}, .critical = {3, _, 5, 6}, .debuff = {17, 20, 22, 25}},
    {.ids = {149}, .accuracy = {100, 105, 110, 115}, .damage = {180, 185, 190, 195}, .critical = {_, 6, 7, 9}},
    {.ids = {150}, .accuracy = {95, 100, 105, 110}, .damage = {85, 90, 95, 100}, .critical = {1, _, _, 2}, .stateAcc = {72, 74, 76, 80}},
    {.ids = {152}, .accuracy = {100, 105, 110, 115}, .damage = {155, 160, 165, 170}, .critical = {_, 6, 7, 9}},
    {.ids = {153}, .accuracy = {95, 100, 105, 110}, .damage = {100, 105, 110, 115}, .critical = {3, 4, 5, 6}},
    {.ids = {154}, .accuracy = {95, 100, 105, 110}, .healing = {16, 17, 18, 19}},
    {.ids = {155}, .accuracy = {95, 100, 105, 110}, .damage = {65, 70, 75, 80}, .critical = {1, _, _, 2}, .stateAcc = {62, 64, 66, 70}},
    {.ids = {156}, .accuracy = {90, 95, 100, 105}, .damage = {75, 80, 85, 90}, .critical = {_, 1, 3, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {5, _, _, 6}},
    {.ids = {157}, .accuracy = {100, 105, 110, 115}, .damage = {125, 130, 135, 140}, .critical = {10, 11, _, 13}},
    {.ids = {158}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {1, 2, _, 4}},
    {.ids = {159, 166}, .accuracy = {100, 105, 110, 115}, .damage = {115, 120, 125, 130}, .critical = {_, 6, 8, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {7, _, _, 8}},
    {.ids = {160}, .accuracy = {95, 100, 105, 110}, .damage = {85, 90, 95, 100}, .critical = {3, 4, 5, 6}},
    {.ids = {161}, .accuracy = {90, 105, 110, 115}, .debuff = {12, 15, 17, 20}, .stateAcc = {52, 54, 56, 60}, .stateDmg = {5, _, _, 6}},
    {.ids = {162}, .accuracy = {100, 105, 110, 115}, .damage = {105, 110, 115, 120}, .critical = {_, 4, 6, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {4, _, _, 5}},
    {.ids = {163}, .accuracy = {100, 105, 110, 115}, .damage = {95, 100, 105, 110}, .critical = {_, 4, 6, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {5, _, _, 6}},
    {.ids = {164}, .accuracy = {95, 100, 105, 110}, .damage = {75, 80, 85, 90}, .critical = {_, 3, 4, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {6, _, _, 7}},
    {.ids = {167}, .accuracy = {95, 100, 105, 110}, .damage = {45, 50, 55, 60}, .critical = {_, 3, 5, _}, .stateAcc = {72, 74, 76, 80}, .stateDmg = {4, _, _, 5}},
    {.ids = {168}, .accuracy = {95, 100, 105, 110}, .boosting = {17, 20, 22, 25}, .healing = {11, 12, 13, 14}},
    {.ids = {170}, .accuracy = {100, 105, 110, 115}, .damage = {100, 105, 110, 115}, .critical = {6, _, 7, 9}, .debuff = {22, 25, 27, 30}},
    {.ids = {171}, .accuracy = {95, 100, 105, 110}, .damage = {100, 105, 110, 115}, .critical = {11, _, 12, 14}, .boosting = {22, 25, 27, 30}},
});
// clang-format on

/// The fields a row can write, in the order the table lists them.
struct Field {
    // Pairs a column of the table with the Spell member it fills, so that writing, reading a
    // single row and copying into a record all run over one list and cannot cover different
    // fields.
    Steps LevelLine::*steps;
    int Spell::*value;
};
// A column added to LevelLine has no effect until it gets a row here. ApplySpellLevel also copies
// just these members, so adding one means that the record's value for it is replaced on each call.
// No two rows share a Spell member, so the order does not affect the result.
constexpr auto kFields = std::to_array<Field>({
    {&LevelLine::accuracy, &Spell::Accuracy},
    {&LevelLine::damage, &Spell::Damage},
    {&LevelLine::critical, &Spell::Critical},
    {&LevelLine::boosting, &Spell::Boosting},
    {&LevelLine::debuff, &Spell::Debuff},
    {&LevelLine::healing, &Spell::Healing},
    {&LevelLine::stateAcc, &Spell::StateAcc},
    {&LevelLine::stateDmg, &Spell::StateDmg},
});

// Searches the lines from the top and returns the first that holds the id, so an id entered twice
// would use the upper line. The pointer leads into the constant table and stays valid for the
// whole run of the program. Null means the spell has no level rows.
const LevelLine* FindLine(int spellId) {
    // Id 0 would otherwise match the first line with an unused place and give an empty spell the
    // values of spell 1.
    if (spellId < 1) return nullptr;
    for (const LevelLine& line : kLines)
        if (std::find(line.ids.begin(), line.ids.end(), spellId) != line.ids.end()) return &line;
    return nullptr;
}

// Level 1 counts although it has no row, because it is a real level that simply adds nothing. The
// cap must not go above 5: Steps has four entries, and a higher level would be read past its end.
bool Counts(int level) { return level >= 1 && level <= kSpellLevelCap; }

}  // namespace

// Expects a spell that still has its level 1 values, because a gap in the table leaves the field
// alone. Taking spell 1 from level 5 down to level 2 on the same object would reset accuracy to
// 100 and damage to 105 but leave critical at 3. Callers that need a lower level must start again
// from LevelOneSpell, as SpellAtLevel and ApplySpellLevel do.
void WriteSpellLevel(Spell& spell, int level) {
    const LevelLine* line = FindLine(spell.Id);
    // A spell without a line, or a level outside the range, leaves the spell exactly as it was
    // passed in.
    if (line == nullptr || !Counts(level)) return;
    // Levels are laid on from low to high, so the last value that is not a gap wins. For spell 5
    // at level 5, critical is left alone at level 2, set to 1, then to 3, and the gap at level 5
    // keeps the 3. Level 1 does not enter the loop at all.
    for (int l = 2; l <= level; ++l)
        for (const Field& f : kFields)
            if (const int v = ((*line).*f.steps)[static_cast<std::size_t>(l - 2)]; v != _) spell.*f.value = v;
}

Spell SpellAtLevel(int spellId, int level) {
    // An id that LevelOneSpell does not know starts from a default Spell. WriteSpellLevel then
    // picks its line by the Id in that object, not by the spellId passed here.
    Spell s = LevelOneSpell(spellId).value_or(Spell{});
    WriteSpellLevel(s, level);
    return s;
}

// Gives one row as the table has it, without the levels below. Spell 2 at level 3 comes back with
// Accuracy 100, Damage 50, Critical 0 and StateAcc 64, while SpellAtLevel gives Critical 1,
// carried over from level 2. A 0 here means that the level does not change the field, not that the
// spell's value is zero.
Spell SpellLevelRow(int spellId, int level) {
    Spell row{.Id = spellId};
    const LevelLine* line = FindLine(spellId);
    // Counts is not enough for this test, since it lets level 1 through and level - 2 would then
    // index before the first entry. A refused call still returns a Spell with its Id set.
    if (line == nullptr || level < 2 || level > kSpellLevelCap) return row;
    for (const Field& f : kFields) row.*f.value = ((*line).*f.steps)[static_cast<std::size_t>(level - 2)];
    return row;
}

// Several heroes in the party may have the same spell but share one record for it, so the highest
// level decides: levels 2 and 4 give 4. With no owner in the slots the answer is 1, which makes
// ApplySpellLevel restore the level 1 values.
int OwnedSpellLevel(const GameState& state, int spellId) {
    int level = 1;
    for (int id : state.dataBase.allySlotId) {
        // Slot value 0 is an empty place and is not looked up; an id that finds no hero is skipped
        // in the same way.
        const Ally* hero = id != 0 ? state.Hero(id) : nullptr;
        if (hero == nullptr) continue;
        // IdSpell and LevelSpell run in parallel: entry k of one is the level of entry k of the
        // other. A level outside the range is passed over, not clamped, so it cannot raise the
        // result.
        for (std::size_t k = 0; k < hero->IdSpell.size(); ++k)
            if (hero->IdSpell[k] == spellId && Counts(hero->LevelSpell[k]))
                level = std::max(level, hero->LevelSpell[k]);
    }
    return level;
}

// Rebuilds the record from level 1 each time and never from its present values. This lets a level
// fall as well as rise, for instance when the hero with the higher level leaves the party, and
// calling it twice gives the same result as calling it once.
void ApplySpellLevel(GameState& state, int spellId) {
    Spell* record = state.FindSpell(spellId);
    const auto base = LevelOneSpell(spellId);
    // Both the game's record and the level 1 values are needed; if either is missing, nothing is
    // written.
    if (record == nullptr || !base) return;
    Spell values = *base;
    WriteSpellLevel(values, OwnedSpellLevel(state, spellId));
    // Copies only the members listed in kFields. Whatever else the record holds stays as the game
    // has it, which assigning the whole Spell would overwrite.
    for (const Field& f : kFields) (*record).*f.value = values.*f.value;
}

// The hero only says which spells to refresh. Their levels still come from the party slots through
// OwnedSpellLevel, so for a hero outside the party a spell goes to the level of a party member who
// also has it, or to 1. After changing a hero's slot or spell levels, make the change first and
// then call this.
void ApplyHeroSpellLevels(GameState& state, const Ally& hero) {
    for (int spellId : hero.IdSpell) ApplySpellLevel(state, spellId);
}

// Covers the spells of the heroes now in the slots. A spell whose last owner has left the party is
// not reached from here and needs ApplyHeroSpellLevels for the hero that left. A spell shared by
// two party members is written twice with the same values, so the order of the slots does not
// matter.
void ApplyAllSpellLevels(GameState& state) {
    for (int id : state.dataBase.allySlotId)
        if (const Ally* hero = id != 0 ? state.Hero(id) : nullptr) ApplyHeroSpellLevels(state, *hero);
}

}  // namespace core
