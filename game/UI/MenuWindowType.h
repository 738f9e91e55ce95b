#pragma once
#include <cstdint>

// A tab of the menu's bar and the window it opens.
enum class MenuWindowType : int32_t {
    Base = 0,
    Card = 1,
    Fight = 2,
    Heroes = 3,
    Shop = 4,
};

// "Base", "Card", ...; "?" for a value that is no type.
const char* MenuWindowTypeName(MenuWindowType type);
