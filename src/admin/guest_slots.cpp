/*
 * Turns a site's guest accounts into three editable slots and writes the edited slots back as
 * accounts. PrepareForSite fills the entries and keeps the site and company IDs that Validate and
 * Save work with. A guest belongs to the slot whose number is its name, whatever its place in the
 * list. Save hands each slot to WriteSlot or DeleteSlotGuest, which change the server first and
 * the loaded guest list after. StorePartners only fills the site row and sends nothing.
 */
#include "admin/guest_slots.h"

#include "admin/accounts.h"
#include "platform/program_language.h"
#include "server/table_record.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// Partner IDs below this are no account (1 stood for none as well).
constexpr int kFirstPartnerId = 2;
/// The empty entries' proposed logins count on from the site ID by this much per slot.
constexpr int kProposalStep = 1000;
constexpr int kProposalDigits = 4;

const WorkerRow* FindSlotGuest(const WorkerList& guests, int siteId, int slot)
{
    for (const WorkerRow* guest : guests.SelectSiteGuests(siteId))
        if (guest->name == GuestSlotName(slot))
            return guest;
    return nullptr;
}

// Display names count as well as logins. Guests are named "1" to "3", so a typed login "2" is
// already taken by the second slot's guest of another site.
bool NamesLogin(const WorkerRow& row, const QString& loginId)
{
    return row.loginId.compare(loginId, Qt::CaseInsensitive) == 0 ||
           row.name.compare(loginId, Qt::CaseInsensitive) == 0;
}

/// The confirmations count only while the total quantities are allowed.
void SetSlotPermissions(WorkerRow& guest, const GuestSlot& s)
{
    SetGuestPermissions(guest, s.total, s.total && s.inspection, s.total && s.delivery);
}

/// Put together in the user's language before the ID goes in, which the message box would not find.
QString DuplicateIdText(const QString& loginId)
{
    return QCoreApplication::translate(kMessageContext, "Duplicate id! - %1").arg(loginId);
}

} // namespace

QString GuestSlotName(int slot)
{
    return QString::number(slot + 1);
}

QString ProposeGuestLogin(int siteId, int slot)
{
    if (slot == 0)
        return u"guest%1"_s.arg(siteId);
    return u"guest"_s + QString::number(siteId + slot * kProposalStep).rightJustified(kProposalDigits, u'0');
}

void GuestSlots::PrepareForSite(const SiteServerData& data, const SiteRow& site)
{
    siteId_ = site.id;
    companyId_ = site.companyId;
    // Starts from blank slots, so that nothing typed for the site before, passwords included,
    // reaches this one.
    entries = {};
    wideLayout = false;
    for (int slot = 0; slot < kGuestSlotCount; ++slot) {
        GuestSlot& s = entries[slot];
        if (const WorkerRow* guest = FindSlotGuest(data.guests, siteId_, slot)) {
            const PartnerRights rights = ReadPartnerRights(*guest);
            s.enabled = true;
            s.stored = true;
            s.loginId = guest->loginId;
            s.total = rights.total;
            s.inspection = rights.inspection;
            s.delivery = rights.delivery;
        } else {
            s.loginId = ProposeGuestLogin(siteId_, slot);
        }
        // A negative partner in the site row is read as none, so kPartnerNotChosen never comes
        // from here. A stored 1 is kept but does not widen the layout.
        s.partnerId = std::max(kNoPartner, site.subconIds[slot]);
        wideLayout = wideLayout || s.partnerId >= kFirstPartnerId;
    }
}

QString GuestSlots::Summary(const SiteServerData& data) const
{
    QString text;
    for (const GuestSlot& s : entries) {
        if (!s.enabled)
            continue;
        text += u',' + s.loginId;
        if (s.partnerId > kNoPartner)
            if (const WorkerRow* partner = data.workers.Find(s.partnerId))
                text += u",<%1>"_s.arg(partner->loginId);
    }
    // Each part begins with a comma, so the first character is dropped: ",guest7,guest1007"
    // becomes "guest7,guest1007". An empty text stays empty.
    return text.mid(1);
}

bool GuestSlots::IsLoginFree(const SiteServerData& data, const QString& loginId) const
{
    for (const WorkerRow& worker : data.workers)
        if (NamesLogin(worker, loginId))
            return false;
    // One guest of this site may hold the login, since saving it again is no duplicate; a second
    // holder refuses it.
    int holders = 0;
    for (const WorkerRow& guest : data.guests) {
        if (!NamesLogin(guest, loginId))
            continue;
        // A guest's teamId holds its site's ID, as WriteSlot sets it.
        const bool ownGuest = GetUserKind(guest) == UserKind::Guest && guest.teamId == siteId_;
        if (!ownGuest || ++holders > 1)
            return false;
    }
    // This site's own guest stays free whatever company an earlier save gave it; the save moves it over.
    const std::optional<WorkerRow> stored = WorkerTable(data.Agent()).ReadByLogin(loginId);
    const bool ownGuest = stored && GetUserKind(*stored) == UserKind::Guest && stored->teamId == siteId_;
    if (stored && stored->companyId != GuestCompany(data) && !ownGuest)
        return false;
    return !IsLoginIdTakenOnOtherServer(data, loginId);
}

