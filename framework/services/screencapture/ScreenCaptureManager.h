#pragma once
// Captures the rendered screen into PNG files under PersistentDataPath/"Screenshot", one capture
// at a time. CaptureScreenshot appends a capture operation to writeQueue; the head runs: a routine
// of the manager waits for the end of the frame, takes the engine's frame image, encodes it as PNG
// and hands the bytes to FileManager.WriteFile (persisted over deactivation). The file manager
// reports on the main thread; completion calls Action(path), a failure, an exception or a cancel
// calls ErrorAction when given. Either way the head then leaves the queue and the next one runs,
// so a capture after the first takes the end of the frame in which the write before it finished.
//
// The name is a file name: no path separators, no "..", no NUL, not absolute. The completion
// callback is required and checked at the call. Main thread.

#include <deque>
#include <memory>
#include <string>

#include "engine/lang/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

class FileManager;

/// Screen captures into files (see the top of this header).
class ScreenCaptureManager : public Manager {
    ENGINE_COMPONENT(ScreenCaptureManager, Manager)

public:
    /// The folder of the captures in the persistent data folder.
    static inline const std::string DirectoryName = "Screenshot";

    /// One capture: its file, its callbacks and the file manager's handle of its write.
    class CaptureOperation : public IAsynchronousOperation<>, public std::enable_shared_from_this<CaptureOperation> {
    public:
        CaptureOperation(ScreenCaptureManager& manager, SystemPath path, Engine::Action<SystemPath> action, Engine::Action<> errorAction);

        /// The owning manager.
        Engine::Ref<ScreenCaptureManager> Manager;
        /// The file to write.
        SystemPath Path;
        /// Receives Path once the file is written; required.
        Engine::Action<SystemPath> Action;
        /// Called when the capture or its write fails, throws or is cancelled; may be empty.
        Engine::Action<> ErrorAction;

        /// The owner's file manager.
        Engine::Ref<Kestrune::FileManager> FileManager() const;
        /// Cancels the capture: its write through the handle once it runs, else before it starts
        /// (ErrorAction then runs and the queue moves on).
        void Cancel();

        void OnComplete() override;
        void OnFailed(std::shared_ptr<IError> error) override;
        void OnException(std::exception_ptr exception) override;
        void OnCancel() override;

    private:
        friend class ScreenCaptureManager;

        /// Runs the callback of the outcome once, then lets the owner move its queue on.
        void Finish(bool written);

        /// The file manager's handle of the write; empty until the write starts.
        std::shared_ptr<IHandle> handle;
        bool cancelled = false;
        bool finished = false;
    };

    /// Queues a capture of the end of a frame into GetFilePath(name). ArgumentNullException
    /// ("onComplete") for an empty completion callback; ArgumentException ("name") as GetFilePath.
    void CaptureScreenshot(const std::string& name, Engine::Action<SystemPath> onComplete, Engine::Action<> onFailure = {});
    /// PersistentDataPath/"Screenshot"/(filename + ".png"). ArgumentException ("filename") for a
    /// name with a path separator, "..", NUL, or an absolute one.
    static SystemPath GetFilePath(const std::string& filename);

protected:
    /// The empty queue and the folder.
    void OnInitialise() override;
    /// Takes the file manager.
    void OnRegister() override;

private:
    /// Starts the capture routine of the head.
    void Execute(const std::shared_ptr<CaptureOperation>& operation);
    Engine::Routine Capture(std::shared_ptr<CaptureOperation> operation);
    /// Removes a finished or cancelled operation (the head: then runs the next).
    void Remove(const CaptureOperation& operation);

    Engine::Ref<Kestrune::FileManager> fileManager;
    std::deque<std::shared_ptr<CaptureOperation>> writeQueue;
};

} // namespace Kestrune
