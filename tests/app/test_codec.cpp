/*
 * Tests the conversion between Windows-1252 bytes and QString. Each of the 256 bytes maps to one
 * character and back unchanged. Chosen characters match their bytes in both directions. Characters
 * outside the code page become '?'.
 */
#include <gtest/gtest.h>

#include "app/Codec.h"
#include "core/Cp1252.h"

namespace quorvin {
namespace {

TEST(Codec, ChaqueOctetFaitLeTourSansChangement) {
    std::string tous;
    // Every byte value 0 to 255, including unassigned ones such as 0x81, must give one character
    // and come back as the same byte.
    for (int o = 0; o < 256; ++o) tous += static_cast<char>(o);
    const QString texte = VersQString(tous);
    EXPECT_EQ(texte.size(), 256);
    EXPECT_EQ(DepuisQString(texte), tous);
}

struct CasCodec {
    const char* nom;
    std::string_view octets;
    char16_t caractere;
};

class CodecCaracteres : public testing::TestWithParam<CasCodec> {};

TEST_P(CodecCaracteres, OctetEtCaractereSeCorrespondent) {
    const CasCodec& cas = GetParam();
    EXPECT_EQ(VersQString(cas.octets), QString(QChar(cas.caractere)));
    EXPECT_EQ(DepuisQString(QString(QChar(cas.caractere))), cas.octets);
}

// nonAttribue shows that a byte with no assigned character becomes the character of the same
// value, U+0081, and back.
INSTANTIATE_TEST_SUITE_P(Windows1252, CodecCaracteres,
                         testing::Values(CasCodec{"ascii", "A", u'A'}, CasCodec{"eaigu", "é"_cp, u'é'},
                                         CasCodec{"euro", "€"_cp, u'€'}, CasCodec{"oe", "œ"_cp, u'œ'},
                                         CasCodec{"micro", "µ"_cp, u'µ'}, CasCodec{"tiret", "–"_cp, u'–'},
                                         CasCodec{"nonAttribue", "\x81", u'\x81'}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Codec, CaracteresHorsDeWindows1252DeviennentDesPointsDInterrogation) {
    EXPECT_EQ(DepuisQString(QStringLiteral("a\u4E2Db")), "a?b");
    EXPECT_EQ(DepuisQString(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y");  // one character, two code units
    // U+0100 is the first character past the Latin-1 range and is not in the code page, so it also
    // becomes '?'.
    EXPECT_EQ(DepuisQString(QStringLiteral("\u0100")), "?");
}

}  // namespace
}  // namespace quorvin
