/*
 * Edits a UI mesh in place so that tinted, offset copies are drawn behind the original. Shadow
 * adds one copy and Outline four, both through AddCopy, which expects the mesh to copy at the
 * start of the helper. Because indices are positions in the vertex list, whatever is inserted in
 * front forces the later indices to shift. The setters call Refresh only when a value really
 * changes.
 */
#include "engine/ui/graphics/Shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI {

namespace {

constexpr float kMaxDistance = 600.0f;

bool Same(const Colour& a, const Colour& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace

void Shadow::SetEffectColor(const Colour& value) {
    if (Same(m_EffectColor, value)) return;
    m_EffectColor = value;
    Refresh();
}

void Shadow::SetEffectDistance(const Vector2& value) {
    // The comparison uses the clamped value, so asking for 700 when the distance is already 600
    // counts as no change.
    const Vector2 clamped(std::clamp(value.x, -kMaxDistance, kMaxDistance), std::clamp(value.y, -kMaxDistance, kMaxDistance));
    if (clamped.x == m_EffectDistance.x && clamped.y == m_EffectDistance.y) return;
    m_EffectDistance = clamped;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (m_UseGraphicAlpha == value) return;
    m_UseGraphicAlpha = value;
    Refresh();
}

// For a quad of 4 vertices and 6 indices the result is 8 and 12: the copy uses vertices 0..3 and
// the original's indices move to 4..7.
void Shadow::AddCopy(VertexHelper& helper, std::int32_t vertexCount, std::int32_t indexCount, const Vector2& offset) const {
    std::vector<UIVertex>& vertices = helper.vertices();
    std::vector<std::int32_t>& indices = helper.indices();
    const Colour32 shadow(m_EffectColor);
    // The copy goes first so that it is drawn behind: the originals shift back by one copy.
    std::vector<UIVertex> copy(vertices.begin(), vertices.begin() + vertexCount);
    for (UIVertex& vertex : copy) {
        vertex.position.x += offset.x;
        vertex.position.y += offset.y;
        // The source alpha must be read before the colour is overwritten. With both alphas at 128
        // the result is 128 * 128 / 255, rounded to 64.
        const std::uint8_t sourceAlpha = vertex.color.a;
        vertex.color = shadow;
        if (m_UseGraphicAlpha) vertex.color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(shadow.a) * sourceAlpha / 255.0f));
    }
    // Taken before the shift below, so these indices still count from 0, where the copied vertices
    // are about to be inserted.
    std::vector<std::int32_t> copyIndices(indices.begin(), indices.begin() + indexCount);
    for (std::int32_t& index : indices) index += vertexCount;
    vertices.insert(vertices.begin(), copy.begin(), copy.end());
    indices.insert(indices.begin(), copyIndices.begin(), copyIndices.end());
}

void Shadow::ModifyMesh(VertexHelper& helper) {
    if (!isActiveAndEnabled()) return;
    // The counts cover the whole mesh, so copies added by an effect that ran earlier get a shadow
    // too.
    AddCopy(helper, helper.currentVertCount(), helper.currentIndexCount(), m_EffectDistance);
}

void Outline::ModifyMesh(VertexHelper& helper) {
    if (!isActiveAndEnabled()) return;
    const std::int32_t vertexCount = helper.currentVertCount();
    const std::int32_t indexCount = helper.currentIndexCount();
    const Vector2 d = m_EffectDistance;
    // Each copy is made of the original mesh, which sits after the copies already added.
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (int i = 0; i < 4; ++i) {
        std::vector<UIVertex>& vertices = helper.vertices();
        std::vector<std::int32_t>& indices = helper.indices();
        // The original stays last, so its start is the size of the copies so far: for a quad, 0,
        // 4, 8 and 12 over the four rounds, ending with 20 vertices.
        const std::int32_t start = static_cast<std::int32_t>(vertices.size()) - vertexCount;
        const std::int32_t indexStart = static_cast<std::int32_t>(indices.size()) - indexCount;
        std::vector<UIVertex> original(vertices.begin() + start, vertices.end());
        std::vector<std::int32_t> originalIndices(indices.begin() + indexStart, indices.end());
        // scratch holds the original alone, so its indices must count from 0; start is added back
        // when the result is appended.
        for (std::int32_t& index : originalIndices) index -= start;
        VertexHelper scratch;
        for (const UIVertex& vertex : original) scratch.AddVert(vertex);
        scratch.indices() = originalIndices;
        AddCopy(scratch, vertexCount, indexCount, offsets[i]);
        // scratch now holds copy then original: put the copy in front of the original.
        vertices.erase(vertices.begin() + start, vertices.end());
        indices.erase(indices.begin() + indexStart, indices.end());
        for (const UIVertex& vertex : scratch.vertices()) vertices.push_back(vertex);
        for (std::int32_t index : scratch.indices()) indices.push_back(index + start);
    }
}

} // namespace Engine::UI
