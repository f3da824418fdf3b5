/// What the member drawing option pages share: the drawing's record handed over by the sheet, its options
/// read from and saved to the building's cfg folder, the preview picture above the title, and the modified
/// flag that any bound control raises.
#pragma once

#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class ShopDrawPage;
struct RebarDrawOptions;

/// How a page finds its settings and its picture.
struct ShopPageLook {
    QStringView settingsName;
    QString picture;
    QString placeholderName;
};

class ShopOptionPage : public OptionPage {
    Q_OBJECT

public:
    ShopOptionPage(ShopPageLook look, QWidget* parent = nullptr);

    /// `data` holds the `ShopDrawPage*` of the drawing.
    void Load(const std::any& data, qint64 extra) override;
    bool Check() override;
    bool Store() override;

    ShopDrawPage* Page() const { return page_; }

protected:
    /// When the settings could not be read.
    virtual void SetDefaults() {}
    /// After the options are read, before the controls show them.
    virtual void Prepare() {}
    /// After the options are saved; false refuses.
    virtual bool AfterSave() { return true; }
    /// Reads the options from `settingsPath`; false when they could not be read. A page whose options live
    /// in its rebar object reads them there.
    virtual bool ReadSettings();
    virtual void WriteSettings();
    /// Above the drawing's name on the placeholder picture, such as the face of a slab drawing.
    virtual QString SubTitle() const { return {}; }

    /// The preview picture above the title edit, for the right side of the page.
    QWidget* MakePreviewColumn();
    /// An option of the drawing's record; nothing while no drawing is loaded.
    Field<int> PageField(int RebarDrawOptions::*member);
    /// The drawing's text styles, with the stored one added when the drawing lacks it.
    QComboBox* MakeTextStyleList();
    /// `keyPlanOffset` on a check and its list of offsets: checked while the offset is above 0; checking it
    /// gives the default offset, and the list's number once it has one.
    void BindKeyPlanCopy(QCheckBox* check, QComboBox* list);

private:
    QPixmap PreviewPicture() const;

    ShopPageLook look_;
    ShopDrawPage* page_ = nullptr;
    QLabel* preview_ = nullptr;
};

} // namespace kestrane
