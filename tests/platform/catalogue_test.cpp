// Every text that the code writes in English for a Korean user to read has its Korean in the catalogue.
#include "code_texts.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "support/harness/paths.h"
#include "support/harness/words_read_as_written.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

#include <vector>

namespace kestrane {
namespace {

using test::ArgumentsAt;
using test::CodeIndex;
using test::kQuotedText;
using test::SplitArguments;
using test::Unquote;

/// How a text is looked up in the catalogue.
enum class Lookup {
    Lines, ///< Line by line between the prompt marks.
    Whole,
    Label, ///< Whole between its leading spaces and trailing " :".
};

/// A text of the code, in the catalogue's context that it is looked up in.
struct SourceText {
    QString context;
    QString text;
    QString place;
    Lookup lookup = Lookup::Lines;
    /// Translated by the window that shows it, after any arguments went in.
    bool translatedWhenShown = false;
};

/// One or more C++ string literals in a row, as `"a" "b"`.
const QString kLiterals = uR"re(((?:"(?:[^"\\]|\\.)*"\s*)+))re"_s;

/// The calls that translate their literal argument, and the context that each looks it up in.
const struct {
    QRegularExpression call;
    const char* context; ///< Null: the context is the call's first argument.
    Lookup lookup;
} kMarks[] = {
    {QRegularExpression(uR"(\bPromptText\(\s*)"_s + kLiterals), kPromptContext, Lookup::Lines},
    {QRegularExpression(uR"(\bSay\(\s*)"_s + kLiterals), "Nesting", Lookup::Whole},
    {QRegularExpression(uR"(\btranslate\(\s*(\w+)\s*,\s*)"_s + kLiterals), nullptr, Lookup::Whole},
    {QRegularExpression(uR"(\bLabelText\(\s*)"_s + kLiterals), kLabelContext, Lookup::Label},
};

/// The prompts that the host's command line translates as it shows them: a literal that begins with the
/// prompt mark and holds English words.
const QRegularExpression
    kMarkedPrompt(uR"re((?:u|QStringLiteral\()"((?:\\n)*>>[^"\\]*(?:\\.[^"\\]*)*)")re"_s);
/// The calls that show a message box, through to the end of their statement; the box translates its caption
/// and text line by line.
const QRegularExpression kMessageCall(
    uR"(\b(?:ShowMessageBoxAt|ShowWarning|AskYesNo|AskYesNoCancel|MessageBox|ShowMessage)\s*(\())"_s);
