#pragma once

// The frequency cell of a dynamic-EQ band, with a function-group label.

#include "FrequencyCellControl.h"

class QiroQuellFrequencyControl final : public FrequencyCellControl {
public:
    explicit QiroQuellFrequencyControl(qiro::ResourceLibrary* resources)
        : FrequencyCellControl(resources, qiro::cells::FrequencyCellKind::Quell)
    {
    }
};
