#include "platform/render/Renderer.h"
#include "platform/render/RendererInternal.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <span>
#include <tuple>

#include "platform/render/Gl.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/GlTexture.h"
#include "platform/render/ImGuiGlBackend.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shaders.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TextAnchor.h"

namespace pf {

using namespace renderer_internal;

namespace {

// Set at the end of a successful init and cleared by the destructor, so a renderer whose init
// failed is never handed out by current().
Renderer* g_current = nullptr;

// CPU time of this thread: what the renderer itself costs, without time spent waiting for the GL.
double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (g_current == this) g_current = nullptr;
    if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
    Resources::setUploader(nullptr);
    // Loaded pictures hold names of this context's textures; the next renderer loads afresh.
    Resources::clear();
    // A window that never opened has no GL to give anything back to (and no functions to call).
    if (!initStarted_) return;
    for (auto& [_, m] : meshes_) {
        glDeleteVertexArrays(1, &m->vao);
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ibo);
    }
    ImGuiGl::shutdown();
    GLuint buffers[] = {instanceVbo_, textVbo_};
    glDeleteBuffers(2, buffers);
    GLuint arrays[] = {skyVao_, textVao_};
    glDeleteVertexArrays(2, arrays);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTex_) glDeleteTextures(1, &shadowTex_);
    if (white_) glDeleteTextures(1, &white_);
    if (!ownedTextures_.empty())
        glDeleteTextures(static_cast<GLsizei>(ownedTextures_.size()), ownedTextures_.data());
}

Renderer* Renderer::current() {
    return g_current;
}

bool Renderer::init(std::string& error) {
    initStarted_ = true;
    Log::info(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!ImGuiGl::init(error)) return false;
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white, false);
    g_current = this;
    Resources::setUploader([this](Texture& t) { textureOf(t); });
    // The GUI's program, drawn once now so that the driver compiles it before the first menu. What
    // a 3D view takes waits for the first scene with a camera (readyForScenes): a page of
    // pictures never compiles the lit, shadow, sky, text and particle programs.
    ImGuiGl::warmUp();
    glFinish();
    stats_ = Stats{};
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

bool Renderer::readyForScenes() {
    if (sceneDrawing_ != SceneDrawing::NotBuilt) return sceneDrawing_ == SceneDrawing::Ready;
    std::string error;
    const bool ok = buildSceneDrawing(error);
    sceneDrawing_ = ok ? SceneDrawing::Ready : SceneDrawing::Failed;
    if (!ok) Log::info("renderer: " + error + "; no 3D view is drawn");
    return ok;
}

bool Renderer::buildSceneDrawing(std::string& error) {
    // Built within a frame: whatever framebuffer and viewport it draws to come back afterwards.
    GLint framebuffer = 0, viewport[4] = {0, 0, width_, height_};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool built = buildScenePrograms(error);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return built;
}

bool Renderer::buildScenePrograms(std::string& error) {
    if (!lit_.build("lit", shaders::litVertex, shaders::litFragment, error) ||
        !litUntextured_.build("lit", shaders::litVertex,
                              std::string("#define UNTEXTURED\n") + shaders::litFragment, error) ||
        !depth_.build("depth", shaders::depthVertex, shaders::depthFragment, error) ||
        !sky_.build("sky", shaders::skyVertex, shaders::skyFragment, error) ||
        !text3d_.build("text", shaders::worldTextVertex, shaders::tintedTextureFragment, error) ||
        !particles_.init(error))
        return false;
    for (GlProgram* p : {&lit_, &litUntextured_}) {
        p->use();
        glUniform1i(p->uniform("uTex"), 0);
        glUniform1i(p->uniform("uShadow"), 1);
    }
    text3d_.use();
    glUniform1i(text3d_.uniform("uTex"), 0);
    glUniform1i(text3d_.uniform("uCoverage"), 1);  // world text draws from the font's bake only

    if (!makeShadowMap(error)) return false;

    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &skyVao_);

    glGenVertexArrays(1, &textVao_);
    glGenBuffers(1, &textVbo_);
    glBindVertexArray(textVao_);
    glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 9 * 4, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 9 * 4, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 9 * 4, reinterpret_cast<void*>(20));
    glBindVertexArray(0);

    const auto fontFile = FontAtlas::defaultFontFile();
    if (fontFile.empty() || !font_.load(fontFile))
        Log::info("renderer: no font found; world texts are not drawn");
    warmUp();
    return true;
}