/// A text constant of the file, as `const QString kName = u"..."_s`.
const QRegularExpression
    kTextConstant(uR"re(\bQString\s+(k\w+)\s*(?:=|\{)\s*(?:u|QStringLiteral\()("(?:[^"\\]|\\.)*"))re"_s);
const QRegularExpression kConstantName(uR"(\bk\w+)"_s);
/// The labels that the code translates as it shows them, whatever built them.
const QRegularExpression kTranslatedLabel(uR"(\bTranslateLines\s*(\()\s*kLabelContext\b)"_s);
/// The errors that the host's command line shows as they are thrown, translating them line by line.
const QRegularExpression kCommandErrorCall(uR"(\bCommandError\s*(\())"_s);
/// The names of programs, which are no words to translate.
const QRegularExpression kProgramName(u"^\\W*(Kestrane|Mollivar|Qtv)\\b"_s);
const QRegularExpression kEnglishWord(u"[A-Za-z]{2,}"_s);
const QRegularExpression kHangul(u"[\uAC00-\uD7A3]"_s);
const QRegularExpression kArgument(u"%\\d"_s);

QString ContextOf(const QString& argument)
{
    if (argument == u"kPromptContext")
        return QString::fromLatin1(kPromptContext);
    if (argument == u"kMessageContext")
        return QString::fromLatin1(kMessageContext);
    return argument;
}

bool IsEnglishText(const QString& text)
{
    return text.contains(kEnglishWord) && !text.contains(kHangul) && !text.contains(kProgramName);
}

/// A word that stands alone without a stop: a name, a key, a symbol or a path, which the code hands on
/// with the texts it builds but which are no wording of their own.
const QRegularExpression kNoWording(uR"(^\s*(?:[^\s.!?]*(?:\.\w+)?|\S*[/\\%$_]\S*)\s*$)"_s);

/// The kinds of file that a file dialog offers, which it shows itself.
const QRegularExpression kFileFilter(uR"(\(\*\.[^)]*\)\|)"_s);

/// Whether a text that the code builds for a message reads as words to the user.
bool IsWording(const QString& text)
{
    return !text.contains(kNoWording) && !text.contains(kFileFilter);
}

/// The English texts that the calls of `code` matched by `call` show, as they are written in the call or
/// built by what it hands on.
QStringList ReadShownTexts(const QString& code, const QRegularExpression& call, const CodeIndex* elsewhere,
                           bool wordsOnly = false)
{
    test::TextFollower follower(code, elsewhere);
    QStringList texts;
    for (const QRegularExpressionMatch& match : call.globalMatch(code)) {
        const QString arguments = ArgumentsAt(code, match.capturedStart(1));
        QStringList written;
        for (const QRegularExpressionMatch& quoted : kQuotedText.globalMatch(arguments))
            written << Unquote(quoted.captured(1));
        for (const QString& text : follower.Follow(arguments, match.capturedStart(1)))
            texts << (!wordsOnly || written.contains(text) || IsWording(text) ? text : QString());
    }
    texts.removeIf([](const QString& text) { return !IsEnglishText(text); });
    texts.removeDuplicates();
    return texts;
}

/// Whether a label holds words to translate, not only symbols, units and names.
bool HasWords(const QString& text);

std::vector<SourceText> ReadSourceTexts(const QString& code, const QString& place,
                                        const CodeIndex* elsewhere = nullptr)
{
    std::vector<SourceText> found;
    for (const auto& mark : kMarks) {
        for (const QRegularExpressionMatch& match : mark.call.globalMatch(code)) {
            const bool named = mark.context == nullptr;
            const QString context = named ? ContextOf(match.captured(1)) : QString::fromLatin1(mark.context);
            found.push_back({context, Unquote(match.captured(named ? 2 : 1)), place, mark.lookup});
        }
    }
    for (const QString& text : ReadShownTexts(code, kMessageCall, elsewhere, true))
        found.push_back({QString::fromLatin1(kMessageContext), text, place, Lookup::Lines, true});
    for (const QString& text : ReadShownTexts(code, kCommandErrorCall, elsewhere, true))
        found.push_back({QString::fromLatin1(kPromptContext), text, place, Lookup::Lines, true});
    for (const QString& text : ReadShownTexts(code, kTranslatedLabel, elsewhere)) {
        if (HasWords(text))
            found.push_back({QString::fromLatin1(kLabelContext), text, place, Lookup::Label});
    }
    for (const QRegularExpressionMatch& match : kMarkedPrompt.globalMatch(code)) {
        // What follows a bar are the keywords, which the plug-in takes off before it shows the prompt.
        const QString text = Unquote(u'"' + match.captured(1) + u'"').section(u'|', 0, 0);
        if (text.contains(kEnglishWord) && !text.contains(kHangul))
            found.push_back({QString::fromLatin1(kPromptContext), text, place});
    }
    return found;
}

struct SourceFile {
    QString place;
    QString code;
};

/// The sources of the programs that a user sees, read once: the server has no windows of its own.
const std::vector<SourceFile>& ProgramSources()
{
    static const std::vector<SourceFile> sources = [] {
        const QString root = test::SourcePath(u"src"_s);
        std::vector<SourceFile> read;
        QDirIterator files(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString place = path.mid(root.size() + 1);
            QFile file(path);
            if (!place.startsWith(u"projectserver/") && file.open(QIODevice::ReadOnly))
                read.push_back({place, QString::fromUtf8(file.readAll())});
        }
        return read;
    }();
    return sources;
}

/// The functions of every source, which a text is followed into from the file that calls them.
const CodeIndex& ProgramIndex()
{
    static const CodeIndex functions = [] {
        CodeIndex read;
        for (const SourceFile& source : ProgramSources())
            read.Add(source.code);
        return read;
    }();
    return functions;
}

/// What `read` finds in each source of the programs.
template <class Reader>
std::vector<SourceText> ReadAllSources(Reader read)
{
    std::vector<SourceText> texts;
    for (const SourceFile& source : ProgramSources()) {
        for (SourceText& text : read(source.code, source.place, &ProgramIndex()))
            texts.push_back(std::move(text));
    }
    return texts;
}

/// The calls that give a window its labels: the makers of controls, captions, menus, tabs, headings and the
/// layouts that take a text as a label; and the lists of choices, whose entries stand for their values.
const QRegularExpression kLabelCall(
    uR"(\b(?:Make(?:Button|Check|Radio|Label|Command)|(?:Page|Option)?Button|Make<\w+>|new\s+(?:QPushButton|QLabel|QCheckBox|)"
    uR"(QRadioButton|QGroupBox|QAction|QToolButton|QMenu|KtButtonST|KtLabel)|set(?:Text|WindowTitle|Title|)"
    uR"(ToolTip|StatusTip|PlaceholderText|TabText|HeaderLabels|HorizontalHeaderLabels|VerticalHeaderLabels)|)"
    uR"(add(?:Menu|Tab|Action)|insertTab|Group|ShowPopupMenu|CommandBarMenu|Row|Column|Form|Option(?:Check|Radio)|SetText|)"
    uR"(OpenProcessWindow|BeginProgress|CreateGrid|AddPage|setHeaderLabel|MakeChoiceList|MakeToolButton|)"
    uR"(FormDialog|Add\w*Item|AddColumn|Ask(?:Integer|Real|Text|EvenCount|Length)|showMessage|new\s+QTreeWidgetItem|CSetDlg\s+\w+|PutText(?:Format)?)\s*(\()|)"
    uR"((?:\.choices|\bvector<Choice>\s+\w+)\s*=?\s*(\{))"_s);
/// An entry of a table of controls: its object name, then its label.
const QRegularExpression kNamedEntry(uR"re(\{\s*"\w+"\s*,\s*u("(?:[^"\\]|\\.)*")_(?:s|qs)\b)re"_s);
const QRegularExpression kTextLiteral(uR"re(\bu("(?:[^"\\]|\\.)*")_(?:s|qs)\b)re"_s);
/// What comes before a literal that names an object rather than labels it.
const QRegularExpression
    kBeforeObjectName(uR"((?:qPrintable\([^()]*|\bNamed\([^()]*,\s*|setObjectName\(\s*)$)"_s);
/// The rows of a property grid and the columns of a grid, whose caption comes first; a row's choices are
/// values it reads back.
const QRegularExpression kCaptionFirst(uR"(^Add(?:\w*Item|Column)\b)"_s);

/// The makers whose text follows the object name, and what comes before that name.
const QRegularExpression kNamedMaker(uR"(^MakeToolButton\b)"_s);
const QRegularExpression kBeforeMakersName(uR"(^\(\s*[^(),]*,\s*$)"_s);
bool HasWords(const QString& text)
{
    return QString(text).remove(test::kWordsReadAsWritten).contains(kEnglishWord) && !text.contains(kHangul);
}

/// The menus that take their items as a list, which the code may build before the call.
const QRegularExpression kMenuCall(uR"(\b(?:ShowPopupMenu|CommandBarMenu)\s*(\())"_s);
/// The texts of `place` that hold English words, once each, as labels to look up.
std::vector<SourceText> AsLabels(QStringList texts, const QString& place)
{
    texts.removeIf([](const QString& text) { return !HasWords(text); });
    texts.removeDuplicates();
    std::vector<SourceText> found;
    for (const QString& text : texts)
        found.push_back({QString::fromLatin1(kLabelContext), text, place, Lookup::Label});
    return found;
}

/// The calls that hand a title and items to the command bar, which shows them in the user's language.
const QRegularExpression kCommandBarCall(uR"(\bShowCommandBar(?:Item)?\s*(\())"_s);
/// The number by which the user chooses an item, which is no word.
const QRegularExpression kItemNumber(uR"(^\d+\.\s+)"_s);

/// A file dialog's kinds of file, as "DXF Files(*.DXF)|*.DXF||"; the dialog puts a kind written as
/// "... Files" into the words for files and looks any other name up as a label.
const QRegularExpression kFileKinds(uR"(^(?:[^|]+\|[^|]+\|)+\|?$)"_s);
const QRegularExpression kFilesKind(uR"(\sFiles$)"_s);

/// The names of the kinds of file that `code` offers in its file dialogs.
std::vector<SourceText> ReadFileKinds(const QString& code, const QString& place, const CodeIndex* = nullptr)
{
    QStringList names;
    for (const QRegularExpressionMatch& quoted : kQuotedText.globalMatch(code)) {
        const QString filter = Unquote(quoted.captured(1));
        if (!filter.contains(u"(*"_s) || !filter.contains(kFileKinds))
            continue;
        const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            const QString name = parts[i].section(u'(', 0, 0).trimmed();
            names << (name.contains(kFilesKind) ? u"%1 Files"_s : name);
        }
    }
    return AsLabels(names, place);
}

/// The English texts that `code` hands to the command bar, written in the call or built by what it hands.
std::vector<SourceText> ReadCommandBarTexts(const QString& code, const QString& place,
                                            const CodeIndex* elsewhere = nullptr)
{
    QStringList texts = ReadShownTexts(code, kCommandBarCall, elsewhere);
    for (QString& text : texts)
        text.remove(kItemNumber);
    return AsLabels(texts, place);
}

/// A call of the programs' functions that a label call is handed as a label.
const QRegularExpression kLabelFromCall(uR"(^\s*(?!LabelText\b|TranslateLines\b|QString\b)[A-Z]\w*\s*\()"_s);

/// What the functions return that a label call's arguments call for a label, leaving out its object name. A
/// function that gives some of its texts in Korean gives the label in Korean; one whose texts are all
/// English leaves it to the catalogue.
QStringList ReturnedLabels(const QString& arguments, qsizetype at, test::TextFollower& follower)
{
    QStringList texts;
    const QStringList each = SplitArguments(arguments);
    for (qsizetype index = 1; index < each.size(); ++index) {
        if (!each[index].contains(kLabelFromCall))
            continue;
        const QStringList returned = follower.Follow(each[index], at);
        if (!returned.join(u' ').contains(kHangul))
            texts << returned;
    }
    return texts;
}

/// The English labels that `code` gives its windows as they are, without marking them for translation.
std::vector<SourceText> ReadUnmarkedLabels(const QString& code, const QString& place,
                                           const CodeIndex* elsewhere = nullptr)
{
    QHash<QString, QString> constants;
    for (const QRegularExpressionMatch& match : kTextConstant.globalMatch(code))
        constants.insert(match.captured(1), Unquote(match.captured(2)));
    test::TextFollower follower(code, elsewhere);
    QStringList texts;
    for (const QRegularExpressionMatch& entry : kNamedEntry.globalMatch(code))
        texts << Unquote(entry.captured(1));
    for (const QRegularExpressionMatch& call : kLabelCall.globalMatch(code)) {
        const int open = call.hasCaptured(1) ? 1 : 2;
        const QString all = ArgumentsAt(code, call.capturedStart(open));
        const QString arguments =
            call.captured().contains(kCaptionFirst) ? u'(' + SplitArguments(all).value(0) + u')' : all;
        const bool named = call.captured().contains(kNamedMaker);
        for (const QRegularExpressionMatch& literal : kTextLiteral.globalMatch(arguments)) {
            const QString before = arguments.first(literal.capturedStart());
            if (!before.contains(kBeforeObjectName) && !(named && before.contains(kBeforeMakersName)))
                texts << Unquote(literal.captured(1));
        }
        for (const QRegularExpressionMatch& name : kConstantName.globalMatch(arguments)) {
            // A letter taken out of a text constant is no label of its own.
            const bool indexed = arguments.mid(name.capturedEnd()).startsWith(u'[');
            if (constants.contains(name.captured()) && !indexed)
                texts << constants.value(name.captured());
        }
        texts << ReturnedLabels(arguments, call.capturedStart(open), follower);
    }
    texts << ReadShownTexts(code, kMenuCall, elsewhere);
    return AsLabels(texts, place);
}

/// The texts of the labels that `code` shows as written, in order.
QStringList SortedUnmarkedLabels(const QString& code)
{
    QStringList found;
    for (const SourceText& label : ReadUnmarkedLabels(code, u"sample"_s))
        found << label.text;
    found.sort();
    return found;
}

QString Translated(const SourceText& source)
{
    const QByteArray context = source.context.toLatin1();
    switch (source.lookup) {
    case Lookup::Lines:
        return TranslateLines(context.constData(), source.text);
    case Lookup::Whole:
        return QCoreApplication::translate(context.constData(), source.text.toUtf8().constData());
    case Lookup::Label:
        return LabelText(source.text.toUtf8().constData());
    }
    return source.text;
}

/// The lines of `text` that are English and stay so when translated.
QStringList UntranslatedLines(const SourceText& source)
{
    if (source.lookup != Lookup::Lines)
        return source.text.contains(kEnglishWord) && Translated(source) == source.text
                   ? QStringList{source.text}
                   : QStringList();
    QStringList left;
    for (const QString& line : source.text.split(u'\n')) {
        if (line.contains(kEnglishWord) && Translated({source.context, line, source.place}) == line)
            left << line;
    }
    return left;
}

QStringList Arguments(const QString& text)
{
    QStringList arguments;
    for (const QRegularExpressionMatch& match : kArgument.globalMatch(text))
        arguments << match.captured();
    arguments.sort();
    return arguments;
}

class Catalogue : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(korean_.load(GetDataFolder() + u"/translations/kestrane_ko.qm"_s));
        QCoreApplication::installTranslator(&korean_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&korean_); }

private:
    QTranslator korean_;
};

