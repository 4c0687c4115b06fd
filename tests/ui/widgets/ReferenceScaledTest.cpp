// Reference-scaled texts, layout elements and groups: sizes authored for a reference dimension are
// scaled by a reference rectangle's width or height, with the rounding of each member; an unset
// target size scales by 1 and a reference of size 0 collapses the scaled values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/scene/DataFileReader.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/TestEngine.h"
#include "ui/data/UiManagerFixture.h"
#include "ui/widgets/ScaledGridLayoutGroup.h"
#include "ui/widgets/ScaledHorizontalLayoutGroup.h"
#include "ui/widgets/ScaledKestruneLayoutGroup.h"
#include "ui/widgets/ScaledLayoutElement.h"
#include "ui/widgets/ScaledRichText.h"
#include "ui/widgets/ScaledText.h"
#include "ui/widgets/ScaledVerticalLayoutGroup.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Kestrune::Ui::ReferenceScaleMode;

// Checks how texts, a layout element and layout groups derive their sizes from a reference
// rectangle. The fixture builds a canvas with a 1620 x 900 reference beneath it, and each test
// hangs its own widgets on that canvas. Tests set the reference, mode, target size and unscaled
// values directly, then run a layout pass, ApplyScale or a canvas update, which is when texts and
// groups write their scaled values; the layout element answers scaled values straight from its
// getters. Where a test resizes the shared reference, its later expectations rest on the new size.
class ReferenceScaledTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        // The size is picked to give round scales against the targets used below: 1620 / 1080 =
        // 1.5, 1620 / 810 = 2, 900 / 600 = 1.5 and 900 / 450 = 2.
        reference = MakeRect("Reference", canvas->rectTransform(), Vector2(1620, 900));
    }

    // Leaves the anchors as created; the expected scales count on sizeDelta being the rectangle's
    // whole width and height.
    static Ref<Engine::UI::RectTransform> MakeRect(const std::string& name, const Ref<Engine::UI::RectTransform>& parent, Vector2 size) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        return rect;
    }

    // The component joins an object that is already active, sized and under the canvas, so it is
    // live before the test sets its fields.
    template <typename T>
    Ref<T> Make(const std::string& name) {
        return MakeRect(name, canvas->rectTransform(), Vector2(300, 300))->sceneObject()->template AddComponent<T>();
    }

    /// Four 100 x 50 children under a group's object.
    static void AddChildren(const Ref<Engine::UI::RectTransform>& group) {
        for (int i = 0; i < 4; ++i) {
            // The 10 x 10 rectangle differs from the preferred 100 x 50 on purpose: a step of 107
            // between neighbours can only come from the preferred width plus 7 of spacing, while
            // the starting size would give 17.
            const auto element = MakeRect("Child " + std::to_string(i), group, Vector2(10, 10))->sceneObject()->AddComponent<Engine::UI::LayoutElement>();
            element->SetPreferredWidth(100);
            element->SetPreferredHeight(50);
        }
    }

    // Positions come back in child order, so two groups with equally many children can be compared
    // entry by entry. Every child must have a RectTransform, as the reference cast throws
    // otherwise.
    static std::vector<Vector2> ChildPositions(const Ref<Engine::UI::RectTransform>& group) {
        std::vector<Vector2> positions;
        for (std::int32_t i = 0; i < group->childCount(); ++i)
            positions.push_back(dynamic_cast<Engine::UI::RectTransform&>(*group->GetChild(i)).anchoredPosition());
        return positions;
    }

    // Members are built in this order and destroyed in reverse: the registry scope is in place
    // before the engine starts, and the object references below are released before the engine
    // goes.
    Engine::Registry::Scope scope{UiManagerTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::UI::RectTransform> reference;
};

