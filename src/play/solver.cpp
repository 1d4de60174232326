#include "play/solver.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <optional>
#include <vector>

namespace solver {

namespace {

// What a position's future depends on besides the deal: the slots gone, the stock, the top card
// and the chain. The chain must be part of it, as the same cards and top reached after more or
// fewer plays since the last draw earn different points from the plays to come. 44 bits, never 0
// since the chain is at least 1.
std::uint64_t keyOf(const Position &position) {
    return std::uint64_t{position.gone} | std::uint64_t(position.stockcount) << 28 |
           std::uint64_t(position.topcard) << 33 | std::uint64_t(position.chain) << 39;
}

// Whether the peaks can be cleared does not depend on the chain.
std::uint64_t keyWithoutChain(const Position &position) {
    return keyOf(position) & ((std::uint64_t{1} << 39) - 1);
}

// An open-addressing table of positions, each with a value and a move packed beside its key in
// one word: a million positions take 16 MB at most.
class Memo {
  public:
    struct Found {
        int value;
        Move move;
    };

    Memo() : words(capacity) {}

    std::optional<Found> find(std::uint64_t key) const {
        for (std::size_t i = indexOf(key);; i = (i + 1) & (capacity - 1)) {
            const std::uint64_t word = words[i];
            if (word == 0)
                return std::nullopt;
            if ((word & keyMask) == key)
                return Found{int((word >> 44) & 0x3ff) - valueOffset, Move{int(word >> 54)}};
        }
    }

    void insert(std::uint64_t key, int value, Move move) {
        if (2 * (count + 1) > capacity)
            grow();
        place(key | std::uint64_t(value + valueOffset) << 44 | std::uint64_t(move.slot) << 54);
        ++count;
    }

  private:
    // Values lie between -120 (every stock card drawn for nothing) and 466 (every table card in
    // one run, with all three bonuses).
    static constexpr int valueOffset = 128;
    static constexpr std::uint64_t keyMask = (std::uint64_t{1} << 44) - 1;

    std::size_t indexOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    }

    void place(std::uint64_t word) {
        std::size_t i = indexOf(word & keyMask);
        while (words[i] != 0)
            i = (i + 1) & (capacity - 1);
        words[i] = word;
    }

    void grow() {
        std::vector<std::uint64_t> old(capacity * 2);
        old.swap(words);
        capacity *= 2;
        --shift;
        for (const std::uint64_t word : old)
            if (word != 0)
                place(word);
    }

    std::size_t capacity = std::size_t{1} << 12;
    int shift = 64 - 12;
    std::size_t count = 0;
    std::vector<std::uint64_t> words;
};

// Counts expanded positions and tells when the budget is spent; the clock and the cancel flag
// are read every 1024 positions only, as reading them costs more than a position.
class Meter {
  public:
    explicit Meter(const Budget &budget)
        : budget(budget), deadline(std::chrono::steady_clock::now() + budget.timeLimit) {}

    bool spent() {
        ++nodes;
        if (budget.maxNodes > 0 && nodes > budget.maxNodes)
            return true;
        if (nodes % 1024 != 0)
            return false;
        if (budget.cancel && budget.cancel->load(std::memory_order_relaxed))
            return true;
        return budget.timeLimit.count() > 0 && std::chrono::steady_clock::now() >= deadline;
    }

    std::int64_t nodes = 0;

  private:
    Budget budget;
    std::chrono::steady_clock::time_point deadline;
};

// The table slots as bit masks: which cards each slot covers, and, for the ranks of one deal,
// which slots hold a neighbour of each rank.
class SlotMasks {
  public:
    explicit SlotMasks(const Position &position) {
        for (int slot = 1; slot <= tableCardCount; ++slot) {
            for (int rank = 1; rank <= 13; ++rank)
                if (ranksAdjacent(position.rank[slot], rank))
                    neighbours[rank] |= slotBit(slot);
            for (const auto &covered : coveredBy(slot))
                if (covered)
                    uncovers[slot] |= slotBit(covered->covered);
        }
    }

