/*
 * Lays out the channel scope set-up screen as a list of pieces, each an image name, position,
 * text, text box, colour and font, which the caller draws in order. LayOutScopeScreen first asks
 * LayerRowsOf how many layer rows to show and where they start. BayTypeOf then picks which helpers
 * append the layer names, the channel or control-bay grid, the bus row and the ALL and NONE keys,
 * and AddBayRow always ends the list. Coordinates are computed in long long and narrowed with
 * ClampToIntRange.
 */
#include "ChannelScopeScreen.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ConsoleModel.h"
#include "qiro/drawing/ListRead.h"

#include <algorithm>

namespace qiro::channelscope {

using qiro::drawing::Box;
using qiro::drawing::ClampToIntRange;
using qiro::drawing::ConsoleModel;
using qiro::drawing::IsConsoleModel;
using qiro::drawing::ItemOrDefault;

namespace {

// Image names: the three layer backgrounds are chosen by the largest layer count, and the rest by
// button shape and state.
constexpr const wchar_t* kLayers2 = L"SCREEN CHANNEL SCOPE Setup 2 Layers BG";
constexpr const wchar_t* kLayers3 = L"SCREEN CHANNEL SCOPE Setup 3 Layers BG";
constexpr const wchar_t* kLayers4 = L"SCREEN CHANNEL SCOPE Setup 4 Layers BG";
constexpr const wchar_t* kGreyOn = L"SCREEN CHANNEL SCOPE Setup Grey Button ON";
constexpr const wchar_t* kGreyOff = L"SCREEN CHANNEL SCOPE Setup Grey Button OFF";
constexpr const wchar_t* kGreenOn = L"SCREEN CHANNEL SCOPE Setup Green Button ON";
constexpr const wchar_t* kLabelGreyOff = L"SCREEN CHANNEL SCOPE Setup Label Grey Button OFF";
constexpr const wchar_t* kLabelGreenOn = L"SCREEN CHANNEL SCOPE Setup Label Green Button ON";
constexpr const wchar_t* kBlueOff = L"SCREEN CHANNEL SCOPE Setup Blue Button OFF";
constexpr const wchar_t* kPurpleOff = L"SCREEN CHANNEL SCOPE Setup Purple Button OFF";
constexpr const wchar_t* kWideGreyOff = L"SCREEN CHANNEL SCOPE Setup Wide Grey Button OFF";
constexpr const wchar_t* kWideGreyOn = L"SCREEN CHANNEL SCOPE Setup Wide Grey Button ON";
constexpr const wchar_t* kTallGreyOff = L"SCREEN CHANNEL SCOPE Setup Tall Grey Button OFF";
constexpr const wchar_t* kTallGreyOn = L"SCREEN CHANNEL SCOPE Setup Tall Grey Button ON";
constexpr const wchar_t* kWideLabelGreyOff = L"SCREEN CHANNEL SCOPE Setup Wide Grey Label Button OFF";
constexpr const wchar_t* kWideLabelGreenOn = L"SCREEN CHANNEL SCOPE Setup Wide Green Label Button ON";

// Each button covers 50 x 50 px, the same step the layout uses between rows and columns.
constexpr int kButton = 50;
// Buttons per row in the channel, bus and control-bay grids.
constexpr int kPerRow = 8;

// Any non-zero flag counts as selected, not only 1.
bool Selected(const std::vector<int>& flags, long long index) { return ItemOrDefault(flags, index) != 0; }

// Both corners are clamped separately, so a box near the int limit can come out smaller than 50
// px.
ScreenPiece Button(const wchar_t* image, long long x, long long y, std::wstring text, TextColour colour)
{
    const int left = ClampToIntRange(x);
    const int top = ClampToIntRange(y);
    return ScreenPiece{image, left, top, std::move(text),
                       Box{left, top, ClampToIntRange(x + kButton), ClampToIntRange(y + kButton)}, colour, TextFont::Button};
}

void AddLayerBackground(std::vector<ScreenPiece>& pieces, const LayerRows& layers)
{
    // A largest count other than 2, 3 or 4, such as 0 or 5, adds no background.
    const wchar_t* image = layers.max == 2 ? kLayers2 : layers.max == 3 ? kLayers3 : layers.max == 4 ? kLayers4 : nullptr;
    if (image != nullptr) pieces.push_back(ScreenPiece{image, 400, layers.top, L"", Box{}, kKeep, TextFont::Title});
}

void AddLayerNames(std::vector<ScreenPiece>& pieces, const ScopeScreenParameters& p, const LayerRows& layers,
                   bool virtualBay)
{
    AddLayerBackground(pieces, layers);
    // A virtual bay keeps the background but shows no layer names.
    if (virtualBay) return;
    // The names stop at whichever runs out first, the rows or layerNames.
    const long long names = std::min<long long>(layers.rows, static_cast<long long>(p.layerNames.size()));
    for (long long i = 0; i < names; ++i) {
        // Each row sits 50 px below the one before, starting at layers.top.
        const long long top = layers.top + 50 * i;
        pieces.push_back(ScreenPiece{nullptr, 400, ClampToIntRange(top), p.layerNames[static_cast<std::size_t>(i)],
                                     Box{400, ClampToIntRange(top), 450, ClampToIntRange(top + 50)}, kWhite, TextFont::Title});
    }
}

void AddChannelGrid(std::vector<ScreenPiece>& pieces, const ScopeScreenParameters& p, const LayerRows& layers)
{
    const long long channels = static_cast<long long>(p.channelKinds.size());
    long long c = 0;
    // Channel c goes to row c / 8 and column c % 8. The loop stops when the rows or the channel
    // kinds run out, so extra kinds draw nothing.
    for (long long r = 0; r < layers.rows && c < channels; ++r) {
        const long long y = layers.top + 50LL * r;
        for (int k = 0; k < kPerRow && c < channels; ++k, ++c) {
            const int kind = p.channelKinds[static_cast<std::size_t>(c)];
            const bool selected = Selected(p.channelSelected, c);
            const wchar_t* image = nullptr;
            bool lit = selected;
            if (kind == 1) {
                image = selected ? kGreyOn : kGreyOff;
            } else if (kind == 2) {
                // A wide button also lights when its right neighbour's flag is set.
                lit = selected || Selected(p.channelSelected, c + 1);
                image = lit ? kWideGreyOn : kWideGreyOff;
            } else if (kind == 3) {
                // A tall button also lights for the flag 8 further on, the same column one row
                // down: with channel 3 tall, flag 11 lights it.
                lit = selected || Selected(p.channelSelected, c + 8);
                image = lit ? kTallGreyOn : kTallGreyOff;
            }
            // A kind other than 1, 2 or 3 gets no image but still shows its name. The text is
            // black on a lit button and white otherwise.
            pieces.push_back(Button(image, 50LL * k, y, ItemOrDefault(p.channelNames, c), lit ? kBlack : kWhite));
        }
    }
}

void AddAllNone(std::vector<ScreenPiece>& pieces, int y)
{
    pieces.push_back(Button(kGreyOff, 500, y, L"ALL", kWhite));
    pieces.push_back(Button(kGreyOff, 550, y, L"NONE", kWhite));
}

void AddBusRow(std::vector<ScreenPiece>& pieces, const ScopeScreenParameters& p)
{
    // At most 8 buses, and no more than busColourKinds or busNames hold; busKinds and busSelected
    // may be shorter.
    const long long buses =
        std::min<long long>({kPerRow, static_cast<long long>(p.busColourKinds.size()), static_cast<long long>(p.busNames.size())});
    for (long long b = 0; b < buses; ++b) {
        const int kind = ItemOrDefault(p.busKinds, b);
        const bool selected = Selected(p.busSelected, b);
        const wchar_t* image = nullptr;
        bool lit = selected;
        if (kind == 1 || kind == 3) {
            image = selected ? kLabelGreenOn : kLabelGreyOff;
        } else if (kind == 2) {
            lit = selected || Selected(p.busSelected, b + 1);
            image = lit ? kWideLabelGreenOn : kWideLabelGreyOff;
        }
        TextColour colour = kKeep;
        switch (p.busColourKinds[static_cast<std::size_t>(b)]) {
        // Colour kind 0 switches to kLitBusText when the button is lit, while kinds 1 and 2 keep
        // their kind colour either way.
        case 0: colour = Fixed(lit ? kLitBusText : kKindColours[0]); break;
        case 1: colour = Fixed(kKindColours[1]); break;
        case 2: colour = Fixed(kKindColours[2]); break;
        default: break; // another kind keeps the colour set before
        }
        // Buses sit in one row at y 250, 50 px apart.
        pieces.push_back(Button(image, 50 * b, 250, p.busNames[static_cast<std::size_t>(b)], colour));
    }
}

void AddLowerPair(std::vector<ScreenPiece>& pieces)
{
    AddAllNone(pieces, 250);
    // The ALL BUSSES caption fills the 100 px to the left of the ALL key.
    pieces.push_back(ScreenPiece{nullptr, 400, 250, L"ALL BUSSES", Box{400, 250, 500, 300}, kKeep, TextFont::Title});
}

void AddControlBayGrid(std::vector<ScreenPiece>& pieces, const ScopeScreenParameters& p, const LayerRows& layers)
{
    // At most 16 strips in two rows of 8, and the rows always start at layers.top whatever the row
    // count is.
    const long long strips = std::min<long long>(2 * kPerRow, static_cast<long long>(p.controlBayNames.size()));
    for (long long s = 0; s < strips; ++s) {
        const long long row = s / kPerRow;
        // Control-bay strips read their selection from the channel flags, by strip index.
        const bool selected = Selected(p.channelSelected, s);
        // Unselected strips are blue in row 0 and purple in row 1.
        const wchar_t* image = selected ? kGreenOn : (row == 0 ? kBlueOff : kPurpleOff);
        pieces.push_back(Button(image, 50 * (s % kPerRow), layers.top + 50LL * row,
                                p.controlBayNames[static_cast<std::size_t>(s)], selected ? kBlack : kWhite));
    }
}

void AddLrc(std::vector<ScreenPiece>& pieces, const ScopeScreenParameters& p)
{
    // LRC takes bus flag 0, the same flag as the first bus button.
    const bool selected = Selected(p.busSelected, 0);
    pieces.push_back(Button(selected ? kLabelGreenOn : kLabelGreyOff, 350, 250, L"LRC",
                            Fixed(selected ? kLitBusText : kKindColours[0])));
}

void AddBayRow(std::vector<ScreenPiece>& pieces, const ScopeScreenParameters& p, int width)
{
    // Bays are numbered from 1, and selectedBay uses the same numbering. With width 700, bays 1 to
    // 3 sit at x 550, 600 and 650, and bay 4 at x 700 stops the row.
    for (long long i = 1; i <= p.bays; ++i) {
        const long long x = 550 + 50 * (i - 1);
        if (x >= width) break; // nothing past the control's right edge
        const bool selected = i == p.selectedBay;
        pieces.push_back(Button(selected ? kGreyOn : kGreyOff, x, 100, BayText(p.model, i, p.bays),
                                selected ? kBlack : kWhite));
    }
}

} // namespace

// Both channel button kind ids write channelKinds, so whichever is set last wins. An unknown id
// returns false.
bool SetScopeScreenParameter(ScopeScreenParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case ScopeScreenId::SelectedBay: return cell.read(p.selectedBay);
    case ScopeScreenId::ChannelButtonNames: return cell.read(p.channelNames);
    case ScopeScreenId::BusButtonNames: return cell.read(p.busNames);
    case ScopeScreenId::ChannelButtonKinds4:
    case ScopeScreenId::ChannelButtonKinds8: return cell.read(p.channelKinds);
    case ScopeScreenId::BusButtonKinds: return cell.read(p.busKinds);
    case ScopeScreenId::NumberOfBays: return cell.read(p.bays);
    case ScopeScreenId::LayerNames: return cell.read(p.layerNames);
    case ScopeScreenId::BayType: return cell.read(p.bayType);
    case ScopeScreenId::ChannelSelectedFlags: return cell.read(p.channelSelected);
    case ScopeScreenId::BusSelectedFlags: return cell.read(p.busSelected);
    case ScopeScreenId::ControlBayStripNames: return cell.read(p.controlBayNames);
    case ScopeScreenId::BusColourKinds: return cell.read(p.busColourKinds);
    case ScopeScreenId::ShowLastLayer: return cell.read(p.showLastLayer);
    case ScopeScreenId::ConsoleModel: return cell.read(p.model);
    case ScopeScreenId::LayersPerBay: return cell.read(p.layersPerBay);
    default: return false;
    }
}

