#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// An Android intent as code builds it before handing it to an activity: an action, an optional
/// data URI, categories and launch flags.
struct AndroidIntent {
    /// The launch flag that starts the activity in a task of its own.
    static constexpr std::int32_t FLAG_ACTIVITY_NEW_TASK = 0x10000000;

    /// The intent's action ("android.settings.APPLICATION_DETAILS_SETTINGS").
    std::string action;
    /// The data URI's text ("package:com.example"); empty when the intent has none.
    std::string data;
    /// The categories in the order they were added.
    std::vector<std::string> categories;
    /// The launch flags.
    std::int32_t flags = 0;

    /// An intent of an action and, optionally, a data URI.
    explicit AndroidIntent(std::string action_ = {}, std::string data_ = {})
        : action(std::move(action_)), data(std::move(data_)) {}

    /// Adds a category (Intent.addCategory).
    AndroidIntent& AddCategory(std::string category) {
        categories.push_back(std::move(category));
        return *this;
    }
    /// Replaces the launch flags (Intent.setFlags).
    AndroidIntent& SetFlags(std::int32_t flags_) {
        flags = flags_;
        return *this;
    }

    friend bool operator==(const AndroidIntent&, const AndroidIntent&) = default;
};

} // namespace Engine
