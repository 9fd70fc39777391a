#pragma once

// The common icons every list can show in a cell: none at all, a dash, a tick.
enum class DefaultIcon { Null = 0, None = 1, Ok = 2 };
