/// A label with colours and a font of its own, which can be a link and can blink.
#pragma once

#include <QLabel>
#include <QTimer>

namespace kestrane {

class KtLabel : public QLabel {
    Q_OBJECT

public:
    explicit KtLabel(const QString& text = {}, QWidget* parent = nullptr);

    KtLabel& ChangeText(const QString& text);
    KtLabel& SetTextColor(const QColor& color);
    KtLabel& ChangeBackground(const QColor& color);
    KtLabel& MakeBold(bool bold = true);
    KtLabel& MakeUnderlined(bool underlined = true);
    KtLabel& SetCharHeight(int pixels);
    KtLabel& EnableClick(bool enable);
    KtLabel& StartStopBlink(bool blink);
    /// For a label that shows a web or file address.
    void OpenTextWithShell() const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    KtLabel& SetColor(QPalette::ColorRole role, const QColor& color);
    template <class Value>
    KtLabel& ChangeFont(void (QFont::*set)(Value), Value value);

    QTimer blink_;
    bool blankPhase_ = false;
    bool clickable_ = true;
};

} // namespace kestrane
