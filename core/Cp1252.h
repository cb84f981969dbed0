// Windows-1252 text: the one encoding of text inside the program.
//
// Source files are UTF-8, but every text the program holds, prints or writes
// is Windows-1252 bytes. The literal suffix `_cp` converts a UTF-8 literal at
// compile time, so messages stay readable in the source:
//
//     LeverErreur(std::string("la liste est déjà libérée"_cp));
//
// A character that Windows-1252 cannot hold is a compile-time error.
// Case folding uses explicit tables: never the C library locale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

namespace cp1252 {

// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes.
inline constexpr std::array<char32_t, 32> kPlageHaute = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte for a code point, or -1 when Windows-1252 has none.
constexpr int OctetDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kPlageHaute.size(); ++i)
        if (kPlageHaute[i] != 0 && kPlageHaute[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// The code point of a byte (the unassigned bytes map to themselves).
constexpr char32_t CodeDe(unsigned char o) {
    if (o < 0x80 || o >= 0xA0) return o;
    const char32_t c = kPlageHaute[o - 0x80];
    return c != 0 ? c : o;
}

template <std::size_t N>
struct LitteralUtf8 {
    char octets[N]{};
    constexpr LitteralUtf8(const char (&s)[N]) {  // NOLINT: implicit by design
        for (std::size_t i = 0; i < N; ++i) octets[i] = s[i];
    }
};

template <std::size_t N>
struct TexteConverti {
    std::array<char, N> octets{};
    std::size_t longueur = 0;
};

template <std::size_t N>
consteval TexteConverti<N> Convertir(const LitteralUtf8<N>& source) {
    TexteConverti<N> r;
    std::size_t i = 0;
    while (i + 1 < N) {  // the last byte is the terminating zero
        const auto o = static_cast<unsigned char>(source.octets[i]);
        char32_t c = 0;
        std::size_t suite = 0;
        if (o < 0x80) {
            c = o;
        } else if ((o & 0xE0) == 0xC0) {
            c = o & 0x1F;
            suite = 1;
        } else if ((o & 0xF0) == 0xE0) {
            c = o & 0x0F;
            suite = 2;
        } else {
            throw "littéral : caractère hors de Windows-1252";
        }
        for (std::size_t k = 1; k <= suite; ++k)
            c = (c << 6) | (static_cast<unsigned char>(source.octets[i + k]) & 0x3F);
        i += suite + 1;
        const int octet = OctetDe(c);
        if (octet < 0) throw "littéral : caractère hors de Windows-1252";
        r.octets[r.longueur++] = static_cast<char>(octet);
    }
    return r;
}

template <LitteralUtf8 L>
inline constexpr auto kConverti = Convertir(L);

// Lower-case and upper-case tables of Windows-1252.
constexpr std::array<unsigned char, 256> TableMinuscules() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int i = 'A'; i <= 'Z'; ++i) t[i] = static_cast<unsigned char>(i + 32);
    for (int i = 0xC0; i <= 0xDE; ++i)
        if (i != 0xD7) t[i] = static_cast<unsigned char>(i + 32);
    t[0x8A] = 0x9A;  // Š
    t[0x8C] = 0x9C;  // Œ
    t[0x8E] = 0x9E;  // Ž
    t[0x9F] = 0xFF;  // Ÿ
    return t;
}

constexpr std::array<unsigned char, 256> TableMajuscules() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    const auto minuscules = TableMinuscules();
    for (int i = 0; i < 256; ++i)
        if (minuscules[i] != i) t[minuscules[i]] = static_cast<unsigned char>(i);
    return t;
}

inline constexpr auto kMinuscules = TableMinuscules();
inline constexpr auto kMajuscules = TableMajuscules();

}  // namespace cp1252

constexpr char Minuscule(char c) {
    return static_cast<char>(cp1252::kMinuscules[static_cast<unsigned char>(c)]);
}
constexpr char Majuscule(char c) {
    return static_cast<char>(cp1252::kMajuscules[static_cast<unsigned char>(c)]);
}

std::string EnMinuscules(std::string_view t);
std::string EnMajuscules(std::string_view t);

// Conversions for the edges of the program (terminal, tests); the window
// toolkit converts through its own codec.
std::string Utf8VersCp1252(std::string_view utf8);
std::string Cp1252VersUtf8(std::string_view texte);

}  // namespace quorvin

template <quorvin::cp1252::LitteralUtf8 L>
constexpr std::string_view operator""_cp() {
    return {quorvin::cp1252::kConverti<L>.octets.data(), quorvin::cp1252::kConverti<L>.longueur};
}
