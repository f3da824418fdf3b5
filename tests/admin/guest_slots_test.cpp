#include "admin/guest_slots.h"
#include "server/server_rows.h"
#include "server/table_record.h"
#include "support/server_program/server_program.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

using test::ServerProgram;

TEST(GuestSlotTexts, EmptySlotsProposeLoginsFromTheSiteId)
{
    EXPECT_EQ(ProposeGuestLogin(7, 0), u"guest7"_s);
    EXPECT_EQ(ProposeGuestLogin(7, 1), u"guest1007"_s);
    EXPECT_EQ(ProposeGuestLogin(7, 2), u"guest2007"_s);
    EXPECT_EQ(ProposeGuestLogin(12345, 2), u"guest14345"_s);
}

class GuestSlotsTest : public ServerProgram {
protected:
    void SetUp() override
    {
        ServerProgram::SetUp();
        site_ = InsertSite(u"S1"_s);
        manager_ = LogInManager();
    }

    SiteRow Site() const
    {
        SiteRow site;
        site.id = static_cast<int>(site_);
        return site;
    }

    std::optional<WorkerRow> Stored(const QString& login) const
    {
        return WorkerTable(admin_->Agent()).ReadByLogin(login);
    }

    qint64 site_ = 0;
    std::unique_ptr<SiteServerData> manager_;
};

TEST_F(GuestSlotsTest, ASlotIsWrittenWithItsRightsAndItsGuestLogsInToItsSiteOnly)
{
    GuestSlots guests;
    guests.PrepareForSite(*manager_, Site());
    EXPECT_EQ(guests.entries[0].loginId, ProposeGuestLogin(static_cast<int>(site_), 0));
    EXPECT_FALSE(guests.entries[0].enabled);

    guests.entries[0] = {.enabled = true, .loginId = u"guestA"_s, .password = u"gpw12345"_s, .total = true,
                      .inspection = true, .delivery = false};
    guests.entries[2] = {.enabled = true, .loginId = u"guestC"_s, .password = u"gpw12345"_s, .total = false,
                      .inspection = true, .delivery = true};
    ASSERT_EQ(guests.Validate(*manager_), std::nullopt);
    EXPECT_TRUE(guests.Save(*manager_).empty());
    ASSERT_TRUE(Stored(u"guestA"_s).has_value());
    EXPECT_EQ(Stored(u"guestA"_s)->reserve, u"011"_s);
    EXPECT_EQ(Stored(u"guestA"_s)->name, u"1"_s);
    EXPECT_EQ(Stored(u"guestC"_s)->reserve, u"002"_s) << "the confirmations go with the total";
    EXPECT_EQ(manager_->guests.SelectSiteGuests(static_cast<int>(site_)).size(), 2u);

    // Read again: the stored guests fill their slots, with empty password boxes that keep the passwords.
    GuestSlots again;
    again.PrepareForSite(*manager_, Site());
    EXPECT_TRUE(again.entries[0].enabled && again.entries[0].stored);
    EXPECT_TRUE(again.entries[0].password.isEmpty());
    EXPECT_TRUE(again.entries[0].total && again.entries[0].inspection && !again.entries[0].delivery);
    EXPECT_FALSE(again.entries[1].enabled);
    EXPECT_EQ(again.Summary(*manager_), u"guestA,guestC"_s);
    EXPECT_EQ(again.Validate(*manager_), std::nullopt);
    EXPECT_TRUE(again.Save(*manager_).empty());

    auto guest = MakeSiteData();
    ASSERT_EQ(guest->LogIn(u"guestA"_s, u"gpw12345"_s), std::nullopt);
    ASSERT_TRUE(guest->LoadSites(test::kServerWorkMode));
    ASSERT_EQ(guest->GetVisibleSites().size(), 1u);
    EXPECT_EQ(guest->GetVisibleSites().front()->id, site_);
}

TEST_F(GuestSlotsTest, TheChecksRefuseMissingTextsTwinSlotsAndLoginsOfOthers)
{
    GuestSlots guests;
    guests.PrepareForSite(*manager_, Site());
    const auto check = [&](GuestSlot first, GuestSlot second) {
        guests.entries[0] = std::move(first);
        guests.entries[1] = std::move(second);
        return guests.Validate(*manager_).value_or(QString());
    };
    const GuestSlot good{.enabled = true, .loginId = u"g1"_s, .password = u"pw"_s};
    EXPECT_EQ(check({.enabled = true, .password = u"pw"_s}, {}), u"Input guest id!"_s);
    EXPECT_EQ(check({.enabled = true, .loginId = u"g1"_s}, {}), u"Input guest password!"_s);
    EXPECT_EQ(check(good, good), u"Duplicate id! - g1"_s);
    EXPECT_EQ(check(good, {.enabled = true, .loginId = u"mgr01"_s, .password = u"pw"_s}),
              u"Duplicate id! - mgr01"_s);
    EXPECT_EQ(check(good, {.enabled = true, .loginId = u"MEM01"_s, .password = u"pw"_s}),
              u"Duplicate id! - MEM01"_s);
    EXPECT_EQ(check(good, {}), QString());

    // Another company's login on this server is taken too.
    const qint64 other = Insert(admin_->Agent(), protocol::Table::Company, {{u"NAME"_s, u"C2"_s}});
    Insert(admin_->Agent(), protocol::Table::Worker,
           {{u"LOG_ID"_s, u"far01"_s}, {u"NAME"_s, u"far01"_s}, {u"NUM"_s, 2}, {u"SECT_ID"_s, other},
            {u"USERMODE"_s, 1}, {u"PASSWORD"_s, u"pwfar01x"_s}});
    EXPECT_EQ(check(good, {.enabled = true, .loginId = u"far01"_s, .password = u"pw"_s}),
              u"Duplicate id! - far01"_s);
}

