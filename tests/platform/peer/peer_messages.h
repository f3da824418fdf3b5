/// What the messenger's test partner understands.
#pragma once

namespace kestrane::peer {

enum : int {
    kReady = 1, ///< Posted by the partner at its start, with its token in wParam.
    kCountDown, ///< Sends itself back to wParam with lParam one lower; answers the depth below it.
    kEcho,      ///< Answers lParam plus the length of the text.
    kPostBack,  ///< Posts kEcho with the same lParam and text to wParam.
    kHang,      ///< Sends kHang to wParam and never answers.
    kShout,     ///< Turns the first byte of the shared page to upper case.
    kDawdle,    ///< Posts kEcho to wParam when there is one, runs xdotool with the words of the text when
                ///< there are any, sleeps lParam milliseconds and answers lParam.
    kDieAfter,  ///< Sleeps lParam milliseconds and ends without an answer.
};

} // namespace kestrane::peer
