// The material and 3D views: a UI graphic's private material copy taking its node's assigned colours
// and floats (elements sharing one material asset stay apart, unassigned entries keep the authored
// values, the graphic gets its material back at shutdown), a mesh renderer's own material taking
// its node's shader colours (an unassigned one keeps the colour of set-up), and a 3D text mesh
// showing its localised, formatted node text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationString.h"
#include "support/RecordingLogHandler.h"
#include "ui/data/UiDataStorageNodeMaterial.h"
#include "ui/data/UiDataStorageNodeMesh.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/view/UIMaterialPopulator.h"
#include "ui/view/Ui3dMeshPopulator.h"
#include "ui/view/Ui3dTextPopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Colour;
using Engine::Material;
using Engine::Ref;
using Engine::SceneObject;
using namespace Kestrune::Ui;
using Strings = std::vector<std::string>;

/// Translates a key into "en:" and the key.
class MediaPrefixConverter : public Engine::DataObject, public Kestrune::ILocalisationConverter {
    ENGINE_REFLECTED(MediaPrefixConverter, Engine::DataObject)

public:
    std::string Language() const override { return "en"; }
    std::string LanguageCode() const override { return "en-GB"; }
    // The prefix makes a translated text differ from its key, so "sign_key" only shows as
    // "en:sign_key" when the lookup really ran.
    std::string ConvertLocalisationText(const std::string& key) override { return "en:" + key; }
};

// Registers the converter on top of the shared view test types. The fixture hands this function to
// RegistryWith as a template argument, so it has to keep this signature.
void AddMaterialPopulatorTestTypes(Engine::Registry& registry) {
    ViewTesting::AddViewTestTypes(registry);
    registry.Class<MediaPrefixConverter>("Test.MediaPrefixConverter");
}

// Members are built in the order they are declared: the registry scope and the engine come first
// because the scene objects, the asset and the material after them are created while both are in
// place. Destruction runs the other way round.
class UIMaterialPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset->Initialise(manager);
        // These two values are the authored ones the tests compare with: an unassigned entry must
        // still show grey and 0.5.
        shared->SetColor("_Tint", grey);
        shared->SetFloat("_Glow", 0.5f);
    }

    /// An inactive image showing the shared material, with its material view bound to a new node.
    Ref<UIMaterialPopulator> MakeImage(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        // The object stays inactive while its references are filled in, which also lets a test
        // assign values or clear a reference before it activates the object and the view is set
        // up.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        const Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();
        // Each image made here shows the same asset, so a view that wrote to it directly would
        // change the other elements too.
        image->SetMaterial(shared);
        const Ref<UIMaterialPopulator> view = object->AddComponent<UIMaterialPopulator>();
        view->graphics = image;
        view->graphicsData = asset->Author<UiDataStorageNodeMaterial>(name);
        UiDataStorageNode::ColourShaderValue tint;
        tint.shaderName = "_Tint";
        UiDataStorageNode::FloatShaderValue glow;
        glow.shaderName = "_Glow";
        // Both entries name a shader property but carry no value yet, so they count as unassigned
        // until a test calls SetValue on index 0 of either list.
        view->graphicsData->colourShaderValue = {tint};
        view->graphicsData->floatShaderValue = {glow};
        return view;
    }
    // The length of the step plays no part in these tests; a frame is only needed so that the
    // views run their set-up and update.
    static void Frame() { Engine::Application::Step(0.1); }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&AddMaterialPopulatorTestTypes>()};
    Engine::TestEngine engine;
    Ref<UiDataTesting::TestUiManager> manager = SceneObject::Create("Ui")->AddComponent<UiDataTesting::TestUiManager>();
    Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Ref<Material> shared = Material::Create("Shared");
    const Colour grey{0.5f, 0.5f, 0.5f, 1.0f};
};

