/*
 * Draws the render tool's fuzz steps from one mt19937 seeded once, so the same seed and dictionary
 * give the same sequence. FreshControlSteps starts a control with a few calls and an Initialise at
 * the normal size; NextSet then adds sometimes a resize, one to four calls and a Draw. Each call
 * from NextCall is a SetValues of ints, doubles or strings, a SetValue to an accepted id and kind
 * pair (sometimes with a scene's value from the dictionary), or a SetValue to any id and kind. The
 * value makers mix edge tables, small ranges and raw random bits. resized_ links NextSize to
 * NextSet so an unusual size is followed by a return to normal.
 */
#include "Fuzz.h"

#include <climits>
#include <iterator>
#include <limits>
#include <type_traits>

namespace render {

namespace {

// Texts that controls split, format or draw with prefixes: "&", "\n" as the two characters and
// as a line break, "%" pieces, printf-like codes, non-Latin scripts, a surrogate pair, a lone
// surrogate and an embedded NUL.
const std::wstring kSpecialTexts[] = {L"",
                                      L"Field",
                                      L"Field Bright",
                                      L"&",
                                      L"&&",
                                      L"a&b",
                                      L"\\n",
                                      L"\n",
                                      L"a\nb\nc",
                                      L"A\\nB\\nC\\n",
                                      L"%",
                                      L"%%",
                                      L"a%b%c",
                                      L"key%value%other%",
                                      L"%d%s%n%x",
                                      L"100 %",
                                      L"\u00dcn\u00efc\u00f6d\u00e9",
                                      L"\u041f\u0440\u0438\u0432\u0435\u0442",
                                      L"\u65e5\u672c\u8a9e",
                                      L"\u0645\u0631\u062d\u0628\u0627",
                                      L"\U0001F3B5\u266B",
                                      std::wstring(1, static_cast<wchar_t>(0xD800)),
                                      std::wstring(L"x\0y", 3),
                                      L"\t\r\n",
                                      L"  ",
                                      L"-inf",
                                      L"nan",
                                      L"-1"};

// Kind indexes as ValueOfKind makes them: 0 is int and 7 unsigned int, 2 a wstring and 8 a
// CharsText.
bool IsIntegerKind(size_t kind) { return kind == 0 || kind == 7; }
bool IsStringKind(size_t kind) { return kind == 2 || kind == 8; }

// Whether a single value of this kind goes into a SetValues of that vector kind.
bool FitsVector(size_t kind, size_t vectorKind)
{
    // Any vector kind other than ints and doubles is taken as the string vector.
    if (vectorKind == kIntsKind) return IsIntegerKind(kind);
    if (vectorKind == kDoublesKind) return kind == 1;
    return IsStringKind(kind);
}

} // namespace

Fuzzer::Fuzzer(std::uint32_t seed, std::vector<IdKind> accepted, int width, int height, Dictionary dictionary)
    : random_(seed), accepted_(std::move(accepted)), dictionary_(std::move(dictionary)), normalWidth_(width),
      normalHeight_(height)
{
    // fitting_[v] holds the accepted ids for the vector kind kIntsKind + v; an id accepted both as
    // int and as unsigned appears once for each pair.
    for (size_t vector = 0; vector < 3; ++vector) {
        for (const auto& pair : accepted_) {
            if (FitsVector(pair.kind, kIntsKind + vector)) fitting_[vector].push_back(pair.id);
        }
    }
}

std::uint32_t Fuzzer::Below(std::uint32_t limit)
{
    // Uniform over 0 to limit - 1; every caller passes a limit above 0, and Pick is only handed
    // vectors checked to be non-empty.
    return std::uniform_int_distribution<std::uint32_t>(0, limit - 1)(random_);
}

int Fuzzer::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

template <class T>
const T& Fuzzer::Pick(const std::vector<T>& items)
{
    return items[Below(static_cast<std::uint32_t>(items.size()))];
}

std::int16_t Fuzzer::AnyId()
{
    // Mostly the probed range, sometimes any 16-bit id.
    if (Below(8) != 0) return static_cast<std::int16_t>(Between(kFirstProbedId, kLastProbedId));
    return static_cast<std::int16_t>(Between(SHRT_MIN, SHRT_MAX));
}

int Fuzzer::Integer()
{
    // The dictionary's draws come first so that a run without one draws exactly as before.
    if (!dictionary_.integers().empty() && Below(6) == 0) return Pick(dictionary_.integers());
    static const int edges[] = {0,   1,   -1,  2,   -2,      INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1,
                                255, 256, -90, -91, 1 << 30, 0x7FFF,  -32768,  65535,       65536};
    // Two in five from the edge table, one in five each from -3..20 and -10..300, and one in five
    // a raw 32-bit draw, which wraps into the full int range.
    switch (Below(5)) {
    case 0:
    case 1: return edges[Below(std::size(edges))];
    case 2: return Between(-3, 20); // flags, enumerations and small indexes
    case 3: return Between(-10, 300);
    default: return static_cast<int>(random_());
    }
}

double Fuzzer::Real()
{
    if (!dictionary_.reals().empty() && Below(6) == 0) return Pick(dictionary_.reals());
    static const double edges[] = {0.0,
                                   -0.0,
                                   1.0,
                                   -1.0,
                                   0.5,
                                   -90.0,
                                   -89.95,
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::epsilon(),
                                   1e300,
                                   -1e300,
                                   -1e-300,
                                   2147483647.5,
                                   2147483648.0,
                                   -2147483649.0,
                                   4294967296.0,
                                   1e10,
                                   20000.0};
    // Two in five from the edge table, two in five uniform in [-100, 100), one in five uniform in
    // [-1e6, 1e6).
    switch (Below(5)) {
    case 0:
    case 1: return edges[Below(std::size(edges))];
    case 2:
    case 3: return std::uniform_real_distribution<double>(-100.0, 100.0)(random_);
    default: return std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
    }
}

size_t Fuzzer::Length()
{
    // Twenty buckets: 3 give 0, 3 give 1, 5 give 2 to 7, 3 give 0 to 15, 3 give 0 to 63, 2 give
    // 100 to 499 and 1 gives 1000 to 3999, so lengths 0 and 1 alone come up 30% of the time.
    const std::uint32_t pick = Below(20);
    if (pick < 3) return 0;
    if (pick < 6) return 1;
    if (pick < 11) return 2 + Below(6);
    if (pick < 14) return Below(16);
    if (pick < 17) return Below(64);
    if (pick < 19) return 100 + Below(400);
    return 1000 + Below(3000); // a few thousand
}

std::wstring Fuzzer::ShortText()
{
    // One in four from the dictionary when it has texts; half of the rest from the special texts;
    // the remainder random, 0 to 16 characters long.
    if (!dictionary_.texts().empty() && Below(4) == 0) return Pick(dictionary_.texts());
    if (Below(2) == 0) return kSpecialTexts[Below(std::size(kSpecialTexts))];
    std::wstring text(Below(17), L' ');
    // Each character is, one time in three, any UTF-16 unit from 1 to 0xFFFE (surrogates included,
    // NUL never), and otherwise printable ASCII from 32 to 126.
    for (auto& c : text) c = static_cast<wchar_t>(Below(3) == 0 ? 1 + Below(0xFFFE) : 32 + Below(95));
    return text;
}

std::wstring Fuzzer::LongText()
{
    std::wstring text;
    // Whole short texts are appended until the length reaches 1000 to 18999, so the result can run
    // past it by up to one short text.
    const size_t length = 1000 + Below(19000);
    while (text.size() < length) text += ShortText();
    return text;
}

// One text in ten is long.
std::wstring Fuzzer::Text() { return Below(10) == 0 ? LongText() : ShortText(); }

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
        // Long vectors of short texts, short ones sometimes with a very long text.
        std::vector<std::wstring> values(Length());
        for (auto& v : values) v = values.size() > 64 ? ShortText() : Text();
        return values;
    }
    case 6: {
        std::list<std::wstring> values;
        const size_t length = Length();
        // The same size rule as the vector case: past 64 items only short texts, so a list of
        // thousands never holds thousands of long texts.
        for (size_t i = 0; i < length; ++i) values.push_back(length > 64 ? ShortText() : Text());
        return values;
    }
    // Through the wrap of the cast, Integer's -1 becomes 4294967295 and INT_MIN becomes
    // 2147483648.
    case 7: return static_cast<unsigned int>(Integer());
    // Kind 8, and any index above it, ends here.
    default: return CharsText{Text()};
    }
}

