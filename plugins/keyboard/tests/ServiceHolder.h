#pragma once

// A started plug-in that only serves an object of the test through the service slot.

#include "qiro/Plugin.h"
#include "qiro_test/ServingPlugin.h"

#include <string>

namespace keyboard_test {

template <class Service>
using ServiceHolder = qiro_test::ServingPlugin<Service>;

} // namespace keyboard_test
