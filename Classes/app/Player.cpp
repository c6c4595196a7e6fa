// The player's record of choices.
#include "app/Player.h"

Player* Player::create() {
    return engine::createAutoreleased<Player>();
}

bool Player::init() {
    placedFruits = engine::Array::create();
    placedCandies = engine::Array::create();
    return true;
}