Value Fuzzer::KnownValue(const std::vector<Value>& known)
{
    Value value = Pick(known);
    // Half the picked values are returned as the scene gave them; an int, double or text is
    // returned unchanged either way, since only lists are altered below.
    if (Below(2) != 0) return value;
    // One item of a list replaced by a fresh one (or one added to an empty list): the scene's
    // other items keep the branch open while the new one probes it.
    std::visit(
        [&](auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<double>> ||
                          std::is_same_v<T, std::vector<std::wstring>> || std::is_same_v<T, std::list<std::wstring>>) {
                typename T::value_type fresh{};
                if constexpr (std::is_same_v<typename T::value_type, int>) {
                    fresh = Integer();
                } else if constexpr (std::is_same_v<typename T::value_type, double>) {
                    fresh = Real();
                } else {
                    fresh = Text();
                }
                if (v.empty()) {
                    v.push_back(std::move(fresh));
                } else {
                    *std::next(v.begin(), Below(static_cast<std::uint32_t>(v.size()))) = std::move(fresh);
                }
            }
        },
        value);
    return value;
}

SetStep Fuzzer::AcceptedCall()
{
    // accepted_ must not be empty here; NextCall checks that before calling.
    const IdKind& pair = accepted_[Below(static_cast<std::uint32_t>(accepted_.size()))];
    if (!dictionary_.empty()) {
        const std::vector<Value>& known = dictionary_.ValuesOf(pair.id, pair.kind);
        // A pair the scenes gave values gets one of them a third of the time.
        if (!known.empty() && Below(3) == 0) return SetStep{pair.id, KnownValue(known)};
    }
    return SetStep{pair.id, ValueOfKind(pair.kind)};
}

