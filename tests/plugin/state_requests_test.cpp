#include "host/dxf/drawing_file.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "plugin/cad/ids.h"
#include "plugin/cad/named_dictionaries.h"
#include "plugin/command_window.h"
#include "support/cad/test_cad.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

UcTypedBuffer RecordKeys(const QString& application, const QString& key, ObjectId id)
{
    UcTypedBuffer items;
    items.AddKeyString(Text1, application);
    items.AddKeyString(Text2, key);
    items.AddKeyHandle(Handle3, ToEntId(id));
    return items;
}

TEST(StateRequests, ARecordKeepsItsValuesInOrderAndTextsAreGatheredOnce)
{
    TestCad cad;
    const ObjectId ids[] = {cad.Add(drafter::Line{{0, 0}, {1, 0}}), cad.Add(drafter::Line{{0, 0}, {2, 0}}),
                            cad.Add(drafter::Line{{0, 0}, {3, 0}})};
    UcTypedBuffer store = RecordKeys(u"Kestrane"_s, u"K"_s, ids[0]);
    store.Write(u"x"_s, 40000, 2.5);
    EXPECT_EQ(cad.Ask(LinkRequest::SetXData, store).result, 1);
    const UcTypedBuffer read = cad.AskItems(LinkRequest::GetXData, RecordKeys(u"Kestrane"_s, u"K"_s, ids[0]));
    EXPECT_EQ(read.GetInt(1), 1);
    EXPECT_EQ(read.GetString(2), u"x");
    EXPECT_EQ(read.GetInt(3), 40000);
    EXPECT_EQ(read.GetDouble(4), 2.5);
    EXPECT_EQ(cad.Ask(LinkRequest::HasXData, RecordKeys(u"Kestrane"_s, u"K"_s, ids[0])).result, 1);
    EXPECT_EQ(cad.Ask(LinkRequest::HasXData, RecordKeys(u"Kestrane"_s, u"L"_s, ids[0])).result, 0);
    EXPECT_EQ(cad.Ask(LinkRequest::GetXData, RecordKeys(u"Kestrane"_s, u"K"_s, ids[1])).result, 0);

    for (const auto& [id, text] : {std::pair{ids[0], u"B1"_s}, {ids[1], u"B2"_s}, {ids[2], u"B1"_s}}) {
        UcTypedBuffer mark = RecordKeys(u"TAG"_s, u"MARK"_s, id);
        mark.Write(text);
        cad.Ask(LinkRequest::SetXData, mark);
    }
    UcTypedBuffer texts;
    texts.AddKeyString(Text2, u"TAG\nMARK"_s);
    texts.AddKeyHandleList(Handles4, ToEntIds(ids));
    const UcLinkArgs gathered = cad.Ask(LinkRequest::GetXDataTexts, texts);
    EXPECT_EQ(gathered.result, 1);
    EXPECT_EQ(gathered.text2, u"B1\nB2");
}

TEST(StateRequests, FunctionKeysAreClaimedOnce)
{
    TestCad cad;
    UcTypedBuffer claim;
    claim.AddKeyInt(Int7, 1);
    claim.AddKeyInt(Int15, 0x75);
    cad.Ask(LinkRequest::ClaimFunctionKey, claim);
    cad.Ask(LinkRequest::ClaimFunctionKey, claim);
    EXPECT_EQ(cad.Plugin().state.functionKeys.size(), 1);
    UcTypedBuffer release;
    release.AddKeyInt(Int7, 0);
    release.AddKeyInt(Int15, 0x76);
    cad.Ask(LinkRequest::ClaimFunctionKey, release);
    EXPECT_EQ(cad.Plugin().state.functionKeys.size(), 1);
}

TEST(GroupRequests, GroupsAreMadeGrownShrunkAndDissolved)
{
    TestCad cad;
    const ObjectId marker = cad.Add(drafter::Line{{0, 0}, {1, 0}});
    const ObjectId first = cad.Add(drafter::Line{{0, 0}, {2, 0}}, u"A"_s);
    const ObjectId second = cad.Add(drafter::Line{{0, 0}, {3, 0}}, u"A"_s);
    UcTypedBuffer elsewhere;
    elsewhere.AddKeyHandle(Handle3, ToEntId(marker));
    elsewhere.AddKeyString(Text1, u"B"_s);
    EXPECT_EQ(ToObjectId(cad.Ask(LinkRequest::MakeGroup, elsewhere).handle3), ObjectId::Null);
    EXPECT_TRUE(cad.Db().Groups().empty());

    UcTypedBuffer after;
    after.AddKeyHandle(Handle3, ToEntId(marker));
    after.AddKeyString(Text1, u"A"_s);
    const ObjectId group = ToObjectId(cad.Ask(LinkRequest::MakeGroup, after).handle3);
    ASSERT_NE(group, ObjectId::Null);
    EXPECT_EQ(cad.Db().GroupEntities(group), (ObjectIds{first, second}));

    UcTypedBuffer add;
    add.AddKeyHandle(Handle3, ToEntId(group));
    add.AddKeyHandleList(Handles4, std::array{ToEntId(marker)});
    cad.Ask(LinkRequest::AddToGroup, add);
    EXPECT_EQ(cad.Db().GroupEntities(group).size(), 3u);

    UcTypedBuffer out;
    out.AddKeyHandleList(Handles4, std::array{ToEntId(marker)});
    cad.Ask(LinkRequest::RemoveFromGroups, out);
    EXPECT_EQ(cad.Db().GroupEntities(group), (ObjectIds{first, second}));

    UcTypedBuffer entitiesOnly;
    entitiesOnly.AddKeyHandleList(Handles4, std::array{ToEntId(first)});
    cad.Ask(LinkRequest::DissolveGroups, entitiesOnly);
    EXPECT_NE(cad.Db().FindGroup(group), nullptr);
    UcTypedBuffer dissolve;
    dissolve.AddKeyHandleList(Handles4, std::array{ToEntId(group)});
    cad.Ask(LinkRequest::DissolveGroups, dissolve);
    EXPECT_EQ(cad.Db().FindGroup(group), nullptr);
    EXPECT_EQ(cad.Db().EntityCount(), 3u);
}

