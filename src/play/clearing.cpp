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
// no line from the position clears. More than that, every card left needs a host of its own, and
// the fewer stock cards are left the fewer hosts there are: below some stock count the cards left
// cannot all have one. What a set of gone slots allows depends on the set alone, so it is worked
// out once for each set met.
class Stranded {
  public:
    explicit Stranded(const DealRanks &deal) : deal(deal), facts(std::size_t(deal.masks.count())) {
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
            stockHosts[stock] = stockHosts[stock - 1];
            for (int rank = 1; rank <= 13; ++rank)
                if (ranksAdjacent(rank, deal.rankOf(tableCardCount + stock))) {
                    ++hosts[stock][rank];
                    stockHosts[stock][rank] |= stockHost(stock);
                }
        }
    }

    bool holds(const SearchState &state) {
        const SetFacts &set = factsOf(state.mask);
        if (state.stock < set.leastStock)
            return true;
        const std::uint32_t counts = set.lacking;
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

    struct SetFacts {
        std::uint32_t lacking = unknown;
        std::uint8_t leastStock = 0; // the fewest stock cards with a host for every card left
    };

    // Hosts as bits: the table slots, 1 to 28, the stock cards by their stock count and the waste
    // top, taken as a host of any rank so that the least stock holds whatever the top.
    using Hosts = std::uint64_t;
    static constexpr Hosts topHost = Hosts{1} << 63;
    static constexpr Hosts stockHost(int stock) { return Hosts{1} << (tableCardCount + stock); }
    struct Owners {
        std::array<std::int8_t, 64> slotOf{}; // by host, the slot it takes
        Hosts taken = 0;
    };

    const SetFacts &factsOf(int mask) {
        SetFacts &set = facts[std::size_t(mask)];
        if (set.lacking == unknown) {
            const std::uint32_t left = allTableSlots & ~deal.masks.gone(mask);
            set.lacking = lackingOf(left);
            set.leastStock = std::uint8_t(leastStockOf(left));
        }
        return set;
    }

    // A matching of the cards left to hosts with every stock card, then the stock cards taken
    // away from the one turned first on, each time finding the card it took another host, until
    // one finds none.
    int leastStockOf(std::uint32_t left) const {
        Owners owners{};
        for (std::uint32_t rest = left; rest; rest &= rest - 1)
            if (!rehosts(left, stockSize, std::countr_zero(rest) + 1, owners))
                return stockSize + 1;
        for (int stock = stockSize; stock >= 2; --stock) {
            std::int8_t &owner = owners.slotOf[std::size_t(std::countr_zero(stockHost(stock)))];
            const int slot = owner;
            owner = 0;
            owners.taken &= ~stockHost(stock);
            if (slot && !rehosts(left, stock - 1, slot, owners))
                return stock;
        }
        return 0;
    }

    bool rehosts(std::uint32_t left, int stock, int slot, Owners &owners) const {
        Hosts seen = 0;
        return hostFound(left, stock, slot, owners, seen);
    }

    // An augmenting path: a free host for `slot`, or one whose card finds another.
    bool hostFound(std::uint32_t left, int stock, int slot, Owners &owners, Hosts &seen) const {
        const int rank = deal.rankOf(slot);
        Hosts candidates = (Hosts(deal.neighboursOf(rank) & left & ~above[slot]) << 1 |
                            stockHosts[stock][rank] | topHost) &
                           ~seen;
        if (const Hosts free = candidates & ~owners.taken) {
            take(owners, std::countr_zero(free), slot);
            return true;
        }
        seen |= candidates;
        for (; candidates; candidates &= candidates - 1) {
            const int host = std::countr_zero(candidates);
            if (hostFound(left, stock, owners.slotOf[std::size_t(host)], owners, seen)) {
                take(owners, host, slot);
                return true;
            }
        }
        return false;
    }

    static void take(Owners &owners, int host, int slot) {
        owners.slotOf[std::size_t(host)] = std::int8_t(slot);
        owners.taken |= Hosts{1} << host;
    }

    std::uint32_t lackingOf(std::uint32_t left) const {
        std::uint32_t counts = 0;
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
    std::vector<SetFacts> facts;                           // by mask number
    std::array<std::uint32_t, tableCardCount + 1> above{}; // by slot: the slots that go after it
    // By stock count and rank: the stock cards of a neighbouring rank that a play can still go
    // onto.
    std::array<std::array<std::uint8_t, 14>, stockSize + 1> hosts{};
    // By stock count and rank: those stock cards as hosts.
    std::array<std::array<Hosts, 14>, stockSize + 1> stockHosts{};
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
