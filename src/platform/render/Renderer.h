#pragma once
// The OpenGL renderer of windowed runs. It draws a scene through its active camera: the sky, every
// MeshRenderer (instanced: one draw call per mesh and material look), the sun's shadow map and
// world text; then, last, the frame's 2D draw list (screen sprites and labels, canvases and the
// immediate-mode GUI) through the Dear ImGui back end.
//
// It needs a current OpenGL 3.3 core context and stays within what OpenGL ES 3.0 also offers
// (instancing, depth textures with compare, no geometry shaders, no fixed function). Headless runs
// have no renderer; the components are the same.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/GlProgram.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/SceneTarget.h"

namespace pf {

class Scene;
class Camera;
class Light;
class Mesh;
struct Texture;

class Renderer {
  public:
    struct Stats {
        int drawCalls = 0;             // this frame, every pass
        int instances = 0;             // meshes drawn (each material slot counts)
        double cpuSeconds = 0;         // building and submitting this frame's draws (no GL wait)
        double buildSeconds = 0;       // of which walking the scene and building the draw lists
        int particleDrawCalls = 0;     // of drawCalls, the particle pass's (one per emitter)
        int particles = 0;             // particles drawn
        bool shadowMapReused = false;  // the casters and the sun stood still: no shadow pass
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Builds shaders and buffers in the current context; false with `error` on failure.
    bool init(std::string& error);
    /// The renderer drawing this run's frames (nullptr headless).
    static Renderer* current();

    /// The 3D view's render scale (SceneTarget::setScale): `scale` of each side, or with 0 the
    /// whole screen up to `maxPixels`. By default every pixel.
    void setRenderScale(float scale, int maxPixels);
    /// Starts a frame of this drawable size in pixels. Until drawGui, width() and height() are
    /// the 3D view's, which the render scale may make smaller.
    void beginFrame(int width, int height);
    /// The 3D view.
    void drawScene(Scene& scene);
    /// Each inset camera's view (Camera::viewport) over the 3D view, in its part of the screen:
    /// the meshes and the sky, without shadows, particles or world text (InsetView.cpp).
    void drawInsets(Scene& scene);
    /// The 2D draw list of the GUI pass just finished.
    void drawGui();
    const Stats& stats() const { return stats_; }
    /// After the frame's swap: lets at most one frame stay queued in the GL.
    void endFrame();
    /// Waits until the GL has drawn everything submitted (benchmarks).
    void finish();

    /// The picture drawn so far this frame, RGBA rows from the top down.
    std::vector<uint8_t> readPixels() const;
    int width() const { return width_; }
    int height() const { return height_; }

    /// The texture's OpenGL name, uploading it the first time.
    uint32_t textureOf(Texture& t);
    /// Builds what a 3D view takes (the lit, shadow, sky, world-text and particle programs, the
    /// shadow map, the world-text font) the first time a scene needs it, and draws with each once
    /// so that the driver compiles them then. False when they could not be built (said once in
    /// the log; no 3D view is drawn).
    bool readyForScenes();
    /// Uploads the meshes and pictures of the scene's mesh renderers (a scene just loaded), so
    /// that its first frame does not.
    void prepare(Scene& scene);

  private:
    struct GpuMesh;
    struct Instance;
    struct Group;

    GpuMesh& gpuMesh(const std::shared_ptr<Mesh>& mesh);
    uint32_t fontTexture(FontAtlas::Baked& b);
    struct Bounds {
        Vec3 centre{0};
        Vec3 half{0};  // half the box's sides
        float radius = 0;
        uint64_t version = 0;
        std::weak_ptr<Mesh> source;
    };
    const Bounds& boundsOf(const std::shared_ptr<Mesh>& mesh);
    /// Sorts what is in view into draw groups, and the shadow casters the sun sees.
    void collect(Scene& scene, const Mat4& viewProj, const Mat4* lightViewProj);
    // The shadow pass (RendererShadows.cpp).
    bool makeShadowMap(std::string& error);
    /// The sun's view of the square of the world ahead of the camera (the map sized to the
    /// screen first).
    Mat4 sunSquare(const Camera& cam, const Light& sun);
    /// The same view narrowed to the box of the casters collect() found in it.
    Mat4 cropToCasters(const Mat4& lightViewProj) const;
    /// Draws the map again unless its casters and the sun's view are as last drawn.
    void updateShadowMap(const Mat4& lightViewProj);
    void drawShadows(const Mat4& lightViewProj);
    void drawGroups(bool blendedPass, const Mat4& viewProj, const Vec3& cameraPos);
    void drawSky(const Mat4& viewProj, const Vec3& cameraPos);
    bool buildSceneDrawing(std::string& error);
    bool buildScenePrograms(std::string& error);
    /// Draws once with every program of the 3D view in every state the passes use (then clears),
    /// so that the driver compiles their code then rather than in a level's first frame.
    void warmUp();
    void drawWorldText(Scene& scene, const Mat4& viewProj);
    void uploadInstances();
    void mergeSmall(std::vector<Group>& groups, bool byLook);
    void submitInstances(const Group& g, const GpuMesh& m);
    void sweep();
    /// The 3D view drawn at a render scale goes onto the screen: width_ and height_ are the
    /// screen's again.
    void finishScene();

    int width_ = 0, height_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    SceneTarget sceneTarget_;
    Stats stats_;
    std::chrono::steady_clock::time_point frameStart_;
    double cpuSoFar_ = 0;

    // lit_ samples the material's picture; litUntextured_ (the same shader without the sample)
    // draws materials that have none.
    GlProgram lit_, litUntextured_, depth_, sky_, text3d_;
    enum class SceneDrawing { NotBuilt, Ready, Failed };
    SceneDrawing sceneDrawing_ = SceneDrawing::NotBuilt;
    FontAtlas font_;  // world text
    uint32_t white_ = 0;
    uint32_t shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 512;  // follows the screen (shadowSizeFor)
    /// The shadow casters seen by the sun, as a box in its projection (x0, y0, x1, y1).
    Vec4 casterBox_{0};
    /// What the shadow map was last drawn from: each caster's mesh, its version and placement,
    /// and the sun's matrix. While they stay the same the map does too, and is not redrawn.
    struct Caster {
        const Mesh* mesh = nullptr;
        uint64_t version = 0;
        bool operator==(const Caster&) const = default;
    };
    std::vector<Caster> casters_, drawnCasters_;
    std::vector<float> casterPlaces_, drawnCasterPlaces_;
    Mat4 drawnLightViewProj_{0};
    bool shadowMapValid_ = false;
    void resizeShadowMap(int size);
    uint32_t instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    uint32_t skyVao_ = 0;
    uint32_t textVao_ = 0, textVbo_ = 0;
    size_t textCapacity_ = 0;
    ParticlePass particles_;  // smoke, dust and sparks, after the blended meshes

    std::map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::vector<Group> groups_, shadowGroups_;
    std::map<const Mesh*, Bounds> bounds_;
    std::vector<std::shared_ptr<Mesh>> mergePool_;
    size_t mergeUsed_ = 0;
    long long frames_ = 0;
    void* frameFence_ = nullptr;  // GLsync of the frame before
    bool initStarted_ = false;    // GL objects may exist (init ran, whether or not it succeeded)
    std::vector<float> instanceData_;
    std::vector<uint32_t> ownedTextures_;
};

}  // namespace pf