TEST(GroupRequests, ScalingGoesAboutTheNamedPointOfEachBox)
{
    struct Case {
        const char* name;
        int code;
        int mode;
        UcPoint start;
        UcPoint end;
    };
    // A line from (0, 0) to (100, 50), doubled.
    const Case cases[] = {
        {"about the centre", 5, 0, {-50, -25}, {150, 75}},
        {"about the top left", 7, 0, {0, -50}, {200, 50}},
        {"about key 10, after the marker only", 0, 100, {0, 0}, {100, 50}},
    };
    for (const Case& test : cases) {
        TestCad cad;
        const ObjectId line = cad.Add(drafter::Line{{0, 0}, {100, 50}});
        const ObjectId later = cad.Add(drafter::Line{{10, 10}, {20, 10}});
        UcTypedBuffer items;
        items.AddKeyHandleList(Handles4, std::array{ToEntId(line)});
        items.AddKeyDouble(Real9, 2);
        items.AddKeyInt(Int7, test.code);
        items.AddKeyInt(Int15, test.mode);
        EXPECT_EQ(cad.Ask(LinkRequest::ScaleEntities, items).result, 1) << test.name;
        const auto* scaled = cad.Db().FindShape<drafter::Line>(line);
        EXPECT_EQ(scaled->start, test.start) << test.name;
        EXPECT_EQ(scaled->end, test.end) << test.name;
        if (test.mode == 100) {
            EXPECT_EQ(cad.Db().FindShape<drafter::Line>(later)->end, UcPoint(40, 20)) << test.name;
        }
    }
}

TEST(GroupRequests, LayerListsSwitchAndLockWithTheirDefaults)
{
    TestCad cad;
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s}) {
        drafter::Layer layer;
        layer.name = name;
        layer.off = true;
        layer.locked = true;
        cad.Db().Put(layer);
    }
    UcTypedBuffer on;
    on.AddKeyString(Text1, u"A\nB\nC\nMISSING"_s);
    on.AddKeyIntList(Ints6, std::array{0});
    cad.Ask(LinkRequest::SetLayersOn, on);
    EXPECT_TRUE(cad.Db().Layers().Find(u"A"_s)->off);
    EXPECT_FALSE(cad.Db().Layers().Find(u"B"_s)->off);
    EXPECT_FALSE(cad.Db().Layers().Find(u"C"_s)->locked);
    EXPECT_FALSE(cad.Db().Layers().Has(u"MISSING"_s));

    const int fade = cad.editor.Variables().Int(u"LAYLOCKFADECTL"_s);
    UcTypedBuffer lockLastOpen;
    lockLastOpen.AddKeyString(Text1, u"A\nB"_s);
    lockLastOpen.AddKeyIntList(Ints6, std::array{1, 0});
    cad.Ask(LinkRequest::SetLayersLocked, lockLastOpen);
    EXPECT_TRUE(cad.Db().Layers().Find(u"A"_s)->locked);
    EXPECT_EQ(cad.editor.Variables().Int(u"LAYLOCKFADECTL"_s), fade);
    UcTypedBuffer lock;
    lock.AddKeyString(Text1, u"B"_s);
    lock.AddKeyIntList(Ints6, std::array{1});
    cad.Ask(LinkRequest::SetLayersLocked, lock);
    EXPECT_EQ(cad.editor.Variables().Int(u"LAYLOCKFADECTL"_s), 0);
}

TEST(DocumentRequests, NumberedDictionariesAreListedAndClearedByTheNameText)
{
    TestCad cad;
    for (const QString& name : {u"N1"_s, u"N12"_s, u"M5"_s})
        ASSERT_TRUE(SetNamedDictionaryEntry(cad.Db(), name, u"K"_s, QByteArray("data")));
    UcTypedBuffer name;
    name.AddKeyString(Text1, u"N"_s);
    cad.Ask(LinkRequest::SetNameText, name);
    const UcLinkArgs listed = cad.Ask(LinkRequest::ListNumberedDictionaries);
    EXPECT_EQ(listed.int15, 2);
    EXPECT_EQ(std::vector<int>(listed.ints6.begin(), listed.ints6.end()), (std::vector<int>{1, 12}));

    UcTypedBuffer allBut;
    allBut.AddKeyInt(Int15, -12);
    cad.Ask(LinkRequest::ClearNumberedDictionaries, allBut);
    EXPECT_EQ(GetDictObjectData(cad.Db(), u"N1"_s, u"K"_s), nullptr);
    EXPECT_NE(GetDictObjectData(cad.Db(), u"N12"_s, u"K"_s), nullptr);
    EXPECT_NE(GetDictObjectData(cad.Db(), u"M5"_s, u"K"_s), nullptr);
}

