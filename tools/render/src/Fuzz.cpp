#include "Fuzz.h"

#include <climits>
#include <limits>

namespace render {

std::uint32_t Fuzzer::Below(std::uint32_t limit) { return std::uniform_int_distribution<std::uint32_t>(0, limit - 1)(random_); }

std::int16_t Fuzzer::Id()
{
    // Mostly the small ids controls use (known and unknown), sometimes any 16-bit id.
    if (Below(4) != 0) return static_cast<std::int16_t>(static_cast<int>(Below(80)) - 10);
    return static_cast<std::int16_t>(Below(65536) - 32768);
}

int Fuzzer::Integer()
{
    static const int extremes[] = {0, 1, -1, 2, INT_MIN, INT_MAX, INT_MIN + 1, 255, 256, -90, 1 << 30, 0x7FFF, -32768};
    if (Below(2) == 0) return extremes[Below(std::size(extremes))];
    return static_cast<int>(random_());
}

double Fuzzer::Real()
{
    static const double extremes[] = {0.0,
                                      -0.0,
                                      1.0,
                                      -1.0,
                                      0.5,
                                      -90.0,
                                      std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::max(),
                                      -std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::epsilon(),
                                      1e300,
                                      -1e-300};
    if (Below(2) == 0) return extremes[Below(std::size(extremes))];
    return std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
}

size_t Fuzzer::Length()
{
    switch (Below(6)) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2 + Below(6);
    case 3: return Below(64);
    case 4: return 100 + Below(400);
    default: return Below(16);
    }
}

std::wstring Fuzzer::Text()
{
    static const std::wstring specials[] = {L"", L"Field", L"Field Bright", L"\\n", L"%", L"a\\nb\\nc", L"-inf",
                                            std::wstring(1, L'\0') + L"x", L"\u00e9\u20ac\uFFFF"};
    if (Below(3) == 0) return specials[Below(std::size(specials))];
    std::wstring text(Length(), L' ');
    for (auto& c : text) c = static_cast<wchar_t>(Below(3) == 0 ? 1 + Below(0xFFFE) : 32 + Below(95));
    return text;
}

Value Fuzzer::AnyValue() { return ValueOfKind(Below(std::variant_size_v<Value>)); }

Value Fuzzer::ValueOfKind(size_t kind)
{
    switch (kind) {
    case 0: return Integer();
    case 1: return Real();
    case 2: return Text();
    case 3: {
        std::vector<int> values(Length());
        for (auto& v : values) v = Integer();
        return values;
    }
    case 4: {
        std::vector<double> values(Length());
        for (auto& v : values) v = Real();
        return values;
    }
    case 5: {
        std::vector<std::wstring> values(Length());
        for (auto& v : values) v = Text();
        return values;
    }
    case 6: {
        std::list<std::wstring> values;
        for (size_t i = Length(); i > 0; --i) values.push_back(Text());
        return values;
    }
    default: return static_cast<unsigned int>(random_());
    }
}

FuzzCall Fuzzer::NextCall()
{
    FuzzCall call;
    if (!accepted_.empty() && Below(2) == 0) {
        const auto& [id, kind] = accepted_[Below(static_cast<std::uint32_t>(accepted_.size()))];
        call.single = SetStep{id, ValueOfKind(kind)};
        return call;
    }
    if (Below(5) != 0) {
        call.single = SetStep{Id(), AnyValue()};
        return call;
    }
    call.many = true;
    const size_t ids = Length() % 12;
    for (size_t i = 0; i < ids; ++i) call.ids.push_back(static_cast<std::uint16_t>(Id()));
    // Usually one value per id, sometimes fewer or more.
    const size_t count = Below(3) == 0 ? Length() % 14 : ids;
    switch (Below(3)) {
    case 0: {
        std::vector<int> values(count);
        for (auto& v : values) v = Integer();
        call.values = values;
        break;
    }
    case 1: {
        std::vector<double> values(count);
        for (auto& v : values) v = Real();
        call.values = values;
        break;
    }
    default: {
        std::vector<std::wstring> values(count);
        for (auto& v : values) v = Text();
        call.values = values;
        break;
    }
    }
    return call;
}

void Fuzzer::Accepted(const FuzzCall& call)
{
    if (call.many) return;
    const std::pair<std::int16_t, size_t> known{call.single.id, call.single.value.index()};
    for (const auto& entry : accepted_) {
        if (entry == known) return;
    }
    accepted_.push_back(known);
}

std::vector<FuzzCall> Fuzzer::NextSet()
{
    std::vector<FuzzCall> calls(1 + Below(4));
    for (auto& call : calls) call = NextCall();
    return calls;
}

} // namespace render
