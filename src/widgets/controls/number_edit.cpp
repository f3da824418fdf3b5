/*
 * Keeps the text of a line edit a number between two limits by judging it after a keystroke and
 * putting the former text back if the result is refused. Judge classifies quietly and CheckText
 * adds the message; reading, stepping and key handling build on them. They share decimals_, which
 * typed and stored numbers can raise and with which PutNumber formats. The spin control holds no
 * number of its own and passes its arrows' clicks to the attached edit.
 */
#include "widgets/controls/number_edit.h"

#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace kestrane {

KtNumEdit::Check KtNumEdit::Judge(const QString& text) const
{
    if (text == u"+" || text == u"-")
        return Check::SignOnly;
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return Check::NotANumber;
    return value < min_ || value > max_ ? Check::OutOfRange : Check::Valid;
}

KtNumEdit::Check KtNumEdit::CheckText(const QString& text)
{
    const Check result = Judge(text);
    if (showErrors_ && (result == Check::OutOfRange || result == Check::NotANumber)) {
        const bool range = result == Check::OutOfRange;
        ShowMessageBoxAt(this, {},
                         range ? u"Given value is out of range.\n"_s : u"Characters must be a number.\n"_s,
                         MessageIcon::Error);
    }
    return result;
}

double KtNumEdit::GetNumber()
{
    return CheckText(text()) == Check::Valid ? text().toDouble() : min_;
}

void KtNumEdit::GrowDecimals(double value)
{
    const QString shortest = QString::number(value, 'G');
    // 0.00001234 becomes "1.234E-05": three digits after the point, less the exponent -5, make 8
    // decimals. Without an exponent that part is empty and counts as 0, so 12.5 gives 1.
    const int digits = static_cast<int>(shortest.section(u'E', 0, 0).section(u'.', 1).size());
    decimals_ = std::max(decimals_, digits - shortest.section(u'E', 1).toInt());
}

bool KtNumEdit::PutNumber(double value)
{
    if (value < min_ || value > max_)
        return false;
    GrowDecimals(value);
    setText(QString::number(value, 'f', decimals_));
    return true;
}

bool KtNumEdit::StepBy(int units)
{
    const double value = GetNumber() + units * step_;
    // A step past a limit lands on the limit: from 9 with step 3 and maximum 10 the result is 10.
    return PutNumber(value > max_ ? max_ : std::max(value, min_));
}

void KtNumEdit::SetLimits(double min, double max)
{
    min_ = min;
    max_ = max;
}

void KtNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        return;
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (!isReadOnly())
            StepBy(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    if (droppingTypedAhead_ && !event->text().isEmpty())
        return;
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    // Delete is let through unjudged, so the field can be emptied before a new number is typed.
    if (text() == before || event->key() == Qt::Key_Delete)
        return;
    const Check result = CheckText(text());
    // Typing 2.25 raises the decimals to 2, so a later step of 1 shows 3.25 and not 3.
    if (result == Check::Valid)
        GrowDecimals(text().toDouble());
    else if (result != Check::SignOnly)
        Refuse(before);
}

void KtNumEdit::Refuse(const QString& before)
{
    // Judge is used instead of CheckText so that the old text brings up no second message. An
    // empty text or a lone sign cannot go through PutNumber and is put back as it was.
    if (Judge(before) == Check::Valid)
        PutNumber(before.toDouble());
    else
        setText(before);
    selectAll();
    // Characters typed after the refused one would replace the selected number; they wait in the queue.
    droppingTypedAhead_ = true;
    QTimer::singleShot(0, this, [this] { droppingTypedAhead_ = false; });
}

KtNumSpinCtrl::KtNumSpinCtrl(QWidget* parent) : QWidget(parent)
{
    constexpr QSize kArrowSize(16, 12);
    setLayout(Column({}));
    layout()->setContentsMargins({});
    layout()->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (const int units : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setObjectName(units > 0 ? u"up"_s : u"down"_s);
        arrow->setArrowType(units > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(kArrowSize);
        arrow->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was, for instance in the edit.
        arrow->setFocusPolicy(Qt::NoFocus);
        layout()->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, units] {
            if (edit_ && !edit_->isReadOnly())
                edit_->StepBy(units);
        });
    }
}

void KtNumSpinCtrl::SetStep(double step)
{
    if (edit_)
        edit_->SetStep(step);
}

void KtNumSpinCtrl::SetLimits(double min, double max)
{
    if (edit_)
        edit_->SetLimits(min, max);
}

void KtNumSpinCtrl::AttachEdit(KtNumEdit* edit)
{
    edit_ = edit;
    // The limits come first because PutNumber refuses 0 if the edit's earlier limits exclude it.
    // They replace those limits, so set others after attaching.
    edit->SetLimits(0, std::numeric_limits<float>::max());
    edit->PutNumber(0);
}

} // namespace kestrane
