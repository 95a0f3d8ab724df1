// The program's hibernate manager: the Win32 platform and the host's registry.

#include "HormMgr.h"
#include "Plugins.h"
#include "Win32HormPlatform.h"

namespace host::power {

namespace {

// Forwards each HormRegistry call to the host's Plugins; it holds only a reference, so those
// Plugins must outlive the adapter.
class HostRegistry final : public HormRegistry {
public:
    explicit HostRegistry(Plugins& registry) : registry_(registry) {}
    qiro::Plugins& plugins() override { return registry_; }
    void prepareHibernate(int phase) override { registry_.prepareHibernate(phase); }
    void resumeFromHibernate() override { registry_.resumeFromHibernate(); }

private:
    Plugins& registry_;
};

} // namespace

void HormMgr::setRegistry(Plugins* registry)
{
    // A null registry drops the adapter, so statusRoot and model return empty and prepare skips
    // the plug-ins.
    ownRegistry_ = registry == nullptr ? nullptr : std::make_unique<HostRegistry>(*registry);
    registry_ = ownRegistry_.get();
}

HormMgr& HormMgr::instance()
{
    // Function-local statics: the platform is constructed before the manager that refers to it and
    // destroyed after it.
    static Win32HormPlatform platform;
    static HormMgr manager(platform);
    return manager;
}

} // namespace host::power
