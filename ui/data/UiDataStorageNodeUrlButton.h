#pragma once
// A button that shows a link text and opens the link. The shown text is displayText's text with the
// placeholders "{url}" and "{title}" replaced by the URL and the title; the plain URL stands in
// whenever there is no display text or formatting fails. A press raises the events and then, when
// openUrl, hands the URL to the system browser (which refuses anything but web and mail links).
// No single-touch test, sound or haptic; subscriber errors reach the view.

#include <string>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/data/UiDataStorageNodeInteractable.h"
#include "ui/data/UiDataStorageNodeLocalisationValue.h"

namespace Kestrune::Ui {

/// A button that shows and opens a link (see the top of this header).
class UiDataStorageNodeUrlButton : public UiDataStorageNodeInteractable {
    ENGINE_REFLECTED(UiDataStorageNodeUrlButton, UiDataStorageNodeInteractable)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeUrlButton>& builder);

public:
    using PointerData = const Engine::UI::PointerEventData*;

    const std::string& Url() const { return url; }
    /// titleText's assigned text when it has one, else the URL.
    std::string Title() const;
    /// The link text (see the top of this header).
    std::string FormattedText() const;
    /// Raises pressedAction, pressedActionShared and pressedActionWithData (with the URL), then
    /// opens the URL when openUrl.
    virtual void OnPressed(PointerData data);
    /// The interactable's remapping, then displayText; titleText keeps its authored reference.
    void RemapReferences(const ReferenceMap& map) override;

    Engine::Event<> pressedAction;
    Engine::Event<const Engine::Ref<UiDataStorageNodeUrlButton>&> pressedActionShared;
    Engine::Event<const std::string&> pressedActionWithData;
    /// The link text with its placeholders, and the title; either may be null.
    Engine::Ref<UiDataStorageNodeLocalisationValue> displayText;
    Engine::Ref<UiDataStorageNodeLocalisationValue> titleText;
    bool openUrl = false;
    std::string url;
};

} // namespace Kestrune::Ui
