#include "widgets/windows/window_prompts.h"

#include "platform/program_language.h"
#include "platform/strings.h"
#include "platform/ui/file_dialog_columns.h"
#include "platform/user_folders.h"
#include "widgets/application_services.h"
#include "widgets/progress/progress_windows.h"
#include "widgets/windows/window_tools.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <map>

namespace kestrane {
namespace {

struct AnswerButton {
    QMessageBox::StandardButton button;
    QString text;
};

const std::map<Answer, AnswerButton> kAnswerButtons = {
    {Answer::Ok, {QMessageBox::Ok, u"확인"_s}},
    {Answer::Cancel, {QMessageBox::Cancel, u"취소"_s}},
    {Answer::Abort, {QMessageBox::Abort, u"중단(&A)"_s}},
    {Answer::Retry, {QMessageBox::Retry, u"다시 시도(&R)"_s}},
    {Answer::Ignore, {QMessageBox::Ignore, u"무시(&I)"_s}},
    {Answer::Yes, {QMessageBox::Yes, u"예(&Y)"_s}},
    {Answer::No, {QMessageBox::No, u"아니요(&N)"_s}},
};

std::vector<Answer> AnswersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case MessageButtons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case MessageButtons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::YesNo:
        return {Answer::Yes, Answer::No};
    case MessageButtons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    default:
        return {Answer::Ok};
    }
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

/// What a window manager's title bar takes beside the title: the window's icon, its buttons and margins.
constexpr int kTitleBarAllowance = 160;

/// Keeps the box at least as wide as its title needs: a short message in a narrow box would have the window
/// manager cut its title to "Ke...e".
void FitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int wanted = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

/// A window given back its activation, until the window system has answered by moving the focus.
QPointer<QWidget>& Returning()
{
    static QPointer<QWidget> window;
    return window;
}

/// The window that the user is working in: a box raised by a dialog without naming it belongs to the dialog.
QWidget* OwnerWindow(QWidget* owner)
{
    if (owner)
        return owner->window();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (Returning() && Returning()->isVisible())
        return Returning();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return Services().MainWindow();
}

/// Once the box is gone the user is back in its window, in front, and not left behind the host's window.
void ReturnTo(const QPointer<QWidget>& owner)
{
    if (!owner || !owner->isVisible())
        return;
    Returning() = owner;
    owner->raise();
    owner->activateWindow();
}

bool IsWorkShowing()
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return window->isVisible() && qobject_cast<const WorkWindow*>(window);
    });
}

/// A kind of file in the user's language: "DXF Files" with its kind put into the words for files, another
/// name as the catalogue gives it.
QString KindOfFile(const QString& name)
{
    static const QRegularExpression files(u"^(.*\\S)\\s+Files$"_s);
    const QRegularExpressionMatch kind = files.match(name);
    return kind.hasMatch() ? LabelText("%1 Files").arg(kind.captured(1))
                           : TranslateLines(kLabelContext, name);
}

/// "ZIP Files(*.zip)|*.zip||" becomes "ZIP Files (*.zip)".
QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(u"*.*"_s, u"*"_s).replace(u';', u' ');
        filters << u"%1 (%2)"_s.arg(KindOfFile(parts[i].section(u'(', 0, 0).trimmed()), patterns);
    }
    return filters;
}

class BarProgress final : public Progress {
public:
    BarProgress(const QString& title, int steps) : window_(nullptr, title)
    {
        window_.SetBounds(0, steps);
        window_.BeginModal();
    }

    void SetText(const QString& text) override { window_.SetMessage(text); }

    bool Step() override
    {
        window_.Advance();
        return window_.PumpWithCancel();
    }

    void Restart(int steps) override
    {
        window_.SetBounds(0, steps);
        window_.SetProgress(0);
    }

private:
    KtProgressWnd window_;
};

class OpenEndedProgress final : public Progress {
public:
    explicit OpenEndedProgress(const QString& title) : window_(nullptr, title, title)
    {
        // The work pumps events, and no other command may start in the middle of it.
        window_.hide();
        window_.setModal(true);
        window_.show();
    }

    void SetText(const QString& text) override { window_.ShowText(text); }
    bool Step() override { return window_.PumpWithCancel(); }

private:
    KtProcessWnd window_;
};

/// The dialog judges a typed name against the working folder, and leaves the extension off where that
/// folder holds a folder of the same name; the chosen file is judged here where it will be.
QString WithDefaultSuffix(const QString& path, const QString& suffix)
{
    const QFileInfo chosen(path);
    const bool complete =
        suffix.isEmpty() || chosen.isDir() || !chosen.suffix().isEmpty() || path.endsWith(u'.');
    return complete ? path : path + u'.' + suffix;
}