TEST_F(Catalogue, EveryEnglishTextOfTheCodeHasItsKoreanWithTheSameArguments)
{
    const std::vector<SourceText> texts = ReadAllSources(ReadSourceTexts);
    ASSERT_GT(texts.size(), 50U) << "the sources were not found";
    for (const SourceText& source : texts) {
        const QStringList untranslated = UntranslatedLines(source);
        EXPECT_TRUE(untranslated.isEmpty())
            << qPrintable(source.place) << ", context " << qPrintable(source.context) << ": "
            << qPrintable(untranslated.join(u" / "));
        EXPECT_EQ(Arguments(Translated(source)), Arguments(source.text))
            << qPrintable(source.place) << ": " << qPrintable(source.text);
        EXPECT_FALSE(source.translatedWhenShown && source.text.contains(kArgument))
            << qPrintable(source.place) << ": \"" << qPrintable(source.text)
            << "\" gets its arguments before the window translates it; translate it whole before they go in";
    }
}

TEST_F(Catalogue, EveryEnglishTextOfTheCommandBarHasItsKorean)
{
    const std::vector<SourceText> texts = ReadAllSources(ReadCommandBarTexts);
    for (const SourceText& source : texts) {
        EXPECT_FALSE(UntranslatedLines(source).size())
            << qPrintable(source.place) << ": " << qPrintable(source.text);
        EXPECT_EQ(Arguments(Translated(source)), Arguments(source.text)) << qPrintable(source.place);
    }
}

