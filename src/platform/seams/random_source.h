#pragma once
#include <cstdint>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(double value) = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// xoshiro128** seeded through splitmix64 from the bits of the seed value:
// the same seed always gives the same sequence.
class XoshiroRandom : public RandomSource {
public:
    XoshiroRandom();
    void seed(double value) override;
    double next() override;

private:
    std::uint32_t state_[4];
};

}  // namespace platform
