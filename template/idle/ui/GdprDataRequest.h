#pragma once
// What both flavours' consent panels share of the data-request page and the policy links: the
// entered name and address are checked, and go into the request mail as one line each (a line
// break cannot add lines to the mail); the mail helper percent-encodes them.

#include <string>

#include "engine/object/Ref.h"

namespace Kestrune::Ui {
class UiDataStorageNodeUrlButton;
}

namespace Template {

class TemplateAdvertManager;
class TemplateDataManager;
class UiDataPanelGdpr;

/// Text as one line: line breaks and other control characters removed.
std::string GdprRequestLine(const std::string& text);

/// The request can be sent: a name and a valid address (`email` is normalised when valid).
bool GdprRequestReady(const std::string& name, std::string& email);

/// Opens the data-request mail ("Access" or "Delete" my data) to `contactAddress`; false when the
/// identifier is not ready or the composer refuses (the page then stays open).
bool SendGdprDataRequest(const UiDataPanelGdpr& nodes, const TemplateAdvertManager& adverts, bool deleteRequest, const std::string& name,
                         const std::string& email, const std::string& contactAddress);

/// Shows the access page's title for an access or a deletion request.
void ShowGdprRequestTitle(const UiDataPanelGdpr& nodes, bool deleteRequest);

/// Opens a policy link in the web view, its close label localised through `data` when there is one.
void OpenGdprLink(const UiDataPanelGdpr& nodes, const Kestrune::Ui::UiDataStorageNodeUrlButton& link, const Engine::Ref<TemplateDataManager>& data);

} // namespace Template
