/*
 * Names the active keyboard layout with the identifiers in the layoutNames table.
 * keyboardLayoutName() first honours $KEVO_KEYBOARD_LAYOUT, then opens an XConnection. It reads
 * the root window's _XKB_RULES_NAMES text with rulesNames() and the active XKB group with
 * activeGroup(). keyboardLayoutNameFromRules() picks that group's layout and variant, and
 * keyboardLayoutNameFor() maps them through the table. Each failure along the way (no X server, no
 * property, an unknown layout) ends in the US English name rather than an error.
 */
#include "platform/keyboardlayout.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// xkb.h names a structure member "explicit"; keep the C++ keyword out of its way.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace kevo::platform {

namespace {

// The result for every path that finds no layout; it equals the table's plain "us" row.
const QString usEnglish = QStringLiteral("00000409");

// One row of layoutNames. A row with an empty variant also serves as its layout's fallback for
// variants that have no row of their own.
struct LayoutName {
    QLatin1String layout;
    QLatin1String variant; // empty: the layout's own (default) variant
    QLatin1String name;
};

// X keyboard layouts (and the variants that have a Windows layout of their own) with the
// names Windows gives the same layouts.
const LayoutName layoutNames[] = {
    {QLatin1String("tr"), QLatin1String(), QLatin1String("0000041f")},    // Turkish Q
    {QLatin1String("tr"), QLatin1String("f"), QLatin1String("0001041f")}, // Turkish F
    {QLatin1String("us"), QLatin1String(), QLatin1String("00000409")},    // US
    {QLatin1String("us"), QLatin1String("dvorak"), QLatin1String("00010409")},
    {QLatin1String("us"), QLatin1String("intl"), QLatin1String("00020409")},
    {QLatin1String("gb"), QLatin1String(), QLatin1String("00000809")}, // United Kingdom
    {QLatin1String("ie"), QLatin1String(), QLatin1String("00001809")}, // Irish
    {QLatin1String("de"), QLatin1String(), QLatin1String("00000407")}, // German
    {QLatin1String("at"), QLatin1String(), QLatin1String("00000407")},
    {QLatin1String("ch"), QLatin1String(), QLatin1String("00000807")},     // Swiss German
    {QLatin1String("ch"), QLatin1String("fr"), QLatin1String("0000100c")}, // Swiss French
    {QLatin1String("fr"), QLatin1String(), QLatin1String("0000040c")},     // French
    {QLatin1String("be"), QLatin1String(), QLatin1String("0000080c")},     // Belgian French
    {QLatin1String("ca"), QLatin1String(), QLatin1String("00001009")},     // Canadian French
    {QLatin1String("ca"), QLatin1String("multix"), QLatin1String("00011009")},
    {QLatin1String("it"), QLatin1String(), QLatin1String("00000410")},    // Italian
    {QLatin1String("es"), QLatin1String(), QLatin1String("0000040a")},    // Spanish
    {QLatin1String("latam"), QLatin1String(), QLatin1String("0000080a")}, // Latin American
    {QLatin1String("pt"), QLatin1String(), QLatin1String("00000816")},    // Portuguese
    {QLatin1String("br"), QLatin1String(), QLatin1String("00000416")},    // Portuguese (Brazil)
    {QLatin1String("nl"), QLatin1String(), QLatin1String("00000413")},    // Dutch
    {QLatin1String("dk"), QLatin1String(), QLatin1String("00000406")},    // Danish
    {QLatin1String("no"), QLatin1String(), QLatin1String("00000414")},    // Norwegian
    {QLatin1String("se"), QLatin1String(), QLatin1String("0000041d")},    // Swedish
    {QLatin1String("fi"), QLatin1String(), QLatin1String("0000040b")},    // Finnish
    {QLatin1String("is"), QLatin1String(), QLatin1String("0000040f")},    // Icelandic
    {QLatin1String("ee"), QLatin1String(), QLatin1String("00000425")},    // Estonian
    {QLatin1String("lv"), QLatin1String(), QLatin1String("00000426")},    // Latvian
    {QLatin1String("lt"), QLatin1String(), QLatin1String("00000427")},    // Lithuanian
    {QLatin1String("pl"), QLatin1String(), QLatin1String("00000415")},    // Polish (programmers)
    {QLatin1String("cz"), QLatin1String(), QLatin1String("00000405")},    // Czech
    {QLatin1String("sk"), QLatin1String(), QLatin1String("0000041b")},    // Slovak
    {QLatin1String("hu"), QLatin1String(), QLatin1String("0000040e")},    // Hungarian
    {QLatin1String("ro"), QLatin1String(), QLatin1String("00000418")},    // Romanian
    {QLatin1String("si"), QLatin1String(), QLatin1String("00000424")},    // Slovenian
    {QLatin1String("hr"), QLatin1String(), QLatin1String("0000041a")},    // Croatian
    {QLatin1String("rs"), QLatin1String(), QLatin1String("00000c1a")},    // Serbian (Cyrillic)
    {QLatin1String("mk"), QLatin1String(), QLatin1String("0000042f")},    // Macedonian
    {QLatin1String("al"), QLatin1String(), QLatin1String("0000041c")},    // Albanian
    {QLatin1String("bg"), QLatin1String(), QLatin1String("00000402")},    // Bulgarian
    {QLatin1String("gr"), QLatin1String(), QLatin1String("00000408")},    // Greek
    {QLatin1String("ru"), QLatin1String(), QLatin1String("00000419")},    // Russian
    {QLatin1String("ua"), QLatin1String(), QLatin1String("00000422")},    // Ukrainian
    {QLatin1String("by"), QLatin1String(), QLatin1String("00000423")},    // Belarusian
    {QLatin1String("kz"), QLatin1String(), QLatin1String("0000043f")},    // Kazakh
    {QLatin1String("az"), QLatin1String(), QLatin1String("0000042c")},    // Azerbaijani (Latin)
    {QLatin1String("ge"), QLatin1String(), QLatin1String("00000437")},    // Georgian
    {QLatin1String("am"), QLatin1String(), QLatin1String("0000042b")},    // Armenian
    {QLatin1String("ara"), QLatin1String(), QLatin1String("00000401")},   // Arabic
    {QLatin1String("il"), QLatin1String(), QLatin1String("0000040d")},    // Hebrew
    {QLatin1String("ir"), QLatin1String(), QLatin1String("00000429")},    // Persian
    {QLatin1String("in"), QLatin1String(), QLatin1String("00004009")},    // English (India)
    {QLatin1String("th"), QLatin1String(), QLatin1String("0000041e")},    // Thai
    {QLatin1String("vn"), QLatin1String(), QLatin1String("0000042a")},    // Vietnamese
    {QLatin1String("cn"), QLatin1String(), QLatin1String("00000804")},    // Chinese (PRC)
    {QLatin1String("tw"), QLatin1String(), QLatin1String("00000404")},    // Chinese (Taiwan)
    {QLatin1String("jp"), QLatin1String(), QLatin1String("00000411")},    // Japanese
    {QLatin1String("kr"), QLatin1String(), QLatin1String("00000412")},    // Korean
};

// xcb returns each reply as a malloc'd block that the caller must release with free(); this
// deleter lets a Reply own one.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// An X connection: the application's when it runs on X, else one of our own to $DISPLAY.
class XConnection {
public:
    XConnection()
    {
#if QT_CONFIG(xcb)
        // Reusing Qt's connection avoids opening a second one when the application already runs on
        // the xcb platform. On other platforms nativeInterface() yields null, and a connection of
        // our own is tried instead.
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            if (auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>())
                m_connection = x11->connection();
        }
#endif
        // An unset or empty $DISPLAY means there is no X server to ask, so no connection is tried
        // and get() stays null.
        if (!m_connection && !qEnvironmentVariableIsEmpty("DISPLAY")) {
            m_connection = xcb_connect(nullptr, nullptr);
            m_own = true;
            // xcb_connect returns a connection object even when it fails. It is checked, then
            // disconnected and dropped, so get() is null rather than a broken connection.
            if (xcb_connection_has_error(m_connection)) {
                xcb_disconnect(m_connection);
                m_connection = nullptr;
            }
        }
    }
    // Only a connection this object opened is closed; Qt's own stays with Qt. m_own is set before
    // the error check, so the null test keeps a failed connection from being closed twice.
    ~XConnection()
    {
        if (m_own && m_connection)
            xcb_disconnect(m_connection);
    }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    xcb_connection_t *get() const
    {
        return m_connection;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    bool m_own = false;
};

// The value of the root window's _XKB_RULES_NAMES property; empty when there is none.
QByteArray rulesNames(xcb_connection_t *c)
{
    // The size minus one leaves out the terminating NUL, because xcb_intern_atom takes an explicit
    // length.
    static constexpr char atomName[] = "_XKB_RULES_NAMES";
    // only_if_exists is true: when no one has set the property, the atom does not exist and the
    // reply carries XCB_ATOM_NONE, so nothing is created on the server.
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, true, sizeof atomName - 1, atomName), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    // Only the first screen's root window is read.
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (!screens.rem)
        return {};
    // Asks for up to 1024 32-bit units (4096 bytes) of a STRING property; a longer value comes
    // back cut at that size.
    const Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        c, xcb_get_property(c, false, screens.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr));
    // Format 8 means 8-bit items; any other format is not the expected text.
    if (!property || property->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(property.get())),
                      xcb_get_property_value_length(property.get()));
}

