/*
 * Checks how DebugLogging filters log lines by category before they reach the engine's previous
 * handler. Each fixture test makes a small private registry current and installs a recording sink,
 * so categories are discovered from a handful of known types. The tests then change the table
 * through EnableCategory or EnableCategorySet, log through the engine's logger, and judge a line
 * by whether the sink's entry count grew. Two tests at the end work without the fixture: one
 * exercises the flag set alone, the other discovers categories from the framework's own types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/core/logging/IDebugLogType.h"
#include "support/RecordingLogHandler.h"

namespace {

using Engine::LogType;
using Kestrune::DebugLogging;
using Kestrune::IDebugLogType;
using LogTypeFlags = Kestrune::DebugLogging::LogTypeFlags;

// The filter's own category. It is among the discovered ones although the only fixture field that
// names it is refused, and the filter's own reports carry it as their first argument.
const std::string kInternal = "Kestrune.DebugLogging";

// Becomes a category through the interface alone; the category is its registered full name,
// "Test.Known".
class Known : public Engine::Reflected, public IDebugLogType {
    ENGINE_REFLECTED(Known, Engine::Reflected)
};

// Registered without an Implements call of its own, so finding "Test.Known+Child" among the
// categories shows that the interface counts when it is inherited.
class KnownChild : public Known {
    ENGINE_REFLECTED(KnownChild, Known)
};

// Only the field carrying the attribute gives a category, and the category is the field's value,
// not its name or the type's name.
struct Declaring {
    static inline std::string LogCategory = "Test.Declared";
    static inline std::string unrelated = "Test.NotACategory";
};

// Both values are names the filter already uses itself, so each field leads to one error and adds
// nothing to the set.
struct Refusing {
    static inline std::string logCategory = "<Uncategorised>";
    static inline std::string Category = "Kestrune.DebugLogging";
};

// Asks for a category in both ways, by interface and by marked field, and gets neither because it
// is generic. Discovery reports it once.
template <typename T>
class Boxed : public Engine::Reflected, public IDebugLogType {
    ENGINE_REFLECTED(Boxed<T>, Engine::Reflected)
public:
    static inline std::string LogCategory = "Test.Boxed";
};

// Has no entry in the registry, so there is no full name to use as its category.
class Unregistered : public IDebugLogType {};

// A registry of fixture classes, a recording sink in place of the engine's handler, and helpers
// that log through the engine's logger and tell whether the line reached the sink.
class DebugLoggingTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the registry is already current and the
    // sink already installed while the classes are added. All registration has to come before
    // Seal.
    DebugLoggingTest() {
        using Category = DebugLogging::CategoryAttribute;
        registry.Interface<IDebugLogType>();
        // DebugLogging is not registered here, so the nesting is written out.
        registry.Class<Category>(Engine::OwnName("Kestrune.DebugLogging+CategoryAttribute"));
        registry.Class<Known>("Test.Known").Implements<IDebugLogType>();
        registry.Class<KnownChild>("Test.Known+Child");
        {
            auto b = registry.Class<Declaring>("Test.Declaring");
            // Registered as private, so the test also covers discovery of fields that are not
            // public.
            b.StaticField("LogCategory", &Declaring::LogCategory).Private().With<Category>();
            b.StaticField("unrelated", &Declaring::unrelated);
        }
        {
            auto b = registry.Class<Refusing>("Test.Refusing");
            b.StaticField("logCategory", &Refusing::logCategory).With<Category>();
            b.StaticField("Category", &Refusing::Category).With<Category>();
        }
        // The open definition gets its own entry, which lets a test look it up by name and ask for
        // its category separately from the closed type's.
        registry.GenericDefinition("Test.Boxed`1");
        {
            auto b = registry.Class<Boxed<int>>("Test.Boxed`1[System.Int32]");
            b.GenericOf<int>("Test.Boxed`1").Implements<IDebugLogType>();
            b.StaticField("LogCategory", &Boxed<int>::LogCategory).With<Category>();
        }
        registry.Seal();
    }

    /// Installs the filter without changing any category.
    DebugLogging::Handler& Install() {
        // An empty set names no category, so no entry changes, yet the call still makes sure that
        // the filter is in place.
        DebugLogging::EnableCategorySet({}, LogTypeFlags());
        // The logger's handler must now be the filter; any other handler type would make the
        // pointer cast give null.
        auto* handler = dynamic_cast<DebugLogging::Handler*>(&Engine::Logger::Default().LogHandler());
        EXPECT_NE(handler, nullptr);
        return *handler;
    }

    // Logs with a tag, which reaches the filter as two arguments, category and message. The answer
    // is meaningful only while the sink is the handler behind the filter.
    bool TaggedPasses(LogType type, const std::string& tag) {
        const std::size_t before = sink.Count();
        Engine::Logger::Default().Log(type, tag, "message", nullptr);
        return sink.Count() > before;
    }

    // The same check for a line without a tag, which has a single argument and so no category.
    bool PlainPasses(LogType type) {
        const std::size_t before = sink.Count();
        Engine::Logger::Default().Log(type, "message");
        return sink.Count() > before;
    }

    /// The (category, message) of every error the sink received.
    std::vector<std::pair<std::string, std::string>> Errors() const {
        std::vector<std::pair<std::string, std::string>> errors;
        for (const auto& entry : sink.Entries()) {
            // Categorised lines carry exactly two arguments; the size check keeps other errors out
            // and makes both index reads valid.
            if (entry.type == LogType::Error && entry.args.size() == 2)
                errors.emplace_back(entry.args[0].ToString(), entry.args[1].ToString());
        }
        return errors;
    }

    // The order of these four members matters: the scope refers to the registry and the
    // installation to the sink. Members are destroyed in reverse, so each user ends before the
    // object it refers to.
    Engine::Registry registry;
    Engine::Registry::Scope scope{registry};
    TestSupport::RecordingLogHandler sink;
    TestSupport::RecordingLogHandler::Installation installed = sink.Install();
};

// Asking for the categories is enough to start discovery. The whole set is compared, so it also
// proves that "Test.NotACategory" and both names of the generic type are absent.
TEST_F(DebugLoggingTest, DiscoversDeclaredCategoriesAndLogTypesAndReportsRefusedFields) {
    EXPECT_EQ(DebugLogging::Categories(),
              (std::set<std::string>{"<Uncategorised>", kInternal, "Test.Declared", "Test.Known", "Test.Known+Child"}));
    using Error = std::pair<std::string, std::string>;
    // The order is compared too: the two refused fields in the order they were registered, then
    // the generic type under its short name.
    EXPECT_EQ(Errors(), (std::vector<Error>{
                            {kInternal, "Cannot use <Uncategorised> as a category name"},
                            {kInternal, "Cannot use Kestrune.DebugLogging as a category name"},
                            {kInternal, "Cannot specify category on a generic type (Boxed`1)"},
                        }));
}

TEST_F(DebugLoggingTest, InstallationWritesRegisteredHandlerOnceAndKeepsTheHandler) {
    DebugLogging::Handler& handler = Install();
    EXPECT_EQ(handler.DefaultHandler(), &sink);
    // A copy, so back() stays the last line of the installation whatever is logged later.
    const auto entries = sink.Entries();
    ASSERT_FALSE(entries.empty());
    // This line reached the sink although the default table stops Log lines of this category.
    EXPECT_EQ(entries.back().type, LogType::Log);
    EXPECT_EQ(entries.back().format, "{0}: {1}");
    ASSERT_EQ(entries.back().args.size(), 2u);
    EXPECT_EQ(entries.back().args[0].ToString(), kInternal);
    EXPECT_EQ(entries.back().args[1].ToString(), "Registered handler");

    // Later calls reuse the installed handler: no second discovery, and changes stay.
    DebugLogging::EnableCategory("Test.Known", LogType::Log);
    DebugLogging::EnableCategory("Test.Known", LogType::Warning, false);
    // Runs the installing call again; an equal address means that the filter was neither replaced
    // nor wrapped in a second one.
    EXPECT_EQ(&Install(), &handler);
    EXPECT_TRUE(handler.CategoryEnabled("Test.Known", LogType::Log));
    EXPECT_FALSE(handler.CategoryEnabled("Test.Known", LogType::Warning));
    int registered = 0;
    for (const auto& entry : sink.Entries())
        if (entry.args.size() == 2 && entry.args[1].ToString() == "Registered handler") ++registered;
    EXPECT_EQ(registered, 1);
}

// One expectation: whether a line of this kind, tagged with this category, reaches the sink under
// the default table.
struct Row {
    const char* category;
    LogType type;
    bool passes;
};

TEST_F(DebugLoggingTest, DefaultTablePassesErrorsAssertsWarningsAndOnlyUncategorisedLogLines) {
    Install();
    const Row rows[] = {
        {"Kestrune.DebugLogging", LogType::Error, true},  {"Kestrune.DebugLogging", LogType::Assert, true},
        {"Kestrune.DebugLogging", LogType::Warning, true}, {"Kestrune.DebugLogging", LogType::Log, false},
        {"Kestrune.DebugLogging", LogType::Exception, true},
        {"<Uncategorised>", LogType::Error, true},        {"<Uncategorised>", LogType::Assert, true},
        {"<Uncategorised>", LogType::Warning, true},      {"<Uncategorised>", LogType::Log, true},
        {"<Uncategorised>", LogType::Exception, true},
        {"Test.Declared", LogType::Error, true},          {"Test.Declared", LogType::Assert, true},
        {"Test.Declared", LogType::Warning, true},        {"Test.Declared", LogType::Log, false},
        {"Test.Declared", LogType::Exception, true},
        {"Test.Known+Child", LogType::Warning, true},     {"Test.Known+Child", LogType::Log, false},
        // Not discovered: judged as "<Uncategorised>".
        {"Test.Elsewhere", LogType::Log, true},           {"Test.Elsewhere", LogType::Error, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TaggedPasses(row.type, row.category), row.passes)
            << row.category << " " << Engine::LogTypeName(row.type);
    }
    // A line with one argument is uncategorised, even when its text names a category.
    EXPECT_TRUE(PlainPasses(LogType::Log));
    // Plain lines follow the "<Uncategorised>" entry, which lets both Log and Warning through by
    // default.
    EXPECT_TRUE(PlainPasses(LogType::Warning));
    const std::size_t before = sink.Count();
    // Discovered categories drop Log lines by default, so the count would not move if this text
    // were taken for a category.
    Engine::Debug::Log("Test.Known");
    EXPECT_EQ(sink.Count(), before + 1);
}

// Switching off one kind for "<Uncategorised>" also silences it for unknown tags and untagged
// lines, while "Test.Known" keeps its own entry and still passes.
TEST_F(DebugLoggingTest, AnUndiscoveredCategoryIsJudgedAsUncategorised) {
    Install();
    DebugLogging::EnableCategory("<Uncategorised>", LogType::Warning, false);
    EXPECT_FALSE(TaggedPasses(LogType::Warning, "Test.Elsewhere"));
    EXPECT_FALSE(PlainPasses(LogType::Warning));
    EXPECT_TRUE(TaggedPasses(LogType::Warning, "Test.Known"));
}

TEST_F(DebugLoggingTest, ClearingTheOnlyEnabledKindRemovesTheEntryAndThenNothingPasses) {
    DebugLogging::Handler& handler = Install();
    LogTypeFlags logOnly;
    logOnly.log = true;
    // Not additive, so the default flags are replaced and Log is the only kind left.
    DebugLogging::EnableCategorySet({"Test.Known"}, logOnly);
    EXPECT_EQ(handler.EnabledCategoryMap().at("Test.Known"), logOnly);
    DebugLogging::EnableCategory("Test.Known", LogType::Log, false);
    // A category without an entry is not the same as an undiscovered one. "Test.Known" does not
    // fall back to "<Uncategorised>", whose default entry would pass all five kinds below.
    EXPECT_FALSE(handler.EnabledCategoryMap().contains("Test.Known"));
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception})
        EXPECT_FALSE(TaggedPasses(type, "Test.Known")) << Engine::LogTypeName(type);
}

TEST_F(DebugLoggingTest, EmptyFlagsRemoveEntriesEvenWhenAdditive) {
    DebugLogging::Handler& handler = Install();
    // Merging empty flags into an entry would leave it as it was; the call removes the entry
    // instead, even with the additive argument set.
    DebugLogging::EnableCategorySet({"Test.Known", "Test.Declared"}, LogTypeFlags(), true);
    const auto table = handler.EnabledCategoryMap();
    EXPECT_FALSE(table.contains("Test.Known"));
    EXPECT_FALSE(table.contains("Test.Declared"));
    EXPECT_TRUE(table.contains("Test.Known+Child"));
    EXPECT_FALSE(TaggedPasses(LogType::Error, "Test.Declared"));
}

// The default entry has every kind except Log. Adding Log therefore gives the full set, while the
// same flags without the additive argument leave Log alone.
TEST_F(DebugLoggingTest, AdditiveFlagsAddToTheEntryAndOtherwiseReplaceIt) {
    DebugLogging::Handler& handler = Install();
    LogTypeFlags logOnly;
    logOnly.log = true;
    DebugLogging::EnableCategorySet({"Test.Known"}, logOnly, true);
    LogTypeFlags all(true);
    EXPECT_EQ(handler.EnabledCategoryMap().at("Test.Known"), all);
    DebugLogging::EnableCategorySet({"Test.Known"}, logOnly, false);
    EXPECT_EQ(handler.EnabledCategoryMap().at("Test.Known"), logOnly);
    // An additive change of a category without an entry sets the flags as given.
    DebugLogging::EnableCategorySet({"Test.New"}, logOnly, true);
    // "Test.New" was never discovered, yet naming it here is enough to give it an entry of its
    // own.
    EXPECT_EQ(handler.EnabledCategoryMap().at("Test.New"), logOnly);
}

TEST_F(DebugLoggingTest, LoggedExceptionsAlwaysPassButExceptionKindLinesGoByTheirFlag) {
    Install();
    // Removes the "<Uncategorised>" entry, so that no untagged line can pass on the strength of a
    // flag.
    DebugLogging::EnableCategorySet({"<Uncategorised>"}, LogTypeFlags());
    const std::size_t before = sink.Count();
    // LogException takes a different path from a line logged with the Exception kind: it reaches
    // the sink with the entry gone, and the plain line below does not.
    Engine::Logger::Default().LogException(std::make_exception_ptr(Engine::InvalidOperationException("bad")));
    EXPECT_EQ(sink.Count(), before + 1);
    EXPECT_EQ(sink.Texts().back(), "InvalidOperationException: bad");
    EXPECT_FALSE(PlainPasses(LogType::Exception));
}

// EmbedHandler exchanges the handler behind the filter and returns the one it replaced. The filter
// stays in front, so the default table still drops the Log line and lets the Warning through.
TEST_F(DebugLoggingTest, EmbeddedHandlerReceivesPassingLinesAndGetsThePreviousOne) {
    Install();
    TestSupport::RecordingLogHandler embedded;
    EXPECT_EQ(DebugLogging::EmbedHandler(&embedded), &sink);
    const std::size_t before = sink.Count();
    Engine::Logger::Default().Log(LogType::Warning, "Test.Known", "to the embedded one", nullptr);
    Engine::Logger::Default().Log(LogType::Log, "Test.Known", "dropped", nullptr);
    EXPECT_EQ(sink.Count(), before);
    EXPECT_EQ(embedded.Texts(), (std::vector<std::string>{"Warning: Test.Known: to the embedded one"}));
    // Puts the sink back before the local handler goes out of scope, so the filter is not left
    // pointing at a dead object.
    EXPECT_EQ(DebugLogging::EmbedHandler(&sink), &embedded);
    EXPECT_THROW(DebugLogging::EmbedHandler(nullptr), Engine::ArgumentNullException);
}

TEST_F(DebugLoggingTest, CategoryOfATypeOrObjectIsItsFullNameUnlessGeneric) {
    EXPECT_EQ(DebugLogging::GetLogCategory(registry.Get<Known>()), "Test.Known");
    // The closed type and its open definition give the same fallback, although the closed type
    // declares a category field.
    EXPECT_EQ(DebugLogging::GetLogCategory(registry.Get<Boxed<int>>()), "<Uncategorised>");
    EXPECT_EQ(DebugLogging::GetLogCategory(*registry.FindByName("Test.Boxed`1")), "<Uncategorised>");
    KnownChild child;
    // Both references view the child through a base. The result follows the object's actual type,
    // so neither gives "Test.Known".
    const Known& asBase = child;
    const IDebugLogType& asLogType = child;
    EXPECT_EQ(DebugLogging::GetLogCategory(asBase), "Test.Known+Child");
    EXPECT_EQ(DebugLogging::GetLogCategory(asLogType), "Test.Known+Child");
    EXPECT_EQ(DebugLogging::GetLogCategory(Unregistered()), "<Uncategorised>");
}

TEST(DebugLoggingLogTypeFlags, EachKindAddressesItsOwnFlag) {
    // Pairs each kind with the member it must change, so that Set is checked against the field
    // itself and not only against Get.
    const std::pair<LogType, bool LogTypeFlags::*> kinds[] = {
        {LogType::Log, &LogTypeFlags::log},     {LogType::Warning, &LogTypeFlags::warning},
        {LogType::Error, &LogTypeFlags::error}, {LogType::Assert, &LogTypeFlags::asset},
        {LogType::Exception, &LogTypeFlags::exception},
    };
    for (const auto& [type, flag] : kinds) {
        LogTypeFlags flags;
        EXPECT_TRUE(flags.Empty());
        flags.Set(type, true);
        EXPECT_TRUE(flags.*flag) << Engine::LogTypeName(type);
        EXPECT_TRUE(flags.Get(type));
        EXPECT_FALSE(flags.Empty());
        // Starts full, loses one kind and gets it back through Add, which must restore the full
        // set without disturbing the other four.
        LogTypeFlags others(true);
        others.Set(type, false);
        EXPECT_FALSE(others.Get(type));
        others.Add(flags);
        EXPECT_EQ(others, LogTypeFlags(true));
    }
    LogTypeFlags flags;
    // 9 matches none of the five kinds above: Set leaves the flags empty, and Get answers false
    // even when every flag is on.
    flags.Set(static_cast<LogType>(9), true);
    EXPECT_TRUE(flags.Empty());
    EXPECT_FALSE(LogTypeFlags(true).Get(static_cast<LogType>(9)));
}

// Opens no registry scope, so discovery reads the registry that main fills rather than fixture
// types. Only membership is checked, which leaves room for further framework categories.
TEST(DebugLoggingFrameworkTypes, TheOperationLogCategoryIsDiscovered) {
    TestSupport::RecordingLogHandler sink;
    auto installed = sink.Install();
    const std::set<std::string> categories = DebugLogging::Categories();
    EXPECT_TRUE(categories.contains("Kestrune.AsynchronousOperation"));
    EXPECT_TRUE(categories.contains("<Uncategorised>"));
    EXPECT_TRUE(categories.contains("Kestrune.DebugLogging"));
}

} // namespace
