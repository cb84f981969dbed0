// The storage of polynomials' monomials. Normal forms build and drop many
// short polynomials (a few monomials each); the blocks of up to
// kMonomesRecycles monomials go back to a list of free blocks of their size
// when dropped, and the next polynomial of that size takes one from it
// instead of asking the heap. Larger blocks, and every block under the
// address sanitizer (which then sees each one freed), come from the heap.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

namespace quorvin {

template <class T>
class AllocateurMonomes {
public:
    using value_type = T;

    AllocateurMonomes() = default;
    // The copy of another element type's allocator, implicit as containers ask.
    template <class U>
    AllocateurMonomes(const AllocateurMonomes<U>&) noexcept {}

    T* allocate(std::size_t n) {
#ifndef __SANITIZE_ADDRESS__
        if (n <= kMonomesRecycles) {
            Libres& l = LesLibres();
            if (Bloc* b = l.tetes[n]) {
                l.tetes[n] = b->suivant;
                --l.nombres[n];
                return reinterpret_cast<T*>(b);
            }
        }
#endif
        return std::allocator<T>().allocate(n);
    }

    void deallocate(T* p, std::size_t n) noexcept {
#ifndef __SANITIZE_ADDRESS__
        if (n <= kMonomesRecycles) {
            Libres& l = LesLibres();
            if (l.nombres[n] < kBlocsGardes) {
                Bloc* b = reinterpret_cast<Bloc*>(p);
                b->suivant = l.tetes[n];
                l.tetes[n] = b;
                ++l.nombres[n];
                return;
            }
        }
#endif
        std::allocator<T>().deallocate(p, n);
    }

    friend bool operator==(const AllocateurMonomes&, const AllocateurMonomes&) { return true; }

private:
    static constexpr std::size_t kMonomesRecycles = 8;
    // Free blocks kept by size at most, so that a burst returns to the heap.
    static constexpr std::size_t kBlocsGardes = 4096;

    struct Bloc {
        Bloc* suivant;
    };
    static_assert(sizeof(T) >= sizeof(Bloc) && alignof(T) >= alignof(Bloc));

    // By number of monomials; each thread has its own and gives its blocks
    // back to the heap when it ends.
    struct Libres {
        std::array<Bloc*, kMonomesRecycles + 1> tetes{};
        std::array<std::size_t, kMonomesRecycles + 1> nombres{};

        Libres() = default;
        Libres(const Libres&) = delete;
        Libres& operator=(const Libres&) = delete;
        ~Libres() {
            for (std::size_t n = 1; n <= kMonomesRecycles; ++n) {
                while (Bloc* b = tetes[n]) {
                    tetes[n] = b->suivant;
                    std::allocator<T>().deallocate(reinterpret_cast<T*>(b), n);
                }
            }
        }
    };
    static Libres& LesLibres() {
        thread_local Libres libres;
        return libres;
    }
};

}  // namespace quorvin