// The active group of the core keyboard; 0 when the server has no XKB.
int activeGroup(xcb_connection_t *c)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!extension || !extension->present)
        return 0;
    xcb_generic_error_t *error = nullptr;
    // The server refuses XKB requests until UseExtension has been sent, so this step must come
    // before GetState. The error xcb allocates is freed at once; only whether a reply arrived
    // matters.
    const Reply<xcb_xkb_use_extension_reply_t> use(xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), &error));
    std::free(error);
    if (!use || !use->supported)
        return 0;
    error = nullptr;
    const Reply<xcb_xkb_get_state_reply_t> state(
        xcb_xkb_get_state_reply(c, xcb_xkb_get_state(c, XCB_XKB_ID_USE_CORE_KBD), &error));
    std::free(error);
    // The group is counted from 0; a failed reply counts as the first group.
    return state ? state->group : 0;
}

} // namespace

// Scans the whole table. An exact layout and variant match returns at once, while the variantless
// row of the same layout is kept as the fallback. Example: " TR" and "F" become "tr" and "f",
// giving "0001041f". "tr" with "nodeadkeys" has no row and falls back to "0000041f". "xx" has no
// row at all and gives usEnglish.
QString keyboardLayoutNameFor(const QString &xkbLayout, const QString &xkbVariant)
{
    const QString layout = xkbLayout.trimmed().toLower();
    const QString variant = xkbVariant.trimmed().toLower();
    const LayoutName *base = nullptr;
    for (const LayoutName &entry : layoutNames) {
        if (entry.layout != layout)
            continue;
        if (entry.variant == variant)
            return entry.name;
        if (entry.variant.isEmpty())
            base = &entry;
    }
    return base ? QString(base->name) : usEnglish;
}

