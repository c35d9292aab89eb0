#pragma once
// TEMPORARY stand-in with the render layer's declared interface (TextMesh.h of branch `render`
// replaces this file).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class TextMesh : public Component {
  public:
    std::string text;
    int fontSize = 0;
    float characterSize = 1;
    Color color{1, 1, 1, 1};
};

}  // namespace pf
