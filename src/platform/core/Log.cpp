#include "platform/core/Log.h"

#include <iostream>

#include "platform/core/Utf8.h"

namespace pf {

namespace {
struct LogState {
    std::vector<std::string> lines;
    unsigned long long dropped = 0;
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
    if (s.lines.size() >= Log::kKept) {
        s.lines.erase(s.lines.begin());
        ++s.dropped;
    }
    s.lines.push_back(line);
    if (s.echo) std::cerr << line << '\n';
    if (s.file) {
        std::fputs(line.c_str(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
}

const std::vector<std::string>& Log::lines() {
    return state().lines;
}
unsigned long long Log::dropped() {
    return state().dropped;
}
void Log::clear() {
    state().lines.clear();
    state().dropped = 0;
}
void Log::setEcho(bool on) {
    state().echo = on;
}

void Log::setFile(const std::filesystem::path& file) {
    auto& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (file.empty()) return;
    // Opening a named pipe for writing waits for a reader, before the first frame, for ever.
    std::error_code ec;
    const auto type = std::filesystem::status(file, ec).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular && type != std::filesystem::file_type::none) {
        info("log: " + file.string() + " is not a regular file; the log is not written there");
        return;
    }
    s.file = std::fopen(file.c_str(), "a");
}

}  // namespace pf
