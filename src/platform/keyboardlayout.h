#pragma once

#include <QByteArray>
#include <QString>

namespace kevo::platform {

// The active keyboard layout, named the Windows way: eight hexadecimal digits, lower case,
// e.g. "0000041f" for Turkish Q, "0001041f" for Turkish F, "00000409" for US English.
//
// $KEVO_KEYBOARD_LAYOUT, when set and not blank, is returned as given (trimmed). Otherwise
// the layout comes from the X server: its layout list (the root window's _XKB_RULES_NAMES)
// and its active group (XKB state; the first layout when the server lacks XKB). The
// connection is the application's own when it runs on X, else one opened to $DISPLAY.
// Without an X server the result is US English, "00000409".
QString keyboardLayoutName();

// The name of one X keyboard layout and variant ("tr" + "f" -> "0001041f"). Case and
// surrounding blanks do not matter. An unknown variant gives its layout's name, an unknown
// layout US English.
QString keyboardLayoutNameFor(const QString &xkbLayout, const QString &xkbVariant = QString());

// The name of group `group` (counted from 0) of an _XKB_RULES_NAMES value: rules, model,
// layouts, variants and options separated by NUL bytes, layouts and variants as comma lists.
// A group beyond the list gives the first layout.
QString keyboardLayoutNameFromRules(const QByteArray &rulesNames, int group);

} // namespace kevo::platform
