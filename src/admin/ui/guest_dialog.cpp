#include "admin/ui/guest_dialog.h"

#include "base/program_caption.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

struct SlotTexts {
    const char* party;
    const char* enabled;
    const char* login;
    const char* password;
    const char* total;
    const char* inspection;
    const char* delivery;
    const char* hasPartner;
    const char* partner;
};

/// The parties of the three slots name the work states each of them reaches.
constexpr std::array<SlotTexts, kGuestSlotCount> kSlotTexts = {{
    {"시공사 (검수완료,가공요청,입고완료)", "guest1", "guest1Login", "guest1Password", "guest1Total",
     "guest1Inspection", "guest1Delivery", "guest1HasPartner", "guest1Partner"},
    {"골조,공사반장 (검수완료)", "guest2", "guest2Login", "guest2Password", "guest2Total", "guest2Inspection",
     "guest2Delivery", "guest2HasPartner", "guest2Partner"},
    {"가공장 (가공접수)", "guest3", "guest3Login", "guest3Password", "guest3Total", "guest3Inspection",
     "guest3Delivery", "guest3HasPartner", "guest3Partner"},
}};

constexpr int kIdCharacters = 14;

} // namespace

CSetGuestDlg::CSetGuestDlg(const SiteServerData& data, GuestSlots& guests, QWidget* parent)
    : FormDialog(LabelText("Guest ID/PW"), parent), data_(data), guests_(guests),
      layoutButton_(MakeButton("layout", u">>"_s))
{
    LayoutItems groups;
    for (int slot = 0; slot < kGuestSlotCount; ++slot) {
        controls_[slot] = MakeSlot(slot);
        const SlotControls& c = controls_[slot];
        groups.push_back(Group(QString::fromUtf8(kSlotTexts[slot].party),
                               Row({Form({{c.enabled},
                                          {u"ID :"_s, c.login},
                                          {u"PW :"_s, c.password},
                                          {c.total},
                                          {c.inspection},
                                          {c.delivery}}),
                                    c.partnerPanel})));
    }
    SetContent(Column(groups), {layoutButton_});
    connect(layoutButton_, &QPushButton::clicked, this, &CSetGuestDlg::ToggleLayout);
}

CSetGuestDlg::SlotControls CSetGuestDlg::MakeSlot(int slot)
{
    const SlotTexts& t = kSlotTexts[slot];
    SlotControls c{.enabled = MakeCheck(t.enabled, LabelText("Guest%1").arg(slot + 1)),
                   .login = MakeEdit(t.login, kIdCharacters),
                   .password = MakeEdit(t.password, kIdCharacters),
                   .total = MakeCheck(t.total, u"총물량 정보"_s),
                   .inspection = MakeCheck(t.inspection, u"검수확인 정보"_s),
                   .delivery = MakeCheck(t.delivery, u"입고확정 정보"_s),
                   .hasPartner = MakeCheck(t.hasPartner, u"협력회사"_s),
                   .partner = MakeList(t.partner),
                   .partnerPanel = nullptr};
    c.password->setEchoMode(QLineEdit::Password);
    c.partner->setMinimumContentsLength(kIdCharacters);
    c.partnerPanel = Panel(Column({c.hasPartner, c.partner, Stretch()}));
    for (QCheckBox* box : {c.enabled, c.total, c.inspection, c.delivery, c.hasPartner})
        connect(box, &QCheckBox::clicked, this, [this, box] { ReadControls(box); });
    connect(c.partner, &QComboBox::activated, this, [this, c] { ReadControls(c.partner); });
    for (QLineEdit* edit : {c.login, c.password})
        connect(edit, &QLineEdit::textEdited, this, [this] { ReadControls(nullptr); });
    return c;
}

void CSetGuestDlg::OnInitDialog()
{
    FillPartners();
    wide_ = guests_.wideLayout;
    ShowSlots();
    ApplyLayout();
}