// One text serves all rows, so each row sets the reference, its size, the mode and the target
// anew. The scale is the chosen dimension over the target size: 1000 / 1080 x 40 = 37.04 becomes
// 37, and 900 / 600 x 40 = 60.
TEST_F(ReferenceScaledTest, TheScaleFollowsTheReferenceDimensionOrIsOne) {
    struct Row {
        const char* name;
        bool withReference;
        ReferenceScaleMode mode;
        // Reference dimension the font size was authored for; only a value above 0 is used as a
        // divisor.
        float targetSize;
        Vector2 referenceSize;
        std::int32_t fontSize;
    };
    // Target font size 40.
    const std::vector<Row> rows = {
        {"wider reference", true, ReferenceScaleMode::Width, 1080, Vector2(1620, 900), 60},
        {"narrower reference, fraction dropped", true, ReferenceScaleMode::Width, 1080, Vector2(1000, 900), 37},
        {"height", true, ReferenceScaleMode::Height, 600, Vector2(1000, 900), 60},
        {"unscaled", true, ReferenceScaleMode::Unscaled, 1080, Vector2(1620, 900), 40},
        {"no reference", false, ReferenceScaleMode::Width, 1080, Vector2(1620, 900), 40},
        {"target size 0 scales by 1", true, ReferenceScaleMode::Width, 0, Vector2(1620, 900), 40},
        {"negative target size scales by 1", true, ReferenceScaleMode::Width, -5, Vector2(1620, 900), 40},
        {"reference of width 0 collapses", true, ReferenceScaleMode::Width, 1080, Vector2(0, 900), 0},
    };
    const Ref<Kestrune::Ui::ScaledText> text = Make<Kestrune::Ui::ScaledText>("Scaled text");
    text->targetFontSize = 40;
    for (const Row& row : rows) {
        reference->SetSizeDelta(row.referenceSize);
        // An empty reference, not an inactive one, stands for "none"; the scale is then 1 whatever
        // the mode and target say.
        text->referenceTransform = row.withReference ? reference : Ref<Engine::UI::RectTransform>();
        text->mode = row.mode;
        text->targetSize = row.targetSize;
        text->CalculateLayoutInputHorizontal();
        EXPECT_EQ(text->fontSize(), row.fontSize) << row.name;
        // Overwrites the result of the horizontal pass, so the next check passes only if the
        // vertical pass applies the scale by itself.
        text->SetFontSize(1);
        text->CalculateLayoutInputVertical();
        EXPECT_EQ(text->fontSize(), row.fontSize) << row.name << " (vertical pass)";
    }
}

// Auto-size limits are rounded to whole numbers with ties going to the even one, while the plain
// size keeps its fraction. The exact comparisons hold because 1.5 and 37.5 have exact float
// values.
TEST_F(ReferenceScaledTest, ScaledRichTextRoundsAutoSizeLimitsToEvenAndScalesItsSizeExactly) {
    const Ref<Kestrune::Ui::ScaledRichText> text = Make<Kestrune::Ui::ScaledRichText>("Scaled rich text");
    text->referenceTransform = reference;
    text->mode = ReferenceScaleMode::Width;
    text->targetSize = 1080; // scale 1.5
    text->SetEnableAutoSizing(true);
    struct Row {
        float minimum;
        float maximum;
        float expectedMinimum;
        float expectedMaximum;
    };
    // At scale 1.5 the ties fall both ways: 25 gives 37.5 and rounds up to 38, 15 gives 22.5 and
    // rounds down to 22, 11 gives 16.5 and becomes 16. Rounding halves up would yield 23 and 17.
    for (const Row& row : std::vector<Row>{{25, 45, 38, 68}, {15, 31, 22, 46}, {10, 11, 15, 16}}) {
        text->targetFontMinimumSize = row.minimum;
        text->targetFontMaximumSize = row.maximum;
        text->ApplyScale();
        EXPECT_EQ(text->fontSizeMin(), row.expectedMinimum) << row.minimum;
        EXPECT_EQ(text->fontSizeMax(), row.expectedMaximum) << row.maximum;
    }
    text->SetEnableAutoSizing(false);
    text->targetFontSize = 25;
    text->CalculateLayoutInputHorizontal();
    EXPECT_EQ(text->fontSize(), 37.5f) << "without auto-size the size is not rounded";
    // A wrong size is planted so that the canvas update has to restore 37.5; without it the value
    // left by the layout pass would satisfy the check.
    text->SetFontSize(10);
    Engine::UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(text->fontSize(), 37.5f) << "applied again before the mesh is built";
}

TEST_F(ReferenceScaledTest, ScaledRichTextTakesUnsetTargetsFromItsAuthoredSizes) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Authored");
    // Kept inactive while the component is added and filled in, so it goes live only at
    // SetActive(true) below, with its targets settled.
    object->SetActive(false);
    object->AddComponent<Engine::UI::RectTransform>()->SetParent(canvas->rectTransform(), false);
    const Ref<Kestrune::Ui::ScaledRichText> text = object->AddComponent<Kestrune::Ui::ScaledRichText>();
    text->SetFontSize(30);
    text->SetFontSizeMin(12);
    text->SetFontSizeMax(48);
    text->targetFontMaximumSize = 60;
    // Called by hand because no loader built this object. It copies the font size and the limits
    // into targets that are still unset, here 30 and 12, and leaves the maximum of 60 alone
    // although the authored one is 48.
    text->OnAfterDeserialise();
    EXPECT_EQ(text->targetFontSize, 30.0f);
    EXPECT_EQ(text->targetFontMinimumSize, 12.0f);
    EXPECT_EQ(text->targetFontMaximumSize, 60.0f) << "a set target stays";
    object->SetActive(true);
    text->CalculateLayoutInputHorizontal();
    EXPECT_EQ(text->fontSize(), 30.0f) << "without a reference the scale is 1";
}

