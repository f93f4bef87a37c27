/*
 * Holds the script of the lobby's guided tour as one constant table, with texts in English and
 * Spanish, and hands it out as a read-only span. TutorialManager::EventoTutorial takes the row at
 * its counter, advances the counter, performs the row's act, and only then looks up the arrow's
 * control and places the text box. An arrow path therefore has to name something that is on the
 * screen once the row's own act has run. Paths are looked up in the live scene by object name, so
 * renaming an object in a menu changes a step here without a compile error.
 */
#include "lobby/tutorial/tutorial.h"

namespace lobby {

namespace {

using Box = TutorialBox;

}  // namespace

// The position of a row is its step number, so rows run strictly in order and an inserted one
// shifts those after it; the array's size, kTutorialSteps, must change with them. For example, row
// 2 opens the party menu and points at Cell0, the tap there runs row 3, which opens that hero's
// sheet and points at Equip, and the next tap runs row 4, which equips. If an arrow's object isn't
// found or shown, the step's button fills the screen and any tap goes on. The End row has to stay
// last: it hides the overlay, and the manager returns before showing another step.
std::span<const TutorialStep> TutorialSteps() {
    // Each step's button runs the next row: a row's act carries out what the row before pointed at.
    static const std::array<TutorialStep, kTutorialSteps> kSteps = {{
        // 0
        {.text =
             {"This is No Man's Land. Recruit allies, get stronger and travel through the sacred tree.",
              "Esto es Tierra de nadie. Reclutarás aliados, los fortalecerás y viajarás a través del árbol sagrado."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::None},
        // 1
        {.text = {"Here you can organize your allies' team.", "Aquí podrás organizar tu equipo de aliados."},
         .box = Box::First,
         .arrow = "Clearing/Party",
         .act = TutorialAct::None},
        // 2
        {.text = {"Click on the Brute to see his stats and to equip it.",
                  "Pulsa encima del Bruto para ver sus estadísticas y poder equiparlo."},
         .box = Box::First,
         .arrow = "Menus/Party/Grid/Cells/Cell0",
         .act = TutorialAct::ShowParty},
        // 3
        {.text = {"", ""}, .box = Box::None, .arrow = "Menus/Party/Sheet/Equip", .act = TutorialAct::OpenPartySheet},
        // 4
        {.text = {"Make the Brute leader to activate his passive. You can make leader to any ally.",
                  "Haz líder al Bruto para activar la pasiva de líder. Puedes liderar con cualquier aliado."},
         .box = Box::First,
         .arrow = "Menus/Party/MakeLeader",
         .act = TutorialAct::Equip,
         .about = {"Menus/Party/Slots"}},
        // 5
        {.text = {"", ""}, .box = Box::None, .arrow = "Home", .act = TutorialAct::MakeLeader},
        // 6
        {.text = {"I am the Tree Guardian. I will help you improving your allies in all aspects.",
                  "Soy la Guardiana del Árbol. Podré ayudarte mejorando los aliados en todos los aspectos."},
         .box = Box::First,
         .arrow = "Clearing/Keeper",
         .act = TutorialAct::Home},
        // 7
        {.text = {"", ""}, .box = Box::None, .arrow = "Menus/Keeper/Grid/Cells/Cell0", .act = TutorialAct::ShowKeeper},
        // 8
        {.text = {"Combining experience objects you can train your allies.",
                  "Combinando objetos de experiencia puedes entrenar a tus aliados."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::OpenKeeperHero,
         .about = {"Menus/Keeper/Training"}},
        // 9
        {.text = {"", ""}, .box = Box::None, .arrow = "Menus/Keeper/Training/Rewards", .act = TutorialAct::None},
        // 10
        {.text = {"Here you can see all the rewards that you will get after training your allies.",
                  "Aquí podrás ver todas las recompensas que obtendrás al entrenar a tus aliados."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::OpenLevelRewards,
         .about = {"Menus/Keeper/RewardSheet/Panel"}},
        // 11
        {.text = {"Fighting you will get medals to promote and strengthen your allies.",
                  "Luchando obtendrás medallas para ascender y fortalecer a tus aliados."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::OpenAscension,
         .about = {"Menus/Keeper/Ascension"}},
        // 12
        {.text = {"Using orbs to improve the allies' skills.",
                  "Utilizando orbes podrás mejorar las habilidades de tus aliados."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::OpenSpells,
         .about = {"Menus/Keeper/Spells"}},
        // 13
        {.text = {"", ""}, .box = Box::None, .arrow = "Menus/Keeper/Spells/Spell1/Icon", .act = TutorialAct::None},
        // 14
        {.text = {"Here you can see detailed information of the skills.",
                  "Aquí puedes ver información detallada de las habilidades."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::OpenSpellSheet,
         .about = {"Menus/Keeper/SpellSheet/Panel"}},
        // 15
        {.text = {"In the Altar you can invoke new allies.", "En el Altar invocarás nuevos aliados."},
         .box = Box::First,
         .arrow = "Clearing/Altar",
         .act = TutorialAct::HomeToAltar},
        // 16
        {.text = {"Invoke a new ally. The first time it will be free.",
                  "Invoca un nuevo aliado. Por ser la primera vez será gratis."},
         .box = Box::Second,
         .arrow = "Menus/Altar/Summon",
         .act = TutorialAct::ShowAltar},
        // 17
        {.text = {"Using these arrows you will see all the invocation banners.",
                  "Utilizando estas flechas podrás ver todos los banners de invocación."},
         .box = Box::First,
         .arrow = "Menus/Altar/Right",
         .act = TutorialAct::FreeSummons,
         .about = {"Menus/Altar/Left", "Menus/Altar/Stand"}},
        // 18
        {.text = {"", ""}, .box = Box::None, .arrow = "Home", .act = TutorialAct::NextBanner},
        // 19
        {.text = {"This chest contains all of your objects.", "Este baúl contiene todos tus objetos."},
         .box = Box::First,
         .arrow = "Clearing/Chest",
         .act = TutorialAct::HomeToAltar},
        // 20
        {.text = {"", ""}, .box = Box::None, .arrow = "", .act = TutorialAct::ShowWallet},
        // 21
        {.text = {"On the quest board you can start missions or expeditions to get rewards.",
                  "En el tablón de misiones podrás iniciar misiones o expediciones para obtener recompensas."},
         .box = Box::Second,
         .arrow = "Clearing/QuestBoard",
         .act = TutorialAct::Home},
        // 22
        {.text = {"", ""},
         .box = Box::None,
         .arrow = "Menus/QuestBoard/Front/Page0",
         .act = TutorialAct::ShowQuestBoard},
        // 23
        {.text = {"Here you will see all the active and passive missions related to the first realm.",
                  "Aquí podrás ver todas las misiones activas y pasivas relacionadas con el primer reino."},
         .box = Box::Second,
         .arrow = "",
         .act = TutorialAct::OpenQuestList,
         .about = {"Menus/QuestBoard/List"}},
        // 24
        {.text = {"You can only have one active mission at a time. Passives are completed automatically.",
                  "Sólo podrás tener una misión activa a la vez. Las pasivas se completan automáticamente."},
         .box = Box::Second,
         .arrow = "",
         .act = TutorialAct::None,
         .about = {"Menus/QuestBoard/List"}},
        // 25
        {.text = {"Here you can see the daily expeditions that you can do. There are different difficulties.",
                  "Aquí puedes ver las expediciones diarias que puedes hacer. Hay distintas dificultades."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::OpenExpeditions,
         .about = {"Menus/QuestBoard/Expeditions/Offers"}},
        // 26
        {.text = {"In the expeditions you will send allies to complete them.",
                  "En las expediciones enviarás aliados a que las cumplan."},
         .box = Box::Second,
         .arrow = "",
         .act = TutorialAct::OpenExpeditionInfo,
         // The offer, and the row of slots that the heroes go into.
         .about = {"Menus/QuestBoard/Expeditions/Info/Title", "Menus/QuestBoard/Expeditions/Info/Box/Description",
                   "Menus/QuestBoard/Expeditions/Info/Box/Party/Slot0",
                   "Menus/QuestBoard/Expeditions/Info/Box/Party/Slot3"}},
        // 27
        {.text = {"The higher their rank the better the chance to success.",
                  "Contra mayor rango tenga el aliado mayor será la posibilidad de éxito."},
         .box = Box::Second,
         .arrow = "Menus/QuestBoard/Expeditions/Info/Box/Party/Well/Picker/Cells/Cell0",
         .act = TutorialAct::None,
         .about = {"Menus/QuestBoard/Expeditions/Info/Box/Percent"}},
        // 28
        {.text = {"When you send an ally this will stay in a tired state until the next day.",
                  "Cuando envías un aliado este se quedará en estado cansado hasta el día siguiente."},
         .box = Box::Second,
         .arrow = "",
         .act = TutorialAct::PickExpeditionHero,
         .about = {"Menus/QuestBoard/Expeditions/Info/Box/Party/Slot0"}},
        // 29
        {.text = {"This door will take you to new realms.", "Esta puerta te llevará a nuevos reinos."},
         .box = Box::First,
         .arrow = "Clearing/Door",
         .act = TutorialAct::Home},
        // 30
        {.text = {"Here you can select the realm, the level and its difficulty,",
                  "Aquí podrás seleccionar el reino, el nivel y su dificultad"},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::ShowLevels,
         .about = {"Menus/Levels/Header", "Menus/Levels/Page1/Content/Map1"}},
        // 31
        {.text = {"", ""},
         .box = Box::None,
         .arrow = "Menus/Levels/Page1/Content/Map1/Normal",
         .act = TutorialAct::None},
        // 32
        {.text = {"In the Store you can buy objects that will help you in this mission.",
                  "En el Almacén podrás comprar objetos que te ayudarán en esta misión."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::ShowShop,
         .about = {"Menus/Shop/Lists"}},
        // 33
        {.text = {"This badge represents your team. You can move by clicking on the adjacent boxes.",
                  "Esta insignia representa tu equipo. Podrás moverte pulsando por las casillas adyacentes."},
         .box = Box::Second,
         .arrow = "Tutorial/Pictures/Map/Board/Boxes/Box0",
         .act = TutorialAct::ShowMap,
         // The box next to the start, where the way on is open.
         .lit = {"Tutorial/Pictures/Map/Board/Boxes/Box1"}},
        // 34
        {.text = {"Along the way you will find events: Combats, Loot, Traps and Secrets.",
                  "Durante el camino encontrarás eventos: Combates, Botines, Trampas y Secretos."},
         .box = Box::Second,
         .arrow = "",
         .act = TutorialAct::None,
         // The finds shown on the boxes ahead.
         .about = {"Tutorial/Pictures/Map/Board/Boxes/Box2", "Tutorial/Pictures/Map/Board/Boxes/Box3",
                   "Tutorial/Pictures/Map/Board/Boxes/Box4", "Tutorial/Pictures/Map/Board/Boxes/Box5"}},
        // 35
        {.text = {"The combat is turn-based strategy. This indicator shows who are the objectives.",
                  "El combate está basado en estrategia por turnos. Este indicador señala quién debe atacar."},
         .box = Box::Second,
         .arrow = "Tutorial/Pictures/Combat/Stage/Fighter0/TurnMarker/Arrow",
         .act = TutorialAct::ShowCombat,
         .about = {"Tutorial/Pictures/Combat/Stage/Fighter0"}},
        // 36
        {.text = {"When you press an ability you can choose your objectives by this indicator.",
                  "Cuando pulsas una habilidad podrás elegir tus objetivos señalados por este indicador."},
         .box = Box::Second,
         .arrow = "Tutorial/Pictures/Combat/Stage/Fighter4/TargetMarker",
         .act = TutorialAct::None,
         .about = {"Tutorial/Pictures/Combat/HeroPanel/Spells", "Tutorial/Pictures/Combat/Stage/Fighter0/Figure",
                   "Tutorial/Pictures/Combat/Stage/Fighter5/Figure"}},
        // 37
        {.text = {"If you want to repeat the tutorial, you can do it from the Options menu.",
                  "Si quieres repetir el tutorial, podrás hacerlo desde el menú de Opciones."},
         .box = Box::First,
         .arrow = "",
         .act = TutorialAct::HidePictures,
         .about = {"Header/Options"}},
        // 38
        {.text = {"", ""}, .box = Box::None, .arrow = "", .act = TutorialAct::End},
    }};
    // The span only refers to the rows and doesn't own them, so the table has to be static: a
    // plain local array would be gone by the time the caller reads a step. It is built once, on
    // the first call, and later calls return a view of the same rows. This lets EventoTutorial ask
    // for the table anew at each step and keep a reference to one row while it performs the act,
    // points the arrow and arranges the box. The rows are const, so replaying the tour needs only
    // the manager's counter set back to 0.
    return kSteps;
}

}  // namespace lobby
