#pragma once
// A level's task in one short line, in English and in Turkish, for the task card:
//
//   { "id": "task", "name": "LevelTask", "components": [ { "type": "LevelTask",
//     "english": "Drive to the green bay at the end of the road",
//     "turkish": "Yolun sonundaki yesil alana git" } ] }

#include <string>

#include "platform/core/Component.h"

class LevelTask : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<LevelTask>& t);
    std::string english;
    std::string turkish;

    /// The line in the stored language (English only when "dil" is "eng").
    std::string text() const;
};
