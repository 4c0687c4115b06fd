/*
 * Checks the debug shapes (lines, strips, fans, arrows, crosshairs and spheres) by the line
 * segments they produce. Drawing calls end up in a static recorder, which keeps segments only
 * while recording is on, and the tests read them back by index. Both the number and the order of
 * the segments are therefore part of what is checked. Since the recorder is shared, the fixture
 * switches it on and off around each test, and a test that draws several shapes clears it in
 * between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "framework/core/maths/Normal.h"
#include "framework/core/utilities/DebugHelper.h"
#include "framework/core/utilities/DebugLineRecorder.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Colour;
using Engine::Vector3;
using Kestrune::DebugHelper;
using Kestrune::DebugLine;
using Kestrune::DebugLineRecorder;
using Attributes = DebugHelper::LineAttributes;

// Compares component by component within 1e-5, because the shapes are computed in floating point.
// The label tells which end or axis failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Turns recording on before a test and off after it. The recorder's state is static, so leaving it
// on would break the test below that expects recording to be off. Tests that count lines without
// clearing first also rely on the list being empty when recording starts.
class DebugHelperTest : public ::testing::Test {
protected:
    void SetUp() override { DebugLineRecorder::SetRecording(true); }
    void TearDown() override { DebugLineRecorder::SetRecording(false); }

    static const std::vector<DebugLine>& Lines() { return DebugLineRecorder::Lines(); }
};

TEST_F(DebugHelperTest, AttributesPassOnlyTheValuesTheirTypeNames) {
    const Colour red = Colour::red();
    struct Row {
        Attributes attributes;
        Colour colour;
        float duration;
        bool depthTest;
    };
    // Each row supplies one attribute more than the row before. What is not supplied falls back to
    // white, a duration of zero and depth testing on.
    const Row rows[] = {
        {Attributes(), Colour::white(), 0.0f, true},
        {Attributes(red), red, 0.0f, true},
        {Attributes(red, 2.5f), red, 2.5f, true},
        {Attributes(red, 2.5f, false), red, 2.5f, false},
    };
    for (const Row& row : rows) {
        // Lines accumulate across draws, so without this the first entry would still belong to the
        // previous row.
        DebugLineRecorder::Clear();
        DebugHelper::DrawLine(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f), row.attributes);
        ASSERT_EQ(Lines().size(), 1u);
        const DebugLine& line = Lines()[0];
        EXPECT_TRUE(line.colour.Equals(row.colour));
        EXPECT_EQ(line.duration, row.duration);
        EXPECT_EQ(line.depthTest, row.depthTest);
        EXPECT_EQ(line.start, Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(line.end, Vector3(4.0f, 5.0f, 6.0f));
    }
    // Leaving out the attributes altogether must give the same white line as default attributes.
    DebugLineRecorder::Clear();
    DebugHelper::DrawLine(Vector3(), Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Lines()[0].colour.Equals(Colour::white()));
}

TEST_F(DebugHelperTest, AnUnknownAttributeTypeIsRefusedWithItsName) {
    Attributes attributes(Colour::red());
    const Engine::Type& record = Engine::TypeOf<Attributes>();
    const Engine::Member* type = record.FindMember("type");
    ASSERT_NE(type, nullptr);
    // Writes 7 into the type member through the registry, which yields attributes whose type
    // DrawLine does not know. The message has to carry that number.
    type->Set(&attributes, Engine::Value::Enumeration(7, Engine::TypeOf<Attributes::Type>()));
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [&] { attributes.DrawLine(Vector3(), Vector3()); },
        "Unexpected type 7");
    // The refusal must come before anything is recorded.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugHelperTest, StripsJoinNeighboursAndFansJoinTheFirstPoint) {
    const std::vector<Vector3> points{Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)};
    // Three points give two lines either way: the strip draws 0-1 and 1-2, the fan 0-1 and 0-2.
    // Only the second line tells them apart.
    DebugHelper::DrawLineStrip(points);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].start, points[1]);
    EXPECT_EQ(Lines()[1].end, points[2]);
    DebugLineRecorder::Clear();
    DebugHelper::DrawLineFan(points);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].start, points[0]);
    EXPECT_EQ(Lines()[1].end, points[2]);
    DebugLineRecorder::Clear();
    // One point or none has nothing to join, so neither shape may draw or fail.
    DebugHelper::DrawLineStrip(std::vector<Vector3>{points[0]});
    DebugHelper::DrawLineFan(std::vector<Vector3>());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugHelperTest, ArrowHasAShaftAndFourHeadLinesSetBackAQuarterAndSpreadATenth) {
    const Vector3 from(1.0f, -2.0f, 0.5f);
    // The deltas run along each axis, backwards and obliquely, so the head must stay perpendicular
    // to the shaft whatever its direction. For (1, 2, 2) the length is 3, so the head ends lie
    // 0.75 behind the tip and 0.3 off the shaft.
    for (const Vector3& delta : {Vector3(0.0f, 0.0f, 4.0f), Vector3(3.0f, 0.0f, 0.0f), Vector3(0.0f, -2.0f, 0.0f),
                                 Vector3(1.0f, 2.0f, 2.0f), Vector3(0.0f, 0.0f, -5.0f)}) {
        DebugLineRecorder::Clear();
        const Vector3 to = from + delta;
        DebugHelper::DrawArrow(from, to);
        ASSERT_EQ(Lines().size(), 5u);
        // The arrow is a fan around its tip, so even the shaft starts at the tip and ends at the
        // tail.
        for (const DebugLine& line : Lines()) ExpectNear(line.start, to, "fan centre");
        ExpectNear(Lines()[0].end, from, "shaft");
        const float length = delta.magnitude();
        const Vector3 direction = delta / length;
        const Vector3 headBase = to - direction * (length / 4.0f);
        for (std::size_t i = 1; i < 5; ++i) {
            // Measured from the point a quarter of the length behind the tip. A zero dot product
            // means the end lies straight out to the side of the shaft.
            const Vector3 offset = Lines()[i].end - headBase;
            EXPECT_NEAR(Vector3::Dot(offset, direction), 0.0f, 1e-5f) << i;
            EXPECT_NEAR(offset.magnitude(), length / 10.0f, 1e-5f) << i;
        }
        // The head lines come in opposite pairs at right angles to each other.
        ExpectNear(Lines()[1].end + Lines()[2].end, headBase * 2.0f, "first pair");
        // Two ends on opposite sides of headBase have offsets that cancel, so their sum is twice
        // headBase.
        ExpectNear(Lines()[3].end + Lines()[4].end, headBase * 2.0f, "second pair");
        EXPECT_NEAR(Vector3::Dot(Lines()[1].end - headBase, Lines()[3].end - headBase), 0.0f, 1e-5f);
    }
}

TEST_F(DebugHelperTest, ArrowsOfZeroLengthAndAlongANormalAreDrawn) {
    const Vector3 point(2.0f, 3.0f, 4.0f);
    // With no length there is no direction to divide out. The ends must still equal the point, and
    // a NaN would fail the comparison.
    DebugHelper::DrawArrow(point, point);
    ASSERT_EQ(Lines().size(), 5u);
    for (const DebugLine& line : Lines()) ExpectNear(line.end, point, "degenerate");

    DebugLineRecorder::Clear();
    // This form takes a start, a direction and a length: 2 along up moves the tip from y = 3 to y
    // = 5.
    DebugHelper::DrawArrow(point, Kestrune::Maths::Normal::up, 2.0f, Attributes(Colour::blue()));
    ASSERT_EQ(Lines().size(), 5u);
    ExpectNear(Lines()[0].start, Vector3(2.0f, 5.0f, 4.0f), "tip");
    EXPECT_TRUE(Lines()[0].colour.Equals(Colour::blue()));
    DebugLineRecorder::Clear();
    DebugHelper::DrawArrow(point, Kestrune::Maths::Normal::right);
    ExpectNear(Lines()[0].start, Vector3(3.0f, 3.0f, 4.0f), "unit length by default");
}

TEST_F(DebugHelperTest, CrosshairIsThreeLinesAlongTheAxes) {
    // The size reaches out to both sides of the centre, so 0.05 gives lines from 0.95 to 1.05.
    DebugHelper::DrawCrosshair(Vector3(1.0f, 1.0f, 1.0f), 0.05f);
    ASSERT_EQ(Lines().size(), 3u);
    ExpectNear(Lines()[0].start, Vector3(0.95f, 1.0f, 1.0f), "x");
    ExpectNear(Lines()[0].end, Vector3(1.05f, 1.0f, 1.0f), "x");
    ExpectNear(Lines()[1].start, Vector3(1.0f, 0.95f, 1.0f), "y");
    ExpectNear(Lines()[2].end, Vector3(1.0f, 1.0f, 1.05f), "z");
}

TEST_F(DebugHelperTest, SphereOfFourSegmentsIsThreeSquares) {
    const Vector3 centre(1.0f, 2.0f, 3.0f);
    DebugHelper::DrawSphere(centre, 2.0f, 4);
    ASSERT_EQ(Lines().size(), 12u);
    // One row for each circle, lying in the planes x = 1, y = 2 and z = 3 through the centre. The
    // fifth point repeats the first, so that the end of the last side can be read at side + 1 and
    // closes the square.
    const Vector3 expected[3][5] = {
        {Vector3(1, 2, 5), Vector3(1, 4, 3), Vector3(1, 2, 1), Vector3(1, 0, 3), Vector3(1, 2, 5)},
        {Vector3(1, 2, 5), Vector3(3, 2, 3), Vector3(1, 2, 1), Vector3(-1, 2, 3), Vector3(1, 2, 5)},
        {Vector3(1, 4, 3), Vector3(3, 2, 3), Vector3(1, 0, 3), Vector3(-1, 2, 3), Vector3(1, 4, 3)},
    };
    for (int circle = 0; circle < 3; ++circle) {
        for (int side = 0; side < 4; ++side) {
            // Lines are stored circle by circle, so side 1 of circle 2 is entry 9.
            const DebugLine& line = Lines()[static_cast<std::size_t>(circle * 4 + side)];
            ExpectNear(line.start, expected[circle][side], "start");
            ExpectNear(line.end, expected[circle][side + 1], "end");
        }
    }
    DebugLineRecorder::Clear();
    // Zero segments must draw nothing, without dividing by the count.
    DebugHelper::DrawSphere(centre, 1.0f, 0);
    EXPECT_TRUE(Lines().empty());
}

TEST(DebugLineRecorder, NothingIsKeptUnlessRecording) {
    // This test does not use the fixture, so recording is off here only because each fixture test
    // switched it off again.
    ASSERT_FALSE(DebugLineRecorder::IsRecording());
    DebugHelper::DrawSphere(Vector3(), 1.0f, 16);
    EXPECT_TRUE(DebugLineRecorder::Lines().empty());
}

} // namespace
