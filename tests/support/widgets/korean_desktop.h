/// The programs' catalogue installed as a Korean desktop installs it, for as long as the object lives: the
/// windows made meanwhile read Korean. A test that uses it lists `translations` among the targets it uses.
#pragma once

#include <QTranslator>

namespace kestrane::test {

class KoreanDesktop {
public:
    KoreanDesktop();
    ~KoreanDesktop();
    KoreanDesktop(const KoreanDesktop&) = delete;
    KoreanDesktop& operator=(const KoreanDesktop&) = delete;

private:
    QTranslator catalogue_;
};

} // namespace kestrane::test
