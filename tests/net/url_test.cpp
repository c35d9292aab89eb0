// Opening addresses: which are refused, what the others become, and how the handler is started.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/Config.h"
#include "platform/core/DumpRecords.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "support/RunGame.h"

namespace {

class UrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pf::Log::setEcho(false);
        pf::Log::clear();
        pf::DumpRecords::clear();
        pf::Config::clear();
        pf::Config::set("store_web_host", "store.test");
        pf::Url::setMode(pf::Url::Mode::Record);
    }
    void TearDown() override { pf::Url::setMode(pf::Url::Mode::Record); }
};

struct Case {
    const char* address;
    const char* becomes;  // nullptr: refused
    const char* why;      // part of the reason when refused
};

TEST_F(UrlTest, AddressesAreOpenedConvertedOrRefused) {
    const Case cases[] = {
        {"http://example.com/privacy.html", "http://example.com/privacy.html", nullptr},
        {"https://store.test/store/apps/developer?id=Maker",
         "https://store.test/store/apps/developer?id=Maker", nullptr},
        {"HTTPS://Example.com", "HTTPS://Example.com", nullptr},
        {"market://details?id=com.example.game",
         "https://store.test/store/apps/details?id=com.example.game", nullptr},
        {"market://details?id=", nullptr, "package id"},
        {"market://details?id=com.x&url=javascript:alert(1)", nullptr, "package id"},
        {"market://search?q=truck", nullptr, "details?id="},
        {"fb://page/12345", nullptr, "\"fb\""},
        {"javascript:alert(1)", nullptr, "\"javascript\""},
        {"file:///etc/passwd", nullptr, "\"file\""},
        {"https://example.com/a page", nullptr, "space"},
        {"https://example.com/\nrm -rf ~", nullptr, "control character"},
        {"https://example.com/\t", nullptr, "control character"},
        {"https://example.com/\x7f", nullptr, "control character"},
        {"https://ex\xc3\xa4mple.com", nullptr, "ASCII"},
        {"http:/example.com", nullptr, "host"},
        {"https://", nullptr, "host"},
        {"example.com", nullptr, "scheme"},
        {"", nullptr, "scheme"},
    };
    size_t opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        pf::Log::clear();
        const pf::UrlCheck r = pf::Url::open(c.address);
        if (c.becomes) {
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.url, c.becomes);
            EXPECT_TRUE(pf::Log::lines().empty());
            ++opened;
            EXPECT_EQ(pf::DumpRecords::all()["urls"].back(), c.becomes);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
            ASSERT_EQ(pf::Log::lines().size(), 1u);
            const std::string& line = pf::Log::lines()[0];
            EXPECT_NE(line.find(r.error), std::string::npos);
            EXPECT_EQ(line.find('\n'), std::string::npos) << "one line, the address escaped";
        }
        EXPECT_EQ(pf::DumpRecords::all()["urls"].size(), opened)
            << "only opened addresses are listed";
    }
}

TEST_F(UrlTest, MarketAddressUsesTheConfiguredHost) {
    pf::Config::clear();
    EXPECT_EQ(pf::Url::check("market://details?id=a.b").url,
              "https://play.google.com/store/apps/details?id=a.b");
    pf::Config::set("store_web_host", "mirror.test");
    EXPECT_EQ(pf::Url::check("market://details?id=a.b").url,
              "https://mirror.test/store/apps/details?id=a.b");
}

// A stand-in handler on PATH that writes its argument count and arguments to a file.
class LaunchTest : public UrlTest {
  protected:
    void SetUp() override {
        UrlTest::SetUp();
        dir_ = testsupport::tempDir();
        const auto script = dir_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \""
                              << (dir_ / "args").string() << ".tmp\"\nmv \""
                              << (dir_ / "args").string() << ".tmp\" \"" << (dir_ / "args").string()
                              << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir_.string() + ":/usr/bin:/bin").c_str(), 1);
        pf::Url::setMode(pf::Url::Mode::Launch);
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        UrlTest::TearDown();
    }
    std::string waitForArgs() {
        for (int i = 0; i < 500 && !std::filesystem::exists(dir_ / "args"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            pf::Url::reapChildren();
        }
        std::ifstream in(dir_ / "args");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir_;
    std::string oldPath_;
};

TEST_F(LaunchTest, HandlerGetsTheAddressAsOneArgumentWithoutAShell) {
    const std::string tricky = "https://example.com/?a=$(touch${IFS}pwned)&b=`id`;c|d";
    ASSERT_TRUE(pf::Url::open(tricky).ok);
    EXPECT_EQ(waitForArgs(), "1\n" + tricky + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(LaunchTest, MarketAddressIsHandedOverAsTheStorePage) {
    ASSERT_TRUE(pf::Url::open("market://details?id=com.example.game").ok);
    EXPECT_EQ(waitForArgs(), "1\nhttps://store.test/store/apps/details?id=com.example.game\n");
}

TEST_F(LaunchTest, RefusedAddressNeverReachesTheHandler) {
    EXPECT_FALSE(pf::Url::open("fb://page/1").ok);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "args"));
}

TEST_F(LaunchTest, MissingHandlerIsAnErrorForTheCaller) {
    setenv("PATH", (dir_ / "nothing-here").c_str(), 1);
    const pf::UrlCheck r = pf::Url::open("https://example.com");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("xdg-open"), std::string::npos);
    ASSERT_EQ(pf::Log::lines().size(), 1u);
    EXPECT_TRUE(pf::DumpRecords::all()["urls"].empty());
}

}  // namespace