TEST(DocumentRequests, VariablesAreReadAndSetWithTheirOldValues)
{
    TestCad cad;
    cad.editor.Variables().Set(u"OSMODE"_s, 33);
    UcTypedBuffer set;
    set.AddKeyString(Text1, u"OSMODE"_s);
    set.AddKeyInt(Int7, static_cast<int>(VariableAccess::SetInt));
    set.AddKeyInt(Int15, 0);
    const UcLinkArgs old = cad.Ask(LinkRequest::AccessVariable, set);
    EXPECT_EQ(old.result, 1);
    EXPECT_EQ(old.int7, 33);
    EXPECT_EQ(cad.editor.Variables().Int(u"OSMODE"_s), 0);

    UcTypedBuffer unknown;
    unknown.AddKeyString(Text1, u"NOSUCHVARIABLE"_s);
    unknown.AddKeyInt(Int7, static_cast<int>(VariableAccess::GetInt));
    EXPECT_EQ(cad.Ask(LinkRequest::AccessVariable, unknown).result, 0);
    unknown.AddKeyInt(Int7, 999);
    EXPECT_EQ(cad.Ask(LinkRequest::AccessVariable, unknown).result, 0);
}

TEST(DocumentRequests, ADrawingBecomesABlockOnceAndGoesWhenUnused)
{
    TestCad cad;
    const QTemporaryDir folder;
    drafter::Database member;
    member.Append({drafter::Line{{0, 0}, {100, 40}}});
    const QString path = folder.filePath(u"member.dxf"_s);
    ASSERT_TRUE(drafter::SaveDrawing(member, path).isEmpty());
    UcTypedBuffer insert;
    insert.AddKeyString(Text1, path);
    insert.AddKeyString(Text2, u"MEMBER"_s);
    EXPECT_EQ(cad.Ask(LinkRequest::InsertDrawingAsBlock, insert).result, 1);
    EXPECT_EQ(cad.Ask(LinkRequest::InsertDrawingAsBlock, insert).result, 2);
    UcTypedBuffer missing;
    missing.AddKeyString(Text1, folder.filePath(u"none.dxf"_s));
    missing.AddKeyString(Text2, u"NONE"_s);
    EXPECT_EQ(cad.Ask(LinkRequest::InsertDrawingAsBlock, missing).result, 0);

    UcTypedBuffer extents;
    extents.AddKeyInt(Int15, static_cast<int>(ReadMode::Block));
    extents.AddKeyString(Text2, u"MEMBER"_s);
    const UcLinkArgs box = cad.Ask(LinkRequest::GetExtents, extents);
    EXPECT_EQ(box.result, 1);
    ASSERT_EQ(box.points11.size(), 2u);
    EXPECT_EQ(box.points11[1], UcPoint(100, 40));

    UcTypedBuffer purge;
    purge.AddKeyString(Text1, u"MEMBER"_s);
    EXPECT_EQ(cad.Ask(LinkRequest::PurgeBlock, purge).result, 1);
    EXPECT_FALSE(cad.Db().Blocks().Has(u"MEMBER"_s));
}

TEST(DocumentRequests, FontsChangeByPatternOrNotAtAll)
{
    TestCad cad;
    for (const QString& name : {u"ST1"_s, u"ST22"_s, u"OTHER"_s}) {
        drafter::TextStyle style;
        style.name = name;
        cad.Db().Put(style);
    }
    UcTypedBuffer shapes;
    shapes.AddKeyString(Text2, u"ST*|romans,whgtxt"_s);
    shapes.AddKeyIntList(Ints6, std::array{0, 0, 0});
    EXPECT_EQ(cad.Ask(LinkRequest::SetTextStyleFont, shapes).result, 1);
    for (const QString& name : {u"ST1"_s, u"ST22"_s}) {
        EXPECT_EQ(cad.Db().TextStyles().Find(name)->fontFile, u"romans") << name.toStdString();
        EXPECT_EQ(cad.Db().TextStyles().Find(name)->bigFontFile, u"whgtxt") << name.toStdString();
    }
    EXPECT_EQ(cad.Db().TextStyles().Find(u"OTHER"_s)->fontFile, u"txt");

    UcTypedBuffer faceless;
    faceless.AddKeyString(Text2, u"ST*|"_s);
    faceless.AddKeyIntList(Ints6, std::array{129, 0, 1});
    EXPECT_EQ(cad.Ask(LinkRequest::SetTextStyleFont, faceless).result, 0);
}

} // namespace
} // namespace kestrane
