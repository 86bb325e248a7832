// Shortest walks over the map, for tests that play the game from place to
// place. Breadth-first over moveTable, trying NORTH, EAST, SOUTH, WEST in that
// order at every location: among walks of equal length the one that comes
// first in that order, step by step, is chosen, so the result never varies.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "shell/game_state.h"
#include "world/movement.h"

namespace testing_support {

// The directions that lead from `from` to `to` in the fewest moves; empty
// when from == to. Both must lie in 1 to 201 (every location is reachable).
inline std::vector<world::Direction> shortestWalk(int from, int to) {
    using world::Direction;
    constexpr std::array<Direction, 4> order{Direction::north, Direction::east, Direction::south,
                                             Direction::west};
    constexpr auto slots = static_cast<std::size_t>(game::locationCount) + 1;

    // Targets by location and direction, read from the rules themselves.
    static const auto exits = [] {
        std::array<std::array<int, 4>, slots> table{};
        for (const world::MoveRule& rule : world::moveTable) {
            table[static_cast<std::size_t>(rule.fromLocation)][static_cast<std::size_t>(rule.direction)] =
                rule.toLocation;
        }
        return table;
    }();

    struct Step {
        int previous;
        Direction direction;
    };
    std::array<std::optional<Step>, slots> reachedBy{};
    std::array<bool, slots> seen{};
    std::deque<int> queue{from};
    seen[static_cast<std::size_t>(from)] = true;
    while (!queue.empty() && !seen[static_cast<std::size_t>(to)]) {
        const int here = queue.front();
        queue.pop_front();
        for (Direction direction : order) {
            const int next = exits[static_cast<std::size_t>(here)][static_cast<std::size_t>(direction)];
            if (next == 0 || seen[static_cast<std::size_t>(next)]) continue;
            seen[static_cast<std::size_t>(next)] = true;
            reachedBy[static_cast<std::size_t>(next)] = Step{here, direction};
            queue.push_back(next);
        }
    }

    std::vector<Direction> walk;
    for (int at = to; at != from && reachedBy[static_cast<std::size_t>(at)];
         at = reachedBy[static_cast<std::size_t>(at)]->previous) {
        walk.insert(walk.begin(), reachedBy[static_cast<std::size_t>(at)]->direction);
    }
    return walk;
}

}  // namespace testing_support
