// Rotation and colour maths: Euler angles applied z, then x, then y; the
// short-way normalised interpolation; float colours to bytes rounding
// half to even.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <cmath>

#include "platform/math.hpp"

namespace gw {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Entries are summed onto r, so it has to start at zero. With column vectors the right-hand factor
// acts first: multiply(A, B) turns by B and then by A.
Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
    return r;
}

// Right-handed rotation about one axis (0 x, 1 y, 2 z) by degrees.
Matrix axis_rotation(int axis, double degrees) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // u and v are the two axes after this one in cyclic order, which gets the signs right for all
    // three. For y (1) they are z (2) and x (0), so -s lands in m[2][0] and +s in m[0][2].
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    Matrix m{};
    m[axis][axis] = 1;
    m[u][u] = c;
    m[u][v] = -s;
    m[v][u] = s;
    m[v][v] = c;
    return m;
}

// Holds for a quaternion of length 1, as nothing here divides by the length. Each term is a
// product of two components, so q and -q give the same matrix.
Matrix to_matrix(Quaternion q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

// Compares matrices, not components, because q and -q are the same turn and either is a correct
// answer. The default tolerance leaves room for float components.
void expect_same_rotation(Quaternion q, const Matrix& expected, double tolerance = 1e-5) {
    const Matrix m = to_matrix(q);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], expected[i][j], tolerance) << i << "," << j;
}

class EulerTest : public testing::TestWithParam<Vec3> {};

TEST_P(EulerTest, AppliesZThenXThenY) {
    const Vec3 e = GetParam();
    // Built from plain axis matrices, independently of the quaternion code. The innermost factor
    // acts first, so this reads z, x, y from right to left.
    const Matrix expected =
        multiply(axis_rotation(1, e.y), multiply(axis_rotation(0, e.x), axis_rotation(2, e.z)));
    expect_same_rotation(Quaternion::from_euler(e), expected);
}

TEST_P(EulerTest, ToEulerGivesTheSameRotationBack) {
    // The angles themselves are not compared, since different triples can name one turn: z = 250
    // is the same as z = -110. Only the rotation they rebuild has to match.
    const Quaternion q = Quaternion::from_euler(GetParam());
    // Floats lose about 0.02 degrees at the poles (x = +-90), hence the looser bound.
    expect_same_rotation(Quaternion::from_euler(q.to_euler()), to_matrix(q), 1e-3);
}

// Single-axis turns come first, then mixed ones. The rows with x = 90 and x = -90 are the poles,
// where the y and z turns share an axis and many angle pairs give the same rotation.
INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         testing::Values(Vec3{0, 0, 90}, Vec3{90, 0, 0}, Vec3{0, 90, 0}, Vec3{30, 45, 60},
                                         Vec3{-20, 170, 5}, Vec3{10, -100, 250}, Vec3{90, 30, 40}, Vec3{-90, 10, 0}));

TEST(Quaternion, ZTurnOfNinetyTakesXToY) {
    const Matrix m = to_matrix(Quaternion::from_euler({0, 0, 90}));
    EXPECT_NEAR(m[0][0], 0, 1e-6);
    EXPECT_NEAR(m[1][0], 1, 1e-6);  // the image of x is +y
}

