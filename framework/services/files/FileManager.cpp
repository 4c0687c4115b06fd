/*
 * Carries out whole-file reads and writes on pool threads and passes their outcomes to an
 * execution queue. WriteFile and ReadFile go through Begin, which captures the queue, and then
 * Queue, which schedules a lambda holding its own copies of what it needs. Byte writes and the
 * header's JSON writes meet in WriteThroughSibling, while reads store data or a sorted failure in
 * the operation. The worker code is static and shares the operation, under that operation's lock,
 * rather than the manager's members. HandOver comes last, because the outcome must be stored
 * before Enqueue makes it visible to the main thread.
 */
#include "framework/services/files/FileManager.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string_view>

#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/ObjectTable.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/files/Directory.h"
#include "framework/services/files/FileSystemCalls.h"

namespace Kestrune {

namespace {

using Calls = Io::FileSystemCalls;

std::string Text(const SystemPath& path) { return BasePath::Manipulator::GetAsString(path); }

/// Two siblings drawn for one target at once may collide; a collision draws again.
constexpr int kSiblingAttempts = 16;

/// The permission bits of the file at `path`, or none when nothing is there to replace.
std::optional<mode_t> PermissionsOf(const std::string& path) {
    struct stat status {};
    // stat follows a symbolic link, so the bits are those of the linked file. A folder, or a stat
    // that fails for whatever reason, gives none.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // The mask drops the file type bits: a mode of 0100640 becomes 0640.
    return status.st_mode & 07777;
}

/// Writes the bytes to a new temporary sibling of `path`, flushed to disk, and returns its path. The
/// sibling takes an existing target's permission bits, so the rename keeps them; a new target gets
/// the usual default. A failure removes the sibling.
SystemPath WriteSibling(const SystemPath& path, std::string_view bytes) {
    const std::optional<mode_t> permissions = PermissionsOf(Text(path));
    for (int attempt = 1;; ++attempt) {
        SystemPath temporary = path.CreateTemporary();
        const std::string text = Text(temporary);
        // O_EXCL makes an existing name fail with EEXIST, so another writer's sibling is never
        // opened or overwritten. The process umask narrows 0666: with 022 the file starts as 0644.
        const int fd = ::open(text.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            // Interrupted opens count towards the same limit as collisions, so the sixteenth
            // failure in a row throws.
            if ((error == EEXIST || error == EINTR) && attempt < kSiblingAttempts) continue;
            Calls::Throw(error, text);
        }
        Calls::Descriptor file(fd);
        try {
            // Set through fchmod because the mode given to open is cut by the umask, which would
            // lose bits of the old target.
            if (permissions && ::fchmod(fd, *permissions) != 0) Calls::Throw(errno, text);
            Calls::WriteAll(file, bytes, text);
            // The data must reach the disk before the caller renames; otherwise a crash could
            // leave the target's name on incomplete content.
            Calls::Flush(file, text);
            file.Close(text);
        } catch (...) {
            // The caller has not yet received the path, so the removal has to happen here.
            static_cast<void>(::unlink(text.c_str()));
            throw;
        }
        return temporary;
    }
}

} // namespace

std::string FileManager::StateName(OperationState state) {
    switch (state) {
        case OperationState::Active: return "Active";
        case OperationState::Complete: return "Complete";
        case OperationState::Failed: return "Failed";
        case OperationState::Exception: return "Exception";
        case OperationState::Done: return "Done";
        case OperationState::Cancelled: return "Cancelled";
        case OperationState::Released: return "Released";
    }
    // Reached by a value cast from an integer that matches no enumerator.
    return Engine::Text::ToString(static_cast<std::int64_t>(state));
}

FileManager::FileManager() = default;
FileManager::~FileManager() = default;

void FileManager::OnRegister() {
    Manager::OnRegister();
    // Without an initialiser the reference is empty: requests still do their file work, but
    // Enqueue logs and drops the outcome.
    executionManger = Initialiser() ? Initialiser()->ExecutionManager() : Engine::Ref<Execution::ExecutionManager>();
}

std::shared_ptr<IHandle> FileManager::WriteFile(const SystemPath& path, Bytes data, std::shared_ptr<IAsynchronousOperation<>> asynchronousOperation,
                                                bool persistDeactivate) {
    std::shared_ptr<Operation<>> operation = Begin<void>(std::move(asynchronousOperation), persistDeactivate);
    // The lambda runs after this call may have returned, so it owns the path and bytes, and its
    // shared pointer keeps the operation alive.
    Queue(operation, [operation, path, bytes = std::string(data.begin(), data.end())] { WriteThroughSibling(operation, path, bytes); });
    return operation;
}

std::shared_ptr<IHandle> FileManager::WriteFile(const SystemPath& path, Bytes data, DefaultAsynchronousOperation<> asynchronousOperation,
                                                bool persistDeactivate) {
    return WriteFile(path, std::move(data), std::make_shared<DefaultAsynchronousOperation<>>(std::move(asynchronousOperation)),
                     persistDeactivate);
}

std::shared_ptr<IHandle> FileManager::ReadFile(const SystemPath& path, std::shared_ptr<IAsynchronousOperation<Bytes>> asynchronousOperation,
                                               bool persistDeactivate) {
    std::shared_ptr<Operation<Bytes>> operation = Begin<Bytes>(std::move(asynchronousOperation), persistDeactivate);
    Queue(operation, [operation, path] {
        try {
            Bytes bytes = Io::File::ReadAllBytes(path);
            operation->HandleCompletion(std::move(bytes));
        } catch (...) {
            HandleReadFailure(*operation, std::current_exception());
        }
        // Outside the try so that success and failure both reach it; after a cancel it queues
        // nothing.
        operation->HandOver();
    });
    return operation;
}

std::shared_ptr<IHandle> FileManager::ReadFile(const SystemPath& path, DefaultAsynchronousOperation<Bytes> asynchronousOperation,
                                               bool persistDeactivate) {
    return ReadFile(path, std::make_shared<DefaultAsynchronousOperation<Bytes>>(std::move(asynchronousOperation)), persistDeactivate);
}

void FileManager::WriteThroughSibling(const std::shared_ptr<Operation<>>& operation, const SystemPath& path, const std::string& bytes) {
    // Holds a value only while a sibling awaits its rename, which tells the catch block whether
    // there is one to remove.
    std::optional<SystemPath> temporary;
    try {
        Io::Directory::EnsureExists(path.GetDirectory());
        temporary = WriteSibling(path, bytes);
        {
            const std::lock_guard guard(operation->lock);
            if (operation->Withdrawn()) {
                // Cancelled or released while writing: the target stays as it was.
                static_cast<void>(::unlink(Text(*temporary).c_str()));
                return;
            }
            // Provisional: if the rename or folder flush throws, HandleException replaces Complete
            // with Exception before anything is queued.
            operation->currentState.store(OperationState::Complete);
        }
        // One rename replaces an existing target or becomes a new one; either way readers see the
        // old file or the new one whole.
        const std::string target = Text(path);
        if (::rename(Text(*temporary).c_str(), target.c_str()) != 0) Calls::Throw(errno, target);
        // Cleared before the folder flush, since the sibling's name is gone once renamed. A flush
        // that fails is therefore reported as an exception with the new target already in place.
        temporary.reset();
        Calls::FlushFolder(Calls::FolderOf(target));
    } catch (...) {
        // A sibling that never became the target is removed, so failures leave no debris beside it.
        if (temporary) static_cast<void>(::unlink(Text(*temporary).c_str()));
        operation->HandleException(std::current_exception());
    }
    operation->HandOver();
}

void FileManager::RequireDocument(const SystemPath& path, const std::string& text) {
    // An empty text counts as blank because all_of is true for an empty range. The cast matters
    // for UTF-8 bytes above 127, which may be negative as char and are then undefined for isspace.
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (blank) throw Json::JsonException("No JSON content found in the file '" + Text(path) + "'.");
}

// Rethrows to learn the type, as an exception_ptr cannot be inspected directly. The pointer must
// not be null; HandleReadFailure's callers pass the exception they are handling.
bool FileManager::IsExpectedReadFailure(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Engine::FileNotFoundException&) {
        return true;
    } catch (...) {
        return false;
    }
}

