/*
 * Cleans each entry into one line and sends it to memory, stderr and an optional file, all held in
 * one shared state. Memory gets every line, whatever the echo and file settings.
 */
#include "platform/core/Log.h"

#include <iostream>

#include "platform/core/Utf8.h"

namespace pf {

namespace {
struct LogState {
    std::vector<std::string> lines;
    std::FILE* file = nullptr;
    bool echo = true;
    ~LogState() {
        if (file) std::fclose(file);
    }
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::info(const std::string& text) {
    auto& s = state();
    // Lines often carry outside text (addresses, a server's reply): one entry stays one line.
    const std::string line = utf8::printable(text);
    s.lines.push_back(line);
    if (s.echo) std::cerr << line << '\n';
    if (s.file) {
        std::fputs(line.c_str(), s.file);
        std::fputc('\n', s.file);
        // Flushed per line so that the file is up to date even if the process crashes.
        std::fflush(s.file);
    }
}

const std::vector<std::string>& Log::lines() {
    return state().lines;
}
void Log::clear() {
    state().lines.clear();
}
void Log::setEcho(bool on) {
    state().echo = on;
}

void Log::setFile(const std::filesystem::path& file) {
    auto& s = state();
    // The old file is closed first; if the new one cannot be opened, the pointer stays null and
    // file output is off.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (!file.empty()) s.file = std::fopen(file.c_str(), "a");
}

}  // namespace pf
