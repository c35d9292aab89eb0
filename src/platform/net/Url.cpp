/*
 * Turns an address string into one the system may open, hands it over if the mode asks for that,
 * and keeps account of the processes this starts. An address passes through check, which validates
 * and may rewrite it, then in Launch mode through launch; open finally records the result or logs
 * the refusal. The mode and the list of child processes are plain globals without a lock, so calls
 * must not overlap across threads. Browser builds open a tab instead and have no children to
 * collect.
 */
#include "platform/net/Url.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DumpRecords.h"
#include "platform/core/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace pf {

namespace {

Url::Mode g_mode = Url::Mode::Record;
#ifndef __EMSCRIPTEN__
// Handlers started and not yet waited for: launch adds a pid, reapChildren removes it. An ended
// process stays a zombie until then.
std::vector<pid_t> g_children;
#endif

// The address as it may appear in a log line: control and non-ASCII bytes escaped.
std::string printable(const std::string& s) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Unsigned matters: a negative char would index outside the hex table below. Byte 0xc3 gives
    // digits 12 and 3, written as \xc3.
    for (unsigned char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

UrlCheck refuse(std::string why) {
    UrlCheck r;
    r.error = std::move(why);
    return r;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// With no '&', '#' or '%' allowed, an id cannot add anything to the query it is pasted into.
bool isPackageId(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
}

#ifdef __EMSCRIPTEN__
UrlCheck launch(const UrlCheck& checked) {
    // A new tab; "noopener" keeps the opened page from reaching back into the game's.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, checked.url.c_str());
    return checked;
}
#else
UrlCheck launch(const UrlCheck& checked) {
    // The address is one argument of its own; no shell ever sees it.
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(checked.url.c_str()), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not in errno. Zero means the process was started,
    // not that a page opened.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) return refuse(std::string("cannot start xdg-open: ") + std::strerror(rc));
    g_children.push_back(pid);
    return checked;
}
#endif

}  // namespace

UrlCheck Url::check(const std::string& address) {
    for (unsigned char c : address) {
        if (c == ' ') return refuse("the address contains a space");
        if (c < 0x20 || c == 0x7f) return refuse("the address contains a control character");
        if (c >= 0x80) return refuse("the address contains a byte outside printable ASCII");
    }
    const size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0) return refuse("the address has no scheme");
    const std::string scheme = lower(address.substr(0, colon));
    const std::string rest = address.substr(colon + 1);

    if (scheme == "http" || scheme == "https") {
        if (rest.rfind("//", 0) != 0) return refuse("an http(s) address needs \"//\" and a host");
        // For "//a.b/c" the slash is found at 5, so 3 characters, "a.b", are taken. With no
        // delimiter the count is huge and substr stops at the end.
        const std::string authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        if (authority.empty()) return refuse("the address has no host");
        UrlCheck r;
        r.ok = true;
        r.url = address;
        return r;
    }
    if (scheme == "market") {
        // The store app's page for a package; on a desktop, the same page on the store's web host.
        static const std::string prefix = "//details?id=";
        if (rest.rfind(prefix, 0) != 0)
            return refuse("only market://details?id=PACKAGE addresses are understood");
        const std::string id = rest.substr(prefix.size());
        if (!isPackageId(id)) return refuse("the package id may hold letters, digits, '.' and '_'");
        UrlCheck r;
        r.ok = true;
        r.url = "https://" + Config::get("store_web_host", "play.google.com") +
                "/store/apps/details?id=" + id;
        return r;
    }
    return refuse("the scheme \"" + scheme + "\" is not opened (http, https and market only)");
}

UrlCheck Url::open(const std::string& address) {
    UrlCheck r = check(address);
    // A failed launch replaces r, so it shares the refusal path below and is never recorded.
    if (r && g_mode == Mode::Launch) r = launch(r);
    if (!r) {
        Log::info("url: not opened \"" + printable(address) + "\": " + r.error);
        return r;
    }
    DumpRecords::append("urls", r.url);
    return r;
}

void Url::setMode(Mode m) {
    g_mode = m;
}
Url::Mode Url::mode() {
    return g_mode;
}

void Url::reapChildren() {
#ifndef __EMSCRIPTEN__
    // Without blocking, waitpid returns 0 for a running child, which stays listed. ECHILD means
    // there is nothing left to wait for, so that pid is dropped too; otherwise it would be retried
    // every time.
    std::erase_if(g_children, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
#endif
}

}  // namespace pf
