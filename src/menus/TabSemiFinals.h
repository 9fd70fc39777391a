#pragma once
#include "menus/KnockoutPage.h"

// The page of the semi-finals.
class TabSemiFinals : public KnockoutPage {};
