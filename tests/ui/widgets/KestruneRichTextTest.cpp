// The framework rich text: its material override, mirroring another text, and the preferred height
// at another width.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/KestruneRichText.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Kestrune::Ui::KestruneRichText;

// Checks a rich text's material override, its mirroring of another text and its height queries, on
// texts placed under one canvas. Make and MakeInactive differ only in who activates the object,
// which matters when a field has to be set before the text is first enabled. Materials reach the
// canvas renderer when ForceUpdateCanvases runs, so the material test forces an update before it
// reads the renderer. The texts need no extra component types registered.
void AddNoTypes(Engine::Registry&) {}

class KestruneRichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }

    /// A text `width` x 400 on an object that stays inactive until the caller activates it.
    Ref<KestruneRichText> MakeInactive(const std::string& name, float width = 600.0f) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        // Switched off before the text component is added, so that the component is first enabled
        // by the caller's SetActive(true), after its fields are set.
        object->SetActive(false);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetSizeDelta(Vector2(width, 400.0f));
        return object->AddComponent<KestruneRichText>();
    }
    Ref<KestruneRichText> Make(const std::string& name, float width = 600.0f) {
        const Ref<KestruneRichText> text = MakeInactive(name, width);
        text->sceneObject()->SetActive(true);
        return text;
    }

    // Comes before `engine` so that the registry scope is in place first and is taken down last.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<AddNoTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
};

TEST_F(KestruneRichTextTest, OverrideMaterialReplacesTheFontMaterialUntilCleared) {
    const Ref<KestruneRichText> text = Make("Label");
    text->SetText("Buy");
    Engine::UI::Canvas::ForceUpdateCanvases();
    const Ref<Engine::Material> original = text->OriginalMaterial();
    // Stops here on a null material, since the comparisons below would otherwise hold between two
    // empty references.
    ASSERT_TRUE(original);
    EXPECT_EQ(text->canvasRenderer()->material(), original);

    const Ref<Engine::Material> disabled = Engine::Material::Create("Disabled");
    text->SetOverrideMaterial(disabled);
    EXPECT_TRUE(text->materialDirty());
    Engine::UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(text->canvasRenderer()->material(), disabled);
    // The override changes what the renderer draws with, while the font's own material stays
    // available for going back to.
    EXPECT_EQ(text->OriginalMaterial(), original);

    // The same material again marks nothing.
    text->SetOverrideMaterial(disabled);
    // The forced update has cleared the earlier mark, so a true here could only come from the
    // repeated call.
    EXPECT_FALSE(text->materialDirty());

    text->SetOverrideMaterial({});
    Engine::UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(text->canvasRenderer()->material(), original);
}

TEST_F(KestruneRichTextTest, AMirrorFollowsItsSourceUntilDestroyed) {
    const Ref<KestruneRichText> source = Make("Source");
    source->SetText("Hello");
    int dirtyMarks = 0;
    source->OnLayoutDirty += [&] { ++dirtyMarks; };

    const Ref<KestruneRichText> mirror = MakeInactive("Mirror");
    // Set while the object is inactive, so the mirror already knows its source when it is enabled
    // and shows "Hello" without a frame being run.
    mirror->mirrorText = source;
    mirror->sceneObject()->SetActive(true);
    EXPECT_EQ(mirror->text(), "Hello");

    source->SetText("Hello, world");
    EXPECT_GT(dirtyMarks, 0);
    EXPECT_EQ(mirror->text(), "Hello, world");

    Engine::Object::Destroy(mirror->sceneObject());
    // Destroy() is completed by the step, after which the mirror's listener must be gone from the
    // source.
    Engine::Application::Step(0.02);
    EXPECT_EQ(source->OnLayoutDirty.Count(), 1u) << "only the test's own listener is left";
    // Changing the source once more shows that it still works with its mirror destroyed.
    source->SetText("Bye");
    EXPECT_EQ(source->text(), "Bye");
}

TEST_F(KestruneRichTextTest, PreferredHeightAtAnotherWidthLeavesTheOwnLayoutAlone) {
    const std::string paragraph = "The departure board shows every flight that leaves the airport today, with its gate and time.";
    const Ref<KestruneRichText> text = Make("Paragraph", 600.0f);
    text->SetText(paragraph);
    // Margins other than zero make the test tell whether the width given to GetPreferredHeight is
    // that of the whole box, as in the reference, or of the text alone.
    text->SetMargin(Engine::Vector4(10, 0, 10, 0));
    const float ownHeight = text->preferredHeight();

    // The same paragraph laid out in a 200-wide box, margins included.
    const Ref<KestruneRichText> reference = Make("Reference", 200.0f);
    reference->SetText(paragraph);
    reference->SetMargin(Engine::Vector4(10, 0, 10, 0));
    const float narrowHeight = reference->preferredHeight();
    // If both widths gave the same height, the checks below would pass even for a query that
    // ignored its argument.
    ASSERT_GT(narrowHeight, ownHeight) << "the narrow box wraps into more lines";

    EXPECT_FLOAT_EQ(text->GetPreferredHeight(200.0f), narrowHeight);
    // Asked again after the query, the text must still answer for its own 600-wide box, so nothing
    // of the 200-wide layout may stay behind.
    EXPECT_FLOAT_EQ(text->preferredHeight(), ownHeight);
}

} // namespace
