/*
 * Draws Dear ImGui's finished draw lists with one GL program and one set of buffers, all held in
 * g_bd between init and shutdown. newFrame uploads the font atlas when its generation changes, and
 * renderDrawData then streams each list into the buffers and issues its commands, merging
 * neighbours where it can. setUp puts the GL state in place for both renderDrawData and warmUp,
 * and each of them turns blending and scissoring off again at its end. Before init succeeds, the
 * other functions return without drawing.
 */
#include "platform/render/ImGuiGlBackend.h"

#include <cstddef>

#include "platform/render/Gl.h"
#include <imgui.h>

#include "platform/render/GlProgram.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Shaders.h"

namespace pf::ImGuiGl {

namespace {

struct BackendData {
    GlProgram program;
    GLint projLoc = -1;
    GLint coverageLoc = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    // 0 until newFrame uploads the atlas for the first time; after that the name stays the same
    // until shutdown.
    GLuint fontTexture = 0;
    GLuint white = 0;
    uint64_t fontGeneration = ~0ull;
};

BackendData* g_bd = nullptr;

}  // namespace

bool init(std::string& error) {
    // A second init starts afresh: the objects of the first are freed before new ones replace
    // them.
    shutdown();
    auto bd = std::make_unique<BackendData>();
    if (!bd->program.build("gui", shaders::guiVertex, shaders::tintedTextureFragment, error))
        return false;
    bd->program.use();
    // The sampler reads texture unit 0, the unit that setUp makes active. The value is kept in the
    // program, so setting it once is enough.
    glUniform1i(bd->program.uniform("uTex"), 0);
    bd->projLoc = bd->program.uniform("uProj");
    bd->coverageLoc = bd->program.uniform("uCoverage");

    glGenVertexArrays(1, &bd->vao);
    glGenBuffers(1, &bd->vbo);
    glGenBuffers(1, &bd->ibo);
    // The vertex array records the index buffer binding and the attribute layout below, so it has
    // to be bound first. Each attribute also takes the vertex buffer bound at the moment of its
    // call.
    glBindVertexArray(bd->vao);
    glBindBuffer(GL_ARRAY_BUFFER, bd->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bd->ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so the four colour bytes reach the shader as 0..1, with 255 becoming 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    bd->white = makeTexture(1, 1, white, false);
    // g_bd is set only once everything is built. After an early return it stays null and bd frees
    // what it held.
    g_bd = bd.release();
    return true;
}

void shutdown() {
    if (!g_bd) return;
    glDeleteBuffers(1, &g_bd->vbo);
    glDeleteBuffers(1, &g_bd->ibo);
    glDeleteVertexArrays(1, &g_bd->vao);
    if (g_bd->fontTexture) glDeleteTextures(1, &g_bd->fontTexture);
    glDeleteTextures(1, &g_bd->white);
    // Runs GlProgram's destructor, which deletes the program, so the GL context must still be
    // current here.
    delete g_bd;
    g_bd = nullptr;
}

void newFrame(uint64_t atlasGeneration) {
    if (!g_bd || !ImGui::GetCurrentContext()) return;
    if (g_bd->fontTexture && g_bd->fontGeneration == atlasGeneration) return;
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* px = nullptr;
    int w = 0, h = 0;
    // px points at memory the atlas owns, so it is not freed here.
    io.Fonts->GetTexDataAsAlpha8(&px, &w, &h);
    // Same texture name across rebuilds, so ids already in draw lists stay valid.
    g_bd->fontTexture = makeCoverageTexture(w, h, px, g_bd->fontTexture);
    g_bd->fontGeneration = atlasGeneration;
}

namespace {

// The program, buffers and blend state every GUI draw uses, with `proj` from GUI pixels.
void setUp(const float (&proj)[16]) {
    g_bd->program.use();
    glUniformMatrix4fv(g_bd->projLoc, 1, GL_FALSE, proj);
    // Starts every pass with uCoverage at 0, the value that renderDrawData's own coverage flag
    // assumes.
    glUniform1i(g_bd->coverageLoc, 0);
    glBindVertexArray(g_bd->vao);
    glBindBuffer(GL_ARRAY_BUFFER, g_bd->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_bd->ibo);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // GUI triangles are painted in list order, later ones on top, so neither depth nor winding may
    // drop any.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void warmUp() {
    if (!g_bd) return;
    const ImDrawVert v[3] = {{ImVec2(0, 0), ImVec2(0, 0), 0xffffffff},
                             {ImVec2(4, 0), ImVec2(1, 0), 0xffffffff},
                             {ImVec2(0, 4), ImVec2(0, 1), 0xffffffff}};
    const ImDrawIdx idx[3] = {0, 1, 2};
    // Column by column, this maps a 64x64 area with y down to clip space: (0, 0) goes to (-1, 1)
    // and (64, 64) to (1, -1).
    const float proj[16] = {2.0f / 64, 0, 0, 0, 0, -2.0f / 64, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    setUp(proj);
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, g_bd->white);
    glDrawElements(GL_TRIANGLES, 3, sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   nullptr);
    // Scissoring left on would also cut later clears and scene draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

int renderDrawData(ImDrawData* dd, int width, int height) {
    if (!g_bd || !dd || !dd->Valid || dd->CmdListsCount == 0) return 0;
    ImGuiIO& io = ImGui::GetIO();
    // The draw data names the font atlas by the id it had when the pass was built (the GUI layer's
    // own id before the first upload); that id, and ours, both mean the atlas picture.
    const ImTextureID atlasInData = io.Fonts->TexID;
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(g_bd->fontTexture)));
    const float L = dd->DisplayPos.x, R = dd->DisplayPos.x + dd->DisplaySize.x;
    const float T = dd->DisplayPos.y, B = dd->DisplayPos.y + dd->DisplaySize.y;
    // Maps the display rectangle to clip space with y turned over: x = L gives -1 and x = R gives
    // 1, while y = T gives 1 and y = B gives -1. With L = 0 and R = 800, x = 400 lands at 0.
    const float proj[16] = {2 / (R - L), 0, 0, 0,  0, 2 / (T - B),       0,
                            0,           0, 0, -1, 0, (R + L) / (L - R), (T + B) / (B - T),
                            0,           1};
    const ImVec2 scale = dd->FramebufferScale;
    setUp(proj);
    int calls = 0;
    // Mirrors the uniform as setUp left it, so that it is sent again only when a command switches
    // between the atlas and a picture.
    bool coverage = false;
    for (int n = 0; n < dd->CmdListsCount; ++n) {
        const ImDrawList* list = dd->CmdLists[n];
        // Replaces the whole contents for each list; draws already issued keep the data they were
        // given.
        glBufferData(GL_ARRAY_BUFFER,
                     list->VtxBuffer.Size * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     list->IdxBuffer.Size * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        // A command whose vertices all lie inside its clip rectangle needs no scissor, so runs
        // of such commands on one texture go out as one draw call (a button per command
        // otherwise).
        auto unclipped = [&](const ImDrawCmd& cmd) {
            for (unsigned k = 0; k < cmd.ElemCount; ++k) {
                const ImDrawVert& v = list->VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list->IdxBuffer[static_cast<int>(cmd.IdxOffset + k)])];
                // Anti-aliased edges may reach a pixel past the rectangle.
                if (v.pos.x < cmd.ClipRect.x - 1 || v.pos.y < cmd.ClipRect.y - 1 ||
                    v.pos.x > cmd.ClipRect.z + 1 || v.pos.y > cmd.ClipRect.w + 1)
                    return false;
            }
            return true;
        };
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            // Callback commands are passed over and their functions are not called.
            if (cmd.UserCallback) continue;
            // Clip rectangles are in GUI units; taking off the display origin and multiplying by
            // the scale gives framebuffer pixels with y down.
            const float x0 = (cmd.ClipRect.x - L) * scale.x, y0 = (cmd.ClipRect.y - T) * scale.y;
            const float x1 = (cmd.ClipRect.z - L) * scale.x, y1 = (cmd.ClipRect.w - T) * scale.y;
            // An empty rectangle shows nothing, and glScissor raises an error for a negative size.
            if (x1 <= x0 || y1 <= y0) continue;
            unsigned count = cmd.ElemCount;
            if (unclipped(cmd)) {
                glScissor(0, 0, width, height);
                // A following command joins only if it has the same texture and vertex offset and
                // its indices start where the run ends: offset 0 with 6 indices takes in a command
                // at offset 6. Moving c on keeps the outer loop from drawing it again.
                while (c + 1 < list->CmdBuffer.Size) {
                    const ImDrawCmd& next = list->CmdBuffer[c + 1];
                    if (next.UserCallback || next.GetTexID() != cmd.GetTexID() ||
                        next.VtxOffset != cmd.VtxOffset ||
                        next.IdxOffset != cmd.IdxOffset + count || !unclipped(next))
                        break;
                    count += next.ElemCount;
                    ++c;
                }
            } else {
                // GL counts scissor rows from the bottom: with height 600, a clip from y 150 to
                // 200 starts at row 400 and is 50 high.
                glScissor(static_cast<GLint>(x0),
                          static_cast<GLint>(static_cast<float>(height) - y1),
                          static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            }
            const ImTextureID id = cmd.GetTexID();
            GLuint tex = static_cast<GLuint>(reinterpret_cast<intptr_t>(id));
            // Lists built under the atlas's earlier id are pointed at the uploaded picture; a name
            // of 0 falls back to the white texel.
            if (id == atlasInData) tex = g_bd->fontTexture;
            glBindTexture(GL_TEXTURE_2D, tex ? tex : g_bd->white);
            // The font atlas holds coverage only; pictures are RGBA.
            if ((tex && tex == g_bd->fontTexture) != coverage) {
                coverage = !coverage;
                glUniform1i(g_bd->coverageLoc, coverage ? 1 : 0);
            }
            // The GUI layer keeps every list under 65536 vertices (no vertex offsets), so plain
            // glDrawElements does, as GLES 3.0 has no base-vertex draws.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
            ++calls;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

}  // namespace pf::ImGuiGl