TEST_F(ReferenceScaledTest, ALoadedTextAuthoredBeforeItWasScaledKeepsItsSizesAsTargets) {
    // The data gives a target for the minimum size only, so the other two must be filled from
    // m_FontSize and m_FontSizeMax. The text's reference points forward to object 2, which is
    // listed later and is its own child.
    const Engine::DataDocument document = Engine::DataFileReader::Parse(R"({"objects": [
        {"id": 1, "name": "Scaled", "components": [
            {"class": "Engine.UI.RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 100}}},
            {"class": "Kestrune.Ui.ScaledRichText", "fields": {"m_FontSize": 44, "m_FontSizeMin": 20, "m_FontSizeMax": 64,
                "referenceTransform": {"ref": 2}, "mode": "Width", "targetSize": 500, "targetFontMinimumSize": 10}}]},
        {"id": 2, "name": "Reference", "parent": 1, "components": [
            {"class": "Engine.UI.RectTransform", "fields": {"sizeDelta": {"x": 1000, "y": 10}}}]}
    ]})", "scaled.scene.json");
    const Ref<Engine::SceneObject> copy = Engine::DataFileReader::InstantiateTemplate(document, canvas->sceneObject()->scene(), canvas->transform());
    // Stops the test here, since the lines below dereference the copy.
    ASSERT_TRUE(copy);
    const Ref<Kestrune::Ui::ScaledRichText> text = copy->GetComponent<Kestrune::Ui::ScaledRichText>();
    EXPECT_EQ(text->targetFontSize, 44.0f);
    EXPECT_EQ(text->targetFontMinimumSize, 10.0f) << "an authored target stays";
    EXPECT_EQ(text->targetFontMaximumSize, 64.0f);
    EXPECT_EQ(text->mode, ReferenceScaleMode::Width);
    ASSERT_TRUE(text->referenceTransform);
    // 1000 / 500 = 2, which turns the target of 44 into 88 in the pass below.
    EXPECT_EQ(text->Scale(), 2.0f);
    text->CalculateLayoutInputHorizontal();
    EXPECT_EQ(text->fontSize(), 88.0f);
}

TEST_F(ReferenceScaledTest, TheLayoutElementScalesMinimumAndPreferredSizesOnly) {
    // No layout pass is needed in this test: the getters work from the stored value and the
    // current reference on each call, so resizing the reference shows at once.
    const Ref<Kestrune::Ui::ScaledLayoutElement> element = Make<Kestrune::Ui::ScaledLayoutElement>("Element");
    element->SetMinWidth(10);
    element->SetMinHeight(20);
    element->SetPreferredWidth(30);
    element->SetPreferredHeight(40);
    element->SetFlexibleWidth(1);
    EXPECT_EQ(element->preferredHeight(), 40.0f) << "without a reference the element answers what it stores";
    element->referenceTransform = reference;
    element->mode = ReferenceScaleMode::Height;
    element->targetSize = 450; // scale 2
    EXPECT_EQ(element->minWidth(), 20.0f);
    EXPECT_EQ(element->minHeight(), 40.0f);
    EXPECT_EQ(element->preferredWidth(), 60.0f);
    EXPECT_EQ(element->preferredHeight(), 80.0f);
    EXPECT_EQ(element->flexibleWidth(), 1.0f);
    // Never set, so it still reads -1; flexible sizes are not multiplied by the scale.
    EXPECT_EQ(element->flexibleHeight(), -1.0f);
    element->SetPreferredHeight(50);
    EXPECT_EQ(element->preferredHeight(), 100.0f) << "the setter stores the unscaled value";
    // A negative size means "not set" and must bypass the scale, or it would read -2 here.
    element->SetPreferredHeight(-1);
    EXPECT_EQ(element->preferredHeight(), -1.0f) << "an unset size stays unset";
    reference->SetSizeDelta(Vector2(1620, 0));
    EXPECT_EQ(element->minWidth(), 0.0f) << "a reference of height 0 collapses the set sizes";
    EXPECT_EQ(element->preferredHeight(), -1.0f);
}

