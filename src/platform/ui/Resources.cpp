/*
 * Turns names into shared textures through one process-wide store: an index of files by stem, a
 * cache of loaded textures and a set of pictures decoded ahead. A lookup tries the cache, then the
 * decoded pictures, then the disk, and a texture passes through the uploader, if one is set, as it
 * is created. The store has no lock, so the worker threads of prefetch() only decode into slots of
 * their own and the calling thread does the rest.
 */
#include "platform/ui/Resources.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <system_error>
#include <thread>

#include <stb_image.h>

#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"

namespace pf {

namespace {

constexpr std::initializer_list<const char*> kImageExtensions = {".png", ".jpg", ".jpeg", ".tga",
                                                                 ".bmp"};

struct Store {
    std::filesystem::path dir;
    bool indexed = false;
    // stem -> files with that stem (sorted paths, so the choice is stable)
    std::map<std::string, std::vector<std::filesystem::path>> files;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::set<std::string> reportedMissing;
    std::function<void(Texture&)> uploader;
    // Owns its pixels through the decoder's own free function, so erasing an entry or clearing the
    // map releases them.
    struct Decoded {
        int width = 0, height = 0;
        std::unique_ptr<uint8_t, void (*)(void*)> px{nullptr, stbi_image_free};
    };
    std::map<std::string, Decoded> prefetched;
    // Every string prefetch() has looked at: each is looked up once, so that the strings of a
    // scene loaded again (and those that happen to name a picture a scene never takes, such as
    // a mesh named like one) cost no file lookups and no decoding at every load.
    std::set<std::string, std::less<>> considered;
};

Store& store() {
    static Store s;
    return s;
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for the negative values that a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void buildIndex() {
    auto& s = store();
    if (s.indexed) return;
    // Set before the scan, so a missing or unreadable folder is not scanned again at each lookup.
    // Files added afterwards stay unseen until clear() or a change of folder resets the flag.
    s.indexed = true;
    s.files.clear();
    std::error_code ec;
    std::vector<std::filesystem::path> all;
    if (!s.dir.empty() && std::filesystem::is_directory(s.dir, ec))
        for (auto it = std::filesystem::recursive_directory_iterator(s.dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) all.push_back(it->path());
    std::sort(all.begin(), all.end());
    for (auto& p : all) s.files[p.stem().string()].push_back(p);
    // The defaults made at build time (tools/artgen) come after the game's own files, so that a
    // designer's picture of the same name replaces the generated one.
    const std::filesystem::path generated = generatedAssetsDir();
    std::vector<std::filesystem::path> defaults;
    if (!generated.empty() && std::filesystem::is_directory(generated, ec))
        for (auto it = std::filesystem::recursive_directory_iterator(generated, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) defaults.push_back(it->path());
    std::sort(defaults.begin(), defaults.end());
    for (auto& p : defaults) s.files[p.stem().string()].push_back(p);
}

std::shared_ptr<Texture> fromPixels(const std::string& name, int w, int h, const uint8_t* rgba) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    // The casts come before the multiplication so that it is done in size_t and not in int. A 2 by
    // 3 picture takes 24 bytes.
    t->pixels.assign(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (store().uploader) store().uploader(*t);
    return t;
}

}  // namespace

std::filesystem::path Resources::findAsset(const std::string& name,
                                           std::initializer_list<const char*> extensions) {
    buildIndex();
    auto it = store().files.find(name);
    if (it == store().files.end()) return {};
    // The order of the files decides, not that of the extensions: with a/x.jpg and b/x.png in the
    // game's folder, "x" gives the .jpg although .png is listed first. A file of another kind with
    // the same stem, such as a sound, is passed over.
    for (auto& p : it->second) {
        const std::string ext = lower(p.extension().string());
        for (const char* e : extensions)
            if (ext == e) return p;
    }
    return {};
}

// True promises only a file or a cached texture. The file may still fail to decode, which
// texture() finds out.
bool Resources::hasTexture(const std::string& name) {
    if (store().textures.count(name)) return true;
    return !findAsset(name, kImageExtensions).empty();
}

std::shared_ptr<Texture> Resources::texture(const std::string& name) {
    auto& s = store();
    if (auto it = s.textures.find(name); it != s.textures.end()) return it->second;
    if (auto it = s.prefetched.find(name); it != s.prefetched.end()) {
        // The pixels are copied into the texture, so the entry can go right after; `it` must not
        // be used beyond the erase.
        auto t = fromPixels(name, it->second.width, it->second.height, it->second.px.get());
        s.prefetched.erase(it);
        s.textures[name] = t;
        return t;
    }
    const auto file = findAsset(name, kImageExtensions);
    std::shared_ptr<Texture> t;
    if (!file.empty()) {
        int w = 0, h = 0, n = 0;
        // The last argument asks for four channels whatever the file holds, which fromPixels()
        // relies on when it works out the size.
        if (uint8_t* px = stbi_load(file.string().c_str(), &w, &h, &n, 4)) {
            t = fromPixels(name, w, h, px);
            stbi_image_free(px);
        } else if (s.reportedMissing.insert(name).second) {
            // Some of the decoder's failures leave no reason (and a null one must not reach the
            // string).
            const char* why = stbi_failure_reason();
            Log::info("texture '" + name + "': cannot decode " + file.string() + " (" +
                      (why && *why ? why : "its data is damaged") + ")");
        }
    } else if (s.reportedMissing.insert(name).second) {
        Log::info("texture '" + name + "' not found in assets");
    }
    // Failures are not cached: a later call looks and decodes again, but reportedMissing keeps it
    // from logging the same name twice.
    if (t) s.textures[name] = t;
    return t;
}

void Resources::prefetch(const std::vector<std::string_view>& names) {
#ifndef __EMSCRIPTEN__  // the browser build has no threads
    auto& s = store();
    std::vector<std::pair<std::string, std::filesystem::path>> todo;
    for (const std::string_view v : names) {
        if (s.considered.find(v) != s.considered.end()) continue;
        const std::string& n = *s.considered.emplace(v).first;
        if (s.textures.count(n)) continue;
        if (auto file = findAsset(n, kImageExtensions); !file.empty()) todo.emplace_back(n, file);
    }
    if (todo.size() < 2) return;  // one picture gains nothing from a thread
    // Sized before any thread starts and never resized, so each worker can write to its own
    // element without a lock.
    std::vector<Store::Decoded> out(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment gives each index to one thread only. With 3 pictures and 2 threads,
        // the indexes 0 to 2 are worked on, and 3 and 4 send the threads home.
        for (size_t i; (i = next++) < todo.size();) {
            int n = 0;
            out[i].px.reset(
                stbi_load(todo[i].second.string().c_str(), &out[i].width, &out[i].height, &n, 4));
        }
    };
    // hardware_concurrency() may return 0, hence the floor of 1. The calling thread counts as a
    // worker: 5 pictures on 4 cores start 3 threads.
    const size_t workers =
        std::min<size_t>(todo.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    // An exception leaving this function would destroy threads not yet joined, which terminates
    // the program.
    try {
        for (size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the work.
    }
    work();
    for (auto& t : threads) t.join();
    // A picture that failed is left to texture(), which reads it again and says why.
    for (size_t i = 0; i < todo.size(); ++i)
        if (out[i].px) s.prefetched.emplace(todo[i].first, std::move(out[i]));
#else
    (void)names;
#endif
}

void Resources::endPrefetch() {
    store().prefetched.clear();
}

std::shared_ptr<Texture> Resources::decodeTexture(const std::string& name, const void* data,
                                                  size_t size) {
    // The decoder takes the length as an int, so a larger size is refused before the cast.
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return nullptr;
    int w = 0, h = 0, n = 0;
    uint8_t* px = stbi_load_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size),
                                        &w, &h, &n, 4);
    if (!px) return nullptr;
    auto t = fromPixels(name, w, h, px);
    stbi_image_free(px);
    return t;
}

std::shared_ptr<Texture> Resources::makeTexture(const std::string& name, int width, int height,
                                                std::vector<uint8_t> rgba) {
    // Signs are tested first, since a negative size would wrap to a huge number in the casts. A 1
    // by 1 texture needs exactly 4 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return nullptr;
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = width;
    t->height = height;
    t->pixels = std::move(rgba);
    if (store().uploader) store().uploader(*t);
    return t;
}

// An empty function removes the uploader. A new one is given the cached textures only; those from
// decodeTexture() and makeTexture() met the uploader, if any, when they were made.
void Resources::setUploader(std::function<void(Texture&)> uploader) {
    auto& s = store();
    s.uploader = std::move(uploader);
    if (s.uploader)
        for (auto& [_, t] : s.textures) s.uploader(*t);
}

bool Resources::hasUploader() {
    return static_cast<bool>(store().uploader);
}

void Resources::dropUploadedPixels() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // Textures with no GPU handle keep their pixels, their only copy.
    for (auto& [_, t] : store().textures)
        if (t && t->gpu) std::vector<uint8_t>().swap(t->pixels);
}

void Resources::setAssetsDir(const std::filesystem::path& dir) {
    auto& s = store();
    // Setting the same folder again keeps the cache. `files` needs no clearing below, because
    // buildIndex() empties it before it fills it.
    if (s.dir == dir) return;
    s.dir = dir;
    s.indexed = false;
    s.textures.clear();
    s.prefetched.clear();
    s.considered.clear();
    s.reportedMissing.clear();
}

const std::filesystem::path& Resources::assetsDir() {
    return store().dir;
}

// The folder and the uploader stay set, so the next lookup indexes the same place again. Textures
// that others still hold live on through their shared pointers.
void Resources::clear() {
    auto& s = store();
    s.indexed = false;
    s.files.clear();
    s.textures.clear();
    s.prefetched.clear();
    s.considered.clear();
    s.reportedMissing.clear();
}

void FieldCodec<std::shared_ptr<Texture>>::read(std::shared_ptr<Texture>& v, const Json& j,
                                                RefResolver&) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError(kExpected);
    const std::string name = j.get<std::string>();
    // Asked first so that a name without a file and a file that cannot be decoded give different
    // errors. The first leaves `v` as it was; the second has already set it to null.
    if (!Resources::hasTexture(name))
        throw FieldError(std::string(kExpected) + ", but there is no texture named '" + name +
                         "' under assets/");
    v = Resources::texture(name);
    if (!v) throw FieldError("a picture that can be decoded, but '" + name + "' cannot");
}

}  // namespace pf
