// The fight's figures, seen one at a time: each is drawn alone and compared with an empty stage,
// so that the check sees the pixels a figure really covers, wings, weapons and tails included.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tour.h"
#include "ui/figures.h"

namespace tour {

namespace {

using engine::Object;

/// The pixels of one drawing that differ from the empty stage.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), on_(static_cast<std::size_t>(w * h)) {}
    void Set(int x, int y) { on_[static_cast<std::size_t>(y * w_ + x)] = true; }
    [[nodiscard]] bool On(int x, int y) const { return on_[static_cast<std::size_t>(y * w_ + x)]; }
    [[nodiscard]] int Overlap(const Mask& other) const {
        int n = 0;
        for (std::size_t i = 0; i < on_.size(); ++i) n += on_[i] && other.on_[i] ? 1 : 0;
        return n;
    }
    /// Pixels within a canvas box.
    [[nodiscard]] int Within(engine::Rect r, float perUnit) const {
        const int x0 = std::max(0, static_cast<int>(r.x * perUnit));
        const int y0 = std::max(0, static_cast<int>(r.y * perUnit));
        const int x1 = std::min(w_, static_cast<int>((r.x + r.w) * perUnit));
        const int y1 = std::min(h_, static_cast<int>((r.y + r.h) * perUnit));
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += On(x, y) ? 1 : 0;
        return n;
    }
    /// Whether it reaches the picture's left, right or top edge: what lies beyond is cut off.
    [[nodiscard]] bool AtEdge() const {
        for (int y = 0; y < h_; ++y)
            if (On(0, y) || On(w_ - 1, y)) return true;
        for (int x = 0; x < w_; ++x)
            if (On(x, 0)) return true;
        return false;
    }

private:
    int w_;
    int h_;
    std::vector<bool> on_;
};

/// Remembers shown flags and puts them back.
class Shown {
public:
    void Set(Object& o, bool shown) {
        saved_.emplace_back(&o, o.Shown());
        o.SetShown(shown);
    }
    ~Shown() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) it->first->SetShown(it->second);
    }

private:
    std::vector<std::pair<Object*, bool>> saved_;
};

struct Fighter {
    Object* root;
    Mask whole;
    /// Its own pixels within its face.
    Mask face;
};

}  // namespace

std::vector<std::string> FigureFaults(engine::Engine& engine, const Draw& draw, SDL_Surface* surface) {
    std::vector<std::string> faults;
    Object& root = engine.scene()->root();
    Object* stage = root.Find("Stage");
    if (stage == nullptr || !stage->ShownInScene()) return faults;
    const int w = surface->w;
    const int h = surface->h;
    const float perUnit = static_cast<float>(w) / engine::kCanvasWidth;

    Shown shown;
    for (const auto& child : root.children()) shown.Set(*child, child.get() == stage);
    std::vector<Object*> standing;
    for (const auto& child : stage->children()) {
        Object* figure = child->Find("Figure");
        Object* bar = child->Find("Bar");
        // A fallen fighter has no bar; its figure has sunk out of sight.
        if (child->Shown() && figure != nullptr && bar != nullptr && bar->Shown()) standing.push_back(child.get());
        shown.Set(*child, false);
    }

    auto picture = [&](engine::Color backdrop) {
        draw(backdrop);
        SDL_LockSurface(surface);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
        for (int y = 0; y < h; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y * w)],
                        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<std::size_t>(w) * 4);
        SDL_UnlockSurface(surface);
        return pixels;
    };
    // Over black and over white: where the two differ little, the figure is opaque. A glow or a
    // shadow lets the white through, and hides nothing.
    auto mask = [&] {
        const std::vector<std::uint32_t> dark = picture({0, 0, 0, 255});
        const std::vector<std::uint32_t> light = picture({255, 255, 255, 255});
        Mask m(w, h);
        for (std::size_t i = 0; i < dark.size(); ++i) {
            int through = 0;
            for (int shift : {0, 8, 16})
                through = std::max(through, static_cast<int>((light[i] >> shift & 0xff) - (dark[i] >> shift & 0xff)));
            if (through < 128) m.Set(static_cast<int>(i) % w, static_cast<int>(i) / w);
        }
        return m;
    };

    std::vector<Fighter> fighters;
    for (Object* f : standing) {
        Shown alone;
        alone.Set(*f, true);
        for (const auto& part : f->children()) alone.Set(*part, part->name() == "Figure");
        // An aura is a glow behind the figure: it dims nothing that it lies over.
        if (Object* aura = f->Find("Figure/AuraSlot")) alone.Set(*aura, false);
        Mask whole = mask();
        Mask face(w, h);
        if (const auto box = ui::FaceOnCanvas(*f->Find("Figure")))
            for (int y = std::max(0, static_cast<int>(box->y * perUnit));
                 y < std::min(h, static_cast<int>((box->y + box->h) * perUnit)); ++y)
                for (int x = std::max(0, static_cast<int>(box->x * perUnit));
                     x < std::min(w, static_cast<int>((box->x + box->w) * perUnit)); ++x)
                    if (whole.On(x, y)) face.Set(x, y);
        fighters.push_back({f, std::move(whole), std::move(face)});
    }

    for (std::size_t a = 0; a < fighters.size(); ++a) {
        const Fighter& top = fighters[a];
        if (top.whole.AtEdge()) faults.push_back(top.root->name() + "'s figure runs off the screen");
        // Only what is drawn later can cover: the stage draws its fighters in order.
        for (std::size_t b = 0; b < a; ++b) {
            const Fighter& under = fighters[b];
            const int face = top.whole.Overlap(under.face);
            if (face > 0)
                faults.push_back(top.root->name() + "'s figure covers the face of " + under.root->name() + " (" +
                                 std::to_string(face) + " pixels)");
            std::vector<const Object*> marks{under.root->Find("Bar")};
            if (const Object* statuses = under.root->Find("Statuses"))
                for (const auto& place : statuses->children())
                    if (place->Shown()) marks.push_back(place.get());
            for (const Object* mark : marks)
                if (top.whole.Within(mark->CanvasRect(), perUnit) > 0)
                    faults.push_back(top.root->name() + "'s figure covers " + under.root->name() + "/" + mark->name());
        }
    }
    return faults;
}

}  // namespace tour