TEST_F(Catalogue, EveryKindOfFileThatAFileDialogOffersHasItsKorean)
{
    const std::vector<SourceText> kinds = ReadAllSources(ReadFileKinds);
    ASSERT_FALSE(kinds.empty()) << "no file dialog was found";
    for (const SourceText& kind : kinds)
        EXPECT_FALSE(UntranslatedLines(kind).size())
            << qPrintable(kind.place) << ": " << qPrintable(kind.text);
}

TEST(WindowLabels, TheCheckFindsTheTextsHandedToTheCommandBarWithoutTheirNumbers)
{
    const QString code = uR"code(
        const QString kTitle = QStringLiteral("[ Extend 1 ]");
        const NumberedItems kItems{u"Scale=25"_s, u"축척"_s};
        const QStringList kBox{u"1. RECT 2P"_s};
        const QString kOther = u"Not handed"_s;
        ShowCommandBar(link, kTitle, kItems.Items(), current);
        ShowCommandBar(link, title, kBox, 1);
        ShowCommandBarItem(link, u"[부재 Extend]"_s, u"Extend to Line"_s);
    )code"_s;
    QStringList found;
    for (const SourceText& text : ReadCommandBarTexts(code, u"sample"_s))
        found << text.text;
    found.sort();
    EXPECT_EQ(found, (QStringList{u"Extend to Line"_s, u"RECT 2P"_s, u"Scale=25"_s, u"[ Extend 1 ]"_s}));
}