TEST_F(GuestSlotsTest, EnablingSlotOneBesideAStoredGuestTwoInsertsANewGuestAndDisablingTwoDeletesOnlyIt)
{
    GuestSlots guests;
    guests.PrepareForSite(*manager_, Site());
    guests.entries[1] = {.enabled = true, .loginId = u"guestB"_s, .password = u"gpw12345"_s, .total = true};
    ASSERT_TRUE(guests.Save(*manager_).empty());
    const int guestB = Stored(u"guestB"_s)->id;

    // Slot 1 is not the first of the site's guests: guest 2 must stay as it was.
    GuestSlots next;
    next.PrepareForSite(*manager_, Site());
    next.entries[0] = {.enabled = true, .loginId = u"guestA"_s, .password = u"gpw12345"_s};
    ASSERT_EQ(next.Validate(*manager_), std::nullopt);
    ASSERT_TRUE(next.Save(*manager_).empty());
    ASSERT_TRUE(Stored(u"guestB"_s).has_value());
    EXPECT_EQ(Stored(u"guestB"_s)->id, guestB);
    EXPECT_EQ(Stored(u"guestB"_s)->name, u"2"_s);
    EXPECT_EQ(Stored(u"guestB"_s)->reserve, u"001"_s);
    ASSERT_TRUE(Stored(u"guestA"_s).has_value());
    EXPECT_EQ(Stored(u"guestA"_s)->name, u"1"_s);

    GuestSlots last;
    last.PrepareForSite(*manager_, Site());
    last.entries[1].enabled = false;
    const std::vector<int> refused = last.Save(*manager_);
    ASSERT_TRUE(refused.empty()) << refused.front();
    EXPECT_FALSE(Stored(u"guestB"_s).has_value());
    EXPECT_TRUE(Stored(u"guestA"_s).has_value());
    EXPECT_EQ(manager_->guests.SelectSiteGuests(static_cast<int>(site_)).size(), 1u);

    // With the server gone every slot is refused and the list stays.
    Stop();
    last.entries[0].enabled = false;
    EXPECT_EQ(last.Save(*manager_).size(), 1u);
    EXPECT_EQ(manager_->guests.SelectSiteGuests(static_cast<int>(site_)).size(), 1u);
}

TEST_F(GuestSlotsTest, AnOperatorsGuestIsTheSitesCompanysSoItsManagerSeesItAndSavesTheSiteAgain)
{
    // The operator belongs to no company; the site's guest is its company's all the same.
    ASSERT_TRUE(admin_->ReloadUserData());
    SiteRow site = Site();
    site.companyId = static_cast<int>(company_);
    GuestSlots operators;
    operators.PrepareForSite(*admin_, site);
    operators.entries[0] = {.enabled = true, .loginId = u"guestO"_s, .password = u"gpw12345"_s,
                            .total = true};
    ASSERT_EQ(operators.Validate(*admin_), std::nullopt);
    ASSERT_TRUE(operators.Save(*admin_).empty());
    ASSERT_TRUE(Stored(u"guestO"_s).has_value());
    EXPECT_EQ(Stored(u"guestO"_s)->companyId, company_);

    ASSERT_TRUE(manager_->ReloadUserData());
    GuestSlots managers;
    managers.PrepareForSite(*manager_, site);
    EXPECT_TRUE(managers.entries[0].enabled && managers.entries[0].stored);
    EXPECT_EQ(managers.Summary(*manager_), u"guestO"_s);
    EXPECT_EQ(managers.Validate(*manager_), std::nullopt);
    EXPECT_TRUE(managers.Save(*manager_).empty());

    // A guest that an operator's save once left under no company is the site's own still, and goes over to
    // the site's company when the site is saved again.
    Insert(admin_->Agent(), protocol::Table::Worker,
           {{u"LOG_ID"_s, u"guestL"_s}, {u"NAME"_s, u"2"_s}, {u"NUM"_s, 5}, {u"SECT_ID"_s, 0},
            {u"TEAM_ID"_s, site_}, {u"USERMODE"_s, 1}, {u"PASSWORD"_s, u"gpw12345"_s}});
    ASSERT_TRUE(admin_->ReloadUserData());
    GuestSlots again;
    again.PrepareForSite(*admin_, site);
    ASSERT_TRUE(again.entries[1].enabled);
    ASSERT_EQ(again.Validate(*admin_), std::nullopt);
    ASSERT_TRUE(again.Save(*admin_).empty());
    EXPECT_EQ(Stored(u"guestL"_s)->companyId, company_);
}

TEST_F(GuestSlotsTest, TheSummaryNamesEachSlotsPartner)
{
    WorkerRow partner;
    partner.kind = static_cast<int>(UserKind::Subcontractor);
    partner.loginId = u"plant01"_s;
    partner.name = u"3"_s;
    partner.id = 900;
    manager_->workers.push_back(partner);
    SiteRow site = Site();
    site.subconIds = {0, 0, 900};
    GuestSlots guests;
    guests.PrepareForSite(*manager_, site);
    EXPECT_TRUE(guests.wideLayout);
    guests.entries[0].enabled = true;
    guests.entries[2].enabled = true;
    EXPECT_EQ(guests.Summary(*manager_), ProposeGuestLogin(site.id, 0) + u","_s + ProposeGuestLogin(site.id, 2) +
                                            u",<plant01>"_s);
    SiteRow stored;
    guests.entries[1].partnerId = 1;
    guests.StorePartners(stored);
    EXPECT_EQ(stored.subconIds, (std::array<int, 3>{0, 0, 900}));
}

} // namespace
} // namespace kestrane