    std::uint32_t freeSlots(std::uint32_t gone) const {
        std::uint32_t free = 0;
        for (int slot = 1; slot <= tableCardCount; ++slot)
            if ((gone & coverMaskOf(slot)) == coverMaskOf(slot))
                free |= slotBit(slot);
        return free & ~gone;
    }

    // The free slots once `slot` has gone too: it leaves, and the cards it covered may turn up.
    std::uint32_t freeAfter(std::uint32_t free, std::uint32_t gone, int slot) const {
        gone |= slotBit(slot);
        free &= ~slotBit(slot);
        for (std::uint32_t rest = uncovers[slot]; rest; rest &= rest - 1) {
            const int covered = std::countr_zero(rest) + 1;
            if ((gone & coverMaskOf(covered)) == coverMaskOf(covered))
                free |= slotBit(covered);
        }
        return free;
    }

    std::array<std::uint32_t, 14> neighbours{}; // by rank
    std::array<std::uint32_t, tableCardCount + 1> uncovers{};
};

// At most 28 plays and a draw.
struct Moves {
    std::array<Move, tableCardCount + 1> list;
    int count = 0;

    const Move *begin() const { return list.data(); }
    const Move *end() const { return list.data() + count; }
};

// The plays first, those that more free cards could follow at once before the others, so that
// the first lines found are good ones; then the draw.
Moves orderedMoves(const Position &position, const SlotMasks &masks) {
    Moves moves;
    std::array<int, tableCardCount + 1> followers{};
    if (position.stockcount != stockSize) {
        const std::uint32_t free = masks.freeSlots(position.gone);
        for (std::uint32_t plays = free & masks.neighbours[position.rank[position.topcard]]; plays;
             plays &= plays - 1) {
            const int slot = std::countr_zero(plays) + 1;
            const std::uint32_t next = masks.freeAfter(free, position.gone, slot);
            int i = moves.count++;
            const int count = std::popcount(next & masks.neighbours[position.rank[slot]]);
            for (; i > 0 && followers[i - 1] < count; --i) {
                followers[i] = followers[i - 1];
                moves.list[i] = moves.list[i - 1];
            }
            followers[i] = count;
            moves.list[i] = Move::play(slot);
        }
    }
    moves.list[moves.count++] = Move::draw();
    return moves;
}

struct Undo {
    std::uint32_t gone;
    int stockcount, topcard, chain;

    explicit Undo(const Position &position)
        : gone(position.gone), stockcount(position.stockcount), topcard(position.topcard),
          chain(position.chain) {}

    void restore(Position &position) const {
        position.gone = gone;
        position.stockcount = stockcount;
        position.topcard = topcard;
        position.chain = chain;
    }
};

constexpr int noLine = INT_MIN / 2;

bool sameRanks(const Position &a, const Position &b) {
    return a.rank == b.rank;
}

} // namespace

// Depth-first search over the moves with every finished position remembered. A position's value
// is the most its moves can earn until the deal ends: each move's points plus the value of the
// position it leads to, and 0 once the deal is over. Nothing is cut off on a guess, so every
// remembered value is exact, and stays true for any later question about the same deal.
//
// When the budget runs out, every position on the path keeps the best of the lines it finished,
// which a real line earns; the path of those choices is the best line found so far.
struct Solver::Known {
    explicit Known(const Position &deal) : deal(deal), masks(deal) {}

    BestLine solve(const Position &root, const Budget &budget) {
        position = root;
        meter = Meter(budget);
        stopped = false;
        foundLine = false;
        unfinished.clear();
        BestLine result;
        result.score = valueOf(0);
        result.proven = !stopped;
        result.line = stopped ? partialLine(root) : lineFrom(root);
        Position end = root;
        for (const Move move : result.line)
            end.apply(move);
        result.clears = (end.gone & peakTopSlots) == peakTopSlots;
        result.nodes = meter.nodes;
        return result;
    }

