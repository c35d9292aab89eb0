#include "platform/net/WebFetch.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>  // the browser's own fetch()
#else
#include <curl/curl.h>
#endif
#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>
#include <vector>

#include "platform/core/DumpRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Resources.h"

namespace pf {

namespace {

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::string error;
};

struct Pending {
    std::shared_ptr<WebRequest> req;
    bool picture = false;
#ifdef __EMSCRIPTEN__
    emscripten_fetch_t* easy = nullptr;  // network requests, until the browser answers
    bool answered = false;
    std::string answerError;
#else
    CURL* easy = nullptr;  // network requests
#endif
    std::string buffer;  // bytes received so far
    bool tooLarge = false;
    long long dueFrame = 0;  // fixture answers
    std::string fixtureError, fixtureBody;
    std::future<Decoded> decoding;  // a picture being decoded off the frame
};

WebFetch::Mode g_mode = WebFetch::Mode::Fixtures;
std::chrono::milliseconds g_textDeadline = WebFetch::kTextDeadline;
std::chrono::milliseconds g_pictureDeadline = WebFetch::kPictureDeadline;
nlohmann::json g_fixtures = nlohmann::json::object();
std::vector<std::unique_ptr<Pending>> g_pending;
#ifndef __EMSCRIPTEN__
CURLM* g_multi = nullptr;

size_t onBytes(char* data, size_t size, size_t n, void* user) {
    auto* p = static_cast<Pending*>(user);
    const size_t len = size * n;
    if (p->buffer.size() + len > WebFetch::kMaxBytes) {
        p->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    p->buffer.append(data, len);
    return len;
}
#endif

bool readFile(const std::filesystem::path& f, std::string& out) {
    std::ifstream in(f, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

const nlohmann::json* fixtureFor(const std::string& url) {
    if (!g_fixtures.is_object()) return nullptr;
    auto it = g_fixtures.find(url);
    if (it == g_fixtures.end()) it = g_fixtures.find(url.substr(0, url.find('?')));
    return it == g_fixtures.end() ? nullptr : &*it;
}

/// Ends a request: a failure gets its one log line.
void complete(Pending& p, std::string error) {
    p.req->error = std::move(error);
    if (!p.req->error.empty()) {
        p.req->body.clear();
        Log::info("web: " + WebFetch::loggable(p.req->url) + " failed: " + p.req->error);
    }
    p.req->done = true;
}

Decoded decode(const std::string& bytes) {
    Decoded d;
    int n = 0;
    uint8_t* px = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &d.width, &d.height, &n, 4);
    if (!px) {
        d.error = std::string("the picture cannot be decoded (") + stbi_failure_reason() + ")";
        return d;
    }
    d.pixels.assign(px, px + static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 4);
    stbi_image_free(px);
    return d;
}

/// The reply of a picture fetch has arrived: its size is read from the header first, so a small
/// file that claims a huge picture is refused before any memory is spent on it.
void startDecode(Pending& p, std::string bytes) {
    int w = 0, h = 0, n = 0;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                               static_cast<int>(bytes.size()), &w, &h, &n)) {
        complete(p, "the reply is not a picture");
        return;
    }
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > WebFetch::kMaxPicturePixels) {
        complete(p, "the picture is " + std::to_string(w) + "x" + std::to_string(h) +
                        " pixels, more than the 4096x4096 accepted");
        return;
    }
#ifdef __EMSCRIPTEN__
    // No threads in the page: a picture within the size limit is decoded at once.
    Decoded d = decode(bytes);
    if (d.error.empty()) {
        p.req->width = d.width;
        p.req->height = d.height;
        p.req->pixels = std::move(d.pixels);
    }
    complete(p, d.error);
#else
    p.decoding = std::async(std::launch::async, [b = std::move(bytes)] { return decode(b); });
#endif
}

/// The reply's bytes are in: a text is done, a picture goes to its decoder.
void succeed(Pending& p, std::string bytes) {
    if (p.picture) {
        startDecode(p, std::move(bytes));
        return;
    }
    p.req->body = std::move(bytes);
    complete(p, "");
}

