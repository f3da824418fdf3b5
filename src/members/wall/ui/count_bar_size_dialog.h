/// "개수 보강근 정보": the bar size of count-bar groups, picked in the drawing a few at a time. Each round
/// the dialog steps aside, the user picks groups by their dots, and the dialog shows their common bar as
/// "8-HD13"; OK gives every picked group the bar typed and starts the next round; Cancel or Escape in the
/// pick ends.
#pragma once

#include "members/wall/count_bar_marks.h"
#include "records/ent_id.h"
#include "widgets/forms/form_dialog.h"

class QLineEdit;

namespace kestrane {

class UcCadLink;
struct MemberKindCommand;

/// The count and the name of the groups' bars: "8-HD13", or only the name when they differ in count.
QString FormatCountBarText(std::span<const CountBarGroup* const> groups);
/// Gives the groups the bar of the text, whose count before a "-" is only shown; false, changing nothing,
/// for a text that names no bar.
bool ApplyCountBarText(std::span<CountBarGroup* const> groups, const QString& text);

/// "개수 보강근 정보 ..": the dialog on the walls of the members; the rebar objects that hold a wall whose
/// groups changed are refreshed.
MemberKindCommand GetCountBarSizeCommand();

class CRbWallNVBarDlg : public FormDialog {
    Q_OBJECT

public:
    /// `walls` are searched in their order at each pick.
    CRbWallNVBarDlg(QoWallPtrArray walls, QWidget* parent = nullptr);

    /// Whether a round gave a changed text to its groups.
    bool IsChanged() const { return changed_; }
    /// The walls whose groups got another bar, each once.
    const QoWallPtrArray& ChangedWalls() const { return changedWalls_; }

    void accept() override;
    void reject() override;

protected:
    void OnInitDialog() override;

private:
    void PickRound();
    void ApplyRound();
    void EraseMarks();

    QoWallPtrArray walls_;
    CountBarGroupPtrArray picked_;
    UcEntId marker_;
    /// Set once a pick has noted the drawing's last entity.
    bool marked_ = false;
    QString shown_;
    bool changed_ = false;
    QoWallPtrArray changedWalls_;
    QLineEdit* barText_;
};

} // namespace kestrane
