/// The banner across the top of a window: a title and a sub-text on a colour gradient. Sizes are pixels.
#pragma once

#include <QWidget>

#include <optional>

namespace kestrane {

class KtInfoBar : public QWidget {
    Q_OBJECT

public:
    /// A solid part above this is a percentage added to it.
    static constexpr int kPercentBase = 90000;

    explicit KtInfoBar(QWidget* parent = nullptr);

    void SetText(const QString& text, bool subText = false);
    QString Title() const { return title_.text; }
    /// `height` is that of a whole line.
    void SetFont(const QString& face, int height, bool subText = false);
    /// Without both colours only the direction changes.
    void SetGradient(Qt::Orientation direction, const QColor& start = {}, const QColor& end = {});
    /// How much of the bar, from the left or the top, has the plain start colour.
    void SetSolidPart(int size);
    void SetSubTextOffset(QPoint offset);
    void SetMargin(int margin);
    void SetTextColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QString text;
        std::optional<QFont> font;
    };

    Line title_;
    Line subText_;
    QPoint subTextOffset_;
    Qt::Orientation direction_ = Qt::Horizontal;
    QColor start_;
    QColor end_;
    QColor textColor_ = Qt::white;
    int solidPart_ = 0;
    int margin_ = 5;
};

} // namespace kestrane