std::optional<QString> GuestSlots::Validate(const SiteServerData& data) const
{
    for (const GuestSlot& s : entries) {
        if (s.enabled && s.loginId.isEmpty())
            return u"Input guest id!"_s;
        // The client never holds a password: a stored guest keeps its own when the box is left empty.
        if (s.enabled && s.password.isEmpty() && !s.stored)
            return u"Input guest password!"_s;
    }
    // Two new slots with the same login could each pass IsLoginFree, which looks at stored
    // accounts only, so the slots are compared with each other first.
    for (int a = 0; a < kGuestSlotCount; ++a)
        for (int b = a + 1; b < kGuestSlotCount; ++b)
            if (entries[a].enabled && entries[b].enabled && entries[a].loginId == entries[b].loginId)
                return DuplicateIdText(entries[a].loginId);
    for (const GuestSlot& s : entries)
        if (s.enabled && !IsLoginFree(data, s.loginId))
            return DuplicateIdText(s.loginId);
    return std::nullopt;
}

void GuestSlots::StorePartners(SiteRow& site) const
{
    // 1 and kPartnerNotChosen both become 0. The partner of a disabled slot is stored too, as
    // enabled is not looked at.
    for (int slot = 0; slot < kGuestSlotCount; ++slot)
        site.subconIds[slot] = entries[slot].partnerId >= kFirstPartnerId ? entries[slot].partnerId : 0;
}

std::vector<int> GuestSlots::Save(SiteServerData& data) const
{
    std::vector<int> refused;
    // A refusal does not end the loop. The result holds slot indexes from the highest down: 2, 0
    // when the third and the first slot were refused.
    for (int slot = kGuestSlotCount - 1; slot >= 0; --slot) {
        const bool written = entries[slot].enabled ? WriteSlot(data, slot) : DeleteSlotGuest(data, slot);
        if (!written)
            refused.push_back(slot);
    }
    return refused;
}

bool GuestSlots::WriteSlot(SiteServerData& data, int slot) const
{
    const GuestSlot& s = entries[slot];
    const WorkerTable table(data.Agent());
    // The guest of this login, else the site's guest of the slot's number; the index of a guest among the
    // site's guests says nothing of its slot.
    WorkerRow* row = nullptr;
    for (WorkerRow& guest : data.guests)
        if (guest.loginId.compare(s.loginId, Qt::CaseInsensitive) == 0)
            row = &guest;
    if (!row)
        if (const WorkerRow* own = FindSlotGuest(data.guests, siteId_, slot))
            row = data.guests.Find(own->id);
    if (row) {
        // The changes go into a copy, so a refused update leaves the loaded row as it was.
        WorkerRow copy = *row;
        copy.companyId = GuestCompany(data);
        copy.loginId = s.loginId;
        copy.name = GuestSlotName(slot);
        SetSlotPermissions(copy, s);
        if (!table.Update(copy))
            return false;
        *row = copy;
        // The password goes in its own request after the row. If that one is refused the slot
        // counts as refused, though the row's other changes stand.
        return s.password.isEmpty() || table.ChangePassword(copy.id, s.password);
    }
    // A guest is tied to its site by ID, so a new site must be stored and its ID set with
    // SetSiteId before Save can insert one.
    if (siteId_ <= 0)
        return false;
    WorkerRow guest;
    guest.kind = static_cast<int>(UserKind::Guest);
    guest.teamId = siteId_;
    guest.siteId = siteId_;
    guest.companyId = GuestCompany(data);
    guest.loginId = s.loginId;
    guest.name = GuestSlotName(slot);
    SetSlotPermissions(guest, s);
    if (!table.Insert(guest, s.password))
        return false;
    data.guests.push_back(guest);
    return true;
}

int GuestSlots::GuestCompany(const SiteServerData& data) const
{
    return companyId_ > 0 ? companyId_ : data.user.companyId;
}

bool GuestSlots::DeleteSlotGuest(SiteServerData& data, int slot) const
{
    const WorkerRow* guest = FindSlotGuest(data.guests, siteId_, slot);
    // Nothing to delete is a success; otherwise Save would report each disabled slot that has no
    // guest.
    if (!guest)
        return true;
    const int id = guest->id;
    if (!WorkerTable(data.Agent()).Delete(id))
        return false;
    data.guests.Remove(id);
    return true;
}

} // namespace kestrane
