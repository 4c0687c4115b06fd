/*
 * Checks the queries that agents build on: finding the nearest ground, finding paths, and building
 * a surface's graph from triangles. Grounds come from triangle lists or from text grids, where a
 * dot is a walkable cell and a hash a blocked one. Surfaces are registered while enabled, and the
 * queries then run against the whole mesh with no surface named. The last tests load scenes from
 * data files, first one that must be refused, then one that brings a surface, agent, obstacle,
 * path and cart together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/navigation/NavigationMesh.h"
#include "engine/world/navigation/NavigationObstacle.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "support/ExpectThrow.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "NavigationTestSupport.h"

namespace {

using namespace Engine;
using NavigationTesting::FloorWithHole;
using NavigationTesting::MakeAgent;
using NavigationTesting::MakeSurface;
using NavigationTesting::Near;

struct SampleRow {
    const char* name;
    Vector3 source;
    float maxDistance;
    // One bit per area. The test floor belongs to bit 0, so ~1 allows all areas but its own and
    // finds nothing.
    std::int32_t areaMask;
    bool hit;
    // Position and distance are compared only when a hit is expected; rows that miss leave them
    // empty.
    Vector3 position;
    float distance;
};

TEST(NavigationMesh, SamplesTheNearestGroundWithinReachOrGivesNoHit) {
    TestEngine engine;
    MakeSurface(FloorWithHole());
    const float nan = std::nanf("");
    // In the hole, (4.5, 5) is 0.5 from the side at x 4, so a reach of exactly 0.5 still hits. (5,
    // 5) is 1 from the nearest side and misses with the same reach.
    const SampleRow rows[] = {
        {"OnTheGround", {2, 0, 2}, 0.001f, NavigationMesh::AllAreas, true, {2, 0, 2}, 0.0f},
        {"Above", {2, 1.5f, 8}, 2.0f, NavigationMesh::AllAreas, true, {2, 0, 8}, 1.5f},
        {"InTheHoleNearItsSide", {4.5f, 0, 5}, 1.0f, NavigationMesh::AllAreas, true, {4, 0, 5}, 0.5f},
        {"InTheHoleOutOfReach", {5, 0, 5}, 0.5f, NavigationMesh::AllAreas, false, {}, 0},
        {"ReachIsInclusive", {4.5f, 0, 5}, 0.5f, NavigationMesh::AllAreas, true, {4, 0, 5}, 0.5f},
        {"BesideTheFloor", {13, 0, 5}, 3.0f, NavigationMesh::AllAreas, true, {10, 0, 5}, 3.0f},
        {"FarOutside", {30, 0, 5}, 5.0f, NavigationMesh::AllAreas, false, {}, 0},
        {"AreasWithoutTheGround", {2, 0, 2}, 1.0f, ~1, false, {}, 0},
        {"NotAPosition", {nan, 0, 2}, 1.0f, NavigationMesh::AllAreas, false, {}, 0},
        {"NegativeReach", {2, 0, 2}, -1.0f, NavigationMesh::AllAreas, false, {}, 0},
    };
    for (const SampleRow& row : rows) {
        SCOPED_TRACE(row.name);
        NavigationHit hit;
        // Starts as the opposite of the expected answer, so a call that leaves the field alone
        // fails.
        hit.hit = !row.hit;
        EXPECT_EQ(NavigationMesh::SamplePosition(row.source, hit, row.maxDistance, row.areaMask), row.hit);
        EXPECT_EQ(hit.hit, row.hit);
        if (row.hit) {
            EXPECT_TRUE(Near(hit.position, row.position));
            EXPECT_NEAR(hit.distance, row.distance, 1e-4f);
        } else {
            // A miss must be marked with infinity, so that leftover values can't pass for a
            // position on the ground.
            EXPECT_EQ(hit.position.x, Mathf::Infinity);
            EXPECT_EQ(hit.distance, Mathf::Infinity);
        }
    }
}

TEST(NavigationMesh, SamplesNothingWithoutAnEnabledSurface) {
    TestEngine engine;
    Ref<NavigationSurface> surface = MakeSurface(FloorWithHole());
    surface->SetEnabled(false);
    NavigationHit hit;
    EXPECT_FALSE(NavigationMesh::SamplePosition({2, 0, 2}, hit, 100.0f, NavigationMesh::AllAreas));
    // Disabling empties the surface's graph as well as hiding it from queries; enabling builds it
    // again from the kept triangles.
    EXPECT_TRUE(surface->Graph().Empty());
    surface->SetEnabled(true);
    EXPECT_TRUE(NavigationMesh::SamplePosition({2, 0, 2}, hit, 0.001f, NavigationMesh::AllAreas));
}

TEST(NavigationMesh, APathTowardsGroundItCannotReachIsPartial) {
    TestEngine engine;
    // Two floors of one surface that meet nowhere: x 0..4 and x 6..10.
    std::vector<NavigationTriangle> triangles = NavigationTriangle::Grid({"....##....", "....##...."}, 1.0f);
    MakeSurface(triangles);
    NavigationPath path;
    // A partial path still counts as found, so callers have to read the status to learn whether it
    // arrives. It ends at (4, 1), the reachable point nearest the target.
    ASSERT_TRUE(NavigationMesh::CalculatePath({1, 0, 1}, {9, 0, 1}, NavigationMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavigationPathStatus::Partial);
    EXPECT_TRUE(Near(path.corners.back(), {4, 0, 1}));
    ASSERT_TRUE(NavigationMesh::CalculatePath({1, 0, 0.5f}, {3.5f, 0, 1.5f}, NavigationMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavigationPathStatus::Complete);
    EXPECT_EQ(path.corners.size(), 2u);
    // A straight line, 2.5 along x and 1 along z.
    EXPECT_NEAR(path.Length(), std::sqrt(6.25f + 1.0f), 1e-4f);

    // The start is far from any ground. The path still holds the last result, so this also checks
    // that a failed call clears it.
    EXPECT_FALSE(NavigationMesh::CalculatePath({1, 0, 30}, {9, 0, 1}, NavigationMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavigationPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());

    // An agent on the left floor walks to the edge nearest its target and stays there.
    Ref<NavigationAgent> agent = MakeAgent({1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
    EXPECT_EQ(agent->pathStatus(), NavigationPathStatus::Partial);
    // Ten seconds for 3 units of walking, long enough to show that the agent stays at the edge
    // once it gets there.
    Application::RunFrames(100, 0.1);
    EXPECT_TRUE(Near(agent->nextPosition(), {4, 0, 1}, 1e-3f));
}

TEST(NavigationMesh, ThePathOverAGridIsPulledTightRoundItsCorners) {
    TestEngine engine;
    // A wall with a gap at its right end: the path bends at the gap's corner only.
    MakeSurface(NavigationTriangle::Grid({"......", "......", "#####.", "......", "......"}, 1.0f));
    NavigationPath path;
    ASSERT_TRUE(NavigationMesh::CalculatePath({0.5f, 0, 0.5f}, {0.5f, 0, 4.5f}, NavigationMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavigationPathStatus::Complete);
    ASSERT_EQ(path.corners.size(), 4u);
    // Columns run along x and rows along z, so the wall fills x 0 to 5 and z 2 to 3. The gap's
    // corners are therefore (5, 2) and (5, 3).
    EXPECT_TRUE(Near(path.corners[1], {5, 0, 2}));
    EXPECT_TRUE(Near(path.corners[2], {5, 0, 3}));
    // From (0.5, 0.5) to (5, 2) is 4.5 across and 1.5 up, about 4.74. With the mirrored leg and 1
    // through the gap, the path is about 10.49.
    const float diagonal = std::sqrt(4.5f * 4.5f + 1.5f * 1.5f);
    EXPECT_NEAR(path.Length(), 2 * diagonal + 1, 1e-4f);
}

TEST(NavigationMesh, EveryLegOfEveryPathOverAMazeStaysOnTheGround) {
    TestEngine engine;
    const std::vector<std::string> rows = {"........", ".##.#.#.", ".#..#...", "...##.#.", ".#.....#", ".#.###..", "........"};
    MakeSurface(NavigationTriangle::Grid(rows, 1.0f));
    std::vector<Vector3> centres;
    // Collects the centre of each open cell, in the grid's own layout: column to x, row to z.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < rows[r].size(); ++k)
            if (rows[r][k] == '.') centres.push_back({static_cast<float>(k) + 0.5f, 0, static_cast<float>(r) + 0.5f});
    int checked = 0;
    // Steps of 3 and 4 thin out the pairs: the 41 open cells give 14 starts and 10 ends, 140
    // paths. In a few pairs both are the same cell, which must also give a complete path.
    for (std::size_t from = 0; from < centres.size(); from += 3) {
        for (std::size_t to = 1; to < centres.size(); to += 4) {
            NavigationPath path;
            ASSERT_TRUE(NavigationMesh::CalculatePath(centres[from], centres[to], NavigationMesh::AllAreas, path));
            ASSERT_EQ(path.status, NavigationPathStatus::Complete);
            EXPECT_TRUE(Near(path.corners.back(), centres[to]));
            // No path can be shorter than the straight line; the small allowance is for rounding.
            EXPECT_GE(path.Length() + 1e-4f, Vector3::Distance(centres[from], centres[to]));
            for (std::size_t i = 1; i < path.corners.size(); ++i) {
                // Tests 17 points per leg, both ends included. The corners alone could lie on the
                // ground while the leg between them cuts through a wall.
                for (int step = 0; step <= 16; ++step) {
                    const Vector3 point = Vector3::Lerp(path.corners[i - 1], path.corners[i], static_cast<float>(step) / 16.0f);
                    NavigationHit hit;
                    EXPECT_TRUE(NavigationMesh::SamplePosition(point, hit, 1e-3f, NavigationMesh::AllAreas))
                        << "leg " << i << " of the path from cell " << from << " to cell " << to << " leaves the ground";
                    // Not through a blocked cell's inside either (its edges are ground).
                    const auto column = static_cast<std::size_t>(std::clamp(point.x, 0.0f, 7.999f));
                    // Clamped just below the grid's size, because a point on the far edge, z 7,
                    // would otherwise index a row past the last one, 6. The column is treated the
                    // same way.
                    const auto row = static_cast<std::size_t>(std::clamp(point.z, 0.0f, 6.999f));
                    // Points within 0.001 of a cell's border are left out: paths may run along a
                    // wall, and there rounding could pick the blocked neighbour.
                    const bool inside = point.x - std::floor(point.x) > 1e-3f && point.x - std::floor(point.x) < 1 - 1e-3f &&
                                        point.z - std::floor(point.z) > 1e-3f && point.z - std::floor(point.z) < 1 - 1e-3f;
                    EXPECT_FALSE(inside && rows[row][column] == '#') << "through a wall from cell " << from << " to cell " << to;
                }
            }
            ++checked;
        }
    }
    // Guards against a loop that checks nothing and passes, for instance if no open cells were
    // collected.
    EXPECT_GT(checked, 50);
}

TEST(NavigationMesh, ASurfaceLiesWhereItsObjectStandsWhenEnabled) {
    TestEngine engine;
    Ref<NavigationSurface> surface = MakeSurface(FloorWithHole(), {100, 2, 0});
    NavigationHit hit;
    EXPECT_TRUE(NavigationMesh::SamplePosition({101, 2, 1}, hit, 0.001f, NavigationMesh::AllAreas));
    // At the origin, where the triangles' own coordinates would put the floor, there is no ground.
    EXPECT_FALSE(NavigationMesh::SamplePosition({1, 0, 1}, hit, 1.0f, NavigationMesh::AllAreas));
    // A mirroring pose keeps the ground usable.
    surface->SetEnabled(false);
    // Changed while disabled, since the ground is placed when the surface is enabled. Mirroring
    // also reverses the winding of the triangles, which must not make them unusable.
    surface->transform()->SetLocalScale({-1, 1, 1});
    surface->SetEnabled(true);
    NavigationPath path;
    // The floor now runs from x 100 down to 90, so 95.5 is 4.5 in its own coordinates. The path is
    // the mirror image of the one round the hole's nearer side, with the same length.
    ASSERT_TRUE(NavigationMesh::CalculatePath({95.5f, 2, 1}, {95.5f, 2, 9}, NavigationMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 4u);
    EXPECT_NEAR(path.Length(), 2 * std::sqrt(4.25f) + 4, 1e-4f);
}

struct BadGround {
    const char* name;
    std::vector<NavigationTriangle> triangles;
    // The whole message is compared, including the index of the triangle that is refused.
    const char* message;
};

TEST(NavigationSurface, RefusesTrianglesThatCannotFormGround) {
    TestEngine engine;
    const Vector3 a{0, 0, 0}, b{10, 0, 0}, c{10, 0, 10}, d{0, 0, 10}, e{20, 0, 5}, f{5, 0, -10};
    const float nan = std::nanf("");
    // "Folded" puts b and e on the same side of the edge a-c, so the triangles cover each other.
    // "Repeated" reverses the winding, which must not hide the overlap. In "TooFarApart" the
    // corners are finite, but 3e38 minus -3e38 overflows a float. In "ThirdOnAnEdge" the edge a-c
    // already joins the first two when the third arrives.
    const BadGround rows[] = {
        {"NotFinite", {{a, b, c}, {a, {nan, 0, 0}, d}}, "triangles[1]: a corner is not a finite position"},
        {"Repeated", {{a, b, c}, {c, b, a}}, "triangles[1]: it overlaps triangles[0] across their shared edge"},
        {"Folded", {{a, b, c}, {a, c, e}}, "triangles[1]: it overlaps triangles[0] across their shared edge"},
        {"TooFarApart", {{a, b, c}, {{3e38f, 0, 3e38f}, {-3e38f, 0, 3e38f}, {-3e38f, 0, -3e38f}}},
         "triangles[1]: its corners lie too far apart to measure"},
        {"ThirdOnAnEdge", {{a, b, c}, {a, c, d}, {a, e, c}, {a, f, b}}, "triangles[2]: it shares an edge that already joins two other triangles"},
    };
    for (const BadGround& row : rows) {
        SCOPED_TRACE(row.name);
        // A new surface for each row, holding one good triangle, so that the count afterwards
        // shows a refused set leaves the old one in place.
        Ref<NavigationSurface> surface = MakeSurface({{a, b, c}});
        TestSupport::ExpectThrows<ArgumentException>([&] { surface->SetTriangles(row.triangles); }, row.message, "triangles");
        EXPECT_EQ(surface->triangles().size(), 1u);
    }
}

TEST(NavigationSurface, LeavesOutTrianglesWithoutGroundArea) {
    TestEngine engine;
    const Vector3 a{0, 0, 0}, b{10, 0, 0}, c{10, 0, 10};
    // A wall (upright) and a point: no ground, no error.
    Ref<NavigationSurface> surface = MakeSurface({{a, b, c}, {a, b, {5, 3, 0}}, {c, c, c}});
    // The surface keeps the list as it was given; only the graph leaves out the two triangles that
    // have no area seen from above.
    EXPECT_EQ(surface->triangles().size(), 3u);
    EXPECT_EQ(surface->Graph().TriangleCount(), 1u);
}

TEST(NavigationSurface, GroundFarFromTheRestKeepsBothUsable) {
    TestEngine engine;
    // Floats near a million are 0.0625 apart, so the whole-number corners and sample points used
    // here are exact and the small reach below still holds.
    const float far = 1e6f;
    MakeSurface({{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {{far, 0, far}, {far + 10, 0, far}, {far + 10, 0, far + 10}}});
    NavigationHit hit;
    EXPECT_TRUE(NavigationMesh::SamplePosition({0.9f, 0, 0.1f}, hit, 1e-3f, NavigationMesh::AllAreas));
    EXPECT_TRUE(NavigationMesh::SamplePosition({far + 9, 0, far + 1}, hit, 1e-3f, NavigationMesh::AllAreas));
    // Halfway between the two pieces: the wide span of one surface must not count as ground.
    EXPECT_FALSE(NavigationMesh::SamplePosition({5e5f, 0, 0}, hit, 1.0f, NavigationMesh::AllAreas));
}

TEST(NavigationSurface, AnAuthoringErrorNamesTheFileAndTheTriangle) {
    TestEngine engine;
    // Given to the reader apart from the real path, because this is the name the error quotes. The
    // message therefore does not depend on where the test data lies.
    const std::string file = "tests/data/engine/world/BrokenHall.scene.json";
    const DataDocument document = DataFileReader::ReadFile(TestSupport::TestData() / "engine/world/BrokenHall.scene.json", file);
    TestSupport::ExpectThrows<DataFileException>(
        [&] { DataFileReader::PopulateScene(document, SceneRegistry::CreateScene("BrokenHall")); },
        file + ": Engine.NavigationSurface: triangles[2]: it overlaps triangles[0] across their shared edge");
    // The failed load must not leave a half-built surface registered.
    EXPECT_TRUE(NavigationMesh::Surfaces().empty());
}

TEST(NavigationScene, SurfaceAgentObstaclePathAndCartComeFromTheSceneFile) {
    TestEngine engine;
    const std::string file = "tests/data/engine/world/Hall.scene.json";
    DataFileReader::PopulateScene(DataFileReader::ReadFile(TestSupport::TestData() / "engine/world/Hall.scene.json", file),
                                  SceneRegistry::GetActiveScene());
    ASSERT_EQ(NavigationMesh::Surfaces().size(), 1u);
    const std::vector<Ref<SceneObject>> roots = SceneRegistry::GetActiveScene().GetRootSceneObjects();
    // The roots are picked by index below, so their number is checked first. The tests rely on
    // their order: agent at 1, path at 2, cart at 3.
    ASSERT_EQ(roots.size(), 4u);
    Ref<NavigationAgent> agent = roots[1]->GetComponent<NavigationAgent>();
    ASSERT_TRUE(agent);
    EXPECT_FLOAT_EQ(agent->speed(), 4.0f);
    EXPECT_FLOAT_EQ(agent->acceleration(), 50.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.5f);
    EXPECT_FALSE(agent->autoBraking());
    ASSERT_TRUE(agent->isOnMesh());
    ASSERT_TRUE(agent->SetDestination({109, 0, 1}));
    // Four seconds at speed 4 would cover 16 units, more than the way needs. The agent stops 0.5
    // short of 109, its stopping distance from the file.
    Application::RunFrames(40, 0.1);
    EXPECT_TRUE(Near(agent->nextPosition(), {108.5f, 0, 1}, 1e-3f));

    // The obstacle under the agent is inactive in the file: listed once its object is active.
    EXPECT_TRUE(NavigationMesh::Obstacles().empty());
    // The obstacle's object is a child of the agent's, so it is reached through the transform.
    Ref<SceneObject> block = agent->transform()->GetChild(0)->sceneObject();
    block->SetActive(true);
    ASSERT_EQ(NavigationMesh::Obstacles().size(), 1u);
    Ref<NavigationObstacle> obstacle = NavigationMesh::Obstacles().front();
    EXPECT_EQ(obstacle->shape(), NavigationObstacleShape::Box);
    EXPECT_TRUE(Near(obstacle->size(), {1, 2, 1}));
    EXPECT_TRUE(obstacle->carve());
    // Carving is recorded only: the way through stays open.
    NavigationPath path;
    ASSERT_TRUE(NavigationMesh::CalculatePath({101, 0, 5}, {109, 0, 5}, NavigationMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);
    block->SetActive(false);
    EXPECT_TRUE(NavigationMesh::Obstacles().empty());

    Ref<PathCart> cart = roots[3]->GetComponent<PathCart>();
    ASSERT_TRUE(cart);
    // Compares the objects themselves: the file's reference must lead to the very component on the
    // other root, not to an equal one.
    EXPECT_EQ(cart->path().Get(), roots[2]->GetComponent<SmoothPath>().Get());
    EXPECT_FLOAT_EQ(cart->speed(), 0.5f);
    // The cart moved during the agent's 40 frames above, and no frame has run since. Its travel of
    // 2 from 1 would pass the end, so it is held there; changing that frame count can affect this
    // check.
    EXPECT_TRUE(cart->IsAtEnd());  // 40 frames of 0.1 s at 0.5 from 1: at 2, the end
    EXPECT_TRUE(Near(roots[3]->transform()->position(), {2, 0, 22}));
    EXPECT_TRUE(Application::Errors().empty());
}

} // namespace
