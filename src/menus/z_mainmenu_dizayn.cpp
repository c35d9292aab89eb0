#include "menus/z_mainmenu_dizayn.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenSprite.h"

namespace {

// Divisors of one role: x = W·0.5 + W/cx, y = H·0.5 + H/cy, width = W/cw, height = W/ch.
struct Divisors {
    float cw, ch, cx, cy;
};

constexpr float kColumn[7] = {-1.8f, -2.32f, -3.2f, -5.25f, -14.5f, 20.3f, 5.9f};

// False for the roles that keep the rectangle the scene gave them (l21–l23, y22, y23).
bool divisorsOf(level role, Divisors& d) {
    const int r = static_cast<int>(role);
    const int l = static_cast<int>(level::l1), y = static_cast<int>(level::y1);
    if (r >= l && r < l + 20) {  // l1 … l20: three rows of seven, the last row has six
        const int i = r - l;
        static constexpr float rows[3] = {1.9f, 3.7f, 60.0f};
        d = {13, 13, kColumn[i % 7], rows[i / 7]};
        return true;
    }
    if (r >= y && r < y + 21) {  // y1 … y21
        const int i = r - y;
        static constexpr float rows[3] = {2.21f, 5.0f, -16.5f};
        d = {13, 35, kColumn[i % 7], rows[i / 7]};
        return true;
    }
    switch (role) {
        case level::lsonraki:
            d = {10, 10, 6.0f, -45.0f};
            return true;
        case level::lgeri:
            d = {10, 10, -1.8f, 2.05f};
            return true;
        case level::lreklam:
            d = {5, 5, 12.0f, -10.0f};
            return true;
        default:
            return false;
    }
}

}  // namespace

void z_mainmenu_dizayn::update() {
    Divisors d;
    if (!divisorsOf(tipoBoton, d)) return;
    auto* sprite = getComponent<pf::ScreenSprite>();
    if (!sprite) return;
    const float W = static_cast<float>(pf::Input::screenWidth());
    const float H = static_cast<float>(pf::Input::screenHeight());
    // One field at a time, each read back from the sprite: the result equals writing all four.
    pf::Rect r = sprite->rect;
    r.width = W / d.cw;
    sprite->rect = r;
    r = sprite->rect;
    r.height = W / d.ch;
    sprite->rect = r;
    r = sprite->rect;
    r.x = W * 0.5f + W / d.cx;
    sprite->rect = r;
    r = sprite->rect;
    r.y = H * 0.5f + H / d.cy;
    sprite->rect = r;
}

void z_mainmenu_dizayn::fields(pf::TypeBuilder<z_mainmenu_dizayn>& t) {
    PF_FIELD(t, tipoBoton);
}
