#include "play/searchmeter.h"
#include "play/searchstate.h"
#include "play/solver.h"

#include <array>
#include <bit>
#include <vector>

namespace solver {

namespace {

// One bit for each position that differs in something a clearing line depends on: the gone
// slots, the stock and the top card's rank. The chain plays no part in whether the peaks can be
// cleared. The bits are kept from one question to the next on the same thread, and a question
// clears only the words it marked, since most questions mark few of them.
class VisitedSet {
  public:
    VisitedSet() : words(storage()) {}
    ~VisitedSet() {
        for (const std::uint32_t word : marked)
            words[word] = 0;
    }
    VisitedSet(const VisitedSet &) = delete;
    VisitedSet &operator=(const VisitedSet &) = delete;

    // Marks the position, and tells whether it was marked already.
    bool visit(const SearchState &state) {
        const std::size_t bit =
            (std::size_t(state.mask) * (stockSize + 1) + std::size_t(state.stock)) * tops +
            std::size_t(state.top);
        std::uint64_t &word = words[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (word & mask)
            return true;
        if (word == 0)
            marked.push_back(std::uint32_t(bit / 64));
        word |= mask;
        return false;
    }

  private:
    static constexpr std::size_t tops = 14; // noTop and the 13 ranks

    static std::vector<std::uint64_t> &storage() {
        thread_local std::vector<std::uint64_t> words(
            (std::size_t(TableMasks::instance().count()) * (stockSize + 1) * tops + 63) / 64);
        return words;
    }

    std::vector<std::uint64_t> &words;
    std::vector<std::uint32_t> marked;
};

// A clearing line plays every table card, each onto a card of a neighbouring rank: the waste top,
// a stock card but the last, whose turning ends the deal, or a table card that can go before it,
// which none of the cards it covers can. The waste top and each stock card take one card each,
// so the cards left that lack such a table card need as many of them of a neighbouring rank, or
// no line from the position clears. Which cards lack one depends on the set of gone slots alone,
// so they are counted once for each set met.
class Stranded {
  public:
    explicit Stranded(const DealRanks &deal)
        : deal(deal), lacking(std::size_t(deal.masks.count()), unknown) {
        std::array<std::uint32_t, tableCardCount + 1> below{}; // every slot that goes first
        for (int slot = tableCardCount; slot >= 1; --slot)
            for (std::uint32_t covers = coverMaskOf(slot); covers; covers &= covers - 1)
                below[slot] |= covers | below[std::countr_zero(covers) + 1];
        for (int slot = 1; slot <= tableCardCount; ++slot)
            for (int other = 1; other <= tableCardCount; ++other)
                if (below[other] & slotBit(slot))
                    above[slot] |= slotBit(other);
        for (int stock = 2; stock <= stockSize; ++stock) {
            hosts[stock] = hosts[stock - 1];
            for (int rank = 1; rank <= 13; ++rank)
                if (ranksAdjacent(rank, deal.rankOf(tableCardCount + stock)))
                    ++hosts[stock][rank];
        }
    }

    bool holds(const SearchState &state) {
        const std::uint32_t counts = lackingOf(state.mask);
        for (std::uint32_t rest = counts; rest;) {
            const int rank = std::countr_zero(rest) / countBits;
            rest &= ~(countMask << (countBits * rank));
            const int cards = int(counts >> (countBits * rank) & countMask);
            const int onTop = state.top != noTop && ranksAdjacent(rank, state.top) ? 1 : 0;
            if (cards > hosts[state.stock][rank] + onTop)
                return true;
        }
        return false;
    }

  private:
    // By rank, the cards that lack a table card to go onto, up to three: fewer than they are
    // still holds them to no more than there are.
    static constexpr int countBits = 2;
    static constexpr std::uint32_t countMask = 3;
    static constexpr std::uint32_t unknown = 1; // the counts start at rank 1
    static_assert(countBits * 14 <= 32);

    std::uint32_t lackingOf(int mask) {
        std::uint32_t &counts = lacking[std::size_t(mask)];
        if (counts != unknown)
            return counts;
        counts = 0;
        const std::uint32_t left = allTableSlots & ~deal.masks.gone(mask);
        for (std::uint32_t rest = left; rest; rest &= rest - 1) {
            const int slot = std::countr_zero(rest) + 1;
            const int rank = deal.rankOf(slot);
            const int shift = countBits * rank;
            if (!(deal.neighboursOf(rank) & left & ~above[slot]) &&
                (counts >> shift & countMask) != countMask)
                counts += std::uint32_t{1} << shift;
        }
        return counts;
    }

    const DealRanks &deal;
    std::vector<std::uint32_t> lacking;                    // by mask number
    std::array<std::uint32_t, tableCardCount + 1> above{}; // by slot: the slots that go after it
    // By stock count and rank: the stock cards of a neighbouring rank that a play can still go
    // onto.
    std::array<std::array<std::uint8_t, 14>, stockSize + 1> hosts{};
};

// Depth-first search for any line that plays the third peak top. Every position reached once is
// never searched again: if the search came back from it, no clearing line goes through it.
class ClearSearch {
  public:
    ClearSearch(const Position &root, const Budget &budget)
        : ranks(root), stranded(ranks), root(ranks.stateOf(root)), meter(budget) {}

    Clearing run() {
        Clearing result;
        result.clearable = clears(root);
        result.proven = !stopped;
        if (result.clearable)
            result.line.assign(path.rbegin(), path.rend());
        result.nodes = meter.nodes;
        return result;
    }

  private:
    // Leaves the moves of a clearing line in `path`, last move first.
    bool clears(const SearchState &state) {
        if (state.tops == peakCount)
            return true;
        if (state.over() || stranded.holds(state) || visited.visit(state))
            return false;
        if (meter.spent())
            stopped = true;
        if (stopped)
            return false;
        // The plays first, the highest slots of the peaks before the rows under them, as the
        // peak tops are what a clearing line must reach; then the draw.
        for (std::uint32_t plays = ranks.plays(state); plays; plays &= plays - 1)
            if (clearsAfter(state, Move::play(std::countr_zero(plays) + 1)))
                return true;
        return !stopped && clearsAfter(state, Move::draw());
    }

    bool clearsAfter(const SearchState &state, Move move) {
        SearchState next = state;
        ranks.apply(next, move);
        if (!clears(next))
            return false;
        path.push_back(move);
        return true;
    }

    const DealRanks ranks;
    Stranded stranded;
    const SearchState root;
    SearchMeter meter;
    VisitedSet visited;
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
