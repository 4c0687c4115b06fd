// The picture table of the reward-opportunity types: built once from the authored entries, answering
// none for a type without a picture and keeping the first picture of a type listed twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/sprites/Sprite.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"
#include "template/idle/data/CS_ImageData.h"

namespace {

using Template::CS_ImageData;
using Type = CS_ImageData::Type;
using Sprite = Engine::Ref<Engine::UI::Sprite>;

/// A table with the entries, created (its creation step run) once they are in place.
Engine::Ref<CS_ImageData> Table(const std::vector<CS_ImageData::Items>& entries) {
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Pictures");
    // Activation runs the creation step that builds the lookup from SpriteValues. On an active
    // object that step would run inside AddComponent, before the entries are set.
    object->SetActive(false);
    const Engine::Ref<CS_ImageData> table = object->AddComponent<CS_ImageData>();
    table->SpriteValues = entries;
    object->SetActive(true);
    return table;
}

// Returns a new object per call, so comparing references tells two pictures apart although both
// are blank.
Sprite NewSprite() { return Engine::DataObject::CreateInstance<Engine::UI::Sprite>(); }

TEST(CS_ImageData, GetImageAnswersThePictureOfTheTypeAndNoneForATypeWithout) {
    Engine::TestEngine engine;
    const Sprite gate = NewSprite();
    const Sprite plane = NewSprite();
    // A new table's seven empty slots (all of the default type) add nothing.
    const Engine::Ref<CS_ImageData> empty = Table(std::vector<CS_ImageData::Items>(7));
    EXPECT_FALSE(empty->GetImage(Type::Airport));
    // Entries without a picture are left out of the lookup altogether instead of being stored as
    // empty ones.
    EXPECT_TRUE(empty->Sprites.empty());

    const Engine::Ref<CS_ImageData> table = Table({{"Gate", Type::Gate, gate}, {"Plane", Type::Plane, plane}, {"Empty", Type::Bus, {}}});
    EXPECT_EQ(table->GetImage(Type::Gate), gate);
    EXPECT_EQ(table->GetImage(Type::Plane), plane);
    // Bus is listed but has no picture, while Random and Airport are not listed at all. Callers
    // get the same empty answer in both cases.
    for (const Type missing : {Type::Random, Type::Bus, Type::Airport}) EXPECT_FALSE(table->GetImage(missing));
}

TEST(CS_ImageData, TypeListedTwiceKeepsTheFirstPictureAndLogs) {
    Engine::TestEngine engine;
    TestSupport::RecordingLogHandler log;
    // Installed before the table is made, because the duplicate is reported while the lookup is
    // built, not when a picture is asked for.
    const auto installed = log.Install();
    const Sprite first = NewSprite();
    const Engine::Ref<CS_ImageData> table =
        Table({{"Bus", Type::Bus, first}, {"Security", Type::Security, NewSprite()}, {"Bus again", Type::Bus, NewSprite()}});
    EXPECT_EQ(table->GetImage(Type::Bus), first);
    EXPECT_TRUE(table->GetImage(Type::Security));
    // The whole log is compared, so the Security entry between the two Bus entries must not cause
    // a message of its own.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: Template.CS_ImageData: The type Bus is listed twice; the first picture is kept"}));
}

TEST(CS_ImageData, SetUpNamesAndTypesEightEntriesOnANewTable) {
    Engine::TestEngine engine;
    const Engine::Ref<CS_ImageData> table = Engine::SceneObject::Create("Pictures")->AddComponent<CS_ImageData>();
    // The object is active here, so the creation step has already run over the seven default
    // slots. SetUp then has to grow the list to eight, not just fill the slots.
    ASSERT_EQ(table->SpriteValues.size(), 7u);
    EXPECT_EQ(table->SpriteValues.front().type, Type::Airport);
    table->SetUp();
    const std::vector<std::pair<std::string, Type>> expected = {{"Airport", Type::Airport}, {"Baggage", Type::Baggage},
                                                                {"Gate", Type::Gate},       {"Passport", Type::Passport},
                                                                {"Plane", Type::Plane},     {"Security", Type::Security},
                                                                {"Random", Type::Random},   {"Bus", Type::Bus}};
    // Stops the test on a wrong size, since the loop indexes both lists. Positions count too:
    // Random comes before Bus.
    ASSERT_EQ(table->SpriteValues.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(table->SpriteValues[index].name, expected[index].first);
        EXPECT_EQ(table->SpriteValues[index].type, expected[index].second);
    }
}

} // namespace
