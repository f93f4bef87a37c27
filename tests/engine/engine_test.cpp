/*
 * Runs small scenes frame by frame and checks the order of events, input, layout, animation and
 * sound. Each test registers a builder that makes objects and components, loads the scene and runs
 * a first frame, in which the components start but get no update yet. Pointers taken in the
 * builder are used only after that. Helper components write into the test's log or change objects
 * from their Update, and since updates follow the order in which components were created, the
 * order of lines in a builder is part of what is tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "support/fakes.h"

namespace {

using engine::Button;
using engine::Object;
using engine::Rect;
using engine::Scene;
using testing_support::EngineFixture;

/// Writes what happens to it into a shared log.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Start() override { log_.push_back(name_ + " start"); }
    void Update(double) override { log_.push_back(name_ + " update"); }

private:
    // A reference, so that all recorders of a test write into one list and their order among each
    // other shows.
    std::vector<std::string>& log_;
    std::string name_;
};

// GoogleTest makes a new fixture object for each test, so every test begins with its own engine
// and an empty log.
struct EngineTest : ::testing::Test, EngineFixture {
    std::vector<std::string> log;
};

TEST_F(EngineTest, ComponentsStartInOrderOfCreationAlsoWhenHidden) {
    engine.RegisterScene("A", [&](Scene& s) {
        Object& menu = s.root().Add("Menu");
        menu.SetShown(false);
        menu.AddComponent<Recorder>(log, "hidden menu");
        s.root().Add("Other").AddComponent<Recorder>(log, "other");
    });
    engine.LoadScene("A");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden menu start", "other start"}));
}

/// On its first update, removes one object and makes another.
class Gardener : public engine::Component {
public:
    Gardener(std::vector<std::string>& log, Object& doomed) : log_(log), doomed_(doomed) {}
    void Update(double) override {
        // The Gardener goes on being updated after its work is done; without this check it would
        // use doomed_ again after the removal and add a sprout in each frame.
        if (done_) return;
        done_ = true;
        object().scene().root().Remove(doomed_);
        object().scene().root().Add("Sprout").AddComponent<Recorder>(log_, "sprout");
    }

private:
    std::vector<std::string>& log_;
    Object& doomed_;
    bool done_ = false;
};

TEST_F(EngineTest, APassSkipsWhatItRemovesAndStartsWhatItMakesOnTheNextFrame) {
    engine.RegisterScene("A", [&](Scene& s) {
        s.root().Add("First").AddComponent<Recorder>(log, "first");
        Object& doomed = s.root().Add("Doomed");
        s.root().Add("Gardener").AddComponent<Gardener>(log, doomed);
        // Added after the Gardener's component although its object is older. Order goes by
        // component, so the removal comes while this one's turn is still ahead in the pass; added
        // earlier, it would log an update first.
        doomed.AddComponent<Recorder>(log, "doomed");
        s.root().Add("Last").AddComponent<Recorder>(log, "last");
    });
    engine.LoadScene("A");
    Frames(1);
    log.clear();
    Frames(2);
    // The first frame has no trace of the doomed recorder or the sprout. In the second, the
    // sprout's start comes before all updates, and its own update comes last because it was
    // created last.
    EXPECT_EQ(log, (std::vector<std::string>{"first update", "last update", "sprout start", "first update",
                                             "last update", "sprout update"}));
}

TEST_F(EngineTest, SceneLoadWaitsForTheHandlerAndSilencesTheOldScene) {
    engine.RegisterScene("Old", [&](Scene& s) {
        Object& b = s.root().Add("Go", {0, 0, 200, 100});
        b.AddComponent<Button>([&] {
            engine.LoadScene("New");
            // Shows that LoadScene returns to its caller: the old scene, with the button whose
            // handler is running, has to last until the handler is done.
            log.push_back("handler goes on");
            engine.LoadScene("Other");  // dropped: one load at a time
        });
        s.root().Add("Watcher").AddComponent<Recorder>(log, "old");
    });
    engine.RegisterScene("New", [&](Scene& s) { s.root().Add("N").AddComponent<Recorder>(log, "new"); });
    engine.RegisterScene("Other", [&](Scene& s) { s.root().Add("O").AddComponent<Recorder>(log, "other"); });
    engine.LoadScene("Old");
    Frames(1);
    log.clear();
    engine.PointerDown({100, 50});
    engine.PointerUp({100, 50});
    // A single frame handles the press, runs the handler, swaps the scenes and starts the new one.
    engine.Frame(1.0 / 60);
    // Presses come first in a frame: the old scene got no update after the request.
    EXPECT_EQ(log, (std::vector<std::string>{"handler goes on", "new start"}));
    EXPECT_EQ(engine.scene()->name(), "New");
}

TEST_F(EngineTest, BoundHandlersFirstThenACopyOfTheListeners) {
    Button* button = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        Object& b = s.root().Add("B", {0, 0, 200, 100});
        button = &b.AddComponent<Button>([&] { log.push_back("bound"); });
    });
    engine.LoadScene("A");
    Frames(1);
    // Declared ahead of the first listener, which captures it by reference: the id is known only
    // once the second listener has been added, and the click reads it later than that.
    Button::ListenerId second = 0;
    button->AddListener([&] {
        log.push_back("first");
        button->RemoveListener(second);  // still runs this time: the copy was taken
        button->AddListener([&] { log.push_back("added during click"); });
    });
    second = button->AddListener([&] { log.push_back("second"); });
    Tap({100, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "first", "second"}));

    log.clear();
    // Clears what AddListener added, including the listener added during the click, but not the
    // handler given to the constructor.
    button->RemoveAllListeners();
    Tap({100, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"bound"}));
    button->SetInteractable(false);
    Tap({100, 50});
    // Still the one line from the tap before: a button that is not interactable does not run even
    // its bound handler.
    EXPECT_EQ(log.size(), 1u);
}

/// Greys a button, or lets it be pressed again, from its Update when told to.
class Greyer : public engine::Component {
public:
    explicit Greyer(Button*& button) : button_(button) {}
    void Update(double) override {
        // The exchange empties next as it reads it, so an order is carried out once and the button
        // is then left alone to come to rest.
        if (next) button_->SetInteractable(*std::exchange(next, std::nullopt));
    }
    std::optional<bool> next;

private:
    // A reference to the test's own pointer, because the first Greyer is made while that pointer
    // is still null; the builder fills it in before any update runs.
    Button*& button_;
};

/// Stretches its object each frame, as an animator may beside a button.
class Stretcher : public engine::Component {
public:
    // Writes only y, so x still shows what the button itself does to the scale.
    void Update(double) override { object().scale.y = 1.5f; }
};

TEST_F(EngineTest, AButtonAtRestWakesWhenPressedOrGreyedInItsOwnPlaceInTheFrame) {
    Button* button = nullptr;
    Greyer* before = nullptr;
    Greyer* after = nullptr;
    Object* b = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        // The order of creation sets up the test: one Greyer, the button, the Stretcher, then the
        // other Greyer. An order from the first reaches the button before its turn in the frame,
        // one from the last after it.
        before = &s.root().AddComponent<Greyer>(button);
        b = &s.root().Add("B", {0, 0, 200, 100});
        button = &b->AddComponent<Button>();
        b->AddComponent<Stretcher>();
        after = &s.root().AddComponent<Greyer>(button);
    });
    engine.LoadScene("A");
    // Enough frames for the button to come to rest, so that the steps below have to wake it.
    Frames(10);
    const engine::Color grey{150, 150, 160, 255};
    EXPECT_EQ(b->tint, engine::kWhite);
    EXPECT_EQ(b->scale, (engine::Vec2{1, 1.5f}));

    // Greyed by what comes before it in the frame, it shows so in that frame; by what comes after,
    // in the next.
    before->next = false;
    Frames(1);
    EXPECT_EQ(b->tint, grey);
    after->next = true;
    Frames(1);
    EXPECT_EQ(b->tint, grey);
    Frames(1);
    EXPECT_EQ(b->tint, engine::kWhite);

    engine.PointerDown({100, 50});
    Frames(1);
    EXPECT_LT(b->scale.x, 1.f);
    EXPECT_EQ(b->scale.y, 1.5f) << "what comes after it in the frame still has the last word";
    EXPECT_LT(b->tint.r, 255);
    engine.PointerUp({100, 50});
    Frames(30);
    // Compared exactly, so the return from a press must end on the resting scale and tint, not
    // merely close to them.
    EXPECT_EQ(b->scale, (engine::Vec2{1, 1.5f}));
    EXPECT_EQ(b->tint, engine::kWhite);
}

TEST_F(EngineTest, TopmostShownTargetTakesThePress) {
    engine.RegisterScene("A", [&](Scene& s) {
        s.root().Add("Under", {0, 0, 400, 400}).AddComponent<Button>([&] { log.push_back("under"); });
        Object& cover = s.root().Add("Cover", {0, 0, 200, 200});
        // Has no handler of its own, yet takes the press and keeps it from the button below.
        cover.AddComponent<engine::Cover>();
        Object& clip = s.root().Add("Clip", {300, 0, 100, 100});
        clip.clipChildren = true;
        // Positions are relative to the parent: the child spans x from 450 to 550, while its
        // clipping parent ends at 400. The tap at 480 is therefore inside the child but outside
        // the part that is shown, and also beyond the button named Under.
        clip.Add("Outside", {150, 0, 100, 100}).AddComponent<Button>([&] { log.push_back("clipped"); });
    });
    engine.LoadScene("A");
    Frames(1);
    Tap({100, 100});  // on the cover
    Tap({300, 300});  // on the button
    Tap({480, 50});   // where a clipped-off child lies: nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"under"}));
    engine.scene()->Find("Cover")->SetShown(false);
    Tap({100, 100});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EngineTest, ADragIsNotATapAndMovesTheView) {
    engine::ScrollView* view = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        Object& v = s.root().Add("View", {0, 0, 400, 400});
        view = &v.AddComponent<engine::ScrollView>(false, true);
        Object& content = v.Add("Content", {0, 0, 400, 1200});
        // The view moves the object set here. With 1200 units of content in a window of 400, there
        // are 800 to scroll.
        view->content = &content;
        content.Add("Item", {0, 0, 400, 200}).AddComponent<Button>([&] { log.push_back("tap"); });
    });
    engine.LoadScene("A");
    Frames(1);
    engine.PointerDown({200, 150});
    engine.PointerMove({200, 140});  // a tremble stays a tap
    engine.PointerUp({200, 140});
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
    engine.PointerDown({200, 150});
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 12 carry the pointer 120 units up, from 150 to 30. The item moves along and
        // still lies under the pointer at release, so it is the distance that keeps this from
        // being a tap.
        engine.PointerMove({200, 150.f - static_cast<float>(i) * 12});
        Frames(1);
    }
    engine.PointerUp({200, 30});
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
    // The full 120 units out of 800 would be 0.15, so the limit of 0.1 leaves some slack.
    EXPECT_GT(view->VerticalPosition(), 0.1f);
    Frames(120);  // inertia settles inside the bounds
    EXPECT_LE(view->VerticalPosition(), 1.f);
    view->SetVerticalPosition(2);
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 1.f);
}

TEST_F(EngineTest, LabelsWrapThenShrinkThenReportOverflow) {
    engine::Label* label = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        label = &s.root().Add("L", {0, 0, 200, 80}).AddComponent<engine::Label>(base::Text{"one two three", "uno"}, 20);
        label->minSize = 10;
    });
    engine.LoadScene("A");
    Frames(1);
    engine::DrawList list;
    // Draws the frame and gathers its texts, one for each laid-out line. Some calls below ignore
    // the result: they are there for the drawing, which refills the list whose last command is
    // then measured.
    auto lines = [&] {
        engine.Draw(list);
        std::vector<std::string> out;
        for (const auto& c : list.commands())
            if (c.kind == engine::DrawCommand::Kind::Text) out.push_back(c.text);
        return out;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{"one two three"}));
    label->SetText({"alpha beta gamma delta epsilon", ""});
    // At size 20 a character is 10 wide, so a line holds 20. The first three words take 16 and a
    // fourth would make 22, so it moves to the next line.
    EXPECT_EQ(lines(), (std::vector<std::string>{"alpha beta gamma", "delta epsilon"}));
    EXPECT_FALSE(label->Overflows());
    // A wider box or a smaller size lays the same text out again.
    label->object().rect.w = 400;
    EXPECT_EQ(lines(), (std::vector<std::string>{"alpha beta gamma delta epsilon"}));
    // Thirty characters of 10 make 300; at size 16, in the check that follows, each is 8 wide and
    // they make 240.
    EXPECT_FLOAT_EQ(list.commands().back().area.w, 300);
    label->size = 16;
    lines();
    EXPECT_FLOAT_EQ(list.commands().back().area.w, 240);
    label->object().rect.w = 200;
    label->size = 20;
    // One word without a space cannot wrap, and even at the smallest size of 10 its 60 characters
    // of 5 need 300 in a box of 200.
    label->SetString(std::string(60, 'x'));
    lines();
    EXPECT_TRUE(label->Overflows());
    system.lang = base::Language::Spanish;
    label->SetText({"long english words here", "uno"});
    EXPECT_EQ(lines(), (std::vector<std::string>{"uno"}));
}

TEST_F(EngineTest, AFlowedRowSetsEachPartWhereTheTextBeforeItEnds) {
    std::vector<Object*> row;
    engine.RegisterScene("A", [&](Scene& s) {
        // At size 20 a character is 10 wide.
        row.push_back(&s.root().Add("Caption", {0, 0, 200, 40}));
        row.back()->AddComponent<engine::Label>(base::Text{"Lv.", "Nivel"}, 20);
        row.push_back(&s.root().Add("Number", {0, 0, 200, 40}));
        row.back()->AddComponent<engine::Label>(base::Text::Same("12"), 20);
        row.push_back(&s.root().Add("Hidden", {0, 0, 50, 40}));
        row.back()->SetShown(false);
        row.push_back(&s.root().Add("Mark", {0, 0, 50, 40}));
    });
    engine.LoadScene("A");
    Frames(1);
    // The row starts at 5 with gaps of 4. Though both boxes are 200 wide, the width of the text
    // counts: three characters put the number at 39, and its two digits put the mark at 63.
    engine::FlowRow(row, 5, 4);
    EXPECT_EQ(row[1]->rect.x, 5 + 30 + 4);
    EXPECT_EQ(row[3]->rect.x, 5 + 30 + 4 + 20 + 4) << "a hidden part takes no room";
    system.lang = base::Language::Spanish;
    engine::FlowRow(row, 5, 4);
    EXPECT_EQ(row[1]->rect.x, 5 + 50 + 4) << "each language as it is written";
}

TEST_F(EngineTest, AnimatorRestartsOnEveryControllerAndHoldsTheLastValue) {
    engine::Animator* animator = nullptr;
    Object* figure = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        figure = &s.root().Add("Figure", {0, 0, 100, 100});
        figure->Add("Arm");
        animator = &figure->AddComponent<engine::Animator>();
    });
    engine.LoadScene("A");
    Frames(1);
    auto controller = std::make_shared<engine::AnimatorController>();
    // A state has a name, the flag that leads to it and its clip. With no flag, idle is where the
    // controller begins. An empty track path moves the figure itself, while a name such as Arm
    // moves that child.
    controller->states.push_back(
        {"idle", "", {.length = 1, .loop = true, .tracks = {{"", engine::Channel::OffsetY, {{0, 0}, {1, 10}}}}}});
    controller->states.push_back(
        {"attack",
         "attack",
         {.length = 0.5f, .loop = false, .tracks = {{"Arm", engine::Channel::Rotation, {{0, 0}, {0.5f, 90}}}}}});
    auto fade = std::make_shared<engine::AnimatorController>();
    fade->states.push_back(
        {"fade", "", {.length = 0.3f, .loop = false, .tracks = {{"", engine::Channel::Alpha, {{0, 1}, {0.3f, 0}}}}}});

    animator->SetController(controller);
    Frames(1);
    EXPECT_GT(figure->offset.y, 0.f);
    animator->SetBool("attack", true);
    // Sixty frames are one second, twice the length of the attack clip, so the checks see the
    // value held after its end.
    Frames(60);
    EXPECT_EQ(animator->StateName(), "attack");
    EXPECT_FLOAT_EQ(figure->Find("Arm")->rotation, 90.f);
    EXPECT_EQ(figure->rotation, 0.f) << "each state moves its own parts";
    EXPECT_TRUE(animator->Finished());

    // Setting the controller already in use is not passed over as no change: the arm must leave
    // the 90 degrees it was holding.
    animator->SetController(controller);  // the same controller restarts too
    Frames(1);
    EXPECT_LT(figure->Find("Arm")->rotation, 90.f);

    figure->SetShown(false);
    animator->SetController(fade);
    // The fade lasts 0.3 seconds and would be long over by now if it ran while hidden.
    Frames(60);
    EXPECT_EQ(figure->tint.a, 255);  // hidden: it waits
    figure->SetShown(true);
    Frames(60);
    EXPECT_EQ(figure->tint.a, 0);
}

/// Counts the frames of a timed sequence.
class Ticking : public engine::Component {
public:
    void Start() override { StartSequence(Work()); }
    int ticks = 0;

private:
    engine::Sequence Work() {
        // Has no end of its own: the sequence counts frames until something outside stops it.
        for (;;) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }
};

TEST_F(EngineTest, LoopingMotionGoesOnWhileSeenAndRestsOnlyWhileHidden) {
    Object* cloud = nullptr;
    Ticking* ticking = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        cloud = &s.root().Add("Cloud", {0, 0, 10, 10});
        auto drift = std::make_shared<engine::AnimatorController>();
        drift->states.push_back(
            {"drift", "", {.length = 4, .loop = true, .tracks = {{"", engine::Channel::OffsetX, {{0, 0}, {4, 400}}}}}});
        cloud->AddComponent<engine::Animator>(drift);
        ticking = &s.root().AddComponent<Ticking>();
    });
    engine.LoadScene("A");
    // Tests for a difference rather than for growth, because the loop takes the cloud from 400
    // back to 0 every four seconds.
    const auto drifts = [&] {
        const float before = cloud->offset.x;
        Frames(6);
        return cloud->offset.x != before;
    };
    Frames(60 * 120);
    EXPECT_FALSE(engine.Resting()) << "two minutes without input";
    EXPECT_TRUE(drifts());
    engine.Rest(true);
    const float held = cloud->offset.x;
    const int ticks = ticking->ticks;
    EXPECT_FALSE(drifts());
    EXPECT_EQ(cloud->offset.x, held);
    EXPECT_GT(ticking->ticks, ticks) << "timed sequences go on while the scenery rests";
    engine.Rest(false);
    Frames(1);
    EXPECT_GT(cloud->offset.x, held) << "it goes on from where it stopped";
    // The cloud drifts 100 units a second, about 1.7 in this frame, so 20 leaves slack but would
    // show a jump far ahead.
    EXPECT_LT(cloud->offset.x, held + 20);
}

TEST_F(EngineTest, FillIsClampedAndAVoicePlaysOneClipAtATime) {
    engine::Image* image = nullptr;
    engine::AudioSource* source = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        image = &s.root().Add("I", {0, 0, 10, 10}).AddComponent<engine::Image>("x");
        source = &s.root().AddComponent<engine::AudioSource>("hit");
    });
    engine.LoadScene("A");
    Frames(1);
    // Values out of range are brought to the nearest end, not refused: 1.7 gives 1 and -2 gives 0.
    image->SetFill(1.7f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.f);
    image->SetFill(-2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.f);
    source->Play();
    source->Play("miss");
    // The fake counts each call and keeps the last name, so a clip begun over another is a second
    // play.
    EXPECT_EQ(audio.plays, 2);
    EXPECT_EQ(audio.last, "miss");
}

}  // namespace
