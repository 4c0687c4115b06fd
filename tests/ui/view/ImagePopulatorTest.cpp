// The image populators: the image view following its node at once (own image preferred, defaults
// from the authored base look), raw image and outline, the flip-book clock and the indexed sprite.

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/RawImage.h"
#include "engine/ui/sprites/Sprite.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeImageSequence.h"
#include "ui/data/UiDataStorageNodeOutline.h"
#include "ui/data/UiDataStorageNodeRawImage.h"
#include "ui/view/UiImagePopulator.h"
#include "ui/view/UiImageSequencePopulator.h"
#include "ui/view/UiManualImageSequencePopulator.h"
#include "ui/view/UiOutlinePopulator.h"
#include "ui/view/UiPhasePopulatorImage.h"
#include "ui/view/UiRawImagePopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Colour;
using Engine::Ref;
using Engine::UI::Sprite;
using namespace Kestrune::Ui;
using Sprites = std::vector<Ref<Sprite>>;

// Drives the views through the same steps: wire components and a data node on an inactive object,
// activate it, step a frame, then assign or unset node values and compare what the component
// shows. A view takes its component's authored look as the default at set-up, so that look has to
// be in place before activation. The image view answers an assignment at once; the tests of the
// other views step a frame before they compare.
class ImagePopulatorTest : public ::testing::Test {
protected:
    // Each call makes another sprite on the shared texture, so the tests tell sprites apart by
    // reference and not by what they picture.
    Ref<Sprite> MakeSprite() { return Sprite::Create(texture, Engine::Rect(0, 0, 8, 8), Engine::Vector2(0.5f, 0.5f)); }

    /// An inactive object to author on; Start() activates it and runs the first frame.
    Ref<Engine::SceneObject> Object() {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Picture");
        // Keeps set-up from running while the test is still adding components and filling in
        // references.
        object->SetActive(false);
        return object;
    }
    // Activation comes before the frame, so set-up and a first refresh are behind us when the
    // caller starts checking.
    static void Start(const Ref<Engine::SceneObject>& object) {
        object->SetActive(true);
        Frame();
    }
    static void Frame() { Engine::Application::Step(0.02); }

    // Members are built from top to bottom and destroyed in reverse: the registry is in place
    // before the engine starts and outlives it, and the texture is created once both exist.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<Engine::Texture> texture = Engine::Texture::Create("Atlas", 8, 8);
    // The three colour channels differ, so a swapped or dropped channel would fail a comparison.
    const Colour authored{0.2f, 0.4f, 0.6f, 1.0f};
};

