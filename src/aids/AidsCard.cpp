/*
 * Draws the pause overlay's aids button and, once it is tapped, a card of switches that write
 * straight to the settings store. Drawing and input share one pass: drawGui reads each aid's
 * state, draws its button and flips the stored value on a click. The open flag links drawGui to
 * update, which holds pf::Modal while the card is open and releases it otherwise. Both first ask
 * level_ whether the level is paused and not ended, so start has to find the level before them.
 */
#include "aids/AidsCard.h"

#include <algorithm>

#include "aids/AidSettings.h"
#include "aids/AidsDraw.h"
#include "aids/HudLayout.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Modal.h"
#include "progress/SettingsKeys.h"

namespace {
// A button of the card's own look, its text fitted to it.
bool cardButton(const pf::Rect& r, const std::string& text, const std::string& name,
                const pf::Color& background) {
    pf::GuiStyle st = pf::Gui::skin().button;
    st.bold = false;
    st.wordWrap = false;
    // Two lines (a name and its state) or one.
    const bool twoLines = text.find('\n') != std::string::npos;
    // A first size taken from the height, then fitted to the box: a button 100 pixels high starts
    // at 36 with two lines and at 50 with one.
    st.fontSize = std::max(8, static_cast<int>(r.height * (twoLines ? 0.36f : 0.5f)));
    st.fontSize = pf::Gui::fitBoxText(r, text, st);
    // The background colour is shared GUI state, so it is put back after the button; otherwise
    // later buttons would take this tint.
    const pf::Color kept = pf::Gui::backgroundColor();
    pf::Gui::backgroundColor() = background;
    pf::Gui::setNextControlName(name);
    const bool clicked = pf::Gui::button(r, text, st);
    pf::Gui::backgroundColor() = kept;
    return clicked;
}
}  // namespace

void AidsCard::start() {
    level_.find(scene());
}

void AidsCard::update() {
    // Leaving the pause closes the card, so the next pause starts with the button alone.
    if (!level_.paused() || level_.ended()) open = false;
    // Over the pause overlay: while open, its buttons take no tap.
    if (open)
        pf::Modal::hold(this);
    else
        pf::Modal::release(this);
}

void AidsCard::drawGui() {
    if (!level_.paused() || level_.ended()) return;
    const aids::Hud& hud = aids::readHud(scene(), level_.wheels());
    const bool english = keys::english();
    if (!open) {
        if (const auto r = aids::aidsCardButton(hud))
            if (cardButton(*r, english ? "Driving aids" : "Surus yardimi", "aids.cardButton",
                           {0.12f, 0.3f, 0.55f, 0.95f}))
                open = true;
        return;
    }
    // The card is placed with regard to where the task card was drawn. When there is no room for
    // it, open is cleared, and the next update lets the pointer go.
    const auto card = aids::aidsCard(hud, aids::drawnRect("aids.task"));
    if (!card) {
        open = false;
        return;
    }
    aids::plate(*card, {0.05f, 0.07f, 0.1f, 0.9f}, "aids.card");
    // The title with Close beside it, then the six switches in two columns: big enough to
    // tap on a phone in the left quarter of the screen.
    const float pad = aids::gap(hud.H);
    // One title row and three switch rows. With a height of 210 and a pad of 10, rowH is 50: the
    // rows start at 10, 60, 110 and 160, each button is 40 high, and 10 pixels stay free at the
    // bottom.
    const float rowH = (card->height - pad) / 4.0f;
    const float colW = (card->width - 3 * pad) / 2.0f;
    const float x0 = card->x + pad, x1 = x0 + colW + pad;
    aids::text({x0, card->y + pad, colW, rowH - pad}, english ? "Driving aids" : "Surus yardimi",
               static_cast<int>(rowH * 0.45f), "aids.card");
    int i = 0;
    for (aids::Aid a : aids::kAllAids) {
        const bool on = aids::on(a);
        const std::string state = english ? (on ? "on" : "off") : (on ? "acik" : "kapali");
        const float x = i % 2 == 0 ? x0 : x1;
        // Even indices go left and odd ones right, below the title row: i = 3 lands in the right
        // column of row 2.
        const float y = card->y + pad + rowH * static_cast<float>(1 + i / 2);
        pf::Gui::setNextAnswer(false);
        // substr(5) drops the leading "aids." of the key, so "aids.task" gives the control name
        // "aids.card.task".
        if (cardButton(
                {x, y, colW, rowH - pad}, aids::label(a) + "\n" + state,
                "aids.card." + aids::key(a).substr(5),
                on ? pf::Color{0.2f, 0.6f, 0.28f, 0.95f} : pf::Color{0.3f, 0.3f, 0.32f, 0.95f}))
            aids::set(a, !on);
        ++i;
    }
    pf::Gui::setNextAnswer(true);
    if (cardButton({x1, card->y + pad, colW, rowH - pad}, english ? "Close" : "Kapat",
                   "aids.card.close", {0.55f, 0.16f, 0.12f, 0.95f}))
        open = false;
}

// A disabled card gets no further update to release the hold, so it is released here.
void AidsCard::onDisable() {
    pf::Modal::release(this);
}

void AidsCard::fields(pf::TypeBuilder<AidsCard>& t) {
    PF_FIELD(t, open);
}
