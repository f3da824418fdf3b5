// Gives every character of the texts that no key of the display's keyboard types a key of its own, on a key
// that types nothing or a letter of an earlier run that these texts lack, for tests that type through
// xdotool: it would otherwise change the keyboard's map for each such letter and change it back at once,
// and a program that reads the map a moment late reads a letter that is not there.
//
//     key_map TEXT...
#include <QString>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {

/// Characters beyond Latin-1 have the keysym of their code point with this bit.
constexpr xcb_keysym_t kUnicodeKeysym = 0x01000000;
constexpr char32_t kLastLatin1 = 0xff;

xcb_keysym_t KeysymOf(char32_t character)
{
    return character <= kLastLatin1 ? character : kUnicodeKeysym | character;
}

struct Keyboard {
    xcb_keycode_t first = 0;
    int perKey = 0;
    /// The keysyms of each key from `first`, `perKey` to a key.
    std::vector<xcb_keysym_t> keysyms;

    /// Whether the key types nothing, or only a letter that an earlier run gave it and that `needed` lacks.
    bool IsFree(std::size_t key, const std::set<xcb_keysym_t>& needed) const
    {
        const xcb_keysym_t first = keysyms[key * perKey];
        const bool ours = (first & kUnicodeKeysym) != 0 && !needed.contains(first);
        for (int level = 0; level < perKey; ++level) {
            const xcb_keysym_t keysym = keysyms[key * perKey + level];
            if (keysym != 0 && !(ours && keysym == first))
                return false;
        }
        return true;
    }
};

Keyboard ReadKeyboard(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    Keyboard keyboard{setup->min_keycode, 0, {}};
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(connection,
                                       xcb_get_keyboard_mapping(connection, keyboard.first, count), nullptr),
        &std::free);
    if (!map)
        return keyboard;
    keyboard.perKey = map->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    keyboard.keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    return keyboard;
}

} // namespace

int main(int argc, char** argv)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "key_map: no display\n");
        return 1;
    }
    Keyboard keyboard = ReadKeyboard(connection);
    const std::set<xcb_keysym_t> typed(keyboard.keysyms.begin(), keyboard.keysyms.end());
    std::set<xcb_keysym_t> needed;
    for (int i = 1; i < argc; ++i)
        for (const char32_t character : QString::fromUtf8(argv[i]).toUcs4())
            needed.insert(KeysymOf(character));
    std::set<xcb_keysym_t> wanted;
    std::ranges::set_difference(needed, typed, std::inserter(wanted, wanted.end()));

    const std::size_t keys = keyboard.perKey > 0 ? keyboard.keysyms.size() / keyboard.perKey : 0;
    std::size_t key = 0;
    for (const xcb_keysym_t keysym : wanted) {
        while (key < keys && !keyboard.IsFree(key, needed))
            ++key;
        if (key == keys) {
            std::fprintf(stderr, "key_map: no free key is left\n");
            xcb_disconnect(connection);
            return 1;
        }
        // The same letter with Shift or without.
        std::vector<xcb_keysym_t> levels(keyboard.perKey, 0);
        levels[0] = keysym;
        if (keyboard.perKey > 1)
            levels[1] = keysym;
        xcb_change_keyboard_mapping(connection, 1, static_cast<xcb_keycode_t>(keyboard.first + key),
                                    static_cast<std::uint8_t>(keyboard.perKey), levels.data());
        std::copy(levels.begin(), levels.end(), keyboard.keysyms.begin() + key * keyboard.perKey);
    }
    // A round trip, so that the server has every change before the typing begins.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return 0;
}
