#include "play/solver.h"

#include "table/gamestate.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>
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

// The key of the position a legal move leads to, as Position::apply would leave it.
std::uint64_t keyAfter(const Position &position, Move move) {
    Position next;
    next.gone = position.gone;
    next.stockcount = position.stockcount;
    if (move.isDraw()) {
        next.topcard = tableCardCount + next.stockcount--;
        next.chain = 1;
    } else {
        next.gone |= slotBit(move.slot);
        next.topcard = move.slot;
        next.chain = position.chain + 1;
    }
    return keyOf(next);
}

// Whether the peaks can be cleared does not depend on the chain.
std::uint64_t keyWithoutChain(const Position &position) {
    return keyOf(position) & ((std::uint64_t{1} << 39) - 1);
}

// An open-addressing table of positions, each with a value and a move packed beside its key in
// one word: a million positions take 16 MB at most. A value is either exact, or only an upper
// bound when the search of the position was cut off because it could not beat a line found
// elsewhere.
class Memo {
  public:
    struct Found {
        int value;
        Move move;
        bool exact;
    };

    // Room for 2^`sizeBits` / 2 positions before the table grows.
    explicit Memo(int sizeBits)
        : capacity(std::size_t{1} << sizeBits), shift(64 - sizeBits), words(zeroedWords(capacity)) {
    }

    std::optional<Found> find(std::uint64_t key) const {
        for (std::size_t i = indexOf(key);; i = (i + 1) & (capacity - 1)) {
            const std::uint64_t word = words[i];
            if (word == 0)
                return std::nullopt;
            if ((word & keyMask) == key)
                return Found{int((word >> 44) & 0x3ff) - valueOffset,
                             Move{int((word >> 54) & 0x1f)}, bool(word >> 63)};
        }
    }

    // Starts loading the slot where a position's search begins, so that several lookups can
    // wait for memory at once.
    void prefetch(std::uint64_t key) const { __builtin_prefetch(&words[indexOf(key)]); }

