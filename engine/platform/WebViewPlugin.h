#pragma once
// The web-view plug-in (the Android class com.kestrune.webviewplugin.WebView): its static
// show(activity, url, title, closeButtonText, titleStyle, orientation, interceptMailTo,
// deepLinkScheme) opens a page over the game and close() closes it. It answers with engine
// messages to the object "WebView", each with one text: OnOpen, OnClose, OnStore, OnMailTo.
//
// The stand-in records every call and answers a show with OnOpen(url) and a close with
// OnClose(url of the last page shown), both in a later frame. Tests script other answers to a
// show (an argument "{url}" stands for the page's address; none: the page never answers), make the
// page report something later (a store or mail link, the player closing it) with Report, and go
// back with ResetToDefaults(). Safe from any thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/ScriptedPlugin.h"

namespace Engine {

/// The web-view plug-in (see the top of this header).
class WebViewPlugin {
public:
    WebViewPlugin() = delete;

    /// The Android class the plug-in is reached through.
    static constexpr const char* ClassName = "com.kestrune.webviewplugin.WebView";
    /// The object the answers go to.
    static constexpr const char* TargetObject = "WebView";
    /// Stands for the page's address in a scripted answer to show.
    static constexpr const char* UrlPlaceholder = "{url}";

    /// One call of show, with its arguments after the activity.
    struct ShowCall {
        std::string url;
        std::string title;
        std::string closeButtonText;
        /// "default" (a title bar) or "notitle".
        std::string titleStyle;
        std::int32_t orientation = -1;
        bool interceptMailTo = false;
        std::string deepLinkScheme;

        friend bool operator==(const ShowCall&, const ShowCall&) = default;
    };

    /// show(...): the answers arrive in a later frame.
    static void Show(const AndroidBridge::Activity& activity, const std::string& url, const std::string& title,
                     const std::string& closeButtonText, const std::string& titleStyle, std::int32_t orientation, bool interceptMailTo,
                     const std::string& deepLinkScheme);
    /// close(): OnClose arrives in a later frame.
    static void Close();

    /// Every show since the last reset, in order.
    static std::vector<ShowCall> ShowCalls();
    /// How often close was called since the last reset.
    static int CloseCount();
    /// Test: the answers to every later show.
    static void SetShowAnswers(std::vector<PluginAnswer> answers);
    /// Test: the page reports something now (the message arrives in the next frame).
    static void Report(const std::string& method, const std::string& argument);
    /// The default answers, no calls.
    static void ResetToDefaults();
};

} // namespace Engine