    struct Choice {
        Move move;
        bool intoUnfinished = false;
    };

    int valueOf(int depth) {
        const std::uint64_t key = keyOf(position);
        if (const auto known = memo.find(key))
            return known->value;
        if (meter.spent() && foundLine)
            stopped = true;
        if (stopped)
            return noLine;
        int best = noLine;
        Choice choice;
        for (const Move move : orderedMoves(position, masks)) {
            const Undo undo(position);
            const int points = position.apply(move);
            const bool over = position.over();
            const int rest = over ? 0 : valueOf(depth + 1);
            foundLine = foundLine || over;
            undo.restore(position);
            if (rest != noLine && points + rest > best) {
                best = points + rest;
                choice = Choice{move, stopped};
            }
            if (stopped)
                break;
        }
        if (stopped) {
            if (unfinished.size() <= std::size_t(depth))
                unfinished.resize(depth + 1);
            unfinished[depth] = choice;
            return best;
        }
        memo.insert(key, best, choice.move);
        return best;
    }

    Line lineFrom(Position at) const {
        Line line;
        while (!at.over()) {
            const Move move = memo.find(keyOf(at))->move;
            line.push_back(move);
            at.apply(move);
        }
        return line;
    }

    Line partialLine(Position at) const {
        Line line;
        for (const Choice &choice : unfinished) {
            line.push_back(choice.move);
            at.apply(choice.move);
            if (!choice.intoUnfinished)
                break;
        }
        const Line rest = lineFrom(at);
        line.insert(line.end(), rest.begin(), rest.end());
        return line;
    }

    const Position deal;
    const SlotMasks masks;
    Memo memo;
    Position position;
    Meter meter{Budget{}};
    bool stopped = false;
    bool foundLine = false;
    std::vector<Choice> unfinished; // by depth, the choices on the path the budget cut
};

Solver::Solver() = default;
Solver::~Solver() = default;

BestLine Solver::bestLine(const Position &position, const Budget &budget) {
    if (!position.isSound())
        return {};
    if (position.over())
        return BestLine{{}, 0, false, true, 0};
    if (!known || !sameRanks(known->deal, position))
        known = std::make_unique<Known>(position);
    return known->solve(position, budget);
}

BestLine bestLine(const Position &position, const Budget &budget) {
    Solver solver;
    return solver.bestLine(position, budget);
}

namespace {

// Depth-first search for any line that plays the third peak top, remembering the positions from
// which none does.
class ClearSearch {
  public:
    ClearSearch(const Position &root, const Budget &budget)
        : position(root), masks(root), meter(budget) {}

    Clearing run() {
        Clearing result;
        result.clearable = clears();
        result.proven = !stopped;
        if (result.clearable)
            result.line.assign(path.rbegin(), path.rend());
        result.nodes = meter.nodes;
        return result;
    }

  private:
    // Leaves the moves of a clearing line in `path`, last move first.
    bool clears() {
        if ((position.gone & peakTopSlots) == peakTopSlots)
            return true;
        if (position.over())
            return false;
        const std::uint64_t key = keyWithoutChain(position);
        if (dead.find(key))
            return false;
        if (meter.spent())
            stopped = true;
        if (stopped)
            return false;
        for (const Move move : orderedMoves(position, masks)) {
            const Undo undo(position);
            position.apply(move);
            const bool found = clears();
            undo.restore(position);
            if (found) {
                path.push_back(move);
                return true;
            }
            if (stopped)
                return false;
        }
        dead.insert(key, 0, Move::draw());
        return false;
    }

    Position position;
    const SlotMasks masks;
    Meter meter;
    Memo dead;
    bool stopped = false;
    Line path;
};

} // namespace

Clearing clearingLine(const Position &position, const Budget &budget) {
    if (!position.isSound())
        return {};
    return ClearSearch(position, budget).run();
}

} // namespace solver
