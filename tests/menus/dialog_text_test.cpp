// Every quit dialog's question stays in its box above the buttons, in both languages, on every
// screen shape from 4:3 to 21:9: the box and the buttons keep their places, and the question is
// drawn as large as fits there (never larger than the skin's size), its words unchanged.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuTest.h"

using namespace menutest;

namespace {

struct Dialog {
    const char* name;
    const char* scene;
    bool fixture;
    bool byEscape;  // opened by the back key, else open from the start
    // Stored under the settings key "dil" before the run starts, so the scene already has its
    // language when it loads.
    const char* dil;
    // Compared verbatim, line breaks and spaces included, so a fit reached by rewrapping or
    // trimming the words fails.
    const char* question;
};

}  // namespace

TEST(DialogText, TheQuestionFitsAboveTheButtonsOnEveryShape) {
    const Dialog dialogs[] = {
        {"exit confirmation", "exit_confirmation", true, false, "eng",
         "\nARE YOU SURE YOU WANT TO\n EXIT GAME ?"},
        {"exit confirmation", "exit_confirmation", true, false, "tr",
         "\nOYUNDAN CIKMAK\nISTIYOR MUSUNUZ ?"},
        {"home page's confirmation", "anasayfa", false, true, "eng",
         "\nARE YOU SURE YOU WANT TO\n EXIT GAME ?"},
        {"entry dialog", "entry_dialog", true, false, "eng",
         "\nARE YOU SURE YOU WANT TO\n EXIT GAME ?"},
        {"entry dialog", "entry_dialog", true, false, "tr", "\nOYUNDAN CIKMAK ISTIYOR MUSUNUZ ?"},
        {"quit question", "girissayfasieng", false, true, "eng", "\nDo You Want To \n Quit Game ?"},
        {"quit question", "girissayfasieng", false, true, "tr", "\nDo You Want To \n Quit Game ?"},
        {"invitation", "home_dialog", true, false, "eng",
         "\nDo you want to try our\n other game ?"},
    };
    const char* shapes[] = {"800x600", "1024x768", "1440x1080", "1280x720", "1920x1080",
                            "915x412", "1440x720", "2400x1080", "2520x1080"};
    // 8 dialogs on 9 shapes make 72 runs. A failed ASSERT leaves the whole test, so later
    // combinations are then not tried, while a failed EXPECT lets them go on.
    for (const Dialog& d : dialogs)
        for (const char* size : shapes) {
            SCOPED_TRACE(std::string(d.name) + " " + d.dil + " " + size);
            // A new directory for each run keeps settings saved by one combination out of the
            // next.
            const auto data = dataWith({{"dil", d.dil}});
            // The key is released in frame 2 of 8, which leaves frames for the dialog to open and
            // be drawn before the dump.
            const json input =
                d.byEscape ? events({key(1, "Escape", "down"), key(2, "Escape", "up")}) : nullptr;
            const auto r =
                run(d.scene, 8, input, {"--size", size, "--data-dir", data.string()}, d.fixture);
            ASSERT_EQ(r.status, 0) << r.err;
            const float W = r.dump["screen"][0];
            // The upper limit follows the width alone and is cut to a whole number: 1280 gives 40,
            // 915 gives 28 (from 28.59).
            const int fs = static_cast<int>(W / 800.0f * 25.0f);
            json question, firstAnswer;
            for (const auto& g : r.dump["gui"]) {
                if (g["kind"] == "box" && !g["text"].get<std::string>().empty()) question = g;
                // Keeps the first answer in drawing order; its top edge is the limit for the
                // question's lower edge.
                if (g.contains("answer") && firstAnswer.is_null()) firstAnswer = g;
            }
            ASSERT_FALSE(question.is_null());
            ASSERT_FALSE(firstAnswer.is_null());
            EXPECT_EQ(question["text"], d.question);
            EXPECT_LE(question["fontSize"].get<int>(), fs);
            // Without a lower limit, text shrunk to almost nothing would pass the checks below.
            EXPECT_GE(question["fontSize"].get<int>(), 12) << "still readable";
            ASSERT_TRUE(question.contains("textRect"));
            const json& box = question["rect"];
            // Both rectangles are x, y, width, height with y growing downwards, so bottom is top
            // plus height.
            const json& text = question["textRect"];
            const float left = text[0], top = text[1], right = left + text[2].get<float>(),
                        bottom = top + text[3].get<float>();
            EXPECT_GE(left, box[0].get<float>());
            EXPECT_LE(right, box[0].get<float>() + box[2].get<float>());
            EXPECT_GE(top, box[1].get<float>());
            EXPECT_LE(bottom, firstAnswer["rect"][1].get<float>()) << "runs under the first button";
        }
}
