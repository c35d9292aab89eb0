// The web fetch's network path against a small HTTP server on the loopback interface: a reply
// arrives through the frame loop's polling; every kind of failure a server can cause (an error,
// a stall, a trickle, a redirect off the web, in a loop or to nowhere, a lying or oversized length,
// a close in mid-body, garbage, a picture that would take gigabytes) ends within the fetch's
// deadline with one log line, and the promotion screen's own elements come back.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/debe.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/WebFetch.h"
#include "support/GameEngine.h"

using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

namespace {

constexpr auto kDeadline = 400ms;  // the tests' fetch deadline (the game's are 10 s and 20 s)

bool sendAll(int c, const std::string& s) {
    size_t sent = 0;
    while (sent < s.size()) {
        const ssize_t n = ::send(c, s.data() + sent, s.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

/// A PNG header that claims `w` x `h` pixels, followed by a little compressed-looking data.
std::string pngClaiming(uint32_t w, uint32_t h) {
    auto be = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    png += be(13) + "IHDR" + be(w) + be(h) + std::string("\x08\x06\x00\x00\x00", 5) + be(0);
    png += be(16) + "IDAT" + std::string("\x78\x9c") + std::string(14, '\0') + be(0);
    png += be(0) + "IEND" + be(0);
    return png;
}

std::string readFile(const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Serves connections on 127.0.0.1, one at a time, each by the request's path. Every loop is
// bounded: it stops when the server is destroyed, after 32 connections or after 30 s.
struct Server {
    int fd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;

    Server() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        ::listen(fd, 8);
        thread = std::thread([this] { run(); });
    }
    ~Server() {
        stop = true;
        thread.join();
        ::close(fd);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// Waits up to `limit`, in short steps, unless the server stops.
    void hold(std::chrono::milliseconds limit) const {
        for (auto end = std::chrono::steady_clock::now() + limit;
             !stop && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(10ms);
    }

    void run() {
        const auto end = std::chrono::steady_clock::now() + 30s;
        for (int served = 0; served < 32 && !stop && std::chrono::steady_clock::now() < end;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(fd, nullptr, nullptr);
            if (c < 0) continue;
            ++served;
            std::string request;
            char buf[2048];
            for (int i = 0; i < 50 && request.find("\r\n\r\n") == std::string::npos; ++i) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 10) <= 0) continue;
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            const size_t sp = request.find(' ');
            const std::string target =
                sp == std::string::npos
                    ? ""
                    : request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
            answer(c, target.substr(0, target.find('?')));
            ::close(c);
        }
    }

    void answer(int c, const std::string& path) {
        const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (path == "/promotion.txt") {
            sendAll(c, ok + "Content-Length: 10\r\n\r\na,b,c,evet");
        } else if (path == "/missing") {
            sendAll(c, "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
        } else if (path == "/stall") {
            hold(10s);  // silent
        } else if (path == "/trickle") {
            sendAll(c, ok + "Content-Length: 1000\r\n\r\n");
            for (int i = 0; i < 200 && !stop && sendAll(c, "x"); ++i) hold(50ms);
        } else if (path == "/to-file") {
            sendAll(
                c,
                "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
        } else if (path == "/moved") {  // a redirect with nowhere to go, and a body to ignore
            sendAll(c, "HTTP/1.1 301 Moved Permanently\r\nContent-Length: 10\r\n\r\na,b,c,evet");
        } else if (path == "/loop") {
            sendAll(c, "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n");
        } else if (path == "/huge-length") {
            sendAll(c, ok + "Content-Length: 9437184\r\n\r\nxxxx");
        } else if (path == "/huge-body") {  // no length given: stopped by the byte count
            sendAll(c, ok + "\r\n");
            const std::string mb(1 << 20, 'x');
            for (int i = 0; i < 10 && sendAll(c, mb); ++i) {
            }
        } else if (path == "/short" || path == "/short.png") {
            sendAll(c, ok + "Content-Length: 1000\r\n\r\n0123456789");
        } else if (path == "/garbage") {
            sendAll(c, std::string("\x00\xff\x13garbage\r\n\r\n", 14));
        } else if (path == "/bomb.png") {
            sendAll(c, ok + "Content-Length: " + std::to_string(pngClaiming(16000, 16000).size()) +
                           "\r\n\r\n" + pngClaiming(16000, 16000));
        } else if (path == "/picture.png") {
            const std::string png = readFile(
                std::string(TRUCKGAME_BINARY).substr(0, std::string(TRUCKGAME_BINARY).rfind('/')) +
                "/generated-assets/textures/promo_2.png");
            sendAll(c, ok + "Content-Length: " + std::to_string(png.size()) + "\r\n\r\n" + png);
        } else if (path.rfind("/promo-", 0) == 0) {  // a promotion whose picture is /<rest>
            const std::string body =
                "https://m/x," + url("/" + path.substr(7)) + ",com.example.promoted,hayir";
            sendAll(c, ok + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        }
    }
};

class WebFetchNet : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);  // a proxy of the machine must not stand in between
        pf::Log::setEcho(false);
        pf::Log::clear();
    }
    void TearDown() override {
        pf::WebFetch::reset();
        pf::WebFetch::setMode(pf::WebFetch::Mode::Fixtures);
        pf::Log::setEcho(true);
    }
    /// Polls like the frame loop until done, for at most the deadline and a grace period.
    std::shared_ptr<pf::WebRequest> fetch(const std::string& url, bool picture = false) {
        pf::WebFetch::setMode(pf::WebFetch::Mode::Network);
        pf::WebFetch::setDeadlines(kDeadline, kDeadline);
        auto req = picture ? pf::WebFetch::getPicture(url) : pf::WebFetch::get(url);
        const auto end = std::chrono::steady_clock::now() + kDeadline + 3s;
        while (!req->done && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(5ms);
            pf::WebFetch::poll();
        }
        return req;
    }
    static std::vector<std::string> webLines() {
        std::vector<std::string> out;
        for (auto& l : pf::Log::lines())
            if (l.rfind("web: ", 0) == 0) out.push_back(l);
        return out;
    }
};

TEST_F(WebFetchNet, ATextAndAPictureArriveThroughPolling) {
    Server server;
    auto text = fetch(server.url("/promotion.txt?p=12345678901234"));
    ASSERT_TRUE(text->done);
    EXPECT_EQ(text->error, "");
    EXPECT_EQ(text->body, "a,b,c,evet");
    auto picture = fetch(server.url("/picture.png"), true);
    ASSERT_TRUE(picture->done);
    EXPECT_EQ(picture->error, "");
    EXPECT_GT(picture->width, 0);
    EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(picture->width) * picture->height * 4);
    EXPECT_TRUE(webLines().empty());
}

bool curlMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

// The library and the ones it brings (about 5 MB) come in with the first fetch, not at start. In a
// fresh process of its own (the death test's), where nothing has fetched yet.
TEST_F(WebFetchNet, LibcurlIsLoadedAtTheFirstFetch) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (curlMapped()) _exit(1);
            Server server;
            auto text = fetch(server.url("/promotion.txt"));
            _exit(!curlMapped() ? 2 : text->body != "a,b,c,evet" ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

struct FailCase {
    const char* path;
    bool picture;
    const char* reason;  // part of the log line's reason
};

class Fails : public WebFetchNet, public ::testing::WithParamInterface<FailCase> {};

TEST_P(Fails, WithinItsDeadlineAndOneLogLine) {
    const FailCase& c = GetParam();
    Server server;
    auto req = fetch(server.url(std::string(c.path) + "?p=12345678901234"), c.picture);
    ASSERT_TRUE(req->done) << c.path;
    EXPECT_NE(req->error, "");
    EXPECT_EQ(req->body, "");
    EXPECT_TRUE(req->pixels.empty());
    const auto lines = webLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("web: " + server.url(c.path) + " failed: "));
    EXPECT_THAT(lines[0], HasSubstr(c.reason));
    EXPECT_THAT(lines[0], Not(HasSubstr("12345678901234")));  // the query stays out of the log
}

INSTANTIATE_TEST_SUITE_P(
    WebFetch, Fails,
    ::testing::Values(FailCase{"/missing", false, "HTTP 404"}, FailCase{"/stall", false, "Timeout"},
                      FailCase{"/trickle", false, "Timeout"},
                      FailCase{"/to-file", false, "rotocol"}, FailCase{"/loop", false, "redirect"},
                      FailCase{"/moved", false, "HTTP 301 without an address to go to"},
                      FailCase{"/huge-length", false, "larger than the fetch accepts"},
                      FailCase{"/huge-body", false, "larger than the fetch accepts"},
                      FailCase{"/short", false, "partial"}, FailCase{"/garbage", false, ""},
                      FailCase{"/bomb.png", true, "16000x16000 pixels, more than the 4096x4096"},
                      FailCase{"/promotion.txt", true, "not a picture"},
                      FailCase{"/stall", true, "Timeout"}),
    [](const auto& info) {
        std::string n =
            std::string(info.param.path).substr(1) + (info.param.picture ? "_picture" : "");
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(WebFetchNet, NonWebSchemesAndCredentialsStayOut) {
    auto file = fetch("file:///etc/hostname");
    ASSERT_TRUE(file->done);
    EXPECT_NE(file->error, "");
    EXPECT_EQ(file->body, "");
    EXPECT_EQ(pf::WebFetch::loggable("http://user:secret@host.example/a/b?token=1#x"),
              "http://host.example/a/b");
    EXPECT_EQ(pf::WebFetch::loggable("http://host.example/a@b"), "http://host.example/a@b");
}

// The promotion against the server: while the fetch is pending the screen's elements are hidden;
// when it fails, however it fails, they come back and the promotion object goes away.
class PromotionScreen : public WebFetchNet, public ::testing::WithParamInterface<const char*> {};

TEST_P(PromotionScreen, ComesBackAfterAFailedFetch) {
    Server server;
    pf::Config::set("promotionConfigUrl", server.url(GetParam()));
    debe::goster = 1;
    auto e = testsupport::gameEngine("links", "promo");
    pf::Log::clear();
    pf::WebFetch::setMode(pf::WebFetch::Mode::Network);
    pf::WebFetch::setDeadlines(kDeadline, kDeadline);
    auto* elements = e->scene()->findAny("Elements");
    auto* promo = e->scene()->findAny("Promo");
    testsupport::frames(*e, 1);
    EXPECT_FALSE(elements->activeOwn());
    const auto end = std::chrono::steady_clock::now() + 2 * kDeadline + 3s;
    while (promo->activeOwn() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(5ms);
        testsupport::frames(*e, 1);
    }
    pf::Config::set("promotionConfigUrl", "http://promo.example.invalid/promotion.txt");
    EXPECT_TRUE(elements->activeOwn());
    EXPECT_FALSE(promo->activeOwn());
    EXPECT_EQ(debe::goster, 1);  // offered again on the next visit
    EXPECT_EQ(webLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WebFetch, PromotionScreen,
                         ::testing::Values("/stall", "/trickle", "/to-file", "/promo-bomb.png",
                                           "/promo-short.png", "/promo-stall"),
                         [](const auto& info) {
                             std::string n = std::string(info.param).substr(1);
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace

namespace {

// Fixture values come from an input script, which is outside input too.
TEST(WebFetchFixtures, OddValuesAreReadSafely) {
    pf::Log::setEcho(false);
    pf::WebFetch::reset();
    pf::WebFetch::setMode(pf::WebFetch::Mode::Fixtures);
    pf::WebFetch::setFixtures(
        {{"http://h/min", {{"body", "a"}, {"frames", -2147483648LL}}},
         {"http://h/max", {{"body", "b"}, {"frames", 9223372036854775807LL}}},
         {"http://h/types", {{"body", 5}, {"error", false}, {"frames", "x"}}}});
    auto min = pf::WebFetch::get("http://h/min");
    auto max = pf::WebFetch::get("http://h/max");
    auto types = pf::WebFetch::get("http://h/types");
    pf::Time::beginFrame(1.0f / 60);
    pf::WebFetch::poll();
    EXPECT_TRUE(min->done);
    EXPECT_EQ(min->body, "a");
    EXPECT_FALSE(max->done);  // a delay, but a finite one
    EXPECT_TRUE(types->done);
    EXPECT_EQ(types->error, "");
    EXPECT_EQ(types->body, "");
    pf::WebFetch::reset();
    pf::Log::setEcho(true);
}

}  // namespace
