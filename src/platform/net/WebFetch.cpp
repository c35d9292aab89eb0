#include "platform/net/WebFetch.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>  // the browser's own fetch()
#else
#include <curl/curl.h>
#include <dlfcn.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <sstream>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/core/DumpRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/PictureDecoder.h"
#include "platform/ui/Resources.h"

namespace pf {

namespace {

// A picture being decoded on a thread of its own. The thread holds the job as long as it runs, so
// a request dropped at its deadline, or at the end of the run, leaves it a place to write to.
struct DecodeJob {
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    DecodedPicture result;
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
    std::shared_ptr<DecodeJob> decoding;  // a picture being decoded off the frame
    std::chrono::steady_clock::time_point decodeDue;
    std::chrono::milliseconds decodeDeadline{0};
};

WebFetch::Mode g_mode = WebFetch::Mode::Fixtures;
std::chrono::milliseconds g_textDeadline = WebFetch::kTextDeadline;
std::chrono::milliseconds g_pictureDeadline = WebFetch::kPictureDeadline;
std::chrono::milliseconds g_decodeDeadline = WebFetch::kDecodeDeadline;
WebFetch::PictureDecoderFn g_decoder;  // empty: PictureDecoder::decode
std::atomic<int> g_decodesRunning{0};  // dropped ones included
nlohmann::json g_fixtures = nlohmann::json::object();
std::vector<std::unique_ptr<Pending>> g_pending;
#ifndef __EMSCRIPTEN__
CURLM* g_multi = nullptr;

// libcurl, and the dozen libraries it brings (TLS, Kerberos, LDAP, SSH: about 5 MB of memory once
// loaded), comes in at the first fetch rather than at start: most screens never fetch anything.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

/// The library's functions, or null (said once in the log) when it cannot be loaded.
const Curl* curl() {
    static const Curl* loaded = []() -> const Curl* {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            Log::info(std::string("web: libcurl could not be loaded (") + (why ? why : "?") +
                      "); fetches fail");
            return nullptr;
        }
        static Curl c;
        bool all = true;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
        get(c.globalInit, "curl_global_init");
        get(c.multiInit, "curl_multi_init");
        get(c.multiAdd, "curl_multi_add_handle");
        get(c.multiRemove, "curl_multi_remove_handle");
        get(c.multiPerform, "curl_multi_perform");
        get(c.multiInfoRead, "curl_multi_info_read");
        get(c.easyInit, "curl_easy_init");
        get(c.easySetopt, "curl_easy_setopt");
        get(c.easyGetinfo, "curl_easy_getinfo");
        get(c.easyCleanup, "curl_easy_cleanup");
        get(c.easyStrerror, "curl_easy_strerror");
        if (!all) {
            Log::info("web: libcurl lacks a function the game uses; fetches fail");
            return nullptr;
        }
        return &c;
    }();
    return loaded;
}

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

std::string durationText(std::chrono::milliseconds t) {
    return t.count() % 1000 == 0 ? std::to_string(t.count() / 1000) + " s"
                                 : std::to_string(t.count()) + " ms";
}

DecodedPicture decodeWith(const WebFetch::PictureDecoderFn& decoder, std::string_view bytes) {
    try {
        return decoder ? decoder(bytes) : PictureDecoder::decode(bytes);
    } catch (const std::bad_alloc&) {
        DecodedPicture d;
        d.error = "the picture cannot be decoded (not enough memory)";
        return d;
    } catch (...) {  // a thread of its own must not end the game
        DecodedPicture d;
        d.error = "the picture cannot be decoded (its decoder failed)";
        return d;
    }
}

void finishDecode(Pending& p, DecodedPicture d) {
    if (d.error.empty()) {
        p.req->width = d.width;
        p.req->height = d.height;
        p.req->pixels = std::move(d.pixels);
    }
    complete(p, d.error);
}

/// The reply of a picture fetch has arrived: its header is read first, so a file that is not a
/// PNG or JPEG, claims a huge picture or more than its bytes can hold is refused before any memory
/// or time is spent on it. The decode itself runs off the frame, with a deadline of its own.
void startDecode(Pending& p, std::string bytes) {
    int w = 0, h = 0;
    if (std::string why = PictureDecoder::check(bytes, w, h); !why.empty()) {
        complete(p, why);
        return;
    }
#ifdef __EMSCRIPTEN__
    // No threads in the page: a picture that passed the checks is decoded at once.
    finishDecode(p, decodeWith(g_decoder, bytes));
#else
    if (g_decodesRunning >= WebFetch::kMaxDecodes) {
        complete(p, "earlier pictures are still being decoded");
        return;
    }
    auto job = std::make_shared<DecodeJob>();
    ++g_decodesRunning;
    try {
        // Detached: nothing ever waits for a decode, so neither a frame nor quitting can hang on
        // one. The thread owns its bytes, its copy of the decoder and its share of the job.
        std::thread([job, decoder = g_decoder, b = std::move(bytes)] {
            DecodedPicture d = decodeWith(decoder, b);
            {
                std::lock_guard lock(job->m);
                job->result = std::move(d);
                job->finished = true;
                --g_decodesRunning;  // counted off before anyone can see it finished
            }
            job->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        --g_decodesRunning;
        complete(p, "the picture cannot be decoded (no thread could be started for it)");
        return;
    }
    p.decoding = std::move(job);
    p.decodeDeadline = g_decodeDeadline;
    p.decodeDue = std::chrono::steady_clock::now() + g_decodeDeadline;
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
    const Curl* c = curl();
    if (!c) return false;
    if (!g_multi) {
        c->globalInit(CURL_GLOBAL_DEFAULT);
        g_multi = c->multiInit();
        if (!g_multi) return false;
    }
    p.easy = c->easyInit();
    if (!p.easy) return false;
    c->easySetopt(p.easy, CURLOPT_URL, p.req->url.c_str());
    // Downloaded addresses come from a server: nothing but the web, also after a redirect.
    c->easySetopt(p.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    c->easySetopt(p.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c->easySetopt(p.easy, CURLOPT_FOLLOWLOCATION, 1L);
    c->easySetopt(p.easy, CURLOPT_MAXREDIRS, 5L);
    c->easySetopt(p.easy, CURLOPT_FAILONERROR, 1L);
    c->easySetopt(p.easy, CURLOPT_NOSIGNAL, 1L);
    // A whole fetch, redirects included, ends by its deadline: a server that stalls or sends a
    // byte a second cannot keep the screen waiting.
    const auto deadline = p.picture ? g_pictureDeadline : g_textDeadline;
    c->easySetopt(p.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
    c->easySetopt(p.easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(deadline.count()));
    // A declared length over the limit fails before any byte is read.
    c->easySetopt(p.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebFetch::kMaxBytes));
    c->easySetopt(p.easy, CURLOPT_WRITEFUNCTION, onBytes);
    c->easySetopt(p.easy, CURLOPT_WRITEDATA, &p);
    c->easySetopt(p.easy, CURLOPT_PRIVATE, &p);
    return c->multiAdd(g_multi, p.easy) == CURLM_OK;
}

void finishNetwork(Pending& p, CURLcode rc) {
    const Curl* c = curl();  // loaded: this fetch was started
    long status = 0;
    c->easyGetinfo(p.easy, CURLINFO_RESPONSE_CODE, &status);
    c->multiRemove(g_multi, p.easy);
    c->easyCleanup(p.easy);
    p.easy = nullptr;
    // curl follows a redirect's Location; a redirect that still stands had none to follow.
    if (rc == CURLE_OK && status >= 300 && status < 400) {
        complete(p, "the server answered HTTP " + std::to_string(status) +
                        " without an address to go to (a failed redirect)");
        return;
    }
    if (rc == CURLE_OK) {
        succeed(p, std::move(p.buffer));
        return;
    }
    std::string why = p.tooLarge || rc == CURLE_FILESIZE_EXCEEDED
                          ? "the reply is larger than the fetch accepts"
                          : std::string(c->easyStrerror(rc));
    if (rc == CURLE_HTTP_RETURNED_ERROR && status > 0)
        why += " (HTTP " + std::to_string(status) + ")";
    complete(p, why);
}

void cancelNetwork(Pending& p) {
    if (!p.easy) return;
    const Curl* c = curl();  // loaded: the fetch has a handle
    if (g_multi) c->multiRemove(g_multi, p.easy);
    c->easyCleanup(p.easy);
    p.easy = nullptr;
}

void pollNetwork() {
    if (!g_multi) return;
    const Curl* c = curl();  // loaded: there is a multi handle
    int running = 0;
    c->multiPerform(g_multi, &running);
    int left = 0;
    while (CURLMsg* m = c->multiInfoRead(g_multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Pending* p = nullptr;
        c->easyGetinfo(m->easy_handle, CURLINFO_PRIVATE, &p);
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

void WebFetch::setDeadlines(std::chrono::milliseconds text, std::chrono::milliseconds picture,
                            std::chrono::milliseconds decode) {
    g_textDeadline = text;
    g_pictureDeadline = picture;
    g_decodeDeadline = decode;
}

void WebFetch::setPictureDecoder(PictureDecoderFn decoder) {
    g_decoder = std::move(decoder);
}

int WebFetch::decodesRunning() {
    return g_decodesRunning;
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
        if (p->decoding) {
            DecodeJob& job = *p->decoding;
            std::unique_lock lock(job.m);
            // Fixture answers stay repeatable: their picture is ready one frame later, unless its
            // decode runs past the deadline.
            if (g_mode == WebFetch::Mode::Fixtures)
                job.done.wait_until(lock, p->decodeDue, [&] { return job.finished; });
            if (!job.finished && std::chrono::steady_clock::now() < p->decodeDue) continue;
            DecodedPicture d;
            if (job.finished)
                d = std::move(job.result);
            else
                d.error = "the picture was still being decoded after " +
                          durationText(p->decodeDeadline) + " and was dropped";
            lock.unlock();
            p->decoding.reset();  // a dropped decode's thread lets go of the job when it ends
            finishDecode(*p, std::move(d));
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
    g_pending.clear();  // a picture still being decoded is dropped, not waited for
    g_fixtures = nlohmann::json::object();
    g_textDeadline = kTextDeadline;
    g_pictureDeadline = kPictureDeadline;
    g_decodeDeadline = kDecodeDeadline;
    g_decoder = nullptr;
}

}  // namespace pf
