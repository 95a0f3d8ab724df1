#pragma once

// An equaliser or filter frequency cell.

#include "FrequencyCellControl.h"

class QiroFrequencyControl final : public FrequencyCellControl {
public:
    explicit QiroFrequencyControl(qiro::ResourceLibrary* resources)
        : FrequencyCellControl(resources, qiro::cells::FrequencyCellKind::Plain)
    {
    }
};