// For Ky4h, Ky5k and Ky7k the rows come from layersPerBay: with {2, 3, 4} on Ky5k, max is 4, bay 2
// shows 3 rows and bay 3 shows the largest count, 4. Other models take both counts from
// layerNames.
LayerRows LayerRowsOf(const ScopeScreenParameters& p)
{
    LayerRows layers;
    const long long bay = p.selectedBay;
    if (IsConsoleModel(p.model, {ConsoleModel::Ky4h, ConsoleModel::Ky5k, ConsoleModel::Ky7k})) {
        layers.max = p.layersPerBay.empty() ? 0 : *std::max_element(p.layersPerBay.begin(), p.layersPerBay.end());
        const long long maxBay = IsConsoleModel(p.model, {ConsoleModel::Ky7k}) ? 4 : 3;
        if (bay == maxBay) {
            layers.rows = layers.max;
        } else if (bay >= 1 && bay <= 5) {
            layers.rows = ItemOrDefault(p.layersPerBay, bay - 1);
        }
    } else {
        layers.max = layers.rows = static_cast<long long>(p.layerNames.size());
    }
    if (p.showLastLayer == 0 &&
        IsConsoleModel(p.model, {ConsoleModel::Ky2, ConsoleModel::Ky2h, ConsoleModel::Ky4, ConsoleModel::Ky6,
                                 ConsoleModel::Ky6h})) {
        // These models drop the last layer row unless showLastLayer is non-zero.
        layers.rows -= 1;
    }
    // Dropping a row from 0 would give -1, so rows is held at 0 or above.
    layers.rows = std::max<long long>(layers.rows, 0);
    // The rows end at y 250: a largest count of 3 gives top 100, so the rows sit at 100, 150 and
    // 200.
    layers.top = ClampToIntRange(250 - 50 * layers.max);
    return layers;
}

