/// The list pages of the members attached to a mat: one grid row per member, or per end-face range of a
/// polygon member, with the commands that add members from the drawing, pick or delete them at the screen,
/// delete or clear them in the list, change their properties, show their marks and zoom to them. Every
/// change goes straight into the window's working mat.
#pragma once

#include "members/mat/qo_fslab.h"
#include "members/mat/ui/mat_window_page.h"

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kestrane {

class KtGridCtrl;
class UcEntList;

/// A grid row: the member, and for a polygon member the index of its range.
struct AttachedRow {
    QoObject* member = nullptr;
    int range = 0;
};

/// A menu of the page: its texts with "#" for a separator, and the id of each.
struct PageMenu {
    QStringList items;
    QList<int> ids;
};

template <class Member>
std::vector<QoObject*> AsObjects(const std::vector<std::unique_ptr<Member>>& members)
{
    std::vector<QoObject*> objects;
    for (const auto& member : members)
        objects.push_back(member.get());
    return objects;
}

template <class Member>
std::pair<CadInputStatus, QoObject*> AsAdded(const MatAddition<Member>& addition)
{
    return {addition.status, addition.member};
}

/// Where a page's members stand in the mat, and the mat's add of their kind.
struct AttachedList {
    std::function<std::vector<QoObject*>(const QoFSlab&)> members;
    std::function<std::pair<CadInputStatus, QoObject*>(QoFSlab&, UcCadLink&, RegionMethod)> add;
};

template <class Member>
AttachedList ListOf(std::vector<std::unique_ptr<Member>> QoFSlab::*members,
                    MatAddition<Member> (QoFSlab::*add)(UcCadLink&, RegionMethod))
{
    return {[members](const QoFSlab& mat) { return AsObjects(mat.*members); },
            [add](QoFSlab& mat, UcCadLink& link, RegionMethod method) {
                return AsAdded((mat.*add)(link, method));
            }};
}

/// The members and their rebar objects merged into temporaries of their classes, which `sheet` edits; on
/// OK every member and rebar object takes the values that the sheet left set. `tie` joins the temporaries
/// before the sheet. False when a member has no rebar object or the sheet was cancelled.
template <class Member, class Rebar>
bool EditThroughTemporaries(const QoFSlab& mat, const std::vector<QoObject*>& members,
                            const std::function<void(Member&, Rebar&)>& tie,
                            const std::function<bool(Member&, Rebar&)>& sheet)
{
    Member member(false);
    Rebar rebar;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const RbObject* own = mat.FindMemberRebar(members[i]);
        if (!own)
            return false;
        members[i]->CopyToEditBuffer(member, i == 0);
        own->CopyToEditBuffer(rebar, i == 0);
    }
    tie(member, rebar);
    if (!sheet(member, rebar))
        return false;
    for (QoObject* each : members) {
        each->ApplyEditBuffer(member);
        mat.FindMemberRebar(each)->ApplyEditBuffer(rebar);
    }
    return true;
}

class AttachedMemberPage : public MatWindowPage {
    Q_OBJECT

public:
    /// The ids of the tools menu.
    enum Tool : int { CheckAll = 1, CheckPicked = 2, ShowMarks = 3, CheckMarks = 4, ZoomSelected = 5 };

    void Refresh() override;
    void ShowPage(bool show) override;
    void UpdateButtons() override;
    void RedrawSelection(int flag) override;

    MemberKind GetMemberKind() const { return kind_; }
    KtGridCtrl& Grid() const { return *grid_; }
    /// The members of the page's kind in the working mat, in list order.
    std::vector<QoObject*> GetMembers() const;
    std::vector<AttachedRow> GetSelectedRows() const;
    /// Each member of the selected rows once, in row order.
    std::vector<QoObject*> GetSelectedMembers() const;
    /// The rows of these members selected, and the selection shown.
    void SelectMembers(const std::vector<QoObject*>& members);

    // The commands, as the buttons run them.

    void ShowAddMenu();
    /// In the host's context: one member by the input method, then its sheet; repeated until cancelled.
    void AddInHost(int method);
    void DeleteSelected();
    void ClearAll();
    void SelectAll();
    /// In the host's context: members picked, their rows selected, then their sheet.
    void SelectAtScreen();
    /// In the host's context: members picked, their rows selected, then Delete.
    void DeleteAtScreen();
    void EditProperties();
    void ShowToolsMenu();
    /// In the host's context: the tool of the menu's id, then the tools wait for a repeat.
    void RunTool(int id);

protected:
    AttachedMemberPage(CRbFootSlabDlg& window, MemberKind kind, const QString& caption, AttachedList list);

