// The airport's shared enumerations (registered names, members and values, member names in text),
// the lane-to-area mapping, the editor-aid marker and the timeline records.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "game/simulation/DebugObject.h"
#include "game/simulation/GameEnumerations.h"
#include "game/simulation/NotificationTimelineEnd.h"
#include "game/simulation/NotificationTimelineStart.h"
#include "support/TestEngine.h"

namespace {

using namespace Game;
using Members = std::vector<std::pair<std::string, std::int64_t>>;

// Holds the shared enumerations against hand-written tables, so that renaming, renumbering or
// reordering a member fails here. Each enumeration is checked through its registered type and
// through ToString, which must agree on the names. The remaining tests use the same table style
// for lanes and areas, or small direct checks for the marker component and the timeline records;
// only the marker's test creates an engine.
TEST(GameEnumerations, MembersValuesAndNames) {
    // One enumeration with its expected registration. `name` wraps that enumeration's ToString
    // overload behind a plain integer, so one loop can serve different enum types and also pass
    // numbers that are not members.
    struct Row {
        const Engine::Type& type;
        const char* fullName;
        Members members;
        std::function<std::string(std::int32_t)> name;
    };
    const Row rows[] = {
        {Engine::TypeOf<Zone>(), "Game.Zone", {{"NONE", 0}, {"INPUT", 1}, {"OUTPUT", 2}, {"PLANES", 3}, {"DEST", 4}, {"BUS", 5}},
         [](std::int32_t v) { return ToString(static_cast<Zone>(v)); }},
        {Engine::TypeOf<Area>(), "Game.Area",
         {{"BAGGAGE", 0}, {"PASSPORT1", 1}, {"PASSPORT2", 2}, {"PASSPORT3", 3}, {"SECURITY1", 4}, {"SECURITY2", 5}, {"SECURITY3", 6},
          {"BUS1", 7}, {"BUS2", 8}, {"BUS3", 9}, {"NONE", 10}},
         [](std::int32_t v) { return ToString(static_cast<Area>(v)); }},
        {Engine::TypeOf<ObjectType>(), "Game.ObjectType",
         {{"RUBBISH", 0}, {"UNATTENDEDBAG", 1}, {"LEAKYPIPE", 2}, {"PIGEON", 3}, {"SPILAGE", 4}},
         [](std::int32_t v) { return ToString(static_cast<ObjectType>(v)); }},
        {Engine::TypeOf<HCUpgrades>(), "Game.HCUpgrades",
         {{"hc_walkspeed", 0}, {"hc_planespeed", 1}, {"hc_securityspeed", 2}, {"hc_ticketvalue", 3}, {"hc_planeseatcap", 4},
          {"hc_passportspeed", 5}, {"hc_baggagespeed", 6}, {"hc_baggagevalue", 7}, {"hc_securitydiscount", 8}, {"hc_ticketdiscount", 9},
          {"hc_planediscount", 10}, {"hc_passportdiscount", 11}, {"hc_baggagediscount", 12}},
         [](std::int32_t v) { return ToString(static_cast<HCUpgrades>(v)); }},
        {Engine::TypeOf<Colour>(), "Game.Colour", {{"BLUE", 0}, {"GREEN", 1}, {"BROWN", 2}},
         [](std::int32_t v) { return ToString(static_cast<Colour>(v)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(row.type.FullName(), row.fullName);
        // The whole list is compared, order included, so a member added to an enumeration needs
        // its entry in the table above.
        EXPECT_EQ(row.type.EnumMembers(), row.members);
        for (const auto& [name, value] : row.members) EXPECT_EQ(row.name(static_cast<std::int32_t>(value)), name);
        // Members are numbered from 0 without gaps, so their count is the first number without a
        // name. Zone has six members, and 6 must come out as the text "6"; the next line checks
        // the other side with -1.
        EXPECT_EQ(row.name(static_cast<std::int32_t>(row.members.size())), std::to_string(row.members.size()));
        EXPECT_EQ(row.name(-1), "-1");
    }
    // The count is a constant beside the enumeration: the last member, hc_baggagediscount, is 12,
    // so it must be 13 and has to grow with the list.
    EXPECT_EQ(HCUpgradesCount, 13);
}

TEST(GameEnumerations, LanesMapToTheirAreas) {
    struct Row {
        Zone zone;
        std::int32_t lane;
        Area area;
    };
    // The areas of a station are consecutive, so a lane counts on from the first one: OUTPUT
    // starts at PASSPORT1, which is 1, and lane 2 gives 3, PASSPORT3. Lane 3 would give 4,
    // SECURITY1, and must be NONE instead. Zone NONE leads to BAGGAGE for both lanes tried, 0 and
    // 7.
    const Row rows[] = {
        {Zone::OUTPUT, 0, Area::PASSPORT1}, {Zone::OUTPUT, 2, Area::PASSPORT3}, {Zone::INPUT, 0, Area::SECURITY1},
        {Zone::INPUT, 1, Area::SECURITY2},  {Zone::INPUT, 2, Area::SECURITY3},  {Zone::BUS, 0, Area::BUS1},
        {Zone::BUS, 2, Area::BUS3},         {Zone::NONE, 0, Area::BAGGAGE},     {Zone::NONE, 7, Area::BAGGAGE},
        // No area: planes and destinations, and lanes past the third (which would run into the next station's areas).
        {Zone::PLANES, 0, Area::NONE},      {Zone::DEST, 1, Area::NONE},        {Zone::OUTPUT, 3, Area::NONE},
        {Zone::INPUT, -1, Area::NONE},      {Zone::BUS, 3, Area::NONE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ToString(row.zone) + " lane " + std::to_string(row.lane));
        EXPECT_EQ(AreaOf(row.zone, row.lane), row.area);
    }
}

TEST(DebugObject, ItsObjectIsGoneOnceCreated) {
    Engine::TestEngine engine;
    const Engine::Ref<Engine::SceneObject> aid = Engine::SceneObject::Create("Editor aid");
    aid->AddComponent<DebugObject>();
    // The reference turns false once its object is destroyed. No frame is stepped in between, so
    // the destruction happens within AddComponent and not at the end of a frame.
    EXPECT_FALSE(aid) << "destroyed when added to an active object";

    // On an inactive object it waits for its creation, which comes with the first activation.
    const Engine::Ref<Engine::SceneObject> later = Engine::SceneObject::Create("Inactive aid");
    later->SetActive(false);
    later->AddComponent<DebugObject>();
    Engine::Application::Step(0.1);
    // A frame has passed and the object is still there, so time alone does not trigger the marker.
    // The check is fatal because the next line uses the object.
    ASSERT_TRUE(later);
    later->SetActive(true);
    EXPECT_FALSE(later);
}

TEST(NotificationTimeline, RecordsHoldTheTimelineTheyAreMadeWith) {
    EXPECT_EQ(NotificationTimelineStart("intro").timelineId, "intro");
    EXPECT_EQ(NotificationTimelineEnd("outro").timelineId, "outro");
    // Made by their only constructor: no parameterless one.
    EXPECT_EQ(Engine::TypeOf<NotificationTimelineStart>().DefaultConstructor(), nullptr);
    // With a null default constructor, a record cannot be made from its registered type alone,
    // which would leave it without a timeline id.
    EXPECT_EQ(Engine::TypeOf<NotificationTimelineEnd>().DefaultConstructor(), nullptr);
}

} // namespace