BayType BayTypeOf(const std::wstring& bayType)
{
    if (bayType == L"Faderbay") return BayType::Faderbay;
    if (bayType == L"Controlbay") return BayType::Controlbay;
    if (bayType == L"BussesBay") return BayType::BussesBay;
    // The exact names are checked first; any other name containing " Virtual Bay" is a virtual
    // bay.
    if (bayType.find(L" Virtual Bay") != std::wstring::npos) return BayType::VirtualBay;
    return BayType::Other;
}

std::wstring BayText(const std::wstring& model, long long bay, long long bays)
{
    const std::wstring numbered = L"BAY " + std::to_wstring(bay);
    if (IsConsoleModel(model, {ConsoleModel::Ky2, ConsoleModel::Ky2h, ConsoleModel::Ky6, ConsoleModel::Ky6h,
                               ConsoleModel::Ky3k, ConsoleModel::Ky7k})) {
        return numbered;
    }
    // Ky2k, Ky4, Ky4h and Ky5k name their last bay V BAY: with 4 bays, bay 4 reads V BAY and bay 3
    // reads BAY 3.
    if (IsConsoleModel(model, {ConsoleModel::Ky2k, ConsoleModel::Ky4, ConsoleModel::Ky4h, ConsoleModel::Ky5k})) {
        return bay == bays ? L"V BAY" : numbered;
    }
    // Any other model leaves the bay buttons unlabelled.
    return L"";
}

