// The map as a whole: the shape of the rule table, the lookup, and the
// geography every walk through the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/game_state.h"
#include "world/movement.h"
#include "support/shortest_paths.h"

namespace world {
namespace {

using testing_support::shortestWalk;

constexpr std::array<Direction, 4> allDirections{Direction::north, Direction::east, Direction::south,
                                                 Direction::west};

// Used to look up the rule that should lead back along a move.
Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::north: return Direction::south;
        case Direction::east: return Direction::west;
        case Direction::south: return Direction::north;
        case Direction::west: return Direction::east;
    }
    return direction;
}

std::string nameOf(Direction direction) {
    switch (direction) {
        case Direction::north: return "NORTH";
        case Direction::east: return "EAST";
        case Direction::south: return "SOUTH";
        case Direction::west: return "WEST";
    }
    return "?";
}

// Every rule as (direction, from) -> to, read straight from moveTable.
std::map<std::pair<Direction, int>, int> rulesByKey() {
    std::map<std::pair<Direction, int>, int> rules;
    // A duplicate key would overwrite here without notice; AtMostOneRuleForADirectionAndALocation
    // checks for duplicates separately.
    for (const MoveRule& rule : moveTable) rules[{rule.direction, rule.fromLocation}] = rule.toLocation;
    return rules;
}

// A breadth-first search that scans the whole table for each location it takes off the queue. Only
// reachable locations get an entry, so at() on an unreachable one throws.
std::map<int, int> distancesFrom(int start) {
    std::map<int, int> distance{{start, 0}};
    std::deque<int> queue{start};
    while (!queue.empty()) {
        const int here = queue.front();
        queue.pop_front();
        for (const MoveRule& rule : moveTable) {
            if (rule.fromLocation != here || distance.contains(rule.toLocation)) continue;
            // In a breadth-first search the first time a location is reached is by a shortest
            // walk, so its distance is never lowered later.
            distance[rule.toLocation] = distance[here] + 1;
            queue.push_back(rule.toLocation);
        }
    }
    return distance;
}

TEST(MoveTable, HoldsTheRulesOfEachDirection) {
    std::map<Direction, int> perDirection;
    for (const MoveRule& rule : moveTable) ++perDirection[rule.direction];
    // 436 rules in all. North equals south and east equals west, as expected when every move has
    // its reverse.
    EXPECT_EQ(perDirection[Direction::north], 113);
    EXPECT_EQ(perDirection[Direction::east], 105);
    EXPECT_EQ(perDirection[Direction::south], 113);
    EXPECT_EQ(perDirection[Direction::west], 105);
}

TEST(MoveTable, AtMostOneRuleForADirectionAndALocation) {
    std::set<std::pair<Direction, int>> keys;
    for (const MoveRule& rule : moveTable) {
        EXPECT_TRUE(keys.insert({rule.direction, rule.fromLocation}).second)
            << "two " << nameOf(rule.direction) << " rules leave " << rule.fromLocation;
    }
}

TEST(MoveTable, EveryRuleLeadsElsewhereOnTheMap) {
    for (const MoveRule& rule : moveTable) {
        EXPECT_GE(rule.fromLocation, 1);
        EXPECT_LE(rule.fromLocation, game::locationCount);
        EXPECT_GE(rule.toLocation, 1);
        EXPECT_LE(rule.toLocation, game::locationCount);
        EXPECT_NE(rule.fromLocation, rule.toLocation) << nameOf(rule.direction) << " from " << rule.fromLocation;
    }
}

TEST(MoveTable, EveryMoveHasItsReverse) {
    const auto rules = rulesByKey();
    std::set<std::pair<int, int>> connections;
    for (const MoveRule& rule : moveTable) {
        const auto back = rules.find({opposite(rule.direction), rule.toLocation});
        ASSERT_NE(back, rules.end()) << nameOf(rule.direction) << " " << rule.fromLocation << " -> "
                                     << rule.toLocation << " has no way back";
        EXPECT_EQ(back->second, rule.fromLocation)
            << nameOf(rule.direction) << " " << rule.fromLocation << " -> " << rule.toLocation;
        // minmax turns both directions of a connection into one unordered pair, so 436 rules give
        // 218 connections.
        connections.insert(std::minmax(rule.fromLocation, rule.toLocation));
    }
    EXPECT_EQ(connections.size(), 218u);
}

