#pragma once

#include "engine/widgets.h"

namespace map {

/// The map scene's dress: the backdrop of the map's realm or season with the decoration of the
/// board's version, a fog that sways across it and a band of cloud that crosses its sky. None of
/// it changes the game.

/// Picks the backdrop of map `map` and, when `versioned`, shows the decoration of its version.
class BGMapSelector : public engine::Component {
public:
    BGMapSelector(int map, bool versioned, engine::Object* mountain, engine::Object* ruins)
        : map_(map), versioned_(versioned), mountain_(mountain), ruins_(ruins) {}
    void Start() override;

private:
    int map_;
    bool versioned_;
    engine::Object* mountain_;
    engine::Object* ruins_;
};

/// Swings its layer right until its middle reaches x 1100, then left until x 200, and again.
class FogMovement : public engine::Component {
public:
    FogMovement(bool right, float speed) : activa(right), speed(speed) {}
    void Update(double dt) override;

    bool activa;
    float speed;
    static constexpr float kRightmost = 1100;
    static constexpr float kLeftmost = 200;
};

/// Moves its layer right at each fixed step; once past the right edge it starts again off the
/// left edge, at its own height.
class SkyMovement : public engine::Component {
public:
    explicit SkyMovement(float speed) : speed(speed) {}
    void Start() override;
    void FixedUpdate(double dt) override;

    float speed;
    static constexpr float kRestartX = -635;
    static constexpr float kHeight = 150;

private:
    void Move(double dt);
};

/// The backdrop, the decoration, the fog and the sky of the map, under `root`.
void BuildScenery(engine::Object& root, int map);

}  // namespace map
