/// An edit that shows a grey prompt while it is empty.
#pragma once

#include <QLineEdit>

namespace kestrane {

class CXEditPrompt : public QLineEdit {
    Q_OBJECT

public:
    explicit CXEditPrompt(QWidget* parent = nullptr);

    void SetPromptText(const QString& prompt) { setPlaceholderText(prompt); }
};

} // namespace kestrane
