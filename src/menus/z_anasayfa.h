#pragma once
// The home page "anasayfa": four text buttons in a column on the right (play, the promoted game,
// more games, exit) and an exit dialog that invites the player to try another game.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

class z_anasayfa : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<z_anasayfa>& t);
    void start() override;
    void drawGui() override;

  private:
    friend void registerMenusComponents(pf::TypeRegistry& r);
    std::string hangidil = "eng";  // the language read at start
    std::string oyna;              // label of the play button
    std::string dil;               // label of the second button: the promoted game's title
    std::string more;
    std::string cikis;
    bool kararver = false;  // the dialog is open
};
