/*
 * Pins down how the path classes normalise, validate, compare, combine and take apart their texts.
 * RelativePath, EnginePath and ResourcesPath keep the text much as written, while SystemPath is
 * made absolute and resolved when constructed, so most tables state the two behaviours apart.
 * Tests build paths from plain strings and read them back through the Text helper, and MessageOf
 * turns an expected exception into a string that can be compared. Later tests carry the same rules
 * through JSON, the folders set in ApplicationFolders and file URLs. Expectations for relative
 * input depend on the working directory, which is read at run time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/Value.h"
#include "engine/resources/ApplicationFolders.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "framework/services/paths/EnginePath.h"
#include "framework/services/paths/FilenameHelper.h"
#include "framework/services/paths/RelativePath.h"
#include "framework/services/paths/ResourcesPath.h"
#include "framework/services/paths/SystemPath.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::BasePath;
using Kestrune::EnginePath;
using Kestrune::RelativePath;
using Kestrune::ResourcesPath;
using Kestrune::SystemPath;

// Uses the manipulator of the base class on purpose: it returns the whole text for each path
// class, whereas ResourcesPath::Manipulator returns the load name of a ResourcesPath.
std::string Text(const BasePath& path) { return BasePath::Manipulator::GetAsString(path); }

std::string Cwd() { return std::filesystem::current_path().string(); }

// Returns the message of a TException or of a class derived from it. Another exception type passes
// through and fails the test, and a call that does not throw yields a placeholder that matches no
// expected message.
template <typename TException, typename TCall>
std::string MessageOf(TCall call) {
    try {
        call();
    } catch (const TException& error) {
        return error.Message();
    }
    return "<nothing thrown>";
}

TEST(Paths, TextIsNormalisedOnConstruction) {
    struct Row {
        std::string input;
        std::string relative;
        std::string system;
    };
    const std::string cwd = Cwd();
    // The relative classes replace backslashes and change nothing else. SystemPath also resolves:
    // "/a/./b/../c" becomes "/a/c", "/../.." stops at the root, and "a/b" is put below the working
    // directory. A trailing '/' survives, but "/a/b/." loses its ending.
    const Row rows[] = {
        {"a\\b", "a/b", cwd + "/a/b"},
        {"a/b", "a/b", cwd + "/a/b"},
        {"/a\\b", "/a/b", "/a/b"},
        {"/a/./b/../c", "/a/./b/../c", "/a/c"},
        {"/a//b", "/a//b", "/a/b"},
        {"/a/b/", "/a/b/", "/a/b/"},
        {"/a/b/.", "/a/b/.", "/a/b"},
        {"/../..", "/../..", "/"},
        {".", ".", cwd},
        {"..", "..", std::filesystem::current_path().parent_path().string()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Text(RelativePath(row.input)), row.relative) << row.input;
        EXPECT_EQ(Text(EnginePath(row.input)), row.relative) << row.input;
        EXPECT_EQ(Text(ResourcesPath(row.input)), row.relative) << row.input;
        EXPECT_EQ(Text(SystemPath(row.input)), row.system) << row.input;
    }
    // A relative path may be empty, unlike a system path.
    EXPECT_EQ(Text(RelativePath()), "");
    EXPECT_EQ(Text(RelativePath(std::vector<std::string>{"a", "b", "c.txt"})), "a/b/c.txt");
    EXPECT_EQ(Text(RelativePath(std::vector<std::string>{"a\\b"})), "a/b");
    // Joining starts from a first part, so an empty list is refused and does not give an empty
    // path.
    EXPECT_THROW(RelativePath(std::vector<std::string>()), Engine::IndexOutOfRangeException);
    EXPECT_EQ(RelativePath("a").DirectorySeparator(), '/');
    EXPECT_EQ(SystemPath("/a").DirectorySeparator(), '/');
}

TEST(Paths, InvalidTextIsRefusedWithItsMessage) {
    // The explicit length is needed: built from the literal alone, the string would end at the NUL
    // and hold just "a".
    const std::string withNul("a\0b", 3);
    // The message repeats the offending text, NUL included; comparing std::string objects looks
    // past that character, which a C string comparison would not.
    const std::string invalid = "Path '" + withNul + "' has invalid path-characters.";
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { RelativePath path(withNul); }), invalid);
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { EnginePath path(withNul); }), invalid);
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { SystemPath path(withNul); }), invalid);
    // Refusing the empty text is particular to SystemPath; other tests here build relative paths
    // from "" without an error.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([] { SystemPath path(""); }),
              "Cannot specify empty strings when using path-type Kestrune.SystemPath");
}

// A relative path class with a separator the base validation does not know.
class ColonPath : public Kestrune::BaseRelativePath<ColonPath> {
    ENGINE_REFLECTED(ColonPath, Kestrune::BaseRelativePath<ColonPath>)

public:
    // The separator goes to the base before Initialise handles the text. The test expects
    // construction to throw, so no ColonPath object ever comes into being.
    explicit ColonPath(std::string text) : Kestrune::BaseRelativePath<ColonPath>(':') { Initialise(std::move(text)); }

protected:
    // Lets the base make new paths of the derived class, which is how its operations can return
    // the class they were called on.
    ColonPath CreatePathFromString(const std::string& text) const override { return ColonPath(text); }
};

TEST(Paths, AnUnknownSeparatorIsRefusedNamingThePathClass) {
    // Uses a registry of its own because ColonPath is known to this test alone. The interface, the
    // base and the class are all entered before Seal().
    Engine::Registry registry;
    Engine::RegisterEngineTypes(registry);
    Kestrune::RegisterFrameworkCoreTypes(registry);
    Kestrune::RegisterFrameworkServicesTypes(registry);
    registry.Interface<Kestrune::IPathManipulation<ColonPath>>("Test.IPathManipulation`1[Test.ColonPath]");
    registry.Class<Kestrune::BaseRelativePath<ColonPath>>("Test.BaseRelativePath`1[Test.ColonPath]")
        .Implements<Kestrune::IPathManipulation<ColonPath>>();
    registry.Class<ColonPath>("Test.ColonPath");
    registry.Seal();
    // Declared after the registry, so the scope ends before the registry it refers to is
    // destroyed.
    const Engine::Registry::Scope scope(registry);
    // The class name in the message is the registered "Test.ColonPath", not the C++ name.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([] { ColonPath path("a:b"); }),
              "Invalid directory separator ':' specified for path-type Test.ColonPath");
}

TEST(Paths, FileNameQueries) {
    struct Row {
        std::string text;
        std::vector<std::string> split;
        std::string filename;
        std::string withoutExtension;
        std::string extension;
        bool hidden;
    };
    // The extension follows the last dot, so "b.c.d" gives "b.c" and "d". A name that starts with
    // a dot is hidden and may have nothing before its extension: ".cfg" gives "" and "cfg".
    // Split() drops one leading separator but keeps empty segments, so "/a//b" gives "a", "", "b"
    // and "//x" gives "", "x".
    const Row rows[] = {
        {"x/y.bin", {"x", "y.bin"}, "y.bin", "y", "bin", false}, {"/a//b", {"a", "", "b"}, "b", "b", "", false},
        {"dir/.cfg", {"dir", ".cfg"}, ".cfg", "", "cfg", true},  {"noext", {"noext"}, "noext", "noext", "", false},
        {"a/b.c.d", {"a", "b.c.d"}, "b.c.d", "b.c", "d", false}, {"//x", {"", "x"}, "x", "x", "", false},
    };
    for (const Row& row : rows) {
        const RelativePath path(row.text);
        EXPECT_EQ(path.Split(), row.split) << row.text;
        EXPECT_EQ(path.GetFilename(), row.filename) << row.text;
        EXPECT_EQ(path.GetFilenameMinusExtension(), row.withoutExtension) << row.text;
        EXPECT_EQ(path.GetExtension(), row.extension) << row.text;
        EXPECT_EQ(path.Hidden(), row.hidden) << row.text;
    }
    EXPECT_EQ(SystemPath("/a/b.txt").Split(), (std::vector<std::string>{"a", "b.txt"}));
    // The text ends with a separator, so the file name is empty and has no first character to look
    // at.
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([] { static_cast<void>(RelativePath("dir/").Hidden()); }), "File name is empty");
}

TEST(Paths, EqualWhenClassesMatchAndLowerCasedTextsAreEqual) {
    EXPECT_TRUE(SystemPath("/Data/File.TXT") == SystemPath("/data/file.txt"));
    // Paths that compare equal must hash alike, or a hashed container would keep both.
    EXPECT_EQ(SystemPath("/Data/File.TXT").GetHashCode(), SystemPath("/data/file.txt").GetHashCode());
    EXPECT_TRUE(RelativePath("A\\b") == RelativePath("a/B"));
    // Case is ignored, a trailing separator is not.
    EXPECT_FALSE(RelativePath("a/b") == RelativePath("a/b/"));
    EXPECT_TRUE(ResourcesPath("Resources/X") == ResourcesPath("resources/x"));

    const std::unordered_set<SystemPath> set{SystemPath("/a/B"), SystemPath("/A/b"), SystemPath("/c")};
    // The first two paths differ in case alone and collapse into one entry.
    EXPECT_EQ(set.size(), 2u);

    // Comparing two classes is treated as a mistake of the caller and throws, where a plain false
    // could hide it. This holds between two relative classes as well, as the next check shows.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([] { static_cast<void>(SystemPath("/a") == RelativePath("/a")); }),
              "Cannot test whether paths are equal because they're of different types.");
    EXPECT_THROW(static_cast<void>(EnginePath("a") == ResourcesPath("a")), Engine::ArgumentException);

    // Equality with any object.
    const RelativePath path("a/b");
    // The overload for any object is milder: null and a value that is no path are simply unequal.
    // A path of another class still throws.
    EXPECT_TRUE(path.Equals(Engine::Value::From(RelativePath("A/B"))));
    EXPECT_FALSE(path.Equals(Engine::Value()));
    EXPECT_FALSE(path.Equals(Engine::Value("a/b")));
    EXPECT_THROW(static_cast<void>(path.Equals(Engine::Value::From(EnginePath("a/b")))), Engine::ArgumentException);
}

TEST(Paths, OrderIsThatOfTheLowerCasedTextsWithinOneClass) {
    // Shows that case is folded first: by raw character codes 'B' (66) would sort before 'a' (97).
    EXPECT_LT(RelativePath("a").CompareTo(RelativePath("B")), 0);
    EXPECT_GT(RelativePath("b").CompareTo(RelativePath("A")), 0);
    EXPECT_EQ(RelativePath("A").CompareTo(RelativePath("a")), 0);
    EXPECT_TRUE(SystemPath("/a") < SystemPath("/B"));
    EXPECT_LT(RelativePath("a").CompareTo(Engine::Value::From(RelativePath("b"))), 0);

    EXPECT_EQ(MessageOf<Engine::ArgumentException>([] { static_cast<void>(SystemPath("/a").CompareTo(RelativePath("a"))); }),
              "Cannot compare path of type: Kestrune.SystemPath: with path of type: Kestrune.RelativePath");
    // A value that is no path cannot be ordered and throws, although Equals answers false for one;
    // the message names the value's type. Null has an exception of its own, checked next.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([] { static_cast<void>(RelativePath("a").CompareTo(Engine::Value(3))); }),
              "Cannot compare path of type: Kestrune.RelativePath: with path of type: System.Int32");
    EXPECT_THROW(static_cast<void>(RelativePath("a").CompareTo(Engine::Value())), Engine::ArgumentNullException);
}

TEST(Paths, TextFormNamesTheClass) {
    // The shown text is the normalised one, so the backslash does not come back.
    EXPECT_EQ(RelativePath("a\\b").ToString(), "[Kestrune.RelativePath: a/b]");
    EXPECT_EQ(SystemPath("/x").ToString(), "[Kestrune.SystemPath: /x]");
    EXPECT_EQ(ResourcesPath("r").ToString(), "[Kestrune.ResourcesPath: r]");
}

TEST(Paths, AppendingCombinesTextsAndKeepsTheClass) {
    struct Row {
        std::string base;
        std::string appended;
        std::string expected;
    };
    // An empty text or "." on either side is neutral, so "." + "b" is "b" and "a" + "." is "a". In
    // the other rows the two texts are joined by one '/' and left uncleaned: "a/" + "b" gives
    // "a//b", and "a" + "b/../c" keeps its "..".
    const Row relativeRows[] = {
        {"a", "b", "a/b"},     {"a", "", "a"},         {"a", ".", "a"},     {"", "b", "b"},
        {".", "b", "b"},       {"a", "b\\c", "a/b/c"}, {"a/", "b", "a//b"}, {"a", "b/../c", "a/b/../c"},
        {"a", "./b", "a/./b"}, {"", "", ""},
    };
    for (const Row& row : relativeRows) {
        EXPECT_EQ(Text(RelativePath(row.base).AppendRelativePath(row.appended)), row.expected) << row.base << " + " << row.appended;
        EXPECT_EQ(Text(EnginePath(row.base).Append(RelativePath(row.appended))), row.expected) << row.base << " + " << row.appended;
    }
    // The joined text is resolved again, so "/base" + "x/../y" ends as "/base/y", and the root
    // gains no second separator: "/" + "x" is "/x".
    const Row systemRows[] = {
        {"/base", "x/y", "/base/x/y"}, {"/base", "x/../y", "/base/y"}, {"/base", "x\\y", "/base/x/y"},
        {"/base", "", "/base"},        {"/base", ".", "/base"},        {"/", "x", "/x"},
    };
    for (const Row& row : systemRows)
        EXPECT_EQ(Text(SystemPath(row.base).AppendRelativePath(row.appended)), row.expected) << row.base << " + " << row.appended;

    const RelativePath path("dir/file");
    EXPECT_TRUE(path.AppendRelativePath(".") == path);
    EXPECT_TRUE(path.Append(RelativePath()) == path);
    EXPECT_TRUE(RelativePath(".").Append(path) == path);

    // Checked while compiling; nothing inside decltype is run. Appending keeps the class of the
    // left side except for ResourcesPath, which yields an EnginePath.
    static_assert(std::is_same_v<decltype(RelativePath("a").Append(RelativePath("b"))), RelativePath>);
    static_assert(std::is_same_v<decltype(EnginePath("a").Append(RelativePath("b"))), EnginePath>);
    static_assert(std::is_same_v<decltype(ResourcesPath("a").Append(RelativePath("b"))), EnginePath>);
    static_assert(std::is_same_v<decltype(SystemPath("/a").AppendRelativePath("b")), SystemPath>);
}

TEST(Paths, AppendingAPartThatLeavesTheBaseIsRefused) {
    struct Row {
        std::string appended;
        std::string reason;
    };
    // What counts is the depth within the appended part: "a/../../secret" goes to 1, 0 and then
    // -1, which leaves the base. Backslashes are normalised first, so they climb and make a path
    // absolute just as '/' does.
    const Row rows[] = {
        {"..", "it leads out of that folder."},
        {"../secret", "it leads out of that folder."},
        {"a/../../secret", "it leads out of that folder."},
        {"a\\..\\..\\secret", "it leads out of that folder."},
        {"./../x", "it leads out of that folder."},
        {"/etc/passwd", "the appended path is absolute."},
        {"\\etc", "the appended path is absolute."},
    };
    for (const Row& row : rows) {
        // The message shows the appended text after normalising, so the expected text is taken
        // from a RelativePath and not from the raw row.
        const std::string shown = Text(RelativePath(row.appended));
        SCOPED_TRACE(row.appended);
        TestSupport::ExpectThrows<Engine::ArgumentException>(
            [&] { static_cast<void>(SystemPath("/data/cache").AppendRelativePath(row.appended)); },
            "Cannot append '" + shown + "' to '/data/cache': " + row.reason, "pathToAppend");
        // The rule holds for relative bases too, although their texts are not resolved.
        EXPECT_EQ(
            MessageOf<Engine::ArgumentException>([&] { static_cast<void>(RelativePath("cache").Append(RelativePath(row.appended))); }),
            "Cannot append '" + shown + "' to 'cache': " + row.reason);
        // An empty base gives no exemption, even though appending to it otherwise returns the
        // appended text unchanged.
        EXPECT_THROW(static_cast<void>(EnginePath("").AppendRelativePath(row.appended)), Engine::ArgumentException) << row.appended;
    }
    // Climbing back down within the appended part is not leaving it.
    EXPECT_EQ(Text(SystemPath("/data").AppendRelativePath("a/../b")), "/data/b");
    // Only a segment that is exactly ".." climbs; names that merely begin or end with two dots are
    // ordinary.
    EXPECT_EQ(Text(SystemPath("/data").AppendRelativePath("..name/x..")), "/data/..name/x..");
}

TEST(Paths, DirectoryIsTheTextBeforeTheLastSeparator) {
    EXPECT_EQ(Text(SystemPath("/a/b/c.txt").GetDirectory()), "/a/b");
    EXPECT_EQ(Text(RelativePath("x/y").GetDirectory()), "x");
    // Without a separator there is nothing before it, and a relative class can express that as an
    // empty path.
    EXPECT_EQ(Text(RelativePath("x").GetDirectory()), "");
    // In "/a" the text before the last separator is empty, which SystemPath refuses. A path
    // directly below the root therefore has no directory to return.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([] { static_cast<void>(SystemPath("/a").GetDirectory()); }),
              "Cannot specify empty strings when using path-type Kestrune.SystemPath");

    const ResourcesPath resources("Assets/Resources/ui/icon.png");
    // Both calls cut at the same place and differ in the class returned: GetDirectory() gives an
    // EnginePath, GetResourcesDirectory() stays a ResourcesPath.
    static_assert(std::is_same_v<decltype(resources.GetDirectory()), EnginePath>);
    static_assert(std::is_same_v<decltype(resources.GetResourcesDirectory()), ResourcesPath>);
    EXPECT_TRUE(resources.GetResourcesDirectory() == ResourcesPath("Assets/Resources/ui"));
    EXPECT_TRUE(resources.GetDirectory() == EnginePath("Assets/Resources/ui"));
}

TEST(Paths, TemporarySiblingEndsWithADecimalNumber) {
    const RelativePath path("x/y.bin");
    const RelativePath temporary = path.CreateTemporary();
    const std::string text = Text(temporary);
    ASSERT_EQ(text.rfind("x/y.bin.", 0), 0u);
    // Starts below the valid range, so a parse that left it untouched would also fail the check
    // for >= 0.
    std::int64_t number = -1;
    EXPECT_TRUE(Engine::Text::TryParseInt64(temporary.GetExtension(), Engine::Text::NumberStyles::None, number)) << text;
    EXPECT_GE(number, 0);
    EXPECT_LE(number, INT32_MAX);
    // The extension is what follows the last dot. Rebuilding the text from it proves that the
    // original name, one dot and the number are all there is.
    EXPECT_EQ(text, "x/y.bin." + temporary.GetExtension());

    const SystemPath system("/tmp/file");
    EXPECT_EQ(Text(system.CreateTemporary()).rfind("/tmp/file.", 0), 0u);
}

TEST(Paths, SubPathsAndTheRelativePathBetween) {
    struct Row {
        std::string parent;
        std::string child;
        bool isSubPath;
    };
    // Segments are compared whole and without regard to case. "/a/bc/d" is not below "/a/b"
    // although the text begins with it, and a path is not a sub-path of itself.
    const Row rows[] = {
        {"/a/b", "/a/b/c/d.txt", true}, {"/A/B", "/a/b/c", true},  {"/a/b", "/a/b", false},
        {"/a/b", "/a/bc/d", false},     {"/a/b/c", "/a/b", false}, {"/x", "/a/b", false},
    };
    for (const Row& row : rows) EXPECT_EQ(SystemPath(row.child).IsSubPath(SystemPath(row.parent)), row.isSubPath) << row.child;

    const SystemPath folder("/a/b");
    EXPECT_EQ(Text(folder.GetRelativePath(SystemPath("/a/b/c/d.txt"))), "c/d.txt");
    // The result keeps the spelling of the child, here a capital C, even though the parent matched
    // by ignoring case.
    EXPECT_EQ(Text(SystemPath("/A/B").GetRelativePath(SystemPath("/a/b/C"))), "C");
    // Classes are not compared: a relative path may lie below a system path's segments.
    EXPECT_TRUE(RelativePath("a/b/c").IsSubPath(SystemPath("/a/b")));
    // Asking for the path to something outside the folder throws; no text with ".." is produced.
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { static_cast<void>(folder.GetRelativePath(SystemPath("/a/x"))); }),
              "SubPath: /a/x: is not a sub-path of: /a/b");
}

TEST(Paths, ResourceLoadNameStartsAfterTheLastResourcesFolder) {
    struct Row {
        std::string path;
        std::string name;
    };
    // The name starts after the last segment called Resources in any case, and loses its last
    // extension only: "Assets/resources/x/Resources/y/z.prefab" gives "y/z", and
    // "file.with.dots.json" keeps two of its dots.
    const Row rows[] = {
        {"Resources/Configuration/AppConfig.asset", "Configuration/AppConfig"},
        {"Assets/resources/x/Resources/y/z.prefab", "y/z"},
        {"Assets/RESOURCES/a.txt", "a"},
        {"Resources/file.with.dots.json", "file.with.dots"},
        {"Assets\\Resources\\ui\\icon.png", "ui/icon"},
        {"/Resources/a/b", "a/b"},
    };
    for (const Row& row : rows) EXPECT_EQ(ResourcesPath::Manipulator::GetAsString(ResourcesPath(row.path)), row.name) << row.path;

    // Refused are paths with no such folder, paths where it is the last segment with nothing after
    // it, and "MyResources", because the whole segment has to match.
    for (const std::string path : {"Assets/Resources", "Assets/a.txt", "resources", "Assets/MyResources/a.txt"})
        EXPECT_EQ(MessageOf<Engine::InvalidOperationException>(
                      [&] { static_cast<void>(ResourcesPath::Manipulator::GetAsString(ResourcesPath(path))); }),
                  "Specified path does not contain a 'Resources' folder - " + path);

    // Other paths are read as text through the same manipulator.
    EXPECT_EQ(ResourcesPath::Manipulator::GetAsString(EnginePath("Resources/a.png")), "Resources/a.png");
}

TEST(Paths, JsonHoldsThePathTextAndReadingValidatesItAgain) {
    using Kestrune::JsonLibraryHelper;
    const SystemPath system("/data/Saves/slot.json");
    const std::string json = JsonLibraryHelper::SerialiseObject(system);
    // The text is the single member written; the class is not, so the reader has to name the type
    // it wants.
    EXPECT_EQ(json, R"({"pathString":"/data/Saves/slot.json"})");
    EXPECT_TRUE(JsonLibraryHelper::DeserialiseObjectOrThrow<SystemPath>(json) == system);

    const std::vector<RelativePath> list{RelativePath("a/b"), RelativePath("c")};
    const std::string listJson = JsonLibraryHelper::SerialiseObject(list);
    EXPECT_EQ(listJson, R"([{"pathString":"a/b"},{"pathString":"c"}])");
    const auto readList = JsonLibraryHelper::DeserialiseObjectOrThrow<std::vector<RelativePath>>(listJson);
    ASSERT_EQ(readList.size(), 2u);
    EXPECT_TRUE(readList[0] == list[0]);
    EXPECT_TRUE(readList[1] == list[1]);

    // Text from outside is normalised and checked like constructor text.
    EXPECT_EQ(Text(JsonLibraryHelper::DeserialiseObjectOrThrow<RelativePath>(R"({"pathString":"a\\b"})")), "a/b");
    // The second ".." would climb above the root and is dropped there, leaving "/etc".
    EXPECT_EQ(Text(JsonLibraryHelper::DeserialiseObjectOrThrow<SystemPath>(R"({"pathString":"/a/../../etc"})")), "/etc");
    // A relative text is completed with the working directory of the process that reads it.
    EXPECT_EQ(Text(JsonLibraryHelper::DeserialiseObjectOrThrow<SystemPath>(R"({"pathString":"rel"})")), Cwd() + "/rel");
    // Expects just std::exception, so the test does not depend on whether the JSON layer passes
    // the path's own exception on or wraps it.
    EXPECT_THROW(static_cast<void>(JsonLibraryHelper::DeserialiseObjectOrThrow<SystemPath>(R"({"pathString":""})")), std::exception);
    EXPECT_THROW(static_cast<void>(JsonLibraryHelper::DeserialiseObjectOrThrow<RelativePath>(R"({"pathString":"a\u0000b"})")),
                 std::exception);
}

TEST(Paths, FullPathOfARelativePathIsResolvedAgainstTheCurrentDirectory) {
    EXPECT_EQ(Text(SystemPath::CreateFullPath(RelativePath("x\\y"))), Cwd() + "/x/y");
    // An absolute text is taken as it is, even when it comes in a relative class.
    EXPECT_EQ(Text(SystemPath::CreateFullPath(EnginePath("/abs/z"))), "/abs/z");
    EXPECT_TRUE(SystemPath::CurrentPath() == SystemPath(Cwd()));
    // A default-constructed SystemPath is the working directory, since it cannot be empty.
    EXPECT_TRUE(SystemPath() == SystemPath(Cwd()));
}

// Points the persistent data path at a temporary folder for one test and puts the defaults back
// afterwards. That path is a process-wide setting, so leaving it changed would affect later tests.
class PathLocations : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("paths-test-" + Engine::Text::ToString(static_cast<std::int64_t>(::getpid())));
        // Clears what an earlier process with the same id may have left; remove_all does not fail
        // when the folder is absent.
        std::filesystem::remove_all(folder);
        Engine::ApplicationFolders::SetPersistentDataPath(folder.string());
    }
    void TearDown() override {
        Engine::ApplicationFolders::ResetToDefaults();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(PathLocations, PersistentAndLogFoldersAreMadeOnEveryRead) {
    const SystemPath data = SystemPath::PersistentDataPath();
    EXPECT_EQ(Text(data), (folder / "Data").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Data"));
    // Deleting the folder between two reads shows that it is made on each call and not just on the
    // first.
    std::filesystem::remove_all(folder / "Data");
    static_cast<void>(SystemPath::PersistentDataPath());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Data"));

    EXPECT_EQ(Text(SystemPath::LogPath()), (folder / "Logs").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Logs"));
}

TEST_F(PathLocations, ProjectPathIsTheFolderAboveTheDataPath) {
    const SystemPath dataPath = SystemPath::DataPath();
    EXPECT_TRUE(dataPath == SystemPath(Engine::ApplicationFolders::DataPath()));
    // The project folder is derived from the data path by cutting its last segment.
    EXPECT_TRUE(SystemPath::ProjectPath() == dataPath.GetDirectory());
    EXPECT_TRUE(SystemPath::StreamingAssetsPath() == SystemPath(Engine::ApplicationFolders::StreamingAssetsPath()));
    EXPECT_TRUE(SystemPath::TemporaryCachePath() == SystemPath(Engine::ApplicationFolders::TemporaryCachePath()));
}

TEST(FilenameHelper, FileUrlEscapesEachSegment) {
    struct Row {
        std::string path;
        std::string url;
    };
    // Each segment is escaped by itself, so the separators stay while '+' becomes %2B and '%'
    // becomes %25. Non-ASCII text is escaped byte by byte: the two UTF-8 bytes C3 A9 give %C3%A9.
    // The characters '-', '_', '.' and '~' pass unchanged, and a trailing separator is not kept.
    const Row rows[] = {
        {"/tmp/a.txt", "file:///tmp/a.txt"},           {"/tmp/my file/a b.txt", "file:///tmp/my%20file/a%20b.txt"},
        {"/tmp/x+y/100%", "file:///tmp/x%2By/100%25"}, {"/data/dir/", "file:///data/dir"},
        {"/caf\xC3\xA9", "file:///caf%C3%A9"},         {"/a-b_c.d~e", "file:///a-b_c.d~e"},
    };
    for (const Row& row : rows) EXPECT_EQ(Kestrune::FilenameHelper::GetFileUrl(SystemPath(row.path)), row.url) << row.path;
}

} // namespace