TEST_F(UIMaterialPopulatorTest, EachGraphicChangesOnlyItsOwnCopyAndGetsItsMaterialBack) {
    const Ref<UIMaterialPopulator> first = MakeImage("First");
    const Ref<UIMaterialPopulator> second = MakeImage("Second");
    // Of the four entries on the two nodes only this one is assigned. The first copy must
    // therefore turn red and keep its glow, while the second copy keeps both authored values.
    first->graphicsData->colourShaderValue[0].SetValue(Colour::red());
    first->sceneObject()->SetActive(true);
    second->sceneObject()->SetActive(true);
    // Both views are activated before the frame, so the two copies exist side by side when they
    // are compared.
    Frame();
    const Ref<Material> copy = first->Material();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, shared);
    EXPECT_NE(copy, second->Material());
    EXPECT_EQ(first->graphics->material(), copy);
    EXPECT_EQ(copy->GetColor("_Tint"), Colour::red());
    EXPECT_EQ(copy->GetFloat("_Glow"), 0.5f) << "an unassigned entry keeps the authored value";
    EXPECT_EQ(second->Material()->GetColor("_Tint"), grey) << "the other element's copy";
    EXPECT_EQ(shared->GetColor("_Tint"), grey) << "the shared asset";

    // Assigned after set-up, so this covers an update in a later frame: the second copy goes from
    // 0.5 to 2 and the first stays at 0.5.
    second->graphicsData->floatShaderValue[0].SetValue(2.0f);
    Frame();
    EXPECT_EQ(second->Material()->GetFloat("_Glow"), 2.0f);
    EXPECT_EQ(copy->GetFloat("_Glow"), 0.5f);

    // The graphic is fetched first because the view that refers to it is about to be destroyed.
    const Ref<Engine::UI::Graphic> graphic = first->graphics;
    // Shutdown runs inside this call, so the authored material is expected back before another
    // frame has passed. The copy itself is only checked after one more frame.
    Engine::Object::DestroyImmediate(first);
    EXPECT_EQ(graphic->material(), shared) << "the authored material is back";
    Frame();
    EXPECT_FALSE(copy) << "the copy is destroyed with its view";

    // A graphic without an assigned material shows the default one again afterwards.
    const Ref<UIMaterialPopulator> plain = MakeImage("Plain");
    // Takes away the shared material MakeImage assigned, so the graphic falls back to the default
    // one.
    plain->graphics->SetMaterial(nullptr);
    plain->sceneObject()->SetActive(true);
    Frame();
    const Ref<Engine::UI::Graphic> plainGraphic = plain->graphics;
    // While the view runs, even a graphic on the default material shows a copy, which keeps node
    // values out of the default that other graphics share.
    EXPECT_NE(plainGraphic->material(), Engine::UI::Graphic::defaultGraphicMaterial());
    Engine::Object::DestroyImmediate(plain);
    EXPECT_EQ(plainGraphic->material(), Engine::UI::Graphic::defaultGraphicMaterial());
    // Two other views have shut down by now, and neither may have taken the second element's copy
    // with it.
    EXPECT_EQ(second->graphics->material(), second->Material());

    TestSupport::RecordingLogHandler log;
    // Recording starts only here, so the list compared below holds just what the unbound view
    // writes. The result of Install is kept in a local until the test ends.
    const auto installed = log.Install();
    const Ref<UIMaterialPopulator> unbound = MakeImage("Unbound");
    // MakeImage has set the reference, so clearing it before activation is what makes the set-up
    // fail.
    unbound->graphics = nullptr;
    unbound->sceneObject()->SetActive(true);
    Frame();
    // The whole list is compared, so a second message, or a repeat in a later part of the frame,
    // would fail the test as well as a changed wording.
    EXPECT_EQ(log.Texts(), Strings{"Warning: UIMaterialPopulator on 'Unbound' is disabled: its set-up failed, missing reference 'graphics'"});
}

