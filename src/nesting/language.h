/// The nesting program speaks Korean on a Korean system and English elsewhere.
#pragma once

#include <QCoreApplication>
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

/// A text that is written in English only, in the language of the catalogue installed.
inline QString Say(const char* english)
{
    return QCoreApplication::translate("Nesting", english);
}

} // namespace kestrane
