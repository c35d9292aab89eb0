// Text on the truck's sign: a long saved text shrinks to fit the sign, and a character the font
// lacks is drawn as a box, never as a "?" the player did not type.

#include <gtest/gtest.h>

#include "platform/render/FontAtlas.h"
#include "platform/render/WorldText.h"
#include "support/RunGame.h"

namespace {

constexpr int kBake = 64;

pf::FontAtlas font() {
    pf::FontAtlas f;
    EXPECT_TRUE(f.load(pf::FontAtlas::defaultFontFile())) << "no DejaVu Sans";
    return f;
}

TEST(SignText, ThirteenWideLettersFitTheTrucksSign) {
    // The sign as a level has it (the truck prefab's), with the longest text of wide letters the
    // editor lets a player save.
    const std::string text = "WWWWWWWWWWWWW";
    const auto r = testsupport::runGame({"--scene", "level_1", "--frames", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto fields = testsupport::fields(r.dump, "Pano", "WorldText");
    pf::WorldText sign;
    sign.characterSize = fields["characterSize"];
    sign.fontSize = fields["fontSize"];
    sign.maxWidth = fields.value("maxWidth", 0.0f);
    pf::FontAtlas f = font();
    const float widest = f.lineWidths(text, kBake)[0];
    const float metres = widest * sign.metresPerPixel(f.size(kBake).lineHeight, widest);
    EXPECT_LE(metres, 2.45f) << "the text runs past the 2.4 m wide back of the cab";
    EXPECT_GT(metres, 2.0f) << "shrunk more than needed";
    // A short text keeps its size.
    const float shortW = f.lineWidths("Baba", kBake)[0];
    EXPECT_FLOAT_EQ(sign.metresPerPixel(f.size(kBake).lineHeight, shortW),
                    0.5f / f.size(kBake).lineHeight);
}

TEST(SignText, AMissingCharacterIsABoxNotAQuestionMark) {
    pf::FontAtlas f = font();
    const auto question = f.layout("?", kBake, 0);
    const auto emoji = f.layout("\xF0\x9F\x98\x80", kBake, 0);  // U+1F600, not in the font
    ASSERT_EQ(question.size(), 1u);
    ASSERT_EQ(emoji.size(), 4u) << "expected the four sides of a box";
    const pf::FontAtlas::Baked& b = f.size(kBake);
    for (const auto& q : emoji) {
        EXPECT_FLOAT_EQ(q.u0, b.whiteU);
        EXPECT_FLOAT_EQ(q.u1, b.whiteU);
    }
    EXPECT_GT(f.lineWidths("A\xF0\x9F\x98\x80", kBake)[0], f.lineWidths("A", kBake)[0]);
}

}  // namespace
