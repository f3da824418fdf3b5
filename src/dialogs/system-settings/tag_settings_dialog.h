/// "배근도 태그설정": the tag sizes and ratios beside pictures that number them. It edits only the texts it
/// is given, which the opener takes back after OK.
#pragma once

#include "dialogs/system-settings/tag_lists.h"
#include "platform/strings.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;

namespace kestrane {

class CSetSysTagSettingDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CSetSysTagSettingDlg(TagSettingTexts texts, QWidget* parent = nullptr);

    const TagSettingTexts& Texts() const { return texts_; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    TagSettingTexts texts_;
    std::array<QComboBox*, kTagListCount> lists_{};
    QCheckBox* showShapeCount_;
};

} // namespace kestrane
