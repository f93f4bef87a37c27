// Downloads that are not what the game uploaded: real records of a new, a middling and a finished
// player, mutated by a seeded mutator. Each is refused with nothing changed, or it loads into a
// lobby whose menus all open.
//
// GRELVANE_MUTATIONS sets the number of mutated records (a few hundred by default);
// GRELVANE_SEED the first seed. A failure names its seed, which replays it alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "app/navigation.h"
#include "core/save_record.h"
#include "core/wallet.h"
#include "support/scripted_player.h"

namespace {

using Json = nlohmann::ordered_json;
using testing_support::ScriptedPlayer;

// An unset or empty variable gives the fallback. Text that is not a number reads as 0, which as a
// count means that no record is mutated.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Takes the same two steps as a real upload, state to record and record to JSON, so the baselines
// have the keys and types that the game writes.
std::string Upload(const core::GameState& state) {
    core::PlayerData record;
    core::MapDataBaseToAPI(state, record);
    return record.ToJson();
}

/// The records that the mutator starts from, as the game itself uploads them.
std::vector<Json> Baselines() {
    // The order matters to the test below: the seed modulo three picks the baseline, and the first
    // one, the new player, also serves to reset the game between seeds.
    std::vector<Json> out;
    core::GameState fresh;
    fresh.dataBase.playerToken = "L1";
    out.push_back(Json::parse(Upload(fresh)));

    core::GameState middling;
    auto& m = middling.dataBase;
    m.playerToken = "L1";
    m.playerName = "Ana";
    m.currency[core::kGold] = 12'500;
    m.currency[core::kSummonStones] = 40;
    // Slots 0 to 11 get heroes 1, 8, 15 and so on up to 78, so the equipped heroes and the four
    // levelled below are among those owned.
    for (int i = 0; i < 12; ++i) m.allySlotId[static_cast<std::size_t>(i)] = 1 + i * 7;
    m.alliesEquiped = {1, 8, 15, 0};
    m.allyLeader = 1;
    // Maps 1 to 9 get 7, maps 10 to 20 get 1, and the rest keep their default.
    for (std::size_t map = 1; map <= 20; ++map) m.levelCompleted[map] = map < 10 ? 7 : 1;
    m.questCompleted[3] = 2;
    m.questInt[5] = 14;
    m.dqid = 4;
    m.dqc = 1;
    // Mixes the three endings with empty entries, so that mutations meet each kind of text.
    m.explorationController = {"012-03-075-inprogress", "015-03-050-done", "", "030-04-000-failed", ""};
    for (int id : {1, 8, 15, 22}) {
        middling.Hero(id)->Level = 18;
        middling.Hero(id)->LevelSpell = {2, 3, 1};
        middling.Hero(id)->Experience = 340;
    }
    out.push_back(Json::parse(Upload(middling)));

    core::GameState finished;
    auto& f = finished.dataBase;
    f.playerToken = "L1";
    f.playerName = "Maestra";
    for (int& c : f.currency) c = 999'999;
    // Slots 0 to 83 hold heroes 1 to 84: the ids start at one, the slots at zero.
    for (int i = 0; i < 84; ++i) f.allySlotId[static_cast<std::size_t>(i)] = i + 1;
    f.alliesEquiped = {84, 3, 50, 27};
    f.allyLeader = 0;
    for (std::size_t map = 1; map < f.levelCompleted.size(); ++map) f.levelCompleted[map] = 7;
    for (auto& hero : finished.allyRoster) {
        hero->Level = core::kMaxLevel;
        hero->LevelSpell = {core::kMaxSpellLevel, core::kMaxSpellLevel, core::kMaxSpellLevel};
        hero->AscensionLvl = 3;
    }
    out.push_back(Json::parse(Upload(finished)));
    return out;
}

/// Turns a record into something else, a few changes at a time, reproducibly from its seed.
class Mutator {
public:
    // A seed alone fixes the sequence of changes, so the test makes a new mutator for each record
    // and a failing one can be replayed without those before it.
    explicit Mutator(std::uint64_t seed) : rng_(seed) {}

