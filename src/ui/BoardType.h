#pragma once

// The scoreboard kinds of the match scene: the match board and the shootout board.
enum class BoardType { Normal = 0, Shootout = 1 };
