#pragma once

// What a screen answers to the navigation bar's Back and Next buttons.
enum class NavStatus { None = 0, Close = 1, Previous = 2 };