void answerFromFixture(Pending& p) {
    p.dueFrame = Time::frameCount() + 1;
    const nlohmann::json* f = fixtureFor(p.req->url);
    if (!f) {
        p.fixtureError = "no fixture for this address (headless runs stay off the network)";
        return;
    }
    if (f->is_string()) {
        p.fixtureBody = f->get<std::string>();
        return;
    }
    if (!f->is_object()) {
        p.fixtureError = "the fixture is neither a string nor an object";
        return;
    }
    // Outside input: a wrong type or an absurd delay is read as "no value", not trusted.
    const auto frames = f->find("frames");
    if (frames != f->end() && frames->is_number_integer())
        p.dueFrame += std::clamp<long long>(frames->get<long long>(), 0, 1000000) - 1;
    const auto body = f->find("body");
    if (body != f->end() && body->is_string()) p.fixtureBody = body->get<std::string>();
    const auto error = f->find("error");
    if (error != f->end() && error->is_string()) p.fixtureError = error->get<std::string>();
    if (f->contains("texture") && (*f)["texture"].is_string()) {
        const auto file = Resources::findAsset((*f)["texture"].get<std::string>(),
                                               {".png", ".jpg", ".jpeg", ".tga", ".bmp"});
        if (file.empty() || !readFile(file, p.fixtureBody))
            p.fixtureError = "the fixture's picture is not under assets/";
    }
}

#ifdef __EMSCRIPTEN__
void onFetchSuccess(emscripten_fetch_t* f) {
    auto* p = static_cast<Pending*>(f->userData);
    p->buffer.assign(f->data, static_cast<size_t>(f->numBytes));
    p->answered = true;
}

void onFetchError(emscripten_fetch_t* f) {
    auto* p = static_cast<Pending*>(f->userData);
    p->answerError = f->status == 0 ? std::string("the download failed or took too long")
                                    : "the server answered HTTP " + std::to_string(f->status);
    p->answered = true;
}

void onFetchProgress(emscripten_fetch_t* f) {
    // A reply over the limit is cut off as it arrives, as the desktop's download does.
    auto* p = static_cast<Pending*>(f->userData);
    if (f->totalBytes > WebFetch::kMaxBytes || f->dataOffset + f->numBytes > WebFetch::kMaxBytes) {
        p->tooLarge = true;
        p->answered = true;
    }
}

bool startNetwork(Pending& p) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The whole fetch ends by its deadline, as on the desktop.
    attr.timeoutMSecs =
        static_cast<unsigned long>((p.picture ? g_pictureDeadline : g_textDeadline).count());
    attr.onsuccess = onFetchSuccess;
    attr.onerror = onFetchError;
    attr.onprogress = onFetchProgress;
    attr.userData = &p;
    // The browser itself refuses every scheme but the web's (and cross-site replies not meant for
    // this page); a redirect is followed by fetch() within the same rules.
    const std::string scheme = p.req->url.substr(0, p.req->url.find(':'));
    if (scheme != "http" && scheme != "https") return false;
    p.easy = emscripten_fetch(&attr, p.req->url.c_str());
    return p.easy != nullptr;
}

void finishNetwork(Pending& p) {
    emscripten_fetch_close(p.easy);  // also aborts a reply cut off for its size
    p.easy = nullptr;
    if (p.tooLarge) {
        complete(p, "the reply is larger than the fetch accepts");
    } else if (!p.answerError.empty()) {
        complete(p, p.answerError);
    } else {
        succeed(p, std::move(p.buffer));
    }
}

void cancelNetwork(Pending& p) {
    if (p.easy) emscripten_fetch_close(p.easy);
    p.easy = nullptr;
}

