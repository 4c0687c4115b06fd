// The file manager with real pool threads: a scene's initialiser acquires it, frames are stepped
// by hand, and the pool is held (PoolGate) or waited for (WaitForPool) wherever a test needs the
// work at a known point. A named pipe holds a read while it runs.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "engine/runtime/ThreadPool.h"
#include "engine/runtime/Time.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/error/ExceptionError.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/paths/SystemPath.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"

namespace {

using Kestrune::DefaultAsynchronousOperation;
using Kestrune::FileManager;
using Kestrune::IHandle;
using Kestrune::SystemPath;
using Bytes = FileManager::Bytes;
using Counts = std::map<std::string, std::int32_t>;
using State = FileManager::OperationState;
using Strings = std::vector<std::string>;

/// The initialiser of the test scene: the framework's managers and the file manager.
class FileTestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(FileTestInitialiser, Kestrune::Initialiser)

public:
    Engine::Ref<FileManager> fileManager;

protected:
    // The base class runs first, then the manager is acquired and published in the public field,
    // where the fixture picks it up.
    void OnInitialise() override {
        Initialiser::OnInitialise();
        fileManager = AcquireManager<FileManager>();
    }
};

// Builds the registry on first use and shares it between all tests of the process. The comma
// expression turns the sealing call into a value for a static, so it runs exactly once, even if a
// later test asks for the registry again.
Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<FileTestInitialiser>("Test.FileTestInitialiser");
    }), true);
    static_cast<void>(ready);
    return registry;
}

// Turns a stored exception into text that can be compared. Rethrowing is the way to get its type
// back: an engine exception gives its kind and message, such as "IOException: Access to ...",
// another standard exception just its what(). The pointer must not be null, as
// std::rethrow_exception requires.
std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Engine::Exception& error) {
        return std::string(error.KindName()) + ": " + error.Message();
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Records every callback with the thread and frame it ran on.
class Recorder {
public:
    // The callbacks capture the recorder and not the operation, so the operation can be returned
    // by value. In return the recorder must stay at its address and outlive every callback that
    // can still arrive.
    DefaultAsynchronousOperation<> ForWrite() {
        DefaultAsynchronousOperation<> operation([this] { Add("complete"); });
        AddFailures(operation);
        return operation;
    }
    DefaultAsynchronousOperation<Bytes> ForRead() {
        DefaultAsynchronousOperation<Bytes> operation([this](const Bytes& data) { Add("complete:" + std::string(data.begin(), data.end())); });
        AddFailures(operation);
        return operation;
    }
    DefaultAsynchronousOperation<Counts> ForCounts() {
        // A std::map is walked in key order, so the text does not depend on insertion order: b=2
        // and a=1 give "complete:a=1;b=2;".
        DefaultAsynchronousOperation<Counts> operation([this](const Counts& counts) {
            std::string text = "complete:";
            for (const auto& [key, value] : counts) text += key + "=" + Engine::Text::ToString(static_cast<std::int64_t>(value)) + ";";
            Add(text);
        });
        AddFailures(operation);
        return operation;
    }

    // Returns a copy made under the lock, so a test can compare it while callbacks may still be
    // adding entries.
    Strings Calls() const {
        const std::lock_guard guard(mutex_);
        return calls_;
    }
    /// Whether every call ran on `thread` in a frame after `frame`.
    bool AllOn(std::thread::id thread, int frame) const {
        // With nothing recorded this is true, so it proves something only beside a check of the
        // calls themselves. The frame comparison is strict: a callback in the very frame of the
        // request fails it.
        const std::lock_guard guard(mutex_);
        return std::all_of(where_.begin(), where_.end(), [&](const auto& at) { return at.first == thread && at.second > frame; });
    }

private:
    template <typename TOperation>
    void AddFailures(TOperation& operation) {
        // Errors that carry an exception are described by it; another kind of error is recorded as
        // "failed:?", which matches no expected text.
        operation.failedAction += [this](std::shared_ptr<Kestrune::IError> error) {
            const auto* exceptionError = dynamic_cast<const Kestrune::Error::ExceptionError*>(error.get());
            Add("failed:" + (exceptionError ? Describe(exceptionError->exception) : std::string("?")));
        };
        operation.exceptionAction += [this](std::exception_ptr exception) { Add("exception:" + Describe(exception)); };
        operation.cancelAction += [this] { Add("cancel"); };
    }
    // Runs inside the callback, so the thread id and frame are those the callback was delivered
    // on. Both lists grow under one lock, which keeps entry i of one belonging to entry i of the
    // other.
    void Add(std::string call) {
        const std::lock_guard guard(mutex_);
        calls_.push_back(std::move(call));
        where_.emplace_back(std::this_thread::get_id(), Engine::Time::frameCount());
    }

    mutable std::mutex mutex_;
    Strings calls_;
    std::vector<std::pair<std::thread::id, int>> where_;
};

/// Holds `count` workers of the shared pool until opened, so that work queued meanwhile waits.
/// Its construction returns once all of them hold, so every item queued before it has ended.
class PoolGate {
public:
    // A gate item does not return before the gate opens, so each one occupies a worker of its own:
    // in a pool of four, four holding items mean that no worker is still busy with earlier work. A
    // count of zero is allowed and returns at once, as zero items already hold.
    explicit PoolGate(std::size_t count = Engine::ThreadPool::Shared().ThreadCount()) : state_(std::make_shared<Shared>()) {
        for (std::size_t i = 0; i < count; ++i)
            Engine::ThreadPool::Shared().Enqueue([state = state_] {
                std::unique_lock lock(state->mutex);
                ++state->holding;
                // Workers and the constructor wait on the same condition variable for different
                // things. Waking just one waiter could pick another worker and leave the
                // constructor asleep, so all are woken.
                state->changed.notify_all();
                state->changed.wait(lock, [&] { return state->open; });
            });
        // Taken only after all items are queued. The wait tests its predicate before sleeping, so
        // workers that already hold by now are counted and their notification is not missed.
        std::unique_lock lock(state_->mutex);
        // A bound against a hang, not a timing check.
        const bool held = state_->changed.wait_for(lock, std::chrono::seconds(30), [&] { return state_->holding == count; });
        EXPECT_TRUE(held) << "the pool's workers did not come free";
    }
    // Opening twice is harmless, so a test may open the gate early. The destructor does not wait
    // for the workers to leave; the state they still use is kept alive by their own references.
    ~PoolGate() { Open(); }
    PoolGate(const PoolGate&) = delete;
    PoolGate& operator=(const PoolGate&) = delete;

    void Open() {
        {
            // The flag changes under the lock so that a worker cannot test it, find it false and
            // then miss the notification before it falls asleep.
            const std::lock_guard lock(state_->mutex);
            state_->open = true;
        }
        state_->changed.notify_all();
    }

private:
    // Owned jointly by the gate and each queued item. A worker may wake after the gate is gone,
    // and it then still needs the mutex to leave its wait.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::size_t holding = 0;
        bool open = false;
    };
    std::shared_ptr<Shared> state_;
};