std::vector<ScreenPiece> LayOutScopeScreen(const ScopeScreenParameters& p, int width)
{
    std::vector<ScreenPiece> pieces;
    const LayerRows layers = LayerRowsOf(p);
    switch (BayTypeOf(p.bayType)) {
    case BayType::Faderbay:
    case BayType::VirtualBay:
        // With no layer rows, the names, the grid and the upper ALL and NONE keys are left out,
        // but the bus row still shows.
        if (layers.rows != 0) {
            AddLayerNames(pieces, p, layers, BayTypeOf(p.bayType) == BayType::VirtualBay);
            AddChannelGrid(pieces, p, layers);
            AddAllNone(pieces, 200);
        }
        AddBusRow(pieces, p);
        AddLowerPair(pieces);
        break;
    case BayType::Controlbay:
        // A control bay draws the layer background but no layer names.
        AddLayerBackground(pieces, layers);
        AddControlBayGrid(pieces, p, layers);
        AddLrc(pieces, p);
        AddAllNone(pieces, 200);
        break;
    case BayType::BussesBay:
        AddBusRow(pieces, p);
        AddLowerPair(pieces);
        break;
    case BayType::Other: break;
    }
    // The bay buttons close the list for every bay type, Other included.
    AddBayRow(pieces, p, width);
    return pieces;
}

// All 16 image names declared above, in their declaration order.
std::vector<const wchar_t*> ScopeScreenListNames()
{
    return {kLayers2,    kLayers3,       kLayers4,  kGreyOn,     kGreyOff,     kGreenOn,
            kLabelGreyOff, kLabelGreenOn, kBlueOff,  kPurpleOff,  kWideGreyOff, kWideGreyOn,
            kTallGreyOff, kTallGreyOn,    kWideLabelGreyOff, kWideLabelGreenOn};
}

} // namespace qiro::channelscope