void pollNetwork() {
    for (auto& p : g_pending)
        if (p->easy && p->answered) finishNetwork(*p);
}
#else
bool startNetwork(Pending& p) {
    if (!g_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        g_multi = curl_multi_init();
        if (!g_multi) return false;
    }
    p.easy = curl_easy_init();
    if (!p.easy) return false;
    curl_easy_setopt(p.easy, CURLOPT_URL, p.req->url.c_str());
    // Downloaded addresses come from a server: nothing but the web, also after a redirect.
    curl_easy_setopt(p.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(p.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(p.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(p.easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(p.easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(p.easy, CURLOPT_NOSIGNAL, 1L);
    // A whole fetch, redirects included, ends by its deadline: a server that stalls or sends a
    // byte a second cannot keep the screen waiting.
    const auto deadline = p.picture ? g_pictureDeadline : g_textDeadline;
    curl_easy_setopt(p.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
    curl_easy_setopt(p.easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(deadline.count()));
    // A declared length over the limit fails before any byte is read.
    curl_easy_setopt(p.easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(WebFetch::kMaxBytes));
    curl_easy_setopt(p.easy, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(p.easy, CURLOPT_WRITEDATA, &p);
    curl_easy_setopt(p.easy, CURLOPT_PRIVATE, &p);
    return curl_multi_add_handle(g_multi, p.easy) == CURLM_OK;
}

void finishNetwork(Pending& p, CURLcode rc) {
    long status = 0;
    curl_easy_getinfo(p.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(g_multi, p.easy);
    curl_easy_cleanup(p.easy);
    p.easy = nullptr;
    if (rc == CURLE_OK) {
        succeed(p, std::move(p.buffer));
        return;
    }
    std::string why = p.tooLarge || rc == CURLE_FILESIZE_EXCEEDED
                          ? "the reply is larger than the fetch accepts"
                          : std::string(curl_easy_strerror(rc));
    if (rc == CURLE_HTTP_RETURNED_ERROR && status > 0)
        why += " (HTTP " + std::to_string(status) + ")";
    complete(p, why);
}

void cancelNetwork(Pending& p) {
    if (!p.easy) return;
    if (g_multi) curl_multi_remove_handle(g_multi, p.easy);
    curl_easy_cleanup(p.easy);
    p.easy = nullptr;
}

void pollNetwork() {
    if (!g_multi) return;
    int running = 0;
    curl_multi_perform(g_multi, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(g_multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Pending* p = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &p);
        if (p) finishNetwork(*p, m->data.result);
    }
}
#endif

std::shared_ptr<WebRequest> start(const std::string& url, bool picture) {
    auto p = std::make_unique<Pending>();
    p->picture = picture;
    p->req = std::make_shared<WebRequest>();
    p->req->url = url;
    DumpRecords::append("web", {{"frame", Time::frameCount()}, {"url", url}});
    if (g_mode == WebFetch::Mode::Fixtures) {
        answerFromFixture(*p);
    } else if (!startNetwork(*p)) {
        cancelNetwork(*p);
        p->dueFrame = Time::frameCount() + 1;
        p->fixtureError = "the download could not be started";
    }
    auto req = p->req;
    g_pending.push_back(std::move(p));
    return req;
}

}  // namespace

std::shared_ptr<WebRequest> WebFetch::get(const std::string& url) {
    return start(url, false);
}

std::shared_ptr<WebRequest> WebFetch::getPicture(const std::string& url) {
    return start(url, true);
}

void WebFetch::setDeadlines(std::chrono::milliseconds text, std::chrono::milliseconds picture) {
    g_textDeadline = text;
    g_pictureDeadline = picture;
}

std::string WebFetch::loggable(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    // A user name and password may sit between "//" and "@" in the address's authority.
    const size_t scheme = out.find("://");
    if (scheme != std::string::npos) {
        const size_t host = scheme + 3;
        const size_t end = std::min(out.find('/', host), out.size());
        const size_t at = out.rfind('@', end);
        if (at != std::string::npos && at >= host) out.erase(host, at + 1 - host);
    }
    return out;
}

void WebFetch::poll() {
    pollNetwork();
    const long long now = Time::frameCount();
    for (auto& p : g_pending) {
        if (p->req->done || p->easy) continue;
        if (p->decoding.valid()) {
            // Fixture answers stay repeatable: their picture is always ready one frame later.
            if (g_mode == WebFetch::Mode::Fixtures) p->decoding.wait();
            if (p->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            Decoded d = p->decoding.get();
            if (d.error.empty()) {
                p->req->width = d.width;
                p->req->height = d.height;
                p->req->pixels = std::move(d.pixels);
            }
            complete(*p, d.error);
            continue;
        }
        if (now < p->dueFrame) continue;
        if (p->fixtureError.empty())
            succeed(*p, std::move(p->fixtureBody));
        else
            complete(*p, p->fixtureError);
    }
    std::erase_if(g_pending, [](const auto& p) { return p->req->done; });
}

void WebFetch::setMode(Mode m) {
    g_mode = m;
}
WebFetch::Mode WebFetch::mode() {
    return g_mode;
}

void WebFetch::setFixtures(const nlohmann::json& map) {
    g_fixtures = map.is_object() ? map : nlohmann::json::object();
}

void WebFetch::reset() {
    for (auto& p : g_pending) cancelNetwork(*p);
    g_pending.clear();  // waits for a picture still being decoded
    g_fixtures = nlohmann::json::object();
    g_textDeadline = kTextDeadline;
    g_pictureDeadline = kPictureDeadline;
}

}  // namespace pf
