/*
 * Connects the consent panel's data to the engine through two parallel lists of the same fields.
 * Reflect describes the fields to the type builder by name, and RemapReferences runs each node
 * reference through a reference map and stores the result back in place. The lists have to grow
 * together: a new node reference needs a line in both, while a plain value such as a string needs
 * one in Reflect alone. The header only forward-declares the node types, so their definitions are
 * included here.
 */
#include "template/idle/ui/UiDataPanelGdpr.h"

#include "engine/lang/Registry.h"
#include "template/idle/ui/UiDataStorageNodeSelectorGdprMode.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeSelectorDevice.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"

namespace Template {

// Each field is published under its member's own name and in declaration order. The name is a
// separate string literal, so renaming a member does not rename the reflected field: both have to
// be changed by hand.
void UiDataPanelGdpr::Reflect(Engine::TypeBuilder<UiDataPanelGdpr>& builder) {
    builder.Field("modeSelector", &UiDataPanelGdpr::modeSelector);
    builder.Field("fadeAnimate", &UiDataPanelGdpr::fadeAnimate);
    builder.Field("acceptButton", &UiDataPanelGdpr::acceptButton);
    builder.Field("rejectButton", &UiDataPanelGdpr::rejectButton);
    builder.Field("closeButton", &UiDataPanelGdpr::closeButton);
    builder.Field("settingsButton", &UiDataPanelGdpr::settingsButton);
    builder.Field("ageSwitch", &UiDataPanelGdpr::ageSwitch);
    builder.Field("analyticsSwitch", &UiDataPanelGdpr::analyticsSwitch);
    builder.Field("adsSwitch", &UiDataPanelGdpr::adsSwitch);
    builder.Field("informationButton", &UiDataPanelGdpr::informationButton);
    builder.Field("forgetButton", &UiDataPanelGdpr::forgetButton);
    builder.Field("accessButton", &UiDataPanelGdpr::accessButton);
    builder.Field("backButton", &UiDataPanelGdpr::backButton);
    builder.Field("accessTitleText", &UiDataPanelGdpr::accessTitleText);
    builder.Field("nameButton", &UiDataPanelGdpr::nameButton);
    builder.Field("nameText", &UiDataPanelGdpr::nameText);
    builder.Field("emailButton", &UiDataPanelGdpr::emailButton);
    builder.Field("emailText", &UiDataPanelGdpr::emailText);
    builder.Field("sendButton", &UiDataPanelGdpr::sendButton);
    builder.Field("idfaText", &UiDataPanelGdpr::idfaText);
    builder.Field("policyButton", &UiDataPanelGdpr::policyButton);
    builder.Field("partnerButton", &UiDataPanelGdpr::partnerButton);
    builder.Field("iosResetButton", &UiDataPanelGdpr::iosResetButton);
    builder.Field("androidResetButton", &UiDataPanelGdpr::androidResetButton);
    builder.Field("limitedSelector", &UiDataPanelGdpr::limitedSelector);
    builder.Field("attSelector", &UiDataPanelGdpr::attSelector);
    builder.Field("deviceSelector", &UiDataPanelGdpr::deviceSelector);
    builder.Field("deviceSettingsButton", &UiDataPanelGdpr::deviceSettingsButton);
    builder.Field("ccpaAllowSaleSwitch", &UiDataPanelGdpr::ccpaAllowSaleSwitch);
    // From here on the fields are plain strings with English defaults, not node references, which
    // is why they have no counterpart in RemapReferences.
    builder.Field("webClose", &UiDataPanelGdpr::webClose);
    builder.Field("accessTitle", &UiDataPanelGdpr::accessTitle);
    builder.Field("deleteTitle", &UiDataPanelGdpr::deleteTitle);
}

// Overwrites each reference with what the map returns for it. A node field left out of this list
// would compile without complaint and go on referring to whatever it held before the remapping.
void UiDataPanelGdpr::RemapReferences(const ReferenceMap& map) {
    // The base class has references of its own to deal with, which this list does not cover.
    UiDataStorageNodePanel::RemapReferences(map);
    modeSelector = map.Remap(modeSelector);
    fadeAnimate = map.Remap(fadeAnimate);
    acceptButton = map.Remap(acceptButton);
    rejectButton = map.Remap(rejectButton);
    closeButton = map.Remap(closeButton);
    settingsButton = map.Remap(settingsButton);
    ageSwitch = map.Remap(ageSwitch);
    analyticsSwitch = map.Remap(analyticsSwitch);
    adsSwitch = map.Remap(adsSwitch);
    informationButton = map.Remap(informationButton);
    forgetButton = map.Remap(forgetButton);
    accessButton = map.Remap(accessButton);
    backButton = map.Remap(backButton);
    accessTitleText = map.Remap(accessTitleText);
    nameButton = map.Remap(nameButton);
    nameText = map.Remap(nameText);
    emailButton = map.Remap(emailButton);
    emailText = map.Remap(emailText);
    sendButton = map.Remap(sendButton);
    idfaText = map.Remap(idfaText);
    policyButton = map.Remap(policyButton);
    partnerButton = map.Remap(partnerButton);
    iosResetButton = map.Remap(iosResetButton);
    androidResetButton = map.Remap(androidResetButton);
    limitedSelector = map.Remap(limitedSelector);
    attSelector = map.Remap(attSelector);
    deviceSelector = map.Remap(deviceSelector);
    deviceSettingsButton = map.Remap(deviceSettingsButton);
    // The last of the 29 node references; the three strings declared after it hold text and need
    // no remapping.
    ccpaAllowSaleSwitch = map.Remap(ccpaAllowSaleSwitch);
}

} // namespace Template
