#pragma once
// The scene names the game's code loads. A level scene is "level_" + its number.

#include <string>

namespace scenes {

inline constexpr const char* kEntry = "girissayfasieng";
inline constexpr const char* kLanguageEnglish = "dilseceng";
inline constexpr const char* kLanguageTurkish = "dilsectr";
inline constexpr const char* kHome = "anasayfa";
inline constexpr const char* kTruckText = "yaziyaz";
inline constexpr const char* kLevelSelect = "main_menu";
inline constexpr const char* kLevelSelect2 = "main_menu2";
inline constexpr const char* kLoading = "loading";

/// "level_" + n: the scene of level n.
inline std::string level(int n) {
    return "level_" + std::to_string(n);
}
/// Same, from the number already written in decimal.
inline std::string level(const std::string& n) {
    return "level_" + n;
}

}  // namespace scenes
