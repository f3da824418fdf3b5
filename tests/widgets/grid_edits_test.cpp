// A number typed into a grid's cell and left there, its editor still open, when OK or Apply is pressed: it
// is checked as Enter would check it, and a wrong one is refused by name with the window kept open.
#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/form_dialog.h"
#include "widgets/grid/property_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

namespace kestrane::test {
namespace {

constexpr int kSlab = 5;
constexpr int kValue = KtPropertyGridCtrl::kValueColumn;
const QString kRefusal = u"슬라브: 0~100000 사이의 정수를 입력하십시오."_s;

/// The slab of a wall's section, as its page lays it out.
KtPropertyGridCtrl* MakeSlabGrid(int& edits)
{
    auto* grid = Make<KtPropertyGridCtrl>("properties");
    grid->AddGroup(u"구조물"_s);
    grid->AddNumberItem(u" 슬라브"_s, kSlab, Whole(number_rules::kNotNegative));
    grid->BuildGrid();
    grid->SetItemText(grid->RowOfKey(kSlab), kValue, u"200"_s);
    grid->setMinimumSize(260, 120);
    QObject::connect(grid, &GridView::CellEdited, grid, [&edits] { ++edits; });
    return grid;
}

class SlabDialog : public FormDialog {
public:
    explicit SlabDialog(int& edits) : FormDialog(u"단면설계"_s), grid(MakeSlabGrid(edits))
    {
        SetContent(grid);
    }

    KtPropertyGridCtrl* grid;
};

class SlabPage : public OptionPage {
public:
    explicit SlabPage(int& edits) : grid(MakeSlabGrid(edits))
    {
        setLayout(Column({grid}));
        // Apply is offered once a page has changed.
        connect(grid, &GridView::CellEdited, this, [this] { SetModified(); });
    }

    void Shown(int) override { emit ButtonsRequested(true, true); }

    KtPropertyGridCtrl* grid;
};

/// One of the windows that hold grids, shown, and the button that ends the edit.
struct Window {
    std::unique_ptr<QWidget> window;
    KtPropertyGridCtrl* grid;
    const char* button;
    bool closes;
};

using Opener = std::function<Window(int& edits)>;

Window OpenForm(int& edits)
{
    auto dialog = std::make_unique<SlabDialog>(edits);
    KtPropertyGridCtrl* grid = dialog->grid;
    return {std::move(dialog), grid, "ok", true};
}

Window OpenSheet(int& edits, const char* button)
{
    auto sheet = std::make_unique<COptionMainDlg>(u"부재정보 .."_s);
    auto* page = new SlabPage(edits);
    sheet->AddPage(u"1"_s, u"구조물"_s);
    sheet->AddPage(u"11"_s, u"단면설계"_s, page);
    return {std::move(sheet), page->grid, button, std::string_view(button) == "ok"};
}

struct Closing {
    const char* what;
    Opener open;
};

const Closing kClosings[] = {
    {"a form's OK", OpenForm},
    {"a sheet's OK", [](int& edits) { return OpenSheet(edits, "ok"); }},
    {"a sheet's Apply", [](int& edits) { return OpenSheet(edits, "apply"); }},
};

/// Opens the slab's editor by a click, as the user does, and types without Enter.
QLineEdit* TypeIntoSlab(KtPropertyGridCtrl& grid, const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(OpenGridEditor(grid, grid.RowOfKey(kSlab), kValue));
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

QWidget* SlabEditor(KtPropertyGridCtrl& grid)
{
    return grid.indexWidget(grid.model()->index(grid.RowOfKey(kSlab), kValue));
}

/// A press of the mouse, which takes the focus from the editor first, or a click that leaves it there,
/// as a shortcut does.
void Press(QWidget& window, const char* name, bool byMouse)
{
    auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_TRUE(button && button->isEnabled()) << name;
    if (byMouse)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
    QApplication::processEvents();
}

TEST(GridEdits, ANumberLeftInAnOpenEditorIsCheckedOnOkAndApply)
{
    for (const Closing& closing : kClosings) {
        for (const bool byMouse : {true, false}) {
            SCOPED_TRACE(std::string(closing.what) + (byMouse ? " by the mouse" : " by a shortcut"));
            ScriptedPrompts prompts;
            int edits = 0;
            Window shown = closing.open(edits);
            Show(*shown.window);
            KtPropertyGridCtrl& grid = *shown.grid;
            ASSERT_TRUE(TypeIntoSlab(grid, u"-200"_s));
            Press(*shown.window, shown.button, byMouse);
            EXPECT_EQ(prompts.Texts(), QStringList{kRefusal});
            EXPECT_TRUE(shown.window->isVisible());
            EXPECT_EQ(grid.GetItemText(grid.RowOfKey(kSlab), kValue), u"200"_s);
            EXPECT_EQ(edits, 0);
            QWidget* editor = SlabEditor(grid);
            ASSERT_TRUE(editor) << "the cell is edited again";
            EXPECT_TRUE(editor->hasFocus());

            ASSERT_TRUE(TypeIntoSlab(grid, u"300"_s));
            Press(*shown.window, shown.button, byMouse);
            EXPECT_EQ(prompts.Texts().size(), 1);
            EXPECT_EQ(grid.GetItemText(grid.RowOfKey(kSlab), kValue), u"300"_s);
            EXPECT_EQ(edits, 1);
            EXPECT_NE(shown.window->isVisible(), shown.closes);
        }
    }
}

TEST(GridEdits, CancelWithAWrongNumberTypedClosesWithoutAWord)
{
    ScriptedPrompts prompts;
    int edits = 0;
    SlabDialog dialog(edits);
    Show(dialog);
    ASSERT_TRUE(TypeIntoSlab(*dialog.grid, u"abc"_s));
    Press(dialog, "cancel", true);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.Texts().isEmpty());
    EXPECT_EQ(dialog.grid->GetItemText(dialog.grid->RowOfKey(kSlab), kValue), u"200"_s);
}

} // namespace
} // namespace kestrane::test
