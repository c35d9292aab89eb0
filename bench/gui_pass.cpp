// Immediate-mode GUI speed, headless: one pass of a typical menu (20 buttons, 5 labels) and a
// level-select style screen of 26 image buttons.
//   build/gui_pass  (target: the menu pass < 50 us)

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/Resources.h"

namespace {

// Input and Gui hold static state shared by both benchmarks, so each one starts by clearing what
// the other left.
void setUp() {
    pf::Log::setEcho(false);
    pf::Input::setPlatform(pf::Platform::Desktop);
    pf::Input::setScreenSize(1280, 720);
    pf::Input::reset();
    pf::Gui::resetState();
}

// Needs at least 25 texts: entries 0 to 19 name the buttons and 20 to 24 the labels. Clicks are
// added to the caller's count.
void menuPass(const std::vector<std::string>& texts, int& clicks) {
    pf::Gui::beginPass();
    const float w = 1280, h = 720;
    pf::Gui::skin().button.fontSize = pf::Gui::defaultFontSize();
    pf::Gui::box({w / 4, 20, w / 2, h - 40}, "");
    for (int i = 0; i < 20; ++i) {
        // Four columns by five rows: button 6 lands at (640, 210), and button 19 ends at (1200,
        // 630), inside the 1280 x 720 screen.
        const pf::Rect r{static_cast<float>((i % 4) * 300 + 40),
                         static_cast<float>((i / 4) * 110 + 100), 260, 90};
        if (pf::Gui::button(r, texts[static_cast<size_t>(i)])) ++clicks;
    }
    for (int i = 0; i < 5; ++i)
        pf::Gui::label({40, static_cast<float>(10 + i * 16), 600, 40},
                       texts[static_cast<size_t>(20 + i)]);
    pf::Gui::endPass();
}

void BM_MenuPass(benchmark::State& state) {
    setUp();
    std::vector<std::string> texts;
    for (int i = 0; i < 25; ++i)
        texts.push_back(i % 2 ? "Restart Game" : "LEVEL " + std::to_string(i));
    int clicks = 0;
    menuPass(texts, clicks);  // bakes the fonts once
    menuPass(texts, clicks);
    for (auto _ : state) {
        // A mouse click every pass, so the buttons' hit tests and press bookkeeping run too.
        pf::Input::mouseButtonEvent(0, true, {170, 720 - 145});
        // Press and release both go in before beginFrame, so a whole click belongs to one frame.
        // The y is counted from the bottom edge, which makes the point (170, 145) in GUI
        // coordinates, the centre of button 0.
        pf::Input::mouseButtonEvent(0, false, {170, 720 - 145});
        pf::Input::beginFrame(1.0f / 60.0f);
        menuPass(texts, clicks);
    }
    // Using the count after the loop stops the compiler from discarding the button results.
    benchmark::DoNotOptimize(clicks);
    state.counters["vertices"] = pf::Gui::drawnVertexCount();
}
BENCHMARK(BM_MenuPass);

void BM_ImageButtonGrid(benchmark::State& state) {
    setUp();
    // The pixel buffer must match the size given: 64 x 64 texels of 4 bytes, 16,384 in all.
    auto tex =
        pf::Resources::makeTexture("BotonLevel1", 64, 64, std::vector<uint8_t>(64 * 64 * 4, 200));
    int clicks = 0;
    for (auto _ : state) {
        pf::Input::beginFrame(1.0f / 60.0f);
        pf::Gui::beginPass();
        // Nine buttons to a row, so 26 fill rows of 9, 9 and 8. No mouse events are fed here,
        // unlike in the menu benchmark.
        for (int i = 0; i < 26; ++i) {
            const float s = 1280.0f / 13;
            if (pf::Gui::button({static_cast<float>(i % 9) * (s + 10),
                                 static_cast<float>(i / 9) * (s + 10), s, s},
                                tex))
                ++clicks;
        }
        pf::Gui::endPass();
    }
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_ImageButtonGrid);

}  // namespace

BENCHMARK_MAIN();
