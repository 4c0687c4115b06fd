// The counter badge: hidden at 0, the number as plain digits otherwise; its populator showing the
// node's count or, while that is unassigned, the widget's own starting count; and the warning for a
// populator that its badge would switch off with itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/UiBadgePopulator.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"

namespace {

using Engine::Ref;
using Strings = std::vector<std::string>;

// Checks a counter badge first by calling it directly, then through a populator that carries a
// node's count to it frame by frame. SetUp puts badge and text on one object, and Populate places
// the populator on another, or under a given parent. That placement matters, since a badge at 0
// deactivates its own object and everything below it. The empty function is here because the
// registry helper takes one that adds test types, and these tests have none to add.
void NoBadgeTestTypes(Engine::Registry&) {}

class BadgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Badge");
        object->AddComponent<Engine::UI::RectTransform>();
        text = object->AddComponent<Engine::UI::RichText>();
        // A text the badge would not write itself, so a test can see whether the badge has touched
        // it.
        text->SetText("authored");
        badge = object->AddComponent<Template::Badge>();
        badge->text = text;
    }

    /// A populator on its own object (or on `parent`), bound to the node and the badge.
    Ref<Template::UiBadgePopulator> Populate(const Ref<Template::UiDataStorageNodeBadge>& node, const Ref<Engine::Transform>& parent = {}) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Badge Populator");
        // Kept inactive until node, badge and parent are all in place, so the set-up finds the
        // final wiring and position.
        object->SetActive(false);
        if (parent) object->transform()->SetParent(parent, false);
        const Ref<Template::UiBadgePopulator> populator = object->AddComponent<Template::UiBadgePopulator>();
        populator->badgeData = node;
        populator->badge = badge;
        object->SetActive(true);
        return populator;
    }

    static void Frame() { Engine::Application::Step(0.02); }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoBadgeTestTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::RichText> text;
    Ref<Template::Badge> badge;
};

TEST_F(BadgeTest, HidesAtZeroAndShowsTheNumberOtherwise) {
    badge->SetCount(0);
    EXPECT_FALSE(badge->sceneObject()->activeSelf());
    EXPECT_EQ(text->text(), "authored") << "the text is left as it was";
    // Counts from 0 to 1 on an object that is hidden at this point, and must show it again.
    badge->Increment();
    EXPECT_TRUE(badge->sceneObject()->activeSelf());
    EXPECT_EQ(text->text(), "1");
    // Only 0 hides the badge; a negative count is shown with its sign.
    badge->SetCount(-3);
    EXPECT_EQ(text->text(), "-3");
    badge->Reset();
    EXPECT_FALSE(badge->sceneObject()->activeSelf());
    EXPECT_EQ(badge->Count(), 0);
}

TEST_F(BadgeTest, APopulatorShowsTheNodesCountOrTheWidgetsStartingCount) {
    badge->count = 4;
    const Ref<Template::UiDataStorageNodeBadge> node = Engine::DataObject::CreateInstance<Template::UiDataStorageNodeBadge>();
    const Ref<Template::UiBadgePopulator> populator = Populate(node);
    Frame();
    EXPECT_TRUE(populator->WasSetup());
    EXPECT_EQ(text->text(), "4");
    // An assigned 0 hides the badge, unlike an unassigned count, which shows the starting 4.
    node->count.SetValue(0);
    Frame();
    EXPECT_FALSE(badge->sceneObject()->activeSelf());
    node->count.SetValue(12);
    Frame();
    EXPECT_TRUE(badge->sceneObject()->activeSelf()) << "the populator lives elsewhere, so it shows the badge again";
    EXPECT_EQ(text->text(), "12");
    // The text returns to 4 and not to the last shown 12, so the starting count must survive the
    // counts shown in between.
    node->count.Unset();
    Frame();
    EXPECT_EQ(text->text(), "4");
}

TEST_F(BadgeTest, APopulatorUnderItsOwnBadgeIsWarnedAbout) {
    TestSupport::RecordingLogHandler recorded;
    const auto installed = recorded.Install();
    const Ref<Template::UiDataStorageNodeBadge> node = Engine::DataObject::CreateInstance<Template::UiDataStorageNodeBadge>();
    Populate(node, badge->transform());
    Frame();
    EXPECT_EQ(recorded.Texts(), Strings{"Warning: UiBadgePopulator on 'Badge Populator' sits on or under its badge's object, which hides itself at 0 and "
                                        "would switch the populator off with it"});

    // Without a badge the set-up fails and names it.
    const std::size_t before = recorded.Texts().size();
    const Ref<Template::UiBadgePopulator> unbound = Populate(node);
    // Populate has already activated the object with a badge. Clearing it here still counts,
    // because the set-up runs in the next frame and not on activation.
    unbound->badge = nullptr;
    Frame();
    EXPECT_FALSE(unbound->enabled());
    // Exactly one more also means that the first populator does not repeat its warning in this
    // second frame.
    ASSERT_EQ(recorded.Texts().size(), before + 1);
    EXPECT_EQ(recorded.Texts().back(), "Warning: UiBadgePopulator on 'Badge Populator' is disabled: its set-up failed, missing reference 'badge'");
}

} // namespace