QStringList RunFileDialog(const FilePrompt& prompt, QFileDialog::FileMode openMode)
{
    QFileDialog dialog(OwnerWindow(prompt.owner), prompt.caption);
    const QString start = QDir(GetDocumentsFolder()).filePath(prompt.fileName);
    if (prompt.kind == FilePrompt::Kind::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setDirectory(start);
    } else {
        const bool save = prompt.kind == FilePrompt::Kind::Save;
        const QFileInfo offered(start);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : openMode);
        dialog.setDefaultSuffix(prompt.defaultExtension.section(u'.', -1).remove(u'*'));
        dialog.setNameFilters(NameFilters(prompt.filter));
        dialog.setDirectory(offered.isDir() ? start : offered.path());
        if (!offered.isDir() && !offered.fileName().contains(u'*'))
            dialog.selectFile(offered.fileName());
    }
    FitFileDialogColumns(dialog);
    const QPointer<QWidget> returnTo(dialog.parentWidget());
    const int shown = dialog.exec();
    ReturnTo(returnTo);
    if (shown != QDialog::Accepted)
        return {};
    QStringList chosen = dialog.selectedFiles();
    if (dialog.acceptMode() == QFileDialog::AcceptSave) {
        for (QString& path : chosen)
            path = WithDefaultSuffix(path, dialog.defaultSuffix());
    }
    return chosen;
}

} // namespace

WindowPrompts::WindowPrompts() : previous_(InstallPrompts(this))
{
    QObject::connect(qApp, &QApplication::focusChanged, &focus_, [](QWidget*, QWidget* now) {
        if (now)
            Returning() = nullptr;
    });
}

WindowPrompts::~WindowPrompts()
{
    InstallPrompts(previous_);
}

Answer WindowPrompts::ShowMessage(const MessagePrompt& prompt)
{
    QWidget* owner = OwnerWindow(prompt.owner);
    const QString caption = prompt.caption ? TranslateLines(kMessageContext, *prompt.caption)
                                           : (owner ? owner->windowTitle().section(u'-', 0, 0) : QString());
    QMessageBox box(IconOf(prompt.icon), caption, TranslateLines(kMessageContext, prompt.text),
                    QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    FitTitle(box);
    // A progress window stays on top, and would otherwise hide the box that the work is waiting for.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, IsWorkShowing());
    const std::vector<Answer> answers = AnswersOf(prompt.buttons);
    for (int index = 0; const Answer answer : answers) {
        QPushButton* button = box.addButton(kAnswerButtons.at(answer).button);
        button->setText(kAnswerButtons.at(answer).text);
        if (index++ == prompt.defaultButton)
            box.setDefaultButton(button);
        if (answer == prompt.CautiousAnswer())
            box.setEscapeButton(button);
    }
    if (prompt.position) {
        box.move(*prompt.position);
    } else {
        // The box has its size once it shows. One of the host's, as a box over the palette docked in it or
        // one kept in front of it, stands in the middle of the host rather than of the window that asked.
        QTimer::singleShot(0, &box, [&box] {
            if (const std::optional<QRect> host = Services().CadWindowAround(&box))
                CentreWindow(*host, box);
        });
    }
    const QPointer<QWidget> returnTo(owner);
    const int pressed = box.exec();
    ReturnTo(returnTo);
    for (const Answer answer : answers) {
        if (kAnswerButtons.at(answer).button == pressed)
            return answer;
    }
    return prompt.CautiousAnswer();
}

std::optional<QString> WindowPrompts::ChoosePath(const FilePrompt& prompt)
{
    const QStringList paths = RunFileDialog(prompt, QFileDialog::ExistingFile);
    return paths.isEmpty() ? std::nullopt : std::optional(paths.constFirst());
}

QStringList WindowPrompts::ChooseFiles(const FilePrompt& prompt)
{
    return RunFileDialog(prompt, QFileDialog::ExistingFiles);
}

std::unique_ptr<Progress> WindowPrompts::BeginProgress(const QString& title, int steps)
{
    if (steps > 0)
        return std::make_unique<BarProgress>(title, steps);
    return std::make_unique<OpenEndedProgress>(title);
}

std::optional<QString> SelectFolder(const QString& title, const QString& initialFolder, QWidget* owner)
{
    return CurrentPrompts().ChoosePath(
        {.kind = FilePrompt::Kind::Folder, .fileName = initialFolder, .owner = owner, .caption = title});
}

} // namespace kestrane
