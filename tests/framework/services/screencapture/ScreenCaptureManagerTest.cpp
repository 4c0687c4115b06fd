// The screen capture manager with the real file manager (pool threads) and the engine's frame
// image: the captured PNGs are decoded again, and the pattern's blue channel says which frame
// each one captured.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/ImageConversion.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/screencapture/ScreenCaptureManager.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::ScreenCaptureManager;
using Kestrune::SystemPath;
using Strings = std::vector<std::string>;

// Gets the manager through AcquireManager during initialisation and keeps it where the fixture can
// read it. The base class's OnInitialise runs before the manager is acquired.
class CaptureTestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(CaptureTestInitialiser, Kestrune::Initialiser)

public:
    Engine::Ref<ScreenCaptureManager> captureManager;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        captureManager = AcquireManager<ScreenCaptureManager>();
    }
};

/// Runs an action once, in its first frame step.
class OneFrameAction : public Engine::Behaviour {
    ENGINE_COMPONENT(OneFrameAction, Engine::Behaviour)

public:
    std::function<void()> action;

protected:
    void FrameStep() override {
        // The exchange empties the member before the old action is called, so a later frame finds
        // nothing to run, even if the action throws.
        if (action) std::exchange(action, nullptr)();
    }
};

Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    // The comma expression turns the void call into a value for a static, so the classes are
    // registered once, however many tests ask for the registry.
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<CaptureTestInitialiser>("Test.CaptureTestInitialiser");
        r.Class<OneFrameAction>("Test.OneFrameAction");
    }), true);
    // Marks the flag as used, since nothing reads it and the compiler could warn.
    static_cast<void>(ready);
    return registry;
}

class ScreenCaptureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data path has to be set before the manager starts in Frame() below, because the
        // manager makes its screenshot folder under this path.
        Engine::ApplicationFolders::SetPersistentDataPath(folder_.Path().string());
        // CapturedFrame has the same 6 by 4 built in, so the two must change together.
        Engine::Screen::SetResolution(6, 4);
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<CaptureTestInitialiser>();
        // Gives the initialiser a step, so that captureManager is set when it is read on the next
        // line.
        Frame();
        manager = initialiser->captureManager;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null manager.
        ASSERT_TRUE(manager);
    }
    // The condition below is never true, so StepUntil runs all of its 20 frames and gives the
    // worker threads time between them.
    void TearDown() override {
        // The writes must be done before the folder and the engine go.
        StepUntil([] { return false; }, 20);
        // Screen size and folders are static state shared by the whole test program, so they are
        // put back for the test that follows.
        Engine::Screen::ResetToDefaults();
        Engine::ApplicationFolders::ResetToDefaults();
    }

    static void Frame() { Engine::Application::Step(0.02); }
    /// Steps frames, with short sleeps for the pool's workers, until the condition holds (bounded).
    static bool StepUntil(const std::function<bool()>& condition, int frames = 3000) {
        // The condition is tested before each frame and once more after the last one. A condition
        // that already holds costs no frame, and one that is met in the final frame still counts.
        // With the default of 3000 frames and sleeps of at least 1 ms, giving up takes three
        // seconds or more.
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    static std::vector<std::uint8_t> Contents(const std::filesystem::path& file) {
        // Binary mode keeps newline translation from changing the PNG's bytes. A file that cannot
        // be opened gives an empty vector.
        std::ifstream in(file, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::path Folder() const { return folder_.Path() / "Data" / "Screenshot"; }
    /// Records "<name>:<event>@<frame>" for the callbacks of a capture.
    Engine::Action<SystemPath> Completed(const std::string& name) {
        // The name is copied because the callback runs after Completed has returned. The fixture
        // is held by pointer, so it has to outlive the captures that are still waiting.
        return [this, name](SystemPath path) {
            events.push_back(name + ":complete@" + std::to_string(Engine::Time::frameCount()));
            paths.push_back(Kestrune::BasePath::Manipulator::GetAsString(path));
        };
    }
    // A failure records an event but no path, so paths lists just the captures that completed.
    Engine::Action<> Failed(const std::string& name) {
        return [this, name] { events.push_back(name + ":failed@" + std::to_string(Engine::Time::frameCount())); };
    }
    /// The frame whose pattern the PNG holds, checking every pixel.
    static int CapturedFrame(const std::filesystem::path& file) {
        const Engine::Image image = Engine::ImageConversion::DecodePNG(Contents(file));
        EXPECT_EQ(image.width, 6);
        EXPECT_EQ(image.height, 4);
        // Stops before the loop could index past the end of a wrongly sized image. No frame number
        // modulo 256 equals -1, so the caller's comparison fails too.
        if (image.rgba.size() != 6u * 4u * 4u) return -1;
        // Byte 2 of the first pixel is its blue channel. One byte holds the frame modulo 256, so
        // frame 300 would read as 44, and callers compare with % 256.
        const int frame = image.rgba[2];
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                // Four bytes per pixel, row by row: x = 2, y = 1 gives (6 + 2) * 4 = 32.
                const std::size_t at = static_cast<std::size_t>((y * 6 + x) * 4);
                // Packs the four bytes with red on top and alpha at the bottom, the layout in
                // which PatternPixel gives its value.
                const std::uint32_t pixel = (std::uint32_t{image.rgba[at]} << 24) | (std::uint32_t{image.rgba[at + 1]} << 16) |
                                            (std::uint32_t{image.rgba[at + 2]} << 8) | image.rgba[at + 3];
                EXPECT_EQ(pixel, Engine::FrameImage::PatternPixel(x, y, frame)) << x << "," << y;
            }
        return frame;
    }

    // The order of these members matters: they are built from the top down and destroyed in
    // reverse. The registry scope and the folder are there before the engine starts and go after
    // it, while the references to engine objects are released first.
    Engine::Registry::Scope scope_{TestRegistry()};
    TestSupport::TemporaryFolder folder_;
    Engine::TestEngine engine_;
    Engine::Ref<CaptureTestInitialiser> initialiser;
    Engine::Ref<ScreenCaptureManager> manager;
    Strings events;
    Strings paths;
};

TEST_F(ScreenCaptureManagerTest, MakesItsFolderAndNamesFilesInIt) {
    // No capture has been requested yet, so the folder comes from the manager's start alone.
    EXPECT_TRUE(std::filesystem::is_directory(Folder()));
    EXPECT_EQ(Kestrune::BasePath::Manipulator::GetAsString(ScreenCaptureManager::GetFilePath("shot")), (Folder() / "shot.png").string());
}

TEST_F(ScreenCaptureManagerTest, ThreeCapturesInOneFrameRunOneAfterAnotherAndAFailingSecondLetsTheThirdRun) {
    // A folder where the second file should go makes its write fail.
    std::filesystem::create_directories(Folder() / "b.png" / "occupied");
    int requestFrame = -1;
    Engine::Ref<OneFrameAction> requester = Engine::SceneObject::Create("Requester")->AddComponent<OneFrameAction>();
    // Asking from inside a frame step puts all three requests in one frame whose end is still to
    // come. That is what lets the test say which frame the first capture must show.
    requester->action = [&] {
        requestFrame = Engine::Time::frameCount();
        manager->CaptureScreenshot("a", Completed("a"), Failed("a"));
        manager->CaptureScreenshot("b", Completed("b"), Failed("b"));
        manager->CaptureScreenshot("c", Completed("c"), Failed("c"));
    };
    ASSERT_TRUE(StepUntil([&] { return events.size() == 3; }));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].starts_with("a:complete@")) << events[0];
    EXPECT_TRUE(events[1].starts_with("b:failed@")) << events[1];
    EXPECT_TRUE(events[2].starts_with("c:complete@")) << events[2];
    EXPECT_EQ(paths, (Strings{(Folder() / "a.png").string(), (Folder() / "c.png").string()}));

    // Reads the number behind the @, so "b:failed@17" gives 17.
    const auto frameOf = [](const std::string& event) { return std::stoi(event.substr(event.find('@') + 1)); };
    EXPECT_EQ(CapturedFrame(Folder() / "a.png"), requestFrame % 256) << "the first takes the end of the frame that asked";
    EXPECT_EQ(CapturedFrame(Folder() / "c.png"), frameOf(events[1]) % 256) << "the third takes the end of the frame in which the second ended";
    // The second capture starts after the first has ended, so its result falls in a later frame.
    EXPECT_GT(frameOf(events[1]), frameOf(events[0]));
    // The failed write has left the folder that was in its way, with its content, as it was.
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "b.png" / "occupied"));
}

