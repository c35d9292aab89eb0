#pragma once
// World text: a line (or lines, split at "\n") of text on a quad in the scene, facing the
// object's -z (readable from in front of it), like a sign. Registered as "WorldText".
//
// Size: a line is characterSize * fontSize / 10 metres high (fontSize 0 counts as 10), so the
// defaults give 1 m letters; the object's scale stretches it. The anchor is the point of the text
// block that sits at the object's position. With `maxWidth` set, a longer text is shrunk until it
// fits that width (the sign it is painted on).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

enum class TextAnchor;  // platform/ui/ScreenLabel.h

class WorldText : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<WorldText>& t);
    std::string text;
    int fontSize = 0;
    float characterSize = 1;
    Color color{1, 1, 1, 1};
    TextAnchor anchor{};  // UpperLeft
    float maxWidth = 0;   // metres; a wider text is shrunk to fit (a sign's width). 0: no limit

    /// Metres per font pixel for a text block `widest` pixels wide whose lines are
    /// `lineHeight` pixels high: the size above, shrunk when the text would pass maxWidth.
    float metresPerPixel(float lineHeight, float widest) const;
};

}  // namespace pf