TEST(ShownTexts, TheCheckFollowsWhatHelpersBuildAndOtherFilesReturnButNotWhatTheyAreHanded)
{
    CodeIndex elsewhere;
    elsewhere.Add(uR"code(
        std::optional<QString> GuestSlots::Validate() const
        {
            if (entries.empty())
                return u"Input guest id!"_s;
            return std::nullopt;
        }
        QString Ask(Link& link) { return PickOneEnt(link, u"\n>> Select text : "_s).text; }
        inline const QString kLengthRefusal = QStringLiteral("Be valid input range! (2M~16M)");
    )code"_s);
    const QString code = uR"code(
        const NumberedItems kItems{u"Draw Arrow"_s, u"화살표"_s};
        QStringList ItemsWithScale()
        {
            QStringList items = kItems.Items();
            items << u"Scale (%1)"_s.arg(Scale(u"not an item"_s));
            return items;
        }
        void Draw(Link& link)
        {
            const QString path = u"not/a/message.txt"_s;
            ShowCommandBar(link, u"[ Arrow ]"_s, ItemsWithScale(), 1);
            ShowWarning(this, {}, guests_.Validate().value_or(QString()));
            ShowWarning(this, {}, translate(kMessageContext, "File not found - %1").arg(path));
            const QString mark = Ask(link);
            ShowWarning(this, {}, mark);
            ShowWarning(this, {}, kLengthRefusal);
            throw CommandError(u"; error: bad argument type"_s);
        }
    )code"_s;
    QStringList bar;
    for (const SourceText& text : ReadCommandBarTexts(code, u"sample"_s, &elsewhere))
        bar << text.text;
    bar.sort();
    EXPECT_EQ(bar, (QStringList{u"Draw Arrow"_s, u"Scale (%1)"_s, u"[ Arrow ]"_s}));
    QStringList shown;
    for (const SourceText& text : ReadSourceTexts(code, u"sample"_s, &elsewhere))
        shown << text.context + u": "_s + text.text;
    shown.sort();
    EXPECT_EQ(shown,
              (QStringList{u"Message: Be valid input range! (2M~16M)"_s, u"Message: File not found - %1"_s,
                           u"Message: Input guest id!"_s, u"Prompt: ; error: bad argument type"_s}));
}

