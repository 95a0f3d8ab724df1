/*
 * The only real answer is getService, which returns the pointer given at construction. start
 * always succeeds, getName gives the name passed in, and each other call returns an empty value,
 * null or nothing.
 */
#pragma once

// A started plug-in for tests that only serves an object of the test through the service slot.

#include "qiro/Plugin.h"

#include <string>
#include <utility>

namespace qiro_test {

template <class Service>
class ServingPlugin : public qiro::ServicePlugin<Service> {
public:
    ServingPlugin(std::wstring name, Service* service) : name_(std::move(name)), service_(service) {}
    virtual ~ServingPlugin() = default;

    qiro::PluginInfo getInfo() override { return {}; }
    bool start(qiro::Plugins*) override { return true; }
    void stop() override {}
    void release() override {}
    std::wstring getName() override { return name_; }
    qiro::PluginVersion getVersion() override { return {}; }
    void findAttributes(qiro::Search*) const override {}
    void findAttributes(qiro::Search*) override {}
    const qiro::Item* getRootItem() const override { return nullptr; }
    qiro::Item* getRootItem() override { return nullptr; }
    void selfTest(qiro::SelfTest*, qiro::Plugins*) override {}
    void resumeFromHibernate() override {}
    void prepareHibernate(int) override {}
    Service* getService() override { return service_; }

private:
    std::wstring name_;
    // release and the destructor leave the service alone, so it must outlive every use through
    // getService.
    Service* service_;
};

} // namespace qiro_test
