#include "framework/core/RandomUtil.h"

#include <algorithm>
#include <cmath>

namespace Corvane
{

float RandomUtil::RandomUniform()
{
    return Engine::Random::Range(0.0f, 1.0f);
}

float RandomUtil::RandomFloat(float fmin, float fmax)
{
    return Engine::Random::Range(fmin, fmax);
}

int RandomUtil::RandomInt(int imin, int imax)
{
    float x = Engine::Random::Range(static_cast<float>(imin), static_cast<float>(imax) + 1.0f);
    double whole = std::floor(static_cast<double>(x));
    if (whole >= static_cast<double>(imax))
        return imax;
    if (whole <= static_cast<double>(imin))
        return imin;
    return static_cast<int>(whole);
}

float RandomUtil::RandomBoxMuller(float mu, float sigma)
{
    constexpr float kPi = 3.1415927f;
    float u1 = RandomUniform();
    float u2 = RandomUniform();
    float z = mu + sigma * std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * kPi * u2);
    // u1 = 0 makes the magnitude infinite; times a zero sigma (or a zero cosine) that is NaN,
    // whose limit is the mean itself.
    if (std::isnan(z))
        z = mu;
    if (std::isnan(z))
        return 0.0f;
    return std::clamp(z, 0.0f, 1.0f);
}

} // namespace Corvane
