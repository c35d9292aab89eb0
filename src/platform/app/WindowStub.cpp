#include "platform/app/Runner.h"

// Until the window back end is built, every run is headless.

namespace pf {

bool windowAvailable() { return false; }
int runWindowed(Engine&, const CommandLine&) { return 0; }

}  // namespace pf
