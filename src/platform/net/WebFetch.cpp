#include "platform/net/WebFetch.h"

#include <curl/curl.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/DumpRecords.h"
#include "platform/core/Time.h"
#include "platform/ui/Resources.h"

namespace pf {

namespace {

struct Pending {
    std::shared_ptr<WebRequest> req;
    CURL* easy = nullptr;  // network requests
    std::string buffer;    // bytes received so far
    bool tooLarge = false;
    long long dueFrame = 0;  // fixture answers
    std::string fixtureError, fixtureBody;
};

WebFetch::Mode g_mode = WebFetch::Mode::Fixtures;
nlohmann::json g_fixtures = nlohmann::json::object();
std::vector<std::unique_ptr<Pending>> g_pending;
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
    p.dueFrame += f->value("frames", 1) - 1;
    p.fixtureBody = f->value("body", "");
    p.fixtureError = f->value("error", "");
    if (f->contains("texture") && (*f)["texture"].is_string()) {
        const auto file = Resources::findAsset((*f)["texture"].get<std::string>(),
                                               {".png", ".jpg", ".jpeg", ".tga", ".bmp"});
        if (file.empty() || !readFile(file, p.fixtureBody))
            p.fixtureError = "the fixture's picture is not under assets/";
    }
}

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
    curl_easy_setopt(p.easy, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled transfer (under 1 byte/s for a minute) ends as an error rather than never.
    curl_easy_setopt(p.easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(p.easy, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(p.easy, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(p.easy, CURLOPT_WRITEDATA, &p);
    curl_easy_setopt(p.easy, CURLOPT_PRIVATE, &p);
    return curl_multi_add_handle(g_multi, p.easy) == CURLM_OK;
}

void finishNetwork(Pending& p, CURLcode rc) {
    if (rc == CURLE_OK) {
        p.req->body = std::move(p.buffer);
    } else {
        p.req->error = p.tooLarge ? "the reply is larger than the fetch accepts"
                                  : std::string(curl_easy_strerror(rc));
    }
    p.req->done = true;
    curl_multi_remove_handle(g_multi, p.easy);
    curl_easy_cleanup(p.easy);
    p.easy = nullptr;
}

}  // namespace

std::shared_ptr<WebRequest> WebFetch::get(const std::string& url) {
    auto p = std::make_unique<Pending>();
    p->req = std::make_shared<WebRequest>();
    p->req->url = url;
    DumpRecords::append("web", {{"frame", Time::frameCount()}, {"url", url}});
    if (g_mode == Mode::Fixtures) {
        answerFromFixture(*p);
    } else if (!startNetwork(*p)) {
        if (p->easy) curl_easy_cleanup(p->easy);
        p->easy = nullptr;
        p->dueFrame = Time::frameCount() + 1;
        p->fixtureError = "the download could not be started";
    }
    auto req = p->req;
    g_pending.push_back(std::move(p));
    return req;
}

void WebFetch::poll() {
    if (g_multi) {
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
    const long long now = Time::frameCount();
    for (auto& p : g_pending) {
        if (p->req->done || p->easy || now < p->dueFrame) continue;
        p->req->error = p->fixtureError;
        if (p->req->error.empty()) p->req->body = std::move(p->fixtureBody);
        p->req->done = true;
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
    for (auto& p : g_pending)
        if (p->easy) {
            curl_multi_remove_handle(g_multi, p->easy);
            curl_easy_cleanup(p->easy);
        }
    g_pending.clear();
    g_fixtures = nlohmann::json::object();
}

}  // namespace pf
