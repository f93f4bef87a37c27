#pragma once

namespace base {

/// Random numbers. Integer ranges exclude their upper bound, as the game's rules expect.
class Random {
public:
    virtual ~Random() = default;
    virtual int Range(int min, int maxExclusive) = 0;
    virtual float Range(float min, float max) = 0;
};

}  // namespace base
