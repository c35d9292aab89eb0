#pragma once
// Opening a web address in the system's browser (or the store's web page).
//
// Only http and https addresses are opened. "market://details?id=PACKAGE" becomes the store's web
// page for PACKAGE on the configured store host ("store_web_host" in config/game.json). Anything
// else — another scheme, a space, a control character, a byte outside printable ASCII — is refused:
// the caller gets the reason and one log line says why.
//
// On a desktop with a window the address goes to the system's URL handler (xdg-open), started as a
// separate process with the address as its one argument, never through a shell. Headless, the
// address is only recorded in the dump's "urls".

#include <string>

namespace pf {

/// What became of an address: the address that is (or would be) opened, or why it was refused.
struct UrlCheck {
    bool ok = false;
    std::string url;    // the address handed to the system when ok
    std::string error;  // one line when refused
    explicit operator bool() const { return ok; }
};

class Url {
  public:
    enum class Mode { Record, Launch };

    /// Checks and converts an address without opening it.
    static UrlCheck check(const std::string& address);
    /// Opens an address (see above). A refused address, or a handler that cannot be started, is
    /// returned as an error with one log line; nothing is thrown.
    static UrlCheck open(const std::string& address);

    /// Record (headless, the default) or Launch (a desktop with a window); set by the net module.
    static void setMode(Mode m);
    static Mode mode();
    /// Collects handler processes that have ended (called once a frame by the net module).
    static void reapChildren();
};

}  // namespace pf
