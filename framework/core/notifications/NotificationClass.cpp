#include "framework/core/notifications/NotificationClass.h"

#include <unordered_map>
#include <vector>

namespace Kestrune::NotificationManagement {

namespace {

struct Classes {
    std::unordered_map<std::type_index, NotificationClass::Id> idsByType;
    // Every address seen with its class's id, and the probe table built from them.
    std::vector<Detail::NotificationClassEntry> seen;
    std::vector<Detail::NotificationClassEntry> table;
};

// Never destroyed, so that a notification sent while statics are torn down still finds its class.
Classes& AllClasses() {
    static Classes& classes = *new Classes;
    return classes;
}

} // namespace

NotificationClass::Id NotificationClass::Enter(const std::type_info& type) {
    Classes& classes = AllClasses();
    const Id id = classes.idsByType.try_emplace(std::type_index(type), static_cast<Id>(classes.idsByType.size())).first->second;
    classes.seen.push_back(Entry{&type, id});

    // Kept at most half full, so that a probe ends soon, at an empty entry at the latest.
    const bool grow = classes.seen.size() * 2 > classes.table.size();
    if (grow) classes.table.assign(classes.table.empty() ? 64 : classes.table.size() * 2, Entry{});
    const std::size_t mask = classes.table.size() - 1;
    for (std::size_t next = grow ? 0 : classes.seen.size() - 1; next < classes.seen.size(); ++next) {
        const Entry& entry = classes.seen[next];
        std::size_t index = Hash(entry.type) & mask;
        while (classes.table[index].type != nullptr) index = (index + 1) & mask;
        classes.table[index] = entry;
    }
    entries_ = classes.table.data();
    mask_ = mask;
    return id;
}

std::optional<NotificationClass::Id> NotificationClass::Find(std::type_index type) {
    const Classes& classes = AllClasses();
    const auto found = classes.idsByType.find(type);
    if (found == classes.idsByType.end()) return std::nullopt;
    return found->second;
}

} // namespace Kestrune::NotificationManagement