    // Works on its own copy, so the baseline stays whole for later seeds. Changes to the JSON tree
    // come first, then the marks in the dumped text become bad bytes, and last the text itself may
    // be damaged.
    std::string Mutate(Json record) {
        const int changes = Pick(1, 3);
        std::string text;
        bool asText = false;
        // Slot() and Keys() need an object with at least one key. Keys() can wrap the record in an
        // array or erase its last key, and then the remaining changes are dropped.
        for (int i = 0; i < changes && record.is_object() && !record.empty(); ++i) {
            // Changes that keep a record loadable come oftener, so that many reach the lobby.
            switch (Pick(0, 11)) {
            case 0: Slot(record) = OtherType(); break;
            case 1:
            case 2:
            case 3: Slot(record) = Edge(); break;
            case 4:
            case 5: Resize(record); break;
            // The two calls of Slot() draw separately, so the nested value can come from one key
            // and replace another, which also changes what that key means.
            case 6: Slot(record) = Nested(Slot(record)); break;
            case 7:
            case 8: Keys(record); break;
            case 9: Slot(record) = BadText(); break;
            // Two draws in twelve leave the tree alone and ask for damage to the text. Asking
            // twice still damages it once.
            default: asText = true; break;
            }
        }
        // By default dump() throws on a string that is not UTF-8, which is why bad bytes may only
        // go in after this call.
        text = record.dump();
        // Strings that are not UTF-8 cannot be held in the tree: they go in as a mark.
        for (auto at = text.find(kBadMark); at != std::string::npos; at = text.find(kBadMark))
            text.replace(at, kBadMark.size(), Utf8Fault());
        if (!asText) return text;
        switch (Pick(0, 3)) {
        // The length may be drawn as 0, an empty download, or as the full size, which leaves the
        // text as it was.
        case 0: text.resize(static_cast<std::size_t>(Pick(0, static_cast<int>(text.size())))); break;  // cut short
        case 1: text.insert(Position(text), Utf8Fault()); break;
        // The text has at least the two characters of an empty object or array, so the index is
        // valid. The new byte may equal the old one.
        case 2: text[Position(text)] = static_cast<char>(Pick(0, 255)); break;
        // Up to 3000 opening brackets with nothing to close them try how the reader copes with
        // depth as well as with bad syntax.
        case 3: text.insert(Position(text), std::string(static_cast<std::size_t>(Pick(1, 3000)), '[')); break;
        }
        return text;
    }

private:
    // Both ends are included and lo must not exceed hi, so callers that pass size - 1 need a
    // container that is not empty. Standard libraries may draw differently from the same engine,
    // so a seed is sure to replay only with the same library.
    int Pick(int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng_); }
    // An index of an existing character, never the end, so what is inserted lands before some
    // character. An empty text gives 0.
    std::size_t Position(const std::string& text) {
        return static_cast<std::size_t>(Pick(0, std::max(0, static_cast<int>(text.size()) - 1)));
    }