TEST(MoveTable, MoveTargetIsTheLookupOfTheRules) {
    const auto rules = rulesByKey();
    for (int location = 1; location <= game::locationCount; ++location) {
        for (Direction direction : allDirections) {
            const auto rule = rules.find({direction, location});
            // 0 is the lookup's answer for "no way".
            const int expected = rule == rules.end() ? 0 : rule->second;
            EXPECT_EQ(moveTarget(direction, location), expected) << nameOf(direction) << " from " << location;
        }
    }
    for (Direction direction : allDirections) {
        // Locations outside 1 to 201 also give 0, not a failure.
        EXPECT_EQ(moveTarget(direction, 0), 0);
        EXPECT_EQ(moveTarget(direction, game::locationCount + 1), 0);
    }
}

TEST(MoveTable, CellsOfTheMap) {
    struct Cell {
        int from;
        Direction direction;
        int to;  // 0: no way
    };
    const Cell cells[] = {
        {1, Direction::south, 2},     {1, Direction::north, 0},     {1, Direction::east, 0},
        {1, Direction::west, 0},      {2, Direction::east, 9},      {4, Direction::north, 3},
        {4, Direction::west, 0},      {33, Direction::south, 114},  {100, Direction::west, 101},
        {137, Direction::north, 136}, {137, Direction::east, 143},  {137, Direction::south, 139},
        {137, Direction::west, 138},  {150, Direction::west, 159},  {187, Direction::west, 188},
        {198, Direction::south, 201}, {200, Direction::west, 201},  {201, Direction::north, 198},
        {201, Direction::east, 200},  {201, Direction::south, 0},   {201, Direction::west, 0},
    };
    for (const Cell& cell : cells) {
        EXPECT_EQ(moveTarget(cell.direction, cell.from), cell.to) << nameOf(cell.direction) << " from " << cell.from;
    }
}

TEST(MoveTable, EveryLocationCanBeReachedFromTheStart) {
    const auto distance = distancesFrom(1);
    for (int location = 1; location <= game::locationCount; ++location) {
        EXPECT_TRUE(distance.contains(location)) << location;
    }
}

TEST(MoveTable, ExitCountsOfTheLocations) {
    std::map<int, int> exits;
    for (const MoveRule& rule : moveTable) ++exits[rule.fromLocation];
    std::vector<int> singleExit;
    std::map<int, int> locationsWithCount;
    for (int location = 1; location <= game::locationCount; ++location) {
        // Indexing exits inserts 0 for a location with no rules, so locationsWithCount[0] counts
        // such locations. The counts 8, 152, 40 and 1 add up to 201.
        ++locationsWithCount[exits[location]];
        if (exits[location] == 1) singleExit.push_back(location);
    }
    EXPECT_EQ(singleExit, (std::vector<int>{1, 52, 96, 98, 99, 101, 107, 138}));
    EXPECT_EQ(locationsWithCount[0], 0);
    EXPECT_EQ(locationsWithCount[2], 152);
    EXPECT_EQ(locationsWithCount[3], 40);
    EXPECT_EQ(locationsWithCount[4], 1);
    EXPECT_EQ(exits[137], 4);
}

