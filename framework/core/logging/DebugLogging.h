#pragma once
// Category-filtered logging. Every line of the engine's log belongs to a category: "<Uncategorised>",
// a name that a class declares in a static string field carrying CategoryAttribute, or the full name
// of a class implementing IDebugLogType. The categories are discovered from the type registry when
// the filtering Handler is installed in front of the engine's log handler, which the first
// EnableCategory, EnableCategorySet or EmbedHandler call does; it then stays for the run. The
// Handler passes or drops each line by a table of enabled kinds per category; logged exceptions
// always pass. A tagged line (Logger::Log(type, tag, message, context)) carries its category as the
// first of its arguments; a line with fewer than two arguments is uncategorised.

#include <map>
#include <set>
#include <shared_mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/lang/Attribute.h"
#include "engine/lang/Reflected.h"
#include "engine/log/ILogHandler.h"
#include "engine/log/LogType.h"

namespace Engine {
class Type;
}

namespace Kestrune {

/// Category-filtered logging over the engine's log (see the top of this header).
class DebugLogging {
public:
    DebugLogging() = delete;

    /// On a static string field: the field's value is a category the class logs under.
    class CategoryAttribute final : public Engine::Attribute {
        ENGINE_REFLECTED(CategoryAttribute, Engine::Attribute)
    };

    /// Describes a class's log category in its Reflect: a static read-only member carrying CategoryAttribute.
    template <typename Builder, typename Field>
    static void ReflectCategory(Builder& builder, std::string name, Field* field) {
        builder.StaticField(std::move(name), field).ReadOnly().template With<CategoryAttribute>();
    }

    /// One flag per log kind.
    struct LogTypeFlags {
        static void Reflect(Engine::TypeBuilder<LogTypeFlags>& builder);

        /// All five flags set to `allSet`.
        explicit LogTypeFlags(bool allSet = false)
            : log(allSet), warning(allSet), error(allSet), asset(allSet), exception(allSet) {}

        /// Sets the flag of one kind; any other value does nothing.
        void Set(Engine::LogType logType, bool enabled);
        /// The flag of one kind; false for any other value.
        bool Get(Engine::LogType logType) const;
        /// Whether no flag is set.
        bool Empty() const;
        /// Each flag becomes the OR of both.
        void Add(const LogTypeFlags& other);
        bool operator==(const LogTypeFlags&) const = default;

        bool log;
        bool warning;
        bool error;
        /// The assert kind.
        bool asset;
        bool exception;
    };

    /// The filter in front of the engine's log handler. The table may be read from any thread that
    /// logs; it changes on the main thread only, under a lock.
    class Handler final : public Engine::ILogHandler {
    public:
        /// A handler over the valid categories, passing lines to the engine's current handler; nothing enabled.
        explicit Handler(std::set<std::string> categorySet);

        /// Passes the line on unchanged when its category has the line's kind enabled.
        void LogFormat(Engine::LogType logType, const Engine::Reflected* context, std::string_view format,
                       std::span<const Engine::Value> args) override;
        /// Always passes the exception on.
        void LogException(const std::exception_ptr& exception, const Engine::Reflected* context) override;

        /// Whether lines of the kind pass for the category; a category outside the valid set is judged as "<Uncategorised>".
        bool CategoryEnabled(const std::string& category, Engine::LogType logType) const;
        /// Empty flags remove the category's entry; otherwise the entry becomes `flags`, or with
        /// `additive` the OR of its flags and `flags`.
        void EnableCategory(const std::string& category, LogTypeFlags flags, bool additive);
        /// Sets or clears one kind; clearing the last one removes the entry.
        void EnableCategory(const std::string& category, Engine::LogType logType, bool enabled);
        /// Makes `handler` the one passing lines go to; returns the previous one.
        Engine::ILogHandler* Embed(Engine::ILogHandler* handler);

        /// The handler passing lines go to.
        Engine::ILogHandler* DefaultHandler() const;
        /// The valid categories.
        const std::set<std::string>& CategorySet() const { return categorySet; }
        /// A copy of the table; a category without an entry has nothing enabled.
        std::map<std::string, LogTypeFlags> EnabledCategoryMap() const;

    private:
        Engine::ILogHandler* defaultHandler;
        const std::set<std::string> categorySet;
        std::map<std::string, LogTypeFlags> enabledCategoryMap;
        mutable std::shared_mutex mutex_;
    };

    /// The category of the logging system's own lines: the full name of DebugLogging.
    static const std::string internalCategory;

    /// The categories of every registered type, discovered anew at each call; problems are logged
    /// under internalCategory.
    static std::set<std::string> Categories();

    /// "<Uncategorised>" for a generic type, else the type's full name.
    static std::string GetLogCategory(const Engine::Type& type);
    /// The category of the object's run-time type.
    template <typename TObject>
        requires(!std::is_same_v<TObject, Engine::Type>)
    static std::string GetLogCategory(const TObject& logObject) {
        if constexpr (std::is_base_of_v<Engine::Reflected, TObject>) {
            return GetLogCategory(logObject.GetType());
        } else if constexpr (std::is_polymorphic_v<TObject>) {
            if (const auto* reflected = dynamic_cast<const Engine::Reflected*>(&logObject)) return GetLogCategory(reflected->GetType());
            return CategoryOfCppType(typeid(logObject));
        } else {
            return CategoryOfCppType(typeid(TObject));
        }
    }

    /// Installs the handler when needed, then sets or clears one kind for the category.
    static void EnableCategory(const std::string& category, Engine::LogType logType, bool enabled = true);
    /// Installs the handler when needed, then applies the flags to each category of the set.
    static void EnableCategorySet(const std::set<std::string>& categorySet, LogTypeFlags logTypeFlags, bool additive = false);
    /// Installs the handler when needed and makes `handler` the one passing lines go to; returns the
    /// previous one, so the caller can pass lines on to it.
    static Engine::ILogHandler* EmbedHandler(Engine::ILogHandler* handler);

private:
    static Handler& InstallHandler();
    static std::string CategoryOfCppType(std::type_index type);
};

} // namespace Kestrune
