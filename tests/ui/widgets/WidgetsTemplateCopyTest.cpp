// The widgets' authored fields survive an object template: written by the data-file writer and
// instantiated again, with references inside the template remapped to the copy. (The objects carry
// plain transforms: the writer numbers components as if the first were the transform.)

#include <gtest/gtest.h>

#include <optional>

#include "engine/object/SceneObject.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/DataFileWriter.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/KestruneRichText.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewLocator.h"
#include "ui/widgets/ScrollViewSelector.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Kestrune::Ui;

// Adds nothing on purpose: RegistryWith takes a function as its template argument, and these tests
// need no types of their own.
void AddNoTypes(Engine::Registry&) {}

class WidgetsTemplateCopyTest : public ::testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse, so the registry scope is in
    // place before the engine starts and outlasts it.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<AddNoTypes>()};
    Engine::TestEngine engine;
};

// Builds one panel with three children, writes it to a document, instantiates that document in the
// same scene, and compares the copy with the values set on the source.
TEST_F(WidgetsTemplateCopyTest, AuthoredFieldsAndInnerReferencesAreCopied) {
    const Ref<SceneObject> root = SceneObject::Create("Panel");
    const Ref<KestruneImage> image = root->AddComponent<KestruneImage>();
    // Set through the override setter but read back from the copy through color(), so the check
    // covers the colour the image ends up with.
    image->SetOverrideColour(Engine::Colour(0.25f, 0.5f, 0.75f, 1.0f));
    image->SetType(KestruneImage::Type::Filled);
    image->SetFillMethod(KestruneImage::FillMethod::Radial180);
    image->SetFillAmount(0.5f);

    const Ref<SceneObject> label = SceneObject::Create("Label");
    // The order of parenting fixes the child indices used on the copy below: label 0, copy label
    // 1, list 2.
    label->transform()->SetParent(root->transform(), false);
    const Ref<KestruneRichText> text = label->AddComponent<KestruneRichText>();
    text->SetText("Gate 4");
    const Ref<SceneObject> copyLabel = SceneObject::Create("Copy label");
    copyLabel->transform()->SetParent(root->transform(), false);
    const Ref<KestruneRichText> mirror = copyLabel->AddComponent<KestruneRichText>();
    // A reference to a component on a sibling object, which the copy has to redirect to its own
    // label. The mirror gets no text of its own.
    mirror->mirrorText = text;

    const Ref<SceneObject> list = SceneObject::Create("List");
    list->transform()->SetParent(root->transform(), false);
    const Ref<ScrollRect> scroll = list->AddComponent<ScrollRect>();
    scroll->adaptiveMode = ScrollRect::AdaptiveMode::BottomCentre;
    const Ref<ScrollViewLocator> locator = list->AddComponent<ScrollViewLocator>();
    locator->locatorId = "gate-4";
    locator->overridePivot = true;
    const Ref<ScrollViewSelector> selector = list->AddComponent<ScrollViewSelector>();
    selector->scrollRect = scroll;
    // A reference held inside a list must be remapped just like the single scrollRect reference
    // above it.
    selector->locatorList = {locator};
    selector->smoothing = 0.2f;

    // The same externals object is filled by the writer and handed to the reader, so both sides
    // agree on references that leave the template.
    Engine::ExternalObjects externals;
    const Engine::DataDocument document = Engine::DataFileWriter::WriteHierarchy(*root, externals);
    const Ref<SceneObject> copy = Engine::DataFileReader::InstantiateTemplate(document, root->scene(), {}, &externals);
    ASSERT_TRUE(copy);

    const Ref<KestruneImage> copiedImage = copy->GetComponent<KestruneImage>();
    EXPECT_EQ(copiedImage->color(), Engine::Colour(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(copiedImage->fillMethod(), KestruneImage::FillMethod::Radial180);
    EXPECT_EQ(copiedImage->fillAmount(), 0.5f);

    const Ref<KestruneRichText> copiedMirror = copy->transform()->GetChild(1)->sceneObject()->GetComponent<KestruneRichText>();
    const Ref<KestruneRichText> copiedText = copy->transform()->GetChild(0)->sceneObject()->GetComponent<KestruneRichText>();
    // Comparing with the copied label's component is what proves the remapping: a reference still
    // pointing at the source label would show the same text but fail here.
    EXPECT_EQ(copiedMirror->mirrorText, copiedText);
    // "Gate 4" was set only on the first label, so the mirror can show it only by following its
    // reference.
    EXPECT_EQ(copiedMirror->text(), "Gate 4");

    const Ref<SceneObject> copiedList = copy->transform()->GetChild(2)->sceneObject();
    const Ref<ScrollViewSelector> copiedSelector = copiedList->GetComponent<ScrollViewSelector>();
    EXPECT_EQ(copiedSelector->scrollRect, copiedList->GetComponent<ScrollRect>());
    // An assertion that stops the test, because the lines below index the first entry.
    ASSERT_EQ(copiedSelector->locatorList.size(), 1u);
    EXPECT_EQ(copiedSelector->locatorList[0], copiedList->GetComponent<ScrollViewLocator>());
    EXPECT_EQ(copiedSelector->locatorList[0]->Id(), "gate-4");
    EXPECT_TRUE(copiedSelector->locatorList[0]->overridePivot);
    EXPECT_EQ(copiedSelector->smoothing, 0.2f);
    EXPECT_EQ(copiedList->GetComponent<ScrollRect>()->adaptiveMode, ScrollRect::AdaptiveMode::BottomCentre);
}

} // namespace
