#include "ads/YesNoDialog.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Gui.h"

namespace yesno {

void dialogBox(const pf::Rect& r, const std::string& question, float buttonsTop) {
    for (int i = 0; i < 3; ++i) pf::Gui::box(r, "");
    pf::GuiStyle style = pf::Gui::skin().box;
    style.fontSize = pf::Gui::fitBoxText({r.x, r.y, r.width, buttonsTop - r.y}, question, style);
    pf::Gui::box(r, question, style);
}

pf::Vec2 dialogButtonSize() {
    return {static_cast<float>(pf::Input::screenWidth()) / 3.55f,
            static_cast<float>(pf::Input::screenHeight()) / 7.9f};
}

float dialogButtonX() {
    // Both divisions truncate before the subtraction: a width of 1280 gives 640 - 142 = 498.
    const int w = pf::Input::screenWidth();
    return static_cast<float>(w / 2 - w / 9);
}

Answer dialogButtons(float yesY, float noY, const std::string& yes, const std::string& no) {
    const pf::Vec2 size = dialogButtonSize();
    const float x = dialogButtonX();
    // Both are drawn whatever the first one says: they are never on top of each other. No is
    // the answer that leaves things as they are: the menu focus starts there, Escape presses it.
    pf::Gui::setNextAnswer(false);
    const bool yesClicked = pf::Gui::button({x, yesY, size.x, size.y}, yes);
    pf::Gui::setNextAnswer(true);
    const bool noClicked = pf::Gui::button({x, noY, size.x, size.y}, no);
    return yesClicked ? Answer::Yes : noClicked ? Answer::No : Answer::None;
}

bool exitQuestion(const pf::Rect& box, const std::string& question, bool english) {
    const int h = pf::Input::screenHeight();
    const float yesY = static_cast<float>(h / 2 - h / 12);
    pf::Gui::color() = pf::Color{1, 1, 1, 1};
    dialogBox(box, question, yesY);
    pf::Gui::color() = pf::Color{1, 1, 1, 1};
    const Answer a = dialogButtons(yesY, static_cast<float>(h / 17 + h / 2),
                                   english ? "YES" : "EVET", english ? "NO" : "HAYIR");
    if (a == Answer::Yes) pf::SceneManager::quit();
    return a == Answer::No;
}

}  // namespace yesno