TEST_F(ReferenceScaledTest, ScaledGroupsScaleSpacingCellsAndPaddingBeforeTheirPass) {
    const Ref<Kestrune::Ui::ScaledGridLayoutGroup> grid = Make<Kestrune::Ui::ScaledGridLayoutGroup>("Grid");
    grid->referenceTransform = reference;
    grid->mode = ReferenceScaleMode::Width;
    grid->targetSize = 810; // scale 2
    grid->unscaledCellSize = Vector2(40, 30);
    grid->unscaledSpacing = Vector2(5, 6);
    grid->CalculateLayoutInputHorizontal();
    EXPECT_EQ(grid->cellSize(), Vector2(80, 60));
    EXPECT_EQ(grid->spacing(), Vector2(10, 12));
    // 405 / 810 = 0.5, so the 40 x 30 cell becomes 20 x 15. The scale is taken from the unscaled
    // fields each time, not from the 80 x 60 written by the pass before.
    reference->SetSizeDelta(Vector2(405, 900));
    grid->CalculateLayoutInputVertical();
    EXPECT_EQ(grid->cellSize(), Vector2(20, 15)) << "the vertical pass scales too";

    // Back to full width; the 405 left by the grid part would scale the column by 0.375 instead of
    // 1.5.
    reference->SetSizeDelta(Vector2(1620, 900));
    const Ref<Kestrune::Ui::ScaledVerticalLayoutGroup> column = Make<Kestrune::Ui::ScaledVerticalLayoutGroup>("Column");
    column->referenceTransform = reference;
    column->mode = ReferenceScaleMode::Width;
    column->targetSize = 1080;
    column->unscaledSpacing = 10;
    column->CalculateLayoutInputHorizontal();
    EXPECT_EQ(column->spacing(), 15.0f);

    const Ref<Kestrune::Ui::ScaledKestruneLayoutGroup> row = Make<Kestrune::Ui::ScaledKestruneLayoutGroup>("Row");
    row->referenceTransform = reference;
    // This group names its field scaleMode, unlike the mode of the other two.
    row->scaleMode = ReferenceScaleMode::Width;
    row->targetSize = 1080; // scale 1.5
    row->unscaledSpacing = 3;
    row->unscaledPadding = Engine::UI::RectOffset(5, 3, 1, 2);
    row->CalculateLayoutInputHorizontal();
    EXPECT_EQ(row->spacing(), 4.5f);
    EXPECT_EQ(row->padding(), Engine::UI::RectOffset(8, 4, 2, 3)) << "7.5 and 4.5 round to even, 1.5 to 2, 3 stays";
}

TEST_F(ReferenceScaledTest, AScaledGroupWithoutReferenceLaysOutExactlyLikeItsBase) {
    const Ref<Engine::UI::HorizontalLayoutGroup> plain = Make<Engine::UI::HorizontalLayoutGroup>("Plain");
    plain->rectTransform()->SetSizeDelta(Vector2(600, 100));
    plain->SetSpacing(7);
    // Four children and three gaps take 4 x 100 + 3 x 7 = 421 of 600. With forced expansion the
    // remaining 179 would be shared out and the step would no longer be 107.
    plain->SetChildForceExpandWidth(false);
    AddChildren(plain->rectTransform());
    const Ref<Kestrune::Ui::ScaledHorizontalLayoutGroup> scaled = Make<Kestrune::Ui::ScaledHorizontalLayoutGroup>("Scaled");
    scaled->rectTransform()->SetSizeDelta(Vector2(600, 100));
    // Set through the unscaled field, because the group writes its actual spacing from it before
    // the pass.
    scaled->unscaledSpacing = 7;
    scaled->mode = ReferenceScaleMode::Width;
    scaled->targetSize = 1080;
    scaled->SetChildForceExpandWidth(false);
    AddChildren(scaled->rectTransform());
    Engine::UI::Canvas::ForceUpdateCanvases();
    const std::vector<Vector2> expected = ChildPositions(plain->rectTransform());
    // Pins the plain group's own layout first, so that the comparison below cannot succeed on two
    // groups that were never laid out.
    EXPECT_EQ(expected[1].x - expected[0].x, 107.0f);
    EXPECT_EQ(ChildPositions(scaled->rectTransform()), expected);
}

} // namespace
