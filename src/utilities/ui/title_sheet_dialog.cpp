/*
 * Runs the two-page window that draws a cover or a title sheet from a template. page_ follows the
 * current tab and decides which page is validated, saved and drawn, and which template the menu
 * works on. OK goes through accept to Draw in the CAD context, while renumbering and opening a
 * template end the window with result codes of their own. The chosen page and the group check box
 * are kept in a settings file between runs.
 */
#include "utilities/ui/title_sheet_dialog.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "drafting/title_sheet_window_settings.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "utilities/ui/cover_sheet_page.h"
#include "utilities/ui/serial_number_command.h"
#include "utilities/ui/title_sheet_page.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

namespace kestrane {

namespace {

const QString kCaption = u"도면 타이틀"_s;
const QString kCoverTab = u"도면 표지"_s;

enum TemplateMenu { kMenuTitle = 0, kEditOwn = 1, kDeleteOwn = 2 };

} // namespace

// Members are initialised in the order of their declaration, so context_ and tabs_ must stay
// declared ahead of the two pages, which are built from them.
CUtilDrawSheetDlg::CUtilDrawSheetDlg(UcCadLink& link, SheetDialogContext context, QWidget* parent)
    : QDialog(parent), link_(link), context_(std::move(context)), tabs_(new QTabWidget(this)),
      cover_(new CUtilDrawSheet1Dlg(context_, tabs_)), title_(new CUtilDrawSheet2Dlg(context_, tabs_)),
      groupBox_(new QCheckBox(u"그룹으로 도면작성"_s, this)), ok_(MakeButton("ok", u"확인"_s)),
      renumber_(MakeButton("renumber", u"도면 일련번호 일괄설정"_s))
{
    setWindowTitle(kCaption);
    ReadHostSettings();
    tabs_->setObjectName(u"pages"_s);
    tabs_->addTab(cover_, kCoverTab);
    tabs_->addTab(title_, kCaption);
    groupBox_->setObjectName(u"group"_s);
    groupBox_->setChecked(group_);
    ok_->setEnabled(false);
    QPushButton* cancel = MakeButton("cancel", u"취소"_s);
    QPushButton* open = MakeButton("openTemplate", u"블럭도면 열기"_s);
    QPushButton* own = MakeButton("templateMenu", u"..."_s);
    for (QPushButton* flat : {renumber_, open, own}) {
        flat->setFlat(true);
        flat->setCursor(Qt::PointingHandCursor);
    }
    setLayout(Column({Grow(tabs_), Row({groupBox_, renumber_, Stretch(), open, own, ok_, cancel})}));
    // QTabWidget emits no signal when the index is already current, so OnTabChanged is called by
    // hand and connected only afterwards. It thus runs exactly once here, whichever page was
    // remembered.
    tabs_->setCurrentIndex(static_cast<int>(page_));
    OnTabChanged();
    connect(tabs_, &QTabWidget::currentChanged, this, &CUtilDrawSheetDlg::OnTabChanged);
    // Either page's signal only triggers a new check; UpdateOk ignores the sent value and asks the
    // current page.
    connect(cover_, &CUtilDrawSheet1Dlg::ValidityChanged, this, &CUtilDrawSheetDlg::UpdateOk);
    connect(title_, &CUtilDrawSheet2Dlg::ValidityChanged, this, &CUtilDrawSheetDlg::UpdateOk);
    connect(ok_, &QPushButton::clicked, this, &CUtilDrawSheetDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CUtilDrawSheetDlg::reject);
    connect(renumber_, &QPushButton::clicked, this, &CUtilDrawSheetDlg::Renumber);
    connect(open, &QPushButton::clicked, this, &CUtilDrawSheetDlg::OpenTemplate);
    connect(own, &QPushButton::clicked, this, &CUtilDrawSheetDlg::ShowTemplateMenu);
}

// Without a settings path, page and group take the defaults of SheetWindowSettings.
void CUtilDrawSheetDlg::ReadHostSettings()
{
    SheetWindowSettings settings;
    if (context_.cfgPath)
        static_cast<void>(settings.Read(context_.cfgPath(kSheetWindowSettings)));
    page_ = settings.page;
    group_ = settings.group;
}

void CUtilDrawSheetDlg::SaveHostSettings()
{
    group_ = groupBox_->isChecked();
    if (!context_.cfgPath)
        return;
    // The window's page and check box are a convenience: a failed write only forgets them.
    static_cast<void>(SheetWindowSettings{page_, group_}.Write(context_.cfgPath(kSheetWindowSettings)));
}

// An index other than the cover's counts as the title page. Renumbering is offered on the title
// page only and grouping on the cover only. A missing template is reported at each switch to its
// page, as well as when the window is built.
void CUtilDrawSheetDlg::OnTabChanged()
{
    page_ = tabs_->currentIndex() == static_cast<int>(SheetPage::Cover) ? SheetPage::Cover : SheetPage::Title;
    renumber_->setVisible(page_ == SheetPage::Title);
    groupBox_->setVisible(page_ == SheetPage::Cover);
    UpdateOk();
    const bool hasTemplate = page_ == SheetPage::Cover ? cover_->HasTemplate() : title_->HasTemplate();
    if (!hasTemplate)
        ShowWarning(this, kProgramCaption,
                    QCoreApplication::translate(kMessageContext, "File not found - %1")
                        .arg(QFileInfo(GetShippedSheetTemplate(page_)).fileName()));
}

void CUtilDrawSheetDlg::UpdateOk()
{
    ok_->setEnabled(page_ == SheetPage::Cover ? cover_->IsValid() : title_->IsValid());
}

QString CUtilDrawSheetDlg::GetTemplatePath() const
{
    return GetSheetTemplatePath(page_, projectTemplate_, TemplateCopy::CopyShipped, context_.place);
}

// The state of OK is tested again because accept can be called without the button. Only the
// current page's number fields are checked, and the window is closed by Draw, not here.
void CUtilDrawSheetDlg::accept()
{
    QWidget* page = page_ == SheetPage::Title ? static_cast<QWidget*>(title_) : cover_;
    if (!ok_->isEnabled() || !CheckNumberFields(page))
        return;
    RunInCadContext(this, [this] { Draw(); });
}

void CUtilDrawSheetDlg::Draw()
{
    // Window settings and page fields are written before the drawing starts, so a cancelled
    // placement does not lose them. This call also refreshes group_, which the cover's Draw needs
    // below.
    SaveHostSettings();
    if (page_ == SheetPage::Title) {
        title_->ReadControls();
        title_->Save();
    } else {
        cover_->ReadControls();
        cover_->Save();
    }
    hide();
    // The second argument is fixed at true, so what is drawn does not depend on projectTemplate_,
    // which only the template menu sets.
    const QString path = GetSheetTemplatePath(page_, true, TemplateCopy::Shipped, context_.place);
    const bool drawn =
        page_ == SheetPage::Title ? title_->Draw(link_, path) : cover_->Draw(link_, path, group_);
    // A placement that the user gave up is no failure; a drawing closed under the window is.
    if (!drawn && !link_.WasCancelled())
        ShowWarning(this, kProgramCaption, GetMessageText(Message::CannotPerform));
    // The base method is called by name, since the override would start the drawing again. The
    // window closes after a failure too.
    QDialog::accept();
}

// QDialog sends Escape and the close button here as well, so the page and check box are kept on
// those ways out too.
void CUtilDrawSheetDlg::reject()
{
    SaveHostSettings();
    QDialog::reject();
}

void CUtilDrawSheetDlg::Renumber()
{
    RunInCadContext(this, [this] {
        hide();
        RenumberSerials(link_, kCaption);
        // This code equals QDialog::Rejected, so a caller that looks only for kOpenTemplate has
        // nothing more to do.
        done(kRenumbered);
    });
}

void CUtilDrawSheetDlg::OpenTemplate()
{
    SaveHostSettings();
    // The code 3 differs from Rejected (0) and Accepted (1), so the caller can tell this exit from
    // the ordinary ones.
    done(kOpenTemplate);
}

void CUtilDrawSheetDlg::ShowTemplateMenu()
{
    const bool ownExists = QFileInfo::exists(GetProjectSheetTemplate(page_, context_.place));
    const int choice = ShowPopupMenu(
        this, {u"=== Kestrane ====="_s, u"프로젝트 전용으로 블럭편집"_s, u"프로젝트 전용블럭 삭제"_s},
        {kMenuTitle, kEditOwn, ownExists ? kDeleteOwn : -kDeleteOwn});
    if (choice == kEditOwn && context_.place.siteNumber) {
        // Must be set before the window closes, because the caller then asks GetTemplatePath,
        // which reads it. Without a site number the choice does nothing.
        projectTemplate_ = true;
        OpenTemplate();
    } else if (choice == kDeleteOwn) {
        DeleteProjectTemplate();
    }
}

void CUtilDrawSheetDlg::DeleteProjectTemplate()
{
    if (!AskYesNo(this, kProgramCaption, u"프로젝트 전용블럭 파일을 삭제합니다."_s))
        return;
    const bool deleted = QFile::remove(GetProjectSheetTemplate(page_, context_.place));
    ShowMessageBoxAt(this, kProgramCaption, deleted ? u"Ok Done."_s : u"Fail to delete."_s,
                     MessageIcon::Information);
}

} // namespace kestrane
