/*
 * Creates a named-sprite data node and three component shells inside a test engine and reads their
 * fields back. The node test builds a display name from the identifier, an optional custom
 * identifier and the sprite name, then looks the sprite field up through type reflection. The
 * shell test attaches the components to one scene object and compares the values their
 * constructors left, with nothing assigned in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"
#include "ui/widgets/DebugConsoleStreamer.h"
#include "ui/widgets/DebugProfileReport.h"
#include "ui/widgets/NavigationObject.h"
#include "ui/widgets/UiDataStorageNodeNamedSpriteValue.h"

namespace {

using Engine::Colour;
using Engine::Ref;

class WidgetShellsTest : public ::testing::Test {
protected:
    Engine::TestEngine engine_;
};

TEST_F(WidgetShellsTest, ANamedSpriteValueShowsItsSpriteName) {
    const Ref<Template::UiDataStorageNodeNamedSpriteValue> node =
        Engine::DataObject::CreateInstance<Template::UiDataStorageNodeNamedSpriteValue>();
    node->identifier = "Icon";
    node->spriteName = "coin_gold";
    // With no custom identifier set the square brackets are left out altogether; once it is "big",
    // they follow the identifier directly, without a space.
    EXPECT_EQ(node->GetDisplayName(0, {}), "Icon (coin_gold)");
    node->customIdentifier = "big";
    EXPECT_EQ(node->GetDisplayName(0, {}), "Icon[big] (coin_gold)");
    // Reflection finds members by string, so a lost registration fails here even while the display
    // name still works.
    EXPECT_NE(Engine::TypeOf<Template::UiDataStorageNodeNamedSpriteValue>().FindMember("spriteName"), nullptr);
}

TEST_F(WidgetShellsTest, TheShellsCarryTheirConstructorValues) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Debug");
    const Ref<Template::DebugConsoleStreamer> console = object->AddComponent<Template::DebugConsoleStreamer>();
    EXPECT_TRUE(console->m_ReportEntryBGColor.Equals(Colour(0.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_EQ(console->m_ToggleLabelFormat, "<size=40><sprite index={0}></size>{1}");
    EXPECT_FALSE(console->m_ClearButton);

    const Ref<Template::DebugProfileReport> report = object->AddComponent<Template::DebugProfileReport>();
    EXPECT_TRUE(report->m_ReportEntryBGColor.Equals(Colour(0.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(report->m_TabTitles, (std::vector<std::string>{"TEXTURES", "MATERIALS", "MESHES", "MISSING"}));

    const Ref<Template::Navigation::NavigationObject> marker = object->AddComponent<Template::Navigation::NavigationObject>();
    EXPECT_FALSE(marker->IsObjectActiveByDefault);
    EXPECT_FALSE(marker->IsObjectActiveDuringNavBake);
    // The registered name joins its parts with dots, not with the C++ "::".
    EXPECT_EQ(Template::Navigation::NavigationObject::StaticType().FullName(), "Template.Navigation.NavigationObject");
}

} // namespace
