#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// An Android intent as code builds it before handing it to an activity: an action, an optional
/// data URI, categories and launch flags, and for sharing a MIME type, extras and stream URIs. A
/// chooser (Intent.createChooser) is an intent of ACTION_CHOOSER whose `chooserTarget` holds the
/// wrapped intent and whose EXTRA_TITLE extra the title.
struct AndroidIntent {
    /// The launch flag that starts the activity in a task of its own.
    static constexpr std::int32_t FLAG_ACTIVITY_NEW_TASK = 0x10000000;
    static constexpr const char* ACTION_SEND_MULTIPLE = "android.intent.action.SEND_MULTIPLE";
    static constexpr const char* ACTION_CHOOSER = "android.intent.action.CHOOSER";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr const char* EXTRA_STREAM = "android.intent.extra.STREAM";
    static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";

    /// The intent's action ("android.settings.APPLICATION_DETAILS_SETTINGS").
    std::string action;
    /// The data URI's text ("package:com.example"); empty when the intent has none.
    std::string data;
    /// The categories in the order they were added.
    std::vector<std::string> categories;
    /// The launch flags.
    std::int32_t flags = 0;
    /// The MIME type (setType); empty when not set.
    std::string type;
    /// Text extras (putExtra) in the order put; a key put again replaces its value in place.
    std::vector<std::pair<std::string, std::string>> extras;
    /// Stream URIs under EXTRA_STREAM: one from putExtra, or the list of putParcelableArrayListExtra.
    std::vector<std::string> streams;
    /// A chooser's wrapped intent (none or one).
    std::vector<AndroidIntent> chooserTarget;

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

    /// Sets the action (Intent.setAction).
    AndroidIntent& SetAction(std::string action_) {
        action = std::move(action_);
        return *this;
    }
    /// Sets the MIME type (Intent.setType).
    AndroidIntent& SetType(std::string type_) {
        type = std::move(type_);
        return *this;
    }
    /// Puts a text extra (Intent.putExtra).
    AndroidIntent& PutExtra(const std::string& key, std::string value) {
        for (auto& [existing, text] : extras)
            if (existing == key) {
                text = std::move(value);
                return *this;
            }
        extras.emplace_back(key, std::move(value));
        return *this;
    }
    /// The text extra under the key, or empty.
    std::string Extra(const std::string& key) const {
        for (const auto& [existing, text] : extras)
            if (existing == key) return text;
        return {};
    }
    /// Intent.createChooser(target, title).
    static AndroidIntent CreateChooser(AndroidIntent target, std::string title) {
        AndroidIntent chooser(ACTION_CHOOSER);
        chooser.PutExtra(EXTRA_TITLE, std::move(title));
        chooser.chooserTarget.push_back(std::move(target));
        return chooser;
    }

    friend bool operator==(const AndroidIntent&, const AndroidIntent&) = default;
};

} // namespace Engine
