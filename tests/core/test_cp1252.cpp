/*
 * Tests conversion between text and the single-byte Windows-1252 code page. The _cp literal turns
 * UTF-8 source text into those bytes, EnMinuscules and EnMajuscules fold case both ways, and
 * Utf8VersCp1252 and Cp1252VersUtf8 convert whole strings, so a round trip gives back the
 * original.
 */
#include <gtest/gtest.h>

#include "core/Cp1252.h"

namespace quorvin {
namespace {

TEST(Cp1252, LiterauxConvertisALaCompilation) {
    EXPECT_EQ("é"_cp, "\xE9");
    // The literal is split so that the hex escape before it does not swallow the following "e",
    // itself a hex digit.
    EXPECT_EQ("déjà libérée"_cp, "d\xE9j\xE0 lib\xE9r\xE9"
                                 "e");
    EXPECT_EQ("€Œš"_cp, "\x80\x8C\x9A");
    EXPECT_EQ(""_cp.size(), 0u);
}

struct CasCasse {
    const char* nom;
    std::string_view majuscule;
    std::string_view minuscule;
};

class CasseCp1252 : public testing::TestWithParam<CasCasse> {};

// Both directions are checked, so each pair must map exactly onto each other.
TEST_P(CasseCp1252, PlieDansLesDeuxSens) {
    EXPECT_EQ(EnMinuscules(GetParam().majuscule), GetParam().minuscule);
    EXPECT_EQ(EnMajuscules(GetParam().minuscule), GetParam().majuscule);
}

// The lambda turns each case's name into the suffix of the generated test.
INSTANTIATE_TEST_SUITE_P(Lettres, CasseCp1252,
                         testing::Values(CasCasse{"ascii", "ABC", "abc"}, CasCasse{"eaigu", "\xC9", "\xE9"},
                                         CasCasse{"agrave", "\xC0", "\xE0"}, CasCasse{"oe", "\x8C", "\x9C"},
                                         CasCasse{"scaron", "\x8A", "\x9A"}, CasCasse{"ytrema", "\x9F", "\xFF"},
                                         CasCasse{"zcaron", "\x8E", "\x9E"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Cp1252, SignesSansCasseInchanges) {
    EXPECT_EQ(EnMinuscules("\xD7\xDF\x80 1;"), "\xD7\xDF\x80 1;");  // ×, ß, €
    EXPECT_EQ(EnMajuscules("\xF7\xDF"), "\xF7\xDF");                // ÷, ß
}

TEST(Cp1252, AllerRetourUtf8) {
    const std::string texte = "Opérateur « € » Œuvre";
    EXPECT_EQ(Cp1252VersUtf8(Utf8VersCp1252(texte)), texte);
    // A character with no single-byte form and a UTF-8 sequence cut short at the end each become
    // one "?", and the bytes before them are kept.
    EXPECT_EQ(Utf8VersCp1252("日"), "?");
    EXPECT_EQ(Utf8VersCp1252("\xC3"), "?");  // cut short
    EXPECT_EQ(Utf8VersCp1252("x^2\xC3"), "x^2?");
    // ASCII before, between and after the other characters.
    EXPECT_EQ(Utf8VersCp1252("x = 2 \xE2\x82\xAC; y"), "x = 2 \x80; y");
    EXPECT_EQ(Cp1252VersUtf8("x = 2 \x80; y"), "x = 2 \xE2\x82\xAC; y");
    EXPECT_EQ(Cp1252VersUtf8("(x+1)/2"), "(x+1)/2");
    EXPECT_EQ(Utf8VersCp1252(""), "");
}

}  // namespace
}  // namespace quorvin
