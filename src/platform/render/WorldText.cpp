#include "platform/render/WorldText.h"

#include "platform/core/Reflection.h"
#include "platform/ui/TextAnchor.h"

namespace pf {

void WorldText::fields(TypeBuilder<WorldText>& t) {
    PF_FIELD(t, text);
    PF_RANGE(t, fontSize, 0, 1000);  // pixels: one glyph atlas per size
    PF_FIELD(t, characterSize);
    PF_FIELD(t, color);
    PF_FIELD(t, anchor);
    PF_FIELD(t, maxWidth);
}

}  // namespace pf

namespace pf {
float WorldText::metresPerPixel(float lineHeight, float widest) const {
    // A line is characterSize * fontSize / 10 metres high (fontSize 0 counts as 10).
    const float lineMetres =
        characterSize * static_cast<float>(fontSize > 0 ? fontSize : 10) / 10.0f;
    float k = lineHeight > 0 ? lineMetres / lineHeight : 0;
    if (maxWidth > 0 && widest * k > maxWidth) k = maxWidth / widest;
    return k;
}
}  // namespace pf
