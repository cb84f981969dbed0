// The table of language codes and the character set each one's texts are
// written in.
#pragma once

#include <string_view>

namespace quorvin {

// The character set of a two-letter language code, compared in lower case:
// 178 (Arabic) for "ar", 161 (Greek) for "el", 162 (Turkish) for "tr", and 1
// (the default set) for every other code. The character set travels with the
// interface and text fonts (Police.h).
int CharsetDeLangue(std::string_view code);

}  // namespace quorvin
