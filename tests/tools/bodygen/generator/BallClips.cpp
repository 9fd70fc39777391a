// The generator's own source, built into the tests as well so that they can make its files.
#include "../../../../tools/bodygen/BallClips.cpp"
