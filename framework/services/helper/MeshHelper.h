#pragma once
// Simple solids as engine meshes: cuboid, cone (and through it cylinder and four-sided frustum),
// torus and sphere. Each is built around the origin with its height along up (y), turned so that up
// points along the generation axis and moved to the origin given. The vertex order, texture
// coordinates and index lists are fixed, as callers index into them; the torus and the sphere keep
// their zero-filled index tails (degenerate triangles at vertex 0).

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"
#include "framework/core/maths/Angle.h"
#include "framework/core/maths/Normal.h"

namespace Kestrune::Helper {

using Maths::Angle;
using Maths::Normal;

/// Mesh generation (see the top of this header).
class MeshHelper {
public:
    MeshHelper() = delete;

    /// The axis every shape is built along before it is turned.
    static const Normal defaultGenerationAxis;

    static void GenerateCuboid(const Engine::Ref<Engine::Mesh>& mesh, const Engine::Vector3& size, const Engine::Vector3& origin,
                               const Normal& generationAxis, const std::string& name = "Cube");
    static Engine::Ref<Engine::Mesh> GenerateCuboid(const Engine::Vector3& size, const Engine::Vector3& origin, const Normal& generationAxis,
                                                    const std::string& name = "Cube");

    /// A cone from y = near (radius nearRadius) to y = far (radius farRadius). ArgumentOutOfRangeException
    /// for fewer than 3 sides.
    static void GenerateCone(const Engine::Ref<Engine::Mesh>& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                             const Engine::Vector3& origin, const Normal& generationAxis, const std::string& name = "Cone");
    static Engine::Ref<Engine::Mesh> GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides, const Engine::Vector3& origin,
                                                  const Normal& generationAxis, const std::string& name = "Cone");
    /// The cone whose radii are sin(fov) x near and sin(fov) x far.
    static void GenerateCone(const Engine::Ref<Engine::Mesh>& mesh, float near, float far, const Angle& fov, int numSides, const Engine::Vector3& origin,
                             const Normal& generationAxis, const std::string& name = "Cylinder");
    static Engine::Ref<Engine::Mesh> GenerateCone(float near, float far, const Angle& fov, int numSides, const Engine::Vector3& origin,
                                                  const Normal& generationAxis, const std::string& name = "Cylinder");
    /// The cone from 0 to `height` with both radii `radius`.
    static void GenerateCylinder(const Engine::Ref<Engine::Mesh>& mesh, float height, float radius, int nbSides, const Engine::Vector3& origin,
                                 const Normal& generationAxis, const std::string& name = "Cylinder");
    static Engine::Ref<Engine::Mesh> GenerateCylinder(float height, float radius, int nbSides, const Engine::Vector3& origin, const Normal& generationAxis,
                                                      const std::string& name = "Cylinder");
    /// The field-of-view cone with 4 sides.
    static void GenerateFrustum(const Engine::Ref<Engine::Mesh>& mesh, float near, float far, const Angle& fov, const Engine::Vector3& origin,
                                const Normal& generationAxis, const std::string& name = "Frustum");
    static Engine::Ref<Engine::Mesh> GenerateFrustum(float near, float far, const Angle& fov, const Engine::Vector3& origin, const Normal& generationAxis,
                                                     const std::string& name = "Frustum");
    /// Ring radius 1, tube radius 0.3, 24 segments by 18 sides.
    static void GenerateTorus(const Engine::Ref<Engine::Mesh>& mesh, const Engine::Vector3& origin, const Normal& generationAxis,
                              const std::string& name = "Torus");
    static Engine::Ref<Engine::Mesh> GenerateTorus(const Engine::Vector3& origin, const Normal& generationAxis, const std::string& name = "Torus");
    /// 24 segments of longitude by 16 rings; not turned.
    static void GenerateSphere(const Engine::Ref<Engine::Mesh>& mesh, float radius, const Engine::Vector3& origin, const std::string& name = "Sphere");
    static Engine::Ref<Engine::Mesh> GenerateSphere(float radius, const Engine::Vector3& origin, const std::string& name = "Sphere");

private:
    static std::vector<Engine::Vector3> Transform(const std::vector<Engine::Vector3>& vectors, const Engine::Vector3& origin);
    static std::vector<Engine::Vector3> Transform(const std::vector<Engine::Vector3>& vectors, const Normal& generationAxis);
    static std::vector<Engine::Vector3> Transform(const std::vector<Engine::Vector3>& vectors, const Engine::Vector3& origin, const Normal& generationAxis);
};

} // namespace Kestrune::Helper
