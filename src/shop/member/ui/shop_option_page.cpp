/*
 * Moves a drawing's options between its record, the building's settings and the controls of a
 * page. Load takes the record's pointer, finds the settings path, reads the options or sets
 * defaults, lets the derived page prepare them and then fills the controls. Store runs the base
 * class, saves, and returns the answer of AfterSave. The record is held by plain pointer and not
 * freed here, and it is null until Load has received one, so the bindings look it up and test it
 * at each call.
 */
#include "shop/member/ui/shop_option_page.h"

#include "model/building_object.h"
#include "platform/strings.h"
#include "model/project_object.h"
#include "shop/member/shop_draw_page.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace kestrane {
namespace {

constexpr QSize kPlaceholderSize{308, 353};
constexpr QColor kPlaceholderBackground{0x21, 0x28, 0x30};
constexpr int kPlaceholderTextPixels = 28;
constexpr int kDefaultKeyPlanOffset = 1000;

} // namespace

ShopOptionPage::ShopOptionPage(ShopPageLook look, QWidget* parent) : OptionPage(parent), look_(std::move(look)) {}

void ShopOptionPage::Load(const std::any& data, qint64 /*extra*/)
{
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // page_ then keeps its former record.
    if (const auto* page = std::any_cast<ShopDrawPage*>(&data))
        page_ = *page;
    if (!page_)
        return;
    // Without a current building the record keeps the path it came with, which may be empty; then
    // nothing is read here or written in Store.
    if (const BuildingObject* building = GetCurrentBuilding())
        page_->settingsPath = building->GetCfgFilePath(look_.settingsName.toString());
    if (page_->settingsPath.isEmpty() || !ReadSettings())
        SetDefaults();
    Prepare();
    LoadControls();
    // The label exists only once the derived page has called MakePreviewColumn.
    if (preview_)
        preview_->setPixmap(PreviewPicture());
}

bool ShopOptionPage::Check()
{
    // Store uses page_ without testing it, so this check has to pass before Store is called.
    return page_ && OptionPage::Check();
}

bool ShopOptionPage::Store()
{
    OptionPage::Store();
    if (!page_->settingsPath.isEmpty())
        WriteSettings();
    return AfterSave();
}

bool ShopOptionPage::ReadSettings()
{
    return page_->Load();
}

void ShopOptionPage::WriteSettings()
{
    page_->Save();
}

QWidget* ShopOptionPage::MakePreviewColumn()
{
    preview_ = MakePicture("preview");
    preview_->setFixedSize(kPlaceholderSize);
    preview_->setScaledContents(true);
    auto* title = MakeEdit("title", 24);
    BindCustom([this, title] { title->setText(page_ ? page_->title : QString()); },
               [this, title] {
                   if (page_)
                       page_->title = title->text();
               });
    // Qt sends textEdited for typing but not for setText, so filling the title on load does not
    // count as a change.
    Watch(title, &QLineEdit::textEdited);
    return Panel(Column({preview_, Row({u"타이틀 명 :"_s, Grow(title)})}));
}

Field<int> ShopOptionPage::PageField(int RebarDrawOptions::*member)
{
    // The lambdas hold the member pointer, not the option's address, so the field follows page_
    // when a later Load brings another record.
    return Field<int>(
        [this, member]() -> std::optional<int> {
            if (!page_)
                return std::nullopt;
            return page_->*member;
        },
        [this, member](const int& value) {
            if (page_)
                page_->*member = value;
        });
}

QComboBox* ShopOptionPage::MakeTextStyleList()
{
    auto* styles = MakeList("textStyle");
    BindCustom(
        [this, styles] {
            styles->clear();
            if (!page_)
                return;
            styles->addItems(page_->cadTextStyles);
            // A list that is not editable can select only what it contains, so a missing style is
            // added before setCurrentText.
            if (styles->findText(page_->textStyle) < 0)
                styles->addItem(page_->textStyle);
            styles->setCurrentText(page_->textStyle);
        },
        [this, styles] {
            // The list stays empty while no record is loaded; an empty text must not wipe the
            // stored style.
            if (page_ && !styles->currentText().isEmpty())
                page_->textStyle = styles->currentText();
        });
    Watch(styles, &QComboBox::activated);
    return styles;
}

QPixmap ShopOptionPage::PreviewPicture() const
{
    QPixmap picture = Services().LoadPicture(look_.picture);
    if (!picture.isNull())
        return picture;
    picture = QPixmap(kPlaceholderSize);
    picture.fill(kPlaceholderBackground);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(kPlaceholderTextPixels);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, look_.placeholderName);
    // The sub-title stands above the name, as far from the middle as the text is high.
    if (const QString sub = SubTitle(); !sub.isEmpty())
        painter.drawText(picture.rect().translated(0, -2 * kPlaceholderTextPixels), Qt::AlignCenter, sub);
    return picture;
}

void ShopOptionPage::BindKeyPlanCopy(QCheckBox* check, QComboBox* list)
{
    BindCustom(
        [this, check, list] {
            const bool on = Page() && Page()->keyPlanOffset > 0;
            check->setChecked(on);
            SetListValue(list, on ? std::optional(Page()->keyPlanOffset) : std::nullopt);
        },
        [this, check, list] {
            if (!Page())
                return;
            // Unchecking gives 0. An offset already above 0 takes the list's number, or stays when
            // the list has none: 1500 remains 1500. Checking from 0 gives 1000, whatever the list
            // shows.
            int& offset = Page()->keyPlanOffset;
            if (!check->isChecked())
                offset = 0;
            else if (offset > 0)
                offset = std::max(0, GetListValue(list).value_or(offset));
            else
                offset = kDefaultKeyPlanOffset;
        });
    // Storing first turns the check into an offset, and loading then shows that offset in the
    // list. Qt does not send clicked for setChecked, so the reload does not call this again.
    connect(check, &QCheckBox::clicked, this, [this] {
        StoreControls();
        LoadControls();
        SetModified();
    });
    Watch(list, &QComboBox::currentTextChanged);
}

} // namespace kestrane
