#pragma once
// The engine's debug log: each line goes to stderr, to the log file beside the settings store, and
// into the headless dump. Invalid UTF-8 is replaced and control characters are escaped, so an
// entry is always one valid line.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace pf {

class Log {
  public:
    static void info(const std::string& line);
    /// Lines logged since the last clear (the dump's "log").
    static const std::vector<std::string>& lines();
    static void clear();
    /// Also append lines to this file (opened for append; "" closes it).
    static void setFile(const std::filesystem::path& file);
    /// Echo to stderr (on by default).
    static void setEcho(bool on);
};

}  // namespace pf