TEST(Fmod360, IsStdFmodToTheBit) {
    // Covers both zeros, exact multiples of 360 of either sign, values far below one turn, one
    // below the smallest normal float (1e-40) and one near the largest.
    for (float d : {0.f, -0.f, 1.5f, 359.99f, 360.f, -360.f, 720.f, 1e-8f, -1e-8f, 12345.678f, -98765.43f, 3.6e6f,
                    7.2e5f + 0.0625f, -1.23e7f, 1e20f, -3.4e38f, 1e-40f}) {
        const float want = std::fmod(d, 360.f), got = fmod_360(d);
        // Compares bits because 0.f == -0.f: fmod(-360, 360) is -0, and a plain comparison would
        // accept +0 for it.
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want)) << d << ": " << got << " vs " << want;
    }
    // Positive floats sort like their bit patterns, so a fixed stride of 79227 patterns takes
    // about 106 samples from every power of two, where equal steps in value would crowd into the
    // largest ones.
    for (uint32_t bits = 0x3f800000; bits < 0x4f000000; bits += 0x1357b) {  // 1 to 2^31, spread over the floats
        const float d = std::bit_cast<float>(bits);
        // ASSERT ends the test at the first mismatch instead of printing thousands of them.
        ASSERT_EQ(fmod_360(d), std::fmod(d, 360.f)) << d;
        ASSERT_EQ(fmod_360(-d), std::fmod(-d, 360.f)) << -d;
    }
    // NaN compares unequal even to itself, so these two cases cannot go through the comparisons
    // above.
    EXPECT_TRUE(std::isnan(fmod_360(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(fmod_360(std::nanf(""))));
}

// The body sync's short way must be the very same turn, to the bit, so a
// spinning piece is drawn as before.
TEST(Quaternion, AroundZIsTheEulerTurnAboutZ) {
    for (float d : {0.f, 37.5f, 90.f, -135.f, 179.9f, 359.f, -359.f}) {
        const Quaternion e = Quaternion::from_euler({0, 0, d}), z = Quaternion::around_z(d);
        EXPECT_EQ(z, e) << d;
    }
    // Agreement with from_euler would not show an error common to both, so one angle is also
    // checked against the plain matrix.
    expect_same_rotation(Quaternion::around_z(30), axis_rotation(2, 30));
}

TEST(Quaternion, NlerpEndsClampsAndTakesTheShortWay) {
    const Quaternion a{};
    const Quaternion b = Quaternion::from_euler({0, 0, 90});
    // Its dot product with a is negative, so nlerp has to flip one side before blending. Without
    // the flip, the halfway point would be a turn of -135 degrees instead of 45.
    const Quaternion neg_b{-b.x, -b.y, -b.z, -b.w};  // the same turn
    const Matrix half = to_matrix(Quaternion::from_euler({0, 0, 45}));
    expect_same_rotation(Quaternion::nlerp(a, b, 0), to_matrix(a));
    expect_same_rotation(Quaternion::nlerp(a, b, 1), to_matrix(b));
    // A t outside 0 to 1 is clamped: -1 gives a and 2 gives b, with no turning past the ends.
    expect_same_rotation(Quaternion::nlerp(a, b, -1), to_matrix(a));
    expect_same_rotation(Quaternion::nlerp(a, b, 2), to_matrix(b));
    // Only the middle can be compared with an exact angle. Equal weights land on 45 degrees, while
    // at other values of t a normalised blend drifts from a steady turn.
    expect_same_rotation(Quaternion::nlerp(a, b, 0.5f), half);
    expect_same_rotation(Quaternion::nlerp(a, neg_b, 0.5f), half);
    const Quaternion q = Quaternion::nlerp(a, Quaternion::from_euler({40, 0, 120}), 0.3f);
    // A blend of two unit quaternions is shorter than 1 until it is normalised, and to_matrix
    // relies on that length.
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-6);
}

TEST(Color32, ExactHalvesRoundToEven) {
    for (int k : {0, 1, 2, 3, 126, 127, 253}) {
        const float v = (float(k) + 0.5f) / 255.f;
        // Division by 255 rounds, so this first proves that v scales back to an exact half;
        // otherwise the case would not test ties at all.
        ASSERT_EQ(v * 255.f, float(k) + 0.5f) << "not an exact half for " << k;
        // 2.5 goes down to 2 and 3.5 up to 4; rounding halves upwards would give 3 for the first.
        const int expected = k % 2 == 0 ? k : k + 1;
        EXPECT_EQ(to_color32({v, v, v, v}).r, expected) << k;
    }
}

TEST(Color32, ChannelsAreClampedAndRoundedToNearest) {
    // 0.5 scales to 127.5, another tie, and goes to the even 128.
    EXPECT_EQ(to_color32({-0.5f, 1.5f, 0.5f, 1}), (Color32{0, 255, 128, 255}));
    // 0.0019 scales to about 0.48 and 0.9981 to about 254.52, just on either side of a half.
    EXPECT_EQ(to_color32({0.2f, 0.0019f, 0.9981f, 0}), (Color32{51, 0, 255, 0}));
    for (int k = 0; k <= 255; ++k) EXPECT_EQ(to_color32(to_color(Color32{uint8_t(k), 0, 0, 0})).r, k);
}

}  // namespace
}  // namespace gw