    // Enters a position or replaces what was known of it.
    void store(std::uint64_t key, int value, Move move, bool exact) {
        if (2 * (count + 1) > capacity)
            grow();
        const std::uint64_t word = key | std::uint64_t(value + valueOffset) << 44 |
                                   std::uint64_t(move.slot) << 54 | std::uint64_t(exact) << 63;
        std::size_t i = indexOf(key);
        while (words[i] != 0 && (words[i] & keyMask) != key)
            i = (i + 1) & (capacity - 1);
        count += words[i] == 0 ? 1 : 0;
        words[i] = word;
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

    // Zeroed memory from the system: a large table comes in fresh pages that are zero already,
    // so growing it spares clearing them by hand.
    struct Free {
        void operator()(std::uint64_t *words) const { std::free(words); }
    };
    using Words = std::unique_ptr<std::uint64_t[], Free>;

    static Words zeroedWords(std::size_t count) {
        auto *words = static_cast<std::uint64_t *>(std::calloc(count, sizeof(std::uint64_t)));
        if (!words)
            throw std::bad_alloc();
        return Words(words);
    }

    void grow() {
        Words old = zeroedWords(capacity * 2);
        old.swap(words);
        const std::size_t oldCapacity = capacity;
        capacity *= 2;
        --shift;
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i] != 0)
                place(old[i]);
    }

    std::size_t capacity;
    int shift;
    std::size_t count = 0;
    Words words;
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
            covers[slot] = coverMaskOf(slot);
            for (const auto &covered : coveredBy(slot))
                if (covered)
                    uncovers[slot] |= slotBit(covered->covered);
        }
    }

    std::uint32_t freeSlots(std::uint32_t gone) const {
        std::uint32_t free = 0;
        for (int slot = 1; slot <= tableCardCount; ++slot)
            if ((gone & covers[slot]) == covers[slot])
                free |= slotBit(slot);
        return free & ~gone;
    }

    // The free slots once `slot` has gone too: it leaves, and the cards it covered may turn up.
    std::uint32_t freeAfter(std::uint32_t free, std::uint32_t gone, int slot) const {
        gone |= slotBit(slot);
        free &= ~slotBit(slot);
        for (std::uint32_t rest = uncovers[slot]; rest; rest &= rest - 1) {
            const int covered = std::countr_zero(rest) + 1;
            if ((gone & covers[covered]) == covers[covered])
                free |= slotBit(covered);
        }
        return free;
    }

    std::array<std::uint32_t, 14> neighbours{}; // by rank
    std::array<std::uint32_t, tableCardCount + 1> covers{};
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
// the first lines found are good ones; then the draw. `free` holds the position's free slots.
Moves orderedMoves(const Position &position, std::uint32_t free, const SlotMasks &masks) {
    Moves moves;
    std::array<int, tableCardCount + 1> followers{};
    if (position.stockcount != stockSize) {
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

// The points of `plays` table cards played one after another from the chain `chain` on.
constexpr int runPoints(int plays, int chain) {
    return plays <= 0 ? 0 : plays * chain + plays * (plays - 1) / 2;
}

// The peak bonuses for the peak tops after the `done` first, up to the `last`.
constexpr int peakBonuses(int done, int last) {
    int points = 0;
    for (int top = done + 1; top <= last; ++top)
        points += peakBonusStep * top;
    return points;
}

// How long a run can be at most, from the ranks of the table cards left alone. A run steps from
// rank to neighbouring rank, so it stays within one arc of the ring of ranks that the cards left
// cover without a gap. An arc short of the whole ring is a path whose ranks alternate between
// two classes, so a run on it takes its cards from the two classes in turn: at most one more
// from one than from the other.
class RunCaps {
  public:
    RunCaps(const Position &position, std::uint32_t left) : position(position) {
        std::array<int, 13> count{}; // by rank - 1
        for (; left; left &= left - 1)
            ++count[position.rank[std::countr_zero(left) + 1] - 1];
        int start = 0;
        while (start < 13 && count[start] != 0)
            ++start;
        if (start == 13) {
            ontoRank.fill(std::popcount(position.gone ^ allTableSlots));
            return;
        }
        // Each arc, walking the ring once from a gap.
        std::array<int, 13> capOf{}; // by rank - 1: its arc's cap, 0 for a gap
        for (int step = 1; step <= 13; ++step) {
            const int rank = (start + step) % 13;
            if (count[rank] == 0)
                continue;
            int classes[2] = {0, 0};
            int length = 0;
            for (int r = rank; count[r] != 0; r = (r + 1) % 13, ++step, ++length)
                classes[length % 2] += count[r];
            const int cap =
                std::min(classes[0] + classes[1], 2 * std::min(classes[0], classes[1]) + 1);
            for (int i = 0; i < length; ++i)
                capOf[(rank + i) % 13] = cap;
        }
        for (int rank = 0; rank < 13; ++rank)
            ontoRank[rank] = std::max(capOf[(rank + 12) % 13], capOf[(rank + 1) % 13]);
    }

    // The longest run onto the waste card that control `control` holds.
    int onto(int control) const { return ontoRank[position.rank[control] - 1]; }

  private:
    const Position &position;
    std::array<int, 13> ontoRank{}; // by rank - 1
};

// The most `plays` table cards earn in runs of at most `cap` each, none from a chain above 1.
constexpr int cappedRunPoints(int plays, int cap) {
    if (cap <= 0)
        return 0;
    return plays / cap * runPoints(cap, 1) + runPoints(plays % cap, 1);
}

constexpr int impossible = INT_MIN / 4;

// No line from the position earns more than this. The run going on now earns the chain and one
// more for each card after the first; every later run starts after a draw at 1, on the stock card
// it turned. Only the draws before the last stock card can start a run, since that one ends the
// deal. A line that clears plays every card left, and pays for every draw up to the last run it
// needs; a line that does not leaves a peak top on the table, gets one bonus less, and pays for
// every stock card.
int upperBound(const Position &position) {
    const std::uint32_t leftSlots = allTableSlots & ~position.gone;
    const int left = std::popcount(leftSlots);
    const int chain = position.stockcount == stockSize ? 1 : position.chain;
    const RunCaps caps(position, leftSlots);
    const int current = position.stockcount == stockSize ? 0 : caps.onto(position.topcard);
    // reach[d]: the most cards the runs after the first d draws can take.
    std::array<int, stockSize> reach{};
    int longest = 0;
    const int laterRuns = position.stockcount - 1;
    for (int draw = 1; draw <= laterRuns; ++draw) {
        const int cap = caps.onto(tableCardCount + position.stockcount - draw + 1);
        reach[draw] = reach[draw - 1] + cap;
        longest = std::max(longest, cap);
    }
    int clearing = impossible;
    int stuck = impossible;
    int draws = laterRuns;
    for (int now = 0; now <= std::min(current, left); ++now) {
        const int rest = left - now;
        while (draws > 0 && reach[draws - 1] >= rest)
            --draws;
        if (reach[draws] >= rest)
            clearing = std::max(clearing, runPoints(now, chain) + cappedRunPoints(rest, longest) -
                                              drawCost * draws);
        const int later = std::min(left - 1 - now, reach[laterRuns]);
        if (later >= 0)
            stuck = std::max(stuck, runPoints(now, chain) + cappedRunPoints(later, longest));
    }
    if (clearing != impossible)
        clearing += peakBonuses(position.topsdone(), peakCount);
    if (stuck != impossible)
        stuck += peakBonuses(position.topsdone(), peakCount - 1) - drawCost * position.stockcount;
    return std::max(clearing, stuck);
}

} // namespace

// Depth-first search over the moves, branch and bound: a position whose upper bound cannot beat
// the best line already found through its ancestors is not searched. A position's value is the
// most its moves can earn until the deal ends: each move's points plus the value of the position
// it leads to, and 0 once the deal is over.
//
// A search of a position is asked whether it beats `alpha`, what its ancestors already have. If
// it does, the value it returns is exact; if not, the value is only an upper bound, as the moves
// were searched no further than needed to show that. The memo keeps which of the two it holds,
// so every entry stays true for any later question about the same deal, and an exact entry
// names its best move, whose position is exact too. The search starts with alpha just below a
// greedy line's score, so the first position always comes out exact.
//
// When the budget runs out, every position on the path keeps the best of the lines it finished,
// which a real line earns; the path of those choices is the best line found so far, unless the
// greedy line earns more.
struct Solver::Known {
    explicit Known(const Position &deal) : deal(deal), masks(deal) {}

    BestLine solve(const Position &root, const Budget &budget) {
        position = root;
        free = masks.freeSlots(root.gone);
        meter = Meter(budget);
        stopped = false;
        unfinished.clear();
        const Line greedy = greedyLine(root);
        const int greedyScore = scoreOf(root, greedy);
        const int found = valueOf(0, greedyScore - 1);
        BestLine result;
        result.proven = !stopped;
        if (!stopped) {
            result.score = found;
            result.line = lineFrom(root);
        } else if (found > greedyScore) {
            result.score = found;
            result.line = partialLine(root);
        } else {
            result.score = greedyScore;
            result.line = greedy;
        }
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

    // The first move of the ordering at every step: a line as a quick player might find it.
    Line greedyLine(Position at) const {
        Line line;
        while (!at.over()) {
            line.push_back(*orderedMoves(at, masks.freeSlots(at.gone), masks).begin());
            at.apply(line.back());
        }
        return line;
    }

    static int scoreOf(Position at, const Line &line) {
        int points = 0;
        for (const Move move : line)
            points += at.apply(move);
        return points;
    }

    // Whether the draw is the only move: then the position is not worth a place in the memo.
    bool onlyDraws(const Position &at, std::uint32_t freeSlots) const {
        return at.stockcount == stockSize ||
               (freeSlots & masks.neighbours[at.rank[at.topcard]]) == 0;
    }

    int valueOf(int depth, int alpha) {
        if (onlyDraws(position, free))
            return drawnValue(depth, alpha);
        const std::uint64_t key = keyOf(position);
        const auto known = memo.find(key);
        if (known && (known->exact || known->value <= alpha))
            return known->value;
        const int bound = known ? known->value : upperBound(position);
        if (bound <= alpha)
            return bound;
        if (meter.spent())
            stopped = true;
        if (stopped)
            return noLine;
        int best = noLine;
        Move bestMove;
        int achieved = noLine; // the best that a line this search finished earns
        Choice choice;
        const Moves moves = orderedMoves(position, free, masks);
        for (const Move move : moves)
            memo.prefetch(keyAfter(position, move));
        const std::uint32_t freeHere = free;
        for (const Move move : moves) {
            const Undo undo(position);
            if (!move.isDraw())
                free = masks.freeAfter(freeHere, position.gone, move.slot);
            const int points = position.apply(move);
            const bool over = position.over();
            const int restAlpha = std::max(alpha, best) - points;
            const int rest = over ? 0 : valueOf(depth + 1, restAlpha);
            undo.restore(position);
            free = freeHere;
            if (stopped) {
                if (rest != noLine && points + rest > achieved) {
                    achieved = points + rest;
                    choice = Choice{move, true};
                }
                break;
            }
            if (points + rest > best) {
                best = points + rest;
                bestMove = move;
            }
            if ((over || rest > restAlpha) && points + rest > achieved) {
                achieved = points + rest;
                choice = Choice{move, false};
            }
        }
        if (stopped) {
            keepUnfinished(depth, choice);
            return achieved;
        }
        memo.store(key, best, bestMove, best > alpha);
        return best;
    }

    // The value of a position whose one move is the draw, with the same meaning as valueOf's.
    int drawnValue(int depth, int alpha) {
        const Undo undo(position);
        const int points = position.apply(Move::draw());
        const bool over = position.over();
        const int rest = over ? 0 : valueOf(depth + 1, alpha - points);
        undo.restore(position);
        if (stopped)
            keepUnfinished(depth, Choice{Move::draw(), true});
        return rest == noLine ? noLine : points + rest;
    }

    void keepUnfinished(int depth, Choice choice) {
        if (unfinished.size() <= std::size_t(depth))
            unfinished.resize(depth + 1);
        unfinished[depth] = choice;
    }

    Line lineFrom(Position at) const {
        Line line;
        while (!at.over()) {
            Move move = Move::draw();
            if (!onlyDraws(at, masks.freeSlots(at.gone))) {
                const auto known = memo.find(keyOf(at));
                // An exact position's best move leads to an exact one; should that ever fail,
                // the line stops short rather than follow a move nobody chose.
                if (!known || !known->exact)
                    break;
                move = known->move;
            }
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
    // Room for a quick search from mid-deal; a search from the first position grows the table
    // four or five times. Starting larger would make the quick searches slower, since their few
    // positions would lie spread over many more pages of memory.
    Memo memo{16};
    Position position;
    std::uint32_t free = 0; // the position's free slots
    Meter meter{Budget{}};
    bool stopped = false;
    std::vector<Choice> unfinished; // by depth, the choices on the path the budget cut
};

namespace {

bool sameRanks(const Position &a, const Position &b) {
    return a.rank == b.rank;
}

} // namespace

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
        for (const Move move : orderedMoves(position, masks.freeSlots(position.gone), masks)) {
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
        dead.store(key, 0, Move::draw(), true);
        return false;
    }

    Position position;
    const SlotMasks masks;
    Meter meter;
    Memo dead{12};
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