void Renderer::warmUp() {
    // A few pixels' triangle facing the camera, drawn with an identity view.
    auto tri = std::make_shared<Mesh>();
    tri->vertices = {{-0.01f, -0.01f, 0.5f}, {0.0f, 0.01f, 0.5f}, {0.01f, -0.01f, 0.5f}};
    tri->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    tri->uv = {{0, 0}, {0.5f, 1}, {1, 0}};
    tri->triangles = {0, 1, 2};
    const uint8_t px[16] = {255, 255, 255, 255, 200, 200, 200, 255,
                            200, 200, 200, 255, 255, 255, 255, 255};
    const GLuint picture = makeTexture(2, 2, px, true);  // as pictures are: mipmapped
    instanceData_.assign(kInstanceFloats, 0.0f);
    const Mat4 identity(1);
    std::copy_n(glm::value_ptr(identity), 16, instanceData_.begin());
    std::fill(instanceData_.begin() + 16, instanceData_.begin() + 20, 1.0f);
    instanceData_[22] = instanceData_[23] = 1.0f;
    groups_.clear();
    for (GLuint texture : {picture, white_})  // the lit program and its untextured variant
        for (int kind : {kStandard, kUnlit, kTransparent, kAdditive}) {
            Group g;
            g.mesh = tri;
            g.texture = texture;
            g.kind = kind;
            g.count = 1;
            groups_.push_back(g);
        }
    shadowGroups_.assign(1, groups_[0]);
    uploadInstances();
    drawShadows(identity);
    shadowMapValid_ = false;
    for (GlProgram* p : {&lit_, &litUntextured_}) {
        p->use();
        glUniform1i(p->uniform("uShadowOn"), 1);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    drawGroups(false, identity, Vec3(0));
    glDisable(GL_CULL_FACE);
    drawGroups(true, identity, Vec3(0));
    glActiveTexture(GL_TEXTURE0);
    drawSky(identity, Vec3(0, 0, -1));
    // World text: its program on the font picture, blended over the depth buffer.
    if (font_.loaded()) {
        const float v[27] = {-0.01f, -0.01f, 0.5f, 0,    0, 1, 1, 1, 1,
                             0.0f,   0.01f,  0.5f, 0.5f, 1, 1, 1, 1, 1,
                             0.01f,  -0.01f, 0.5f, 1,    0, 1, 1, 1, 1};
        text3d_.use();
        glUniformMatrix4fv(text3d_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(identity));
        glBindVertexArray(textVao_);
        glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
        glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, fontTexture(font_.size(kWorldTextBake)));
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glFinish();
    groups_.clear();
    shadowGroups_.clear();
    instanceData_.clear();
    glDeleteTextures(1, &picture);
    meshes_.erase(tri.get());
    // Built in a frame (the loading screen's, or the first with a camera): what the triangle
    // drew goes, the frame's own state comes back.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void Renderer::prepare(Scene& scene) {
    bool camera = false;
    for (const auto& o : scene.objects())
        for (const auto& c : o->components()) {
            camera = camera || dynamic_cast<Camera*>(c.get());
            auto* r = dynamic_cast<MeshRenderer*>(c.get());
            if (!r) continue;
            if (std::shared_ptr<Mesh> mesh = r->resolvedMesh(); mesh && !mesh->triangles.empty()) {
                gpuMesh(mesh);
                boundsOf(mesh);
            }
            for (const auto& m : r->materialsField.empty()
                                     ? std::vector<std::shared_ptr<Material>>{r->materialField}
                                     : r->materialsField)
                if (m && m->mainTexture) textureOf(*m->mainTexture);
        }
    // A scene that will draw a 3D view: its programs are compiled now, in the frame that loaded
    // it, not in its first frame.
    if (camera) readyForScenes();
    // Every loaded picture is in the GL now and drawn from there: the decoded copies go.
    Resources::dropUploadedPixels();
    glFlush();
}

// Uploads a picture on first use and keeps its GL name in t.gpu, so later calls cost nothing. A
// picture without a size, or with fewer than width x height x 4 bytes (16 for 2 x 2), gives the
// white texture. In that case t.gpu stays unset, so the picture is tried again on the next call,
// when its pixels may have arrived.
uint32_t Renderer::textureOf(Texture& t) {
    if (t.gpu) return static_cast<uint32_t>(t.gpu);
    if (t.width <= 0 || t.height <= 0 ||
        t.pixels.size() < static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4)
        return white_;
    // With its smaller levels: a mesh's picture is seen from afar, and the screen's pictures are
    // mostly drawn smaller than they are made (without them a panel shrunk to a third shows
    // stripes).
    t.gpu = makeTexture(t.width, t.height, t.pixels.data(), true);
    return static_cast<uint32_t>(t.gpu);
}

// The coverage is gone after the first call, so a bake can be uploaded only once; b.gpu is what
// marks it as done. The name also goes to ownedTextures_, from which the destructor deletes it.
uint32_t Renderer::fontTexture(FontAtlas::Baked& b) {
    if (!b.gpu) {
        b.gpu = makeCoverageTexture(b.width, b.height, b.coverage.data());
        ownedTextures_.push_back(static_cast<uint32_t>(b.gpu));
        // Only the GL's copy is drawn from: the bake need not stay in RAM too.
        std::vector<uint8_t>().swap(b.coverage);
    }
    return static_cast<uint32_t>(b.gpu);
}

// Finds or makes the GL buffers for a mesh, and fills them again whenever the mesh's version
// differs from the one last uploaded. The map is keyed by address, and the weak pointer in source
// tells whether the address still belongs to the same mesh without keeping that mesh alive.
Renderer::GpuMesh& Renderer::gpuMesh(const std::shared_ptr<Mesh>& mesh) {
    auto& slot = meshes_[mesh.get()];
    if (slot && slot->source.lock() != mesh) {
        // Another mesh now lives at a freed mesh's address: start over.
        glDeleteVertexArrays(1, &slot->vao);
        glDeleteBuffers(1, &slot->vbo);
        glDeleteBuffers(1, &slot->ibo);
        slot.reset();
    }
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->source = mesh;
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ibo);
    }
    GpuMesh& g = *slot;
    if (g.version != mesh->version()) {
        g.version = mesh->version();
        const size_t n = mesh->vertices.size();
        std::vector<float> v(n * 8, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            const Vec3 p = mesh->vertices[i];
            // Normals and texture coordinates may be shorter than the vertices: the missing ones
            // become straight up and zero.
            const Vec3 nr = i < mesh->normals.size() ? mesh->normals[i] : Vec3(0, 1, 0);
            const Vec2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vec2(0);
            float* o = &v[i * 8];
            o[0] = p.x, o[1] = p.y, o[2] = p.z, o[3] = nr.x, o[4] = nr.y, o[5] = nr.z, o[6] = uv.x,
            o[7] = uv.y;
        }
        std::vector<uint32_t> idx;
        idx.reserve(mesh->triangles.size());
        for (uint32_t i : mesh->triangles)
            if (i < n) idx.push_back(i);
        // Indices past the last vertex were left out above, since the GL would read outside the
        // buffer. What remains is cut to whole triangles: 7 indices become 6.
        idx.resize(idx.size() / 3 * 3);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * 4), v.data(),
                     GL_STATIC_DRAW);
        // The vertex array remembers this binding, so it must be made while g.vao is bound. For
        // the same reason the array is unbound at the end, before other code binds an element
        // buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(),
                     GL_STATIC_DRAW);
        // Eight floats a vertex, 32 bytes: position at 0, normal at 12, texture coordinates at 24.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(24));
        // Attributes 3 to 8 advance once per instance instead of once per vertex. Their pointers
        // are set in submitInstances, because the offset differs from group to group.
        for (GLuint a = 3; a <= 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        glBindVertexArray(0);
        g.indexCount = static_cast<GLsizei>(idx.size());
    }
    return g;
}