TEST(ShownTexts, TheCheckFollowsAMenuThroughTheListsItWalksAndTheLambdasThatFillIt)
{
    const QString code = uR"code(
        std::vector<MenuEntry> GetMenu()
        {
            std::vector<MenuEntry> menu = {{Command::Rename, u"이름변경"_s}};
            menu.push_back({Command::AddBuilding, u"Add Building ..."_s});
            return menu;
        }
        void Tree::ShowMenu()
        {
            QStringList texts;
            QList<int> ids;
            const auto add = [&](const QString& text, int id) {
                texts << text;
                ids << id;
            };
            add(u"Add Item"_s, kAdd);
            for (const MenuEntry& entry : GetMenu())
                texts << entry.text;
            ShowPopupMenu(this, texts, ids);
        }
    )code"_s;
    EXPECT_EQ(SortedUnmarkedLabels(code), (QStringList{u"Add Building ..."_s, u"Add Item"_s}));
}

TEST(ShownTexts, TheCheckFollowsAParameterToWhatTheFilesCallsHandIt)
{
    const QString code = uR"code(
        constexpr GridColumn kColumns[] = {{u"No.", 29}, {u"DATE", 88}};
        bool Dialog::Refuse(const QString& text, QLineEdit* box)
        {
            ShowWarning(this, kProgramCaption, text);
            box->setFocus();
            return false;
        }
        bool Dialog::Store()
        {
            if (note_->text().size() > 20)
                return Refuse(u"The note is too long."_s, note_);
            return true;
        }
        void AddColumns(Grid& grid, std::span<const GridColumn> columns)
        {
            for (const GridColumn& column : columns)
                grid.AddColumn(TranslateLines(kLabelContext, column.heading.toString()), column.width);
        }
        void Dialog::Fill() { AddColumns(*grid_, kColumns); }
    )code"_s;
    QStringList shown;
    for (const SourceText& text : ReadSourceTexts(code, u"sample"_s))
        shown << text.context + u": "_s + text.text;
    shown.sort();
    EXPECT_EQ(shown, (QStringList{u"Label: DATE"_s, u"Message: The note is too long."_s}));
}

