#pragma once

// The store platform the game presents itself as (ad units and store pages depend on it).
enum class AppPlatform { Other = 0, Android = 1, IOS = 2 };
