/// The three guest logins of a site (the general contractor, the frame crew and the processing plant): what
/// each slot shows, the summary the site dialog prints, the checks before the site is saved and the writes
/// to the server, each mirrored in the site data's guest list only when the server accepts it.
#pragma once

#include "server/site_server_data.h"

#include <array>
#include <optional>

namespace kestrane {

inline constexpr int kGuestSlotCount = 3;
/// A slot's partner: none, or checked without an account chosen yet.
inline constexpr int kNoPartner = 0;
inline constexpr int kPartnerNotChosen = -1;

struct GuestSlot {
    bool enabled = false;
    QString loginId;
    /// The typed password; empty keeps the stored one of the slot's guest.
    QString password;
    bool total = false;
    bool inspection = false;
    bool delivery = false;
    /// A subcontractor account's ID, `kNoPartner` or `kPartnerNotChosen`.
    int partnerId = kNoPartner;
    /// The site has a guest of the slot's number, so an empty password keeps its own.
    bool stored = false;
};

using GuestSlotArray = std::array<GuestSlot, kGuestSlotCount>;

/// The name ("1" to "3") that marks a guest or a partner account as serving the slot.
QString GuestSlotName(int slot);
/// "guest7", "guest1007", "guest2007" for site 7.
QString ProposeGuestLogin(int siteId, int slot);

class GuestSlots {
public:
    GuestSlotArray entries;
    /// Partners are shown beside the slots: some slot had a partner when the site was read.
    bool wideLayout = false;

    /// Reads the site's guests into the slots and proposes the logins of the empty ones.
    void PrepareForSite(const SiteServerData& data, const SiteRow& site);
    int SiteId() const { return siteId_; }
    /// A new site's ID once it is stored.
    void SetSiteId(int siteId) { siteId_ = siteId; }
    /// The company that holds the site, which its guests belong to: the one an operator chose for it.
    void SetCompanyId(int companyId) { companyId_ = companyId; }

    /// The enabled slots' logins, each with its partner's login as "<%s>", joined by commas.
    QString Summary(const SiteServerData& data) const;
    /// The warning that keeps the slots from being saved; nothing when they can be.
    std::optional<QString> Validate(const SiteServerData& data) const;
    /// The partners of the slots into the site row (none below 2).
    void StorePartners(SiteRow& site) const;
    /// Writes the slots in the order 3, 2, 1: an enabled slot's guest is updated or inserted, a disabled
    /// slot's guest deleted. The slots whose write the server refused; the others are written all the same.
    std::vector<int> Save(SiteServerData& data) const;

private:
    bool IsLoginFree(const SiteServerData& data, const QString& loginId) const;
    bool WriteSlot(SiteServerData& data, int slot) const;
    bool DeleteSlotGuest(SiteServerData& data, int slot) const;
    /// The site's company; the user's while the site names none.
    int GuestCompany(const SiteServerData& data) const;

    int siteId_ = 0;
    int companyId_ = 0;
};

} // namespace kestrane
