// Best fit over a font group: the group's font for a size, the font chosen as the first that does
// not fit at its own native size and the largest size that fits within the text's best-fit range,
// a rectangle without area or a text that fits at no size, refreshes on a text or rectangle change
// (and none for the same text), layout sizes at the authored font, and an empty group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextGenerator.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/FontGroup.h"
#include "ui/widgets/TextElement.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::FontAsset;
using Kestrune::Ui::FontGroup;
using Kestrune::Ui::TextElement;

void NoTextElementTestTypes(Engine::Registry&) {}

/// A font of the default face meant for a native size.
Ref<FontAsset> FontOfSize(std::int32_t size) {
    const Ref<FontAsset> font = FontAsset::Create("Sans" + std::to_string(size), "DejaVuSans.ttf");
    font->fontSize = size;
    return font;
}

class TextElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        canvas = SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        Engine::UI::Canvas::ForceUpdateCanvases();
        group = Engine::DataObject::CreateInstance<FontGroup>();
        group->fontsBySize = {font16, font32, font64};
    }

    /// A one-word text authored at size 20 with best-fit range 10 to 60 in a rectangle 400 wide.
    Ref<TextElement> Make(float height, const std::string& text = "Fit", bool withGroup = true) {
        const Ref<SceneObject> object = SceneObject::Create("Label");
        object->SetActive(false);
        rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetSizeDelta(Vector2(400.0f, height));
        const Ref<TextElement> element = object->AddComponent<TextElement>();
        element->SetFontSize(20);
        element->SetResizeTextMinSize(10);
        element->SetResizeTextMaxSize(60);
        if (withGroup) element->bestFitFontGroup = group;
        element->SetText(text);
        object->SetActive(true);
        return element;
    }

    /// The height of one line at a size, and a little.
    static float LineOf(std::int32_t size) { return FontAsset::Default()->lineHeight(static_cast<float>(size)) + 0.01f; }

    /// The engine's own best fit of the element's text with a font: the largest size in 10..60.
    static std::int32_t EngineBestFit(const Ref<TextElement>& element, const Ref<FontAsset>& font) {
        Engine::UI::TextGenerationSettings settings = element->GetGenerationSettings(element->GetPixelAdjustedRect().size());
        settings.font = font;
        settings.resizeTextForBestFit = true;
        settings.resizeTextMinSize = 10;
        settings.resizeTextMaxSize = 60;
        Engine::UI::TextGenerator generator;
        EXPECT_TRUE(generator.Populate(element->text(), settings));
        return generator.fontSizeUsedForBestFit();
    }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoTextElementTestTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::UI::RectTransform> rect;
    Ref<FontAsset> font16 = FontOfSize(16);
    Ref<FontAsset> font32 = FontOfSize(32);
    Ref<FontAsset> font64 = FontOfSize(64);
    Ref<FontGroup> group;
};

TEST_F(TextElementTest, TheGroupAnswersTheSmallestFontLargeEnoughForASize) {
    const struct {
        std::int32_t size;
        const Ref<FontAsset>* font;
    } rows[] = {{1, &font16}, {16, &font16}, {17, &font32}, {32, &font32}, {33, &font64}, {64, &font64}, {200, &font64}};
    for (const auto& row : rows) EXPECT_EQ(group->GetBestFontForSize(row.size), *row.font) << row.size;
    EXPECT_EQ(group->smallestFont(), font16);
    EXPECT_EQ(group->largestFont(), font64);

    const Ref<FontGroup> empty = Engine::DataObject::CreateInstance<FontGroup>();
    EXPECT_FALSE(empty->GetBestFontForSize(20));
    EXPECT_FALSE(empty->smallestFont());
    EXPECT_FALSE(empty->largestFont());
}

struct FitRow {
    const char* name;
    /// The rectangle's height: one line of this size (0: no height; -1: half a unit).
    std::int32_t lineOfSize;
    std::int32_t minSize;
    std::int32_t expectedFontSize;
    std::int32_t expectedSize;
};

const FitRow kFitRows[] = {
    // 16 and 32 fit at their own sizes, 64 does not: 64 is drawn at the largest size that fits.
    {"FitsUpToForty", 40, 10, 64, 40},
    // Every font fits at its own size: the largest, searched within 10..60.
    {"FitsEvenAtSixtyFour", 100, 10, 64, 60},
    // No area: the size stays and the group's font for it is taken.
    {"ZeroHeight", 0, 10, 32, 20},
    // Fits at no size of the range: the size stays with the group's font for it.
    {"FitsAtNoSize", -1, 1, 32, 20},
};

