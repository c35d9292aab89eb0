// A downloaded picture's way from bytes to pixels: only PNG and JPEG are read, a header that
// claims more than the file can hold is refused before decoding, every refusal and failed decode
// logs a readable reason, and a decode that runs past its deadline is dropped without anything
// (a frame, the end of the run) waiting for it.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/WebFetch.h"
#include "support/HostilePictures.h"

using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

namespace {

const char* kAddress = "http://img.example.invalid/promo.png";

class DownloadedPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        pf::Log::setEcho(false);
        pf::Log::clear();
        pf::WebFetch::reset();
        pf::WebFetch::setMode(pf::WebFetch::Mode::Fixtures);
    }
    void TearDown() override {
        pf::WebFetch::reset();
        pf::Log::setEcho(true);
    }
    /// Fetches `bytes` as the picture at kAddress, polling as the frame loop does.
    static std::shared_ptr<pf::WebRequest> fetch(const std::string& bytes) {
        pf::WebFetch::setFixtures({{kAddress, {{"body", bytes}}}});
        auto req = pf::WebFetch::getPicture(kAddress);
        for (int frame = 0; frame < 10 && !req->done; ++frame) {
            pf::Time::beginFrame(1.0f / 60);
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

TEST_F(DownloadedPicture, PngAndJpegDecodeToRgba) {
    for (const std::string& file :
         {testsupport::pngFile(40, 24), testsupport::pngFile(40, 24, 1),
          testsupport::jpegFile(40, 24), testsupport::jpegFile(40, 24, 1)}) {
        auto req = fetch(file);
        ASSERT_TRUE(req->done);
        EXPECT_EQ(req->error, "");
        EXPECT_EQ(req->width, 40);
        EXPECT_EQ(req->height, 24);
        EXPECT_EQ(req->pixels.size(), 40u * 24u * 4u);
    }
    EXPECT_TRUE(webLines().empty());
}

/// A small valid PNG with a chunk of `type` (four letters, no data) before its end chunk.
std::string pngWithChunk(const std::string& type) {
    std::string png = testsupport::pngFile(8, 8);
    png.insert(png.size() - 12, std::string(4, '\0') + type + std::string(4, '\0'));
    return png;
}

/// A small valid PNG whose header is made to claim `w` x `h`.
std::string pngClaiming(uint32_t w, uint32_t h) {
    std::string png = testsupport::pngFile(16, 16);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return png;
}

struct Refusal {
    const char* what;
    std::string bytes;
    const char* reason;  // part of the log line
};

class Refused : public DownloadedPicture, public ::testing::WithParamInterface<Refusal> {};

// Each of these crashed the game, hung it, or decoded megapixels from nothing.
TEST_P(Refused, WithOneReadableLine) {
    const Refusal& c = GetParam();
    auto req = fetch(c.bytes);
    ASSERT_TRUE(req->done);
    EXPECT_NE(req->error, "");
    EXPECT_TRUE(req->pixels.empty());
    const auto lines = webLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith(std::string("web: ") + kAddress + " failed: "));
    EXPECT_THAT(lines[0], HasSubstr(c.reason));
    EXPECT_THAT(lines[0], Not(HasSubstr("()")));
}

INSTANTIATE_TEST_SUITE_P(
    PictureDecoder, Refused,
    ::testing::Values(
        Refusal{"deflate_block_of_no_type", testsupport::pngOfAnUndefinedDeflateBlock(),
                "cannot be decoded (its data is damaged)"},
        Refusal{"truncated_radiance", testsupport::truncatedRadiance(), "not a picture"},
        Refusal{"bmp", testsupport::bmpFile(8, 8), "not a picture"},
        Refusal{"tga", testsupport::tgaFile(8, 8), "not a picture"},
        Refusal{"jpeg_of_20000_empty_scans", testsupport::jpegOfEmptyScans(4096, 20000),
                "more than 32 scans"},
        Refusal{"jpeg_cut_short", testsupport::jpegCutShort(4096),
                "claims 4096x4096 pixels, more than its"},
        Refusal{"png_cut_short", testsupport::pngFile(512, 512, 3).substr(0, 200),
                "cut short (in its IDAT chunk)"},
        Refusal{"png_claiming_more_than_its_data", pngClaiming(4096, 4096),
                "claims 4096x4096 pixels, more than its"},
        Refusal{"png_cut_in_its_data", testsupport::pngFile(64, 64).substr(0, 300),
                "cut short (in its IDAT chunk)"},
        Refusal{"png_without_its_end",
                testsupport::pngFile(8, 8).substr(0, testsupport::pngFile(8, 8).size() - 12),
                "cut short (its end chunk is missing)"},
        Refusal{"png_of_an_unknown_critical_chunk", pngWithChunk("ZZZZ"),
                "a PNG chunk the game does not read (ZZZZ)"},
        Refusal{"png_of_a_bad_compression_header", testsupport::pngOfABadCompressionHeader(),
                "cannot be decoded (bad compression)"},
        Refusal{"empty", "", "not a picture"}),
    [](const auto& info) { return std::string(info.param.what); });

// stb keeps its last failure's reason; a failure that sets none must not show an older one.
TEST(PictureDecoder, AFailureWithoutAReasonDoesNotShowAnEarlierOne) {
    const auto first = pf::PictureDecoder::decode(testsupport::pngOfABadCompressionHeader());
    ASSERT_EQ(first.error, "the picture cannot be decoded (bad compression)");
    const auto second = pf::PictureDecoder::decode(testsupport::pngOfAnUndefinedDeflateBlock());
    EXPECT_EQ(second.error, "the picture cannot be decoded (its data is damaged)");
    EXPECT_NE(first.error, second.error);
}

// A scan naming tables the file never defines: the decoder used to take whatever the heap held
// there as the tables, so the answer was garbage (or a crash) that changed with the heap. The heap
// is dirtied before each try; the sanitizer build keeps freed memory aside, so this is seen in
// the others.
TEST(PictureDecoder, ATableTheFileNeverDefinesReadsTheSameWhateverTheHeapHeld) {
    const std::string jpeg = testsupport::jpegNamingAnUndefinedTable();
    std::vector<pf::DecodedPicture> answers;
    for (int dirt : {0x00, 0xFF, 0xA5, 0x7F}) {
        std::vector<void*> blocks;
        for (int i = 0; i < 8; ++i) {
            blocks.push_back(std::malloc(32 << 10));
            std::memset(blocks.back(), dirt, 32 << 10);
        }
        for (void* b : blocks) std::free(b);
        answers.push_back(pf::PictureDecoder::decode(jpeg));
    }
    for (const auto& a : answers) {
        EXPECT_EQ(a.error, answers[0].error);
        EXPECT_EQ(a.pixels, answers[0].pixels);
    }
}

// A decode that is still running at its deadline: the request fails and the screen can come back;
// ending the run does not wait for the thread, which later writes its result into a job that is
// still its own (the sanitizer build would see a write into freed memory).
TEST_F(DownloadedPicture, ADecodePastItsDeadlineIsDroppedAndNeverWaitedFor) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    pf::WebFetch::setPictureDecoder([release](std::string_view bytes) {
        while (!*release) std::this_thread::sleep_for(1ms);
        return pf::PictureDecoder::decode(bytes);
    });
    pf::WebFetch::setDeadlines(pf::WebFetch::kTextDeadline, pf::WebFetch::kPictureDeadline, 50ms);
    auto first = fetch(testsupport::pngFile(16, 16));
    ASSERT_TRUE(first->done);
    EXPECT_TRUE(first->pixels.empty());
    ASSERT_EQ(webLines().size(), 1u);
    EXPECT_THAT(webLines()[0], HasSubstr("still being decoded after 50 ms and was dropped"));

    // A second one is dropped as well; with both threads still held, a third is not started.
    fetch(testsupport::pngFile(16, 16));
    EXPECT_EQ(pf::WebFetch::decodesRunning(), 2);
    auto third = fetch(testsupport::pngFile(16, 16));
    EXPECT_THAT(third->error, HasSubstr("earlier pictures are still being decoded"));

    pf::WebFetch::reset();  // the end of the run
    EXPECT_EQ(pf::WebFetch::decodesRunning(), 2);
    *release = true;
    for (int i = 0; i < 10000 && pf::WebFetch::decodesRunning() > 0; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(pf::WebFetch::decodesRunning(), 0);
    // Once the threads are done a picture decodes again, with the game's own decoder.
    EXPECT_EQ(fetch(testsupport::pngFile(16, 16))->error, "");
}

}  // namespace
