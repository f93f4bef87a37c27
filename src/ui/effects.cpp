/*
 * Builds short sprite animations, such as a slash or a heal, and plays them over a target object.
 * A look's name selects a builder that lists particles in unit coordinates. Those are retimed,
 * mirrored if asked, then turned into child images of an effect object, plus an animator clip that
 * moves and fades them. Alpha, scale and rotation tracks are cached per look and direction, while
 * motion tracks depend on the target's size and are added per effect. Builders must give the same
 * list on every call, because images and tracks meet only through the names p0, p1 and so on.
 * Finished effects are hidden first and removed by a later spawn in the same parent.
 */
#include "ui/effects.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/widgets.h"

namespace ui {

using engine::Color;
using engine::Object;

namespace {

// A sprite of an effect moving from one place to another while it grows, spins and fades.
// Places are in parts of the effect's square, the size of the target's height; 0.5, 0.5 is its centre.
struct Particle {
    // Handed to the image component as it is. The pointer is not owned, so it has to outlive the
    // particle; the builders here pass string literals.
    const char* sprite;
    // Start and end of the particle's centre, not of its corner. Values below 0 or above 1 lie
    // outside the square, which is how arrows and rocks fly in. Y grows downwards, so a particle
    // rises when y1 is less than y0.
    float x0, y0, x1, y1;
    // Width and height alike, as a part of the square's side: .5 on a side of 200 gives a 100 by
    // 100 image before the scale is applied.
    float size;
    // Counted from the start of the effect and still unscaled; Timed stretches or squeezes both
    // before a clip is made from them.
    float start, end;  // seconds
    float scale0 = 1, scale1 = 1;
    // Degrees. Equal values that are not zero hold a fixed tilt, and two zeros make ControllerOf
    // leave the rotation track out.
    float spin0 = 0, spin1 = 0;
    float alpha0 = 1, alpha1 = 0;  // the alpha at the start and at the end; it peaks between
    Color color = {0, 0, 0, 0};    // none: the effect's tint
};
using Particles = std::vector<Particle>;

// Given as a particle's colour so that it does not take the effect's tint, which Spawn uses only
// where the colour's alpha is zero.
constexpr Color kWhiteInk = engine::kWhite;
constexpr Color kGold = Color::Hex(0xffd75e);

// A flash of soft light under the other parts.
Particle Glow(float size, float start, float end, Color c = {0, 0, 0, 0}) {
    // Stays at the centre and only grows and fades, so Spawn adds no motion tracks for it. A
    // colour left at the default has alpha 0 and picks up the tint of the effect.
    return {.sprite = "fx/glow",
            .x0 = .5f,
            .y0 = .5f,
            .x1 = .5f,
            .y1 = .5f,
            .size = size,
            .start = start,
            .end = end,
            .scale0 = .5f,
            .scale1 = 1.2f,
            .alpha0 = .9f,
            .alpha1 = 0,
            .color = c};
}

// N copies of a sprite thrown outwards from the centre.
void Burst(Particles& out, const char* sprite, int n, float from, float to, float size, float start, float end,
           float turn = 0, Color c = {0, 0, 0, 0}) {
    // The copies share one time span and differ only in direction. With n = 0 nothing is added and
    // the division below is not reached.
    for (int i = 0; i < n; ++i) {
        // The angle is a share of a full circle, and turn is a share too, not radians or degrees.
        // For n = 4 and turn = .1 the copies leave at 36, 126, 216 and 306 degrees; with y
        // pointing down these run clockwise on the screen. A turn of a whole 1 would change
        // nothing.
        const float a = (static_cast<float>(i) / static_cast<float>(n) + turn) * 6.2832f;
        out.push_back({.sprite = sprite,
                       .x0 = .5f + std::cos(a) * from,
                       .y0 = .5f + std::sin(a) * from,
                       .x1 = .5f + std::cos(a) * to,
                       .y1 = .5f + std::sin(a) * to,
                       .size = size,
                       .start = start,
                       .end = end,
                       .scale0 = 1,
                       .scale1 = .4f,
                       .spin0 = 0,
                       .spin1 = 180,
                       .alpha0 = 1,
                       .alpha1 = 0,
                       .color = c});
    }
}

// N copies rising (negative lift) or falling from spread places along the width.
void Rise(Particles& out, const char* sprite, int n, float y0, float y1, float size, float start, float each,
          Color c = {0, 0, 0, 0}) {
    // Copies keep their x from start to end, so only the vertical motion track is made for them.
    // Lists built here can run well past a second, because the stagger grows with both n and each;
    // Timed then squeezes the whole look.
    for (int i = 0; i < n; ++i) {
        // Keeps x within .2 to .8. With n = 5 the remainders run 0, 2, 4, 1, 3, giving x = .2, .5,
        // .8, .35, .65, so neighbours in time are not neighbours in place. The max keeps a single
        // copy from dividing by zero.
        const float x = .2f + .6f * static_cast<float>((i * 7) % n) / static_cast<float>(std::max(1, n - 1));
        // Each copy starts 35% of a lifetime after the one before, so about three are in the air
        // at once. With n = 5, start = 0 and each = .7 the starts are .245 s apart, the last one
        // begins at .98 and ends at 1.68.
        const float t = start + static_cast<float>(i) * each * .35f;
        out.push_back({.sprite = sprite,
                       .x0 = x,
                       .y0 = y0,
                       .x1 = x,
                       .y1 = y1,
                       .size = size,
                       .start = t,
                       .end = t + each,
                       .scale0 = .6f,
                       .scale1 = 1,
                       .alpha0 = 1,
                       .alpha1 = 0,
                       .color = c});
    }
}

// A stroke that lasts a fixed half second, slides a short way down and to the right through the
// centre and swings 40 degrees, from angle - 30 to angle + 10. The angle is in degrees, and a look
// with several strokes sets them apart through angle and start.
Particle Slash(float angle, float start, float size = 1.1f, Color c = {0, 0, 0, 0}) {
    return {.sprite = "fx/slash",
            .x0 = .42f,
            .y0 = .42f,
            .x1 = .58f,
            .y1 = .58f,
            .size = size,
            .start = start,
            .end = start + .5f,
            .scale0 = .6f,
            .scale1 = 1.2f,
            .spin0 = angle - 30,
            .spin1 = angle + 10,
            .alpha0 = 1,
            .alpha1 = 0,
            .color = c};
}

// A hit mark that bursts open at the centre, from .3 to 1.1 of its size. Builders with a flying
// sprite start it slightly before the sprite arrives, so that there is no empty moment between
// flight and impact.
Particle Impact(float size, float start, float end, Color c = {0, 0, 0, 0}) {
    return {.sprite = "fx/impact",
            .x0 = .5f,
            .y0 = .5f,
            .x1 = .5f,
            .y1 = .5f,
            .size = size,
            .start = start,
            .end = end,
            .scale0 = .3f,
            .scale1 = 1.1f,
            .spin0 = 0,
            .spin1 = 25,
            .alpha0 = 1,
            .alpha1 = 0,
            .color = c};
}

// Every look is drawn a little slower than its rows say, so that it fills the strike's wait of 1.2 s,
// and none outlasts the wait by much.
constexpr float kTimeScale = 1.3f;
constexpr float kLongest = 1.4f;

// The animated looks, one row each. Every look lasts about a second, the time a strike waits.
using Builder = std::function<Particles()>;
// One named look. The name views a string literal, and build makes a fresh list on each call, so
// callers may change the result freely.
struct Kind {
    std::string_view name;
    Builder build;
};

// The table is built on first use and never changes afterwards, so pointers to its rows, as
// FindKind returns them, stay valid. The kinds written in the effect tables below have to match
// these names exactly, or Spawn finds no parts to draw. The times inside the builders are unscaled
// seconds.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"hit",
         [] {
             // The latest end here is .5 s, from the sparks, so Timed stretches the look by 1.3 to
             // .65 s. The impact has its own colour, while glow and sparks take the tint.
             Particles p{Glow(.8f, 0, .4f), Impact(.75f, 0, .45f, kWhiteInk)};
             Burst(p, "fx/spark", 5, .1f, .42f, .16f, .05f, .5f);
             return p;
         }},
        {"slash",
         [] {
             Particles p{Slash(0, 0), Glow(.6f, .05f, .4f)};
             // The turn of .1 rotates the three sparks to 36, 156 and 276 degrees, so that none
             // flies straight along the horizontal.
             Burst(p, "fx/spark", 3, .05f, .35f, .14f, .12f, .5f, .1f);
             return p;
         }},
        {"claw",
         [] {
             // Three strokes 30 degrees and .12 s apart. Each lasts .5 s, so the first is still
             // visible when the third begins at .24, and the three read as one swipe. The sparks
             // wait until .3, when all three have begun.
             Particles p{Slash(-20, 0, .8f), Slash(10, .12f, .8f), Slash(40, .24f, .8f)};
             Burst(p, "fx/spark", 4, .05f, .38f, .14f, .3f, .7f);
             return p;
         }},
        {"pierce",
         [] {
             Particles p;
             // Flies in from left of the square and stops beyond the centre at .3 s. It ends at
             // alpha .8, not 0, so it vanishes at once when its time is over instead of fading
             // out.
             p.push_back({.sprite = "fx/arrow",
                          .x0 = -.1f,
                          .y0 = .5f,
                          .x1 = .75f,
                          .y1 = .5f,
                          .size = .7f,
                          .start = 0,
                          .end = .3f,
                          .scale0 = 1,
                          .scale1 = 1,
                          .alpha0 = 1,
                          .alpha1 = .8f,
                          .color = kWhiteInk});
             // Begins at .22, while the arrow is still moving through the middle, and the sparks
             // follow at .25.
             p.push_back(Impact(.55f, .22f, .6f));
             Burst(p, "fx/spark", 4, .05f, .35f, .15f, .25f, .7f);
             return p;
         }},
        {"stun",
         [] {
             Particles p{Impact(.7f, 0, .4f, kWhiteInk)};
             // Four stars a quarter turn apart, 1.5708 being 90 degrees in radians. A particle can
             // only move in a straight line, so each star's curved path is made of three particles
             // in a row, twelve in all.
             for (int i = 0; i < 4; ++i) {
                 const float a0 = static_cast<float>(i) * 1.5708f;
                 // Stars that circle above the head.
                 for (int k = 0; k < 3; ++k) {
                     // Step k ends at angle a + .9, which is where step k + 1 begins, so the three
                     // chords join up. The horizontal radius of .28 against .08 vertically
                     // flattens the circle into an ellipse seen from the side, centred at a height
                     // of .18.
                     const float a = a0 + static_cast<float>(k) * .9f;
                     // Steps start at .15, .4 and .65 and last .35, so two of them overlap for .1
                     // s and hide the change from one particle to the next. Only the last step, k
                     // = 2, fades to zero; the others end at full alpha so that the star does not
                     // blink in between.
                     const float t = .15f + static_cast<float>(k) * .25f;
                     p.push_back({.sprite = "fx/star",
                                  .x0 = .5f + std::cos(a) * .28f,
                                  .y0 = .18f + std::sin(a) * .08f,
                                  .x1 = .5f + std::cos(a + .9f) * .28f,
                                  .y1 = .18f + std::sin(a + .9f) * .08f,
                                  .size = .16f,
                                  .start = t,
                                  .end = t + .35f,
                                  .spin0 = 0,
                                  .spin1 = 90,
                                  .alpha0 = 1,
                                  .alpha1 = k == 2 ? 0.f : 1.f});
                 }
             }
             return p;
         }},
        {"arrow",
         [] {
             Particles p;
             // The flight. It ends at full alpha at .22, the very moment the resting arrow below
             // starts at the same place, size and tilt, so the two look like one arrow.
             p.push_back({.sprite = "fx/arrow",
                          .x0 = -.4f,
                          .y0 = .35f,
                          .x1 = .55f,
                          .y1 = .5f,
                          .size = .6f,
                          .start = 0,
                          .end = .22f,
                          .spin0 = 10,
                          .spin1 = 10,
                          .alpha0 = 1,
                          .alpha1 = 1,
                          .color = kWhiteInk});
             // The arrow after it has struck: it holds still and fades until .8. Its place, size
             // and spin must be kept equal to the end of the flight above, or the arrow would
             // jump.
             p.push_back({.sprite = "fx/arrow",
                          .x0 = .55f,
                          .y0 = .5f,
                          .x1 = .55f,
                          .y1 = .5f,
                          .size = .6f,
                          .start = .22f,
                          .end = .8f,
                          .spin0 = 10,
                          .spin1 = 10,
                          .alpha0 = 1,
                          .alpha1 = 0,
                          .color = kWhiteInk});
             p.push_back(Impact(.45f, .2f, .55f));
             return p;
         }},
        {"volley",
         [] {
             Particles p;
             // Six arrows .07 s apart, landing from x = .2 to x = .8. Each has a spark at its own
             // landing place that starts at t + .28, just before the arrow stops at t + .3. The
             // last spark ends at .35 + .55 = .9.
             for (int i = 0; i < 6; ++i) {
                 const float x = .2f + .12f * static_cast<float>(i);
                 const float t = .07f * static_cast<float>(i);
                 // Every arrow starts .2 to the left of its landing point and above the square,
                 // with a fixed tilt of 70 degrees to suit the steep fall. The landing height
                 // alternates between .6 and .65, so the row is not a straight line.
                 p.push_back({.sprite = "fx/arrow",
                              .x0 = x - .2f,
                              .y0 = -.3f,
                              .x1 = x,
                              .y1 = i % 2 == 0 ? .6f : .65f,
                              .size = .4f,
                              .start = t,
                              .end = t + .3f,
                              .spin0 = 70,
                              .spin1 = 70,
                              .alpha0 = 1,
                              .alpha1 = .6f,
                              .color = kWhiteInk});
                 p.push_back({.sprite = "fx/spark",
                              .x0 = x,
                              .y0 = .65f,
                              .x1 = x,
                              .y1 = .6f,
                              .size = .16f,
                              .start = t + .28f,
                              .end = t + .55f,
                              .scale0 = .5f,
                              .scale1 = 1.2f,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             return p;
         }},
        {"blast",
         [] {
             Particles p{Glow(1.1f, 0, .6f)};
             // Grows from .2 to 1.2 times its size of .9, so from .18 to 1.08 of the square's
             // side, and thus passes the edge of the square as it fades.
             p.push_back({.sprite = "fx/ring",
                          .x0 = .5f,
                          .y0 = .5f,
                          .x1 = .5f,
                          .y1 = .5f,
                          .size = .9f,
                          .start = .05f,
                          .end = .5f,
                          .scale0 = .2f,
                          .scale1 = 1.2f,
                          .alpha0 = 1,
                          .alpha1 = 0});
             Burst(p, "fx/spark", 8, .05f, .45f, .16f, .05f, .6f);
             p.push_back({.sprite = "fx/orb",
                          .x0 = .5f,
                          .y0 = .5f,
                          .x1 = .5f,
                          .y1 = .5f,
                          .size = .4f,
                          .start = 0,
                          .end = .3f,
                          .scale0 = .4f,
                          .scale1 = 1.3f,
                          .alpha0 = 1,
                          .alpha1 = 0});
             return p;
         }},
        {"fire",
         [] {
             Particles p{Glow(1.0f, 0, .8f, Color::Hex(0xffb040))};
             // The sixth flame starts at 5 * .175 = .875 and ends at 1.375. Stretched by 1.3 that
             // would be about 1.79 s, so Timed uses 1.4 / 1.375, about 1.02, for the whole look.
             Rise(p, "fx/flame", 6, .8f, .3f, .42f, 0, .5f);
             Rise(p, "fx/spark", 4, .7f, .1f, .1f, .2f, .5f, kGold);
             return p;
         }},
        {"fireball",
         [] {
             Particles p;
             // Flight and explosion are one timeline: the flame reaches the centre at .25, glow
             // and impact start at .22 to cover its end, flames scatter from .25 and smoke follows
             // from .4. Moving one of these times means moving the others with it.
             p.push_back({.sprite = "fx/flame",
                          .x0 = -.3f,
                          .y0 = .3f,
                          .x1 = .5f,
                          .y1 = .5f,
                          .size = .45f,
                          .start = 0,
                          .end = .25f,
                          .spin0 = 100,
                          .spin1 = 100,
                          .alpha0 = 1,
                          .alpha1 = 1});
             p.push_back(Glow(1.2f, .22f, .8f, Color::Hex(0xffb040)));
             p.push_back(Impact(.9f, .22f, .7f));
             Burst(p, "fx/flame", 6, .05f, .42f, .24f, .25f, .8f);
             // Outlasts the other parts and so sets the length of the look, 1.0 s before scaling.
             // The fixed grey keeps the smoke from taking the fire's tint.
             Burst(p, "fx/smoke", 4, .1f, .4f, .3f, .4f, 1.0f, .12f, Color::Hex(0x6a5f72));
             return p;
         }},
        {"frost",
         [] {
             Particles p{Glow(.9f, 0, .7f, Color::Hex(0xc8f0ff))};
             for (int i = 0; i < 5; ++i) {
                 // A fan around straight up: -1.5708 points up because y grows downwards, and .55
                 // is about 31.5 degrees between shards. The middle one, i = 2, goes from .62 to
                 // .30 at x = .5; the first, i = 0, leans left and ends near .28, .47.
                 const float a = -1.5708f + (static_cast<float>(i) - 2) * .55f;
                 const float t = .05f * static_cast<float>(i);
                 // The spin of (i - 2) * 30 stays constant and runs from -60 to 60, close to the
                 // direction each shard travels in, so the shards lean outwards with the fan.
                 // Changing the .55 step calls for a matching change here.
                 p.push_back({.sprite = "fx/shard",
                              .x0 = .5f,
                              .y0 = .62f,
                              .x1 = .5f + std::cos(a) * .25f,
                              .y1 = .62f + std::sin(a) * .32f,
                              .size = .36f,
                              .start = t,
                              .end = t + .75f,
                              .scale0 = .2f,
                              .scale1 = 1,
                              .spin0 = (static_cast<float>(i) - 2) * 30,
                              .spin1 = (static_cast<float>(i) - 2) * 30,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             Burst(p, "fx/spark", 6, .1f, .45f, .12f, .3f, .9f, 0, kWhiteInk);
             return p;
         }},
        {"lightning",
         [] {
             Particles p{Glow(1.1f, .05f, .5f, Color::Hex(0xfffbd0))};
             // Bolts at x = .38, .5 and .62, .12 s apart. Each lasts .25, so the next one appears
             // before the last is gone. The impact and sparks at .3 come after the third has
             // started at .24.
             for (int i = 0; i < 3; ++i) {
                 const float t = .12f * static_cast<float>(i);
                 const float x = .38f + .12f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/bolt",
                              .x0 = x,
                              .y0 = .1f,
                              .x1 = x,
                              .y1 = .45f,
                              .size = .55f,
                              .start = t,
                              .end = t + .25f,
                              .scale0 = 1,
                              .scale1 = 1.1f,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             p.push_back(Impact(.6f, .3f, .7f));
             Burst(p, "fx/spark", 6, .05f, .45f, .12f, .3f, .8f);
             return p;
         }},
        {"poison",
         [] {
             Particles p{Glow(.9f, 0, .9f)};
             // The seventh bubble starts at 6 * .21 = 1.26 and ends at 1.86, long after glow and
             // smoke, so Timed plays this look at about .75 of its written times.
             Rise(p, "fx/bubble", 7, .75f, .2f, .2f, 0, .6f);
             Burst(p, "fx/smoke", 3, .05f, .3f, .35f, .05f, .9f, .2f);
             return p;
         }},
        {"blood",
         [] {
             Particles p{Slash(15, 0, .85f, kWhiteInk)};
             // Drops leave one after another from .15 on, once the stroke has begun, and fall from
             // .45 to .9. Odd ones drift right by .08 and even ones left, and the last is gone at
             // .4 + .55 = .95.
             for (int i = 0; i < 6; ++i) {
                 const float x = .3f + .08f * static_cast<float>(i);
                 const float t = .15f + .05f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/drop",
                              .x0 = x,
                              .y0 = .45f,
                              .x1 = x + (i % 2 ? .08f : -.08f),
                              .y1 = .9f,
                              .size = .13f,
                              .start = t,
                              .end = t + .55f,
                              .scale0 = 1.2f,
                              .scale1 = .6f,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             return p;
         }},
        {"drain",
         [] {
             Particles p{Glow(.9f, 0, .8f)};
             // Six orbs, 1.047 radians or 60 degrees apart, start on a small ring around the
             // centre and all leave upwards to the same height of .05. Their end x is taken 1.5
             // radians further round, which makes the paths cross instead of fanning out evenly.
             for (int i = 0; i < 6; ++i) {
                 const float a = static_cast<float>(i) * 1.047f;
                 const float t = .06f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/orb",
                              .x0 = .5f + std::cos(a) * .1f,
                              .y0 = .5f + std::sin(a) * .1f,
                              .x1 = .5f + std::cos(a + 1.5f) * .35f,
                              .y1 = .05f,
                              .size = .16f,
                              .start = t,
                              .end = t + .6f,
                              .scale0 = 1,
                              .scale1 = .5f,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             p.push_back(Impact(.5f, 0, .35f));
             return p;
         }},
        {"absorb",
         [] {
             Particles p{Glow(1.0f, .3f, 1.0f)};
             // The reverse of the drain: orbs begin on a ring of radius .48 and meet at the
             // centre. They start .06 s apart and take .45, so they arrive from .45 to .75, and
             // each is cut off at alpha .4 on arrival. The glow from .3 and the signs from .45
             // show what they bring.
             for (int i = 0; i < 6; ++i) {
                 const float a = static_cast<float>(i) * 1.047f;
                 const float t = .06f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/orb",
                              .x0 = .5f + std::cos(a) * .48f,
                              .y0 = .5f + std::sin(a) * .48f,
                              .x1 = .5f,
                              .y1 = .5f,
                              .size = .15f,
                              .start = t,
                              .end = t + .45f,
                              .scale0 = .6f,
                              .scale1 = 1.1f,
                              .alpha0 = 1,
                              .alpha1 = .4f});
             }
             Rise(p, "fx/plus", 3, .7f, .25f, .14f, .45f, .45f);
             return p;
         }},
        {"light",
         [] {
             Particles p{Glow(1.2f, 0, .9f, Color::Hex(0xfff4c0))};
             // The rays do not move; start and end places are equal, so they only grow and fade,
             // and Spawn gives them no motion tracks. The glow has a fixed colour, so the tint
             // shows in the rays and sparks.
             for (int i = 0; i < 3; ++i) {
                 const float x = .34f + .16f * static_cast<float>(i);
                 const float t = .08f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/ray",
                              .x0 = x,
                              .y0 = .3f,
                              .x1 = x,
                              .y1 = .3f,
                              .size = .7f,
                              .start = t,
                              .end = t + .7f,
                              .scale0 = .6f,
                              .scale1 = 1.1f,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             Burst(p, "fx/spark", 6, .05f, .42f, .15f, .2f, .8f);
             return p;
         }},
        {"heal",
         [] {
             Particles p{Glow(1.0f, 0, .9f)};
             // The longest part: its last sign ends at 1.68, so this look is played faster than
             // written, by 1.4 / 1.68 or about .83, which also shortens the glow and the sparks
             // below.
             Rise(p, "fx/plus", 5, .8f, .15f, .24f, 0, .7f);
             Rise(p, "fx/spark", 4, .7f, .1f, .1f, .15f, .5f, kWhiteInk);
             return p;
         }},
        {"shield",
         [] {
             Particles p{Glow(1.0f, 0, .9f)};
             // Hardly moves, rising by only .02, and carries the look for .9 s, while the ring
             // sent out from .2 on is gone by .8.
             p.push_back({.sprite = "fx/shield",
                          .x0 = .5f,
                          .y0 = .5f,
                          .x1 = .5f,
                          .y1 = .48f,
                          .size = .7f,
                          .start = 0,
                          .end = .9f,
                          .scale0 = .6f,
                          .scale1 = 1.05f,
                          .alpha0 = 1,
                          .alpha1 = 0});
             p.push_back({.sprite = "fx/ring",
                          .x0 = .5f,
                          .y0 = .5f,
                          .x1 = .5f,
                          .y1 = .5f,
                          .size = .9f,
                          .start = .2f,
                          .end = .8f,
                          .scale0 = .6f,
                          .scale1 = 1.25f,
                          .alpha0 = 1,
                          .alpha1 = 0});
             return p;
         }},
        {"up",
         [] {
             Particles p{Glow(1.0f, 0, .9f)};
             // The fourth chevron starts at .735 and ends at 1.435, which makes the cap in Timed
             // apply: the scale becomes about .98, not 1.3.
             Rise(p, "fx/chevron", 4, .85f, .15f, .3f, 0, .7f);
             Rise(p, "fx/spark", 3, .7f, .1f, .1f, .2f, .5f, kWhiteInk);
             return p;
         }},
        {"down",
         [] {
             Particles p{Glow(.9f, 0, .9f)};
             // Written out instead of calling Rise, because the chevrons have to be turned upside
             // down and Rise has no spin. The equal spins of 180 still make a rotation track,
             // since ControllerOf drops it only when both are zero. Columns are at .25, .42, .59
             // and .76.
             for (int i = 0; i < 4; ++i) {
                 const float x = .25f + .17f * static_cast<float>(i);
                 const float t = .1f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/chevron",
                              .x0 = x,
                              .y0 = .1f,
                              .x1 = x,
                              .y1 = .8f,
                              .size = .24f,
                              .start = t,
                              .end = t + .6f,
                              .scale0 = 1,
                              .scale1 = .7f,
                              .spin0 = 180,
                              .spin1 = 180,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             Burst(p, "fx/smoke", 3, .1f, .3f, .3f, .3f, .9f, .1f, Color::Hex(0x5a4e66));
             return p;
         }},
        {"rage",
         [] {
             Particles p{Glow(1.3f, 0, 1.0f), Impact(.8f, 0, .4f)};
             p.push_back({.sprite = "fx/ring",
                          .x0 = .5f,
                          .y0 = .5f,
                          .x1 = .5f,
                          .y1 = .5f,
                          .size = 1,
                          .start = .1f,
                          .end = .6f,
                          .scale0 = .3f,
                          .scale1 = 1.2f,
                          .alpha0 = 1,
                          .alpha1 = 0});
             // These flames end last, at .15 + .525 + .5 = 1.175, after the ring and the glow, so
             // they decide the scale of the whole look, about 1.19.
             Rise(p, "fx/flame", 4, .8f, .3f, .26f, .15f, .5f);
             return p;
         }},
        {"curse",
         [] {
             Particles p{Glow(1.0f, 0, .9f)};
             Burst(p, "fx/smoke", 5, .05f, .35f, .35f, 0, .9f, .1f);
             // The third skull ends at .1 + .42 + .6 = 1.12. Times 1.3 that is 1.456, just over
             // the cap, so the scale is 1.25.
             Rise(p, "fx/skull", 3, .7f, .2f, .22f, .1f, .6f);
             p.push_back(Slash(-10, 0, .8f));
             return p;
         }},
        {"dark",
         [] {
             // Glow and smoke have fixed dark colours here, so the tint given by the effect table
             // reaches only the ghost.
             Particles p{Glow(1.1f, 0, 1.0f, Color::Hex(0x6a3a9a))};
             Burst(p, "fx/smoke", 6, .05f, .4f, .4f, 0, .9f, .05f, Color::Hex(0x3b2d52));
             p.push_back({.sprite = "fx/ghost",
                          .x0 = .5f,
                          .y0 = .6f,
                          .x1 = .5f,
                          .y1 = .2f,
                          .size = .45f,
                          .start = .1f,
                          .end = .9f,
                          .scale0 = .6f,
                          .scale1 = 1.2f,
                          .alpha0 = 1,
                          .alpha1 = 0});
             return p;
         }},
        {"wind",
         [] {
             Particles p;
             // Three swirls cross from x = .2 to .8 at heights of .35, .5 and .65, each rising by
             // .1 and making one full turn backwards on the way. They start .1 s apart, so the
             // last one ends at .8, together with the sparks.
             for (int i = 0; i < 3; ++i) {
                 const float t = .1f * static_cast<float>(i);
                 const float y = .35f + .15f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/swirl",
                              .x0 = .2f,
                              .y0 = y,
                              .x1 = .8f,
                              .y1 = y - .1f,
                              .size = .35f,
                              .start = t,
                              .end = t + .6f,
                              .scale0 = .6f,
                              .scale1 = 1.1f,
                              .spin0 = 0,
                              .spin1 = -360,
                              .alpha0 = 1,
                              .alpha1 = 0});
             }
             Burst(p, "fx/spark", 5, .1f, .45f, .12f, .2f, .8f, 0, kWhiteInk);
             return p;
         }},
        {"rune",
         [] {
             Particles p{Glow(1.1f, 0, 1.0f)};
             // Settles upwards by .05 while it grows and turns by a third of a circle. The sparks
             // below are the longest part, ending at .15 + .7 + .5 = 1.35, so the cap in Timed
             // applies.
             p.push_back({.sprite = "fx/rune",
                          .x0 = .5f,
                          .y0 = .55f,
                          .x1 = .5f,
                          .y1 = .5f,
                          .size = .8f,
                          .start = 0,
                          .end = .9f,
                          .scale0 = .4f,
                          .scale1 = 1.1f,
                          .spin0 = 0,
                          .spin1 = 120,
                          .alpha0 = 1,
                          .alpha1 = 0});
             Rise(p, "fx/spark", 5, .75f, .15f, .12f, .15f, .5f, kWhiteInk);
             return p;
         }},
        {"meteor",
         [] {
             Particles p;
             // Falls from above the square and reaches its landing place at .3 with full alpha,
             // then disappears; the glow and impact that start at .28 cover the moment.
             p.push_back({.sprite = "fx/rock",
                          .x0 = .1f,
                          .y0 = -.6f,
                          .x1 = .5f,
                          .y1 = .55f,
                          .size = .45f,
                          .start = 0,
                          .end = .3f,
                          .spin0 = 0,
                          .spin1 = 120,
                          .alpha0 = 1,
                          .alpha1 = 1});
             // The tail of the rock: same start and end times, with places a little up and to the
             // left of the rock's at both ends, so the two travel together. A change to the rock's
             // path or timing has to be repeated here.
             p.push_back({.sprite = "fx/flame",
                          .x0 = 0,
                          .y0 = -.8f,
                          .x1 = .42f,
                          .y1 = .38f,
                          .size = .45f,
                          .start = 0,
                          .end = .3f,
                          .spin0 = 160,
                          .spin1 = 160,
                          .alpha0 = 1,
                          .alpha1 = .6f});
             p.push_back(Glow(1.3f, .28f, .9f, Color::Hex(0xffb040)));
             p.push_back(Impact(1.0f, .28f, .8f));
             Burst(p, "fx/smoke", 5, .1f, .45f, .32f, .35f, 1.0f, .1f, Color::Hex(0x6a5f72));
             // Chips made from the same sprite as the falling rock, at .12 instead of .45. The
             // turn of .05 against .1 for the smoke sends them out between the puffs.
             Burst(p, "fx/rock", 5, .05f, .5f, .12f, .3f, .8f, .05f);
             return p;
         }},
        {"shuriken",
         [] {
             Particles p;
             // Blades .08 s apart, each spinning twice on its way in and landing at heights of
             // .35, .48 and .61. An impact follows each at t + .24, just before the blade stops at
             // t + .25; the impacts all sit at the centre, not at the blade's own height.
             for (int i = 0; i < 3; ++i) {
                 const float t = .08f * static_cast<float>(i);
                 const float y = .35f + .13f * static_cast<float>(i);
                 p.push_back({.sprite = "fx/shuriken",
                              .x0 = -.3f,
                              .y0 = y - .1f,
                              .x1 = .5f,
                              .y1 = y,
                              .size = .26f,
                              .start = t,
                              .end = t + .25f,
                              .spin0 = 0,
                              .spin1 = 720,
                              .alpha0 = 1,
                              .alpha1 = 1,
                              .color = kWhiteInk});
                 p.push_back(Impact(.4f, t + .24f, t + .55f));
             }
             Burst(p, "fx/smoke", 3, .05f, .3f, .3f, .35f, .9f, .1f);
             return p;
         }},
        {"aim",
         [] {
             Particles p{Glow(1.0f, 0, .9f)};
             // Closes in on the target: it shrinks from 1.6 to .8 and turns from 90 degrees to
             // upright, unlike most parts, which grow as they fade.
             p.push_back({.sprite = "fx/crosshair",
                          .x0 = .5f,
                          .y0 = .45f,
                          .x1 = .5f,
                          .y1 = .45f,
                          .size = .6f,
                          .start = 0,
                          .end = .9f,
                          .scale0 = 1.6f,
                          .scale1 = .8f,
                          .spin0 = 90,
                          .spin1 = 0,
                          .alpha0 = 1,
                          .alpha1 = 0});
             Rise(p, "fx/chevron", 3, .85f, .2f, .2f, .2f, .55f);
             return p;
         }},
        {"cast",
         [] {
             Particles p{Glow(1.1f, 0, .8f)};
             // Lies at .85, near the foot of the square, and the sparks below rise from the same
             // height, so they seem to come out of the rune. The last spark ends at .05 + .7 + .5
             // = 1.25, which Timed stretches to just 1.4.
             p.push_back({.sprite = "fx/rune",
                          .x0 = .5f,
                          .y0 = .85f,
                          .x1 = .5f,
                          .y1 = .85f,
                          .size = .7f,
                          .start = 0,
                          .end = .8f,
                          .scale0 = .5f,
                          .scale1 = 1.1f,
                          .spin0 = 0,
                          .spin1 = 90,
                          .alpha0 = 1,
                          .alpha1 = 0});
             Rise(p, "fx/spark", 5, .85f, .2f, .12f, .05f, .5f, kWhiteInk);
             return p;
         }},
    };
    return kinds;
}

// Matches the exact name with a linear search, which is enough for a table this short, and returns
// null for an unknown one. The pointer stays valid for the rest of the program's run.
const Kind* FindKind(std::string_view name) {
    for (const Kind& k : Kinds())
        if (k.name == name) return &k;
    return nullptr;
}

// Colours of the effect table.
constexpr Color kSteel = Color::Hex(0xf2f0f6);
constexpr Color kAmber = Color::Hex(0xffc14a);
constexpr Color kBlaze = Color::Hex(0xff8a2a);
constexpr Color kCrimson = Color::Hex(0xe0403a);
constexpr Color kLeaf = Color::Hex(0x6fdc6a);
constexpr Color kToxic = Color::Hex(0x9be05a);
constexpr Color kSky = Color::Hex(0x7fb4ff);
constexpr Color kIce = Color::Hex(0xa8ecff);
constexpr Color kViolet = Color::Hex(0xb07cf0);
constexpr Color kHollow = Color::Hex(0x8a5ce0);
constexpr Color kRose = Color::Hex(0xff7ab8);
constexpr Color kSun = Color::Hex(0xfff08a);
constexpr Color kTeal = Color::Hex(0x5fe0c8);
constexpr Color kStone = Color::Hex(0xc9b8a0);

// The heroes' effect numbers, chosen by the spells that show each one.
constexpr std::array<EffectLook, 94> kHeroEffects = {{
    {"hit", kSteel},                  // 0 plain blows, thrusts and shots
    {"stun", kSun},                   // 1 kickbacks, whacks and flashes that stun
    {"heal", kLeaf},                  // 2 heals
    {"shield", kSky},                 // 3 guards
    {"down", kCrimson},               // 4 damage lowered
    {"poison", kToxic},               // 5 poisoned shots and breaths
    {"blood", kCrimson},              // 6 bleeding cuts
    {"up", kAmber},                   // 7 damage raised
    {"down", kSky},                   // 8 armour lowered
    {"up", kSky},                     // 9 armour raised
    {"arrow", kSteel},                // 10 precise shots
    {"volley", kSteel},               // 11 arrow rain
    {"hit", kBlaze},                  // 12 heavy swipes and gunshots
    {"blast", kViolet},               // 13 magic strikes and arrows
    {"slash", kSteel},                // 14 vertical cuts
    {"claw", kSteel},                 // 15 double blades
    {"pierce", kSteel},               // 16 piercing shots
    {"slash", kAmber},                // 17 quick cuts
    {"pierce", kAmber},               // 18 piercing cuts
    {"claw", kAmber},                 // 19 double strikes, rebounds
    {"up", kViolet},                  // 20 magic raising damage and armour
    {"rage", kCrimson},               // 21 fury
    {"blood", Color::Hex(0xb02828)},  // 22 deep bleeding strikes
    {"drain", kViolet},               // 23 absorption
    {"absorb", kLeaf},                // 24 life drawn into the caster
    {"slash", kSun},                  // 25 masterstroke
    {"pierce", kCrimson},             // 26 throat cuts, deep thrusts
    {"claw", kSteel},                 // 27 cross strike
    {"slash", kIce},                  // 28 fatuous greatsword
    {"pierce", kStone},               // 29 stab
    {"fire", kBlaze},                 // 30 flaming sword, fire breath
    {"wind", kBlaze},                 // 31 fire whirlwind, fire shield
    {"fire", kAmber},                 // 32 inner flame
    {"light", kSun},                  // 33 righteous sword
    {"hit", kCrimson},                // 34 a raging strike
    {"rage", kBlaze},                 // 35 rage on the caster
    {"blast", kRose},                 // 36 magic flurry
    {"fireball", kBlaze},             // 37 nuke
    {"pierce", kToxic},               // 38 regicide
    {"hit", kSun},                    // 39 indomitable power
    {"hit", kStone},                  // 40 smash
    {"up", kCrimson},                 // 41 war cries and cheers
    {"wind", kIce},                   // 42 nordic winds
    {"light", kAmber},                // 43 war prayer
    {"fireball", kAmber},             // 44 combustion
    {"lightning", kSun},              // 45 electric chain
    {"dark", kViolet},                // 46 fear
    {"fire", kBlaze},                 // 47 pyroblast, fire wall
    {"drain", kCrimson},              // 48 leech life
    {"claw", kSteel},                 // 49 blade dance
    {"slash", kSky},                  // 50 zantetsuken
    {"arrow", kHollow},               // 51 a hollow headshot
    {"blood", kHollow},               // 52 a hollow reaper
    {"curse", kHollow},               // 53 cursed cut
    {"fire", kHollow},                // 54 cursed flame
    {"light", kSun},                  // 55 sacred strike
    {"curse", kViolet},               // 56 cursed strike
    {"claw", kHollow},                // 57 hollow multi shot, whiplash
    {"dark", kHollow},                // 58 terror
    {"fire", kHollow},                // 59 a hollow flaming sword
    {"fire", kViolet},                // 60 a hollow inner flame
    {"rune", kAmber},                 // 61 power rune
    {"fire", kSun},                   // 62 purging flame
    {"frost", kViolet},               // 63 sentence, magic shards
    {"arrow", kCrimson},              // 64 sharp arrow
    {"frost", kIce},                  // 65 frozen strike and chain
    {"pierce", kSteel},               // 66 spike
    {"hit", kAmber},                  // 67 hammer strike
    {"pierce", kSky},                 // 68 piercing lunge
    {"lightning", kSky},              // 69 thunder
    {"fire", kCrimson},               // 70 flaming cut
    {"up", kSun},                     // 71 last chance
    {"rage", Color::Hex(0xb02828)},   // 72 revenge
    {"frost", kSky},                  // 73 sharp rime
    {"wind", kIce},                   // 74 cold winter
    {"up", kIce},                     // 75 frozen wind
    {"hit", kSteel},                  // 76
    {"slash", kCrimson},              // 77 aggressive cut
    {"claw", kCrimson},               // 78 dismemberment
    {"heal", kBlaze},                 // 79 warm up
    {"meteor", kBlaze},               // 80 fire rain
    {"light", kSun},                  // 81 solar prayer
    {"arrow", kAmber},                // 82 powerful shot
    {"meteor", kAmber},               // 83 meteorite
    {"stun", kSteel},                 // 84 stunning grenade and sword
    {"lightning", kSun},              // 85 electric spear
    {"lightning", kSky},              // 86 electric sword
    {"aim", kCrimson},                // 87 weak points
    {"rune", kLeaf},                  // 88 healing rune
    {"poison", kViolet},              // 89 despair
    {"rune", kToxic},                 // 90 poison rune
    {"wind", kTeal},                  // 91 ninpiden
    {"shuriken", kSteel},             // 92 shoninki
    {"shuriken", kViolet},            // 93 bansenshukai
}};

// The enemies' effect numbers.
constexpr std::array<EffectLook, 11> kEnemyEffects = {{
    {"hit", kSteel},      // 0 strikes
    {"stun", kSun},       // 1
    {"heal", kLeaf},      // 2 a heal
    {"shield", kSky},     // 3 a guard
    {"down", kCrimson},   // 4 damage lowered
    {"poison", kToxic},   // 5 poison
    {"blood", kCrimson},  // 6 bleeding and burning claws
    {"up", kCrimson},     // 7 damage raised
    {"down", kSky},       // 8 armour lowered
    {"up", kSky},         // 9 armour raised
    {"dark", kViolet},    // 10 terror
}};

// Hides its effect once the animation has played; a later effect at the same place removes it.
class EffectLife : public engine::Component {
public:
    // The number is that of the effect table, or -1 when the effect was started by name. It only
    // serves EffectsPlayed and has no influence on the animation.
    explicit EffectLife(int number) : number(number) {}
    void Update(double /*dt*/) override {
        // Hiding instead of removing leaves the parent's list of children alone during the update;
        // Spawn does the removing. The null check covers an effect of an unknown kind, which has
        // no animator.
        if (auto* a = object().Get<engine::Animator>(); a != nullptr && a->Finished()) object().SetShown(false);
    }
    const int number;
};

// Brings the written times to the times that are played, with one factor for all parts so that
// their order and overlaps are kept. Both Spawn and ControllerOf need it, since motion tracks and
// the cached tracks must agree on the same clock.
Particles Timed(Particles parts) {
    float last = 0;
    for (const Particle& p : parts) last = std::max(last, p.end);
    // Stretches by 1.3 as long as the result stays within 1.4 s, so up to a last end of about
    // 1.08. Longer looks are fitted to exactly 1.4: an end of 1.0 becomes 1.3, while 1.68 gives a
    // factor of .83. With no parts last is 0, the first branch is not taken and nothing is divided
    // by zero.
    const float scale = last * kTimeScale > kLongest ? kLongest / last : kTimeScale;
    for (Particle& p : parts) {
        p.start *= scale;
        p.end *= scale;
    }
    return parts;
}

// Strikes of the enemies come from the right: their looks are mirrored.
Particles Mirrored(Particles parts) {
    // Reflects places about the middle, so x = -.1 becomes 1.1 and .75 becomes .25, and turns the
    // spins round because a reflection reverses the sense of rotation. Heights, sizes and times
    // stay as they are, so it makes no difference whether this runs before or after Timed.
    for (Particle& p : parts) {
        p.x0 = 1 - p.x0;
        p.x1 = 1 - p.x1;
        p.spin0 = -p.spin0;
        p.spin1 = -p.spin1;
    }
    return parts;
}

// Returns the shared part of a look's animation, without motion, or null for an unknown kind. The
// result is const because it is handed out repeatedly; Spawn copies it before adding tracks.
std::shared_ptr<const engine::AnimatorController> ControllerOf(std::string_view kind, bool mirror) {
    // One controller per look, built once; the tint lives in the images, not the clip.
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> cache;
    // The mark keeps the mirrored clip apart from the plain one, since their rotation tracks
    // differ. Target size is left out of the key because nothing that depends on it is stored
    // here.
    const std::string key = std::string(kind) + (mirror ? "<" : "");
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const Kind* k = FindKind(kind);
    // An unknown kind is not stored, so the cache holds only real controllers and a hit is never
    // null.
    if (k == nullptr) return nullptr;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = std::string(kind);
    engine::Clip clip;
    clip.loop = false;
    clip.length = 0;
    // Has to be the same expression as in Spawn: track names are made from list positions, so a
    // different order or count would animate the wrong images.
    const Particles parts = Timed(mirror ? Mirrored(k->build()) : k->build());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Particle& p = parts[i];
        const std::string target = "p" + std::to_string(i);
        // The peak of alpha lies 30% into the particle's life, leaving the longer part for the
        // change towards alpha1. From .2 to .7 s that is .35.
        const float mid = p.start + (p.end - p.start) * .3f;
        auto track = [&](engine::Channel ch, std::vector<engine::Key> keys) {
            clip.tracks.push_back({.target = target, .channel = ch, .keys = std::move(keys)});
        };
        // Alpha is held at 0 until the start, since every particle exists from the beginning of
        // the effect. It then jumps to alpha0 within .01 s, reaches 1 at the peak and goes to
        // alpha1. The last key drops it to 0 right after the end, which is needed for parts whose
        // alpha1 is not 0, such as an arrow in flight.
        track(engine::Channel::Alpha,
              {{0, 0}, {p.start, 0}, {p.start + .01f, p.alpha0}, {mid, 1}, {p.end, p.alpha1}, {p.end + .01f, 0}});
        track(engine::Channel::Scale, {{p.start, p.scale0}, {p.end, p.scale1}});
        // Tests for a fixed tilt as well as for a turn: an arrow with both spins at 10 needs the
        // track to be tilted at all.
        if (p.spin0 != p.spin1 || p.spin0 != 0)
            track(engine::Channel::Rotation, {{p.start, p.spin0}, {p.end, p.spin1}});
        // The .02 reaches beyond the closing alpha key at .01, so the last particle is fully gone
        // before the clip ends and EffectLife hides the effect.
        clip.length = std::max(clip.length, p.end + .02f);
    }
    // The only state of the controller; Spawn relies on it being at index 0 when it adds the
    // motion tracks.
    c->states.push_back({.name = "play", .parameter = "", .clip = std::move(clip)});
    cache.emplace(key, c);
    return c;
}

}  // namespace

std::span<const std::string_view> EffectKinds() {
    // Collected once, in the order of the table. The span stays valid because this vector is
    // static and the names in it view the literals of the static table.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const Kind& k : Kinds()) v.push_back(k.name);
        return v;
    }();
    return names;
}

const EffectLook* LookOf(Side side, int number) {
    // The number is the row's position, so rows cannot be moved or dropped without changing which
    // effect a number shows. Negative and too large numbers give null, and the range is tested
    // before the array is read. Pointers lead into constant tables and do not expire.
    if (side == Side::Hero)
        return number >= 0 && number < static_cast<int>(kHeroEffects.size()) ? &kHeroEffects[number] : nullptr;
    return number >= 0 && number < static_cast<int>(kEnemyEffects.size()) ? &kEnemyEffects[number] : nullptr;
}

int EffectCount(Side side) { return static_cast<int>(side == Side::Hero ? kHeroEffects.size() : kEnemyEffects.size()); }

namespace {

// Puts the effect beside the target, in its parent, so that it is not tied to the target's own
// children; a target without a parent holds it itself. An unknown kind still yields an effect
// object, but an empty one, so the returned reference is always valid.
Object& Spawn(Object& target, std::string_view kind, Color tint, bool mirror, int number) {
    Object& layer = target.parent() != nullptr ? *target.parent() : target;
    // Clear away the effects that have finished here.
    std::vector<Object*> done;
    // Collected first and removed afterwards, because removing while walking the children would
    // disturb the loop. Since the parent is shared, this also clears finished effects that
    // belonged to the target's siblings; effects still shown are kept and can overlap the new one.
    for (const auto& child : layer.children())
        if (child->Get<EffectLife>() != nullptr && !child->Shown()) done.push_back(child.get());
    for (Object* o : done) layer.Remove(*o);

    // In its own space the target begins at 0, 0, so its position and offset count only when the
    // effect goes into the parent. With the offset, the effect appears where the target is drawn
    // at this moment; it does not follow later moves.
    const engine::Rect t = &layer == &target ? engine::Rect{0, 0, target.rect.w, target.rect.h} : target.rect;
    // Takes the longer edge, so the square covers the target in both directions. A target at 50,
    // 20 that is 100 wide and 200 high has its centre at 100, 120 and gets a square of 200 at 0,
    // 20.
    const float side = std::max(t.h, t.w);
    const engine::Vec2 c =
        engine::Vec2{t.x + t.w / 2, t.y + t.h / 2} + (&layer == &target ? engine::Vec2{} : target.offset);
    Object& fx = layer.Add("Effect", {c.x - side / 2, c.y - side / 2, side, side});
    const Kind* k = FindKind(kind);
    if (k != nullptr) {
        const Particles parts = Timed(mirror ? Mirrored(k->build()) : k->build());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Particle& p = parts[i];
            // Sprites are square and placed by their centre, hence the half size taken off below.
            // With side = 200 and size .75, s is 150, and a particle at .5 gets its left edge at
            // 100 - 75 = 25.
            const float s = p.size * side;
            // Each part travels from its start to its end place; offsets carry the motion.
            Object& o = fx.Add("p" + std::to_string(i), {p.x0 * side - s / 2, p.y0 * side - s / 2, s, s});
            // Starts every part transparent, so that those with a later start do not flash up
            // before the animator has set their alpha for the first time.
            o.tint.a = 0;
            auto& image = o.AddComponent<engine::Image>(p.sprite, p.color.a == 0 ? tint : p.color);
            image.keepAspect = true;
        }
        // Motion tracks need the side in canvas units, so they are added per effect on top of the shared clip.
        auto controller = std::make_shared<engine::AnimatorController>(*ControllerOf(kind, mirror));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Particle& p = parts[i];
            const std::string part = "p" + std::to_string(i);
            // Offsets are measured from the start place, so they run from 0 to the full distance.
            // From x = .2 to .8 on a side of 200 that is 0 to 120. Without movement along an axis
            // its track is left out.
            if (p.x0 != p.x1)
                controller->states[0].clip.tracks.push_back({.target = part,
                                                             .channel = engine::Channel::OffsetX,
                                                             .keys = {{p.start, 0}, {p.end, (p.x1 - p.x0) * side}}});
            if (p.y0 != p.y1)
                controller->states[0].clip.tracks.push_back({.target = part,
                                                             .channel = engine::Channel::OffsetY,
                                                             .keys = {{p.start, 0}, {p.end, (p.y1 - p.y0) * side}}});
        }
        fx.AddComponent<engine::Animator>(std::move(controller));
    }
    // Added for unknown kinds too, as this component is what marks the object as an effect for
    // clearing, hiding and counting.
    fx.AddComponent<EffectLife>(number);
    return fx;
}

}  // namespace

Object& SpawnEffect(Object& target, std::string_view kind, Color tint, bool mirror) {
    // The -1 stands for an effect chosen by name, which has no place in the numbered tables;
    // EffectsPlayed reports it as such.
    return Spawn(target, kind, tint, mirror, -1);
}

// Plays a numbered effect, or does nothing if the number is not in that side's table. Enemy
// effects are mirrored here, so callers do not ask for it themselves.
void PlayEffect(Object& target, Side side, int number) {
    if (const EffectLook* look = LookOf(side, number))
        Spawn(target, look->kind, look->tint, side == Side::Enemy, number);
}

// Expects the object that holds the effects, which for a target with a parent is that parent and
// not the target. Hidden effects are listed as well until the next spawn clears them, so the
// result covers recent effects, not just running ones.
std::vector<int> EffectsPlayed(const Object& holder) {
    std::vector<int> numbers;
    for (const auto& child : holder.children())
        if (const auto* life = child->Get<EffectLife>()) numbers.push_back(life->number);
    return numbers;
}

// Uses a look that no numbered row names, so it is started by name and shows up as -1 in
// EffectsPlayed.
void PlayCastEffect(Object& target) { SpawnEffect(target, "cast", Color::Hex(0xffe7a0), false); }

// Stops effects from showing at once, without waiting for their animation. It works on the whole
// parent, so effects on the target's siblings disappear too. The objects remain until the next
// spawn there removes them.
void HideEffects(Object& target) {
    const Object& layer = target.parent() != nullptr ? *target.parent() : target;
    for (const auto& child : layer.children())
        if (child->Get<EffectLife>() != nullptr) child->SetShown(false);
}

}  // namespace ui
