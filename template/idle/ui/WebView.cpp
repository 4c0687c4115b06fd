/*
 * Shows a web page over the game and turns the plug-in's answers into events. OpenWebView checks
 * the address, creates the scene object that will receive the answers, and then asks the plug-in
 * to show the page. The handlers pass each answer's text on to whoever listens, and the close
 * answer also ends the object's life. Closing is therefore a round trip: Close sends a request,
 * and the object stays until OnClose runs.
 */
#include "template/idle/ui/WebView.h"

#include <cctype>
#include <exception>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/WebViewPlugin.h"

namespace Template {

// Nothing in this class calls the four handlers directly; they are private and reached through the
// names registered here, so the strings must stay in step with what the plug-in sends.
void WebView::Reflect(Engine::TypeBuilder<WebView>& builder) {
    builder.Method("OnOpen", &WebView::OnOpen, Engine::Visibility::Private);
    builder.Method("OnClose", &WebView::OnClose, Engine::Visibility::Private);
    builder.Method("OnStore", &WebView::OnStore, Engine::Visibility::Private);
    builder.Method("OnMailTo", &WebView::OnMailTo, Engine::Visibility::Private);
}

bool WebView::IsWebAddress(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && url.compare(colon + 1, 2, "//") == 0 && url.size() > colon + 3;
}

Engine::Ref<WebView> WebView::OpenWebView(const std::string& url, const std::string& title, const std::string& closeButtonText,
                                          bool displayTitleBar, bool, std::int32_t orientation, bool interceptMailTo,
                                          const std::string& deepLinkScheme) {
    if (!IsWebAddress(url)) {
        Engine::Debug::LogError("WebView: refused to open '" + url + "': only http and https pages open in the web view");
        return {};
    }
    // The object and its component exist before the plug-in is asked, so an answer has somewhere
    // to arrive.
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(ObjectName);
    const Engine::Ref<WebView> view = object->AddComponent<WebView>();
    if (!_OpenWebView(url, title, closeButtonText, displayTitleBar, orientation, interceptMailTo, deepLinkScheme)) {
        // No close answer will ever come for a page that never opened.
        Engine::Object::Destroy(object);
        return {};
    }
    return view;
}

bool WebView::_OpenWebView(const std::string& url, const std::string& title, const std::string& closeButtonText, bool displayTitleBar,
                           std::int32_t orientation, bool interceptMailTo, const std::string& deepLinkScheme) {
    // Fetching the activity and showing the page share one try block, so a failure in either is
    // logged and becomes false rather than an exception for the caller.
    try {
        const Engine::AndroidBridge::Activity activity = Engine::AndroidBridge::CurrentActivity();
        Engine::WebViewPlugin::Show(activity, url, title, closeButtonText, displayTitleBar ? "default" : "notitle", orientation, interceptMailTo,
                                    deepLinkScheme);
        return true;
    } catch (...) {
        Engine::Debug::LogError("WebView: the page '" + url + "' could not be opened");
        Engine::Debug::LogException(std::current_exception());
        return false;
    }
}

void WebView::Close() { _CloseWebView(); }

// Static and without arguments: the request does not say which view it came from.
void WebView::_CloseWebView() { Engine::WebViewPlugin::Close(); }

void WebView::OnOpen(std::string text) {
    if (HasOpened) HasOpened.Raise(text);
}

void WebView::OnClose(std::string text) {
    // The object goes after the event, also when nobody listens or a listener fails.
    try {
        if (HasClosed) HasClosed.Raise(text);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception(), this);
    }
    Engine::Object::Destroy(sceneObject());
}

void WebView::OnStore(std::string text) {
    if (StoreHasOpened) StoreHasOpened.Raise(text);
}

void WebView::OnMailTo(std::string text) {
    if (MailToHasOpened) MailToHasOpened.Raise(text);
}

} // namespace Template
