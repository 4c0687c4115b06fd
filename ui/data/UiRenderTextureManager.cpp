/*
 * Renders templates off screen through one camera that all targets share. A caller gets a target
 * from CreateRenderTexture, gives it a texture, template instance and camera settings with the
 * set-up call that fits its kind, then calls Render or RenderAndRelease. Targets stay inactive
 * between renders; Render copies the target's settings onto the camera and activates its object
 * just for that call. Release counts the targets that remain, and at zero the scene, camera and
 * canvas go, to be built again by the next CreateRenderTexture.
 */
#include "ui/data/UiRenderTextureManager.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Colour.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/LayerMask.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/SceneManager.h"

namespace Kestrune::Ui {

namespace {

/// Puts the object and every object below it, active or not, on the layer.
void SetLayerRecursively(Engine::SceneObject& object, std::int32_t layer) {
    // The camera's culling mask holds a single layer, so a child left on its template's own layer
    // would be missing from the texture.
    object.SetLayer(layer);
    const Engine::Ref<Engine::Transform> transform = object.transform();
    for (std::int32_t index = 0; index < transform->childCount(); ++index) SetLayerRecursively(*transform->GetChild(index)->sceneObject(), layer);
}

} // namespace

// ---- UiRenderTexture ----

void UiRenderTexture::ReleaseTexture() {
    // A texture set up earlier is released here, not left behind for nobody.
    if (texture) Engine::Object::Destroy(texture);
    // The empty reference keeps a second release from destroying the same texture again.
    texture = nullptr;
}

void UiRenderTexture::SharedSetup(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& targetArchetype,
                                  const Engine::Vector3& targetOffset, const Engine::Quaternion& targetRotation, float cameraNearClip,
                                  float cameraFarClip) {
    // This must come before the new texture is assigned, because the assignment overwrites the
    // target's reference to the old one.
    ReleaseTexture();
    texture = Engine::RenderTexture::Create("RenderTexture", width, height, 16);
    offset = targetOffset;
    rotation = targetRotation;
    archetype = targetArchetype;
    nearClip = cameraNearClip;
    farClip = cameraFarClip;
    // The previous instance goes even when the new template is empty; such a target keeps its new
    // texture and camera settings but has nothing of its own to draw.
    if (archetypeInstance) Engine::Object::Destroy(archetypeInstance);
    archetypeInstance = nullptr;
    if (!archetype) return;
    archetypeInstance = Engine::Resources::Instantiate(archetype, transform());
    // The offset is added to the target's position as it is, without being turned by the target's
    // rotation: a target at (1, 0, 0) with offset (0, 0, 5) puts the instance at (1, 0, 5).
    archetypeInstance->transform()->SetPositionAndRotation(transform()->position() + offset, rotation);
    const UiRenderTextureManager* manager = Manager().TryGet();
    // Without a manager the instance takes the target's own layer, which CreateRenderTexture set
    // to the render layer.
    SetLayerRecursively(*archetypeInstance, manager != nullptr ? manager->renderLayer : sceneObject()->layer());
}

void UiRenderTexture::Setup(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& targetArchetype,
                            const Engine::Vector3& targetOffset, const Engine::Quaternion& targetRotation, float cameraNearClip, float cameraFarClip,
                            float cameraFov) {
    // The check precedes SharedSetup, so a refused call leaves the existing texture and instance
    // untouched.
    if (ui) throw Engine::InvalidOperationException("Cannot call Setup() on a UI render texture");
    SharedSetup(width, height, targetArchetype, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    fov = cameraFov;
}

void UiRenderTexture::SetupOrthographic(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& targetArchetype,
                                        const Engine::Vector3& targetOffset, const Engine::Quaternion& targetRotation, float cameraNearClip,
                                        float cameraFarClip, float cameraSize) {
    if (ui) throw Engine::InvalidOperationException("Cannot call SetupOrthographic() on a UI render texture");
    SharedSetup(width, height, targetArchetype, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    // Render passes this flag to the camera, which then frames the view by orthographicSize and
    // not by the field of view.
    orthographic = true;
    orthographicSize = cameraSize;
}

void UiRenderTexture::SetupUi(std::int32_t width, std::int32_t height, const Engine::Ref<Engine::SceneObject>& uiArchetypeTarget) {
    if (!ui) throw Engine::InvalidOperationException("Cannot call SetupUi() on a non-UI render texture");
    SharedSetup(width, height, uiArchetypeTarget, Engine::Vector3(), Engine::Quaternion::identity(), 50.0f, 150.0f);
    fov = 45.0f;
}

void UiRenderTexture::Render() {
    UiRenderTextureManager* manager = Manager().TryGet();
    // Finish clears renderCamera, so rendering after the private scene is gone ends here and not
    // in a null dereference.
    if (manager == nullptr || !manager->renderCamera) throw Engine::InvalidOperationException("The render texture has been released");
    Engine::Camera& camera = *manager->renderCamera;
    // All targets share the layer and the camera. Keeping the others inactive is what stops their
    // instances from appearing in this texture.
    sceneObject()->SetActive(true);
    camera.nearClipPlane = nearClip;
    camera.farClipPlane = farClip;
    camera.targetTexture = texture;
    camera.orthographic = orthographic;
    camera.orthographicSize = orthographicSize;
    camera.fieldOfView = fov;
    // The camera component is disabled, so nothing is drawn until this explicit call.
    camera.Render();
    sceneObject()->SetActive(false);
}

// If Render throws, the target is neither released nor stripped of its texture, so the caller
// still has to release it.
Engine::Ref<Engine::RenderTexture> UiRenderTexture::RenderAndRelease() {
    Render();
    const Engine::Ref<Engine::RenderTexture> result = texture;
    // The texture is the caller's now: the release must not take it along.
    texture = nullptr;
    if (UiRenderTextureManager* manager = Manager().TryGet()) manager->Release(Engine::Ref<UiRenderTexture>(this));
    return result;
}

// ---- UiRenderTextureManager ----

Engine::Ref<Kestrune::SceneManager> UiRenderTextureManager::SceneManager() const {
    const Kestrune::Initialiser* initialiser = Initialiser().TryGet();
    // A missing initialiser gives an empty reference here, which Prepare turns into an exception.
    return initialiser != nullptr ? initialiser->GetManager<Kestrune::SceneManager>() : Engine::Ref<Kestrune::SceneManager>();
}

// Both requirements are checked before any object is created, so a failure leaves Prepared() false
// and the next CreateRenderTexture tries again.
void UiRenderTextureManager::Prepare() {
    const std::int32_t layer = Engine::LayerMask::NameToLayer(RenderLayerName);
    if (layer < 0) throw Engine::InvalidOperationException("UiRenderTextureManager requires an assigned layer called \"RenderTexture\"");
    const Engine::Ref<Kestrune::SceneManager> sceneManager = SceneManager();
    if (!sceneManager) throw Engine::InvalidOperationException("UiRenderTextureManager requires a scene manager");
    renderLayer = layer;
    const Engine::Ref<Engine::SceneObject> cameraObject = Engine::SceneObject::Create("RenderTexture Camera");
    const Engine::Ref<Engine::SceneObject> canvasObject = Engine::SceneObject::Create("RenderTexture Canvas");
    scene = sceneManager->CreateScene("uirendertexturescene", true, {cameraObject, canvasObject});

    cameraObject->SetLayer(renderLayer);
    renderCamera = cameraObject->AddComponent<Engine::Camera>();
    renderCamera->SetEnabled(false);
    renderCamera->clearFlags = Engine::CameraClearFlags::SolidColor;
    // Zero alpha leaves the parts of the texture that no object covers transparent.
    renderCamera->backgroundColor = Engine::Colour(0.0f, 0.0f, 0.0f, 0.0f);
    // The mask has just the bit of the render layer: layer 8 gives 256. Shifting an unsigned 1
    // keeps layer 31 free of signed overflow.
    renderCamera->cullingMask = static_cast<std::int32_t>(1u << renderLayer);

    canvasObject->SetLayer(renderLayer);
    renderCanvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
    renderCanvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
    // Tying the canvas to the render camera is what makes UI targets land in the same target
    // texture as 3D ones.
    renderCanvas->SetWorldCamera(renderCamera);
}

Engine::Ref<UiRenderTexture> UiRenderTextureManager::CreateRenderTexture(bool ui, bool persistDeactivate) {
    if (!Prepared()) Prepare();
    const Engine::Ref<Engine::SceneObject> targetObject = scene->CreateSceneObject("RenderTexture Target");
    const Engine::Ref<UiRenderTexture> target = targetObject->AddComponent<UiRenderTexture>();
    RegisterManagedBehaviour<UiRenderTextureManager>(target);
    if (persistDeactivate) PersistManagedObject(target.TryGet());
    if (ui) {
        // SetupUi refuses a target without this mark, and the other two set-ups refuse one with
        // it, so it is set before the caller gets the target.
        target->ConfigureForUi();
        const Engine::Ref<Engine::UI::RectTransform> rect = targetObject->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(renderCanvas->transform(), false);
        rect->SetLocalScale(Engine::Vector3::one());
        rect->SetLocalPosition(Engine::Vector3());
        rect->SetAnchoredPosition(Engine::Vector2());
        // Anchors at opposite corners with a zero size delta stretch the target over its whole
        // parent: on a canvas of 800 by 600 it measures 800 by 600.
        rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
        rect->SetPivot(Engine::Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(Engine::Vector2());
    } else {
        targetObject->transform()->SetParent(renderCamera->transform());
    }
    targetObject->SetLayer(renderLayer);
    // The target starts hidden, so it cannot show up in another target's render before its own.
    targetObject->SetActive(false);
    return target;
}

void UiRenderTextureManager::Release(const Engine::Ref<UiRenderTexture>& target) {
    UiRenderTexture* released = target.TryGet();
    if (released == nullptr) throw Engine::ArgumentNullException("renderTexture");
    // The object is fetched before the manager lets the target go, since it is still needed for
    // the destruction below.
    const Engine::Ref<Engine::SceneObject> object = released->sceneObject();
    ReleaseManagedObject(released);
    if (object) Engine::Object::Destroy(object);
    // The count is read after this target has left it: with two targets the first release leaves
    // one and keeps the scene, the second reaches zero and unloads it.
    if (ManagedCount() == 0) Finish();
}

void UiRenderTextureManager::Finish() {
    // The camera lets go of the last texture first, as RenderAndRelease may already have promised
    // that texture to a caller.
    if (renderCamera) renderCamera->targetTexture = nullptr;
    if (scene) scene->Unload(false);
    // An empty scene reference makes Prepared() false, so a later request builds everything anew.
    scene = nullptr;
    renderCamera = nullptr;
    renderCanvas = nullptr;
}

} // namespace Kestrune::Ui
