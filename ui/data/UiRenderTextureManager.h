#pragma once
// Renders objects off screen into textures the UI can show: a 3D object template seen by the
// manager's camera, or a UI object template drawn by its canvas in front of the camera. The manager
// keeps a private persistent scene "uirendertexturescene" with one disabled camera and one canvas
// on the layer "RenderTexture", made when the first target is requested and unloaded when the last
// target is released. Each target (UiRenderTexture) has its own texture, camera settings and
// instance, and renders on request. Every set-up releases the texture of the previous one.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/ManagedBehaviour.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/scenemanagement/IScene.h"

namespace Engine {
class Camera;
class RenderTexture;
class SceneObject;
} // namespace Engine

namespace Engine::UI {
class Canvas;
} // namespace Engine::UI

namespace Kestrune {
class SceneManager;
} // namespace Kestrune

namespace Kestrune::Ui {

class UiRenderTextureManager;

/// One render target of the manager (see the top of this header).
class UiRenderTexture : public ManagedBehaviour<UiRenderTextureManager> {
    ENGINE_COMPONENT(UiRenderTexture, ManagedBehaviour<UiRenderTextureManager>)

public:
    const Engine::Ref<Engine::SceneObject>& Archetype() const { return archetype; }
    const Engine::Vector3& Offset() const { return offset; }
    const Engine::Quaternion& Rotation() const { return rotation; }
    bool Orthographic() const { return orthographic; }
    float OrthographicSize() const { return orthographicSize; }
    float Near() const { return nearClip; }
    float Far() const { return farClip; }
    float Fov() const { return fov; }
    const Engine::Ref<Engine::SceneObject>& ArchetypeInstance() const { return archetypeInstance; }
    const Engine::Ref<Engine::RenderTexture>& Texture() const { return texture; }
    bool Ui() const { return ui; }

    /// A perspective set-up. InvalidOperationException on a UI target.
    void Setup(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& targetArchetype, const Engine::Vector3& targetOffset,
               const Engine::Quaternion& targetRotation, float cameraNearClip, float cameraFarClip, float cameraFov);
    /// An orthographic set-up. InvalidOperationException on a UI target.
    void SetupOrthographic(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& targetArchetype,
                           const Engine::Vector3& targetOffset, const Engine::Quaternion& targetRotation, float cameraNearClip, float cameraFarClip,
                           float cameraSize);
    /// A UI set-up: no offset or rotation, near 50, far 150, field of view 45. InvalidOperationException
    /// on a non-UI target.
    void SetupUi(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& uiArchetypeTarget);
    /// Marks the target as a UI target.
    void ConfigureForUi() { ui = true; }
    /// Renders the target once into its texture.
    void Render();
    /// Renders, releases the target and answers the texture, which stays the caller's.
    Engine::Ref<Engine::RenderTexture> RenderAndRelease();

private:
    void SharedSetup(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& targetArchetype, const Engine::Vector3& targetOffset,
                     const Engine::Quaternion& targetRotation, float cameraNearClip, float cameraFarClip);
    void ReleaseTexture();

    Engine::Ref<Engine::SceneObject> archetype;
    Engine::Vector3 offset;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    bool orthographic = false;
    float orthographicSize = 0.0f;
    float nearClip = 0.0f;
    float farClip = 0.0f;
    float fov = 0.0f;
    Engine::Ref<Engine::SceneObject> archetypeInstance;
    Engine::Ref<Engine::RenderTexture> texture;
    bool ui = false;
};

/// The UI's render-texture manager (see the top of this header).
class UiRenderTextureManager : public Kestrune::Manager {
    ENGINE_COMPONENT(UiRenderTextureManager, Kestrune::Manager)

public:
    static constexpr const char* RenderLayerName = "RenderTexture";

    /// The initialiser's scene manager.
    Engine::Ref<Kestrune::SceneManager> SceneManager() const;
    /// The private scene exists.
    bool Prepared() const { return static_cast<bool>(scene); }
    /// The private scene, its camera and canvas (empty before preparation and after finishing).
    const std::shared_ptr<SceneManagement::IScene>& Scene() const { return scene; }
    const Engine::Ref<Engine::Camera>& RenderCamera() const { return renderCamera; }
    const Engine::Ref<Engine::UI::Canvas>& RenderCanvas() const { return renderCanvas; }
    std::int32_t RenderLayer() const { return renderLayer; }

    /// Prepares the scene when needed, then makes a target "RenderTexture Target" owned by the
    /// manager, kept across deactivation with `persistDeactivate`. InvalidOperationException
    /// without the layer "RenderTexture".
    Engine::Ref<UiRenderTexture> CreateRenderTexture(bool ui, bool persistDeactivate);
    /// Releases the target (its object is destroyed); the last one finishes the private scene.
    void Release(const Engine::Ref<UiRenderTexture>& target);

private:
    friend class UiRenderTexture;

    void Prepare();
    void Finish();

    std::shared_ptr<SceneManagement::IScene> scene;
    Engine::Ref<Engine::Camera> renderCamera;
    Engine::Ref<Engine::UI::Canvas> renderCanvas;
    std::int32_t renderLayer = -1;
};

} // namespace Kestrune::Ui
