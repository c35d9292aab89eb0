#include "platform/app/Engine.h"
#include "platform/store/SettingsStore.h"

// The settings store's hook into the frame loop: writes that found the file busy are retried
// once a frame, after the components' passes, so a busy file never holds a frame up; the end of
// the run gives them a last chance.

namespace pf {

namespace {
class StoreModule : public EngineModule {
  public:
    explicit StoreModule(Engine& engine) : engine_(engine) {}
    // At the end of the run, while the log file is still open.
    ~StoreModule() override { engine_.settings().finish(); }
    void endFrame() override { engine_.settings().flush(); }

  private:
    Engine& engine_;
};
}  // namespace

void installStoreModule(Engine& engine) {
    engine.addModule(std::make_unique<StoreModule>(engine));
}

}  // namespace pf
