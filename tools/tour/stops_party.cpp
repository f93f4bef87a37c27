// The party menu, the altar, the shop and the wallet, each with a new player's collection and with
// a full one.
#include "core/quests.h"
#include "core/wallet.h"
#include "lobby/shop/shop.h"
#include "support/collections.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

// Each stop here passes through this wait, directly or through New or Full, before its first tap,
// because the Clearing controls they all start from are reached in the Lobby scene.
void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

// A new player: the first hero alone, and what the tutorial's gift gives.
void New(ScriptedPlayer& p) {
    // The balances are written once the lobby is up, and they replace whatever was there rather
    // than adding to it, so the purse is the same at each run.
    Lobby(p);
    auto& db = p.game().state().dataBase;
    db.currency[core::kGold] = 5000;
    db.currency[core::kSummonStones] = 50;
}

void Full(ScriptedPlayer& p) {
    // The collection goes in before the wait, the reverse of New, so that whatever the lobby reads
    // as it loads already finds the heroes there.
    testing_support::GiveFullCollection(p.game().state());
    Lobby(p);
}

using Reach = void (*)(ScriptedPlayer&);

// A stop in both collections: "NAME-new" and "NAME-full".
void Both(std::vector<Stop>& stops, const std::string& name, std::function<void(ScriptedPlayer&)> then) {
    // The first pair spells out its type so that the list's type can be deduced, and the second
    // takes that type from it. The inner lambda copies both start and then, since it is run long
    // after this loop and its arguments are gone.
    for (const auto& [suffix, start] : {std::pair<const char*, Reach>{"new", New}, {"full", Full}})
        stops.push_back({name + "-" + suffix, [start, then](ScriptedPlayer& p) {
                             start(p);
                             then(p);
                         }});
}

void OpenShop(ScriptedPlayer& p, int map) {
    // The map is chosen before the shop is shown, so Show runs with it in place. The caller must
    // already be in the lobby, having run New or Full.
    p.game().state().mapSelectedNum = map;
    p.Tap("Clearing/Door");
    p.Find("Menus/Shop").Get<lobby::MenuBuyItemsManager>()->Show();  // as the level selection does
}

}  // namespace

