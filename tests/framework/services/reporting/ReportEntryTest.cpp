/*
 * Checks that a report row puts what Init gives it into its icon, label and background, and hands
 * clicks to the callback of the latest Init. The fixture builds the row's scene objects and keeps
 * the icon and background, so a test can call Init on the returned entry and then read the result
 * from those objects. One entry is often initialised several times in a test, because a later Init
 * has to undo what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"
#include "engine/log/LogType.h"
#include "engine/math/Colour.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Texture.h"
#include "framework/services/reporting/ReportEntry.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Kestrune::Reporting;

/// A row with its label and icon, and a background only when asked for, wired through the row's
/// stored fields as a data file would.
class ReportEntryTest : public ::testing::Test {
protected:
    Engine::Ref<ReportEntry> Row(bool withBackground) {
        auto row = Engine::SceneObject::Create("Row");
        auto icon = Engine::SceneObject::Create("Icon");
        icon->transform()->SetParent(row->transform());
        auto label = Engine::SceneObject::Create("Label");
        label->transform()->SetParent(row->transform());
        const auto entry = row->AddComponent<ReportEntry>();
        const Engine::Type& type = entry->GetType();
        // The fields are reached by their stored names at run time, so the compiler does not check
        // these strings: they must follow a rename of the field.
        type.FindMember("m_IconImage")->Set(static_cast<Engine::Reflected*>(entry.Get()), Engine::Value::From(icon->AddComponent<ReportImage>()));
        type.FindMember("m_LabelRichText")->Set(static_cast<Engine::Reflected*>(entry.Get()), Engine::Value::From(label->AddComponent<ReportRichText>()));
        // With false, m_BGImage stays unset and background_ stays null, so those tests also run
        // Init on a row that has no background.
        if (withBackground) {
            background_ = row->AddComponent<ReportImage>();
            type.FindMember("m_BGImage")->Set(static_cast<Engine::Reflected*>(entry.Get()), Engine::Value::From(background_));
        }
        icon_ = icon;
        return entry;
    }

    Engine::TestEngine engine_;
    Engine::Ref<Engine::SceneObject> icon_;
    Engine::Ref<ReportImage> background_;
};

TEST_F(ReportEntryTest, InitWithATextureShowsAWholeTextureSpriteAndTheLabel) {
    const auto entry = Row(true);
    const auto texture = Engine::Texture::Create("icon", 64, 32);
    entry->Init(Engine::Value(std::string("texture")), texture, "Loaded", Engine::Colour(0, 0, 1, 1), nullptr);
    EXPECT_EQ(entry->Text(), "Loaded");
    // The type is held as an Engine::Value, so a string here and a LogType in the next test both
    // compare equal to what was passed in.
    EXPECT_EQ(entry->Type(), Engine::Value(std::string("texture")));
    EXPECT_EQ(background_->color, Engine::Colour(0, 0, 1, 1));
    EXPECT_TRUE(icon_->activeSelf());
    const auto sprite = icon_->GetComponent<ReportImage>()->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, texture);
    // Init has to make a sprite from the bare texture: for 64 by 32 the rectangle starts at 0, 0
    // and takes the full size, and the pivot is its middle.
    EXPECT_EQ(sprite->rect, Engine::Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pivot, Engine::Vector2(0.5f, 0.5f));
}

TEST_F(ReportEntryTest, WithoutTextureOrSpriteTheIconHidesAndALaterInitShowsItAgain) {
    const auto entry = Row(false);
    entry->Init(Engine::LogType::Warning, nullptr, 2, "First", Engine::Colour(1, 0, 0, 1), nullptr);
    EXPECT_FALSE(icon_->activeSelf());
    EXPECT_EQ(entry->SpriteIndex(), 2);
    EXPECT_EQ(entry->Type(), Engine::Value::From(Engine::LogType::Warning));
    const auto sprite = std::make_shared<ReportSprite>(Engine::Texture::Create("atlas", 8, 8), Engine::Rect(0, 0, 4, 4), Engine::Vector2(0, 0));
    // The same entry is used again while its icon is hidden, so this shows that Init switches the
    // object back on.
    entry->Init(Engine::LogType::Error, sprite, 5, "Second", Engine::Colour(1, 0, 0, 1), nullptr);
    EXPECT_TRUE(icon_->activeSelf());
    EXPECT_EQ(icon_->GetComponent<ReportImage>()->sprite, sprite);
    EXPECT_EQ(entry->Text(), "Second");
    // A null texture hides the icon as a null sprite does, even right after a sprite was shown.
    entry->Init(Engine::Value(), Engine::Ref<Engine::Texture>(), "Third", Engine::Colour(), nullptr);
    EXPECT_FALSE(icon_->activeSelf());
}

TEST_F(ReportEntryTest, ClicksReachTheCallbackOfTheLastInitOnly) {
    const auto entry = Row(false);
    entry->OnPointerClick(); // before any Init: nothing
    std::vector<std::string> clicks;
    entry->Init(Engine::LogType::Log, nullptr, 0, "Row", Engine::Colour(), [&](ReportEntry& row) { clicks.push_back("first " + row.Text()); });
    entry->OnPointerClick();
    // This must replace the first callback: if both were kept, the second click would leave three
    // records and not two.
    entry->Init(Engine::LogType::Log, nullptr, 0, "Row", Engine::Colour(), [&](ReportEntry& row) { clicks.push_back("second " + row.Text()); });
    entry->OnPointerClick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"first Row", "second Row"}));
}

TEST_F(ReportEntryTest, ARowWithoutItsLabelOrIconIsNamed) {
    const auto bare = Engine::SceneObject::Create("Bare")->AddComponent<ReportEntry>();
    // Icon and label are both missing here, and the message names the icon, so that field is
    // checked first.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { bare->Init(Engine::LogType::Log, nullptr, 0, "x", Engine::Colour(), nullptr); }, "The report entry 'Bare' has no m_IconImage.");
    // The failed Init has not kept its text "x".
    EXPECT_EQ(bare->Text(), "");
}

} // namespace
