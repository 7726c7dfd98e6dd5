// What a player sees on the field before a drag: plain chips, chains of one
// colour among them, and whether the field has come to rest.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "field/field_model.h"
#include "field/hex_neighbours.h"
#include "platform/platform.h"
#include "z_input.h"

namespace shell {
namespace game_run_testing {

inline bool plainChip(int index) {
    const field::GameField& f = field::gameField();
    const field::FieldCell& c = f.cells[index];
    const field::FieldElement& e = f.elements[index];
    return c.present && c.occupied && e.hasElement && field::isChipKind(e.kind) && !e.blackShell &&
           c.lockHits == 0 && c.monolithGrade < 0;
}

// Nothing in the column blocks what falls into it: no lock or monolith.
inline bool openColumn(int column) {
    const field::GameField& f = field::gameField();
    for (int row = 0; row < field::kRows; ++row) {
        const field::FieldCell& c = f.cells[field::cellIndex(column, row)];
        if (c.present && (c.lockHits > 0 || c.monolithGrade >= 0)) return false;
    }
    return true;
}

namespace detail {

// A special that joins a chain of any colour: a coin, a bonus, a bomb, a
// line; not a chest or anything after it, a key, a door, a black chip or a
// cell under a monolith.
inline bool joinsAnyChain(int index) {
    const field::GameField& f = field::gameField();
    const field::FieldCell& c = f.cells[index];
    const field::FieldElement& e = f.elements[index];
    return c.present && c.occupied && e.hasElement && e.kind >= field::kNoChainColour &&
           e.kind < field::KindChest && e.pairNumber == 0 && !e.blackShell && c.monolithGrade < 0;
}

// The cell `at` is a link of `path` already.
inline bool inPath(const field::CellPos& at, const std::vector<field::CellPos>& path) {
    for (const field::CellPos& p : path)
        if (p.column == at.column && p.row == at.row) return true;
    return false;
}

// `throughSpecials`: specials joining any chain are links too, and columns
// with locks or monoliths are no bar.
inline bool chainable(const field::CellPos& at, int kind, const std::vector<field::CellPos>& path,
                      bool throughSpecials = false) {
    if (at.column < 0) return false;
    const int i = field::cellIndex(at.column, at.row);
    const bool chip = plainChip(i) && field::gameField().elements[i].kind == kind;
    if (throughSpecials ? !chip && !joinsAnyChain(i) : !chip || !openColumn(at.column))
        return false;
    return !inPath(at, path);
}

// Depth-first: the path grows by a neighbour of its last link, up to
// `longest` links; the first path of three or more that cannot grow wins.
inline bool grow(std::vector<field::CellPos>& path, int kind, size_t longest,
                 bool throughSpecials = false) {
    if (path.size() >= longest) return true;
    const field::CellPos last = path.back();
    for (int d = 0; d < field::kHexDirections; ++d) {
        const field::CellPos next =
            field::hexNeighbour(last.column, last.row, static_cast<field::HexDirection>(d));
        if (!chainable(next, kind, path, throughSpecials)) continue;
        path.push_back(next);
        if (grow(path, kind, longest, throughSpecials)) return true;
        path.pop_back();
    }
    return path.size() >= 3;
}

}  // namespace detail

// A chain the game counts as a move where `findChain` may see none: from a
// plain chip, through chips of its colour and the specials that join any
// chain, in any column; at least three links, at most `longest`.
inline std::vector<field::CellPos> findChainThroughSpecials(size_t longest = 3) {
    const field::GameField& f = field::gameField();
    for (int i = 0; i < field::kCellCount; ++i) {
        std::vector<field::CellPos> path{{i / field::kRows, i % field::kRows}};
        if (!plainChip(i)) continue;
        if (detail::grow(path, f.elements[i].kind, longest, true)) return path;
    }
    return {};
}

// Neighbouring chips of one colour in open columns, in drag order: at least
// three, at most `longest`; empty when the field holds no such chain. With
// `skin` 0 or more, only chips wearing that skin.
inline std::vector<field::CellPos> findChain(size_t longest = 3, int skin = -1) {
    const field::GameField& f = field::gameField();
    for (int i = 0; i < field::kCellCount; ++i) {
        std::vector<field::CellPos> path{{i / field::kRows, i % field::kRows}};
        if (skin >= 0 && f.elements[i].skin != skin) continue;
        if (!detail::chainable(path[0], f.elements[i].kind, {})) continue;
        if (detail::grow(path, f.elements[i].kind, longest)) return path;
    }
    return {};
}

// The longest chain of plain chips of one colour, in any column, as a player
// who looks the field over finds it; with `skin` 0 or more, only chips
// wearing that skin. At most `longest` links; empty when no three chips of
// one colour touch. The search is depth-first with a budget of steps, so a
// large patch of one colour gives a long chain, if not always the longest.
inline std::vector<field::CellPos> findLongestChain(int skin = -1, size_t longest = 16) {
    const field::GameField& f = field::gameField();
    std::vector<field::CellPos> best, path;
    int budget = 200000;
    std::function<void(int)> grow = [&](int kind) {
        if (path.size() > best.size()) best = path;
        if (path.size() >= longest || --budget <= 0) return;
        const field::CellPos last = path.back();
        for (int d = 0; d < field::kHexDirections; ++d) {
            const field::CellPos next =
                field::hexNeighbour(last.column, last.row, static_cast<field::HexDirection>(d));
            if (next.column < 0) continue;
            const int i = field::cellIndex(next.column, next.row);
            if (!plainChip(i) || f.elements[i].kind != kind || detail::inPath(next, path)) continue;
            path.push_back(next);
            grow(kind);
            path.pop_back();
        }
    };
    for (int i = 0; i < field::kCellCount && budget > 0; ++i) {
        if (!plainChip(i) || (skin >= 0 && f.elements[i].skin != skin)) continue;
        path = {{i / field::kRows, i % field::kRows}};
        grow(f.elements[i].kind);
    }
    if (best.size() < 3) best.clear();
    return best;
}

// A chain of the kind the field's hint shows when no three chips of a colour
// touch: from a plain chip through its colour, the specials and the triggers
// that join it, by the hint's own rule; at least three links, at most
// `longest`. Empty when the field has no move left.
inline std::vector<field::CellPos> findHintedChain(size_t longest = 6) {
    const field::GameField& f = field::gameField();
    std::vector<field::CellPos> path;
    std::function<bool(int)> grow = [&](int kind) {
        if (path.size() >= longest) return true;
        field::neighbourCells(path.back().column, path.back().row, kind, field::RuleHint);
        const field::CellPos* row = field::neighbourRow(field::RuleHint);
        const std::vector<field::CellPos> next(row, row + field::kHexDirections);
        for (const field::CellPos& at : next) {
            if (at.column < 0 || detail::inPath(at, path)) continue;
            path.push_back(at);
            if (grow(kind)) return true;
            path.pop_back();
        }
        return path.size() >= 3;
    };
    for (int i = 0; i < field::kCellCount; ++i) {
        if (!plainChip(i)) continue;
        path = {{i / field::kRows, i % field::kRows}};
        if (grow(f.elements[i].kind)) return path;
    }
    return {};
}

// No chain resolves, nothing falls and nothing keeps the mouse off the
// field: the next drag is taken.
inline bool fieldAtRest() {
    const field::GameField& f = field::gameField();
    if (f.resolutionPhase != field::ResolutionPhase::Idle || f.chainLength != 0 ||
        f.appearanceRunning || !f.busy.fieldShown)
        return false;
    const field::FieldBusyFlags& b = f.busy;
    if (b.coinsLanding || b.keyWaitingForDoor || b.doorWaitingForRefill || b.triggerActionPending ||
        b.specialHitsPending || b.delayedEventsPending)
        return false;
    for (int i = 0; i < field::kCellCount; ++i)
        if (f.cells[i].present && f.elements[i].moving) return false;
    return true;
}

// Drags a chain with the mouse, a step a frame: over the first link, the
// button down, over each further link, then the button up.
class ChainDrag {
public:
    // Starts a drag along `path`.
    void start(std::vector<field::CellPos> path) {
        path_ = std::move(path);
        phase_ = 0;
    }
    bool running() const { return phase_ >= 0; }
    // One frame's input; true in the frame the button is let go.
    bool step(zest::platform::Platform& p) {
        if (phase_ < 0) return false;
        const int links = static_cast<int>(path_.size());
        if (phase_ == 0) {
            mouseAt(p, path_[0]);
        } else if (phase_ == 1) {
            p.injectKey(zest::kLeftButton, true);
        } else if (phase_ < links + 1) {
            mouseAt(p, path_[static_cast<size_t>(phase_ - 1)]);
        } else {
            p.injectKey(zest::kLeftButton, false);
            phase_ = -1;
            return true;
        }
        ++phase_;
        return false;
    }
    const std::vector<field::CellPos>& path() const { return path_; }

private:
    static void mouseAt(zest::platform::Platform& p, const field::CellPos& cell) {
        const field::FieldCell& c =
            field::gameField().cells[field::cellIndex(cell.column, cell.row)];
        p.injectMouse(static_cast<float>(c.x), static_cast<float>(c.y));
    }
    std::vector<field::CellPos> path_;
    int phase_ = -1;
};

}  // namespace game_run_testing
}  // namespace shell
