#pragma once
// Fetching a text or a picture from a web address, without blocking the frame loop.
//
//   auto req = pf::WebFetch::get(address);
//   while (!req->done) co_await pf::nextFrame();
//   if (req->error.empty()) use(req->body);
//
// A window build downloads with libcurl's multi interface, driven once a frame from the frame
// loop on the main thread; a request's result appears at the start of a frame, before the
// components' passes. Only http and https are fetched (redirects too; a redirect without an
// address to go to fails), a reply larger than kMaxBytes fails, and every fetch has a total
// deadline (a server that stalls or trickles cannot keep it pending).
//
// A picture fetch reads the reply's header first (PictureDecoder: PNG or JPEG only, a size within
// kMaxPicturePixels and within what the bytes can hold) and then decodes it on a thread of its
// own, off the frame, under a deadline of its own: a decode still running at kDecodeDeadline is
// dropped, the request fails, and the thread's result is thrown away whenever it ends. Nothing
// waits for a decode, quitting included; at most kMaxDecodes run at once, dropped ones counted.
// Every failed fetch logs one line: the address without its query, and why.
//
// Headless runs never touch the network: they answer from a fixture map (the input script's "web"
// object) keyed by address. A key matches the address itself, or the address without its query
// ("http://host/promo.txt" answers "http://host/promo.txt?p=123..."). A value is the reply body
// as a string, or an object:
//   { "body": "text", "error": "why", "texture": "AssetName", "frames": N }
// "texture" answers with the bytes of that picture under assets/; "frames" delays the answer by
// N frames (default: the next frame). An address without a fixture fails. Every request is
// recorded in the dump's "web" list: frame and address.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/PictureDecoder.h"

namespace pf {

struct WebRequest {
    std::string url;
    bool done = false;
    std::string error;  // empty on success
    std::string body;   // the reply's bytes (text or an encoded picture)
    // A picture fetch's decoded picture (RGBA, rows from the top); the body is not kept.
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

class WebFetch {
  public:
    enum class Mode { Fixtures, Network };
    static constexpr size_t kMaxBytes = 8u << 20;
    static constexpr long long kMaxPicturePixels = PictureDecoder::kMaxPixels;
    static constexpr std::chrono::milliseconds kTextDeadline{10000};
    static constexpr std::chrono::milliseconds kPictureDeadline{20000};  // the download
    static constexpr std::chrono::milliseconds kDecodeDeadline{5000};    // then the decode
    static constexpr int kMaxDecodes = 2;
    using PictureDecoderFn = std::function<DecodedPicture(std::string_view bytes)>;

    /// Starts a request; the returned handle fills in when it completes.
    static std::shared_ptr<WebRequest> get(const std::string& url);
    /// Starts a picture request: on success `pixels` holds the decoded picture.
    static std::shared_ptr<WebRequest> getPicture(const std::string& url);

    /// The total time a text and a picture download may take, and a picture's decode (tests
    /// shorten them).
    static void setDeadlines(std::chrono::milliseconds text, std::chrono::milliseconds picture,
                             std::chrono::milliseconds decode = kDecodeDeadline);
    /// Stands a decoder in for PictureDecoder::decode (tests: one that takes its time); an empty
    /// one puts the game's back.
    static void setPictureDecoder(PictureDecoderFn decoder);
    /// Pictures whose decode threads still run, those dropped at their deadline included.
    static int decodesRunning();
    /// `url` without user name, password, query and fragment: what a log line may show.
    static std::string loggable(const std::string& url);

    /// Fixtures (headless, the default) or Network (a window build); set by the net module.
    static void setMode(Mode m);
    static Mode mode();
    /// The fixture map of headless runs (an object; null clears it).
    static void setFixtures(const nlohmann::json& map);
    /// Completes what has finished (called once a frame by the net module).
    static void poll();
    /// Drops every pending request (a decode still running is not waited for) and the fixtures
    /// (tests, end of the run); the deadlines and the decoder go back to their defaults.
    static void reset();
};

}  // namespace pf
