/*
 * Runs a menu page whose buttons open links, load the main menu or show a video ad, and which asks
 * before quitting. The back key sets kararver in update(), drawGui() draws the question while it
 * is set, and a No clears it. update() also turns the flag into the modal hold, so after a No the
 * hold lasts until the next update().
 */
#include "ads/facegit.h"

#include "ads/AdConfig.h"
#include "ads/YesNoDialog.h"
#include "menus/MenuScreen.h"
#include "platform/ads/VideoAdSdk.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/net/Url.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Modal.h"

void facegit::start() {
    pf::VideoAdSdk::initialize(adconfig::videoAdGameId());
}

void facegit::update() {
    if (pf::Input::backKeyDown()) kararver = true;
    // While the quit dialog is open nothing beneath it takes a tap.
    if (kararver)
        pf::Modal::hold(this);
    else
        pf::Modal::release(this);
}

void facegit::ClickFace() {
    // The social network's app first; its web page only when the app link cannot be opened.
    if (!pf::Url::open("fb://page/" + pf::Config::get("social_page_id", "000000000000000")))
        pf::Url::open(pf::Config::get("social_page_url", "https://www.facebook.com/example"));
}

void facegit::ClickMore() {
    pf::Url::open(menus::developerPage());
}

void facegit::ClickPolicy() {
    pf::Url::open(adconfig::privacyPolicyAddress());
}

void facegit::Clickrate() {
    pf::Url::open("market://details?id=" + adconfig::gamePackageId());
}

void facegit::ClickStart() {
    pf::SceneManager::load("main_menu");
}

void facegit::ClickvideoAds() {
    pf::VideoAdSdk::show();
    pf::Log::info("Application Closing");
}

void facegit::drawGui() {
    const int W = pf::Input::screenWidth(), H = pf::Input::screenHeight();
    const float fW = static_cast<float>(W), fH = static_cast<float>(H);
    const int fs = pf::Gui::defaultFontSize();
    // Set ahead of the early return, so the shared skin gets these sizes in each pass, with or
    // without the dialog.
    pf::Gui::skin().button.fontSize = fs;
    pf::Gui::skin().box.fontSize = fs;
    pf::Gui::backgroundColor() = pf::Color{0, 0, 0, 1};
    if (!kararver) return;
    // Integer division: at H = 720 Yes starts at 360 - 16 = 344 and No at 360 + 102 = 462. A
    // button is 720 / 7.9, about 91 high, which leaves a gap of about 27 between them.
    const float yesY = static_cast<float>(H / 2 - H / 45);
    yesno::dialogBox(
        {fW * 0.5f - fW / 6.0f, static_cast<float>(H / 2) - fH * 0.25f, fW / 2.5f, fH / 1.8f},
        "\nDo You Want To \n Quit Game ?", yesY);
    // Back to white after the box, or its black tint would carry over to the two buttons.
    pf::Gui::backgroundColor() = pf::Color{1, 1, 1, 1};
    switch (yesno::dialogButtons(yesY, static_cast<float>(H / 2 + H / 7), "Yes", "No")) {
        case yesno::Answer::Yes:
            pf::SceneManager::quit();
            break;
        case yesno::Answer::No:
            kararver = false;
            break;
        case yesno::Answer::None:
            break;
    }
}

void facegit::fields(pf::TypeBuilder<facegit>& t) {
    PF_FIELD(t, kararver);
    // The screen's buttons call these through scene events.
    PF_METHOD(t, ClickFace);
    PF_METHOD(t, ClickMore);
    PF_METHOD(t, ClickPolicy);
    PF_METHOD(t, Clickrate);
    PF_METHOD(t, ClickStart);
    PF_METHOD(t, ClickvideoAds);
}
