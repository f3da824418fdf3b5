// Prints the text that the display's clipboard holds, as UTF-8, for tests that read what a window of
// another program copied: a message's text, or the lines of a command line. With --clear it empties the
// clipboard instead, so that a test can tell the text that a window copies next from what was there before.
//
//     clipboard_text [--clear]
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kClearOption = "--clear";

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (argc > 1 && std::strcmp(argv[1], kClearOption) == 0) {
        clipboard->clear();
        return clipboard->text().isEmpty() ? 0 : 1;
    }
    const QByteArray text = clipboard->text().toUtf8();
    return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
                   static_cast<std::size_t>(text.size())
               ? 0
               : 1;
}
