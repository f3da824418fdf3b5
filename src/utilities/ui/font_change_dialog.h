/// The window "폰트 일괄변환": after the user has picked texts in the drawing, or none, it gives the picked
/// texts' styles, or one group of the program's text styles, one of four fonts.
#pragma once

#include "cadlink/read_options.h"

#include <QDialog>

class QButtonGroup;

namespace kestrane {

class DrawingEnvironment;
class UcCadLink;
struct TagFontSpec;

/// The program's text styles that a change without picked texts reaches.
enum class FontStyleGroup : int { Drawing = 0, TagText = 1, ShapeText = 2 };

/// The style name, or pattern, that the change names, and whether it reaches the styles that do not match.
struct StyleFontTarget {
    QString name;
    bool others = false;
};

/// Drawing fonts are every style but the tag and shape styles, whose names differ in their digits.
StyleFontTarget GetStyleFontTarget(FontStyleGroup group, const DrawingEnvironment& environment);

class CUtilFontConvertDlg : public QDialog {
    Q_OBJECT

public:
    explicit CUtilFontConvertDlg(UcCadLink& link, QWidget* parent = nullptr);

    /// In the host's command context: the user picks texts, or gives Enter or an item for the whole
    /// drawing. False when cancelled, and the window is then finished.
    bool SelectTexts();

    void accept() override;
    void reject() override;

private:
    void ShowChoices();
    void Apply();

    UcCadLink& link_;
    EntIdList texts_;
    bool wholeDrawing_ = false;
    QButtonGroup* groups_;
    QButtonGroup* fonts_;
};

/// "폰트 일괄변환": the window, shown once the texts are picked.
void OpenFontChange(UcCadLink& link, QWidget* parent);

} // namespace kestrane