void CSetGuestDlg::FillPartners()
{
    for (const WorkerRow* partner : data_.workers.SelectPartners(0)) {
        const int slot = partner->name.toInt() - 1;
        if (slot >= 0 && slot < kGuestSlotCount)
            controls_[slot].partner->addItem(partner->loginId, partner->id);
    }
    for (const SlotControls& c : controls_)
        c.partner->setCurrentIndex(-1);
}

void CSetGuestDlg::ReadControls(const QObject* clicked)
{
    if (showing_)
        return;
    for (int slot = 0; slot < kGuestSlotCount; ++slot) {
        GuestSlot& s = guests_.entries[slot];
        const SlotControls& c = controls_[slot];
        if (s.enabled) {
            s.loginId = c.login->text().trimmed();
            s.password = c.password->text();
            s.total = c.total->isChecked();
            s.inspection = c.inspection->isChecked();
            s.delivery = c.delivery->isChecked();
            // Allowing the totals allows what they are confirmed by.
            if (clicked == c.total && s.total)
                s.inspection = s.delivery = true;
        }
        s.enabled = c.enabled->isChecked();
        if (!c.hasPartner->isChecked()) {
            s.partnerId = kNoPartner;
        } else if (c.partner->currentIndex() >= 0) {
            s.partnerId = c.partner->currentData().toInt();
        } else if (clicked == c.hasPartner && c.partner->count() > 0) {
            s.partnerId = c.partner->itemData(0).toInt();
        } else {
            s.partnerId = kPartnerNotChosen;
        }
    }
    ShowSlots();
}

void CSetGuestDlg::ShowSlots()
{
    showing_ = true;
    for (int slot = 0; slot < kGuestSlotCount; ++slot) {
        const GuestSlot& s = guests_.entries[slot];
        const SlotControls& c = controls_[slot];
        c.enabled->setChecked(s.enabled);
        c.login->setText(s.enabled ? s.loginId : QString());
        c.password->setText(s.enabled ? s.password : QString());
        c.login->setEnabled(s.enabled);
        c.password->setEnabled(s.enabled);
        c.password->setPlaceholderText(s.enabled && s.stored ? u"(저장된 암호)"_s : QString());
        c.total->setChecked(s.total);
        c.total->setEnabled(s.enabled);
        c.inspection->setChecked(s.total && s.inspection);
        c.delivery->setChecked(s.total && s.delivery);
        c.inspection->setEnabled(s.enabled && s.total);
        c.delivery->setEnabled(s.enabled && s.total);
        const bool hasEntries = c.partner->count() > 0;
        c.hasPartner->setChecked(s.partnerId > 1 || s.partnerId == kPartnerNotChosen);
        c.hasPartner->setEnabled(hasEntries);
        c.partner->setEnabled(s.partnerId != kNoPartner && hasEntries);
        c.partner->setCurrentIndex(s.partnerId > kNoPartner ? c.partner->findData(s.partnerId) : -1);
    }
    showing_ = false;
}

bool CSetGuestDlg::HasPartner() const
{
    return std::ranges::any_of(guests_.entries, [](const GuestSlot& s) { return s.partnerId != kNoPartner; });
}

void CSetGuestDlg::ToggleLayout()
{
    if (wide_ && HasPartner())
        return;
    wide_ = !wide_;
    ApplyLayout();
}

void CSetGuestDlg::ApplyLayout()
{
    for (const SlotControls& c : controls_)
        c.partnerPanel->setVisible(wide_);
    layoutButton_->setText(wide_ ? u"<<"_s : u">>"_s);
    adjustSize();
}

bool CSetGuestDlg::Validate()
{
    ReadControls(nullptr);
    guests_.wideLayout = wide_;
    if (const std::optional<QString> refusal = guests_.Validate(data_)) {
        ShowWarning(this, kProgramCaption, *refusal);
        return false;
    }
    return true;
}

} // namespace kestrane
