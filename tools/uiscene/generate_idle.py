#!/usr/bin/env python3
"""Writes the idle main menu's panel scene "uiscene_idle" and its data assets.

The committed files under assets/ are this script's output; run it again after changing the node
tables (idle_fields.py) or the layout below:
    python3 tools/uiscene/generate_idle.py
Every node the two records name is one asset file under assets/resources/uiscene_idle/ (so the
record and the storage's map refer to the same node), listed in the storage's map under its class.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from idle_fields import AD_MENU, CLASSES, EXPERIMENT, MAIN, MENU, UPGRADE_SPRITES  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")
FOLDER = "uiscene_idle"

WORLDS = 5
ZONES = 4
ORNAMENTS = ["fountain", "gardens", "lounge", "artwork"]
TABS = 6

# Authored values beyond the identifier.
EXTRA = {
    "topMenuSelector": {"bitmask": "Worlds"},
    "settingSelector": {"bitmask": "Haptic"},
    "ornamentUpgradeEffectDelay": {"value": 0.35},
    "collectEffectDelay": {"value": 0.6},
    "bankCollectCoinsDelay": {"value": 0.6},
    "currencyText": {"countDuration": 0.5},
    "hardCurrencyText": {"countDuration": 0.5},
    "bankCurrencyText": {"countDuration": 0.5},
}


class Storage:
    """The nodes of one data asset: class short name -> asset paths, in order of first use."""

    def __init__(self):
        self.map = {}
        self.written = set()

    def node(self, path, field, kind, extra=None):
        full = CLASSES[kind]
        asset = f"{FOLDER}/{path}"
        if asset not in self.written:
            fields = {"identifier": field}
            fields.update(EXTRA.get(field, {}))
            if extra:
                fields.update(extra)
            write(asset, {"class": full, "fields": fields})
            self.written.add(asset)
            self.map.setdefault(full.split(".")[-1], []).append({"asset": asset})
        return {"asset": asset}

    def document(self, records):
        entries = [{"key": key, "value": value} for key, value in self.map.items()]
        for key, record in records:
            entries.append({"key": key, "value": [record]})
        return {"class": "Kestrune.Ui.UiDataStorageAsset", "fields": {"mapEntryList": entries}}


def write(asset, document):
    path = os.path.join(RESOURCES, asset + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def main_record(storage):
    fields = {"identifier": "mainMenu", "legacyUi": False}
    cell_parts = [name for name, _ in MAIN if name.startswith("menuButton")]
    # The cell every menu, tab, world and zone button clones: the menu button template nodes.
    cell_components = [storage.node(f"nodes/{name}", name, kind) for name, kind in MAIN if name in cell_parts]
    cell = storage.node("nodes/menuButtonCell", "menuButtonCell", "Cell", {"components": cell_components})
    earn = storage.node("nodes/earnMarker", "earnMarker", "Transform")
    earn_gem = storage.node("nodes/earnHardCurrencyMarker", "earnHardCurrencyMarker", "Transform")
    elements = {"earnList": earn, "earnHardCurrencyList": earn_gem}
    for name, kind in MAIN:
        extra = None
        if kind == "List":
            extra = {"element": elements.get(name, cell)}
        fields[name] = storage.node(f"nodes/{name}", name, kind, extra)
        if name == "levelUpButton":
            fields["levelUp"] = menu(storage, "levelUp")
        if name == "menuTabList":
            fields["tabList"] = [{"text": storage.node(f"tabs/tab{index}", f"tab{index}", "Text")} for index in range(TABS)]
        if name == "expressMenuButtonVideoInfo":
            fields["AdvertMenu"] = {n: storage.node(f"AdvertMenu/{n}", n, k) for n, k in AD_MENU}
            fields["reward"] = menu(storage, "reward")
    # The reader takes members in any order.
    fields["offlineReward"] = menu(storage, "offlineReward")
    fields["upgradeSprites"] = {n: storage.node(f"sprites/{n}", n, "SpriteValue") for n in UPGRADE_SPRITES}
    fields["ornamentSpriteList"] = [
        storage.node(f"sprites/ornament_{o}", f"ornament_{o}", "NamedSpriteValue", {"spriteName": o}) for o in ORNAMENTS
    ]
    fields["worldSpriteList"] = [storage.node(f"sprites/world{w}", f"world{w}", "SpriteValue") for w in range(WORLDS)]
    fields["zoneSpriteList"] = [storage.node(f"sprites/zone{z}", f"zone{z}", "SpriteValue") for z in range(ZONES)]
    # The settings menu's version label; no record field names it.
    storage.node("nodes/versionText", "versionText", "IdleVersionText")
    return {"class": "Template.UiDataPanelIdleMainMenu", "fields": fields}


def menu(storage, group):
    return {n: storage.node(f"{group}/{n}", n, k) for n, k in MENU}


def experiment_record(storage):
    fields = {"identifier": "mainMenuExperiment"}
    for name, kind in EXPERIMENT:
        fields[name] = storage.node(f"experiment/{name}", name, kind)
    return {"class": "Template.UiDataPanelIdleMainMenuExperiment", "fields": fields}


def rect(anchor_min, anchor_max, pivot, size):
    return {
        "class": "Engine.UI.RectTransform",
        "fields": {
            "anchorMin": {"x": anchor_min[0], "y": anchor_min[1]},
            "anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
            "pivot": {"x": pivot[0], "y": pivot[1]},
            "anchoredPosition": {"x": 0, "y": 0},
            "sizeDelta": {"x": size[0], "y": size[1]},
        },
    }


def canvas(object_id, name, order):
    return {
        "id": object_id,
        "name": name,
        "components": [
            {"class": "Engine.UI.RectTransform"},
            {"class": "Engine.UI.Canvas", "fields": {"m_RenderMode": "ScreenSpaceOverlay", "m_SortingOrder": order}},
            {"class": "Engine.UI.GraphicRaycaster"},
            {"class": "Kestrune.Ui.GraphicRaycaster", "fields": {"uiPanel": {"ref": 1, "component": "Kestrune.Ui.UiPanel"}}},
        ],
    }


def bar(object_id, name, parent, top):
    anchor_y = 1 if top else 0
    return {
        "id": object_id,
        "name": name,
        "parent": parent,
        "components": [
            rect((0, anchor_y), (1, anchor_y), (0.5, anchor_y), (0, 180 if top else 220)),
            {"class": "Engine.UI.CanvasRenderer"},
            {"class": "Engine.UI.Image"},
            {"class": "Kestrune.Ui.Occluder", "fields": {"image": {"ref": object_id, "component": "Engine.UI.Image"}}},
        ],
    }


def scene():
    objects = [
        {
            "id": 1,
            "name": "uiscene_idle Root",
            "components": [
                {
                    "class": "Kestrune.Ui.UiPanel",
                    "fields": {
                        "dataStorage": {"ref": 2, "component": "Kestrune.Ui.UiDataStorage"},
                        "eventSystem": {"ref": 4, "component": "Engine.UI.EventSystem"},
                        "secondaryDataStorageList": [{"ref": 3, "component": "Kestrune.Ui.UiDataStorage"}],
                        "occluders": [
                            {"ref": 7, "component": "Kestrune.Ui.Occluder"},
                            {"ref": 8, "component": "Kestrune.Ui.Occluder"},
                        ],
                        "canvases": [{"ref": 5, "component": "Engine.UI.Canvas"}, {"ref": 6, "component": "Engine.UI.Canvas"}],
                        "legacyRaycasters": [
                            {"ref": 5, "component": "Engine.UI.GraphicRaycaster"},
                            {"ref": 6, "component": "Engine.UI.GraphicRaycaster"},
                        ],
                    },
                }
            ],
        },
        {"id": 2, "name": "Data", "components": [
            {"class": "Kestrune.Ui.UiDataStorage", "fields": {"asset": {"asset": f"{FOLDER}/PanelData"}}}]},
        {"id": 3, "name": "Experiment Data", "components": [
            {"class": "Kestrune.Ui.UiDataStorage", "fields": {"asset": {"asset": f"{FOLDER}/ExperimentData"}}}]},
        {"id": 4, "name": "Editing Event System", "components": [{"class": "Engine.UI.EventSystem"}]},
        canvas(5, "HUD Canvas", 0),
        canvas(6, "Menu Canvas", 1),
        bar(7, "Top Bar", 5, True),
        bar(8, "Bottom Bar", 5, False),
        # Dialog helpers add their visual objects after this point.
    ]
    return {"objects": objects}


def main():
    panel = Storage()
    record = main_record(panel)
    write(f"{FOLDER}/PanelData", panel.document([("UiDataPanelIdleMainMenu", record)]))
    experiment = Storage()
    record = experiment_record(experiment)
    write(f"{FOLDER}/ExperimentData", experiment.document([("UiDataPanelIdleMainMenuExperiment", record)]))
    with open(os.path.join(ROOT, "assets", "scenes", "uiscene_idle.scene.json"), "w", encoding="utf-8") as out:
        json.dump(scene(), out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
