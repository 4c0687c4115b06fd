/*
 * Checks how materials behave when made in code, loaded from a data file and handed out by a mesh
 * renderer. Every test first builds a TestEngine, which stays alive until the test ends.
 * Properties are stored by name and by type, and copies are compared with their source to show
 * that later writes do not reach it. The renderer test goes furthest: it follows one shared
 * material through two renderers, then destroys an object to see which materials go with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "support/TestData.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

TEST(Material, PropertiesRoundTripByName) {
    TestEngine engine;
    const Ref<Material> material = Material::Create("Glass");
    const Ref<Texture> texture = Texture::Create("Frost", 64, 32);
    // Reading a property that was never set does not throw: the getters give 0, the clear colour
    // and an empty Ref.
    EXPECT_FALSE(material->HasProperty("_Alpha"));
    EXPECT_EQ(material->GetFloat("_Alpha"), 0.0f);
    EXPECT_EQ(material->GetColor("_Tint"), Colour::clear());
    EXPECT_FALSE(material->GetTexture("_MainTex"));

    material->SetFloat("_Alpha", 0.25f);
    material->SetColor("_Tint", Colour(0.1f, 0.2f, 0.3f, 0.4f));
    material->SetTexture("_BumpMap", texture);
    // The setters without a name write ordinary named properties, read back below as "_Color" and
    // "_MainTex".
    material->SetColor(Colour::red());
    material->SetMainTexture(texture);
    material->SetEnableInstancing(true);
    EXPECT_EQ(material->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(material->GetColor("_Tint"), Colour(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(material->GetTexture("_BumpMap"), texture);
    EXPECT_EQ(material->GetColor("_Color"), Colour::red());
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    EXPECT_TRUE(material->HasProperty("_Alpha"));
    EXPECT_TRUE(material->HasColor("_Tint"));
    // The check goes by type as well as name: "_Tint" was set as a colour, so it is no float.
    EXPECT_FALSE(material->HasFloat("_Tint"));

    // A copy carries everything and is independent.
    const Ref<Material> copy = Material::Copy(material);
    EXPECT_EQ(copy->name(), "Glass");
    EXPECT_TRUE(copy->enableInstancing());
    EXPECT_EQ(copy->GetColor("_Tint"), Colour(0.1f, 0.2f, 0.3f, 0.4f));
    // The texture is not duplicated; the copy refers to the same one as its source.
    EXPECT_EQ(copy->mainTexture(), texture);
    copy->SetFloat("_Alpha", 1.0f);
    EXPECT_EQ(material->GetFloat("_Alpha"), 0.25f);
}

TEST(Material, AuthoredMaterialLoadsFromItsDataFile) {
    TestEngine engine;
    // The root folder must be set before the load, because the material path is relative to it.
    Resources::Initialise(TestSupport::TestData() / "engine");
    const Ref<Material> material = Resources::Load<Material>("Materials/Greyscale");
    // A fatal check, so that an empty Ref is not dereferenced below.
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shaderName(), "UI/Greyscale");
    EXPECT_TRUE(material->enableInstancing());
    EXPECT_EQ(material->GetFloat("_Amount"), 0.75f);
    EXPECT_EQ(material->color(), Colour(1.0f, 0.5f, 0.25f, 1.0f));
    ASSERT_TRUE(material->mainTexture());
    EXPECT_EQ(material->mainTexture()->width, 16);
}

TEST(Material, RendererHandsOutOneInstancePerSlotAndDestroysThem) {
    TestEngine engine;
    const Ref<Material> shared = Material::Create("Paint");
    shared->SetColor(Colour::blue());
    const Ref<SceneObject> object = SceneObject::Create("Plane");
    const Ref<MeshRenderer> first = object->AddComponent<MeshRenderer>();
    const Ref<MeshRenderer> second = SceneObject::Create("Other")->AddComponent<MeshRenderer>();
    // The same material fills two slots, so the checks below can show that both are replaced by
    // instances.
    first->SetSharedMaterials({shared, shared});
    second->SetSharedMaterial(shared);
    EXPECT_EQ(first->lightmapIndex(), -1);
    EXPECT_EQ(first->lightmapScaleOffset(), Vector4(1.0f, 1.0f, 0.0f, 0.0f));

    // The first call to material() puts a copy into slot 0. Later calls return that copy, and
    // sharedMaterial() gives it too, no longer the original.
    const Ref<Material> instance = first->material();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name(), "Paint (Instance)");
    EXPECT_EQ(first->material(), instance);
    EXPECT_EQ(first->sharedMaterial(), instance);
    instance->SetColor(Colour::green());
    EXPECT_EQ(shared->color(), Colour::blue());
    EXPECT_EQ(second->sharedMaterial(), shared);
    // The instance already made for slot 0 is kept, while slot 1 now gets one in place of the
    // shared material.
    const std::vector<Ref<Material>> all = first->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], instance);
    EXPECT_NE(all[1], shared);

    // An assigned material is used as it is.
    const Ref<Material> assigned = Material::Create("Assigned");
    second->SetMaterial(assigned);
    EXPECT_EQ(second->sharedMaterial(), assigned);

    Object::Destroy(object);
    // The step completes the destruction. A Ref tests false once its object is destroyed, even
    // though these variables still hold it. The instances go with their renderer, while the
    // material they were copied from stays.
    Application::Step(0.1);
    EXPECT_FALSE(instance);
    EXPECT_FALSE(all[1]);
    EXPECT_TRUE(shared);
    EXPECT_TRUE(assigned);
}

} // namespace
