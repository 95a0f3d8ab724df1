#pragma once

// The hibernate manager: in the host's hibernate mode it watches a few model values on the
// "2500ms" tick and broadcasts "QiroPrepareHibernate" / "QiroStartHibernate" when the application
// is ready for the next step; the main loop then calls prepare and startHibernate. After the
// wake the drives are mounted again and every plug-in resumes.
//
// Everything runs on the main thread: the tick, the attribute notifications (the services
// deliver there), prepare, startHibernate and powerEvent; so no member is shared between threads.

#include "HormDecision.h"
#include "HormPlatform.h"
#include "HostServices.h"

#include "events/Events.h"
#include "qiro/Model.h"

#include <memory>
#include <string>
#include <vector>

namespace messagelog {
class MessageLog;
}
namespace qiro {
class Plugins;
}

namespace host::power {

// The registry as the hibernate manager needs it.
class HormRegistry {
public:
    virtual qiro::Plugins& plugins() = 0;
    // prepareHibernate / resumeFromHibernate of every started plug-in, in name order.
    virtual void prepareHibernate(int phase) = 0;
    virtual void resumeFromHibernate() = 0;
    virtual ~HormRegistry() = default;
};

inline constexpr wchar_t prepareMessageName[] = L"QiroPrepareHibernate";
inline constexpr wchar_t startMessageName[] = L"QiroStartHibernate";
inline constexpr wchar_t updateMarkerPath[] = L"d:\\HormUpdateInProgress.exists";
inline constexpr unsigned resumeAutomatic = 18;

class HormMgr final : public qiro::AttributeEventSink, public events::EventSink, public HibernateService {
public:
    explicit HormMgr(HormPlatform& platform);
    ~HormMgr();
    HormMgr(const HormMgr&) = delete;
    HormMgr& operator=(const HormMgr&) = delete;

    // The program's one manager, on the Win32 platform.
    static HormMgr& instance();

    void setRegistry(HormRegistry* registry);

    // HibernateService
    void setRegistry(Plugins* registry) override;
    void setTimerAccuracy() override;
    void releaseTimerAccuracy() override;
    void attach() override;
    void detach() override;
    void powerEvent(std::uintptr_t event) override;
    void prepare(std::uintptr_t phase) override;
    void startHibernate() override;

    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context) override;
    void eventFired(void* parameter) override;

    void broadcastPrepare();
    bool broadcastStart();

    void setStatus(const std::wstring& text);
    void setHideShowname(bool hide);
    bool unmountVolume(const std::wstring& volume);
    bool mountDataDrive();
    bool mountSecondDrive();

    // For tests and the status display.
    int phase() const { return phase_; }
    bool prepared1() const { return prepared1_; }
    bool prepared2() const { return prepared2_; }
    bool startRequested() const { return startRequested_; }
    bool resumed() const { return resumed_; }
    int startTries() const { return startTries_; }

private:
    qiro::Item* statusRoot() const;
    std::wstring model() const;
    void setLong(const std::vector<std::string>& items, const std::string& attribute, long value);
    void logFailure(const std::wstring& text);
    void remountAfterFailure(bool secondDrive);

    HormPlatform& platform_;

    events::Event* tickEvent_ = nullptr;
    qiro::Attribute* firstSnapshotAppliedAttribute_ = nullptr;
    qiro::Attribute* coreStatusAttribute_ = nullptr;
    qiro::Attribute* hideShownameAttribute_ = nullptr;
    qiro::Attribute* autoBackupEnabledAttribute_ = nullptr;
    qiro::Attribute* isLoadingAttribute_ = nullptr;
    qiro::Attribute* currentShowAttribute_ = nullptr;
    qiro::Attribute* defaultShowAttribute_ = nullptr;
    messagelog::MessageLog* messageLog_ = nullptr;

    std::wstring defaultShowPath_;
    std::wstring currentShow_;
    int phase_ = 0;
    long firstSnapshotApplied_ = -1;
    long coreStatus_ = -1;
    long autoBackupEnabled_ = 0;
    long isLoading_ = 0;
    HormRegistry* registry_ = nullptr;
    std::unique_ptr<HormRegistry> ownRegistry_; // the adapter over the host's registry
    bool prepared1_ = false;
    bool prepared2_ = false;
    bool startRequested_ = false;
    bool resumed_ = false;
    int startTries_ = 0;
    unsigned long unmountError_ = 0; // of the last unmount that failed
};

} // namespace host::power
