// The variable part of a monomial: its (variable, exponent) pairs in the
// order `Inf` of the names.
//
// School polynomials have monomials of one, two or three variables, and the
// arithmetic copies monomials all the time: the first kEnLigne pairs live in
// the part itself, so that such a copy asks nothing of the allocator. A part
// with more pairs keeps all of them in a vector.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace quorvin {

class symbole;

struct FacteurMonome {
    const symbole* variable;
    int32_t exposant;
    friend bool operator==(const FacteurMonome&, const FacteurMonome&) = default;
};

class PartieVariable {
public:
    static constexpr std::size_t kEnLigne = 3;

    PartieVariable() = default;
    PartieVariable(std::initializer_list<FacteurMonome> facteurs) {
        for (const FacteurMonome& f : facteurs) push_back(f);
    }

    std::size_t size() const { return taille_; }
    bool empty() const { return taille_ == 0; }

    FacteurMonome* begin() { return EnLigne() ? enLigne_.data() : tas_.data(); }
    FacteurMonome* end() { return begin() + taille_; }
    const FacteurMonome* begin() const { return EnLigne() ? enLigne_.data() : tas_.data(); }
    const FacteurMonome* end() const { return begin() + taille_; }
    FacteurMonome& operator[](std::size_t i) { return begin()[i]; }
    const FacteurMonome& operator[](std::size_t i) const { return begin()[i]; }

    void push_back(const FacteurMonome& f) {
        if (taille_ < kEnLigne) {
            enLigne_[taille_++] = f;
            return;
        }
        if (taille_ == kEnLigne) tas_.assign(enLigne_.begin(), enLigne_.end());
        tas_.push_back(f);
        ++taille_;
    }
    void clear() {
        taille_ = 0;
        tas_.clear();
    }

    friend bool operator==(const PartieVariable& a, const PartieVariable& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool EnLigne() const { return taille_ <= kEnLigne; }

    std::size_t taille_ = 0;
    std::array<FacteurMonome, kEnLigne> enLigne_{};
    std::vector<FacteurMonome> tas_;
};

}  // namespace quorvin
