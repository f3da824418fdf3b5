/*
 * Writes Qt strings and string lists to a stream as quoted UTF-8, the list printer handing its
 * elements to the string printer.
 */
#include "qt_printers.h"

#include <iomanip>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"';
    for (const char byte : text.toUtf8()) {
        // Bytes of multi-byte characters are negative where char is signed; unsigned, they stay
        // above 0x7F and go out unchanged.
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\')
            *out << '\\' << byte;
        else if (byte == '\n')
            *out << "\\n";
        else if (code < 0x20 || code == 0x7F)
            *out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(code) << std::dec;
        else
            *out << byte;
    }
    *out << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? " " : ", ");
        PrintTo(texts[i], out);
    }
    *out << (texts.isEmpty() ? "}" : " }");
}
