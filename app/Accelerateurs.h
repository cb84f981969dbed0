// The keyboard accelerators of a main menu ("&" before a letter), assigned
// without a window.
//
// Each menu level has its own set of used letters. In order, every visible
// item (and "MenuFenetre" even when hidden) that is not a separator loses its
// first "&" and gets one before its first letter a to z (in lower case) not
// yet used at its level; when none is free in its caption, the free letter
// nearest to "z" is put in front: "&y Ouvrir". Then its submenu is done the
// same way with a set of its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvin {

struct ElementMenu {
    std::string legende{};  // "-" for a separator
    bool visible = true;
    bool toujours = false;  // processed even when hidden
    std::vector<ElementMenu> sousMenu{};
    std::size_t indice = 0;  // for the caller: which item this stands for
};

// Answers, for each item processed, its index and new caption, in order.
struct LegendeAttribuee {
    std::size_t indice{};
    std::string legende{};
};
std::vector<LegendeAttribuee> AttribuerAccelerateurs(const std::vector<ElementMenu>& elements);

}  // namespace quorvin
