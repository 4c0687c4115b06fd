// The synchronous file and folder wrappers over a temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/services/files/Directory.h"
#include "framework/services/files/DirectoryInfo.h"
#include "framework/services/files/File.h"
#include "framework/services/files/FileNotFoundException.h"
#include "framework/services/paths/SystemPath.h"
#include "support/TemporaryFolder.h"

namespace {

using Kestrune::SystemPath;
using Kestrune::Io::Directory;
using Kestrune::Io::DirectoryInfo;
using Kestrune::Io::File;
using Kestrune::Io::FileAttributes;
using Strings = std::vector<std::string>;

/// "<kind>: <message>" of what the call threw, or "<nothing thrown>".
std::string Thrown(const std::function<void()>& call) {
    // Only Engine::Exception is turned into text. Any other type passes through and fails the
    // running test, so it can't be mistaken for a reported error.
    try {
        call();
    } catch (const Engine::Exception& error) {
        return std::string(error.KindName()) + ": " + error.Message();
    }
    // This text matches no error row, so a call that should throw but returns shows up as a plain
    // string mismatch. It is also the expected value where silence is correct, as for File::Delete
    // on a missing file.
    return "<nothing thrown>";
}

// googletest builds a new fixture object for each test, so every test has its own folder_ member.
// At and Full join the same path, once as an argument for the wrappers and once as the text
// expected in their messages, so a change to one must be made to the other.
class FileTest : public ::testing::Test {
protected:
    SystemPath At(const std::string& relative) const { return SystemPath((folder_.Path() / relative).string()); }
    std::string Full(const std::string& relative) const { return (folder_.Path() / relative).string(); }
    // Reads through the standard streams rather than File, so the wrappers' writes are checked
    // independently of their reads. A missing file gives an empty string, not an error.
    std::string Contents(const std::string& relative) const {
        std::ifstream in(folder_ / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line runs. An existing file is truncated; a missing parent folder makes the write do
    // nothing, without an error, so folders must be made first.
    void Put(const std::string& relative, const std::string& text) const { std::ofstream(folder_ / relative, std::ios::binary) << text; }
    /// The paths' texts relative to the folder.
    Strings Relative(const std::vector<SystemPath>& paths) const {
        // The order of the input is kept, so comparing the result checks the order of a listing as
        // well as its members.
        Strings texts;
        for (const SystemPath& path : paths)
            texts.push_back(std::filesystem::relative(Kestrune::BasePath::Manipulator::GetAsString(path), folder_.Path()).string());
        return texts;
    }

    TestSupport::TemporaryFolder folder_;
};

TEST_F(FileTest, WholeFileReadsAndWrites) {
    File::WriteAllText(At("a.txt"), "one");
    File::AppendAllText(At("a.txt"), " two");
    EXPECT_EQ(File::ReadAllText(At("a.txt")), "one two");
    File::WriteAllBytes(At("a.txt"), {'x'});
    EXPECT_EQ(File::ReadAllBytes(At("a.txt")), (File::Bytes{'x'}));
    // Appending to a file that doesn't exist must create it.
    File::AppendAllText(At("new.txt"), "made");
    EXPECT_EQ(Contents("new.txt"), "made");

    // Three marker bytes and four letters make seven bytes. The text read drops the marker, while
    // the byte read keeps all seven.
    Put("bom.txt", "\xEF\xBB\xBFtext");
    EXPECT_EQ(File::ReadAllText(At("bom.txt")), "text");
    EXPECT_EQ(File::ReadAllBytes(At("bom.txt")).size(), 7u);

    Put("long.txt", "0123456789");
    // The stream is used and dropped within one statement, so its text must have reached the disk
    // by the next read. Writing starts at offset 0: "01" becomes "ab" and the other eight
    // characters stay.
    File::OpenWrite(At("long.txt")) << "ab";
    EXPECT_EQ(Contents("long.txt"), "ab23456789"); // not truncated
    // CreateText, unlike OpenWrite, empties the file first, so none of the ten old characters
    // remain.
    File::CreateText(At("long.txt")) << "cd";
    EXPECT_EQ(Contents("long.txt"), "cd");
    File::AppendText(At("long.txt")) << "ef";
    std::string read;
    // Extraction stops at white space; "cdef" has none, so the whole file is read.
    File::OpenRead(At("long.txt")) >> read;
    EXPECT_EQ(read, "cdef");
}

TEST_F(FileTest, FailuresAreReportedByKind) {
    // Needed by the row that reads "sub": it must meet an existing folder, not a missing path.
    std::filesystem::create_directory(folder_.Path() / "sub");
    struct Row {
        std::function<void()> call;
        std::string thrown;
    };
    // The last missing part decides the kind: "none" in an existing folder is a missing file,
    // while "gone/none" is a missing directory because its parent is absent. Delete follows the
    // same split, except that a missing file in an existing folder is no error.
    const Row rows[] = {
        {[&] { File::ReadAllBytes(At("none")); }, "FileNotFoundException: Could not find file '" + Full("none") + "'."},
        {[&] { File::ReadAllText(At("gone/none")); }, "DirectoryNotFoundException: Could not find a part of the path '" + Full("gone/none") + "'."},
        {[&] { File::ReadAllBytes(At("sub")); }, "IOException: Access to the path '" + Full("sub") + "' is denied."},
        {[&] { File::WriteAllText(At("gone/x"), "x"); }, "DirectoryNotFoundException: Could not find a part of the path '" + Full("gone/x") + "'."},
        {[&] { File::OpenRead(At("none")); }, "FileNotFoundException: Could not find file '" + Full("none") + "'."},
        {[&] { File::Delete(At("gone/none")); }, "DirectoryNotFoundException: Could not find a part of the path '" + Full("gone/none") + "'."},
        {[&] { File::Delete(At("none")); }, "<nothing thrown>"},
    };
    for (const Row& row : rows) EXPECT_EQ(Thrown(row.call), row.thrown);
    // Exists answers for files only, so a folder of that name gives false.
    EXPECT_FALSE(File::Exists(At("sub")));
    EXPECT_FALSE(File::Exists(At("none")));
}

TEST_F(FileTest, AttributesAndCopyReportAMissingFileWithItsName) {
    // Copy is asked to overwrite, so an existing target can't be the reason for failure, and the
    // error must name the source rather than "copy".
    for (const std::function<void()>& call : std::initializer_list<std::function<void()>>{
             [&] { File::GetAttributes(At("none")); },
             [&] { File::SetAttributes(At("none"), FileAttributes::ReadOnly); },
             [&] { File::Copy(At("none"), At("copy"), true); },
         }) {
        // Caught by its concrete type, because Thrown would keep only the kind and message and
        // lose FileName().
        try {
            call();
            ADD_FAILURE() << "nothing thrown";
        } catch (const Kestrune::Io::FileNotFoundException& error) {
            EXPECT_EQ(error.Message(), "Could not find file '" + Full("none") + "'.");
            EXPECT_EQ(error.FileName(), Full("none"));
        }
    }
}

TEST_F(FileTest, AttributesFollowPermissionsNamesAndKinds) {
    Put("plain", "x");
    Put(".hidden", "x");
    std::filesystem::create_directory(folder_.Path() / "folder");
    EXPECT_EQ(File::GetAttributes(At("plain")), FileAttributes::Normal);
    // Hidden follows from the leading dot and stands alone, without Normal beside it.
    EXPECT_EQ(File::GetAttributes(At(".hidden")), FileAttributes::Hidden);
    // Archive isn't kept: setting ReadOnly and Archive reads back as ReadOnly alone.
    File::SetAttributes(At("plain"), FileAttributes::ReadOnly | FileAttributes::Archive);
    EXPECT_EQ(File::GetAttributes(At("plain")), FileAttributes::ReadOnly);
    File::SetAttributes(At("plain"), FileAttributes::Normal);
    EXPECT_EQ(File::GetAttributes(At("plain")), FileAttributes::Normal);

    DirectoryInfo info(At("folder"));
    EXPECT_TRUE(info.Exists());
    EXPECT_EQ(info.Attributes(), FileAttributes::Directory);
    info.SetAttributes(FileAttributes::Directory | FileAttributes::ReadOnly);
    EXPECT_EQ(info.Attributes(), FileAttributes::Directory | FileAttributes::ReadOnly);
    // Leaves out ReadOnly, so the folder isn't left read-only when the fixture is torn down.
    info.SetAttributes(FileAttributes::Directory);
    // Constructing the info for a missing path doesn't throw; asking for its attributes does.
    EXPECT_FALSE(DirectoryInfo(At("none")).Exists());
    EXPECT_EQ(Thrown([&] { DirectoryInfo(At("none")).Attributes(); }),
              "DirectoryNotFoundException: Could not find a part of the path '" + Full("none") + "'.");
}

TEST_F(FileTest, CopyMoveAndReplace) {
    Put("a", "A");
    Put("b", "B");
    EXPECT_EQ(Thrown([&] { File::Copy(At("a"), At("b"), false); }), "IOException: The file '" + Full("b") + "' already exists.");
    EXPECT_EQ(Contents("b"), "B");
    File::Copy(At("a"), At("b"), true);
    EXPECT_EQ(Contents("b"), "A");

    // Move takes no overwrite flag and refuses an existing target. The source must survive the
    // refusal, since the next move uses it.
    EXPECT_EQ(Thrown([&] { File::Move(At("a"), At("b")); }), "IOException: The file '" + Full("b") + "' already exists.");
    File::Move(At("a"), At("c"));
    EXPECT_FALSE(File::Exists(At("a")));
    EXPECT_EQ(Contents("c"), "A");

    Put("new", "new");
    Put("target", "old");
    // One call does three things: "target" takes the new text, its old text goes to the backup,
    // and the source disappears.
    File::Replace(At("new"), At("target"), At("target.bak"));
    EXPECT_EQ(Contents("target"), "new");
    EXPECT_EQ(Contents("target.bak"), "old");
    EXPECT_FALSE(File::Exists(At("new")));
    Put("newer", "newer");
    // Without a backup path nothing is saved, so "target.bak" still holds "old" and not the "new"
    // that was just replaced.
    File::Replace(At("newer"), At("target"), std::nullopt);
    EXPECT_EQ(Contents("target"), "newer");
    EXPECT_EQ(Contents("target.bak"), "old");
    // "c" exists from the move above, so only the target is missing and the error must name it.
    EXPECT_EQ(Thrown([&] { File::Replace(At("c"), At("none"), std::nullopt); }),
              "FileNotFoundException: Could not find file '" + Full("none") + "'.");
}

TEST_F(FileTest, FoldersAreMadeListedAndDeleted) {
    Directory::EnsureExists(At("top/mid/low"));
    EXPECT_TRUE(Directory::Exists(At("top/mid/low")));
    // A second call on an existing folder must pass quietly.
    Directory::EnsureExists(At("top/mid/low"));
    // "b.txt" is made before "a.txt", so the expected listings show sorting by name and not by
    // creation.
    Put("top/b.txt", "");
    Put("top/a.txt", "");
    Put("top/mid/c.txt", "");
    Put("top/mid/d.bin", "");
    Put("top/.e.txt", "");

    EXPECT_EQ(Relative(Directory::GetFiles(At("top"))), (Strings{"top/.e.txt", "top/a.txt", "top/b.txt"}));
    EXPECT_EQ(Relative(Directory::GetFiles(At("top"), "*.txt", Directory::SearchOption::AllDirectories)),
              (Strings{"top/.e.txt", "top/a.txt", "top/b.txt", "top/mid/c.txt"}));
    // The question mark takes exactly one character: "a.txt" fits, but ".e.txt" doesn't, as its
    // second character is "e" and not a dot.
    EXPECT_EQ(Relative(Directory::GetFiles(At("top"), "?.*", Directory::SearchOption::TopDirectoryOnly)), (Strings{"top/a.txt", "top/b.txt"}));
    EXPECT_EQ(Relative(Directory::GetDirectories(At("top"))), Strings{"top/mid"});
    EXPECT_EQ(Relative(Directory::GetDirectories(At("top"), "*", Directory::SearchOption::AllDirectories)),
              (Strings{"top/mid", "top/mid/low"}));
    // Both values lie outside the enumeration. The second call also names a missing folder, which
    // shows that the option is checked before the path.
    for (const std::function<void()>& call : std::initializer_list<std::function<void()>>{
             [&] { Directory::GetFiles(At("top"), "*", static_cast<Directory::SearchOption>(2)); },
             [&] { Directory::GetDirectories(At("none"), "*", static_cast<Directory::SearchOption>(-1)); },
         })
        EXPECT_EQ(Thrown(call), "InvalidOperationException: Unexpected search option");
    EXPECT_EQ(Thrown([&] { Directory::GetFiles(At("none")); }),
              "DirectoryNotFoundException: Could not find a part of the path '" + Full("none") + "'.");

    EXPECT_EQ(Thrown([&] { Directory::CreateDirectory(At("top/a.txt/deeper")); }),
              "IOException: The file '" + Full("top/a.txt/deeper") + "' already exists.");
    // Without the recursive flag a folder with content is refused; "low" below is empty, so the
    // same call removes it.
    EXPECT_EQ(Thrown([&] { Directory::Delete(At("top")); }), "IOException: Directory not empty : '" + Full("top") + "'");
    Directory::Delete(At("top/mid/low"));
    EXPECT_FALSE(Directory::Exists(At("top/mid/low")));
    Directory::Delete(At("top"), true);
    EXPECT_FALSE(Directory::Exists(At("top")));
    // Deleting a missing folder throws, unlike File::Delete on a missing file.
    EXPECT_EQ(Thrown([&] { Directory::Delete(At("top")); }),
              "DirectoryNotFoundException: Could not find a part of the path '" + Full("top") + "'.");
}

} // namespace