TEST(ShownTexts, TheCheckFollowsAParameterToTheCallsOfOtherFiles)
{
    const QString boxes = uR"code(
        std::optional<int> AskLength(QWidget* parent, int longest, const QString& refusal)
        {
            const std::optional<int> typed = AskInteger(parent, {}, 0);
            if (typed && *typed > longest)
                ShowWarning(parent, kProgramCaption, refusal);
            return typed;
        }
    )code"_s;
    const QString dialog = uR"code(
        void Dialog::Merge() { merge_ = AskLength(this, 4000, u"Be valid input range! (100~4000)"_s); }
    )code"_s;
    CodeIndex program;
    program.Add(boxes);
    program.Add(dialog);
    QStringList shown;
    for (const SourceText& text : ReadSourceTexts(program.Files().front(), u"boxes"_s, &program))
        shown << text.text;
    EXPECT_EQ(shown, QStringList{u"Be valid input range! (100~4000)"_s});
}

TEST(WindowLabels, EveryEnglishLabelOfTheWindowsIsMarkedForTranslation)
{
    for (const SourceText& label : ReadAllSources(ReadUnmarkedLabels))
        ADD_FAILURE()
            << qPrintable(label.place) << ": \"" << qPrintable(label.text)
            << "\" is shown as written; give it as LabelText(\"...\") with its Korean in the catalogue";
}

