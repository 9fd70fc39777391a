#pragma once

// Which way a list runs: rows stacked downwards, or side by side to the right.
enum class RowAlignment { Vertical = 0, Horizontal = 1 };
