/*
 * Holds the one registered source finder, null until start-up sets it.
 */
#include "data/KitSource.h"

KitSource::Finder KitSource::_finder = nullptr;
