#pragma once
// Textures (and other assets) by name from the game's assets/ folder, loaded once and shared.
//
// A texture's name is its file name without extension, anywhere under assets/
// ("BotonLevel7" is assets/textures/BotonLevel7.png). PNG, JPEG, TGA and BMP are read.
//
// Scene files reference textures by name: a std::shared_ptr<Texture> field is written as the
// texture's name string ("texture": "BotonLevel7") or null; a name with no file under assets/ is
// refused like a dangling reference. The dump prints the name (or null).
//
// Other asset kinds (sound clips, materials) live in their own files and find their files through
// findAsset().

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

namespace pf {

struct Texture {
    std::string name;
    int width = 0, height = 0;
    /// RGBA, 8 bits per channel, rows from the top of the picture down.
    std::vector<uint8_t> pixels;
    /// The renderer's handle (an OpenGL texture name); 0 until uploaded, and always 0 headless.
    uintptr_t gpu = 0;
};

class Resources {
  public:
    /// The texture named `name`, loaded on first use and shared afterwards. nullptr (and one log
    /// line per missing name) when no such texture exists or the file cannot be decoded; never
    /// throws.
    static std::shared_ptr<Texture> texture(const std::string& name);
    /// True when a texture file of that name exists under assets/ (no log line, nothing loaded).
    static bool hasTexture(const std::string& name);

    /// Decodes, side by side on worker threads, the pictures among `names` (any strings: those
    /// that name no picture, or one already loaded, are passed over), so that texture() of one
    /// of them takes the decoded pixels instead of reading the file. endPrefetch() drops the
    /// ones nobody asked for; those are not read ahead again.
    static void prefetch(const std::vector<std::string_view>& names);
    static void endPrefetch();

    /// A texture decoded from an encoded image in memory (a downloaded picture); not cached.
    /// nullptr when the bytes are not a picture.
    static std::shared_ptr<Texture> decodeTexture(const std::string& name, const void* data,
                                                  size_t size);
    /// A texture made from RGBA pixels (width * height * 4 bytes); not cached.
    static std::shared_ptr<Texture> makeTexture(const std::string& name, int width, int height,
                                                std::vector<uint8_t> rgba);

    /// Called once for every texture as it is loaded or made (the renderer uploads it and sets
    /// `gpu`). Headless runs have none. Setting it uploads the textures already loaded.
    static void setUploader(std::function<void(Texture&)> uploader);
    static bool hasUploader();
    /// Frees the decoded pixels of every loaded texture the renderer has uploaded: what is drawn
    /// comes from the GL's copy (the headless painter, which reads pixels, has no renderer).
    static void dropUploadedPixels();

    /// The assets folder (the engine sets it at start). Changing it forgets the cache.
    static void setAssetsDir(const std::filesystem::path& dir);
    static const std::filesystem::path& assetsDir();
    /// The file under assets/ whose stem is `name` and whose extension (lower case, with the dot)
    /// is one of `extensions`, or an empty path. Names are matched exactly and case-sensitively.
    static std::filesystem::path findAsset(const std::string& name,
                                           std::initializer_list<const char*> extensions);
    /// Forgets every loaded texture and the file index (tests).
    static void clear();
};

template <>
struct FieldCodec<std::shared_ptr<Texture>> {
    static constexpr const char* kExpected = "a texture name (a picture under assets/) or null";
    static void read(std::shared_ptr<Texture>& v, const Json& j, RefResolver&);
    static Json write(const std::shared_ptr<Texture>& v, const RefResolver&) {
        return v ? Json(v->name) : Json(nullptr);
    }
};

}  // namespace pf
