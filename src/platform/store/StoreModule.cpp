#include "platform/store/StoreModule.h"

#include "platform/store/SettingsStore.h"

// The settings store's hook into the frame loop: writes that found the file busy are retried
// once a frame, after the components' passes, so a busy file never holds a frame up; the end of
// the run gives them a last chance.

namespace pf {

namespace {
class StoreModule : public EngineModule {
  public:
    explicit StoreModule(SettingsStore& settings) : settings_(settings) {}
    // At the end of the run, while the log file is still open.
    ~StoreModule() override { settings_.finish(); }
    void endFrame() override { settings_.flush(); }

  private:
    SettingsStore& settings_;
};
}  // namespace

std::unique_ptr<EngineModule> makeStoreModule(SettingsStore& settings) {
    return std::make_unique<StoreModule>(settings);
}

}  // namespace pf