class TextElementFit : public TextElementTest, public ::testing::WithParamInterface<FitRow> {};

TEST_P(TextElementFit, ChoosesTheFontAndTheLargestSizeThatFits) {
    const FitRow& row = GetParam();
    const float height = row.lineOfSize > 0 ? LineOf(row.lineOfSize) : (row.lineOfSize == 0 ? 0.0f : 0.5f);
    const Ref<SceneObject> object = SceneObject::Create("Label");
    object->SetActive(false);
    rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetParent(canvas->rectTransform(), false);
    rect->SetSizeDelta(Vector2(400.0f, height));
    const Ref<TextElement> element = object->AddComponent<TextElement>();
    element->SetFontSize(20);
    element->SetResizeTextMinSize(row.minSize);
    element->SetResizeTextMaxSize(60);
    element->bestFitFontGroup = group;
    element->SetText("Fit");
    object->SetActive(true);

    EXPECT_EQ(element->font()->fontSize, row.expectedFontSize);
    EXPECT_EQ(element->fontSize(), row.expectedSize);
    EXPECT_EQ(element->initialFont(), FontAsset::Default()) << "the authored font is captured";
    EXPECT_EQ(element->initialFontSize(), 20);
    if (row.lineOfSize > 0) {
        EXPECT_EQ(element->fontSize(), EngineBestFit(element, element->font())) << "the engine's own search agrees";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TextElementFit, ::testing::ValuesIn(kFitRows), TestSupport::RowName{});

TEST_F(TextElementTest, ATextOrRectangleChangeRefitsAndTheSameTextDoesNothing) {
    const Ref<TextElement> element = Make(LineOf(40));
    ASSERT_EQ(element->fontSize(), 40);
    const Engine::UI::TextGenerator* generator = element->cachedTextGeneratorForBestFit();
    ASSERT_NE(generator, nullptr);

    const std::uint64_t layouts = generator->layoutCount();
    element->SetText("Fit");
    EXPECT_EQ(generator->layoutCount(), layouts) << "the same text again does no layout work";

    rect->SetSizeDelta(Vector2(400.0f, 500.0f));
    EXPECT_EQ(element->fontSize(), 60) << "the taller rectangle refits";

    // Many words wrap over several lines of the 400 x 500 rectangle: a smaller size.
    const std::string paragraph = "Many words that wrap over several lines and have to shrink until every word is visible in the box";
    element->SetText(paragraph);
    EXPECT_EQ(element->text(), paragraph);
    EXPECT_LT(element->fontSize(), 60);
    EXPECT_GE(element->fontSize(), 10);
    EXPECT_EQ(element->fontSize(), EngineBestFit(element, element->font()));
    EXPECT_EQ(element->font(), font64) << "the paragraph does not fit at 16 either";
}

TEST_F(TextElementTest, LayoutSeesTheAuthoredFontAndSize) {
    const Ref<TextElement> element = Make(LineOf(40), "Wide enough words");
    ASSERT_EQ(element->fontSize(), 40);
    const Ref<Engine::UI::Text> authored = SceneObject::Create("Authored")->AddComponent<Engine::UI::Text>();
    authored->SetFontSize(20);
    authored->SetText("Wide enough words");
    EXPECT_EQ(element->preferredWidth(), authored->preferredWidth());
    EXPECT_EQ(element->fontSize(), 40) << "the drawn size is back after the query";
    authored->SetFontSize(40);
    EXPECT_LT(element->preferredWidth(), authored->preferredWidth());
}

TEST_F(TextElementTest, AnEmptyGroupOrNoGroupKeepsTheFontAndSize) {
    group->fontsBySize.clear();
    for (const float height : {LineOf(40), 0.0f}) {
        const Ref<TextElement> element = Make(height);
        EXPECT_FALSE(element->font()) << height;
        EXPECT_EQ(element->fontSize(), 20);
        element->SetText("Other");
        EXPECT_FALSE(element->font());
        EXPECT_EQ(element->text(), "Other");
    }
    const Ref<TextElement> plain = Make(LineOf(40), "Fit", false);
    EXPECT_EQ(plain->fontSize(), 20);
    EXPECT_EQ(plain->cachedTextGeneratorForBestFit(), nullptr);
}

} // namespace
