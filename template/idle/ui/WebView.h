#pragma once
// A web page over the game, through the studio's web-view plug-in. OpenWebView makes a scene object
// "WebView" (the name the plug-in addresses its answers to) with this behaviour and asks the plug-in
// to show the page; the answers raise the events, and the close answer destroys the object after
// HasClosed. Only http and https pages open: anything else (javascript:, file:, intent:, custom
// schemes) is refused with a log error and opens nothing. A page the plug-in cannot be asked for
// (no activity) is logged and its object destroyed at once, so nothing waits for a close that never
// comes.

#include <cstdint>
#include <string>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Template {

/// An in-app web page (see the top of this header).
class WebView : public Engine::Behaviour {
    ENGINE_COMPONENT(WebView, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<WebView>& builder);

public:
    /// The name of the page's scene object.
    static inline const std::string ObjectName = "WebView";

    /// Whether the address may open in the web view: an http or https scheme (any case) followed by "//".
    static bool IsWebAddress(const std::string& url);
    /// Opens the page (allowScroll is accepted and not passed on); the new web view, or null when the
    /// address is refused or the plug-in could not be asked.
    static Engine::Ref<WebView> OpenWebView(const std::string& url, const std::string& title, const std::string& closeButtonText,
                                            bool displayTitleBar = true, bool allowScroll = true, std::int32_t orientation = -1,
                                            bool interceptMailTo = false, const std::string& deepLinkScheme = {});
    /// Asks the plug-in to close the page; the object goes when the close answer arrives.
    void Close();

    Engine::Event<const std::string&> HasOpened;
    Engine::Event<const std::string&> HasClosed;
    Engine::Event<const std::string&> StoreHasOpened;
    Engine::Event<const std::string&> MailToHasOpened;

private:
    /// Gets the current activity and calls the plug-in's "show"; false when that failed (logged).
    static bool _OpenWebView(const std::string& url, const std::string& title, const std::string& closeButtonText, bool displayTitleBar,
                             std::int32_t orientation, bool interceptMailTo, const std::string& deepLinkScheme);
    static void _CloseWebView();

    void OnOpen(std::string text);
    void OnClose(std::string text);
    void OnStore(std::string text);
    void OnMailTo(std::string text);
};

} // namespace Template
