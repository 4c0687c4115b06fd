#pragma once
// A disk that fails on demand, for the failures a test folder cannot give: a full disk, a device that
// stops answering, a folder that refuses new files. While it lives, SQLite's default file system is
// a thin layer over the real one that answers with the chosen error; with no fault set it passes
// every call through, so the files are real files. One at a time; connections opened while it lives
// must be closed before it goes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

namespace PrefsTest {

class FaultyDisk {
public:
    enum class Fault {
        None,
        FullOnWrite,    // every write: SQLITE_FULL
        IoErrorOnWrite, // every write: SQLITE_IOERR_WRITE
        IoErrorOnRead,  // every read: SQLITE_IOERR_READ
        CannotOpen,     // every new file handle: SQLITE_CANTOPEN
    };

    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "faulty-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.pNext = nullptr;
        EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
    }
    ~FaultyDisk() {
        fault_ = Fault::None;
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Set(Fault fault) { fault_ = fault; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* faulty = reinterpret_cast<File*>(file);
        faulty->base.pMethods = nullptr;
        if (fault_ == Fault::CannotOpen) return SQLITE_CANTOPEN;
        faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
        faulty->real->pMethods = nullptr;
        const int rc = real_->xOpen(real_, name, faulty->real, flags, outFlags);
        // A real handle that has methods must be closed through them, even after a failed open.
        if (faulty->real->pMethods) faulty->base.pMethods = &methods_;
        return rc;
    }
    static int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
    static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        if (fault_ == Fault::IoErrorOnRead) return SQLITE_IOERR_READ;
        return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
    }
    static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
        if (fault_ == Fault::FullOnWrite) return SQLITE_FULL;
        if (fault_ == Fault::IoErrorOnWrite) return SQLITE_IOERR_WRITE;
        return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        return Real(file)->pMethods->xTruncate(Real(file), size);
    }
    static int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
        return Real(file)->pMethods->xFileSize(Real(file), size);
    }
    static int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
    static int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
    static int CheckReservedLock(sqlite3_file* file, int* out) {
        return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
    }
    static int FileControl(sqlite3_file* file, int op, void* arg) {
        return Real(file)->pMethods->xFileControl(Real(file), op, arg);
    }
    static int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) {
        return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
    }

    // Version 1: no shared memory and no memory mapping, which the store's rollback journal does not use.
    static inline const sqlite3_io_methods methods_ = {
        1, &Close, &Read, &Write, &Truncate, &Sync, &FileSize, &Lock, &Unlock, &CheckReservedLock, &FileControl,
        &SectorSize, &DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

    static inline sqlite3_vfs* real_ = nullptr;
    static inline std::atomic<Fault> fault_ = Fault::None;
    sqlite3_vfs vfs_{};
};

} // namespace PrefsTest
