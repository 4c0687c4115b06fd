/*
 * Puts a per-category filter in front of the engine's logger and keeps the table that decides
 * which lines pass. EnableCategory, EnableCategorySet and EmbedHandler go through InstallHandler,
 * which returns the Handler already on the logger or builds one and fills its table, so a caller's
 * change lands on top of the defaults. The logger then calls LogFormat, which reads the table and
 * forwards to the wrapped handler. Table and handler pointer share one mutex, taken shared to read
 * and exclusively to write.
 */
#include "framework/core/logging/DebugLogging.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "framework/core/logging/IDebugLogType.h"

namespace Kestrune {

namespace {

const std::string kUncategorised = "<Uncategorised>";

void LogInternal(Engine::LogType type, const std::string& message) {
    Engine::Logger::Default().Log(type, DebugLogging::internalCategory, message, nullptr);
}

// Handlers stay for the rest of the run once made: the engine's log, and handlers embedded after
// them, may still point at one that a later installation replaced.
DebugLogging::Handler& KeepForTheRun(std::unique_ptr<DebugLogging::Handler> handler) {
    // The vector is never deleted, so the handlers still exist for lines logged during static
    // destruction; holding them by unique_ptr keeps each address fixed when the vector grows.
    static auto* const handlers = new std::vector<std::unique_ptr<DebugLogging::Handler>>();
    handlers->push_back(std::move(handler));
    return *handlers->back();
}

} // namespace

const std::string DebugLogging::internalCategory = "Kestrune.DebugLogging";

// ---- LogTypeFlags ----

void DebugLogging::LogTypeFlags::Set(Engine::LogType logType, bool enabled) {
    switch (logType) {
    case Engine::LogType::Error: error = enabled; break;
    case Engine::LogType::Assert: asset = enabled; break;
    case Engine::LogType::Warning: warning = enabled; break;
    case Engine::LogType::Log: log = enabled; break;
    case Engine::LogType::Exception: exception = enabled; break;
    }
}

bool DebugLogging::LogTypeFlags::Get(Engine::LogType logType) const {
    switch (logType) {
    case Engine::LogType::Error: return error;
    case Engine::LogType::Assert: return asset;
    case Engine::LogType::Warning: return warning;
    case Engine::LogType::Log: return log;
    case Engine::LogType::Exception: return exception;
    }
    return false;
}

bool DebugLogging::LogTypeFlags::Empty() const { return !(log || warning || error || asset || exception); }

void DebugLogging::LogTypeFlags::Add(const LogTypeFlags& other) {
    log = log || other.log;
    warning = warning || other.warning;
    error = error || other.error;
    asset = asset || other.asset;
    exception = exception || other.exception;
}

// ---- Handler ----

DebugLogging::Handler::Handler(std::set<std::string> categories)
    : defaultHandler(&Engine::Logger::Default().LogHandler()), categorySet(std::move(categories)) {}

void DebugLogging::Handler::LogFormat(Engine::LogType logType, const Engine::Reflected* context, std::string_view format,
                                      std::span<const Engine::Value> args) {
    const std::string category = args.size() >= 2 ? args[0].ToString() : kUncategorised;
    Engine::ILogHandler* target = nullptr;
    {
        const std::shared_lock lock(mutex_);
        // A tag outside the discovered set falls back to the uncategorised entry, but a known
        // category without an entry does not: its line is dropped. CategoryEnabled repeats this
        // choice, so change both together.
        const std::string& judged = categorySet.contains(category) ? category : kUncategorised;
        const auto found = enabledCategoryMap.find(judged);
        if (found == enabledCategoryMap.end() || !found->second.Get(logType)) return;
        // The pointer is copied out and the lock released before the call, since the target may
        // itself log or change the table, and a thread must not lock a std::shared_mutex it
        // already holds.
        target = defaultHandler;
    }
    target->LogFormat(logType, context, format, args);
}

void DebugLogging::Handler::LogException(const std::exception_ptr& exception, const Engine::Reflected* context) {
    Engine::ILogHandler* target = DefaultHandler();
    target->LogException(exception, context);
}

bool DebugLogging::Handler::CategoryEnabled(const std::string& category, Engine::LogType logType) const {
    const std::shared_lock lock(mutex_);
    const std::string& judged = categorySet.contains(category) ? category : kUncategorised;
    const auto found = enabledCategoryMap.find(judged);
    return found != enabledCategoryMap.end() && found->second.Get(logType);
}

void DebugLogging::Handler::EnableCategory(const std::string& category, LogTypeFlags flags, bool additive) {
    const std::unique_lock lock(mutex_);
    // Tested before additive is looked at, so empty flags remove the entry in either mode and the
    // table never holds an entry with no flag set.
    if (flags.Empty()) {
        enabledCategoryMap.erase(category);
        return;
    }
    const auto found = enabledCategoryMap.find(category);
    if (additive && found != enabledCategoryMap.end()) found->second.Add(flags);
    else enabledCategoryMap.insert_or_assign(category, flags);
}

// Changes a copy of the entry and writes it back whole, because an additive write could never
// clear a flag. With warning and error set, clearing error stores warning alone; clearing warning
// next leaves no flag, and the entry goes.
void DebugLogging::Handler::EnableCategory(const std::string& category, Engine::LogType logType, bool enabled) {
    LogTypeFlags flags;
    {
        // This block must end before the other overload runs, as that one takes the same mutex
        // exclusively and would deadlock against a lock still held here.
        const std::shared_lock lock(mutex_);
        const auto found = enabledCategoryMap.find(category);
        if (found != enabledCategoryMap.end()) flags = found->second;
    }
    flags.Set(logType, enabled);
    EnableCategory(category, flags, false);
}

Engine::ILogHandler* DebugLogging::Handler::Embed(Engine::ILogHandler* handler) {
    // LogFormat and LogException call through the pointer without a check, so null is refused
    // here. The handler is not owned: the caller must keep it alive while lines can reach it.
    if (handler == nullptr) throw Engine::ArgumentNullException("handler");
    const std::unique_lock lock(mutex_);
    return std::exchange(defaultHandler, handler);
}

Engine::ILogHandler* DebugLogging::Handler::DefaultHandler() const {
    const std::shared_lock lock(mutex_);
    return defaultHandler;
}

std::map<std::string, DebugLogging::LogTypeFlags> DebugLogging::Handler::EnabledCategoryMap() const {
    const std::shared_lock lock(mutex_);
    return enabledCategoryMap;
}

// ---- DebugLogging ----

std::set<std::string> DebugLogging::Categories() {
    std::set<std::string> categories{kUncategorised, internalCategory};
    const Engine::Registry& registry = Engine::Registry::Current();
    const Engine::Type* categoryAttribute = registry.Find(typeid(CategoryAttribute));
    const Engine::Type* debugLogType = registry.Find(typeid(IDebugLogType));
    for (const Engine::Type* type : registry.AllTypes()) {
        if (categoryAttribute != nullptr) {
            const auto fields = type->GetFields(Engine::BindingFlags::Static | Engine::BindingFlags::Public | Engine::BindingFlags::NonPublic);
            for (const Engine::Member* field : fields) {
                if (!field->HasAttribute(*categoryAttribute)) continue;
                if (type->IsGenericType()) {
                    LogInternal(Engine::LogType::Error, "Cannot specify category on a generic type (" + type->Name() + ")");
                    continue;
                }
                std::string text = field->Get(nullptr).ToString();
                // Both names are already in the set and have their own meaning, so a class may not
                // claim them.
                if (text == kUncategorised || text == internalCategory) {
                    LogInternal(Engine::LogType::Error, "Cannot use " + text + " as a category name");
                    continue;
                }
                categories.insert(std::move(text));
            }
        }
        // The interface itself is left out, and so are generic types, in step with GetLogCategory,
        // which gives those the uncategorised name.
        if (debugLogType != nullptr && type != debugLogType && !type->IsGenericType() && debugLogType->IsAssignableFrom(*type))
            categories.insert(type->FullName());
    }
    return categories;
}

std::string DebugLogging::GetLogCategory(const Engine::Type& type) {
    return type.IsGenericType() ? kUncategorised : type.FullName();
}

std::string DebugLogging::CategoryOfCppType(std::type_index type) {
    const Engine::Type* record = Engine::FindTypeOf(type);
    return record != nullptr ? GetLogCategory(*record) : kUncategorised;
}

DebugLogging::Handler& DebugLogging::InstallHandler() {
    Engine::Logger& logger = Engine::Logger::Default();
    // When some other handler has since been set on the logger, the cast fails and a new Handler
    // is built around it, with the default table again.
    if (auto* installed = dynamic_cast<Handler*>(&logger.LogHandler())) return *installed;

    // Discovery logs its problems to the handler in place before this one.
    std::set<std::string> categories = Categories();
    Handler& handler = KeepForTheRun(std::make_unique<Handler>(std::move(categories)));
    // The table starts empty, so without this entry the registration line below would be dropped.
    // The loop further down then replaces it, which turns plain log lines off for this category.
    handler.EnableCategory(internalCategory, LogTypeFlags(true), false);
    logger.SetLogHandler(&handler);
    LogInternal(Engine::LogType::Log, "Registered handler");

    LogTypeFlags defaults(true);
    defaults.log = false;
    for (const std::string& category : handler.CategorySet()) handler.EnableCategory(category, defaults, false);
    // Uncategorised lines get the plain log kind back, so all five kinds pass there, while the
    // other categories start without it.
    handler.EnableCategory(kUncategorised, Engine::LogType::Log, true);
    return handler;
}

void DebugLogging::EnableCategory(const std::string& category, Engine::LogType logType, bool enabled) {
    InstallHandler().EnableCategory(category, logType, enabled);
}

void DebugLogging::EnableCategorySet(const std::set<std::string>& categorySet, LogTypeFlags logTypeFlags, bool additive) {
    Handler& handler = InstallHandler();
    for (const std::string& category : categorySet) handler.EnableCategory(category, logTypeFlags, additive);
}

Engine::ILogHandler* DebugLogging::EmbedHandler(Engine::ILogHandler* handler) { return InstallHandler().Embed(handler); }

} // namespace Kestrune
