/*
 * Stands in for the message log plug-in while a plug-in starts. All state sits behind one mutex.
 * serve sets the plug-in every call goes on to, and beginStart and endStart bracket one start. log
 * records each entry while keeping is on, then passes it on. Every other plug-in call goes to the
 * current target or, with none, gives an empty or default value.
 */
#include "StartWitness.h"

#include "qiro/PluginRecords.h"

namespace host {

void StartWitness::serve(qiro::Plugin* messageLog)
{
    std::lock_guard lock(mutex_);
    messageLog_ = messageLog;
}

void StartWitness::beginStart()
{
    std::lock_guard lock(mutex_);
    keeping_ = true;
    // Clearing here drops anything left from an earlier start that never reached endStart.
    told_ = Told{};
}

StartWitness::Told StartWitness::endStart()
{
    std::lock_guard lock(mutex_);
    keeping_ = false;
    // The kept entries are moved out and the field is reset, so the next start begins empty.
    Told told = std::move(told_);
    told_ = Told{};
    return told;
}

qiro::Plugin* StartWitness::target() const
{
    std::lock_guard lock(mutex_);
    return messageLog_;
}

void StartWitness::log(const long& level, const std::wstring& source, const std::wstring& text)
{
    {
        std::lock_guard lock(mutex_);
        if (keeping_) {
            // With keptEntries at 4, a start that writes six entries keeps the first four and
            // counts more as 2.
            if (told_.entries.size() < keptEntries) {
                told_.entries.push_back(text);
            } else {
                ++told_.more;
            }
        }
    }
    // The lock is released before the entry is passed on, so the message log runs without mutex_
    // held.
    qiro::Plugin* messageLog = target();
    if (messageLog == nullptr) return;
    // The service behind the plug-in, reached as every plug-in reaches it.
    if (messagelog::MessageLog* service = static_cast<qiro::ServicePlugin<messagelog::MessageLog>*>(messageLog)->getService())
        service->log(level, source, text);
}

qiro::PluginInfo StartWitness::getInfo()
{
    qiro::Plugin* messageLog = target();
    return messageLog != nullptr ? messageLog->getInfo() : qiro::PluginInfo();
}

std::wstring StartWitness::getName()
{
    qiro::Plugin* messageLog = target();
    // With no target, the name still reads "MessageLog", the name the registry knows it by.
    return messageLog != nullptr ? messageLog->getName() : std::wstring(L"MessageLog");
}

qiro::PluginVersion StartWitness::getVersion()
{
    qiro::Plugin* messageLog = target();
    return messageLog != nullptr ? messageLog->getVersion() : qiro::PluginVersion();
}

void StartWitness::findAttributes(qiro::Search* search) const
{
    if (const qiro::Plugin* messageLog = target()) messageLog->findAttributes(search);
}

void StartWitness::findAttributes(qiro::Search* search)
{
    if (qiro::Plugin* messageLog = target()) messageLog->findAttributes(search);
}

const qiro::Item* StartWitness::getRootItem() const
{
    const qiro::Plugin* messageLog = target();
    return messageLog != nullptr ? messageLog->getRootItem() : nullptr;
}

qiro::Item* StartWitness::getRootItem()
{
    qiro::Plugin* messageLog = target();
    return messageLog != nullptr ? messageLog->getRootItem() : nullptr;
}

void StartWitness::selfTest(qiro::SelfTest* output, qiro::Plugins* plugins)
{
    if (qiro::Plugin* messageLog = target()) messageLog->selfTest(output, plugins);
}

void StartWitness::resumeFromHibernate()
{
    if (qiro::Plugin* messageLog = target()) messageLog->resumeFromHibernate();
}

void StartWitness::prepareHibernate(int phase)
{
    if (qiro::Plugin* messageLog = target()) messageLog->prepareHibernate(phase);
}

std::wstring startFailureReason(const StartWitness::Told& told)
{
    // Example: an entry "bad", a line break and "value", then an entry "x", with more at 2, give
    // ": bad value; x (and 2 more in the message log)".
    if (told.entries.empty()) return std::wstring();
    std::wstring reason = L":";
    for (std::size_t i = 0; i < told.entries.size(); ++i) {
        reason += i == 0 ? L" " : L"; ";
        // One start-up line per plug-in: line breaks and tabs inside an entry become blanks.
        for (wchar_t c : told.entries[i]) reason.push_back(c == L'\r' || c == L'\n' || c == L'\t' ? L' ' : c);
    }
    if (told.more > 0) reason += L" (and " + std::to_wstring(told.more) + L" more in the message log)";
    return reason;
}

} // namespace host
