// The generic menu's root component: it closes only a generic menu.

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "template/idle/menus/IdleTemplateGenericMenu.h"
#include "template/menus/MenuButtonsFixture.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"

namespace MenuButtonsTesting {
namespace {

// Calls the generic menu's Close while different main-menu states are open, once after Initialise
// and once without it, to pin down which states it may reset.
class GenericMenuTest : public MenuButtonsFixture {};

TEST_F(GenericMenuTest, CloseReturnsAGenericMenuToNoneAndLeavesOtherMenusOpen) {
    const Engine::Ref<Template::IdleTemplateGenericMenu> menu = Engine::SceneObject::Create("GenericMenu")->AddComponent<Template::IdleTemplateGenericMenu>();
    // Any object-template node of the panel stands for the generic menu's node.
    menu->Initialise(Data().menuButtonPressEffect);
    // Initialise is what links the menu to the economy manager. Without that link Close changes
    // nothing, as the next test shows, and the Worlds check below would then pass without proving
    // anything.
    ASSERT_EQ(menu->GameManager(), economy);

    ASSERT_TRUE(Menu().OpenMenu(MenuState::Generic1));
    menu->Close();
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::None);
    ASSERT_TRUE(Menu().OpenMenu(MenuState::Worlds));
    menu->Close();
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::Worlds);
}

// Initialise is left out on purpose, so GameManager stays null and Close has to cope with that,
// both with no menu open and with Generic2 open.
TEST_F(GenericMenuTest, MenuWithoutAnIdleManagerDoesNothing) {
    const Engine::Ref<Template::IdleTemplateGenericMenu> menu = Engine::SceneObject::Create("GenericMenu")->AddComponent<Template::IdleTemplateGenericMenu>();
    menu->Close();
    EXPECT_FALSE(menu->GameManager());
    ASSERT_TRUE(Menu().OpenMenu(MenuState::Generic2));
    menu->Close();
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::Generic2);
}

} // namespace
} // namespace MenuButtonsTesting