FileManager::QueueAccess FileManager::CurrentQueue() const {
    QueueAccess queue;
    if (Execution::ExecutionManager* manager = executionManger.TryGet()) queue.queue = manager->Queue();
    return queue;
}

bool FileManager::Enqueue(const QueueAccess& queue, std::shared_ptr<Execution::IExecutable> executable) {
    try {
        // The locked pointer keeps the queue alive until Enqueue returns, even if its other owners
        // let go meanwhile.
        const std::shared_ptr<Execution::ExecutionQueue> target = queue.queue.lock();
        // Thrown to the catch below, so a missing queue and a refusing one end alike. The false
        // result stays in handedOver, and a later Cancel then skips Withdraw.
        if (!target) throw Engine::InvalidOperationException("There is no execution manager to hand the file operation's outcome to");
        target->Enqueue(std::move(executable));
        return true;
    } catch (...) {
        LogDropped(std::current_exception());
        return false;
    }
}

void FileManager::Withdraw(const QueueAccess& queue, std::shared_ptr<Execution::IExecutable> executable) {
    // A queue that is gone has nothing left to withdraw from. Cancel calls this with the
    // operation's lock held.
    if (const std::shared_ptr<Execution::ExecutionQueue> target = queue.queue.lock()) target->Remove(std::move(executable));
}

// Must let nothing escape: the Release destructor in Operation::Execute calls it, and an exception
// leaving a destructor would terminate the program.
void FileManager::LogDropped(const std::exception_ptr& exception) {
    try {
        Engine::Debug::LogException(exception);
    } catch (...) {
        // A failing log handler must not end a worker or a disposal.
    }
}

} // namespace Kestrune
