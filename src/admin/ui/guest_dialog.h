/// The dialog "Guest ID/PW": the three guest logins of a site with their view rights and, in the wide
/// layout, the partner company account each guest belongs to. It edits the slots it is given; the site
/// dialog writes them when it saves the site.
#pragma once

#include "admin/guest_slots.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kestrane {

class CSetGuestDlg : public FormDialog {
    Q_OBJECT

public:
    CSetGuestDlg(const SiteServerData& data, GuestSlots& guests, QWidget* parent = nullptr);

    bool IsWide() const { return wide_; }
    /// Switches between the narrow and the wide layout; the narrow one is refused while a slot has a partner.
    void ToggleLayout();

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    struct SlotControls {
        QCheckBox* enabled;
        QLineEdit* login;
        QLineEdit* password;
        QCheckBox* total;
        QCheckBox* inspection;
        QCheckBox* delivery;
        QCheckBox* hasPartner;
        QComboBox* partner;
        QWidget* partnerPanel;
    };

    SlotControls MakeSlot(int slot);
    void FillPartners();
    /// Reads the controls into the slots; `clicked` is the box that the user just changed, if any.
    void ReadControls(const QObject* clicked);
    void ShowSlots();
    void ApplyLayout();
    bool HasPartner() const;

    const SiteServerData& data_;
    GuestSlots& guests_;
    std::array<SlotControls, kGuestSlotCount> controls_;
    QPushButton* layoutButton_;
    bool wide_ = false;
    bool showing_ = false;
};

} // namespace kestrane
