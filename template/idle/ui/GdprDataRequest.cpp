/*
 * Supports a form through which a player asks by e-mail for access to, or deletion of, their data.
 * GdprRequestReady checks the input, and SendGdprDataRequest builds the message and passes it to
 * the e-mail helper. The other functions set the form's title and open its links in a web view.
 */
#include "template/idle/ui/GdprDataRequest.h"

#include <exception>
#include <memory>

#include "engine/log/Logger.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/services/localisation/LocalisationString.h"
#include "framework/services/sharing/EmailHelper.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "template/idle/data/TemplateDataManager.h"
#include "template/idle/ui/UiDataPanelGdpr.h"
#include "template/idle/ui/WebView.h"
#include "ui/data/UiDataStorageNodeSelectorDevice.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"

namespace Template {

// Dropping control characters keeps a value on its own line of the body: a line break in the name
// cannot start another field. The unsigned cast keeps UTF-8 bytes from 0x80 up.
std::string GdprRequestLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) line.push_back(c);
    return line;
}

bool GdprRequestReady(const std::string& name, std::string& email) {
    std::string address = email;
    // Validation works on a copy, so a rejected address leaves the caller's text as typed. A valid
    // one is written back even if the name is empty.
    const bool valid = Kestrune::Helper::EmailHelper::ValidateAddress(address);
    if (valid) email = address;
    return !name.empty() && valid;
}

bool SendGdprDataRequest(const UiDataPanelGdpr& nodes, const TemplateAdvertManager& adverts, bool deleteRequest, const std::string& name,
                         const std::string& email, const std::string& contactAddress) {
    // Nothing is sent until the advertising identifier is ready. If it is ready but has no value,
    // the brackets stay empty.
    if (!adverts.IdentifierReady()) return false;
    const std::string w = deleteRequest ? "Delete" : "Access";
    const std::string id = adverts.Identifier().value_or(std::string());
    const std::string platform = nodes.deviceSelector ? nodes.deviceSelector->CurrentStateString() : std::string();
    const std::string body = "mode: " + w + "\nname: " + GdprRequestLine(name) + "\nemail: " + GdprRequestLine(email) + "\nadvertising_identifier: [" +
                             id + "]\nplatform: " + platform + "\ngame: " + Engine::AndroidBridge::ApplicationProductName();
    bool sent = false;
    try {
        sent = Kestrune::Helper::EmailHelper::SendEmail(contactAddress, w + " my data [" + id + "]", body);
    } catch (...) {
        // An exception is logged and ends as false, like a refused send.
        Engine::Debug::LogException(std::current_exception());
    }
    return sent;
}

void ShowGdprRequestTitle(const UiDataPanelGdpr& nodes, bool deleteRequest) {
    if (nodes.accessTitleText)
        nodes.accessTitleText->text.SetValue(std::make_shared<Kestrune::LocalisationString>(deleteRequest ? nodes.deleteTitle : nodes.accessTitle));
}

void OpenGdprLink(const UiDataPanelGdpr& nodes, const Kestrune::Ui::UiDataStorageNodeUrlButton& link, const Engine::Ref<TemplateDataManager>& data) {
    // Without a data manager the close text is shown unconverted.
    const std::string closeText = data ? data->ConvertLocalisationText(nodes.webClose) : nodes.webClose;
    WebView::OpenWebView(link.Url(), link.Title(), closeText, true, true, -1, false, "");
}

} // namespace Template
