/// manual_printer PAGE.md OUT.pdf
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QFile page(arguments.value(1));
    QFile output(arguments.value(2));
    // A missing argument gives an empty file name, which does not open, so a wrong call also ends
    // with 1.
    if (!page.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return 1;

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("NanumGothic"), 11));
    document.setMarkdown(QString::fromUtf8(page.readAll()));
    QPdfWriter pdf(&output);
    document.print(&pdf);
    // Bytes still buffered are written here, so that a late write error reaches the exit code.
    return output.flush() ? 0 : 1;
}