// Follows two properties of one mesh: _Color is listed twice and assigned once, _Rim is unassigned
// at first and assigned later.
TEST_F(UIMaterialPopulatorTest, AMeshKeepsItsSetUpColourForAnUnassignedEntry) {
    shared->SetColor("_Color", Colour::blue());
    shared->SetColor("_Rim", Colour::white());
    const Ref<SceneObject> object = SceneObject::Create("Gate");
    object->SetActive(false);
    const Ref<Engine::MeshRenderer> renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    const Ref<Ui3dMeshPopulator> view = object->AddComponent<Ui3dMeshPopulator>();
    view->meshRenderer = renderer;
    view->meshData = asset->Author<UiDataStorageNodeMesh>("gate");
    view->meshData->shaderColourList.resize(3);
    view->meshData->shaderColourList[0].id = "_Color";
    view->meshData->shaderColourList[1].id = "_Rim";
    view->meshData->shaderColourList[2].id = "_Color";
    // Entry 2 has the same id and no value. The red expected below shows that this unassigned
    // repeat does not put the set-up blue back over the assigned colour.
    view->meshData->shaderColourList[0].colour.SetValue(Colour::red());
    object->SetActive(true);
    Frame();
    EXPECT_EQ(view->ShaderColourValueMap().size(), 2u) << "a repeated id is one entry";
    const Ref<Material> own = renderer->material();
    EXPECT_NE(own, shared) << "the renderer's own instance";
    EXPECT_EQ(own->GetColor("_Color"), Colour::red());
    EXPECT_EQ(shared->GetColor("_Color"), Colour::blue());

    // Written behind the view's back while the _Rim entry is unassigned. The next frame must bring
    // back white, so the view remembers the colour from set-up and does not read the current one.
    own->SetColor("_Rim", Colour::green());
    Frame();
    EXPECT_EQ(own->GetColor("_Rim"), Colour::white()) << "the colour of set-up, not what changed it later";
    // The same entry now gets a value, which from the next frame on replaces the remembered white.
    view->meshData->shaderColourList[1].colour.SetValue(Colour::black());
    Frame();
    EXPECT_EQ(own->GetColor("_Rim"), Colour::black());
}

TEST_F(UIMaterialPopulatorTest, ATextMeshShowsItsLocalisedFormattedNodeText) {
    const Ref<MediaPrefixConverter> converter = Engine::DataObject::CreateInstance<MediaPrefixConverter>();
    const Ref<UiDataStorageNodeText> node = asset->Author<UiDataStorageNodeText>("sign");
    // The node's text translates through this converter, so it is handed over before the view
    // first asks for the text. The local keeps its own reference to the converter for the whole
    // test.
    node->text.Initialise(Ref<Kestrune::ILocalisationConverter>(converter.TryGet()));
    const Ref<SceneObject> object = SceneObject::Create("Sign");
    object->SetActive(false);
    const Ref<Engine::TextMesh> mesh = object->AddComponent<Engine::TextMesh>();
    // Set before activation because set-up takes the text found on the mesh as the default key,
    // used as long as the node has no text of its own.
    mesh->SetText("sign_key");
    const Ref<Ui3dTextPopulator> view = object->AddComponent<Ui3dTextPopulator>();
    view->textMesh = mesh;
    view->textData = node;
    object->SetActive(true);
    Frame();
    EXPECT_EQ(mesh->text(), "en:sign_key") << "the authored text is the default key";

    // The value is a key and not finished text, so it passes through the converter as well and
    // becomes "en:gate_key".
    node->text.SetValue(std::make_shared<Kestrune::LocalisationString>("gate_key"));
    node->prefix.SetValue("to ");
    Frame();
    // The prefix is put in front of the translated text. Were it added before the lookup, the
    // result would read "en:to gate_key".
    EXPECT_EQ(mesh->text(), "to en:gate_key");
    // The prefix is still set on the node; the flag only leaves it out, and the view picks that up
    // in the next frame without a new text value.
    node->bypassFormatting = true;
    Frame();
    EXPECT_EQ(mesh->text(), "en:gate_key") << "bypassed formatting: no prefix";
}

} // namespace
