// The promotion's picture as a hostile server sends it: files that crashed or hung the game, a
// decode past its deadline, and a seeded fuzz of mutated PNG and JPEG files. Whatever arrives,
// the promotion either shows a picture or the screen's own elements come back with one readable
// line saying why; nothing crashes and nothing waits for good.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LinksGame.h"
#include "platform/core/Log.h"
#include "platform/ui/ScreenSprite.h"
#include "support/HostilePictures.h"

using namespace linkstest;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

namespace {

const char* kPicture = "http://img.example.invalid/promo.png";
const std::string kReply =
    std::string("https://market.example.invalid/app,") + kPicture + ",com.example.promoted,hayir";

/// How one visit to the promotion ended.
struct Outcome {
    bool shown = false;              // the downloaded picture is on the sprite
    bool elementsBack = false;       // the screen's own elements are visible again
    std::vector<std::string> lines;  // the web log lines of the visit
};

/// Visits the promotion screen once with `picture` as the picture's bytes, frame by frame until
/// the picture shows or the promotion has gone (at most 10 frames).
Outcome visit(Game& g, const std::string& picture) {
    pf::Log::clear();
    debe::goster = 1;
    pf::WebFetch::setFixtures({{kConfig, kReply}, {kPicture, {{"body", picture}}}});
    pf::SceneManager::load("promo");
    g.run(1);
    Outcome o;
    for (int frame = 0; frame < 10; ++frame) {
        g.run(1);
        auto* sprite = g.component<pf::ScreenSprite>("Promo");
        o.shown = g.find("Promo")->activeOwn() && sprite->texture &&
                  sprite->texture->name == std::string("debe:") + kPicture;
        if (o.shown || !g.find("Promo")->activeOwn()) break;
    }
    o.elementsBack = g.find("Elements")->activeOwn();
    for (auto& l : pf::Log::lines())
        if (l.rfind("web: ", 0) == 0) o.lines.push_back(l);
    return o;
}

/// A refusal's line: the picture's address, then a reason in plain printable words.
void expectReadableRefusal(const Outcome& o) {
    EXPECT_FALSE(o.shown);
    EXPECT_TRUE(o.elementsBack);
    ASSERT_EQ(o.lines.size(), 1u);
    const std::string head = std::string("web: ") + kPicture + " failed: ";
    ASSERT_THAT(o.lines[0], ::testing::StartsWith(head));
    const std::string why = o.lines[0].substr(head.size());
    EXPECT_GE(why.size(), 10u) << o.lines[0];
    for (unsigned char c : why) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << o.lines[0];
    EXPECT_THAT(why, Not(HasSubstr("()")));
    EXPECT_THAT(why, Not(HasSubstr("(null)")));
}

struct HostileCase {
    const char* what;
    std::string bytes;
    const char* reason;
};

class HostilePicture : public ::testing::TestWithParam<HostileCase> {};

// The files a server sent: a PNG whose decoder failed without a reason crashed the game at every
// start; a cut-short Radiance picture hung it with its elements hidden; the JPEGs would each have
// decoded a 4096 x 4096 picture out of almost nothing.
TEST_P(HostilePicture, TheScreenComesBackWithOneLine) {
    Game g("promo");
    const Outcome o = visit(g, GetParam().bytes);
    expectReadableRefusal(o);
    if (!o.lines.empty()) {
        EXPECT_THAT(o.lines[0], HasSubstr(GetParam().reason));
    }
    EXPECT_EQ(debe::goster, 1);  // offered again on the next visit
}

INSTANTIATE_TEST_SUITE_P(
    Promotion, HostilePicture,
    ::testing::Values(
        HostileCase{"png_failing_without_a_reason", testsupport::pngOfAnUndefinedDeflateBlock(),
                    "data is damaged"},
        HostileCase{"truncated_radiance", testsupport::truncatedRadiance(), "PNG or JPEG"},
        HostileCase{"jpeg_of_empty_scans", testsupport::jpegOfEmptyScans(4096, 20000), "scans"},
        HostileCase{"jpeg_cut_short", testsupport::jpegCutShort(4096), "bytes can hold"}),
    [](const auto& info) { return std::string(info.param.what); });

// A decode still running at its deadline (a stand-in decoder that waits to be let go): the screen
// comes back, and closing the game does not wait for the decoding thread.
TEST(Promotion, APictureStillDecodingAtItsDeadlineIsDroppedAndQuittingDoesNotWait) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    {
        Game g("promo");
        pf::WebFetch::setPictureDecoder([release](std::string_view bytes) {
            while (!*release) std::this_thread::sleep_for(1ms);
            return pf::PictureDecoder::decode(bytes);
        });
        pf::WebFetch::setDeadlines(pf::WebFetch::kTextDeadline, pf::WebFetch::kPictureDeadline,
                                   30ms);
        const Outcome o = visit(g, testsupport::pngFile(32, 32));
        expectReadableRefusal(o);
        if (!o.lines.empty()) {
            EXPECT_THAT(o.lines[0], HasSubstr("still being decoded after 30 ms"));
        }
        EXPECT_EQ(pf::WebFetch::decodesRunning(), 1);
    }  // the game closes while the thread still decodes
    pf::WebFetch::reset();
    EXPECT_EQ(pf::WebFetch::decodesRunning(), 1);
    *release = true;
    for (int i = 0; i < 10000 && pf::WebFetch::decodesRunning() > 0; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(pf::WebFetch::decodesRunning(), 0);
}

/// `file` with one to three random changes: bits flipped, bytes set to edge values, the file cut
/// short, bytes inserted, a slice copied elsewhere, or a 16-bit value of its header replaced.
std::string mutate(std::string file, std::mt19937& rng) {
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const int changes = 1 + static_cast<int>(pick(3));
    for (int i = 0; i < changes && !file.empty(); ++i) {
        switch (pick(6)) {
            case 0:
                for (int k = 1 + static_cast<int>(pick(4)); k > 0; --k)
                    file[pick(file.size())] ^= static_cast<char>(1 << pick(8));
                break;
            case 1: {
                static const char edges[] = {0, '\x01', '\x7F', '\x80', '\xFE', '\xFF'};
                for (int k = 1 + static_cast<int>(pick(4)); k > 0; --k)
                    file[pick(file.size())] = edges[pick(sizeof edges)];
                break;
            }
            case 2:
                file.resize(pick(file.size()));
                break;
            case 3: {
                std::string extra(1 + pick(16), '\0');
                for (char& c : extra) c = static_cast<char>(pick(256));
                file.insert(pick(file.size() + 1), extra);
                break;
            }
            case 4: {
                const size_t from = pick(file.size()), to = pick(file.size());
                const size_t n = std::min({1 + pick(64), file.size() - from, file.size() - to});
                file.replace(to, n, file.substr(from, n));
                break;
            }
            default: {
                const size_t at = pick(std::min<size_t>(file.size(), 200));
                file[at] = static_cast<char>(pick(256));
                if (at + 1 < file.size()) file[at + 1] = static_cast<char>(pick(256));
                break;
            }
        }
    }
    return file;
}

/// A number from the environment, or `fallback`.
unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : fallback;
}

