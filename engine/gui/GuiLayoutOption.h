#pragma once
// One size constraint handed to the automatic layout of the immediate-mode GUI (a fixed, minimum
// or maximum width or height, or whether the control stretches). The retained kit carries them
// with its formats; the headless GUI keeps them as data.

namespace Engine {

/// A size constraint of a control (see the top of this header).
struct GuiLayoutOption {
    enum class Kind { Width, Height, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };

    Kind kind = Kind::Width;
    /// Pixels, or 1 and 0 for the two expand kinds.
    float value = 0.0f;

    static GuiLayoutOption Width(float width) { return {Kind::Width, width}; }
    static GuiLayoutOption Height(float height) { return {Kind::Height, height}; }
    static GuiLayoutOption MinWidth(float width) { return {Kind::MinWidth, width}; }
    static GuiLayoutOption MaxWidth(float width) { return {Kind::MaxWidth, width}; }
    static GuiLayoutOption MinHeight(float height) { return {Kind::MinHeight, height}; }
    static GuiLayoutOption MaxHeight(float height) { return {Kind::MaxHeight, height}; }
    static GuiLayoutOption ExpandWidth(bool expand) { return {Kind::ExpandWidth, expand ? 1.0f : 0.0f}; }
    static GuiLayoutOption ExpandHeight(bool expand) { return {Kind::ExpandHeight, expand ? 1.0f : 0.0f}; }

    friend bool operator==(const GuiLayoutOption&, const GuiLayoutOption&) = default;
};

} // namespace Engine
