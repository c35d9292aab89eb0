#include "platform/render/WorldText.h"

#include "platform/core/Reflection.h"
#include "platform/ui/TextAnchor.h"

namespace pf {

void WorldText::describe(TypeBuilder<WorldText>& t) {
    PF_FIELD(t, text);
    PF_RANGE(t, fontSize, 0, 1000);  // pixels: one glyph atlas per size
    PF_FIELD(t, characterSize);
    PF_FIELD(t, color);
    PF_FIELD(t, anchor);
}

}  // namespace pf
