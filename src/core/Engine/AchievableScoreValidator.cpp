/*
 * Answers two questions about a visit: whether one to three darts can total a score, and which
 * darts finish a remainder under an out rule. Both work from tables built on first use and only
 * read after that: bitsets of reachable totals for isAchievable(), ordered dart lists for
 * suggestedCheckouts(). The search tries shorter routes first and hands each hit to a RouteList,
 * which drops repeats and ends the search once the limit is reached.
 */
#include "Engine/AchievableScoreValidator.h"

#include "Models/UuidGenerator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <bitset>
#include <set>
#include <string>

namespace oxbeam::AchievableScoreValidator {
namespace {

// The best single dart, triple 20. The table sizes and the search bounds follow from it.
constexpr std::int64_t maxDartPoints = 60;

struct Tables {
    // The miss, then S, D and T of 1 to 20, then single and double bull.
    std::vector<DartHit> allSingleDartHits;
    // The 62 darts other than the miss, in route order.
    std::vector<DartHit> scoringDarts;
    // The scoring darts each out rule accepts as the last one, indexed by the rule.
    std::array<std::vector<DartHit>, 3> finishingDarts;
    // Bit n is set when that many darts, misses included, can total n. The added bit makes room
    // for the maximum itself, such as 180.
    std::bitset<maxDartPoints * 1 + 1> singleDartPoints;
    std::bitset<maxDartPoints * 2 + 1> twoDartPoints;
    std::bitset<maxDartPoints * 3 + 1> threeDartPoints;
};

bool acceptsAsLastDart(const DartHit& dart, X01OutRule outRule)
{
    switch (outRule) {
    case X01OutRule::straightOut: return true;
    case X01OutRule::doubleOut: return dart.isDouble();
    case X01OutRule::masterOut: return dart.isDouble() || dart.isTriple();
    }
    return false;
}

// finishingDarts has three entries, so the rules must be numbered 0 to 2.
std::size_t ruleIndex(X01OutRule outRule)
{
    return static_cast<std::size_t>(outRule);
}

Tables buildTables()
{
    Tables tables;
    auto& ids = UuidGenerator::system();
    auto& hits = tables.allSingleDartHits;
    hits.push_back(DartHit{ids.next(), 0, DartMultiplier::miss});
    for (std::int64_t sector = 1; sector <= 20; ++sector) {
        for (auto multiplier : {DartMultiplier::single, DartMultiplier::double_, DartMultiplier::triple}) {
            hits.push_back(DartHit{ids.next(), sector, multiplier});
        }
    }
    hits.push_back(DartHit{ids.next(), 25, DartMultiplier::single});
    hits.push_back(DartHit{ids.next(), 25, DartMultiplier::double_});

    tables.scoringDarts.assign(hits.begin() + 1, hits.end());
    // Sets the order in which routes are found: high scores first, and at equal points the larger
    // raw multiplier. copy_if keeps this order in the finishing lists.
    std::stable_sort(tables.scoringDarts.begin(), tables.scoringDarts.end(), [](const DartHit& a, const DartHit& b) {
        if (a.points() != b.points()) return a.points() > b.points();
        return rawValue(a.multiplier) > rawValue(b.multiplier);
    });

    for (auto rule : allCases<X01OutRule>()) {
        auto& finishing = tables.finishingDarts[ruleIndex(rule)];
        std::copy_if(tables.scoringDarts.begin(), tables.scoringDarts.end(), std::back_inserter(finishing),
                     [rule](const DartHit& dart) { return acceptsAsLastDart(dart, rule); });
    }

    // The miss sets bit 0, so the sums below also cover fewer scoring darts: 60 with two darts is
    // 60 + 0.
    for (const auto& hit : hits) tables.singleDartPoints.set(static_cast<std::size_t>(hit.points()));
    for (std::size_t a = 0; a < tables.singleDartPoints.size(); ++a) {
        if (!tables.singleDartPoints.test(a)) continue;
        for (std::size_t b = 0; b < tables.singleDartPoints.size(); ++b) {
            if (tables.singleDartPoints.test(b)) tables.twoDartPoints.set(a + b);
        }
    }
    for (std::size_t a = 0; a < tables.twoDartPoints.size(); ++a) {
        if (!tables.twoDartPoints.test(a)) continue;
        for (std::size_t b = 0; b < tables.singleDartPoints.size(); ++b) {
            if (tables.singleDartPoints.test(b)) tables.threeDartPoints.set(a + b);
        }
    }
    return tables;
}

// The static is built once, on the first call. Routes hold copies of its darts, so the same dart
// carries the same id wherever it is suggested.
const Tables& tables()
{
    static const Tables built = buildTables();
    return built;
}

template <std::size_t N>
bool contains(const std::bitset<N>& points, std::int64_t total)
{
    // The range is checked first because test() throws past the end: 61 with one dart is simply
    // false.
    return total >= 0 && static_cast<std::size_t>(total) < N && points.test(static_cast<std::size_t>(total));
}

// Collects routes, each id once, until the limit is reached.
class RouteList {
public:
    explicit RouteList(std::int64_t limit) : limit_(limit) {}

