// His kicks: what he does while one is wound up.
#include "footballers/player/Player.h"

// No kick is wound up without its release: he slows down while the kick animation runs.
void Player::OnShoting() { DoLocomotion(platform::Vector3(0), 0, false); }
