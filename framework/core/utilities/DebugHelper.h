#pragma once
// Debug-line drawing for development: lines, strips, fans, arrows, crosshairs and spheres, drawn
// through the engine's debug lines (DebugLineRecorder), which only development views show.

#include <span>

#include "engine/math/Colour.h"
#include "engine/math/Vector3.h"

namespace Engine {
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

namespace Maths {
class Normal;
} // namespace Maths

/// Draws development debug lines (static; see the top of this header).
class DebugHelper {
public:
    DebugHelper() = delete;

    /// Which settings a line passes to the engine; the others take the engine's defaults.
    class LineAttributes {
    public:
        /// Which of the values are passed to the engine.
        enum class Type { Default = 0, Colour = 1, ColourDuration = 2, ColourDurationDepthTest = 3 };

        /// The engine's defaults.
        LineAttributes() = default;
        /// The colour, with the engine's duration and depth test.
        explicit LineAttributes(const Engine::Colour& colour);
        /// The colour for `duration` seconds, with the engine's depth test.
        LineAttributes(const Engine::Colour& colour, float duration);
        /// The colour for `duration` seconds, with the depth test on or off.
        LineAttributes(const Engine::Colour& colour, float duration, bool depthTest);

        /// Draws one line with the values the type passes; ArgumentOutOfRangeException for a type
        /// value that names none of the four.
        void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end) const;

        Engine::Colour colour;
        /// Seconds.
        float duration = 0.0f;
        bool depthTest = false;

    private:
        template <typename>
        friend class Engine::TypeBuilder;
        static void Reflect(Engine::TypeBuilder<LineAttributes>& builder);

        Type type = Type::Default;
    };

    /// The attributes of every operation that gets none (type Default).
    static const LineAttributes defaultAttributes;

    /// One line.
    static void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end, const LineAttributes& attributes = defaultAttributes);
    /// A line between each point and the next; nothing for fewer than two points.
    static void DrawLineStrip(std::span<const Engine::Vector3> points, const LineAttributes& attributes = defaultAttributes);
    /// A line from the first point to each later point; nothing for fewer than two points.
    static void DrawLineFan(std::span<const Engine::Vector3> points, const LineAttributes& attributes = defaultAttributes);
    /// A shaft from `from` to `to` and four head lines set back from `to` by a quarter of the
    /// length and spread by a tenth of it.
    static void DrawArrow(const Engine::Vector3& from, const Engine::Vector3& to, const LineAttributes& attributes = defaultAttributes);
    /// The arrow from `from` to `from` + direction x length.
    static void DrawArrow(const Engine::Vector3& from, const Maths::Normal& direction, float length = 1.0f,
                          const LineAttributes& attributes = defaultAttributes);
    /// Three lines through the position, from -size to +size along x, y and z.
    static void DrawCrosshair(const Engine::Vector3& position, float size, const LineAttributes& attributes = defaultAttributes);
    /// Three circles around the position, in the y-z, x-z and x-y planes, each a strip of
    /// numSegments + 1 points.
    static void DrawSphere(const Engine::Vector3& position, float radius, int numSegments,
                           const LineAttributes& attributes = defaultAttributes);
};

} // namespace Kestrune
