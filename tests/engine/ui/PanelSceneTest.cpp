/*
 * Loads a panel from data files and checks that canvas, scaler, sprite and masking settings arrive
 * in working components. The first test sets the screen size and the resource folder, fills a
 * scene from JSON and runs one Step before looking at the results. The second loads a single
 * broken sprite resource and checks what the error says. Both read the folder named by kFolder, so
 * a change to those data files can change the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/sprites/Image.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::UI::Canvas;
using Engine::UI::CanvasRenderer;
using Engine::UI::Image;

// Evaluated outside the test bodies, so TestData() has to work without a TestEngine.
const std::filesystem::path kFolder = TestSupport::TestData() / "engine" / "ui" / "panel";

TEST(PanelScene, AuthorsCanvasesScalersAndImagesWithSpriteReferences) {
    Engine::TestEngine engine;
    // The resolution is part of the expected result: the scale factor of 1.5 and the layout width
    // both follow from 1080 x 1920.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Resources::Initialise(kFolder);
    const Engine::Scene scene = Engine::SceneRegistry::CreateScene("Panel");
    Engine::DataFileReader::PopulateScene(Engine::DataFileReader::ReadFile(kFolder / "panel.scene.json", "panel.scene.json"), scene);
    Engine::Application::Step(0.02);

    const Ref<SceneObject> root = scene.GetRootSceneObjects().at(0);
    const Ref<Canvas> canvas = root->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortingOrder(), 3);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    const Ref<Image> image = root->transform()->GetChild(0)->GetComponent<Image>();
    // Stops the test here if either is empty, because the lines below dereference both.
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->rect().width(), 8.0f);
    EXPECT_EQ(image->sprite()->border().x, 2.0f);
    ASSERT_TRUE(image->sprite()->texture()->isReadable());
    EXPECT_EQ(image->sprite()->texture()->wrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_TRUE(image->canvas() == canvas);

    const Ref<CanvasRenderer> renderer = image->GetComponent<CanvasRenderer>();
    // 36 vertices are the nine quads of a sliced image, so the border was read and used.
    EXPECT_EQ(renderer->vertexCount(), 36);
    // 1080 / 1.5 = 720 wide, less 40: the window's left edge at -340 in its own space.
    EXPECT_NEAR(renderer->vertices()[0].position.x, -340.0f, 1e-3f);
    EXPECT_FLOAT_EQ(renderer->GetInheritedAlpha(), 0.5f);
    EXPECT_TRUE(renderer->texture() == image->sprite()->texture());
    EXPECT_TRUE(renderer->hasRectClipping());
}

TEST(PanelScene, AMissingSpriteFailsTheLoadNamingTheFile) {
    Engine::TestEngine engine;
    Engine::Resources::Initialise(kFolder);
    try {
        // The resource file itself exists; what is absent is the sprite it refers to in its sheet.
        // The message therefore has to name both the resource file and the sheet.
        Engine::Resources::Load<Engine::UI::Sprite>("ui/missing");
        ADD_FAILURE() << "no error";
    } catch (const Engine::DataFileException& e) {
        const std::string message = e.what();
        // Searches for parts of the message, so text around them may change without failing the
        // test.
        EXPECT_NE(message.find("missing.json"), std::string::npos) << message;
        EXPECT_NE(message.find("The sprite sheet \"sheets/main.sheet.json\" has no sprite \"nowhere\"."), std::string::npos) << message;
    }
}

} // namespace
