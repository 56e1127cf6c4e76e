/*
 * Checks the set of built-in pictures: which exist and at what size, that each is decoded once and
 * then shared, and where white becomes transparent. The size test works from its own table, while
 * the transparency test walks names(), so a newly added name is covered there without an edit. The
 * unmarked pictures are compared with the PNG resource itself, read afresh past the store.
 */
#include "app/Pictures.h"

#include <gtest/gtest.h>

TEST(Pictures, allTwentyFiveAreThereAtTheirSizes)
{
    struct Size {
        const char* name;
        int width;
        int height;
    };
    const Size sizes[] = {
        {"agg", 12, 12},          {"bash", 12, 12},        {"lethal", 12, 12},
        {"mageemblem", 128, 128}, {"square", 12, 12},      {"markedsquare", 12, 12},
        {"dot", 12, 12},          {"circle", 12, 12},      {"attributesbacksplash", 570, 46},
        {"attributesbacksplash_long", 697, 46},            {"mageemblem2_small", 85, 176},
        {"vampireemblem_small", 106, 176},                 {"QelBanner", 198, 100},
        {"QelBanner_198x60", 198, 60},                     {"WerewolfEmblem2_small", 84, 174},
        {"BuildBadge", 146, 20},  {"changeling", 106, 176}, {"doc_icn_white", 128, 128},
        {"ghoul_3_white", 128, 128},                       {"mage_3_white", 128, 128},
        {"npc_3_white", 128, 128},                         {"skinchanger_3_white", 128, 128},
        {"vampire_3_white", 128, 128},                     {"werewolf_3_white", 128, 128},
        {"changeling_2_white", 128, 128},
    };
    // The loop below looks up only the table's names, so this count is what catches a picture
    // added without a row here.
    ASSERT_EQ(Pictures::names().size(), std::size(sizes));
    for (const Size& s : sizes) {
        const QImage& image = Pictures::picture(QString::fromLatin1(s.name));
        ASSERT_FALSE(image.isNull()) << s.name;
        EXPECT_EQ(image.size(), QSize(s.width, s.height)) << s.name;
    }
    EXPECT_TRUE(Pictures::picture("nonesuch").isNull());
}

TEST(Pictures, keptAfterTheFirstReadAndTheSameObjectEveryTime)
{
    const QImage* first = &Pictures::lethal();
    const QImage* second = &Pictures::lethal();
    // Addresses are compared, not pixels: an equal copy would fail.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Pictures::timesRead("lethal"), 1);
}

TEST(Pictures, whiteIsTransparentOnlyWhereMarked)
{
    for (const QString& name : Pictures::names()) {
        const QImage& image = Pictures::picture(name);
        bool sawTransparentWhite = false;
        bool sawOpaqueWhite = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                // Alpha is tested first, so a cleared pixel never counts as opaque white, whatever
                // its colour bits. The next test ignores alpha: 0x80ffffff, half transparent,
                // still counts as white left behind.
                if (qAlpha(px) == 0)
                    sawTransparentWhite = true;
                else if ((px & 0xffffff) == 0xffffff)
                    sawOpaqueWhite = true;
            }
        if (Pictures::whiteIsTransparent(name)) {
            EXPECT_TRUE(sawTransparentWhite) << qPrintable(name);
            EXPECT_FALSE(sawOpaqueWhite) << qPrintable(name);
        } else {
            // Kept as drawn, white and all (a picture may be transparent where it was drawn so).
            EXPECT_EQ(image, QImage(QStringLiteral(":/pictures/%1.png").arg(name))) << qPrintable(name);
        }
    }
    // Ink stays opaque: the dot's centre is drawn.
    EXPECT_EQ(qAlpha(Pictures::dot().pixel(6, 6)), 255);
    // The same middle pixel of a 12 by 12 picture is ink in the dot and empty in the circle, so
    // clearing everything or nothing fails one of the two.
    EXPECT_EQ(qAlpha(Pictures::circle().pixel(6, 6)), 0);
}
