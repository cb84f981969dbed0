// Two printed texts written side by side with nothing between them (the
// factors of a product shown without its sign) must read back as two: a
// text atom after a text atom would read as one text, so the second one is
// grouped between "[" "]"; letters that would spell an operator's text
// across the join (the variables e and t printed "et") are kept apart by a
// blank.
#pragma once

#include <string>

namespace quorvin {

// What goes between `avant` and `suite`; `suite` may come back grouped.
std::string Juxtaposer(const std::string& avant, std::string& suite);

}  // namespace quorvin
