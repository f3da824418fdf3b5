/// The page "원도관리" of the building settings window: the girder member-list drawings of the building,
/// listed, previewed, cut out of the drawing, renamed, deleted and exchanged as ZIP archives. It writes
/// the drawings folder at once and has nothing to apply.
#pragma once

#include "schedule/member_drawings.h"
#include "widgets/dialogs/option_page.h"

#include <memory>
#include <optional>

class QFrame;
class QPushButton;

namespace kestrane {

class BuildingObject;
class KtGridCtrl;
class MemberDrawingPreview;
struct PickedRegion;

class CSetMbDwgDlg : public OptionPage {
    Q_OBJECT

public:
    explicit CSetMbDwgDlg(QWidget* parent = nullptr);
    ~CSetMbDwgDlg() override;

    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    bool IsModified() const override { return false; }
    bool Store() override { return true; }
    void Release() override;
    void Export() override;
    void Import(bool more) override;
    void PressExtraButton(ExtraButton which) override;

    /// Full paths, in the order of the grid's rows.
    const QStringList& Files() const { return files_; }
    /// The file that the preview shows; nothing without exactly one selected row.
    std::optional<QString> PreviewedFile() const;

    void AddDrawings();
    void RenameSelected();
    void DeleteSelected();
    void ClearAll();
    void FindMark();
    void CutSchedule();

private:
    void ConnectCommands();
    void Reload(bool search);
    int AppendRow(int index);
    void SelectRow(int row);
    std::optional<int> SelectedIndex() const;
    void ShowPreview();
    /// The name that the user gives a drawing, or nothing on Cancel.
    std::optional<QString> AskTitle(const QString& proposed);
    QString ProposedTitle(const QString& mark) const;
    bool AddOneDrawing(PickedRegion& region);
    void CutScheduleInCad(int format);
    void ShowHost();
    void HideHost();

    BuildingObject* building_ = nullptr;
    std::optional<MemberDrawingFolder> folder_;
    QStringList files_;
    KtGridCtrl* grid_;
    QFrame* previewArea_;
    QPushButton* add_;
    QPushButton* rename_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* find_;
    QPushButton* scan_;
    QPushButton* export_;
    QPushButton* import_;
    std::unique_ptr<MemberDrawingPreview> preview_;
    bool previewStarted_ = false;
    std::optional<QString> previewed_;
};

void RegisterMemberDrawingsPage();

} // namespace kestrane