// Seeded, so that a failure comes back on every run: its seed and case number are in the failure
// message and the file is saved beside the test's temporary files. TRUCKGAME_FUZZ_SEED and
// TRUCKGAME_FUZZ_CASES run other seeds, or more cases, by hand.
TEST(Promotion, MutatedPicturesEitherShowOrBringTheScreenBackWithOneReadableLine) {
    const unsigned seed = fromEnvironment("TRUCKGAME_FUZZ_SEED", 20260526);
    const int cases = static_cast<int>(fromEnvironment("TRUCKGAME_FUZZ_CASES", 400));
    const std::string bases[] = {
        testsupport::pngFile(24, 16),         testsupport::pngFile(20, 12, 1),
        testsupport::pngFile(16, 16, 3),      testsupport::jpegFile(24, 16),
        testsupport::jpegFile(16, 16, 1, 90), testsupport::jpegFile(32, 8, 3, 30)};
    std::mt19937 rng(seed);
    Game g("promo");
    int shown = 0, refused = 0;
    for (int i = 0; i < cases; ++i) {
        const std::string file = mutate(bases[i % std::size(bases)], rng);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(i));
        const Outcome o = visit(g, file);
        if (o.shown) {
            ++shown;
            EXPECT_TRUE(o.lines.empty());
        } else {
            ++refused;
            expectReadableRefusal(o);
        }
        if (HasFailure()) {  // one case is enough to go on
            const std::string saved = ::testing::TempDir() + "promotion-fuzz-" +
                                      std::to_string(seed) + "-" + std::to_string(i) + ".bin";
            std::ofstream(saved, std::ios::binary) << file;
            ADD_FAILURE() << "the file is saved as " << saved;
            break;
        }
    }
    // Both ways out are taken: the mutations neither all spoil the files nor all miss.
    EXPECT_GT(shown, cases / 20);
    EXPECT_GT(refused, cases / 5);
}

}  // namespace
