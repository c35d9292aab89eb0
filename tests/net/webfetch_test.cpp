// The web fetch's network path against a one-shot HTTP server on the loopback interface: a reply
// arrives through the frame loop's polling, an HTTP error and a non-web scheme fail.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/net/WebFetch.h"

namespace {

// Answers one connection with `response` and closes; the port is chosen by the system.
struct OneShotServer {
    int fd = -1;
    int port = 0;
    std::thread thread;
    explicit OneShotServer(std::string response) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        ::listen(fd, 1);
        thread = std::thread([this, response] {
            const int c = ::accept(fd, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            (void)::recv(c, buf, sizeof buf, 0);
            (void)::send(c, response.data(), response.size(), 0);
            ::close(c);
        });
    }
    ~OneShotServer() {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
};

std::shared_ptr<pf::WebRequest> fetch(const std::string& url) {
    ::setenv("no_proxy", "127.0.0.1", 1);  // a proxy of the machine must not stand in between
    pf::WebFetch::setMode(pf::WebFetch::Mode::Network);
    auto req = pf::WebFetch::get(url);
    for (int i = 0; i < 500 && !req->done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pf::WebFetch::poll();
    }
    pf::WebFetch::reset();
    pf::WebFetch::setMode(pf::WebFetch::Mode::Fixtures);
    return req;
}

TEST(WebFetch, NetworkReplyArrivesThroughPolling) {
    OneShotServer server(
        "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 11\r\n\r\na,b,c,evet\n");
    auto req = fetch(server.url("/promotion.txt?p=12345678901234"));
    ASSERT_TRUE(req->done);
    EXPECT_EQ(req->error, "");
    EXPECT_EQ(req->body, "a,b,c,evet\n");
}

TEST(WebFetch, HttpErrorAndNonWebSchemesFail) {
    OneShotServer server("HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
    auto missing = fetch(server.url("/none"));
    ASSERT_TRUE(missing->done);
    EXPECT_NE(missing->error, "");
    EXPECT_EQ(missing->body, "");
    auto file = fetch("file:///etc/hostname");
    ASSERT_TRUE(file->done);
    EXPECT_NE(file->error, "");
    EXPECT_EQ(file->body, "");
}

}  // namespace