TEST(MoveTable, TheMapLiesFlatOnASquareGrid) {
    // North is up, east is right; location 1 stands at the origin.
    std::map<int, std::pair<int, int>> square{{1, {0, 0}}};
    std::deque<int> queue{1};
    while (!queue.empty()) {
        const int here = queue.front();
        queue.pop_front();
        for (const MoveRule& rule : moveTable) {
            if (rule.fromLocation != here) continue;
            // A copy is taken, so moving one step does not change where here is placed.
            auto [x, y] = square[here];
            switch (rule.direction) {
                case Direction::north: ++y; break;
                case Direction::east: ++x; break;
                case Direction::south: --y; break;
                case Direction::west: --x; break;
            }
            const auto placed = square.find(rule.toLocation);
            if (placed == square.end()) {
                // The first rule that reaches a location places it. Every later rule into that
                // location is then checked against that square.
                square[rule.toLocation] = {x, y};
                queue.push_back(rule.toLocation);
            } else {
                EXPECT_EQ(placed->second, std::make_pair(x, y))
                    << nameOf(rule.direction) << " " << here << " -> " << rule.toLocation << " lands elsewhere";
            }
        }
    }
    // Every location must be placed, as every one is reachable from 1.
    ASSERT_EQ(square.size(), static_cast<std::size_t>(game::locationCount));
    std::set<std::pair<int, int>> squares;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& [location, xy] : square) {
        // A shared square would mean the move rules bend the grid.
        EXPECT_TRUE(squares.insert(xy).second) << location << " shares its square";
        minX = std::min(minX, xy.first);
        maxX = std::max(maxX, xy.first);
        minY = std::min(minY, xy.second);
        maxY = std::max(maxY, xy.second);
    }
    // The map fits a box 27 squares wide and 44 tall.
    EXPECT_EQ(maxX - minX + 1, 27);
    EXPECT_EQ(maxY - minY + 1, 44);
}

TEST(MoveTable, ShortestWalksAcrossTheMap) {
    // scriptQuickWin's walks take 58 moves from 1 to 201 and 55 back to 4, 113 steps in all.
    EXPECT_EQ(distancesFrom(1).at(201), 58);
    EXPECT_EQ(distancesFrom(201).at(4), 55);

    const auto fromStart = distancesFrom(1);
    std::vector<int> farthest;
    int longest = 0;
    // A map iterates by ascending location, so farthest lists locations in ascending order. A new
    // maximum clears the locations collected for the old one.
    for (const auto& [location, moves] : fromStart) {
        if (moves > longest) {
            longest = moves;
            farthest.clear();
        }
        if (moves == longest) farthest.push_back(location);
    }
    EXPECT_EQ(longest, 59);
    EXPECT_EQ(farthest, std::vector<int>{200});
}

// The helper the whole-game walks use: its walks are shortest and really
// arrive, whatever the pair.
TEST(ShortestWalk, LeadsWhereAskedInTheFewestMoves) {
    // A few starts, each checked against every destination.
    for (int from : {1, 4, 52, 137, 201}) {
        const auto distance = distancesFrom(from);
        for (int to = 1; to <= game::locationCount; ++to) {
            const auto walk = shortestWalk(from, to);
            // The walk's length must equal the breadth-first distance, so every walk is a shortest
            // one.
            ASSERT_EQ(static_cast<int>(walk.size()), distance.at(to)) << from << " -> " << to;
            int at = from;
            for (Direction direction : walk) {
                at = moveTarget(direction, at);
                ASSERT_NE(at, 0) << from << " -> " << to << " takes a step without a rule";
            }
            EXPECT_EQ(at, to) << from << " -> " << to;
        }
    }
}

TEST(ShortestWalk, TiesGoToTheWalkFirstInNorthEastSouthWestOrder) {
    using enum Direction;
    // When from equals to, the walk is empty.
    EXPECT_TRUE(shortestWalk(137, 137).empty());
    EXPECT_EQ(shortestWalk(4, 1), (std::vector<Direction>{north, north, north}));
    // 2, 3, 4, 5, 6, 7, 8 and 9 form a ring: both ways round are four moves.
    EXPECT_EQ(shortestWalk(2, 6), (std::vector<Direction>{east, east, south, south}));
    // From 6, north is tried before west, so the walk back takes the other side of the ring.
    EXPECT_EQ(shortestWalk(6, 2), (std::vector<Direction>{north, north, west, west}));
}

TEST(MovementCommands, TextsOfTheFourDirectionsInTestOrder) {
    // The test relies on the table's order matching north, east, south, west, entry by entry.
    ASSERT_EQ(movementCommandTable.size(), 4u);
    const std::array<std::pair<Direction, std::array<std::string_view, 3>>, 4> expected{{
        {Direction::north, {"GO NORTH", "NORTH", "N"}},
        {Direction::east, {"GO EAST", "EAST", "E"}},
        {Direction::south, {"GO SOUTH", "SOUTH", "S"}},
        {Direction::west, {"GO WEST", "WEST", "W"}},
    }};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(movementCommandTable[i].direction, expected[i].first) << i;
        EXPECT_EQ(movementCommandTable[i].texts, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace world