// Example: for "evdev\0pc105\0us,tr\0,f\0..." with group 1, the layouts are us and tr and the
// variants are "" and f, so the result is for "tr" plus "f", "0001041f". A value with fewer than
// three fields yields a single empty layout and so US English.
QString keyboardLayoutNameFromRules(const QByteArray &rulesNames, int group)
{
    // rules \0 model \0 layouts \0 variants \0 options
    const QList<QByteArray> fields = rulesNames.split('\0');
    const QList<QByteArray> layouts = fields.value(2).split(',');
    const QList<QByteArray> variants = fields.value(3).split(',');
    // Negative and too-large groups fall back to the first layout. split() on an empty array still
    // returns one empty element, so layouts is never empty and at(0) is valid.
    if (group < 0 || group >= layouts.size())
        group = 0;
    // The variant list may be shorter than the layout list; value() then gives an empty variant,
    // which selects the layout's default row.
    return keyboardLayoutNameFor(QString::fromLatin1(layouts.at(group)),
                                 QString::fromLatin1(variants.value(group)));
}

QString keyboardLayoutName()
{
    // A forced name is returned unchecked, so it need not appear in the table.
    const QString forced = qEnvironmentVariable("KEVO_KEYBOARD_LAYOUT").trimmed();
    if (!forced.isEmpty())
        return forced;
    // The connection lives only for this call; one opened here is closed on return.
    const XConnection connection;
    if (!connection.get())
        return usEnglish;
    const QByteArray names = rulesNames(connection.get());
    if (names.isEmpty())
        return usEnglish;
    return keyboardLayoutNameFromRules(names, activeGroup(connection.get()));
}

} // namespace kevo::platform
