/*
 * Prompts on stderr, which keeps the prompt out of redirected output, and reads lines from
 * std::cin. The hidden variant runs the same read while an EchoOff object lives.
 */
#include "platform/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace kestrane {

namespace {

/// Turns the terminal's echo off while it lives, where the input is a terminal.
class EchoOff {
public:
    EchoOff()
    {
        if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // TCSAFLUSH also discards what was typed but not yet read. Piped input never gets
            // here, so active_ stays false and the destructor does nothing.
            active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~EchoOff()
    {
        if (active_) {
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
            // The Enter that ended the input was not echoed, so the cursor still stands on the
            // prompt's line.
            std::fputs("\n", stderr);
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved_{};
    bool active_ = false;
};

} // namespace

std::optional<QString> ReadLine(const QString& prompt)
{
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

std::optional<QString> ReadHiddenLine(const QString& prompt)
{
    // Lives until ReadLine has returned, so the echo is off before the prompt appears and comes
    // back after the read.
    const EchoOff quiet;
    return ReadLine(prompt);
}

} // namespace kestrane
