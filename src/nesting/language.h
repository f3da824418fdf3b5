/// The nesting program speaks Korean on a Korean system and English elsewhere.
#pragma once

#include <QLocale>
#include <QString>

namespace kestrane {

struct Wording {
    QStringView korean;
    QStringView english;

    QString Text() const { return (QLocale().language() == QLocale::Korean ? korean : english).toString(); }
};

inline QString Say(QStringView korean, QStringView english)
{
    return Wording{korean, english}.Text();
}

} // namespace kestrane
