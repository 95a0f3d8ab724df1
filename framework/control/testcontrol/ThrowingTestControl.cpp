// A control whose constructor fails: CreateControl must give null, not let the exception out.

#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ControlLibrary.h"

#include <stdexcept>

namespace {

class ThrowingTestControl : public ControlImpl, public ControlBase {
public:
    explicit ThrowingTestControl(qiro::ResourceLibrary* resources) : ControlBase(resources)
    {
        throw std::runtime_error("construction fails");
    }
    void Initialise(int, int) override {}
    void Paint(HDC, const SIZE&) override {}
    bool SetParameter(std::int16_t, const qiro::ValueCell*) override { return false; }
};

} // namespace

QIRO_CONTROL_LIBRARY(ThrowingTestControl)
