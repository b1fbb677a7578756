/*
 * Computes easing curves as plain functions of progress p and hands them out as function pointers
 * from a table indexed by the curve's enum value. The curves run from 0 at p = 0 to 1 at p = 1, up
 * to float rounding, and the two-part ones join at 0.5. None of them clamps p, so the caller has
 * to keep it within 0..1.
 */
#include "framework/core/tween/Ease.h"

#include <cmath>

namespace Corvane
{

namespace
{

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kElasticFrequency = 20.420353f; // 13π/2

float Pow2(float x) { return std::pow(2.0f, x); }

float Linear(float p) { return p; }
float QuadIn(float p) { return p * p; }
float QuadOut(float p) { return -(p * (p - 2.0f)); }
// Speeds up to the midpoint, then slows down; both formulas give 0.5 at p = 0.5.
float QuadOutIn(float p) { return p < 0.5f ? 2.0f * p * p : (-2.0f * p * p) + (4.0f * p) - 1.0f; }
float CubicIn(float p) { return p * p * p; }
float CubicOut(float p)
{
    float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float CubicInOut(float p)
{
    if (p < 0.5f)
        return 4.0f * p * p * p;
    float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}
float QuartIn(float p) { return p * p * p * p; }
float QuartOut(float p)
{
    float f = p - 1.0f;
    return 1.0f - f * f * f * f;
}
float QuartInOut(float p)
{
    if (p < 0.5f)
        return 8.0f * p * p * p * p;
    // The even power drops the sign of f, so the term is subtracted: p = 0.75 gives 1 - 8/256 =
    // 0.96875.
    float f = p - 1.0f;
    return 1.0f - 8.0f * f * f * f * f;
}
float QuintIn(float p) { return p * p * p * p * p; }
float QuintOut(float p)
{
    float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float QuintInOut(float p)
{
    if (p < 0.5f)
        return 16.0f * p * p * p * p * p;
    float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}
float SineIn(float p) { return std::sin((p - 1.0f) * kHalfPi) + 1.0f; }
float SineOut(float p) { return std::sin(p * kHalfPi); }
float SineInOut(float p) { return 0.5f * (1.0f - std::cos(p * kPi)); }
// Past p = 1 the root is taken of a negative number and the result is NaN.
float CircIn(float p) { return 1.0f - std::sqrt(1.0f - p * p); }
float CircOut(float p) { return std::sqrt((2.0f - p) * p); }
float CircInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}
// The power alone would start at 2^-10, about 0.001, so p = 0 is answered exactly.
float ExpoIn(float p) { return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f)); }
float ExpoOut(float p) { return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p); }
float ExpoInOut(float p)
{
    if (p == 0.0f || p == 1.0f)
        return p;
    if (p < 0.5f)
        return 0.5f * Pow2((20.0f * p) - 10.0f);
    return -0.5f * Pow2((-20.0f * p) + 10.0f) + 1.0f;
}
float ElasticIn(float p) { return std::sin(kElasticFrequency * p) * Pow2(10.0f * (p - 1.0f)); }
// At p = 0 the sine is -1 and the decay factor 1, giving 0; at p = 1 the sine is about 0, giving
// 1.
float ElasticOut(float p) { return std::sin(-kElasticFrequency * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f; }
float ElastinInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * std::sin(kElasticFrequency * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f * (std::sin(-kElasticFrequency * (2.0f * p)) * Pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}
float BackCurve(float f) { return f * f * f - f * std::sin(f * kPi); }
float BackIn(float p) { return BackCurve(p); }
float BackOut(float p) { return 1.0f - BackCurve(1.0f - p); }
float BackInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * BackCurve(2.0f * p);
    return 0.5f * (1.0f - BackCurve(2.0f - 2.0f * p)) + 0.5f;
}
// Four parabolas that meet at the value 1: the curve falls away after each join and returns to 1
// at the next, as at p = 4/11 and p = 8/11.
float BounceOut(float p)
{
    if (p < 4.0f / 11.0f)
        return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f)
        return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f)
        return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}
float BounceIn(float p) { return 1.0f - BounceOut(1.0f - p); }
float BounceInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * (1.0f - BounceOut(1.0f - 2.0f * p));
    return 0.5f * BounceOut(2.0f * p - 1.0f) + 0.5f;
}

// Must stay in the order of Type's values: a swapped pair changes curves silently, and a missing
// entry leaves a null pointer at the end.
constexpr Ease::EaseFunction kFunctions[Ease::TypeCount] = {
    Linear,     QuadIn,    QuadOut,   QuadOutIn,   CubicIn,    CubicOut,    CubicInOut,   QuartIn,
    QuartOut,   QuartInOut, QuintIn,  QuintOut,    QuintInOut, SineIn,      SineOut,      SineInOut,
    CircIn,     CircOut,   CircInOut, ExpoIn,      ExpoOut,    ExpoInOut,   ElasticIn,    ElasticOut,
    ElastinInOut, BackIn,  BackOut,   BackInOut,   BounceIn,   BounceOut,   BounceInOut,
};

} // namespace

Ease::EaseFunction Ease::GetFunction(Type ease)
{
    int index = static_cast<int>(ease);
    if (index < 0 || index >= TypeCount)
        return Linear;
    return kFunctions[index];
}

} // namespace Corvane
