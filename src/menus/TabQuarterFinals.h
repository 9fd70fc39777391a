#pragma once
#include "menus/KnockoutPage.h"

// The page of the quarter-finals.
class TabQuarterFinals : public KnockoutPage {};
