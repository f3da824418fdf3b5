/// For as long as it lives, a locale that writes numbers with a decimal comma and a point between the
/// thousands is asked wherever a locale is asked: Qt's default locale is German, and so are the C library's
/// numbers where the machine has that locale. Our texts must not change under it.
#pragma once

#include <QLocale>

#include <clocale>
#include <string>

namespace kestrane::test {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : qtBefore_(QLocale()), cBefore_(std::setlocale(LC_NUMERIC, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                cLibrary_ = true;
                break;
            }
        }
    }
    ~DecimalCommaLocale()
    {
        QLocale::setDefault(qtBefore_);
        std::setlocale(LC_NUMERIC, cBefore_.c_str());
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    /// Whether the C library's numbers have the comma too, which needs the locale on the machine.
    bool CoversTheCLibrary() const { return cLibrary_; }

private:
    QLocale qtBefore_;
    std::string cBefore_;
    bool cLibrary_ = false;
};

} // namespace kestrane::test
