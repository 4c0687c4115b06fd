/*
 * Keeps the mesh, clipping and alpha a graphic hands over, and works out a vertex's final colour
 * only when asked.
 */
#include "engine/ui/canvas/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void CanvasRenderer::SetMesh(std::vector<UIVertex>& vertices, std::vector<std::int32_t>& triangles) {
    vertices_.swap(vertices);
    triangles_.swap(triangles);
    ++meshVersion_;
}

void CanvasRenderer::Clear() {
    vertices_.clear();
    triangles_.clear();
    ++meshVersion_;
}

Colour32 CanvasRenderer::RenderedColour(std::int32_t index) const {
    Colour32 colour = vertices_.at(static_cast<std::size_t>(index)).color;
    // Each factor is clamped first, so the product still fits a byte: 200 with two alphas of 0.5
    // gives 50.
    colour.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(colour.a) * std::clamp(alpha_, 0.0f, 1.0f) * std::clamp(inheritedAlpha_, 0.0f, 1.0f)));
    return colour;
}

void CanvasRenderer::EnableRectClipping(const Rect& clipRect) {
    hasRectClipping_ = true;
    clipRect_ = clipRect;
}

void CanvasRenderer::DisableRectClipping() {
    hasRectClipping_ = false;
    clipRect_ = Rect();
    // A flag left set would keep hiding a graphic that is no longer clipped.
    cull_ = false;
}

} // namespace Engine::UI
