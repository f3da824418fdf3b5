/// Combo boxes that stay readable when disabled, or show pictures.
#pragma once

#include <QComboBox>

namespace kestrane {

class KtImageList;

/// Black on grey, the look of a value that can be read but not changed.
void SetReadOnlyColors(QPalette& palette, QPalette::ColorGroup group);

class CComboBoxExt : public QComboBox {
    Q_OBJECT

public:
    explicit CComboBoxExt(QWidget* parent = nullptr);
};

/// Each item is a picture at its own size, with or without a text. A picture without a text stands in the
/// middle of the item.
class KtBitmapCombo : public CComboBoxExt {
    Q_OBJECT

public:
    explicit KtBitmapCombo(QWidget* parent = nullptr);

    /// Both return the item's index.
    int InsertBitmap(int index, const QPixmap& picture, const QString& text = {});
    int AddBitmap(const QPixmap& picture, const QString& text = {})
    {
        return InsertBitmap(count(), picture, text);
    }
    /// Of the pictures so far.
    QSize LargestPicture() const { return largest_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize largest_{0, 0};
};

/// Each item has a small picture of a list before its text; the item's data is the picture's index.
class KtImageComboBox : public CComboBoxExt {
    Q_OBJECT

public:
    using CComboBoxExt::CComboBoxExt;

    /// The list is not owned. Items added before it take their pictures from it too.
    void SetImageList(const KtImageList* pictures);
    int AddItem(const QString& text, int picture);
    void SetClickBlocked(bool blocked) { clickBlocked_ = blocked; }

signals:
    /// Sent in place of opening the list.
    void BlockedClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QIcon IconOf(int picture) const;

    const KtImageList* pictures_ = nullptr;
    bool clickBlocked_ = false;
};

} // namespace kestrane
