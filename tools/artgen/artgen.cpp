// Makes the game's default pictures and sounds, so the game looks and sounds complete without any
// drawn or recorded files. Run by the build:
//
//   artgen OUTPUT_DIR FONT.ttf     writes OUTPUT_DIR/textures/*.png and OUTPUT_DIR/sounds/*.wav
//
// A designer's file of the same name under assets/ replaces any of these. One look throughout:
// rounded shapes, a dark outline, warm orange for actions, white symbols, flat colours with a
// soft top highlight.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Canvas.h"
#include "Pictures.h"
#include "Sounds.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen OUTPUT_DIR FONT.ttf\n");
        return 2;
    }
    const fs::path out = argv[1];
    std::error_code ec;
    fs::create_directories(out / "textures", ec);
    fs::create_directories(out / "sounds", ec);
    const artgen::Font bold(argv[2]);
    if (!bold.ok)
        std::fprintf(stderr, "artgen: cannot read the font %s; pictures have no text\n", argv[2]);
    artgen::pictures(out / "textures", bold);
    artgen::sounds(out / "sounds");
    fs::create_directories(out / "icon", ec);
    artgen::appIcon(out / "icon" / "truckgame.png", 256);  // the window's icon
    // The menu entry's icon at the sizes desktops ask for, and 192 for the browser's home screen.
    for (int size : {16, 32, 48, 64, 128, 192, 256, 512})
        artgen::appIcon(out / "icon" / ("truckgame_" + std::to_string(size) + ".png"), size);
    return 0;
}
