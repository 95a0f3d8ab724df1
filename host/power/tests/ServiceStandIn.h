#pragma once

// A started plug-in for tests that serves an object of the test's own as its service.

#include "qiro/Plugin.h"
#include "qiro_test/ServingPlugin.h"

#include <string>

namespace host_test {

template <class Service>
using ServiceStandIn = qiro_test::ServingPlugin<Service>;

} // namespace host_test
