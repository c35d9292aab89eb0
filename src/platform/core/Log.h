#pragma once
// The engine's debug log: each line goes to stderr, to the log file beside the settings store, and
// into the headless dump. Invalid UTF-8 is replaced and control characters are escaped, so an
// entry is always one valid line.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace pf {

class Log {
  public:
    /// Lines the dump keeps: the most recent ones (a long run must not grow without end).
    static constexpr size_t kKept = 2000;

    static void info(const std::string& line);
    /// The last kKept lines logged since the last clear (the dump's "log").
    static const std::vector<std::string>& lines();
    /// Lines logged since the last clear that lines() no longer holds.
    static unsigned long long dropped();
    static void clear();
    /// Also append lines to this file (opened for append; "" closes it).
    static void setFile(const std::filesystem::path& file);
    /// Echo to stderr (on by default).
    static void setEcho(bool on);
};

}  // namespace pf
