/*
 * Compares each ease curve with a table of reference values at six points, then checks two
 * properties that callers depend on: some curves leave the range 0 to 1 on the way, and an unknown
 * type falls back to linear. GetFunction() turns a type into a plain function of progress p, so
 * the tests need no tween or clock. A new curve needs a row in the table, or the first test stops
 * at the size check.
 */
#include "framework/core/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Corvane::Ease;

namespace
{

struct EaseCase
{
    Ease::Type type;
    std::array<float, 6> expected; // at p = 0, 0.2, 0.45, 0.5, 0.8, 1
};

// Paired by index with EaseCase::expected, so both must keep the same order and length. 0.45 and
// 0.8 fall in different halves of the in-out curves, and 0.5 is where the halves meet.
constexpr std::array<float, 6> kPoints{0.0f, 0.2f, 0.45f, 0.5f, 0.8f, 1.0f};

// Reference values worked out in double precision from the curve definitions; single precision
// may differ in the last digits only.
const std::vector<EaseCase> kCases{
        {Ease::Type::Linear, {0.0f, 0.2f, 0.45f, 0.5f, 0.8f, 1.0f}},
        {Ease::Type::QuadIn, {0.0f, 0.04f, 0.2025f, 0.25f, 0.64f, 1.0f}},
        {Ease::Type::QuadOut, {0.0f, 0.36f, 0.6975f, 0.75f, 0.96f, 1.0f}},
        {Ease::Type::QuadOutIn, {0.0f, 0.08f, 0.405f, 0.5f, 0.92f, 1.0f}},
        {Ease::Type::CubicIn, {0.0f, 0.008f, 0.091125f, 0.125f, 0.512f, 1.0f}},
        {Ease::Type::CubicOut, {0.0f, 0.488f, 0.833625f, 0.875f, 0.992f, 1.0f}},
        {Ease::Type::CubicInOut, {0.0f, 0.032f, 0.3645f, 0.5f, 0.968f, 1.0f}},
        {Ease::Type::QuartIn, {0.0f, 0.0016f, 0.04100625f, 0.0625f, 0.4096f, 1.0f}},
        {Ease::Type::QuartOut, {0.0f, 0.5904f, 0.9084937f, 0.9375f, 0.9984f, 1.0f}},
        {Ease::Type::QuartInOut, {0.0f, 0.0128f, 0.32805f, 0.5f, 0.9872f, 1.0f}},
        {Ease::Type::QuintIn, {0.0f, 0.00032f, 0.01845281f, 0.03125f, 0.32768f, 1.0f}},
        {Ease::Type::QuintOut, {0.0f, 0.67232f, 0.9496716f, 0.96875f, 0.99968f, 1.0f}},
        {Ease::Type::QuintInOut, {0.0f, 0.00512f, 0.295245f, 0.5f, 0.99488f, 1.0f}},
        {Ease::Type::SineIn, {0.0f, 0.04894348f, 0.239594f, 0.2928932f, 0.690983f, 1.0f}},
        {Ease::Type::SineOut, {0.0f, 0.309017f, 0.649448f, 0.7071068f, 0.9510565f, 1.0f}},
        {Ease::Type::SineInOut, {0.0f, 0.0954915f, 0.4217828f, 0.5f, 0.9045085f, 1.0f}},
        {Ease::Type::CircIn, {0.0f, 0.0202041f, 0.1069714f, 0.1339746f, 0.4f, 1.0f}},
        {Ease::Type::CircOut, {0.0f, 0.6f, 0.8351647f, 0.8660254f, 0.9797959f, 1.0f}},
        {Ease::Type::CircInOut, {0.0f, 0.04174243f, 0.2820551f, 0.5f, 0.9582576f, 1.0f}},
        {Ease::Type::ExpoIn, {0.0f, 0.00390625f, 0.02209709f, 0.03125f, 0.25f, 1.0f}},
        {Ease::Type::ExpoOut, {0.0f, 0.75f, 0.9558058f, 0.96875f, 0.9960938f, 1.0f}},
        {Ease::Type::ExpoInOut, {0.0f, 0.0078125f, 0.25f, 0.5f, 0.9921875f, 1.0f}},
        {Ease::Type::ElasticIn, {0.0f, -0.003160223f, 0.005158455f, -0.0220971f, -0.1469464f, 1.0f}},
        {Ease::Type::ElasticOut, {2.825518e-13f, 1.146946f, 1.042973f, 1.022097f, 1.00316f, 1.0f}},
        {Ease::Type::ElastinInOut, {0.0f, 0.007430128f, -0.1134975f, 0.5f, 0.9925699f, 1.0f}},
        {Ease::Type::BackIn, {0.0f, -0.1095571f, -0.3533348f, -0.375f, 0.0417718f, 1.0f}},
        {Ease::Type::BackOut, {1.110223e-16f, 0.9582282f, 1.376854f, 1.375f, 1.109557f, 1.0f}},
        {Ease::Type::BackInOut, {0.0f, -0.1582113f, 0.2254424f, 0.5f, 1.158211f, 1.0f}},
        {Ease::Type::BounceIn, {-1.776357e-15f, 0.08775623f, 0.2998125f, 0.28125f, 0.6975f, 1.0f}},
        {Ease::Type::BounceOut, {0.0f, 0.3025f, 0.7826875f, 0.71875f, 0.9122438f, 1.0f}},
        {Ease::Type::BounceInOut, {-8.881784e-16f, 0.1365f, 0.4621875f, 0.5f, 0.8635f, 1.0f}},
};

TEST(Ease, EveryCurveMatchesItsReferenceValues)
{
    // An assert, because a table that is too short would otherwise pass with a curve left out. It
    // compares the number of rows and does not notice a type listed twice.
    ASSERT_EQ(kCases.size(), static_cast<std::size_t>(Ease::TypeCount));
    for (const auto& c : kCases)
    {
        // For example, QuadIn at 0.2 is 0.2 x 0.2 = 0.04, and QuadOut is 1 - 0.8 x 0.8 = 0.36.
        // QuadOutIn gives 2 x 0.04 = 0.08 there, so despite its name it starts slowly like the
        // InOut curves. The tolerance also covers starts that miss zero by a hair, such as 2.8e-13
        // for ElasticOut.
        Ease::EaseFunction f = Ease::GetFunction(c.type);
        for (std::size_t i = 0; i < kPoints.size(); ++i)
            EXPECT_NEAR(f(kPoints[i]), c.expected[i], 2e-5f)
                << "curve " << static_cast<int>(c.type) << " at p = " << kPoints[i];
    }
}

TEST(Ease, ElasticAndBackCurvesLeaveTheUnitRangeOnTheWay)
{
    // ElasticOut shoots past its end early, and BackIn first pulls back below its start, so code
    // using these curves cannot count on results between 0 and 1.
    EXPECT_GT(Ease::GetFunction(Ease::Type::ElasticOut)(0.1f), 1.0f);
    EXPECT_LT(Ease::GetFunction(Ease::Type::BackIn)(0.3f), 0.0f);
}

TEST(Ease, AValueOutsideTheListIsLinear)
{
    // The table has 31 curves, so with types counted from 0 the value 31 is the first one past the
    // end; -1 tests the lower side. Linear gives 0.37 back unchanged.
    for (int value : {31, 99, -1})
        EXPECT_FLOAT_EQ(Ease::GetFunction(static_cast<Ease::Type>(value))(0.37f), 0.37f) << value;
}

} // namespace
