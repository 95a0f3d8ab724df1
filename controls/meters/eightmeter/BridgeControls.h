/*
 * Two thin controls that differ only in the variant they pass to EightMeterBridge, along with the
 * resource library, so all drawing and parameter handling is shared.
 */
#pragma once

// The two eight-meter bridges: one design, two variants.

#include "BridgeVariant.h"
#include "EightMeterBridge.h"

class Qiro8MeterControl : public EightMeterBridge {
public:
    explicit Qiro8MeterControl(qiro::ResourceLibrary* resources)
        : EightMeterBridge(resources, qiro::meters::bridge::EightMeterVariant())
    {
    }
};

class QiroMixMeterControlKyx000 : public EightMeterBridge {
public:
    explicit QiroMixMeterControlKyx000(qiro::ResourceLibrary* resources)
        : EightMeterBridge(resources, qiro::meters::bridge::MixMeterVariant())
    {
    }
};