// Looks for expired weak pointers in both maps. beginFrame runs it every 120 frames, so buffers
// outlive their mesh by a short while.
void Renderer::sweep() {
    // Meshes built at run time come and go (skid marks): free the buffers of those now gone.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second->source.expired()) {
            glDeleteVertexArrays(1, &it->second->vao);
            glDeleteBuffers(1, &it->second->vbo);
            glDeleteBuffers(1, &it->second->ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(bounds_, [](const auto& e) { return e.second.source.expired(); });
}

void Renderer::setRenderScale(float scale, int maxPixels) {
    sceneTarget_.setScale(scale, maxPixels);
}

void Renderer::beginFrame(int width, int height) {
    if (++frames_ % 120 == 0) sweep();
    screenWidth_ = width;
    screenHeight_ = height;
    int sceneWidth = width, sceneHeight = height;
    sceneTarget_.sizeFor(width, height, sceneWidth, sceneHeight);
    if ((sceneWidth != width || sceneHeight != height) &&
        sceneTarget_.bind(sceneWidth, sceneHeight)) {
        width = sceneWidth;
        height = sceneHeight;
    }
    width_ = width;
    height_ = height;
    stats_ = Stats{};
    cpuSoFar_ = 0;
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::submitInstances(const Group& g, const GpuMesh& m) {
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const size_t base = g.first * kInstanceFloats * sizeof(float);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint a = 0; a < 6; ++a)
        glVertexAttribPointer(3 + a, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + a * 16));
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(g.count));
    ++stats_.drawCalls;
}

