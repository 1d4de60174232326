#include "play/solver.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace solver {

namespace {

// What a position's future depends on besides the deal: the slots gone, the stock, the top card
// and the chain. The chain must be part of it, as the same cards and top reached after more or
// fewer plays since the last draw earn different points from the plays to come.
std::uint64_t keyOf(const Position &position) {
    return std::uint64_t{position.gone} | std::uint64_t(position.stockcount) << 28 |
           std::uint64_t(position.topcard) << 33 | std::uint64_t(position.chain) << 39;
}

// Clearing does not depend on the chain, so its positions are told apart without it.
std::uint64_t keyWithoutChain(const Position &position) {
    return std::uint64_t{position.gone} | std::uint64_t(position.stockcount) << 28 |
           std::uint64_t(position.topcard) << 33;
}

// An open-addressing table of solved positions: the value and the best move of each. Keys are
// never 0, since a position with an empty stock is over and never stored.
class Memo {
  public:
    struct Entry {
        std::uint64_t key = 0;
        std::int16_t value = 0;
        std::int8_t move = 0;
    };

    Memo() : entries(std::make_unique<Entry[]>(capacity)) {}

    const Entry *find(std::uint64_t key) const {
        for (std::size_t i = indexOf(key);; i = (i + 1) & (capacity - 1)) {
            if (entries[i].key == key)
                return &entries[i];
            if (entries[i].key == 0)
                return nullptr;
        }
    }

    void insert(std::uint64_t key, int value, Move move) {
        if (2 * (count + 1) > capacity)
            grow();
        place(Entry{key, static_cast<std::int16_t>(value), static_cast<std::int8_t>(move.slot)});
        ++count;
    }

  private:
    std::size_t indexOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    }

    void place(const Entry &entry) {
        std::size_t i = indexOf(entry.key);
        while (entries[i].key != 0)
            i = (i + 1) & (capacity - 1);
        entries[i] = entry;
    }

    void grow() {
        auto old = std::move(entries);
        const std::size_t oldCapacity = capacity;
        capacity *= 2;
        --shift;
        entries = std::make_unique<Entry[]>(capacity);
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i].key != 0)
                place(old[i]);
    }

    std::size_t capacity = std::size_t{1} << 14;
    int shift = 64 - 14;
    std::size_t count = 0;
    std::unique_ptr<Entry[]> entries;
};

// Counts expanded positions and tells when the budget is spent; the clock and the cancel flag
// are looked at every 1024 positions only, as reading them costs more than a position.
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

// At most 28 plays and a draw.
struct Moves {
    std::array<Move, tableCardCount + 1> list;
    int count = 0;

    void add(Move move) { list[count++] = move; }
    const Move *begin() const { return list.data(); }
    const Move *end() const { return list.data() + count; }
};

// The table cards that can be played now.
Moves playsOf(const Position &position) {
    Moves moves;
    if (position.over() || position.stockcount == stockSize)
        return moves;
    const int top = position.rank[position.topcard];
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if (position.isFree(slot) && ranksAdjacent(position.rank[slot], top))
            moves.add(Move::play(slot));
    return moves;
}

// How many free cards could follow a play at once: a play that keeps the chain going is tried
// first, so that the first lines found are good ones.
int followersOf(Position position, Move move) {
    position.apply(move);
    int followers = 0;
    for (int slot = 1; slot <= tableCardCount; ++slot)
        if (position.isFree(slot) && ranksAdjacent(position.rank[slot], position.rank[move.slot]))
            ++followers;
    return followers;
}

// The plays, those with the most followers first, then the draw.
Moves orderedMoves(const Position &position) {
    Moves moves = playsOf(position);
    std::array<int, tableCardCount + 1> followers{};
    for (int i = 0; i < moves.count; ++i)
        followers[i] = followersOf(position, moves.list[i]);
    for (int i = 1; i < moves.count; ++i)
        for (int j = i; j > 0 && followers[j] > followers[j - 1]; --j) {
            std::swap(followers[j], followers[j - 1]);
            std::swap(moves.list[j], moves.list[j - 1]);
        }
    moves.add(Move::draw());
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

// Depth-first search over the moves with every solved position remembered. A position's value is
// the most its moves can earn until the deal ends, each move's points plus the value of the
// position it leads to, so the value of a finished search is exact. When the budget runs out,
// every position on the path keeps the best of what it finished, which a real line earns; the
// path of those choices is the best line found so far.
class BestSearch {
  public:
    BestSearch(const Position &root, const Budget &budget) : position(root), meter(budget) {}

    BestLine run() {
        const Position root = position;
        BestLine result;
        result.score = valueOf(0);
        result.proven = !stopped;
        result.line = stopped ? partialLine(root) : lineFrom(root);
        result.clears = (replay(root, result.line).gone & peakTopSlots) == peakTopSlots;
        result.nodes = meter.nodes;
        return result;
    }

  private:
    struct Choice {
        Move move;
        bool intoUnfinished = false;
    };

    int valueOf(int depth) {
        const std::uint64_t key = keyOf(position);
        if (const Memo::Entry *entry = memo.find(key))
            return entry->value;
        if (meter.spent() && foundLine)
            stopped = true;
        if (stopped)
            return noLine;
        int best = noLine;
        Choice choice;
        for (const Move move : orderedMoves(position)) {
            const Undo undo(position);
            const int points = position.apply(move);
            const int rest = position.over() ? 0 : valueOf(depth + 1);
            foundLine = foundLine || position.over();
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
            const Move move{memo.find(keyOf(at))->move};
            line.push_back(move);
            at.apply(move);
        }
        return line;
    }

    Line partialLine(Position at) const {
        Line line;
        for (std::size_t depth = 0; depth < unfinished.size(); ++depth) {
            const Choice &choice = unfinished[depth];
            line.push_back(choice.move);
            at.apply(choice.move);
            if (!choice.intoUnfinished)
                break;
        }
        const Line rest = lineFrom(at);
        line.insert(line.end(), rest.begin(), rest.end());
        return line;
    }

    static Position replay(Position at, const Line &line) {
        for (const Move move : line)
            at.apply(move);
        return at;
    }

    Position position;
    Meter meter;
    Memo memo;
    bool stopped = false;
    bool foundLine = false;
    std::vector<Choice> unfinished; // by depth, the choices on the path the budget cut
};

// Depth-first search for any line that plays the third peak top, remembering the positions from
// which none does.
class ClearSearch {
  public:
    ClearSearch(const Position &root, const Budget &budget) : position(root), meter(budget) {}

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
        for (const Move move : orderedMoves(position)) {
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
    Meter meter;
    Memo dead;
    bool stopped = false;
    Line path;
};

} // namespace

BestLine bestLine(const Position &position, const Budget &budget) {
    if (!position.isSound())
        return {};
    if (position.over())
        return BestLine{{}, 0, false, true, 0};
    return BestSearch(position, budget).run();
}

Clearing clearingLine(const Position &position, const Budget &budget) {
    if (!position.isSound())
        return {};
    return ClearSearch(position, budget).run();
}

} // namespace solver
