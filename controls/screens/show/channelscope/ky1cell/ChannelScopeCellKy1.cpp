/*
 * Takes the cell's parameters by id and turns them into 4 px squares placed on a 6 px pitch.
 * SetScopeCellParameter stores each value into its member. ScopeSquares reads those members on
 * each paint and builds the squares in drawing order.
 */
#include "ChannelScopeCellKy1.h"

#include "qiro/drawing/ListRead.h"

namespace qiro::channelscope {

using qiro::drawing::ItemOr;

// Returns what the read reports, so a value of the wrong kind is refused. An id not in the table
// returns false and writes nothing.
bool SetScopeCellParameter(ScopeCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case ScopeCellId::Locked: return cell.read(p.locked);
    case ScopeCellId::InputScopeFlags: return cell.read(p.inputScope);
    case ScopeCellId::OutputScopeFlags: return cell.read(p.outputScope);
    case ScopeCellId::StripScopeFlags: return cell.read(p.stripScope);
    case ScopeCellId::MasterFlag: return cell.read(p.master);
    case ScopeCellId::Stored12: return cell.read(p.stored12);
    case ScopeCellId::Stored13: return cell.read(p.stored13);
    case ScopeCellId::StripKinds: return cell.read(p.stripKinds);
    case ScopeCellId::Stored15: return cell.read(p.stored15);
    case ScopeCellId::Stored19: return cell.read(p.stored19);
    case ScopeCellId::Stored21: return cell.read(p.stored21);
    default: return false;
    }
}

namespace {

// A 4 px square on a 6 px pitch leaves a 2 px gap between neighbours.
constexpr int kPitch = 6;

// count squares of a vector from element first, perRow to a row, rows from top downwards.
template <class ColourOf>
void AddBlock(std::vector<ScopeSquare>& squares, const std::vector<int>& values, int first, int count, int left,
              int top, int perRow, ColourOf colourOf)
{
    for (int k = 0; k < count; ++k) {
        const int index = first + k;
        // The block ends at the vector's end, so a vector of 40 inputs fills the first block and 8
        // squares of the second.
        if (static_cast<std::size_t>(index) >= values.size()) return;
        // Square k goes to column k % perRow and row k / perRow: input 17 is column 1, row 1, at
        // (22, 30).
        squares.push_back(ScopeSquare{left + kPitch * (k % perRow), top + kPitch * (k / perRow), colourOf(index, k)});
    }
}

} // namespace

std::vector<ScopeSquare> ScopeSquares(const ScopeCellParameters& p)
{
    std::vector<ScopeSquare> squares;
    const auto input = [&p](int index, int) { return p.inputScope[static_cast<std::size_t>(index)] == 1 ? kInScope : kOutOfScope; };
    AddBlock(squares, p.inputScope, 0, 32, 16, 24, 16, input);
    AddBlock(squares, p.inputScope, 32, 32, 128, 24, 16, input);
    // A strip out of scope shows its kind; a kind it lacks, or any other kind, is grey.
    const auto strip = [&p](int index, int) {
        if (p.stripScope[static_cast<std::size_t>(index)] == 1) return kInScope;
        static const int kNoKind = -1;
        return KindColour(ItemOr(p.stripKinds, index, kNoKind)).value_or(kOutOfScope);
    };
    AddBlock(squares, p.stripScope, 0, 16, 16, 43, 16, strip);
    AddBlock(squares, p.stripScope, 16, 16, 128, 43, 16, strip);
    AddBlock(squares, p.outputScope, 0, 16, 240, 24, 8, [&p](int index, int k) {
        // k / 8 picks the row colour, so out-of-scope outputs 1-8 and 9-16 show different colours.
        return p.outputScope[static_cast<std::size_t>(index)] == 1 ? kInScope : kOutputRowColours[static_cast<std::size_t>(k / 8)];
    });
    // Only element 0 decides the colour, yet fewer than three elements draw no master square at
    // all.
    if (p.master.size() >= 3) {
        squares.push_back(ScopeSquare{282, 43, p.master[0] == 1 ? kInScope : kKindColours[0]});
    }
    return squares;
}

} // namespace qiro::channelscope