// Fills the view with one triangle of three vertices. The inverse matrix lets the shader get from
// a screen position back to a direction in the world.
void Renderer::drawSky(const Mat4& viewProj, const Vec3& cp) {
    const RenderSettings rs = RenderSettings::current();
    sky_.use();
    glUniformMatrix4fv(sky_.uniform("uInvViewProj"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(viewProj)));
    glUniform3f(sky_.uniform("uCameraPos"), cp.x, cp.y, cp.z);
    glUniform3f(sky_.uniform("uSky"), rs.skyColor.r, rs.skyColor.g, rs.skyColor.b);
    glUniform3f(sky_.uniform("uHorizon"), rs.horizonColor.r, rs.horizonColor.g, rs.horizonColor.b);
    glEnable(GL_DEPTH_TEST);
    // The depth is cleared to 1, the far plane: a sky drawn exactly there passes LEQUAL but would
    // fail LESS.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
}

void Renderer::drawGroups(bool blendedPass, const Mat4& viewProj, const Vec3& cameraPos) {
    std::vector<const Group*> order;
    for (const Group& g : groups_)
        if ((g.kind == kTransparent || g.kind == kAdditive) == blendedPass) order.push_back(&g);
    if (order.empty()) return;
    if (blendedPass)
        std::stable_sort(order.begin(), order.end(),
                         [](const Group* a, const Group* b) { return a->distance > b->distance; });
    else
        // Near to far, and the ground with what lies flush on it last, the higher first (a road
        // before the ground under it): a pixel hidden by what is already drawn fails the depth
        // test before its shading, and on a software GL the shading is most of a frame.
        std::stable_sort(order.begin(), order.end(), [](const Group* a, const Group* b) {
            if (a->flush != b->flush) return b->flush;
            if (a->flush) return a->top > b->top;
            return a->distance < b->distance;
        });
    for (GlProgram* p : {&litUntextured_, &lit_}) {
        p->use();
        glUniformMatrix4fv(p->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3f(p->uniform("uCameraPos"), cameraPos.x, cameraPos.y, cameraPos.z);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (blendedPass) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Groups without a picture draw with the variant that samples none; the program changes
    // only where the next group needs the other one.
    const GlProgram* current = &lit_;
    int kindLoc = lit_.uniform("uKind"), receiveLoc = lit_.uniform("uReceive");
    // A flush face a centimetre under another is as near in the depth buffer far away; each
    // lower one is pushed back a step, so the higher face (drawn first) still wins there.
    float lastTop = 0;
    int step = -1;
    for (const Group* g : order) {
        if (!blendedPass && g->flush && (step < 0 || g->top < lastTop - 0.001f)) {
            lastTop = g->top;
            if (++step > 0) {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(static_cast<float>(step), 4.0f * static_cast<float>(step));
            }
        }
        const GlProgram* want = g->texture == white_ ? &litUntextured_ : &lit_;
        if (want != current) {
            current = want;
            current->use();
            kindLoc = current->uniform("uKind");
            receiveLoc = current->uniform("uReceive");
        }
        if (g->kind == kAdditive)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(kindLoc, g->kind);
        glUniform1i(receiveLoc, g->receive ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, g->texture);
        submitInstances(*g, gpuMesh(g->mesh));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::drawScene(Scene& scene) {
    const double t0 = threadSeconds();
    Camera* cam = Camera::main();
    const float aspect = height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1;
    if (cam && readyForScenes()) {
        bool hasEnv = false;
        const RenderSettings rs = RenderSettings::current(&hasEnv);
        const Mat4 view = cam->viewMatrix();
        const Mat4 viewProj = cam->projectionMatrix(aspect) * view;
        const Vec3 camPos = cam->object().position();

        // The sun, and its shadow map over the part of the world in front of the camera.
        Light* sun = Light::main();
        Mat4 lightViewProj(1);
        const bool shadows = sun && sun->shadows && sun->shadowStrength > 0;
        if (shadows) lightViewProj = sunSquare(*cam, *sun);
        const double c0 = threadSeconds();
        collect(scene, viewProj, shadows ? &lightViewProj : nullptr);
        stats_.buildSeconds += threadSeconds() - c0;
        if (shadows) lightViewProj = cropToCasters(lightViewProj);
        uploadInstances();

        if (!hasEnv) {
            const Color b = cam->backgroundColor;
            glClearColor(b.r, b.g, b.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (shadows) updateShadowMap(lightViewProj);

        const Vec3 dir = sun ? sun->direction() : Vec3(0, -1, 0);
        const Color lc = sun ? sun->color : Color{0, 0, 0, 1};
        const float li = sun ? sun->intensity : 0;
        for (GlProgram* p : {&lit_, &litUntextured_}) {
            p->use();
            glUniformMatrix4fv(p->uniform("uLightViewProj"), 1, GL_FALSE,
                               glm::value_ptr(lightViewProj));
            glUniform1i(p->uniform("uShadowOn"), shadows ? 1 : 0);
            glUniform3f(p->uniform("uLightDir"), dir.x, dir.y, dir.z);
            glUniform3f(p->uniform("uLightColor"), lc.r * li, lc.g * li, lc.b * li);
            glUniform3f(p->uniform("uAmbient"), rs.ambientColor.r, rs.ambientColor.g,
                        rs.ambientColor.b);
            glUniform1f(p->uniform("uShadowStrength"),
                        sun ? std::clamp(sun->shadowStrength, 0.0f, 1.0f) : 0);
            glUniform3f(p->uniform("uFog"), rs.fogStart, rs.fogEnd, hasEnv && rs.fog ? 1.0f : 0.0f);
            glUniform3f(p->uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTex_);

        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        drawGroups(false, viewProj, camPos);
        glDisable(GL_CULL_FACE);
        // The sky after the solid meshes, only where they left the depth cleared: most of a level's
        // screen is ground, so the sky's shader runs on a part of the screen, not all of it.
        if (hasEnv) drawSky(viewProj, camPos);
        drawWorldText(scene, viewProj);
        drawGroups(true, viewProj, camPos);
        // Particles: one instanced draw per emitter with live particles.
        const ParticlePass::Counts pc = particles_.draw(scene, view, viewProj, camPos);
        stats_.drawCalls += pc.drawCalls;
        stats_.particleDrawCalls = pc.drawCalls;
        stats_.particles = pc.particles;
        glActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_DEPTH_TEST);
    cpuSoFar_ += threadSeconds() - t0;
    stats_.cpuSeconds = cpuSoFar_;
}

void Renderer::drawWorldText(Scene& scene, const Mat4& viewProj) {
    if (!font_.loaded()) return;
    FontAtlas::Baked& baked = font_.size(kWorldTextBake);
    std::vector<float> v;
    for (const auto& o : scene.objects()) {
        if (!o->active()) continue;
        for (const auto& c : o->components()) {
            auto* t = dynamic_cast<WorldText*>(c.get());
            if (!t || !t->enabled() || t->text.empty()) continue;
            const float ax = anchorX(t->anchor);
            const auto widths = font_.lineWidths(t->text, kWorldTextBake);
            const float w = *std::max_element(widths.begin(), widths.end());
            const float k = t->metresPerPixel(baked.lineHeight, w);
            const float h = baked.lineHeight * static_cast<float>(widths.size());
            const float ox = ax * w, oy = anchorYFromTop(t->anchor) * h;
            const Mat4 model = o->localToWorld();
            const Color col = t->color;
            for (const FontAtlas::Quad& q : font_.layout(t->text, kWorldTextBake, ax)) {
                // Local x to the right as read from in front (looking along +z), y up.
                const Vec3 corners[4] = {{(q.x0 - ox) * k, (oy - q.y1) * k, 0},
                                         {(q.x1 - ox) * k, (oy - q.y1) * k, 0},
                                         {(q.x1 - ox) * k, (oy - q.y0) * k, 0},
                                         {(q.x0 - ox) * k, (oy - q.y0) * k, 0}};
                const Vec2 uv[4] = {{q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}, {q.u0, q.v0}};
                for (int i : {0, 1, 2, 0, 2, 3}) {
                    const Vec3 p = Vec3(model * Vec4(corners[i], 1));
                    v.insert(v.end(),
                             {p.x, p.y, p.z, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a});
                }
            }
        }
    }
    if (v.empty()) return;
    text3d_.use();
    glUniformMatrix4fv(text3d_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(textVao_);
    glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
    const size_t bytes = v.size() * sizeof(float);
    textCapacity_ = std::max(textCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), v.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture(baked));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 9));
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::finishScene() {
    if (!sceneTarget_.bound()) return;
    sceneTarget_.resolve(screenWidth_, screenHeight_);
    width_ = screenWidth_;
    height_ = screenHeight_;
    glViewport(0, 0, width_, height_);
}

void Renderer::drawGui() {
    const double t0 = threadSeconds();
    finishScene();
    // The 2D draw list: screen sprites, labels, canvases and the GUI controls.
    if (ImDrawData* dd = Gui::drawData()) {
        ImGuiGl::newFrame(Gui::fontAtlasGeneration());
        stats_.drawCalls += ImGuiGl::renderDrawData(dd, width_, height_);
    }
    cpuSoFar_ += threadSeconds() - t0;
    stats_.cpuSeconds = cpuSoFar_;
}

void Renderer::endFrame() {
    finishScene();  // a frame without a GUI pass
#ifdef __EMSCRIPTEN__
    // The browser paces the page's frames itself, and WebGL may not block on a fence (its longest
    // client wait is 0).
#else
    // Some drivers never wait at the swap (SDL's offscreen one): their queue of frames, and the
    // buffer memory each of them holds, would grow without bound. Waiting for the frame before
    // keeps one frame in flight, as a swap with vsync does.
    if (frameFence_) {
        GLsync before = static_cast<GLsync>(frameFence_);
        glClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(before);
    }
    frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
#endif
}

// Blocks until every command given so far is done, including the current frame's, unlike endFrame.
void Renderer::finish() {
    glFinish();
}

// Copies the current framebuffer as RGBA bytes, four a pixel, in the size given to beginFrame.
// Call it before the window swaps, since the back buffer's contents are undefined afterwards. A
// size of zero gives an empty result.
std::vector<uint8_t> Renderer::readPixels() const {
    std::vector<uint8_t> px(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    if (px.empty()) return px;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // OpenGL reads bottom-up; pictures are stored top-down.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> flipped(px.size());
    // The rows change places: with a height of 3, output row 0 comes from row 2 and row 2 from row
    // 0.
    for (int y = 0; y < height_; ++y)
        std::copy_n(&px[static_cast<size_t>(height_ - 1 - y) * row], row,
                    &flipped[static_cast<size_t>(y) * row]);
    return flipped;
}

}  // namespace pf