    // True once the list is full.
    bool offer(std::vector<DartHit> darts)
    {
        std::string id = joinedDisplayLabels(darts, "-");
        // The set copies the id before it is moved into the route.
        if (seen_.insert(id).second) routes_.push_back(CheckoutSuggestion{std::move(id), std::move(darts)});
        return static_cast<std::int64_t>(routes_.size()) >= limit_;
    }

    std::vector<CheckoutSuggestion> take() { return std::move(routes_); }

private:
    std::int64_t limit_;
    std::set<std::string> seen_;
    std::vector<CheckoutSuggestion> routes_;
};

} // namespace

bool isAchievable(std::int64_t total, std::int64_t withDarts)
{
    if (total < 0) return false;
    const auto& t = tables();
    switch (withDarts) {
    case 1: return contains(t.singleDartPoints, total);
    case 2: return contains(t.twoDartPoints, total);
    case 3: return contains(t.threeDartPoints, total);
    default: return false;
    }
}

std::vector<CheckoutSuggestion> suggestedCheckouts(std::int64_t remainingScore, std::int64_t dartsRemaining,
                                                   X01OutRule outRule, std::int64_t limit)
{
    if (remainingScore < 1 || dartsRemaining < 1 || dartsRemaining > 3) return {};
    if (remainingScore > maxDartPoints * dartsRemaining) return {};

    const auto& t = tables();
    const auto& scoring = t.scoringDarts;
    const auto& finishing = t.finishingDarts[ruleIndex(outRule)];

    RouteList routes(limit);
    for (const auto& f : finishing) {
        if (f.points() == remainingScore && routes.offer({f})) return routes.take();
    }
    if (dartsRemaining >= 2) {
        for (const auto& a : scoring) {
            // The last dart must still score, so a dart that uses up the whole remainder cannot
            // come first.
            if (a.points() >= remainingScore) continue;
            const auto rest = remainingScore - a.points();
            for (const auto& f : finishing) {
                if (f.points() == rest && routes.offer({a, f})) return routes.take();
            }
        }
    }
    if (dartsRemaining == 3) {
        for (const auto& a : scoring) {
            // The second condition skips first darts that leave more than two darts can score:
            // from 170 the first must bring at least 50. Under double out the search finds 60, 60
            // and the double bull's 50.
            if (a.points() >= remainingScore || remainingScore - a.points() > 2 * maxDartPoints) continue;
            const auto afterA = remainingScore - a.points();
            for (const auto& b : scoring) {
                if (b.points() >= afterA) continue;
                const auto rest = afterA - b.points();
                for (const auto& f : finishing) {
                    if (f.points() == rest && routes.offer({a, b, f})) return routes.take();
                }
            }
        }
    }
    // Reached when the limit was not; the list may be empty, as for 169 under double out.
    return routes.take();
}

} // namespace oxbeam::AchievableScoreValidator
