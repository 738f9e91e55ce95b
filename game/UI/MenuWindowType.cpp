/*
 * Turns a window type into a fixed name by a switch; a number outside the enum drops past it to
 * the final return.
 */
#include "game/UI/MenuWindowType.h"

const char* MenuWindowTypeName(MenuWindowType type) {
    switch (type) {
    case MenuWindowType::Base: return "Base";
    case MenuWindowType::Card: return "Card";
    case MenuWindowType::Fight: return "Fight";
    case MenuWindowType::Heroes: return "Heroes";
    case MenuWindowType::Shop: return "Shop";
    }
    return "?";
}
