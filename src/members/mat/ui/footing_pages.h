/// The pages of the mat window for its isolated and strip footings: one row for each footing with its
/// thickness, the footings' checks against the member schedule with the window of those that fail, and for
/// isolated footings their automatic recognition in a selection.
#pragma once

#include "dialogs/object-manager/member_db_check_window.h"
#include "cadlink/read_options.h"
#include "members/mat/ui/attached_page.h"

namespace kestrane {

class FootingListPage : public AttachedMemberPage, public MemberDbCheckOwner {
    Q_OBJECT

public:
    /// The members of the list checked against the member schedule: recoloured in the drawing, and those
    /// that fail shown in the check window.
    void CheckMembers(const std::vector<QoObject*>& members);
    /// In the host's context: footings picked one by one against the mark texts that the user picks.
    void CheckMarksInHost();

    void OnDbCheckDrawRequest() override;
    void OnDbCheckMembers(bool zoom, const MemberList& members) override;

protected:
    FootingListPage(CRbFootSlabDlg& window, MemberKind kind, const QString& caption, AttachedList list);

    void WriteRow(int row, const AttachedRow& data) override;
    PageMenu GetToolsMenu() const override;
    void RunOwnTool(int id) override;
    std::pair<UcPoint, double> GetMarkPlace(const QoObject& member, double height) const override;
    bool CanAdd() const override;
    bool MarksOfferEscape() const override { return false; }
    /// Only the new footing is drawn, over what is shown.
    bool ShowAddedMember() override
    {
        ShowSelection(true, false);
        return true;
    }
    /// Where the sheet of the selected footings opens beside the window.
    virtual QPoint SheetOffset() const = 0;
    /// The angle of a footing's mark along it.
    virtual double MarkAngle(const QoObject& member) const;

private:
    void ShowRowMenu();
};

/// "독립기초".
class CRbFootSlabSub5Dlg : public FootingListPage {
    Q_OBJECT

public:
    static constexpr int kAutoScan = 100;

    explicit CRbFootSlabSub5Dlg(CRbFootSlabDlg& window);

    /// The template and the options, then the recognition in the host.
    void AutoScan();

protected:
    PageMenu GetAddMenu() const override;
    bool RunAtOnce(int choice) override;
    bool EditNewMember(QoObject& member) override;
    bool EditMembers(const std::vector<QoObject*>& members) override;
    QPoint SheetOffset() const override { return {2, 3}; }

private:
    /// In the host's context: the marks that the last recognition could not use stand out no longer.
    void TurnOffUnusedMarks();

    /// The marks of the last recognition that made no footing, highlighted in the drawing.
    EntIdList unusedMarks_;
};

/// "줄기초".
class CRbFootSlabSub6Dlg : public FootingListPage {
    Q_OBJECT

public:
    explicit CRbFootSlabSub6Dlg(CRbFootSlabDlg& window);


protected:
    PageMenu GetAddMenu() const override;
    bool EditNewMember(QoObject& member) override;
    bool EditMembers(const std::vector<QoObject*>& members) override;
    QPoint SheetOffset() const override { return {0, 0}; }
    double MarkAngle(const QoObject& member) const override;
};

/// Registers the two pages with the mat window.
void RegisterMatFootingPages();

} // namespace kestrane
