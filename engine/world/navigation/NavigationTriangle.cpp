/*
 * Builds flat ground from rows of text, giving each walkable cell two triangles that share the
 * diagonal from its low corner to its high one. Rows may differ in length, and no rows give an
 * empty result.
 */
#include "engine/world/navigation/NavigationTriangle.h"

#include "engine/lang/Exception.h"

namespace Engine {

std::vector<NavigationTriangle> NavigationTriangle::Grid(const std::vector<std::string>& rows, float cellSize) {
    // The negated comparison also rejects NaN, which a plain `cellSize <= 0` would let through;
    // the upper bound rejects infinity.
    if (!(cellSize > 0) || cellSize > 1e30f) throw ArgumentException("The cell size must be a finite number above 0.", "cellSize");
    std::vector<NavigationTriangle> triangles;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            const char cell = rows[r][k];
            if (cell == '#') continue;
            if (cell != '.')
                throw ArgumentException("Row " + std::to_string(r) + " holds '" + std::string(1, cell) +
                                            "' at column " + std::to_string(k) + "; a cell is '.' (walkable) or '#'.",
                                        "rows");
            // Corners from whole cell numbers, so neighbouring cells share them exactly.
            const float x0 = static_cast<float>(k) * cellSize, x1 = static_cast<float>(k + 1) * cellSize;
            const float z0 = static_cast<float>(r) * cellSize, z1 = static_cast<float>(r + 1) * cellSize;
            // Both triangles wind the same way round. With cell size 2, row 0, column 1 covers x 2
            // to 4 and z 0 to 2.
            triangles.push_back({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}});
            triangles.push_back({{x0, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
        }
    }
    return triangles;
}

} // namespace Engine
