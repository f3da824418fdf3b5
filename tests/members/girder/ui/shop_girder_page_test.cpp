// The girder drawing sheet opened from the member manager and drawn through the real host.
#include "cadlink/pick_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_editor.h"
#include "model/building_object.h"
#include "records/ent_forms.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

int CountTexts(TestCad& cad, const QString& text)
{
    int count = 0;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& ent : *read)
            count += ent.text == text;
    return count;
}

struct ShopGirderSheet : testing::Test {
    ScriptedPrompts prompts;
    TestCad cad;
    TestGirders site;
    std::vector<RbObject*> girders;

    ShopGirderSheet() { RegisterGirderEditor(); }

    bool Draw()
    {
        const MemberCommandContext context{.link = cad.link, .floor = TestGirders::kFloor};
        return cad.FromCommand([&] { return FindMemberKindEditor(MemberKind::Girder)->drawRebar(context, girders); });
    }

    QString SettingsPath() { return site.GetBuilding().GetCfgFilePath(kShopGirderSettings.toString()); }
};

TEST_F(ShopGirderSheet, OkDrawsTheGroupsNumberedFromTheStartNumberAndKeepsTheOptions)
{
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    girders = {&first, &second};
    QStringList groupEntries;
    ModalScript script({[&](QWidget& window) {
        CheckLooks(window, u"shop_girder_page"_s);
        Choose(window, "startNumber", u"5"_s);
        Type(window, "title", u"2F GIRDER"_s);
        groupEntries.clear();
        const auto* groups = window.findChild<QComboBox*>(u"drawingGroup"_s);
        for (int i = 0; i < groups->count(); ++i)
            groupEntries << groups->itemText(i);
        Click(window, "ok");
    }});
    cad.user.Click({0, 0});
    EXPECT_TRUE(Draw()); // renumbered

    // Both run the same way: one group, and only "All" to draw while they are not split by direction.
    EXPECT_EQ(groupEntries, QStringList{u"All"_s});
    EXPECT_EQ(first.order, 5);
    EXPECT_EQ(second.order, 6);
    EXPECT_EQ(first.group, 0);
    EXPECT_GE(CountTexts(cad, u"2F GIRDER"_s), 2);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"shop_girder_sheet"_s, {1800, 1200}, 0.02, true));

    ShopDrawPage stored;
    stored.settingsPath = SettingsPath();
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.startNumber, 5);
    EXPECT_EQ(stored.title, u"2F GIRDER"_s);
}

TEST_F(ShopGirderSheet, StoredGroupsShowTheirLettersUntilTheSplitIsTurnedOff)
{
    for (int i = 0; i < 4; ++i) {
        RbGirder& girder = site.AddGirder({{6000}, 600});
        girder.group = i % 2;
        girders.push_back(&girder);
    }
    prompts.WillAnswer(Answer::No);
    QStringList before;
    QStringList after;
    const auto entries = [](QWidget& window) {
        QStringList texts;
        const auto* groups = window.findChild<QComboBox*>(u"drawingGroup"_s);
        for (int i = 0; i < groups->count(); ++i)
            texts << groups->itemText(i);
        return texts;
    };
    ModalScript script({[&](QWidget& window) {
                            EXPECT_TRUE(window.findChild<QCheckBox*>(u"splitByAngle"_s)->isChecked());
                            before = entries(window);
                            Click(window, "splitByAngle");
                            after = entries(window);
                            Click(window, "cancel");
                        }});
    EXPECT_FALSE(Draw()); // nothing renumbered
    EXPECT_EQ(before, (QStringList{u"All"_s, u"A"_s, u"B"_s}));
    EXPECT_EQ(after, QStringList{u"All"_s});
    EXPECT_TRUE(cad.Db().Entities().empty());
    EXPECT_EQ(girders[1]->group, 1);
    EXPECT_FALSE(QFileInfo::exists(SettingsPath()));
}

} // namespace
} // namespace kestrane
