#include "platform/render/WorldText.h"

#include "platform/core/Reflection.h"
#include "platform/ui/TextAnchor.h"

namespace pf {

void WorldText::describe(TypeBuilder<WorldText>& t) {
    PF_FIELD(t, text);
    PF_FIELD(t, fontSize);
    PF_FIELD(t, characterSize);
    PF_FIELD(t, color);
    PF_FIELD(t, anchor);
}

}  // namespace pf
