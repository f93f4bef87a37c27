/*
 * Turns a PlayerData record into JSON text and back, and moves its values between that record and
 * the GameState. An upload fills the record with MapDataBaseToAPI and then calls ToJson; a
 * download goes through Load and then FillDatabase. The row table kFields drives writing, checking
 * and reading, so a key's place, type and target are set once. Load checks only JSON types and the
 * range of int. The game's own bounds are applied later, in FillDatabase, so a record that loaded
 * may still hold ids and levels the game cannot use.
 */
#include "core/save_record.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace core {

namespace {

using Json = nlohmann::ordered_json;

// Deeply nested input is refused before parsing, so that no reader recurses without end.
bool ShallowEnough(std::string_view s, int limit) {
    // Brackets inside a string are plain text, so the scan tracks quotes and steps over the
    // character after a backslash. Without that step an escaped quote would seem to end the
    // string, and a bracket in a player's name could count as nesting.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With Load's limit of 16, sixteen open brackets pass and the seventeenth refuses the
            // text. A record needs only two levels, the object and the arrays in it.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The parser keeps a non-negative integer as unsigned and a negative one as signed, so each is
// compared in its own type before anything narrows it to int. 2147483647 passes and 2147483648
// does not; 1.0 fails because it is a floating-point value.
bool IsInt(const Json& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
        const auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}
// Null is accepted for a text or an array; TextOf, Ints and Texts turn it into an empty value.
bool IsText(const Json& v) { return v.is_string() || v.is_null(); }
bool IsIntArray(const Json& v) {
    if (v.is_null()) return true;
    if (!v.is_array()) return false;
    return std::ranges::all_of(v, IsInt);
}
bool IsTextArray(const Json& v) {
    if (v.is_null()) return true;
    if (!v.is_array()) return false;
    return std::ranges::all_of(v, IsText);
}

std::string TextOf(const Json& v) { return v.is_string() ? v.get<std::string>() : std::string(); }
// Relies on IsIntArray having passed: get<int> throws on a text element and would silently cut a
// number too large for int.
std::vector<int> Ints(const Json& v) {
    std::vector<int> out;
    if (v.is_array())
        for (const Json& e : v) out.push_back(e.get<int>());
    return out;
}
std::vector<std::string> Texts(const Json& v) {
    std::vector<std::string> out;
    if (v.is_array())
        for (const Json& e : v) out.push_back(TextOf(e));
    return out;
}

// One row per key, in the record's order: how to check it, write it and read it.
enum class Kind { Text, Int, Flag, Ints, Texts };
// Exactly one member pointer is set in a row, the one that matches kind. The switches follow kind
// without testing the pointer, so a mismatch would go through a null member pointer.
struct Field {
    const char* key;
    Kind kind;
    std::string PlayerData::*text = nullptr;
    int PlayerData::*number = nullptr;
    bool PlayerData::*flag = nullptr;
    std::vector<int> PlayerData::*ints = nullptr;
    std::vector<std::string> PlayerData::*texts = nullptr;
};

using P = PlayerData;
// The pointers are filled by position, so an Ints row needs three nullptr before its own. The size
// is written out: a row added without raising it does not compile, and a row removed without
// lowering it leaves an empty one with a null key.
const std::array<Field, 25> kFields = {{
    {"playerToken", Kind::Text, &P::playerToken},
    {"playerName", Kind::Text, &P::playerName},
    {"currencySlots", Kind::Ints, nullptr, nullptr, nullptr, &P::currencySlots},
    {"levelCompleted", Kind::Ints, nullptr, nullptr, nullptr, &P::levelCompleted},
    {"allyLeader", Kind::Int, nullptr, &P::allyLeader},
    {"allySlotId", Kind::Ints, nullptr, nullptr, nullptr, &P::allySlotId},
    {"muteSfx", Kind::Flag, nullptr, nullptr, &P::muteSfx},
    {"muteBgm", Kind::Flag, nullptr, nullptr, &P::muteBgm},
    {"questActiveNum", Kind::Int, nullptr, &P::questActiveNum},
    {"questCompleted", Kind::Ints, nullptr, nullptr, nullptr, &P::questCompleted},
    {"questInt", Kind::Ints, nullptr, nullptr, nullptr, &P::questInt},
    {"canOpenChest", Kind::Flag, nullptr, nullptr, &P::canOpenChest},
    {"dco", Kind::Flag, nullptr, nullptr, &P::dco},
    {"dqid", Kind::Int, nullptr, &P::dqid},
    {"dqint", Kind::Int, nullptr, &P::dqint},
    {"dqc", Kind::Int, nullptr, &P::dqc},
    {"dof", Kind::Int, nullptr, &P::dof},
    {"expCont", Kind::Texts, nullptr, nullptr, nullptr, nullptr, &P::expCont},
    {"alliesEquiped", Kind::Ints, nullptr, nullptr, nullptr, &P::alliesEquiped},
    {"level", Kind::Ints, nullptr, nullptr, nullptr, &P::level},
    {"levelSpell1", Kind::Ints, nullptr, nullptr, nullptr, &P::levelSpell1},
    {"levelSpell2", Kind::Ints, nullptr, nullptr, nullptr, &P::levelSpell2},
    {"levelSpell3", Kind::Ints, nullptr, nullptr, nullptr, &P::levelSpell3},
    {"promoted", Kind::Ints, nullptr, nullptr, nullptr, &P::promoted},
    {"experience", Kind::Ints, nullptr, nullptr, nullptr, &P::experience},
}};

bool Valid(const Field& f, const Json& v) {
    switch (f.kind) {
    case Kind::Text: return IsText(v);
    case Kind::Int: return IsInt(v);
    case Kind::Flag: return v.is_boolean();
    case Kind::Ints: return IsIntArray(v);
    case Kind::Texts: return IsTextArray(v);
    }
    // Reached only when kind holds none of the enumerators. A new Kind needs a case here, in
    // ToJson and in Load.
    return false;
}

// Copies the shorter of the two lengths. Two numbers copied into an array of four leave its last
// two as they were, and numbers past the array's end are dropped.
template <std::size_t N>
void CopyInto(const std::vector<int>& from, std::array<int, N>& to) {
    for (std::size_t k = 0; k < std::min(from.size(), N); ++k) to[k] = from[k];
}

int Count(int v) { return std::clamp(v, -kMaxCount, kMaxCount); }

// A hero id that names no hero, or repeats an earlier one of the same list, becomes empty.
template <std::size_t N>
void DropBadHeroes(std::array<int, N>& ids) {
    for (std::size_t k = 0; k < N; ++k) {
        const bool known = ids[k] >= 0 && ids[k] < kHeroCount;
        // Only the part of the list before k is searched, so the first holder of an id keeps it:
        // 3, 5, 3, 0 becomes 3, 5, 0, 0. Zero is the empty slot and may repeat.
        const bool repeat = ids[k] != 0 && std::find(ids.begin(), ids.begin() + k, ids[k]) != ids.begin() + k;
        if (!known || repeat) ids[k] = 0;
    }
}

}  // namespace

std::string PlayerData::ToJson() const {
    Json j = Json::object();
    for (const Field& f : kFields) {
        switch (f.kind) {
        case Kind::Text: j[f.key] = this->*f.text; break;
        case Kind::Int: j[f.key] = this->*f.number; break;
        case Kind::Flag: j[f.key] = this->*f.flag; break;
        case Kind::Ints: j[f.key] = this->*f.ints; break;
        case Kind::Texts: j[f.key] = this->*f.texts; break;
        }
    }
    // Compact output with non-ASCII characters kept. The replace handler swaps invalid UTF-8 for
    // the replacement character, where the default handler would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool PlayerData::Load(std::string_view json) {
    if (!ShallowEnough(json, 16)) return false;
    const Json j = Json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    // Every known key is checked before the first field is written, which is what lets a refused
    // text change nothing. Unknown keys are ignored.
    for (const Field& f : kFields)
        if (auto it = j.find(f.key); it != j.end() && !Valid(f, *it)) return false;
    for (const Field& f : kFields) {
        auto it = j.find(f.key);
        if (it == j.end()) continue;
        switch (f.kind) {
        case Kind::Text: this->*f.text = TextOf(*it); break;
        case Kind::Int: this->*f.number = it->get<int>(); break;
        case Kind::Flag: this->*f.flag = it->get<bool>(); break;
        case Kind::Ints: this->*f.ints = Ints(*it); break;
        case Kind::Texts: this->*f.texts = Texts(*it); break;
        }
    }
    return true;
}

void MapDataBaseToAPI(const GameState& state, PlayerData& r) {
    const DataBase& db = state.dataBase;
    r.playerToken = db.playerToken;
    r.playerName = db.playerName;
    r.currencySlots.assign(db.currency.begin(), db.currency.end());
    r.levelCompleted.assign(db.levelCompleted.begin(), db.levelCompleted.end());
    r.allyLeader = db.allyLeader;
    r.allySlotId.assign(db.allySlotId.begin(), db.allySlotId.end());
    r.muteSfx = db.muteSFX;
    r.muteBgm = db.muteBGM;
    r.questActiveNum = db.questActiveNum;
    r.questCompleted.assign(db.questCompleted.begin(), db.questCompleted.end());
    r.questInt.assign(db.questInt.begin(), db.questInt.end());
    r.canOpenChest = db.canOpenChest;
    r.alliesEquiped.assign(db.alliesEquiped.begin(), db.alliesEquiped.end());
    r.dco = db.dco;
    r.dqid = db.dqid;
    r.dqint = db.dqint;
    r.dqc = db.dqc;
    r.dof = db.dof;
    r.expCont.assign(db.explorationController.begin(), db.explorationController.end());
    // The per-hero lists are sized only when level is empty. A record filled before keeps its
    // sizes, and entries at ids without a hero keep their values.
    if (r.level.empty()) {
        const std::size_t n = state.allyRoster.size();
        for (auto* v : {&r.level, &r.levelSpell1, &r.levelSpell2, &r.levelSpell3, &r.promoted, &r.experience})
            v->resize(n);
    }
    for (const auto& hero : state.allyRoster) {
        const auto i = static_cast<std::size_t>(hero->Id);
        auto put = [i](std::vector<int>& v, int value) {
            // Each list is tested against its own size, since a loaded record may carry lists of
            // different lengths.
            if (i < v.size()) v[i] = value;
        };
        put(r.level, hero->Level);
        put(r.levelSpell1, hero->LevelSpell[0]);
        put(r.levelSpell2, hero->LevelSpell[1]);
        put(r.levelSpell3, hero->LevelSpell[2]);
        put(r.promoted, hero->AscensionLvl);
        put(r.experience, hero->Experience);
    }
}

// playerToken is the one field of the record that is not copied into the game.
void FillDatabase(const PlayerData& r, GameState& state) {
    DataBase& db = state.dataBase;
    db.playerName = r.playerName;
    CopyInto(r.currencySlots, db.currency);
    for (int& c : db.currency) c = Count(c);
    CopyInto(r.levelCompleted, db.levelCompleted);
    db.allyLeader = r.allyLeader >= -1 && r.allyLeader <= 3 ? r.allyLeader : -1;
    CopyInto(r.allySlotId, db.allySlotId);
    // Must follow the copy: a short list leaves older ids in the later slots, and the repeat check
    // has to see the mixed result.
    DropBadHeroes(db.allySlotId);
    db.muteSFX = r.muteSfx;
    db.muteBGM = r.muteBgm;
    db.questActiveNum = r.questActiveNum;
    CopyInto(r.questCompleted, db.questCompleted);
    CopyInto(r.questInt, db.questInt);
    for (int& c : db.questInt) c = Count(c);
    db.canOpenChest = r.canOpenChest;
    CopyInto(r.alliesEquiped, db.alliesEquiped);
    DropBadHeroes(db.alliesEquiped);
    db.dco = r.dco;
    db.dof = r.dof;
    db.dqc = r.dqc;
    db.dqid = r.dqid;
    db.dqint = Count(r.dqint);
    for (std::size_t k = 0; k < std::min(r.expCont.size(), db.explorationController.size()); ++k)
        db.explorationController[k] = r.expCont[k];
    // Without levels, no hero is touched, even if the other per-hero lists hold values.
    if (r.level.empty()) return;
    for (std::size_t i = 0; i < r.level.size(); ++i) {
        Ally* hero = state.allyRoster.Find(static_cast<int>(i));
        if (hero == nullptr) continue;
        auto take = [i](const std::vector<int>& v, int& into, int lo, int hi) {
            // A list too short for this hero leaves its current value. Otherwise the number is
            // clamped, so a level of 0 becomes 1 and a level of 99 becomes 50.
            if (i < v.size()) into = std::clamp(v[i], lo, hi);
        };
        take(r.level, hero->Level, 1, kMaxLevel);
        take(r.levelSpell1, hero->LevelSpell[0], 1, kMaxSpellLevel);
        take(r.levelSpell2, hero->LevelSpell[1], 1, kMaxSpellLevel);
        take(r.levelSpell3, hero->LevelSpell[2], 1, kMaxSpellLevel);
        take(r.promoted, hero->AscensionLvl, -kMaxCount, kMaxCount);
        take(r.experience, hero->Experience, -kMaxCount, kMaxCount);
    }
}

}  // namespace core