// The node starts with nothing assigned, so the first checks see only the defaults taken at
// set-up. Values are then assigned, hidden and unset in turn, and the unset ones must fall back to
// those defaults and not to the last value assigned.
TEST_F(ImagePopulatorTest, TheOwnImageShowsTheAuthoredBaseLookUntilAssignedAndFollowsEveryChange) {
    const Ref<Engine::SceneObject> object = Object();
    const Ref<Sprite> authoredSprite = MakeSprite();
    const Ref<KestruneImage> own = object->AddComponent<KestruneImage>();
    own->SetSprite(authoredSprite);
    own->SetColor(authored);
    own->SetAlphaFactor(0.5f);                           // must not be captured into the default
    own->SetOverrideColour(Colour(1.0f, 0.0f, 0.0f, 1.0f)); // nor the override
    own->SetFillAmount(0.75f);
    const Ref<Engine::UI::Image> engineImage = object->AddComponent<Engine::UI::Image>();
    const Ref<UiImagePopulator> populator = object->AddComponent<UiImagePopulator>();
    const Ref<UiDataStorageNodeImage> node = Engine::DataObject::CreateInstance<UiDataStorageNodeImage>();
    populator->image = engineImage;
    populator->kestruneImage = own;
    populator->imageData = node;
    Start(object);

    // Lifted only after set-up has run: had the view captured the look with the override on, the
    // base colour below would be red instead of the authored one.
    own->SetOverrideColour(std::nullopt);
    EXPECT_EQ(own->sprite(), authoredSprite);
    EXPECT_EQ(own->baseColour(), authored);
    // The alpha factor is no part of what the view writes, so it keeps its 0.5 through set-up.
    EXPECT_FLOAT_EQ(own->alphaFactor(), 0.5f);
    EXPECT_FLOAT_EQ(own->fillAmount(), 0.75f);
    EXPECT_TRUE(own->enabled());

    // Observer mode: every assignment shows at once, without a frame.
    const Ref<Sprite> assigned = MakeSprite();
    const Ref<Engine::Material> material = Engine::DataObject::CreateInstance<Engine::Material>();
    node->sprite.SetValue(assigned);
    node->colour.SetValue(Colour(0.0f, 1.0f, 0.0f, 1.0f));
    node->material.SetValue(material);
    node->fillAmount.SetValue(0.25f);
    EXPECT_EQ(own->sprite(), assigned);
    EXPECT_EQ(own->baseColour(), Colour(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(own->baseMaterial(), material);
    EXPECT_FLOAT_EQ(own->fillAmount(), 0.25f);

    // Disabled hides the image but keeps its look updated.
    node->disabled.SetValue(true);
    node->colour.SetValue(Colour(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(own->baseColour(), Colour(0.0f, 0.0f, 1.0f, 1.0f));

    // Unset values return to the authored look.
    node->disabled.Unset();
    // The defaults were taken before the node wrote over the image, which is why green and blue
    // leave no trace here.
    node->colour.Unset();
    node->sprite.Unset();
    EXPECT_TRUE(own->enabled());
    EXPECT_EQ(own->baseColour(), authored);
    EXPECT_EQ(own->sprite(), authoredSprite);

    // With both images set only the own one is written.
    EXPECT_EQ(engineImage->sprite(), nullptr);
    EXPECT_FLOAT_EQ(engineImage->fillAmount(), 1.0f);
    // Destroys the view straight away, so its observers must be gone before the assignment that
    // follows. That assignment has no expectation of its own: it would only go wrong if the node
    // still called into the destroyed view.
    Engine::Object::DestroyImmediate(object);
    node->colour.SetValue(authored); // no observer left behind
}

// Two views share one node. The first has just the engine image and falls back to it; the second
// has no image at all and must fail without disturbing the first.
TEST_F(ImagePopulatorTest, TheEngineImageIsUsedWithoutTheOwnOneAndASetUpWithoutImageFails) {
    const Ref<Engine::SceneObject> object = Object();
    const Ref<Engine::UI::Image> engineImage = object->AddComponent<Engine::UI::Image>();
    engineImage->SetColor(authored);
    const Ref<UiImagePopulator> populator = object->AddComponent<UiImagePopulator>();
    const Ref<UiDataStorageNodeImage> node = Engine::DataObject::CreateInstance<UiDataStorageNodeImage>();
    populator->image = engineImage;
    populator->imageData = node;
    const Ref<Engine::SceneObject> bare = Object();
    const Ref<UiImagePopulator> unbound = bare->AddComponent<UiImagePopulator>();
    // The node is given, which leaves the missing image as the only reason for set-up to fail.
    unbound->imageData = node;
    Start(object);
    Start(bare);

    // A failed set-up also switches the component off, so both states are checked.
    EXPECT_FALSE(unbound->enabled());
    EXPECT_FALSE(unbound->WasSetup());
    EXPECT_EQ(engineImage->color(), authored);
    const Ref<Sprite> assigned = MakeSprite();
    node->sprite.SetValue(assigned);
    node->disabled.SetValue(true);
    EXPECT_EQ(engineImage->sprite(), assigned);
    EXPECT_FALSE(engineImage->enabled());
    // The colour was never assigned on the node, so the sprite and visibility changes must leave
    // it alone.
    EXPECT_EQ(engineImage->color(), authored);
}

// Both views sit on one object and are refreshed by the same frames, each with its own node. The
// first checks run with nothing assigned, when each component must still show what was authored on
// it.
TEST_F(ImagePopulatorTest, RawImageAndOutlineShowTheirNodeEachFrameAndTheirOwnValueUnassigned) {
    const Ref<Engine::SceneObject> object = Object();
    const Ref<Engine::UI::RawImage> raw = object->AddComponent<Engine::UI::RawImage>();
    raw->SetTexture(texture);
    const Ref<Engine::UI::Outline> outline = object->AddComponent<Engine::UI::Outline>();
    outline->SetEffectColor(authored);
    const Ref<UiRawImagePopulator> rawPopulator = object->AddComponent<UiRawImagePopulator>();
    const Ref<UiOutlinePopulator> outlinePopulator = object->AddComponent<UiOutlinePopulator>();
    const Ref<UiDataStorageNodeRawImage> rawNode = Engine::DataObject::CreateInstance<UiDataStorageNodeRawImage>();
    const Ref<UiDataStorageNodeOutline> outlineNode = Engine::DataObject::CreateInstance<UiDataStorageNodeOutline>();
    rawPopulator->rawImage = raw;
    rawPopulator->rawImageData = rawNode;
    outlinePopulator->outline = outline;
    outlinePopulator->outlineData = outlineNode;
    Start(object);
    EXPECT_EQ(raw->texture(), texture);
    EXPECT_EQ(outline->effectColor(), authored);

    const Ref<Engine::Texture> other = Engine::Texture::Create("Other", 4, 4);
    rawNode->texture.SetValue(other);
    outlineNode->colour.SetValue(Colour(1.0f, 1.0f, 0.0f, 1.0f));
    // These checks wait for a frame because the two views pick up their nodes' values when they
    // refresh.
    Frame();
    EXPECT_EQ(raw->texture(), other);
    EXPECT_EQ(outline->effectColor(), Colour(1.0f, 1.0f, 0.0f, 1.0f));
    // Only the texture is unset. The view must return to the authored texture even though it has
    // since written another one to the component.
    rawNode->texture.Unset();
    Frame();
    EXPECT_EQ(raw->texture(), texture);
}

// Checks the frame calculation alone with fixed times first, then the view against the running
// clock, and last what an empty array does.
TEST_F(ImagePopulatorTest, TheFlipBookFrameComesFromTheRealClockAndWrapsForAnySpeed) {
    struct Row {
        const char* name;
        double seconds;
        float speed;
        std::size_t count;
        std::size_t frame;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Seconds times speed is cut towards zero and wrapped into the count: 1.1 * 24 = 26.4 gives
    // 26, and 26 mod 4 = 2. Backwards, -26 wraps to 2 as well, and 0.05 * -24 = -1.2 becomes -1,
    // which wraps to 3; rounding down would give -2 and so 2. Speeds that are not finite give
    // frame 0, and a single sprite is always frame 0.
    for (const Row& row : {Row{"FourAt24After1_1", 1.1, 24.0f, 4, 2}, Row{"Start", 0.0, 24.0f, 4, 0}, Row{"Backwards", 1.1, -24.0f, 4, 2},
                           Row{"BackwardsOneFrame", 0.05, -24.0f, 4, 3}, Row{"NanSpeed", 1.1, nan, 4, 0},
                           Row{"InfiniteSpeed", 1.1, infinity, 4, 0}, Row{"OneSprite", 7.3, 24.0f, 1, 0}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UiImageSequencePopulator::FrameAt(row.seconds, row.speed, row.count), row.frame);
    }

    const Ref<Engine::SceneObject> object = Object();
    const Ref<KestruneImage> own = object->AddComponent<KestruneImage>();
    const Ref<Sprite> authoredSprite = MakeSprite();
    own->SetSprite(authoredSprite);
    const Ref<UiImageSequencePopulator> populator = object->AddComponent<UiImageSequencePopulator>();
    const Ref<UiDataStorageNodeImageSequence> node = Engine::DataObject::CreateInstance<UiDataStorageNodeImageSequence>();
    populator->kestruneImage = own;
    populator->imageSequenceData = node;
    Start(object);
    EXPECT_EQ(own->sprite(), authoredSprite); // one-sprite default array

    // Four separate sprites, so each frame number from 0 to 3 can be recognised by the sprite
    // shown.
    const Sprites sprites{MakeSprite(), MakeSprite(), MakeSprite(), MakeSprite()};
    node->spriteArray.SetValue(sprites);
    Engine::Time::SetTimeScale(0.0f); // a paused game does not stop the flip-book
    Sprites shown;
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
        // The expected frame is worked out from the clock after the step, so this holds only while
        // the view reads the same time during its refresh.
        EXPECT_EQ(own->sprite(), sprites[UiImageSequencePopulator::FrameAt(Engine::Time::realtimeSinceStartupAsDouble(), 24.0f, 4)]);
        // Records a sprite only when it differs from the previous one, so the list counts changes
        // and not steps.
        if (shown.empty() || shown.back() != own->sprite()) shown.push_back(own->sprite());
    }
    // At 24 sprites a second a step of 0.02 covers 0.48 of a sprite. From a clock at 0.04, six
    // steps give frames 0, 1, 1, 2, 2, 3, which is four entries.
    EXPECT_GT(shown.size(), 3u) << "the sequence moves on with the real clock";
    // The time scale is set through a static call, not on the fixture. The checks above do not
    // leave the test when they fail, so this reset is still reached.
    Engine::Time::SetTimeScale(1.0f);

    // An empty array keeps the sprite; colour and visibility still apply.
    const Ref<Sprite> last = own->sprite();
    // An assigned empty array is not the same as an unset one: the view keeps the last sprite
    // instead of going back to the authored one.
    node->spriteArray.SetValue(Sprites{});
    node->colour.SetValue(authored);
    node->disabled.SetValue(true);
    Frame();
    EXPECT_EQ(own->sprite(), last);
    EXPECT_EQ(own->baseColour(), authored);
    EXPECT_FALSE(own->enabled());
}

// The index comes from the node and not from the clock, and one outside the array must pick the
// nearest end instead of wrapping.
TEST_F(ImagePopulatorTest, TheIndexedSpriteIsClampedToTheArray) {
    const Ref<Engine::SceneObject> object = Object();
    const Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();
    const Ref<UiManualImageSequencePopulator> populator = object->AddComponent<UiManualImageSequencePopulator>();
    const Ref<UiDataStorageNodeImageSequence> node = Engine::DataObject::CreateInstance<UiDataStorageNodeImageSequence>();
    populator->image = image;
    populator->imageSequenceData = node;
    Start(object);

    const Sprites sprites{MakeSprite(), MakeSprite(), MakeSprite(), MakeSprite()};
    node->spriteArray.SetValue(sprites);
    struct Row {
        const char* name;
        int index;
        std::size_t shown;
    };
    // With four sprites the valid range is 0 to 3: -3 becomes 0 and 10 becomes 3. Wrapping would
    // turn 10 into 2 and fail the third row.
    for (const Row& row : {Row{"Below", -3, 0}, Row{"Inside", 2, 2}, Row{"Above", 10, 3}, Row{"Last", 3, 3}}) {
        SCOPED_TRACE(row.name);
        node->index.SetValue(row.index);
        Frame();
        EXPECT_EQ(image->sprite(), sprites[row.shown]);
    }
    // The last row left the index at 3, so seeing the first sprite again shows that an unset index
    // counts as 0.
    node->index.Unset();
    Frame();
    EXPECT_EQ(image->sprite(), sprites[0]);
}

// The view picks its state entry by the sibling position of a transform, wrapped into the list, so
// rows can alternate their look.
TEST_F(ImagePopulatorTest, APhaseImageTakesTheEntryOfItsSiblingPositionAndDefaultsOtherwise) {
    const Ref<Engine::SceneObject> parent = Engine::SceneObject::Create("Rows");
    for (int row = 0; row < 2; ++row) Engine::SceneObject::Create("Row")->transform()->SetParent(parent->transform(), false);
    const Ref<Engine::SceneObject> object = Object();
    object->transform()->SetParent(parent->transform(), false); // third child: sibling index 2
    const Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();
    const Ref<Sprite> authoredSprite = MakeSprite();
    image->SetSprite(authoredSprite);
    image->SetColor(authored);
    const Ref<UiPhasePopulatorImage> populator = object->AddComponent<UiPhasePopulatorImage>();
    const Ref<UiDataStorageNodeImage> even = Engine::DataObject::CreateInstance<UiDataStorageNodeImage>();
    const Ref<Sprite> evenSprite = MakeSprite();
    even->sprite.SetValue(evenSprite);
    populator->image = image;
    populator->phaseTransform = object->transform();
    // Two entries for three children: position 2 wraps to 2 mod 2 = 0, the entry with the even
    // node. Clamping would pick entry 1, which has no node, and show the authored sprite.
    populator->stateList.resize(2);
    populator->stateList[0].imageData = even;
    Start(object);
    EXPECT_EQ(image->sprite(), evenSprite);
    EXPECT_EQ(image->color(), authored) << "the entry's unassigned colour keeps the default";

    object->transform()->SetSiblingIndex(1); // the second entry has no node: the defaults
    Frame();
    EXPECT_EQ(image->sprite(), authoredSprite);
    // With no entries there is nothing to wrap into, so the view has to handle an empty list
    // before it works out a remainder. Position 0 would have shown the even sprite had the old
    // entries still counted.
    populator->stateList.clear();
    object->transform()->SetSiblingIndex(0);
    Frame();
    EXPECT_EQ(image->sprite(), authoredSprite);
}

} // namespace
