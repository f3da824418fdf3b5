/*
 * Edits the tag texts and the shape-count switch on a copy of its own. The constructor builds one
 * form row per `TagList` value, `OnInitDialog` fills the controls from `texts_`, and `Validate`
 * writes them back there, where the opener reads them through `Texts()`.
 */
#include "dialogs/system-settings/tag_settings_dialog.h"

#include "widgets/application_services.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"

namespace kestrane {
namespace {

constexpr const char* kPictures[] = {"tagSet1.bmp", "tagSet2.bmp"};
constexpr const char* kPictureNames[] = {"tagPicture1", "tagPicture2"};

/// A numbered picture on black, or nothing where the image folder lacks it.
QLabel* MakeTagPicture(int index)
{
    const QPixmap picture = Services().LoadPicture(QString::fromLatin1(kPictures[index]));
    QLabel* frame = MakePicture(kPictureNames[index], picture);
    frame->setAlignment(Qt::AlignCenter);
    frame->setStyleSheet(u"background: black"_s);
    frame->setVisible(!picture.isNull());
    return frame;
}

} // namespace

CSetSysTagSettingDlg::CSetSysTagSettingDlg(TagSettingTexts texts, QWidget* parent)
    : FormDialog(u"배근도 태그설정"_s, parent), texts_(std::move(texts)),
      showShapeCount_(MakeCheck("showShapeCount", u"태그형상에 요소개수 표시"_s))
{
    QGridLayout* form = Form({});
    // Form row `i`, `lists_[i]` and `texts_.texts[i]` belong to the same `TagList` value, and the
    // loops of the other two methods rely on it. Labels count from 1, so list 0 is shown as "1.".
    for (int i = 0; i < kTagListCount; ++i) {
        const TagListSpec& spec = GetTagListSpec(static_cast<TagList>(i));
        lists_[static_cast<std::size_t>(i)] = Editable(MakeTagList(static_cast<TagList>(i)));
        form->addWidget(MakeLabel("", u"%1. %2"_s.arg(i + 1).arg(QString::fromUtf16(spec.label))), i, 0);
        form->addWidget(lists_[static_cast<std::size_t>(i)], i, 1);
    }
    // The lists take rows 0 to 6, so the check box goes to row 7, across both columns.
    form->addWidget(showShapeCount_, kTagListCount, 0, 1, 2);
    SetContent(Row({Column({MakeTagPicture(0), MakeTagPicture(1)}), Column({form, Stretch()})}));
}

void CSetSysTagSettingDlg::OnInitDialog()
{
    for (int i = 0; i < kTagListCount; ++i)
        SelectComboString(lists_[static_cast<std::size_t>(i)], texts_.texts[static_cast<std::size_t>(i)],
                          ComboSelect::Yes, ComboMatch::Exact);
    showShapeCount_->setChecked(texts_.showShapeCount);
}

// Collects rather than checks: the texts are taken as they stand in the boxes, and the result is
// true each time, so reading them as numbers is left to the opener.
bool CSetSysTagSettingDlg::Validate()
{
    for (int i = 0; i < kTagListCount; ++i)
        texts_.texts[static_cast<std::size_t>(i)] = GetCtrlText(lists_[static_cast<std::size_t>(i)]);
    texts_.showShapeCount = showShapeCount_->isChecked();
    return true;
}

} // namespace kestrane
