/*
 * Puts a `CommandAliasEditor` in a window of its own, with buttons for saving, resetting,
 * exchanging and reloading the list. The editor holds the aliases and reports changes through
 * `Modified`, which enables OK. Both OK and Reload write the files through `Save`, and the window
 * stays open when that fails; Cancel writes nothing.
 */
#include "dialogs/system/command_alias_window.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid_view.h"
#include "widgets/windows/message_boxes.h"

#include <QPushButton>

namespace kestrane {

namespace {

const QString kListExtension = u"*.cmdDef"_s;
const QString kListFilter = u"Command Def(*.cmdDef)|*.cmdDef||"_s;
constexpr QSize kWindowSize{810, 600};

} // namespace

// The grid has to exist before `FillGrid` can select the row of `selectCommand`.
CUtilCommandAliasDlg::CUtilCommandAliasDlg(const CommandTable& commands, QString supportFolder,
                                           int selectCommand, QWidget* parent)
    : QDialog(parent), editor_(commands), supportFolder_(std::move(supportFolder))
{
    setWindowTitle(u"명령어 설정"_s);
    resize(kWindowSize);
    auto* gridHost = new QWidget(this);
    editor_.CreateGrid(gridHost);
    editor_.FillGrid(selectCommand);

    ok_ = MakeButton("ok", u"확인"_s);
    // Disabled until the first change. Reset and import enable it as well, because `Replace` emits
    // `Modified` like an edit does.
    ok_->setEnabled(false);
    QPushButton* cancel = MakeButton("cancel", u"취소"_s);
    QPushButton* reset = MakeButton("reset", u"초기화"_s);
    QPushButton* exportList = MakeButton("export", LabelText("&Export"));
    QPushButton* importList = MakeButton("import", LabelText("&Import"));
    QPushButton* reload = MakeButton("reload", LabelText("&Reload"));
    setLayout(Column({Grow(gridHost), Row({reset, exportList, importList, reload, Stretch(), ok_, cancel})}));

    connect(&editor_, &CommandAliasEditor::Modified, this, [this] { ok_->setEnabled(true); });
    connect(ok_, &QPushButton::clicked, this, &CUtilCommandAliasDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CUtilCommandAliasDlg::reject);
    connect(reset, &QPushButton::clicked, this, &CUtilCommandAliasDlg::ResetToDefaults);
    connect(exportList, &QPushButton::clicked, this, &CUtilCommandAliasDlg::ExportList);
    connect(importList, &QPushButton::clicked, this, &CUtilCommandAliasDlg::ImportList);
    connect(reload, &QPushButton::clicked, this, &CUtilCommandAliasDlg::Reload);
}

void CUtilCommandAliasDlg::accept()
{
    // Enter in the grid must not close the window with nothing to save.
    if (CommitGridEdits(*this) && editor_.IsModified() && Save())
        QDialog::accept();
}

// Unlike `accept`, this saves without asking for a change, so the host can be made to load an
// unchanged list again. The special result is given only after both files were written.
void CUtilCommandAliasDlg::Reload()
{
    if (Save())
        done(kReloadResult);
}

bool CUtilCommandAliasDlg::Save()
{
    if (editor_.SaveAliases())
        return true;
    ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed), MessageIcon::Error);
    return false;
}

// The question to the user is asked inside the editor. The defaults fill only the grid; the files
// follow with OK or Reload.
void CUtilCommandAliasDlg::ResetToDefaults()
{
    editor_.ResetToDefaults(supportFolder_);
}

void CUtilCommandAliasDlg::ExportList()
{
    // Without a chosen path nothing happens. What is exported is the list in memory, including
    // changes not yet saved.
    if (const std::optional<QString> path = BrowseSaveFile(kListExtension, {}, kListFilter, this)) {
        if (!editor_.Export(*path))
            ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed),
                             MessageIcon::Error);
    }
}

void CUtilCommandAliasDlg::ImportList()
{
    // The editor itself warns of refused aliases, so the result is not needed here.
    if (const std::optional<QString> path = BrowseOpenFile(kListExtension, {}, kListFilter, this))
        editor_.Import(*path);
}

} // namespace kestrane