TEST(WindowLabels, TheCheckFindsTheLabelsOfControlsTablesAndChoicesButNotNamesOrSymbols)
{
    const QString code = uR"code(
        MakeButton("copyFrom", u"Copy From .."_s);
        setWindowTitle(u"Log Viewer"_s);
        Row({MakeLabel(qPrintable(u"unit%1"_s.arg(1)), u"mm"_s), Named(edit, u"length"_s), u"Width :"_s});
        const Entry entries[] = {{"fix1", u"Fix"_qs, 1}};
        MakeCheck("tidy", LabelText("Set All"));
        MakeLabel("fck", u"Fck (MPa) :"_s);
        tool_ = MakeToolButton(this, u"objectMenu"_s, u"Set"_s, QStyle::SP_FileDialogDetailedView);
        OptionRow{.choices = {{u"Default"_s, 0}, {LabelText("None"), 1}}};
    )code"_s;
    EXPECT_EQ(SortedUnmarkedLabels(code), (QStringList{u"Copy From .."_s, u"Default"_s, u"Fix"_s,
                                                       u"Log Viewer"_s, u"Set"_s, u"Width :"_s}));
}

TEST(WindowLabels, TheCheckFollowsALabelIntoTheFunctionsThatGiveItOnlyInEnglish)
{
    const QString code = uR"code(
        QString KindName(int kind) { return kind == 1 ? u"MAT"_s : u"SLAB"_s; }
        QString KindTitle(int kind) { return kind == 1 ? u"기초"_s : u"WALL"_s; }
        void Dialog::Build()
        {
            MakeCheck(qPrintable(u"kind"_s + KindName(2)), KindName(1));
            MakeCheck("title", KindTitle(1));
            MakeRadio("typed", QStringLiteral("User"));
        }
    )code"_s;
    EXPECT_EQ(SortedUnmarkedLabels(code), (QStringList{u"MAT"_s, u"SLAB"_s, u"User"_s}));
}

TEST(WindowLabels, TheCheckFindsTheItemsOfAListHandedToAMenu)
{
    const QString code = uR"code(
        QStringList items{u"= %1 ="_s.arg(name), u"New Item"_s};
        QList<int> ids{1, 2};
        items << u"#"_s << LabelText("Copy");
        for (int i = 1; i <= count; ++i)
            items.push_back(u"Object %1"_s.arg(i));
        QStringList other{u"Not a menu"_s};
        const int chosen = ShowPopupMenu(this, items, ids, button_->mapToGlobal(QCursor::pos()));
        button_ = MakeToolButton(this, u"Not an item"_s);
        CommandBarMenu(link, bar);
        bar = {u"Pick Line"_s};
    )code"_s;
    EXPECT_EQ(SortedUnmarkedLabels(code), (QStringList{u"New Item"_s, u"Object %1"_s, u"Pick Line"_s}));
}

TEST_F(Catalogue, ALabelKeepsItsMarksRoundItsKorean)
{
    EXPECT_EQ(LabelText("Copy From .."), u"복사해오기 .."_s);
    EXPECT_EQ(LabelText("Hook :"), u"후크 :"_s);
    EXPECT_EQ(LabelText("Guest%1").arg(2), u"게스트2"_s);
    EXPECT_EQ(LabelText("mm"), u"mm"_s);
}

TEST_F(Catalogue, ATextWithArgumentsIsTranslatedWholeBeforeTheyGoIn)
{
    EXPECT_EQ(PromptText("\n>> Specify move factor <%1> :").arg(0.5),
              u"\n>> 이동 계수를 지정하십시오 <0.5> :"_s);
    EXPECT_EQ(PromptText("%1 [f=fence, s=select dia] : ").arg(u"\n>> 철근라인의 연장위치를 선택하십시오."_s),
              u"\n>> 철근라인의 연장위치를 선택하십시오. [f=울타리, s=철근 직경 선택] : "_s);
}

TEST(CatalogueAbsent, TextsStayAsWrittenWhereTheSystemIsNotKorean)
{
    EXPECT_EQ(PromptText("\n>> Specify move factor <%1> :").arg(0.5), u"\n>> Specify move factor <0.5> :"_s);
    EXPECT_EQ(LabelText("Copy From .."), u"Copy From .."_s);
}

} // namespace
} // namespace kestrane