// Each name must be unique, because main names the picture after it and the language: "party"
// gives party-new-en.png and so on, and a duplicate would overwrite the first. On the command line
// names match whole, so "party" alone picks nothing while "party-new" does.
std::vector<Stop> PartyStops() {
    std::vector<Stop> stops;
    stops.push_back({"lobby-camp", Full});  // the party at its camp
    Both(stops, "party", [](ScriptedPlayer& p) { p.Tap("Clearing/Party"); });
    // The widest figure of all in a party slot.
    stops.push_back({"party-lone-wolf", [](ScriptedPlayer& p) {
                         testing_support::GiveFullCollection(p.game().state());
                         // Written after the collection is given, so the gift cannot replace it,
                         // and before the lobby wait.
                         p.game().state().dataBase.alliesEquiped[1] = 84;
                         Lobby(p);
                         p.Tap("Clearing/Party");
                     }});
    // Those that hold their weapons furthest out, ascended, with their auras.
    stops.push_back({"party-long-reach", [](ScriptedPlayer& p) {
                         core::GameState& s = p.game().state();
                         testing_support::GiveFullCollection(s);
                         s.dataBase.alliesEquiped = {2, 1, 72, 84};
                         // Only two of the four in the party are ascended here; 1 and 84 stay as
                         // the collection left them.
                         for (int id : {2, 72}) s.Hero(id)->AscensionLvl = 1;
                         Lobby(p);
                         p.Tap("Clearing/Party");
                     }});
    Both(stops, "party-sheet", [](ScriptedPlayer& p) {
        p.Tap("Clearing/Party");
        p.Tap("Menus/Party/Grid/Cells/Cell0");
    });
    stops.push_back({"party-sheet-ascended", [](ScriptedPlayer& p) {
                         Full(p);
                         p.Tap("Clearing/Party");
                         p.Tap("Menus/Party/Heroes/Sort");
                         p.Tap("Menus/Party/Sort/Tier");
                         p.Tap("Menus/Party/Sort/Close");
                         // The same cell as in party-sheet, but the grid has been sorted by tier
                         // since, so another hero can stand in it. The sort box is closed first to
                         // get back to the grid.
                         p.Tap("Menus/Party/Grid/Cells/Cell0");  // the first five-star hero
                     }});
    stops.push_back({"party-sort", [](ScriptedPlayer& p) {
                         Full(p);
                         p.Tap("Clearing/Party");
                         p.Tap("Menus/Party/Heroes/Sort");
                     }});
    stops.push_back({"party-sorted-tier", [](ScriptedPlayer& p) {
                         Full(p);
                         p.Tap("Clearing/Party");
                         p.Tap("Menus/Party/Heroes/Sort");
                         p.Tap("Menus/Party/Sort/Tier");
                         p.Tap("Menus/Party/Sort/Close");
                     }});
    Both(stops, "altar", [](ScriptedPlayer& p) { p.Tap("Clearing/Altar"); });
    stops.push_back({"altar-locked", [](ScriptedPlayer& p) {
                         New(p);
                         p.Tap("Clearing/Altar");
                         for (int i = 0; i < 2; ++i) p.Tap("Menus/Altar/Right");
                     }});
    Both(stops, "altar-info", [](ScriptedPlayer& p) {
        p.Tap("Clearing/Altar");
        p.Tap("Menus/Altar/OpenInfo");
    });
    Both(stops, "altar-info-card", [](ScriptedPlayer& p) {
        p.Tap("Clearing/Altar");
        p.Tap("Menus/Altar/OpenInfo");
        // The path is built from the last child of the row: a child named "Hero12" loses its first
        // four characters, leaving "12", and the tap goes to Tier5/Hero12. It needs the row to
        // have at least one child, and the names to keep a four-letter prefix.
        p.Tap("Menus/Altar/Info/Box/View/Rows/Tier5/Hero" +
              p.Find("Menus/Altar/Info/Box/View/Rows/Tier5").children().back()->name().substr(4));
    });
    Both(stops, "altar-summon", [](ScriptedPlayer& p) {
        p.Tap("Clearing/Altar");
        p.Tap("Menus/Altar/Summon5");
    });
    Both(stops, "altar-shine", [](ScriptedPlayer& p) {
        p.Tap("Clearing/Altar");
        p.Tap("Menus/Altar/Summon5");
        p.Tap("SummonScene/Reveal");
        p.Wait(0.1);  // with the half second the tour waits: the light gathers
    });
    Both(stops, "altar-reveal", [](ScriptedPlayer& p) {
        p.Tap("Clearing/Altar");
        p.Tap("Menus/Altar/Summon5");
        p.Tap("SummonScene/Reveal");
        // The same taps as altar-shine with a longer wait: about 3.5 seconds after Reveal with the
        // tour's own half second, against 0.6 there.
        p.Wait(3);
    });
    // Five tiers at once, on the strength banner.
    stops.push_back({"altar-reveal-rare",
                     [](ScriptedPlayer& p) {
                         New(p);
                         p.Tap("Clearing/Altar");
                         for (int i = 0; i < 5; ++i) p.Tap("Menus/Altar/Right");
                         // The five numbers after this lambda become the stop's rolls, which main
                         // queues in that order before the game starts. Any other real-number roll
                         // drawn on the way here would use one up and shift the rest.
                         p.Tap("Menus/Altar/Summon5");
                         p.Tap("SummonScene/Reveal");
                         p.Wait(3);
                     },
                     {0.5f, 3, 9, 20, 70}});
    // No rolls are queued for this one, so the result rests on the fixed seed that main gives.
    stops.push_back({"altar-reveal-one", [](ScriptedPlayer& p) {
                         New(p);
                         p.Tap("Clearing/Altar");
                         p.Tap("Menus/Altar/Summon");
                         p.Tap("SummonScene/Reveal");
                         p.Wait(3);
                     }});
    Both(stops, "shop", [](ScriptedPlayer& p) {
        OpenShop(p, 1);
        p.Tap("Menus/Shop/Lists/Gold/Rows/Item1");
        p.Tap("Menus/Shop/Lists/Gold/Rows/Item1");
        p.Tap("Menus/Shop/Lists/Gold/Rows/Item3");
    });
    stops.push_back({"shop-candy", [](ScriptedPlayer& p) {
                         // Set before Full, so it is in place ahead of the lobby wait; this relies
                         // on the collection leaving quest 64 as it is. The table holds plain
                         // ints, hence the cast.
                         p.game().state().dataBase.questCompleted[64] = static_cast<int>(core::QuestState::Active);
                         Full(p);
                         OpenShop(p, 42);
                         p.Tap("Menus/Shop/Lists/Candy/Rows/Item2");
                         p.Find("Menus/Shop/Lists/Candy").Get<engine::ScrollView>()->SetVerticalPosition(1);
                     }});
    Both(stops, "wallet", [](ScriptedPlayer& p) { p.Tap("Clearing/Chest"); });
    stops.push_back({"wallet-info", [](ScriptedPlayer& p) {
                         Full(p);
                         p.Tap("Clearing/Chest");
                         p.Tap("Menus/Wallet/Currencies/View/Items/Currency1");
                     }});
    // Nothing has been played yet: main runs each stop later, with a new player for each language,
    // so changes one stop makes to the state do not reach the next.
    return stops;
}

}  // namespace tour
