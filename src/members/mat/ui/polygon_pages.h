/// The pages of the mat window for its pits, inner holes and tower-crane footings: one row for each range of
/// a member's end faces, with the split of a range at two of its outline's vertices and the end-face dialog
/// of the selected ranges.
#pragma once

#include "members/mat/ui/attached_page.h"

namespace kestrane {

class QoPolygonMember;

class PolygonMemberPage : public AttachedMemberPage {
    Q_OBJECT

public:
    /// In the host's context: the selected range split at two vertices that the user gives, or a vertex
    /// added to a member of one range.
    void SplitRange();
    /// The end faces of the selected ranges in the end-face dialog.
    void EditEndFaces();

protected:
    PolygonMemberPage(CRbFootSlabDlg& window, MemberKind kind, const QString& caption, AttachedList list);

    int RowCount(const QoObject& member) const override;
    void WriteRow(int row, const AttachedRow& data) override;
    void AddRowShape(UcEntList& list, const AttachedRow& row) const override;

    static QoPolygonMember* AsPolygon(QoObject* member);

private:
    /// The split's start point was no vertex of the range: on a segment of a member of one range it may
    /// become one. False when the page went away meanwhile.
    bool OfferNewVertex(QoPolygonMember& member, const UcPoint& point, double tolerance);
};

/// "피트".
class CRbFootSlabSub4Dlg : public PolygonMemberPage {
    Q_OBJECT

public:
    explicit CRbFootSlabSub4Dlg(CRbFootSlabDlg& window);

    /// "배근도": the sheet of the first selected pit, dragged into place in the host; the one way to the
    /// sheet of a mat's pit, whose own sheet in the window shows only the mat's opening bars.
    void DrawPitSheet();

protected:
    PageMenu GetAddMenu() const override;
    bool EditNewMember(QoObject& member) override;
    bool EditMembers(const std::vector<QoObject*>& members) override;
    bool DisablesWindowForSheets() const override { return true; }
};

/// "내부홀".
class CRbFootSlabSub7Dlg : public PolygonMemberPage {
    Q_OBJECT

public:
    explicit CRbFootSlabSub7Dlg(CRbFootSlabDlg& window);


protected:
    PageMenu GetAddMenu() const override;
    bool EditNewMember(QoObject& member) override;
    bool EditMembers(const std::vector<QoObject*>& members) override;
    bool SelectsFirstOnRefresh() const override { return false; }
    std::pair<UcPoint, double> GetMarkPlace(const QoObject& member, double height) const override;
    double GetMarkHeight(double) const override { return kMarkHeight; }
    bool MarksNeedSelection() const override { return false; }

private:
    static constexpr double kMarkHeight = 500;
};

/// "타워기초".
class CRbFootSlabSub9Dlg : public PolygonMemberPage {
    Q_OBJECT

public:
    explicit CRbFootSlabSub9Dlg(CRbFootSlabDlg& window);


protected:
    PageMenu GetAddMenu() const override;
    bool EditNewMember(QoObject& member) override;
    bool EditMembers(const std::vector<QoObject*>& members) override;
    bool MarksNeedSelection() const override { return false; }
};

/// Registers the three pages with the mat window.
void RegisterMatPolygonPages();

} // namespace kestrane