/// Returns once every item queued on the shared pool so far has ended.
void WaitForPool() { PoolGate gate; }

/// A named pipe: a read of it waits in the file system until the test feeds it.
class Pipe {
public:
    explicit Pipe(std::filesystem::path path) : path_(std::move(path)) { EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0); }
    // Opening for both reading and writing succeeds on Linux even with no reader, where a
    // write-only non-blocking open would fail. Closing the last writer then gives a blocked reader
    // its end of file.
    ~Pipe() {
        // Lets a reader still waiting for a writer go (it then reads nothing).
        if (writer_ < 0) writer_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
        if (writer_ >= 0) ::close(writer_);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    /// Waits (bounded) until a reader has the pipe open: the read is then running.
    bool WaitForReader() {
        // A non-blocking, write-only open of a pipe fails as long as nobody reads it, so the first
        // success is itself the proof that a reader is there. The descriptor is kept open, which
        // leaves the reader blocked until Feed or the destructor closes it. With 30000 tries and 1
        // ms between them the limit is about 30 seconds or more.
        for (int attempt = 0; attempt < 30000 && writer_ < 0; ++attempt) {
            writer_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer_ < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return writer_ >= 0;
    }
    /// Writes the bytes and closes the pipe, ending the read.
    void Feed(const std::string& bytes) {
        // Feed may be called without a prior wait; it then waits for the reader itself and writes
        // nothing if none turns up.
        if (writer_ < 0 && !WaitForReader()) return;
        EXPECT_EQ(::write(writer_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(writer_);
        // Marks the descriptor as closed, so the destructor does not close the same number again
        // when it may already belong to another file.
        writer_ = -1;
    }

private:
    std::filesystem::path path_;
    // Negative while the pipe is not open for writing.
    int writer_ = -1;
};

// Gives each test a fresh engine, a scene with an initialised file manager and a temporary folder.
// Callbacks arrive only while a test steps frames, so a test decides when an outcome can be seen.
class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<FileTestInitialiser>();
        // The manager is read only after a stepped frame, by which time the initialiser must have
        // run. If it has not, the assertion below stops the test before its body uses a null
        // reference.
        Frame();
        fileManager = initialiser->fileManager;
        ASSERT_TRUE(fileManager);
    }
    // Workers must be done before the engine and the registry go.
    void TearDown() override { WaitForPool(); }

    static void Frame() { Engine::Application::Step(0.02); }
    /// Steps frames, with short sleeps for the workers, until the condition holds (bounded).
    static bool StepUntil(const std::function<bool()>& condition) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // last test after the loop covers the final frame.
        for (int frame = 0; frame < 3000; ++frame) {
            if (condition()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    /// Steps frames until the recorder has `count` calls, then a few more (for any late extra call).
    static Strings CallsAfter(const Recorder& recorder, std::size_t count = 1) {
        // A timeout is reported but does not stop here: the calls recorded so far are still
        // returned, so the caller's comparison shows what did arrive. Waiting for the pool comes
        // before the extra frames, because a worker that ends late needs a frame to deliver. No
        // worker may be blocked by a gate or an unfed pipe at this point, or the wait runs into
        // its limit.
        EXPECT_TRUE(StepUntil([&] { return recorder.Calls().size() >= count; }));
        WaitForPool();
        for (int frame = 0; frame < 3; ++frame) Frame();
        return recorder.Calls();
    }

    SystemPath At(const std::string& relative) const { return SystemPath((folder / relative).string()); }
    std::string Full(const std::string& relative) const { return (folder / relative).string(); }
    // A file that cannot be opened reads as an empty string, so comparing with non-empty text also
    // proves that the file exists.
    static std::string Contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete when the function returns. An existing file is replaced.
    static void Put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    /// The names in a folder, sorted.
    static Strings Names(const std::filesystem::path& directory) {
        // Directory iteration has no fixed order, hence the sort. Hidden files are listed too, so
        // a forgotten temporary file shows up whatever its name.
        Strings names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
    // Gives null when the handle belongs to an operation with another result type: writes are
    // looked up with void, raw reads with Bytes.
    template <typename TData>
    static std::shared_ptr<FileManager::Operation<TData>> AsOperation(const std::shared_ptr<IHandle>& handle) {
        return std::dynamic_pointer_cast<FileManager::Operation<TData>>(handle);
    }
    /// Drives the manager through a scene hand-over's deactivation, or deactivation and shutdown.
    static void Deactivate(Kestrune::BaseManager& manager, bool shutdown) {
        // The steps run in this order: deactivation, then shutdown if wanted, then completion.
        // Deactivation alone spares persisted requests, while shutdown takes them as well.
        Kestrune::BaseManager::Activation activation(manager);
        activation.DeactivateInitialiser();
        if (shutdown) activation.ShutdownInitialiser();
        activation.Complete();
    }

    // Members are destroyed in reverse order, so their order here matters. The references go
    // first, then the engine, then the temporary folder and the logger setting, and the registry
    // scope last, since the objects above it were made from its classes.
    Engine::Registry::Scope scope_{TestRegistry()};
    // Remembers the global logger's setting before the engine member is built and puts it back
    // after the engine is gone.
    struct LoggerSwitch {
        bool enabled = Engine::Logger::Default().LogEnabled();
        ~LoggerSwitch() { Engine::Logger::Default().SetLogEnabled(enabled); }
    } loggerSwitch_;
    TestSupport::TemporaryFolder temporary_;
    const std::filesystem::path folder = temporary_.Path();
    // The fixture is built on the thread that later steps the frames, which makes this the
    // expected thread for delivered outcomes.
    const std::thread::id mainThread = std::this_thread::get_id();
    Engine::TestEngine engine_;
    Engine::Ref<FileTestInitialiser> initialiser;
    Engine::Ref<FileManager> fileManager;
};

TEST_F(FileManagerTest, WriteMakesTheFolderAndBothOutcomesArriveOnTheMainThreadInALaterFrame) {
    Recorder written;
    int frame = Engine::Time::frameCount();
    fileManager->WriteFile(At("a/b/c.bin"), ToBytes("payload"), written.ForWrite(), false);
    // No frame has run since the request, so even a worker that has already finished must not have
    // reported yet.
    EXPECT_TRUE(written.Calls().empty());
    EXPECT_EQ(CallsAfter(written), Strings{"complete"});
    EXPECT_TRUE(written.AllOn(mainThread, frame));
    EXPECT_EQ(Contents(folder / "a/b/c.bin"), "payload");
    // Only the target may be in the folder; a temporary file left by the write would be a second
    // name.
    EXPECT_EQ(Names(folder / "a/b"), Strings{"c.bin"});

    Recorder read;
    // Taken again because the write above moved the frame count on; the old number would let a
    // callback in the frame of the request pass.
    frame = Engine::Time::frameCount();
    fileManager->ReadFile(At("a/b/c.bin"), read.ForRead(), false);
    EXPECT_EQ(CallsAfter(read), Strings{"complete:payload"});
    EXPECT_TRUE(read.AllOn(mainThread, frame));
}

TEST_F(FileManagerTest, WriteOverAnExistingFileReplacesItWholeAndLeavesNothingBeside) {
    // The old text is longer than the new one on purpose: writing over it without cutting it off
    // would leave "ab23456789 a longer...".
    Put(folder / "save.json", "0123456789 a longer old text");
    Recorder recorder;
    fileManager->WriteFile(At("save.json"), ToBytes("ab"), recorder.ForWrite(), false);
    EXPECT_EQ(CallsAfter(recorder), Strings{"complete"});
    EXPECT_EQ(Contents(folder / "save.json"), "ab");
    EXPECT_EQ(Names(folder), Strings{"save.json"});
}

TEST_F(FileManagerTest, RewriteKeepsTheTargetsPermissionsAndANewTargetGetsTheDefault) {
    namespace fs = std::filesystem;
    // In octal these are 0600, 0755 and 0444. The last has no write permission for anyone, yet the
    // rewrite must succeed, since a rename over the target needs rights on the folder and not on
    // the file.
    const fs::perms modes[] = {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec,
                               fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read};
    for (const fs::perms mode : modes) {
        Put(folder / "kept.bin", "old");
        fs::permissions(folder / "kept.bin", mode);
        Recorder recorder;
        fileManager->WriteFile(At("kept.bin"), ToBytes("new"), recorder.ForWrite(), false);
        EXPECT_EQ(CallsAfter(recorder), Strings{"complete"});
        EXPECT_EQ(Contents(folder / "kept.bin"), "new");
        EXPECT_EQ(fs::status(folder / "kept.bin").permissions(), mode) << static_cast<unsigned>(mode);
        // A leftover read-only file could refuse the plain stream of a following round, and the
        // list of names at the end expects no "kept.bin".
        fs::remove(folder / "kept.bin");
    }
    // A new file gets what any new file gets here (0666 less the umask), as a plain stream makes it.
    Put(folder / "reference.bin", "");
    Recorder recorder;
    fileManager->WriteFile(At("fresh.bin"), ToBytes("new"), recorder.ForWrite(), false);
    EXPECT_EQ(CallsAfter(recorder), Strings{"complete"});
    EXPECT_EQ(fs::status(folder / "fresh.bin").permissions(), fs::status(folder / "reference.bin").permissions());
    EXPECT_EQ(Names(folder), (Strings{"fresh.bin", "reference.bin"}));
}

TEST_F(FileManagerTest, FailedWritesReachTheExceptionCallbackAndLeaveNoTemporaryFile) {
    // A write to "blocker/x.bin" has to create a folder where this file stands, so the expected
    // message names "blocker" and not the target.
    Put(folder / "blocker", "a file where a folder should be");
    std::filesystem::create_directory(folder / "taken");
    struct Row {
        std::string target;
        std::string exception;
    };
    const Row rows[] = {
        {"blocker/x.bin", "exception:IOException: The file '" + Full("blocker") + "' already exists."},
        // The sibling is written, then the rename onto a folder fails.
        {"taken", "exception:IOException: Access to the path '" + Full("taken") + "' is denied."},
    };
    for (const Row& row : rows) {
        Recorder recorder;
        fileManager->WriteFile(At(row.target), ToBytes("data"), recorder.ForWrite(), false);
        EXPECT_EQ(CallsAfter(recorder), Strings{row.exception}) << row.target;
    }
    // Checked after both rows: neither failure may leave a temporary file next to its target or
    // harm what was there before.
    EXPECT_EQ(Names(folder), (Strings{"blocker", "taken"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "taken"));
    EXPECT_EQ(Contents(folder / "blocker"), "a file where a folder should be");
}

TEST_F(FileManagerTest, AMissingFileFailsWhileAMissingFolderThrows) {
    std::filesystem::create_directory(folder / "here");
    struct Row {
        std::string target;
        bool json;
        std::string outcome;
    };
    // The callback depends on what is missing. If the folder exists and just the file does not,
    // the outcome is a failure; a missing folder, or a folder given as the file, arrives as an
    // exception. The JSON rows expect the same split as the raw ones.
    const Row rows[] = {
        {"here/none.bin", false, "failed:FileNotFoundException: Could not find file '" + Full("here/none.bin") + "'."},
        {"here/none.json", true, "failed:FileNotFoundException: Could not find file '" + Full("here/none.json") + "'."},
        {"gone/none.bin", false, "exception:DirectoryNotFoundException: Could not find a part of the path '" + Full("gone/none.bin") + "'."},
        {"gone/none.json", true, "exception:DirectoryNotFoundException: Could not find a part of the path '" + Full("gone/none.json") + "'."},
        {"here", false, "exception:IOException: Access to the path '" + Full("here") + "' is denied."},
    };
    for (const Row& row : rows) {
        Recorder recorder;
        if (row.json) fileManager->ReadJsonFile<Counts>(At(row.target), recorder.ForCounts());
        else fileManager->ReadFile(At(row.target), recorder.ForRead(), false);
        EXPECT_EQ(CallsAfter(recorder), Strings{row.outcome}) << row.target;
    }
}

TEST_F(FileManagerTest, JsonIsWrittenCompactAndReadBackWhileMalformedJsonReachesTheExceptionCallback) {
    Recorder written;
    fileManager->WriteJsonFile(At("counts.json"), Counts{{"a", 1}, {"b", 2}}, written.ForWrite());
    EXPECT_EQ(CallsAfter(written), Strings{"complete"});
    // No spaces or line breaks, and the keys in map order.
    EXPECT_EQ(Contents(folder / "counts.json"), R"({"a":1,"b":2})");

    Recorder read;
    fileManager->ReadJsonFile<Counts>(At("counts.json"), read.ForCounts());
    EXPECT_EQ(CallsAfter(read), Strings{"complete:a=1;b=2;"});

    // A truncated document, one of another shape, and none at all (which must not read as an empty value).
    const std::string empty = "exception:JsonException: No JSON content found in the file '" + Full("bad.json") + "'.";
    for (const std::string text : {"{\"a\":1,", "[1,2]", "", " \n"}) {
        Put(folder / "bad.json", text);
        Recorder bad;
        fileManager->ReadJsonFile<Counts>(At("bad.json"), bad.ForCounts());
        const Strings calls = CallsAfter(bad);
        // Must stop the test when it fails, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u) << text;
        EXPECT_TRUE(calls[0].starts_with("exception:JsonException: ")) << text << " gave " << calls[0];
        // True for "" and " \n", which hold nothing but blanks. For these the whole message is
        // fixed; for the malformed texts just the kind of exception is, as the rest is the
        // parser's wording.
        if (text.find_first_not_of(" \n") == std::string::npos) {
            EXPECT_EQ(calls[0], empty);
        }
    }
}

TEST_F(FileManagerTest, CancellingAWriteBeforeItsWorkerRunsLeavesTheTargetAndRemovesTheSibling) {
    Put(folder / "save.bin", "old");
    Recorder recorder;
    std::shared_ptr<IHandle> handle;
    {
        // With all workers held, the write is certain to be still queued when it is cancelled.
        // Leaving the block lets the worker run and find the request already cancelled.
        PoolGate gate;
        handle = fileManager->WriteFile(At("save.bin"), ToBytes("new"), recorder.ForWrite(), true);
        EXPECT_TRUE(handle->Cancel());
        EXPECT_EQ(recorder.Calls(), Strings{"cancel"}); // at once, on the cancelling thread
        // A second cancel finds nothing to do, says so and does not report again.
        EXPECT_FALSE(handle->Cancel());
    }
    EXPECT_EQ(CallsAfter(recorder), Strings{"cancel"});
    EXPECT_EQ(Contents(folder / "save.bin"), "old");
    EXPECT_EQ(Names(folder), Strings{"save.bin"});

    const auto operation = AsOperation<void>(handle);
    ASSERT_TRUE(operation);
    EXPECT_EQ(operation->State(), State::Cancelled);
    // A cancelled operation refuses to deliver: running it by hand throws, and the check below
    // shows that no further callback came of it.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { operation->Execute(); },
        "Operation is in an unexpected state: Cancelled");
    EXPECT_EQ(recorder.Calls(), Strings{"cancel"});
}

TEST_F(FileManagerTest, CancellingAReadWhileItRunsReportsOnlyTheCancel) {
    Pipe pipe(folder / "pipe");
    Recorder recorder;
    std::shared_ptr<IHandle> handle = fileManager->ReadFile(At("pipe"), recorder.ForRead(), false);
    ASSERT_TRUE(pipe.WaitForReader());
    EXPECT_TRUE(handle->Cancel());
    EXPECT_EQ(recorder.Calls(), Strings{"cancel"});
    // The read now ends normally with data in hand, but its outcome must be dropped. Feeding has
    // to come before CallsAfter, whose wait for the pool would otherwise hang on the blocked
    // worker.
    pipe.Feed("late bytes");
    EXPECT_EQ(CallsAfter(recorder), Strings{"cancel"});
}

TEST_F(FileManagerTest, CancellingAfterTheHandOverWithdrawsTheQueuedOutcome) {
    Recorder recorder;
    std::shared_ptr<IHandle> handle = fileManager->WriteFile(At("done.bin"), ToBytes("data"), recorder.ForWrite(), false);
    WaitForPool(); // the worker has ended and handed over; no frame has run since
    const auto operation = AsOperation<void>(handle);
    ASSERT_TRUE(operation);
    // Complete means that the worker is done while the callback has still to come, so there is
    // something left to cancel.
    EXPECT_EQ(operation->State(), State::Complete);
    EXPECT_TRUE(handle->Cancel());
    EXPECT_FALSE(handle->Cancel());
    EXPECT_EQ(CallsAfter(recorder), Strings{"cancel"});
    EXPECT_EQ(operation->State(), State::Cancelled); // Execute never ran
    // Cancelling withdraws the report, not the work: the file had already been written.
    EXPECT_EQ(Contents(folder / "done.bin"), "data");
}

TEST_F(FileManagerTest, CancelAfterTheOutcomeWasDeliveredDoesNothing) {
    Put(folder / "in.bin", "data");
    Recorder recorder;
    std::shared_ptr<IHandle> handle = fileManager->ReadFile(At("in.bin"), recorder.ForRead(), false);
    EXPECT_EQ(CallsAfter(recorder), Strings{"complete:data"});
    EXPECT_FALSE(handle->Cancel());
    // Once delivered, the operation ends in Released, a different end state from Cancelled, and a
    // late cancel leaves it there.
    EXPECT_EQ(AsOperation<Bytes>(handle)->State(), State::Released);
    EXPECT_EQ(recorder.Calls(), Strings{"complete:data"});
}

TEST_F(FileManagerTest, DeactivationCancelsOnlyRequestsThatAreNotPersisted) {
    Put(folder / "in.bin", "data");
    Recorder transient;
    Recorder persistent;
    {
        // Both reads are held in the queue during the deactivation, so the last argument, which
        // marks a request as persisted, is the one thing that tells them apart.
        PoolGate gate;
        fileManager->ReadFile(At("in.bin"), transient.ForRead(), false);
        fileManager->ReadFile(At("in.bin"), persistent.ForRead(), true);
        Deactivate(*fileManager, false);
        EXPECT_EQ(transient.Calls(), Strings{"cancel"});
        EXPECT_TRUE(persistent.Calls().empty());
    }
    EXPECT_EQ(CallsAfter(persistent), Strings{"complete:data"});
    EXPECT_EQ(transient.Calls(), Strings{"cancel"});
}

TEST_F(FileManagerTest, ShutdownWithWorkInFlightCancelsEverythingAndHandsNothingOver) {
    Pipe pipe(folder / "pipe");
    Recorder running;
    Recorder queued;
    // Both requests are persisted, so deactivation alone would spare them and the cancels below
    // come from the shutdown. The read must have its worker before the gate is built: in a pool of
    // four, the pipe blocks one and the gate the other three. In a pool of one the gate holds
    // none, and the write waits behind the read.
    fileManager->ReadFile(At("pipe"), running.ForRead(), true);
    ASSERT_TRUE(pipe.WaitForReader());
    {
        // Every other worker held, so the write waits in the pool's queue.
        PoolGate gate(Engine::ThreadPool::Shared().ThreadCount() - 1);
        fileManager->WriteFile(At("out/new.bin"), ToBytes("data"), queued.ForWrite(), true);
        Deactivate(*fileManager, true);
        EXPECT_EQ(running.Calls(), Strings{"cancel"});
        EXPECT_EQ(queued.Calls(), Strings{"cancel"});
    }
    // Needed before the wait, which requires every worker to come free, including the one blocked
    // on the pipe.
    pipe.Feed("bytes");
    WaitForPool();
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(running.Calls(), Strings{"cancel"});
    EXPECT_EQ(queued.Calls(), Strings{"cancel"});
    EXPECT_EQ(Names(folder / "out"), Strings{}); // the worker made the folder, then removed its sibling
}

TEST_F(FileManagerTest, AnOutcomeTheShutDownQueueRefusesIsLoggedAndDropped) {
    Put(folder / "in.bin", "data");
    TestSupport::RecordingLogHandler log;
    // Has to stay in scope for the whole test, as the exceptions are read from the log at the end.
    const auto installed = log.Install();
    Recorder recorder;
    {
        PoolGate gate;
        fileManager->ReadFile(At("in.bin"), recorder.ForRead(), true);
        // Shuts down the queue that delivers outcomes while the file manager stays active, so the
        // read itself succeeds and only its hand-over is refused.
        Deactivate(*initialiser->ExecutionManager(), true);
    }
    WaitForPool();
    for (int frame = 0; frame < 3; ++frame) Frame();
    // The caller has heard nothing so far; the refusal appears only in the log.
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(log.Texts(Engine::LogType::Exception),
              Strings{"InvalidOperationException: Execution Queue has been shutdown and will no longer process the queue"});
    // The operation stayed with the manager; disposing it reports the one callback the caller gets.
    Deactivate(*fileManager, true);
    EXPECT_EQ(recorder.Calls(), Strings{"cancel"});
}

TEST_F(FileManagerTest, AnOutcomeWhoseQueueWasDestroyedIsLoggedAndDropped) {
    Put(folder / "in.bin", "data");
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Recorder inFlight;
    Recorder later;
    {
        // Destroyed and freed while the worker waits, so the worker finds no queue to hand over to.
        PoolGate gate;
        fileManager->ReadFile(At("in.bin"), inFlight.ForRead(), true);
        Engine::Object::DestroyImmediate(initialiser->ExecutionManager());
        // DestroyImmediate is followed by a frame so that the object is really freed before the
        // gate opens.
        Frame();
    }
    WaitForPool();
    // A request made once the queue is gone has nowhere to report either.
    fileManager->WriteFile(At("out.bin"), ToBytes("data"), later.ForWrite(), true);
    WaitForPool();
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_TRUE(inFlight.Calls().empty());
    EXPECT_TRUE(later.Calls().empty());
    // The write itself was carried out although its outcome could not be reported.
    EXPECT_EQ(Contents(folder / "out.bin"), "data");
    const std::string dropped = "InvalidOperationException: There is no execution manager to hand the file operation's outcome to";
    // Logged once for each of the two requests, the one caught in flight and the one made
    // afterwards.
    EXPECT_EQ(log.Texts(Engine::LogType::Exception), (Strings{dropped, dropped}));
    Deactivate(*fileManager, true);
    EXPECT_EQ(inFlight.Calls(), Strings{"cancel"});
    EXPECT_EQ(later.Calls(), Strings{"cancel"});
}

TEST_F(FileManagerTest, AManagerDestroyedWithWorkInFlightLeavesTheWorkerNothingDangling) {
    Put(folder / "in.bin", "data");
    Recorder recorder;
    {
        PoolGate gate;
        fileManager->ReadFile(At("in.bin"), recorder.ForRead(), false);
        fileManager->WriteFile(At("out.bin"), ToBytes("data"), recorder.ForWrite(), false);
        // The manager is destroyed without being deactivated first, so nothing cancels the
        // requests. They run to their end and report through the execution manager, which is still
        // there.
        Engine::Object::DestroyImmediate(fileManager);
        Frame(); // frees the manager and its sets: the workers hold the last references
    }
    WaitForPool();
    for (int frame = 0; frame < 3; ++frame) Frame();
    Strings calls = recorder.Calls();
    // Two workers may finish in either order, so the calls are sorted before comparing; "complete"
    // comes before "complete:data".
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (Strings{"complete", "complete:data"}));
    EXPECT_TRUE(recorder.AllOn(mainThread, 0));
    EXPECT_EQ(Contents(folder / "out.bin"), "data");
}

TEST_F(FileManagerTest, EveryRequestGetsExactlyOneCallbackWhateverTheMomentOfItsCancel) {
    Put(folder / "in.bin", "data");
    constexpr int kRequests = 60;
    // Created at full size and never resized: the callbacks hold the address of their recorder,
    // and a recorder cannot be moved because of its mutex.
    std::vector<Recorder> recorders(kRequests);
    std::vector<std::shared_ptr<IHandle>> handles;
    std::vector<int> cancelled(kRequests, -1); // the Cancel() result, or -1 when never cancelled
    for (int i = 0; i < kRequests; ++i) {
        // Even numbers read, odd ones write, and every fourth request is persisted. The targets
        // are named like "out7", without a dot, so the last check can take any dotted name other
        // than "in.bin" for a leftover.
        handles.push_back(i % 2 == 0 ? fileManager->ReadFile(At("in.bin"), recorders[i].ForRead(), i % 4 == 0)
                                     : fileManager->WriteFile(At("out" + Engine::Text::ToString(static_cast<std::int64_t>(i))),
                                                              ToBytes("data"), recorders[i].ForWrite(), false));
        // A third of the requests is cancelled right after being made, a third in one of the four
        // frames below, and a third never. Request 7, for example, has 7 % 3 = 1 and 7 % 4 = 3, so
        // it is cancelled just before the fourth frame.
        if (i % 3 == 0) cancelled[i] = handles[i]->Cancel() ? 1 : 0;
    }
    for (int frame = 0; frame < 4; ++frame) {
        for (int i = 0; i < kRequests; ++i)
            if (i % 3 == 1 && i % 4 == frame) cancelled[i] = handles[i]->Cancel() ? 1 : 0;
        Frame();
    }
    ASSERT_TRUE(StepUntil([&] { return std::all_of(recorders.begin(), recorders.end(), [](const Recorder& r) { return !r.Calls().empty(); }); }));
    // Every request has reported by now; the wait and the extra frames give a wrong second
    // callback the chance to appear before the counts are checked.
    WaitForPool();
    for (int frame = 0; frame < 3; ++frame) Frame();
    for (int i = 0; i < kRequests; ++i) {
        const Strings calls = recorders[i].Calls();
        ASSERT_EQ(calls.size(), 1u) << "request " << i;
        // The result of Cancel must agree with the callback in both directions: true exactly when
        // the caller was told "cancel", false exactly when another outcome had already been
        // delivered.
        if (cancelled[i] >= 0) EXPECT_EQ(cancelled[i] == 1, calls[0] == "cancel") << "request " << i;
        else EXPECT_NE(calls[0], "cancel") << "request " << i;
        EXPECT_TRUE(recorders[i].AllOn(mainThread, 0)) << "request " << i;
    }
    // No temporary sibling is left, whichever way the writes ended.
    for (const std::string& name : Names(folder)) EXPECT_TRUE(name == "in.bin" || name.find('.') == std::string::npos) << name;
}

TEST_F(FileManagerTest, RequestsWithoutCallbacksAreRefused) {
    try {
        // The null pointer is refused in the call itself, on the caller's thread, before any
        // operation exists that could report it. The exception is caught by hand because its
        // parameter name is checked too.
        fileManager->WriteFile(At("x"), ToBytes("x"), std::shared_ptr<Kestrune::IAsynchronousOperation<>>(), false);
        ADD_FAILURE() << "accepted";
    } catch (const Engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "asynchronousOperation");
    }
}

} // namespace