    /// The grid's columns; then the page lays itself out.
    void Build(std::initializer_list<std::pair<QString, int>> columns, bool withRanges);
    /// A line under the list, such as what a recognition found, with its whole text as the tip.
    void ShowNote(const QString& text, const QString& tip);
    QoFSlab& Mat() const;

    /// How many rows a member has.
    virtual int RowCount(const QoObject&) const { return 1; }
    virtual void WriteRow(int row, const AttachedRow& data) = 0;
    virtual PageMenu GetAddMenu() const = 0;
    /// Whether the page may offer its add menu; it tells the user why not.
    virtual bool CanAdd() const { return true; }
    /// A choice of the add menu that runs at once instead of in the host's command.
    virtual bool RunAtOnce(int) { return false; }
    /// The sheet of a member just added, at the host, without rebar pages.
    virtual bool EditNewMember(QoObject& member) = 0;
    /// The sheet of the members of the selected rows, through temporaries that they merge into.
    virtual bool EditMembers(const std::vector<QoObject*>& members) = 0;
    virtual PageMenu GetToolsMenu() const;
    /// The tools of the footing pages; the base has marks and zoom.
    virtual void RunOwnTool(int) {}
    /// Selected after a refresh: the first member's rows.
    virtual bool SelectsFirstOnRefresh() const { return true; }
    /// The shape of a selected row in the host.
    virtual void AddRowShape(UcEntList& list, const AttachedRow& row) const;
    /// The label point and angle of a member's mark, for the text height.
    virtual std::pair<UcPoint, double> GetMarkPlace(const QoObject& member, double height) const;
    virtual double GetMarkHeight(double pickSize) const { return 4 * pickSize; }
    virtual bool MarksNeedSelection() const { return true; }
    /// Whether Escape may end the wait over the marks shown.
    virtual bool MarksOfferEscape() const { return true; }
    /// A member just added and selected, shown as a change of the selection. False when the page went away.
    virtual bool ShowAddedMember() { return OnSelectionChange(); }
    /// The pits page keeps the mat window off while its sheets are open.
    virtual bool DisablesWindowForSheets() const { return false; }

    /// Fills the list with the rows of `member` selected (its range, or all for -1), or of the first member
    /// with `selectFirst` when none is given.
    void FillList(const QoObject* member, int range, bool selectFirst);
    void FillList(const std::vector<QoObject*>& selected);
    void RewriteRows();
    /// "1" for the first data row, and so on.
    void NumberDataRows();
    /// Centred on one line, as every cell of the list.
    void PutCell(int row, int col, const QString& text);
    /// In the host, over the host: the selected rows drawn on the temporary layer.
    void ShowSelection(bool redraw, bool eraseFirst);
    /// Shows the selection, lets the host draw it, and then the buttons follow. A change that comes during
    /// that pause is shown once it is over, not inside it. False when the page went away meanwhile.
    bool OnSelectionChange();
    /// Lets the host and the window catch up; false when the page went away meanwhile, its window closed.
    bool Pause(int milliseconds);
    /// In a window of the program: the mat and its members plain in the model view, those selected here
    /// drawn as selected.
    void ShowSelectionInModel();
    /// With its rebar object, its display in the model view plain again first.
    void RemoveMember(QoObject& member);
    /// The outlines of the page's members on the temporary layer, each with its member's link.
    void DrawPickableMembers();
    /// Members of the page's kind picked in the host; `mode` as the mat's pick.
    std::vector<QoObject*> PickMembers(int mode);
    void EnableHost(bool enable);
    void ZoomToMembers(const std::vector<QoObject*>& members);
    /// After a pause the command waits for Enter in the host again.
    void Rearm(std::function<void()> step);
    AttachedRow RowData(int row) const;
    bool HasDataRow() const;
    void RunAddedSheet(QoObject* added, int method);

    KtGridCtrl* grid_;
    QPushButton* add_;
    QPushButton* tools_;
    QPushButton* split_ = nullptr;
    QPushButton* endFaces_ = nullptr;
    QPushButton* properties_;
    QPushButton* selectAtScreen_;
    QCheckBox* selectMulti_;
    QPushButton* delete_;
    QPushButton* deleteAtScreen_;
    QCheckBox* deleteMulti_;
    QPushButton* clear_;
    QPushButton* selectAll_;
    /// "배근도" of the pits page; hidden on the others.
    QPushButton* drawing_;
    /// Hidden until the page has something to say under its list.
    QLabel* note_;

private:
    void ShowMarksInHost();
    void ShowZoomMenu();

    MemberKind kind_;
    AttachedList list_;
    QString caption_;
    bool pausing_ = false;
    bool selectionPending_ = false;
};

} // namespace kestrane
