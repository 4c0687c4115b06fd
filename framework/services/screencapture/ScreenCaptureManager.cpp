/*
 * Runs screenshot requests one after another through a queue whose front is the running capture.
 * CaptureScreenshot queues an operation, Execute starts the routine for the front one, and Capture
 * encodes the frame and hands the write to the file manager with the operation itself as listener.
 * Every outcome meets in Finish, which runs a callback and then has Remove start the next capture.
 */
#include "framework/services/screencapture/ScreenCaptureManager.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/ImageConversion.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/files/Directory.h"
#include "framework/services/files/FileManager.h"

namespace Kestrune {

ScreenCaptureManager::CaptureOperation::CaptureOperation(ScreenCaptureManager& manager, SystemPath path, Engine::Action<SystemPath> action,
                                                         Engine::Action<> errorAction)
    : Manager(&manager), Path(std::move(path)), Action(std::move(action)), ErrorAction(std::move(errorAction)) {}

Engine::Ref<FileManager> ScreenCaptureManager::CaptureOperation::FileManager() const {
    // Inside this class the plain name FileManager means this method, so the type has to be
    // qualified.
    return Manager ? Manager->fileManager : Engine::Ref<Kestrune::FileManager>();
}

void ScreenCaptureManager::CaptureOperation::Cancel() {
    if (finished) return;
    if (handle) {
        // The file manager answers with OnCancel at once.
        handle->Cancel();
        return;
    }
    // For the running capture this flag is all that happens now; Capture reads it after its wait
    // and ends the operation there.
    cancelled = true;
    // A capture still waiting behind others ends now; the running one ends when its routine resumes.
    if (Manager && !Manager->writeQueue.empty() && Manager->writeQueue.front().get() != this) Finish(false);
}

void ScreenCaptureManager::CaptureOperation::OnComplete() { Finish(true); }
void ScreenCaptureManager::CaptureOperation::OnFailed(std::shared_ptr<IError>) { Finish(false); }
void ScreenCaptureManager::CaptureOperation::OnException(std::exception_ptr) { Finish(false); }
void ScreenCaptureManager::CaptureOperation::OnCancel() { Finish(false); }

void ScreenCaptureManager::CaptureOperation::Finish(bool written) {
    if (finished) return;
    // Set before the callback runs, so a second report, or a Cancel made from the callback,
    // returns at once. The operation is still at the front of the queue during the callback: a
    // CaptureScreenshot made there finds the queue occupied and is started later by Remove. As
    // keep is declared before moveOn it is destroyed after it, so the operation outlives its own
    // removal.
    finished = true;
    // Leaving the queue may drop the last other owner.
    const std::shared_ptr<CaptureOperation> keep = shared_from_this();
    // The queue moves on whatever the callback does; its exception goes on to the caller after that.
    struct MoveOn {
        CaptureOperation& operation;
        ~MoveOn() {
            if (operation.Manager) operation.Manager->Remove(operation);
        }
    } moveOn{*this};
    if (written) Action(Path);
    else if (ErrorAction) ErrorAction();
}

void ScreenCaptureManager::OnInitialise() {
    Manager::OnInitialise();
    writeQueue.clear();
    Io::Directory::CreateDirectory(SystemPath::PersistentDataPath().AppendRelativePath(DirectoryName));
}

void ScreenCaptureManager::OnRegister() {
    Manager::OnRegister();
    // Without an initialiser the reference stays empty; captures are still accepted, and each one
    // that reaches the write step then ends as a failure.
    fileManager = Initialiser() ? Initialiser()->AcquireManager<FileManager>() : Engine::Ref<FileManager>();
}

SystemPath ScreenCaptureManager::GetFilePath(const std::string& filename) {
    if (filename.find('\0') != std::string::npos)
        throw Engine::ArgumentException("The screenshot name must not contain a NUL character.", "filename");
    // Tested before the general separator check so that an absolute path gets its own message. The
    // name "shot1" passes all the checks and becomes "shot1.png" in the capture folder.
    if (filename.starts_with('/') || filename.starts_with('\\'))
        throw Engine::ArgumentException("The screenshot name must be a file name, not an absolute path: " + filename, "filename");
    if (filename.find_first_of("/\\") != std::string::npos)
        throw Engine::ArgumentException("The screenshot name must not contain a path separator: " + filename, "filename");
    if (filename.find("..") != std::string::npos)
        throw Engine::ArgumentException("The screenshot name must not contain \"..\": " + filename, "filename");
    return SystemPath::PersistentDataPath().AppendRelativePath(DirectoryName).AppendRelativePath(filename + ".png");
}

void ScreenCaptureManager::CaptureScreenshot(const std::string& name, Engine::Action<SystemPath> onComplete, Engine::Action<> onFailure) {
    if (!onComplete) throw Engine::ArgumentNullException("onComplete");
    SystemPath path;
    // The path is built before anything is queued, so a bad name leaves the queue untouched. The
    // exception is thrown again because the caller's parameter is called "name", not "filename".
    try {
        path = GetFilePath(name);
    } catch (const Engine::ArgumentException& error) {
        throw Engine::ArgumentException(error.Message(), "name");
    }
    auto operation = std::make_shared<CaptureOperation>(*this, std::move(path), std::move(onComplete), std::move(onFailure));
    writeQueue.push_back(operation);
    // A length of 1 means nothing was running. Otherwise the operation waits until Remove brings
    // it to the front.
    if (writeQueue.size() == 1) Execute(operation);
}

void ScreenCaptureManager::Execute(const std::shared_ptr<CaptureOperation>& operation) {
    try {
        StartRoutine(Capture(operation));
    } catch (...) {
        // The manager cannot run routines (its object is inactive): the capture fails.
        operation->Finish(false);
    }
}

// Takes the shared pointer by value, so the routine's own copy keeps the operation alive while it
// is suspended.
Engine::Routine ScreenCaptureManager::Capture(std::shared_ptr<CaptureOperation> operation) {
    co_yield Engine::WaitForEndOfFrame{};
    if (operation->cancelled) {
        operation->Finish(false);
        co_return;
    }
    bool started = false;
    try {
        std::vector<std::uint8_t> bytes = Engine::ImageConversion::EncodeToPNG(Engine::FrameImage::CaptureScreenshotAsTexture());
        if (!fileManager) throw Engine::InvalidOperationException("The screen capture has no file manager.");
        // From here the result arrives through the operation's On... methods, and Cancel goes
        // through the handle instead of the flag.
        operation->handle = fileManager->WriteFile(operation->Path, std::move(bytes), std::shared_ptr<IAsynchronousOperation<>>(operation), true);
        started = true;
    } catch (...) {
        // A failed encoding, an absent file manager and a throwing WriteFile all end here as a
        // failed capture, which also lets the queue move on.
        if (!started) operation->Finish(false);
        else throw;
    }
}

void ScreenCaptureManager::Remove(const CaptureOperation& operation) {
    // Has to be read before the erase, which changes the front. With A, B, C queued, removing A
    // starts B, while cancelling C leaves A running and starts nothing.
    const bool head = !writeQueue.empty() && writeQueue.front().get() == &operation;
    std::erase_if(writeQueue, [&](const std::shared_ptr<CaptureOperation>& queued) { return queued.get() == &operation; });
    if (head && !writeQueue.empty()) Execute(writeQueue.front());
}

} // namespace Kestrune
