// Uniform random numbers. Range(min, max) yields min up to max - 1 for
// integers (max excluded) and a float in [min, max] for floats.
#pragma once

namespace gw {

class Random {
public:
    virtual ~Random() = default;
    virtual int Range(int min, int max) = 0;
    virtual float Range(float min, float max) = 0;
};

}  // namespace gw
