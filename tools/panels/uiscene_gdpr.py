#!/usr/bin/env python3
"""Writes the consent panel "uiscene_gdpr": the scene assets/scenes/uiscene_gdpr.scene.json and its
data under assets/resources/uiscene_gdpr/ (one file per node, the data asset and the panel record).
The committed files are this script's output; run it from the repository root after a change:

    python3 tools/panels/uiscene_gdpr.py

Layout: one screen-space canvas over a full-screen backdrop (the panel's occluder); one page per
group of modes, shown by an enable selector view on the mode selector. The welcome page's accept
button is at the centre of the screen, so one tap there (an input script) accepts.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
NAME = "uiscene_gdpr"
UI = "Kestrune.Ui."

# The record's nodes in field order: (field, class, extra fields).
NODES = [
    ("modeSelector", "Template.UiDataStorageNodeSelectorGdprMode", {"state": "None"}),
    ("fadeAnimate", UI + "UiDataStorageNodeAnimate", {}),
    ("acceptButton", UI + "UiDataStorageNodeButton", {}),
    ("rejectButton", UI + "UiDataStorageNodeButton", {}),
    ("closeButton", UI + "UiDataStorageNodeButton", {}),
    ("settingsButton", UI + "UiDataStorageNodeButton", {}),
    ("ageSwitch", UI + "UiDataStorageNodeSwitch", {"defaultState": True}),
    ("analyticsSwitch", UI + "UiDataStorageNodeSwitch", {"defaultState": True}),
    ("adsSwitch", UI + "UiDataStorageNodeSwitch", {"defaultState": True}),
    ("informationButton", UI + "UiDataStorageNodeButton", {}),
    ("forgetButton", UI + "UiDataStorageNodeButton", {}),
    ("accessButton", UI + "UiDataStorageNodeButton", {}),
    ("backButton", UI + "UiDataStorageNodeButton", {}),
    ("accessTitleText", UI + "UiDataStorageNodeText", {}),
    ("nameButton", UI + "UiDataStorageNodeTextEntryButton", {}),
    ("nameText", UI + "UiDataStorageNodeRawText", {}),
    ("emailButton", UI + "UiDataStorageNodeTextEntryButton", {}),
    ("emailText", UI + "UiDataStorageNodeRawText", {}),
    ("sendButton", UI + "UiDataStorageNodeButton", {}),
    ("idfaText", UI + "UiDataStorageNodeRawText", {}),
    ("policyButton", UI + "UiDataStorageNodeUrlButton", {"url": "https://www.example.com/airport/privacy"}),
    ("partnerButton", UI + "UiDataStorageNodeUrlButton", {"url": "https://www.example.com/airport/partners"}),
    ("iosResetButton", UI + "UiDataStorageNodeUrlButton", {"url": "https://www.example.com/airport/reset-identifier-ios"}),
    ("androidResetButton", UI + "UiDataStorageNodeUrlButton", {"url": "https://www.example.com/airport/reset-identifier-android"}),
    ("limitedSelector", UI + "UiDataStorageNodeSelectorToggle", {"state": "Off"}),
    ("attSelector", UI + "UiDataStorageNodeSelectorToggle", {"state": "Off"}),
    ("deviceSelector", UI + "UiDataStorageNodeSelectorDevice", {}),
    ("deviceSettingsButton", UI + "UiDataStorageNodeButton", {}),
    ("ccpaAllowSaleSwitch", UI + "UiDataStorageNodeSwitch", {"defaultState": True}),
]
# Localisation keys of the record's three texts.
TEXTS = {"webClose": "loc_shared_close", "accessTitle": "loc_gdpr_access_title", "deleteTitle": "loc_gdpr_delete_title"}

# Pages: (object name, modes shown, buttons as (object name, node, x, y)); positions from the centre.
PAGES = [
    ("Welcome Page", ["Welcome", "BasicWelcome"],
     [("Accept Button", "acceptButton", 0, 0), ("Reject Button", "rejectButton", 0, -220), ("Settings Button", "settingsButton", 0, -440)]),
    ("Confirm Page", ["Confirm", "BasicConfirm"],
     [("Accept Button", "acceptButton", 0, 0), ("Close Button", "closeButton", 0, -220), ("Settings Button", "settingsButton", 0, -440)]),
    ("Settings Page", ["Settings", "CcpaSettings", "Tracking"],
     [("Close Button", "closeButton", 0, 0), ("Information Button", "informationButton", 0, -220),
      ("Device Settings Button", "deviceSettingsButton", 0, -440)]),
    ("Information Page", ["Information"],
     [("Forget Button", "forgetButton", 0, 0), ("Access Button", "accessButton", 0, -220), ("Back Button", "backButton", 0, -440)]),
    ("Access Page", ["Access"], [("Send Button", "sendButton", 0, 0), ("Back Button", "backButton", 0, -220)]),
]


def node_asset(field):
    return {"asset": NAME + "/" + field}


def write(path, document):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def rect(x=0, y=0, width=0, height=0, stretch=False):
    if stretch:
        return {"class": "Engine.UI.RectTransform", "fields": {
            "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0.5, "y": 0.5},
            "anchoredPosition": {"x": 0, "y": 0}, "sizeDelta": {"x": 0, "y": 0}}}
    return {"class": "Engine.UI.RectTransform", "fields": {
        "anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5}, "pivot": {"x": 0.5, "y": 0.5},
        "anchoredPosition": {"x": x, "y": y}, "sizeDelta": {"x": width, "y": height}}}


def main():
    # One file per node, the record, the data asset.
    for field, cls, extra in NODES:
        write(f"assets/resources/{NAME}/{field}.json", {"class": cls, "fields": dict({"identifier": field}, **extra)})
    record = {"identifier": "gdpr"}
    for field, _, _ in NODES:
        record[field] = node_asset(field)
    record.update(TEXTS)
    write(f"assets/resources/{NAME}/panel.json", {"class": "Template.UiDataPanelGdpr", "fields": record})
    entries = {}
    for field, cls, _ in NODES:
        entries.setdefault(cls.split(".")[-1], []).append(node_asset(field))
    entries["UiDataPanelGdpr"] = [node_asset("panel")]
    write(f"assets/resources/{NAME}/data_{NAME}.json", {"class": UI + "UiDataStorageAsset", "fields": {
        "mapEntryList": [{"key": key, "value": value} for key, value in entries.items()]}})
    # The secondary storage: the panel's shared (global) data, kept apart from the record's nodes.
    write(f"assets/resources/{NAME}/data_{NAME}_shared.json", {"class": UI + "UiDataStorageAsset", "fields": {
        "globalData": True,
        "mapEntryList": [{"key": "UiDataStorageNodePanel", "value": [
            {"class": UI + "UiDataStorageNodePanel", "fields": {"identifier": "gdprShared"}}]}]}})

    objects = []
    next_id = [1]

    def add(name, components, parent=None, active=True):
        entry = {"id": next_id[0], "name": name}
        if parent is not None:
            entry["parent"] = parent
        if not active:
            entry["active"] = False
        entry["components"] = components
        objects.append(entry)
        next_id[0] += 1
        return entry["id"]

    root = add(NAME + " Root", [])
    data = add("Data", [{"class": UI + "UiDataStorage", "fields": {"asset": {"asset": f"{NAME}/data_{NAME}"}}}])
    shared = add("Shared Data", [{"class": UI + "UiDataStorage", "fields": {"asset": {"asset": f"{NAME}/data_{NAME}_shared"}}}])
    events = add("Editing Event System", [{"class": "Engine.UI.EventSystem"}])
    canvas = add("Canvas", [
        rect(stretch=True),
        {"class": "Engine.UI.Canvas", "fields": {"m_RenderMode": "ScreenSpaceOverlay", "m_SortingOrder": 100}},
        {"class": "Engine.UI.GraphicRaycaster"},
        {"class": UI + "GraphicRaycaster", "fields": {"uiPanel": {"ref": root, "component": UI + "UiPanel"}}},
    ])
    backdrop = add("Backdrop", [
        rect(stretch=True), {"class": "Engine.UI.CanvasRenderer"},
        {"class": "Engine.UI.Image", "fields": {"m_Color": {"r": 0, "g": 0, "b": 0, "a": 0.75}}},
        {"class": UI + "Occluder", "fields": {"image": {"ref": 0, "component": "Engine.UI.Image"}}},
    ], parent=canvas)
    objects[-1]["components"][3]["fields"]["image"]["ref"] = backdrop
    state_list = {}
    for page_name, modes, buttons in PAGES:
        page = add(page_name, [rect(stretch=True)], parent=canvas, active=False)
        for mode in modes:
            state_list.setdefault(mode, []).append({"ref": page})
        for button_name, node, x, y in buttons:
            button = add(button_name, [
                rect(x, y, 640, 160), {"class": "Engine.UI.CanvasRenderer"},
                {"class": "Engine.UI.Image", "fields": {"m_Color": {"r": 0.2, "g": 0.45, "b": 0.85, "a": 1}}},
                {"class": "Engine.UI.Button"},
                {"class": UI + "UiButtonPopulator", "fields": {"buttonData": node_asset(node)}},
            ], parent=page)
            fields = objects[-1]["components"]
            fields[3]["fields"] = {"m_TargetGraphic": {"ref": button, "component": "Engine.UI.Image"}}
            fields[4]["fields"]["button"] = {"ref": button, "component": "Engine.UI.Button"}
    # The mode selector's view: every page off in None (closing), the page of the mode on otherwise.
    objects[canvas - 1]["components"].append({"class": UI + "UiSelectorPopulatorEnable", "fields": {
        "selectorData": node_asset("modeSelector"),
        "stateList": [{"state": mode, "enableList": pages} for mode, pages in state_list.items()]}})
    objects[root - 1]["components"] = [{"class": UI + "UiPanel", "fields": {
        "dataStorage": {"ref": data, "component": UI + "UiDataStorage"},
        "eventSystem": {"ref": events, "component": "Engine.UI.EventSystem"},
        "secondaryDataStorageList": [{"ref": shared, "component": UI + "UiDataStorage"}],
        "occluders": [{"ref": backdrop, "component": UI + "Occluder"}],
        "canvases": [{"ref": canvas, "component": "Engine.UI.Canvas"}],
        "legacyRaycasters": [{"ref": canvas, "component": "Engine.UI.GraphicRaycaster"}]}}]
    write(f"assets/scenes/{NAME}.scene.json", {"objects": objects})


if __name__ == "__main__":
    main()
