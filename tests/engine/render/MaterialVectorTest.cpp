/*
 * Covers vector properties of materials, first set in code and then read from the game's own UI
 * materials. The first test writes a vector, copies the material and changes the copy to show that
 * the two are separate. The second depends on the assets folder on disk, so an edit to those
 * materials can make it fail.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "support/TestData.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

TEST(MaterialVector, SetsReadsAndCopiesVectorProperties) {
    TestEngine engine;
    const Ref<Material> material = Material::Create("Gradient");
    EXPECT_FALSE(material->HasVector("_Rectangle"));
    EXPECT_EQ(material->GetVector("_Rectangle"), Vector4());

    material->SetVector("_Rectangle", Vector4(1.0f, 2.0f, 30.0f, 40.0f));
    EXPECT_TRUE(material->HasVector("_Rectangle"));
    EXPECT_TRUE(material->HasProperty("_Rectangle"));
    // A vector and a colour both have four components, yet a property set as one is not found as
    // the other.
    EXPECT_FALSE(material->HasColor("_Rectangle"));

    const Ref<Material> copy = Material::Copy(material);
    EXPECT_EQ(copy->GetVector("_Rectangle"), Vector4(1.0f, 2.0f, 30.0f, 40.0f));
    copy->SetVector("_Rectangle", Vector4());
    EXPECT_EQ(material->GetVector("_Rectangle"), Vector4(1.0f, 2.0f, 30.0f, 40.0f));
}

// The UI's default materials are authored game data; the gradient one carries every property its
// image sets, so a copy starts from sound values.
TEST(MaterialVector, DefaultUiMaterialsLoadFromTheGameAssets) {
    TestEngine engine;
    // Removes the last two parts of the test data path before adding "assets", so a path a/b/c
    // leads to a/assets. Moving either folder breaks the test.
    Resources::Initialise(TestSupport::TestData().parent_path().parent_path() / "assets");
    const Ref<Material> gradient = Resources::Load<Material>("material_ui_defaultgradient");
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->shaderName(), "UI/DefaultGradient");
    EXPECT_EQ(gradient->GetColor("_Color"), Colour::white());
    EXPECT_EQ(gradient->GetColor("_SecondaryColor"), Colour::white());
    // Presence is all that is checked here, so the authored orientation may change freely.
    EXPECT_TRUE(gradient->HasFloat("_Orientation"));
    EXPECT_EQ(gradient->GetVector("_Rectangle"), Vector4(0.0f, 0.0f, 100.0f, 100.0f));

    const Ref<Material> greyscale = Resources::Load<Material>("material_ui_defaultgreyscale");
    ASSERT_TRUE(greyscale);
    EXPECT_EQ(greyscale->shaderName(), "UI/DefaultGreyscale");
    EXPECT_EQ(greyscale->color(), Colour::white());
}

} // namespace
