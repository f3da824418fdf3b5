/// "배근타입" and "Mode": a scrolling column of four picture buttons that returns the number of the picture
/// clicked. Filled by the caller, or with the end types of area bars: straight, bent at the start, at the
/// end, at both ends, and the two Z shapes, for bars on the top or the bottom face, with 90 or 180 degree
/// hooks.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <QPixmap>
#include <QPoint>

#include <vector>

class QScrollBar;

namespace kestrane {

class KtButtonST;

/// Flags of the end-type list.
namespace shop_type {
inline constexpr int kTopFace = 1;
inline constexpr int kHalfTurnHooks = 0x40;
} // namespace shop_type

/// The end types of area bars.
namespace end_type {
inline constexpr int kStraight = 0;
inline constexpr int kBentAtStart = 1;
inline constexpr int kBentAtEnd = 2;
inline constexpr int kBentAtBothEnds = 3;
inline constexpr int kFirstZ = 5;
inline constexpr int kSecondZ = 6;
} // namespace end_type

/// The picture file of an end type: "ShopType%s.bmp" with its code, such as ShopTypeB2.bmp.
QString GetShopTypePictureName(int number, int flags);
/// The picture of an end type, drawn for its code.
QPixmap DrawShopTypePicture(int number, int flags, QSize size);

class CShopDrawTypeDlg : public FormDialog {
    Q_OBJECT

public:
    /// With the end types for these flags; the bend angles do not change the list.
    CShopDrawTypeDlg(int flags, double startAngle, double endAngle, QWidget* parent = nullptr);
    /// "Mode", with small buttons, for the caller's own pictures.
    explicit CShopDrawTypeDlg(QWidget* parent = nullptr);

    /// A number of -1 stands for the item's place in the list.
    void AddItem(int number, const QPixmap& picture);

    /// Z shapes among the end types.
    bool extraTypes = false;
    /// In: the number shown highlighted, -1 for none; out: the number clicked.
    int chosen = -1;
    /// On the screen; (0, 0) for none.
    QPoint position;
    /// The point is the dialog's bottom-left corner; else its top-left.
    bool fromBottom = false;
    /// The ground of the pictures; invalid for none.
    QColor frameColor;

    int GetFirstShown() const { return first_; }
    int GetItemCount() const { return static_cast<int>(numbers_.size()); }

protected:
    void OnInitDialog() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int kButtonCount = 4;

    void Build(QSize buttonSize);
    void AddEndTypes();
    void ShowButtons();
    void ScrollTo(int position);
    void Choose(int button);
    QPixmap PictureOf(int item) const;

    int flags_ = 0;
    bool endTypes_ = false;
    QSize buttonSize_;
    std::vector<int> numbers_;
    std::vector<QPixmap> pictures_;
    int first_ = 0;
    int highlighted_ = -1;
    std::vector<KtButtonST*> buttons_;
    QScrollBar* scroll_ = nullptr;
};

} // namespace kestrane
