/// The dialog of one site: its name, how deep its classification reaches undivided, its bar standard and
/// the shape-code set of its bars. On the project server also its customer company, the workers and
/// checkers of its slots, the chooser of its classification and its three guest logins. An operator, who
/// belongs to no company, also chooses the company that holds the site; naming a worker chooses his.
#pragma once

#include "admin/guest_slots.h"
#include "project/ui/site_catalog.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CSetSiteDlg : public FormDialog {
    Q_OBJECT

public:
    /// `takenNames` are those of the other sites; `server` is null for a site of the work folder.
    CSetSiteDlg(SiteRecord site, QStringList shapeCodeSets, QStringList takenNames, SiteServerData* server = nullptr,
                QWidget* parent = nullptr);

    const SiteRecord& Site() const { return site_; }
    GuestSlots& Guests() { return guests_; }

    /// Writes the guest slots once the site is saved, with the ID it has then; false when the server
    /// refused a slot (the others are written).
    bool SaveGuests(int siteId);

    void ChooseCustomer();
    /// Slot 0-2 of the workers, 3-5 of the checkers.
    void ChooseSlotWorker(int slot);
    void ChooseClassDepth();
    void OpenGuests();

    static const QStringList& BarStandardNames();
    static constexpr int kSlotButtons = 6;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    QLayout* MakeServerPart();
    void FillControls();
    int& SlotWorker(int slot);
    void ShowServerSlots();
    void FillCompanies();
    /// Shows the company of the site, or of the worker just named; none where it is not listed.
    void ShowCompany(int companyId);
    bool ChoosesCompany() const;
    /// The company that the site will be kept by: the operator's choice, else the site's own.
    int SiteCompany() const;

    SiteRecord site_;
    QStringList takenNames_;
    SiteServerData* server_;
    GuestSlots guests_;
    QLineEdit* name_;
    QComboBox* classDepth_;
    QComboBox* barStandard_;
    QComboBox* shapeCodeSet_;
    QPushButton* classChooser_ = nullptr;
    QComboBox* company_ = nullptr;
    QLabel* customer_ = nullptr;
    QPushButton* customerChooser_ = nullptr;
    std::array<QPushButton*, kSlotButtons> slotButtons_{};
    QPushButton* guestButton_ = nullptr;
    QLabel* guestSummary_ = nullptr;
};

/// The site dialog on a site row of the server: the row takes what it changed, the SITE row and the guests
/// are written; true once the server took the site.
bool EditServerSite(SiteServerData& data, SiteRow& site, QWidget* parent);

} // namespace kestrane