    /// A value of the record: a key's, or an element of an array key.
    Json& Slot(Json& record) {
        // The record must have a key. The reference returned points into the record and holds only
        // until keys or elements are added or removed.
        auto it = record.begin();
        std::advance(it, Pick(0, static_cast<int>(record.size()) - 1));
        // An array with elements gives one of them two times in three and otherwise itself, so
        // both single entries and whole arrays are hit.
        if (it->is_array() && !it->empty() && Pick(0, 2) > 0)
            return (*it)[static_cast<std::size_t>(Pick(0, static_cast<int>(it->size()) - 1))];
        return *it;
    }
    Json OtherType() {
        switch (Pick(0, 7)) {
        case 0: return nullptr;
        case 1: return Pick(0, 1) == 1;
        case 2: return "7";
        case 3: return Json::array({1, "two", nullptr});
        case 4: return Json::object({{"level", 3}});
        case 5: return 2.5;
        case 6: return "";
        default: return Json::array();
        }
    }
    // Values that are still numbers but lie at or past a limit: the ends of int, 2 to the power
    // 40, which fits 64 bits but not 32, the ends of the 64-bit types, and floating-point values
    // where a whole number is expected.
    Json Edge() {
        constexpr auto kMin = std::numeric_limits<int>::min();
        constexpr auto kMax = std::numeric_limits<int>::max();
        switch (Pick(0, 11)) {
        case 0: return kMin;
        case 1: return kMax;
        case 2: return -1;
        case 3: return 0;
        case 4: return std::int64_t{1} << 40;
        case 5: return std::numeric_limits<std::int64_t>::min();
        case 6: return std::numeric_limits<std::uint64_t>::max();
        case 7: return 1e308;
        case 8: return -0.0;
        case 9: return Pick(-1000, 1000);
        case 10: return kMax - Pick(0, 10);
        default: return Pick(86, 200);  // just past the ends of the game's tables
        }
    }
    // Does nothing when the draw falls on a value that is not an array, so a change may leave the
    // record as it was.
    void Resize(Json& record) {
        Json& v = Slot(record);
        if (!v.is_array()) return;
        // The lengths are absolute, so the same draw can cut one array short and stretch another.
        const int to =
            std::array{0, 1, 3, 4, 5, 84, 85, 86, 87, 150, 151, 500, 5000}[static_cast<std::size_t>(Pick(0, 12))];
        // Copied before the loops change the array. Growing [1, 2] to four usually gives [1, 2, 2,
        // 2]; each added element has one chance in four of being a random number instead. An empty
        // array has nothing to repeat, so a number is drawn.
        const Json fill = v.empty() ? Json(Pick(-2, 90)) : v.back();
        while (static_cast<int>(v.size()) > to) v.erase(v.size() - 1);
        while (static_cast<int>(v.size()) < to) v.push_back(Pick(0, 3) == 0 ? Json(Pick(-5, 200)) : fill);
    }
    // Wraps the value in 1 to 40 layers, each an array or an object. At depth 2, for instance, 7
    // can become {"x": [7]}.
    Json Nested(Json v) {
        const int depth = Pick(1, 40);
        for (int i = 0; i < depth; ++i) v = Pick(0, 1) == 0 ? Json::array({v}) : Json::object({{"x", v}});
        return v;
    }
    void Keys(Json& record) {
        switch (Pick(0, 3)) {
        case 0: record.erase(std::next(record.begin(), Pick(0, static_cast<int>(record.size()) - 1))); break;
        case 1: record["unknown" + std::to_string(Pick(0, 9))] = OtherType(); break;
        case 2: record = Json::array({record}); break;
        default: {
            // Renames a key by its first letter, playerName to PlayerName, so the expected key is
            // missing and an unknown one holds its value. Name and value are copied first because
            // erasing ends the iterator; the renamed key goes to the end of the ordered record.
            auto it = std::next(record.begin(), Pick(0, static_cast<int>(record.size()) - 1));
            std::string key = it.key();
            key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
            const Json value = it.value();
            record.erase(it);
            record[key] = value;
        }
        }
    }
    // Each later branch overrides the one before: a quarter of the results look like an
    // exploration entry with bad bytes after it, three in sixteen are a long but valid text, and
    // the rest are a short string around the mark.
    Json BadText() {
        std::string s = "x" + kBadMark + std::string(static_cast<std::size_t>(Pick(0, 5)), 'y');
        if (Pick(0, 3) == 0) s = std::string(static_cast<std::size_t>(Pick(1000, 70'000)), 'n');
        if (Pick(0, 3) == 0) s = "012-03-075-inprogress" + kBadMark;
        return s;
    }
    // One of seven short byte sequences. The last is a single NUL, built with a count because a
    // plain literal would end before it and give an empty string.
    std::string Utf8Fault() {
        static const std::array<std::string, 7> kFaults = {
            "\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xc0\xaf", "\xf8\x88\x80\x80\x80", std::string(1, '\0')};
        return kFaults[static_cast<std::size_t>(Pick(0, kFaults.size() - 1))];
    }

    // Plain characters that JSON does not escape, so dump() writes the mark as it stands and the
    // search finds it. No fault contains it, so the replacing loop ends.
    static inline const std::string kBadMark = "<not UTF-8>";
    // Every draw comes from this one engine, so adding, removing or reordering a draw changes what
    // the later ones give for the same seed.
    std::mt19937_64 rng_;
};

TEST(MutatedDownload, IsRefusedWithNothingChangedOrLoadsIntoALobbyWhoseMenusAllOpen) {
    const int count = FromEnvironment("GRELVANE_MUTATIONS", 300);
    const int firstSeed = FromEnvironment("GRELVANE_SEED", 1);
    const std::vector<Json> baselines = Baselines();
    // A refused record must still equal a new one; anything else means that Load() wrote some
    // fields before it gave up.
    const std::string untouched = core::PlayerData{}.ToJson();

    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    core::GameState& state = p.game().state();
    core::PlayerData reset;
    ASSERT_TRUE(reset.Load(baselines[0].dump()));

    int refused = 0;
    int loaded = 0;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        // With three baselines, seed 1 takes the middling player, seed 2 the finished one and seed
        // 3 the new one.
        const Json& baseline = baselines[static_cast<std::size_t>(seed) % baselines.size()];
        const std::string text = Mutator(static_cast<std::uint64_t>(seed)).Mutate(baseline);

        // The download as the save client takes it: into a record of its own, then into the game.
        core::PlayerData record;
        if (!record.Load(text)) {
            EXPECT_EQ(record.ToJson(), untouched) << "seed " << seed << ": a refused record changed something";
            ++refused;
            continue;
        }
        ++loaded;
        // The new player's record goes in first, so nothing that the mutated one leaves unset
        // carries over from an earlier seed. Without it a failure could depend on the seeds before
        // it.
        core::FillDatabase(reset, state);
        core::FillDatabase(record, state);
        try {
            p.engine().LoadScene("Lobby");
            p.Frames(2);
            ASSERT_EQ(p.SceneName(), "Lobby") << "seed " << seed;
            auto* buttons = p.engine().scene()->root().Get<app::ButtonsManager>();
            for (int menu = 0; menu < app::ButtonsManager::kMenus; ++menu) {
                engine::Object* shown = buttons->menus[static_cast<std::size_t>(menu)];
                // A menu number may have no object in this scene, and then there is nothing to
                // open.
                if (shown == nullptr) continue;
                buttons->OpenMenu(menu);
                p.Frames(1);
                EXPECT_TRUE(shown->Shown()) << "seed " << seed << ": menu " << menu << " does not open";
                buttons->CloseEveryMenu(menu);
                p.Frames(1);
            }
        } catch (const std::exception& e) {
            // Caught here so that the failure names the seed; an exception that left the test
            // would not.
            ADD_FAILURE() << "seed " << seed << ": " << e.what();
        }
        // The same game runs for all seeds, so after a failure its state is no longer a sound
        // start for the next one.
        if (HasFailure()) break;
    }
    // If nearly all records were refused, the half of the test that opens menus would prove
    // little; the counts make that visible.
    std::cout << "[ measured ] " << count << " mutated downloads: " << refused << " refused, " << loaded
              << " loaded into the lobby\n";
}

}  // namespace
