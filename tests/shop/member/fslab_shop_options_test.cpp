// The mat and flat-slab drawing options as "ShopMFoot" and "ShopFSlab" keep them, old files included.
#include "shop/member/fslab_shop_options.h"

#include "records/archive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Every step uses the same path, so each save replaces the file before it. The steps must stay in
// this order, since each Read expects what was written just above it.
TEST(FSlabShopOptions, WhatIsWrittenReadsBackAndOlderHeadersReadTheirFieldsOnly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"ShopFSlab.cfg"_s);
    FSlabShopOptions written;
    written.shopScale = 300;
    written.shopLineWidth = 37;
    written.shopHook45 = 1;
    written.minVariableRatio = 107;
    written.shopSpare = 4;
    ASSERT_TRUE(written.Write(path));
    FSlabShopOptions read;
    ASSERT_TRUE(read.Read(path));
    EXPECT_EQ(read, written);

    struct Case {
        QString header;
        int fields;
        bool widthRead;
        bool ratioRead;
    };
    // The header alone tells how many integers follow: 7, then 9, then 12. A field the header does
    // not cover keeps its default, so the line width and the ratio show where each version stops.
    for (const Case& test : {Case{u"SHOP_INFO"_s, 7, false, false}, Case{u"SHOP_INFO_v1"_s, 9, true, false},
                             Case{u"SHOP_INFO_v2"_s, 12, true, true}}) {
        ArchiveWriter archive;
        archive.WriteString(test.header);
        for (int i = 0; i < test.fields; ++i)
            archive.WriteInt(7);
        ASSERT_TRUE(archive.SaveToFile(path));
        FSlabShopOptions options;
        ASSERT_TRUE(options.Read(path)) << test.header.toStdString();
        EXPECT_EQ(options.shopScale, 7) << "the scale is always read";
        // Every integer in the file is 7, so a field equal to 7 was read. This holds only while
        // the defaults of the line width and the ratio are not 7 themselves.
        EXPECT_EQ(options.shopLineWidth == 7, test.widthRead) << test.header.toStdString();
        EXPECT_EQ(options.minVariableRatio == 7, test.ratioRead) << test.header.toStdString();
    }

    ArchiveWriter cut;
    // The newest header calls for 12 integers and only 5 follow. Read must fail without leaving
    // those five in the options.
    cut.WriteString(u"SHOP_INFO_v2"_s);
    for (int i = 0; i < 5; ++i)
        cut.WriteInt(7);
    ASSERT_TRUE(cut.SaveToFile(path));
    FSlabShopOptions kept;
    EXPECT_FALSE(kept.Read(path)) << "a file cut short after five fields";
    EXPECT_EQ(kept, FSlabShopOptions{}) << "keeps the options whole";

    ArchiveWriter foreign;
    foreign.WriteString(u"SHOP_DATA_3"_s);
    ASSERT_TRUE(foreign.SaveToFile(path));
    FSlabShopOptions untouched;
    EXPECT_FALSE(untouched.Read(path));
    EXPECT_EQ(untouched, FSlabShopOptions{});
}

} // namespace
} // namespace kestrane