SetStep Fuzzer::RefusedCall()
{
    // Mostly refused: an accepted pair drawn here by chance is fine.
    return SetStep{AnyId(), ValueOfKind(Below(kKindCount))};
}

std::vector<std::uint16_t> Fuzzer::IdsFor(size_t vectorKind, size_t count)
{
    const std::vector<std::int16_t>& fitting = fitting_[vectorKind - kIntsKind];
    std::vector<std::uint16_t> ids(count);
    for (auto& id : ids) {
        // 85% of ids come from the fitting accepted ones when there are any; the rest, and all of
        // them when none fit, from AnyId.
        const bool accepted = !fitting.empty() && Below(100) < 85;
        id =
            static_cast<std::uint16_t>(accepted ? fitting[Below(static_cast<std::uint32_t>(fitting.size()))] : AnyId());
    }
    return ids;
}

SetValuesStep Fuzzer::ManyCall()
{
    // One of the three vector kinds in the order ints, doubles, strings; the strings take the else
    // branch below.
    const size_t kind = kIntsKind + Below(3);
    SetValuesStep step;
    // 0 to 12 ids, so a SetValues with no ids at all can come up.
    step.ids = IdsFor(kind, Below(13));
    // Usually one value per id, sometimes fewer or more.
    const size_t count = Below(3) == 0 ? Below(15) : step.ids.size();
    if (kind == kIntsKind) {
        std::vector<int> values(count);
        for (auto& v : values) v = Integer();
        step.values = std::move(values);
    } else if (kind == kDoublesKind) {
        std::vector<double> values(count);
        for (auto& v : values) v = Real();
        step.values = std::move(values);
    } else {
        std::vector<std::wstring> values(count);
        for (auto& v : values) v = Text();
        step.values = std::move(values);
    }
    return step;
}

Step Fuzzer::NextCall()
{
    // One call in six is a SetValues; of the rest 85% go to accepted pairs when any exist, about
    // 71% of all calls.
    if (Below(6) == 0) return ManyCall();
    if (!accepted_.empty() && Below(100) < 85) return AcceptedCall();
    return RefusedCall();
}

InitialiseStep Fuzzer::NextSize()
{
    InitialiseStep step;
    // Each unusual size sets resized_, which makes NextSet call NextSize again on its next set,
    // landing here.
    if (resized_) {
        // Back to the normal size after one set at another, so large sizes stay rare draws.
        resized_ = false;
        step.width = normalWidth_;
        step.height = normalHeight_;
        return step;
    }
    resized_ = true;
    // Five equally likely shapes: 0 x 0, up to 16 x 16, up to 1000 x 1000, exactly 4000 x 3000, or
    // 1000 to 4000 by 1000 to 3000.
    switch (Below(5)) {
    case 0:
        step.width = 0;
        step.height = 0;
        break;
    case 1:
        step.width = Between(0, 16);
        step.height = Between(0, 16);
        break;
    case 2:
        step.width = Between(0, 1000);
        step.height = Between(0, 1000);
        break;
    case 3:
        step.width = 4000;
        step.height = 3000;
        break;
    default:
        step.width = Between(1000, 4000);
        step.height = Between(1000, 3000);
        break;
    }
    return step;
}

std::vector<Step> Fuzzer::FreshControlSteps()
{
    // A fresh control starts at the normal size, so a return left pending by the previous control
    // is dropped.
    resized_ = false;
    std::vector<Step> steps;
    // Zero to five calls come before the Initialise.
    for (std::uint32_t n = Below(6); n > 0; --n) steps.push_back(NextCall());
    steps.emplace_back(InitialiseStep{normalWidth_, normalHeight_});
    return steps;
}

std::vector<Step> Fuzzer::NextSet()
{
    std::vector<Step> steps;
    // A resize comes one set in 80, or whenever the last set left an unusual size to undo.
    if (resized_ || Below(80) == 0) steps.emplace_back(NextSize());
    for (std::uint32_t n = 1 + Below(4); n > 0; --n) steps.push_back(NextCall());
    // One draw in four asks for timings.
    steps.emplace_back(DrawStep{Below(4) == 0});
    return steps;
}

} // namespace render