TEST_F(ScreenCaptureManagerTest, AFailureWithoutAFailureCallbackStillMovesTheQueueOn) {
    std::filesystem::create_directories(Folder() / "x.png" / "occupied");
    manager->CaptureScreenshot("x", Completed("x"));
    manager->CaptureScreenshot("y", Completed("y"));
    // A failure of "x" has no callback to record it, so the single event can come from "y" only if
    // the queue got past "x".
    ASSERT_TRUE(StepUntil([&] { return events.size() == 1; }));
    EXPECT_TRUE(events[0].starts_with("y:complete@")) << events[0];
}

TEST_F(ScreenCaptureManagerTest, ACompletionCallbackThatThrowsStillMovesTheQueueOn) {
    // Throws from inside the manager's own completion step, where an exception that got through
    // could keep "q" from ever starting.
    manager->CaptureScreenshot("p", [](SystemPath) { throw Engine::InvalidOperationException("listener failed"); });
    manager->CaptureScreenshot("q", Completed("q"));
    ASSERT_TRUE(StepUntil([&] { return events.size() == 1; }));
    EXPECT_TRUE(events[0].starts_with("q:complete@"));
    // The file was written before the callback ran, so the exception does not cost the image.
    EXPECT_TRUE(std::filesystem::exists(Folder() / "p.png"));
}

TEST_F(ScreenCaptureManagerTest, ArgumentsAreCheckedAtTheCall) {
    // An empty Action counts as null and is refused at the call, before a capture is queued.
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { manager->CaptureScreenshot("shot", Engine::Action<SystemPath>()); },
                                                             "Value cannot be null.", "onComplete");
    struct Row {
        std::string name;
        std::string message;
    };
    // The two absolute paths contain separators as well, yet they get the message about absolute
    // paths, so that check comes before the one for separators. In the last row the length 3 keeps
    // the NUL inside the string, where a plain literal would end after "a".
    for (const Row& row : {Row{"a/b", "The screenshot name must not contain a path separator: a/b"},
                           Row{"a\\b", "The screenshot name must not contain a path separator: a\\b"},
                           Row{"..", "The screenshot name must not contain \"..\": .."},
                           Row{"x..y", "The screenshot name must not contain \"..\": x..y"},
                           Row{"/etc/passwd", "The screenshot name must be a file name, not an absolute path: /etc/passwd"},
                           Row{"\\\\server\\share", "The screenshot name must be a file name, not an absolute path: \\\\server\\share"},
                           Row{std::string("a\0b", 3), "The screenshot name must not contain a NUL character."}}) {
        SCOPED_TRACE(row.message);
        // CaptureScreenshot and GetFilePath apply the same rules with the same messages, and
        // differ only in the parameter name they report.
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { manager->CaptureScreenshot(row.name, Completed("bad")); }, row.message, "name");
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { ScreenCaptureManager::GetFilePath(row.name); }, row.message, "filename");
    }
    // Gives a capture that was queued in spite of the exception some frames in which to show up as
    // an event or a file.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(std::filesystem::is_empty(Folder())) << "nothing was queued";
}

} // namespace
