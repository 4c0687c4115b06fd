#!/usr/bin/env python3
"""Writes the busy panel "uiscene_busy" and the overlay panel "uiscene_overlay": each scene with its
UiPanel root, its data storage asset and one asset per node under assets/resources/<scene>/.
Run from the repository root; the output is committed."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1) + "\n")


def node(scene, name, cls, fields=None):
    write(ROOT / "resources" / scene / f"{name}.json",
          {"class": f"Kestrune.Ui.{cls}", "fields": dict({"identifier": name}, **(fields or {}))})
    return {"asset": f"{scene}/{name}"}


SHARED = "uiscene_shared/uiscene_shared_data"


def shared_storage():
    """The storage the two panels share: the shade colour of their dimmed backgrounds."""
    colour = node("uiscene_shared", "shadeColour", "UiDataStorageNodeColourValue",
                  {"value": {"r": 0, "g": 0, "b": 0, "a": 0.6}})
    write(ROOT / "resources" / f"{SHARED}.json", {"class": "Kestrune.Ui.UiDataStorageAsset", "fields": {"mapEntryList": [
        {"key": "UiDataStorageNodeColourValue", "value": [colour]}]}})


def panel(scene, record_class, nodes, visuals, sort_order, occluders):
    """nodes: (field, node class, authored fields); visuals: objects below the canvas, given the node refs;
    occluders: the ids of the opaque images that hide the game while shown."""
    refs = {}
    by_class = {}
    for field, cls, fields in nodes:
        refs[field] = node(scene, field, cls, fields)
        by_class.setdefault(cls, []).append(refs[field])
    record = {"class": f"Template.{record_class}", "fields": dict({"identifier": scene}, **refs)}
    entries = [{"key": cls, "value": values} for cls, values in by_class.items()]
    entries.append({"key": record_class, "value": [record]})
    data = f"{scene}/{scene}_data"
    write(ROOT / "resources" / f"{data}.json",
          {"class": "Kestrune.Ui.UiDataStorageAsset", "fields": {"mapEntryList": entries}})
    objects = [
        {"id": 1, "name": f"{scene} Root", "components": [
            {"class": "Kestrune.Ui.UiPanel", "fields": {
                "dataStorage": {"ref": 2, "component": "Kestrune.Ui.UiDataStorage"},
                "eventSystem": {"ref": 3, "component": "Engine.UI.EventSystem"},
                "secondaryDataStorageList": [{"ref": 20, "component": "Kestrune.Ui.UiDataStorage"}],
                "occluders": [{"ref": oid, "component": "Kestrune.Ui.Occluder"} for oid in occluders],
                "canvases": [{"ref": 4, "component": "Engine.UI.Canvas"}],
                "legacyRaycasters": [{"ref": 4, "component": "Engine.UI.GraphicRaycaster"}]}}]},
        {"id": 2, "name": "Data", "components": [
            {"class": "Kestrune.Ui.UiDataStorage", "fields": {"asset": {"asset": data}}}]},
        {"id": 20, "name": "Shared Data", "components": [
            {"class": "Kestrune.Ui.UiDataStorage", "fields": {"asset": {"asset": SHARED}}}]},
        {"id": 3, "name": "Editing Event System", "components": [{"class": "Engine.UI.EventSystem"}]},
        {"id": 4, "name": "Canvas", "components": [
            {"class": "Engine.UI.RectTransform"},
            {"class": "Engine.UI.Canvas", "fields": {"m_RenderMode": "ScreenSpaceOverlay", "m_OverrideSorting": True,
                                                      "m_SortingOrder": sort_order}},
            {"class": "Engine.UI.GraphicRaycaster"},
            {"class": "Kestrune.Ui.GraphicRaycaster", "fields": {"uiPanel": {"ref": 1, "component": "Kestrune.Ui.UiPanel"}}}]},
    ]
    objects += visuals(refs)
    for item in objects:
        if item["id"] in occluders:
            item["components"].append({"class": "Kestrune.Ui.Occluder", "fields": {"image": {"ref": item["id"], "component": "Engine.UI.Image"}}})
    write(ROOT / "scenes" / f"{scene}.scene.json", {"objects": objects})


def stretch():
    return {"class": "Engine.UI.RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}}}


def band(y0, y1):
    return {"class": "Engine.UI.RectTransform", "fields": {"anchorMin": {"x": 0, "y": y0}, "anchorMax": {"x": 1, "y": y1}}}


def image(oid, name, parent, ref, rect, colour):
    return {"id": oid, "name": name, "parent": parent, "components": [
        rect, {"class": "Engine.UI.CanvasRenderer"},
        {"class": "Engine.UI.Image", "fields": {"m_Color": colour}},
        {"class": "Kestrune.Ui.UiImagePopulator", "fields": {"imageData": ref, "image": {"ref": oid, "component": "Engine.UI.Image"}}}]}


def text(oid, name, parent, ref, rect, authored, populator="Kestrune.Ui.UiTextPopulator"):
    return {"id": oid, "name": name, "parent": parent, "components": [
        rect, {"class": "Engine.UI.CanvasRenderer"},
        {"class": "Engine.UI.Text", "fields": {"m_Text": authored}},
        {"class": populator, "fields": {"textData": ref, "text": {"ref": oid, "component": "Engine.UI.Text"}}}]}


def busy_visuals(refs):
    canvas_populator = {"class": "Kestrune.Ui.UiCanvasPopulator", "fields": {
        "canvasData": refs["rootCanvas"], "canvas": {"ref": 4, "component": "Engine.UI.Canvas"}}}
    # The populator sits outside the canvas it switches off, so it can switch it on again.
    return [
        {"id": 5, "name": "Canvas Populator", "components": [canvas_populator]},
        image(6, "Background", 4, refs["backgroundImage"], stretch(), {"r": 0, "g": 0, "b": 0, "a": 0.5}),
        text(7, "Message", 4, refs["messageText"], band(0.45, 0.55), ""),
    ]


def overlay_visuals(refs):
    # Each enable populator sits on a holder object that stays active, beside the object it switches.
    def enable(oid, name, parent, ref, rect, active=True):
        return [{"id": oid, "name": name, "parent": parent, "active": active, "components": [rect]},
                {"id": oid + 100, "name": name + " Switch", "parent": parent, "components": [
                    {"class": "Kestrune.Ui.UiEnablePopulator", "fields": {"enableData": ref, "enableSceneObject": {"ref": oid}}}]}]
    return [
        *enable(5, "Banner", 4, refs["bannerEnable"], band(0.0, 0.08)),
        image(6, "Banner Background", 5, refs["bannerBackgroundImage"], stretch(), {"r": 0.1, "g": 0.1, "b": 0.1, "a": 1}),
        *enable(7, "Debug Banner", 4, refs["debugBannerEnable"], band(0.0, 0.08)),
        {"id": 8, "name": "Debug Banner Marker", "parent": 7, "components": [
            stretch(), {"class": "Engine.UI.CanvasRenderer"},
            {"class": "Engine.UI.Image", "fields": {"m_Color": {"r": 1, "g": 0, "b": 1, "a": 0.5}}}]},
        *enable(9, "Message", 4, refs["messageEnable"], stretch(), False),
        {"id": 10, "name": "Message Shade", "parent": 9, "components": [
            stretch(), {"class": "Engine.UI.CanvasRenderer"},
            {"class": "Engine.UI.Image", "fields": {"m_Color": {"r": 0, "g": 0, "b": 0, "a": 0.6}}}]},
        text(11, "Message Title", 9, refs["messageTitleText"], band(0.7, 0.78), "Message"),
        text(12, "Message Body", 9, refs["messageBodyText"], band(0.35, 0.7), "", "Kestrune.Ui.UiRawTextPopulator"),
        {"id": 13, "name": "Message Button", "parent": 9, "components": [
            band(0.25, 0.32), {"class": "Engine.UI.CanvasRenderer"},
            {"class": "Engine.UI.Image", "fields": {"m_Color": {"r": 0.2, "g": 0.6, "b": 1, "a": 1}}},
            {"class": "Engine.UI.Button"},
            {"class": "Kestrune.Ui.UiButtonPopulator", "fields": {"buttonData": refs["messageButton"]}}]},
        text(14, "Message Button Text", 13, refs["messageButtonText"], stretch(), "OK"),
    ]


shared_storage()

panel("uiscene_busy", "UiDataPanelBusy", [
    ("rootCanvas", "UiDataStorageNodeCanvas", {}),
    ("backgroundImage", "UiDataStorageNodeImage", {}),
    ("messageText", "UiDataStorageNodeText", {}),
], busy_visuals, 900, [6])

panel("uiscene_overlay", "UiDataPanelOverlay", [
    ("bannerEnable", "UiDataStorageNodeEnable", {}),
    ("bannerBackgroundImage", "UiDataStorageNodeImage", {}),
    ("debugBannerEnable", "UiDataStorageNodeEnable", {}),
    ("messageEnable", "UiDataStorageNodeEnable", {}),
    ("messageTitleText", "UiDataStorageNodeText", {}),
    ("messageBodyText", "UiDataStorageNodeRawText", {}),
    ("messageButtonText", "UiDataStorageNodeText", {}),
    ("messageButton", "UiDataStorageNodeButton", {}),
], overlay_visuals, 800, [6])
