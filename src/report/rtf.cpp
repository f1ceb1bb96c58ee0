#include "report/rtf.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kevo::report {

namespace {

// Code page 1252 from 0x80 to 0x9f; 0 where the code page leaves a byte undefined.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};

// Below 0x80 a byte is ASCII. From 0x80 to 0x9f it is looked up in the table, with holes giving
// U+FFFD, and in 1254 bytes 0x8e and 0x9e also give U+FFFD. From 0xa0 up a byte maps to the same
// code point, except for the six 1254 letters below.
char16_t fromCodePage(int codePage, unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xa0) {
        if (codePage == 1254 && (byte == 0x8e || byte == 0x9e))
            return 0xfffd;
        const char16_t c = Cp1252High[byte - 0x80];
        return c ? c : 0xfffd;
    }
    if (codePage == 1254) {
        switch (byte) {
        case 0xd0:
            return 0x011e; // Ğ
        case 0xdd:
            return 0x0130; // İ
        case 0xde:
            return 0x015e; // Ş
        case 0xf0:
            return 0x011f; // ğ
        case 0xfd:
            return 0x0131; // ı
        case 0xfe:
            return 0x015f; // ş
        default:
            break;
        }
    }
    return byte; // Latin-1 above 0xa0
}

// ASCII letters only, which is what RTF control words are made of; QChar::isLetter would also
// accept other scripts.
bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Returns -1 for a character that is not a hex digit, which makes a \' escape with bad digits be
// dropped.
int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// Groups whose text is not part of the document's text.
bool isHiddenDestination(QStringView word)
{
    static const char *const Hidden[] = {
        "fonttbl",
        "colortbl",
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "footer",
        "headerl",
        "headerr",
        "headerf",
        "footerl",
        "footerr",
        "footerf",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "generator",
        "themedata",
        "colorschememapping",
        "datastore",
        "latentstyles",
        "xmlnstbl",
        "mmathPr",
        "fldinst",
        "filetbl",
        "pgdsctbl",
        "operator",
        "author",
        "title",
        "subject",
        "keywords",
        "comment",
        "doccomm",
        "bkmkstart",
        "bkmkend",
        "footnote",
        "annotation",
        "nonshppict",
        "shppict",
        "blipuid",
        "template",
        "company",
    };
    // Compared exactly and case-sensitively with the control word.
    for (const char *h : Hidden) {
        if (word == QLatin1String(h))
            return true;
    }
    return false;
}

} // namespace

bool isRtf(QStringView text)
{
    // Leading whitespace is allowed; the prefix is case-sensitive.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i).startsWith(QLatin1String("{\\rtf"));
}

QString rtfToPlainText(QStringView rtf)
{
    struct State {
        bool hidden = false;
        int unicodeSkip = 1;
    };
    // The outermost state is never popped, so stack.back() always exists.
    std::vector<State> stack{State{}};
    QString out;
    out.reserve(rtf.size() / 2);
    int codePage = 1252;
    // Groups nested deeper than this share the state of the deepest one kept.
    constexpr size_t MaxDepth = 1000;
    // Counts groups opened past MaxDepth, so their closing braces do not pop states that were
    // kept.
    qsizetype deeper = 0;
    int pendingSkip = 0;    // replacement characters after \uN still to be dropped
    bool starGroup = false; // "{\*" seen: the next control word names a hidden destination

    auto put = [&](char16_t c) {
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (!stack.back().hidden)
            out.append(QChar(c));
    };

    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rtf[i];
        if (c == QLatin1Char('{')) {
            // A new group copies its parent's state, so a group inside a hidden group is hidden
            // too.
            if (stack.size() < MaxDepth)
                stack.push_back(stack.back());
            else
                ++deeper;
            pendingSkip = 0;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            // A stray '}' at the outer level never pops the first state.
            if (deeper > 0)
                --deeper;
            else if (stack.size() > 1)
                stack.pop_back();
            pendingSkip = 0;
            starGroup = false;
            ++i;
            continue;
        }
        // Raw line breaks in RTF are not text; only \par and similar words produce newlines.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            // Characters above 0xff are already decoded and are taken as they are; lower ones are
            // read as code-page bytes.
            put(c.unicode() < 0x100 ? fromCodePage(codePage, uchar(c.unicode())) : c.unicode());
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= n)
            break;
        const QChar s = rtf[i];
        if (!isLetter(s)) {
            ++i;
            if (s == QLatin1Char('\'')) {
                const int hi = i < n ? hexValue(rtf[i]) : -1;
                const int lo = i + 1 < n ? hexValue(rtf[i + 1]) : -1;
                // Both digits must be hex, or the escape is dropped and the characters after it
                // are read as text. For example, "\'4x" puts '4' and then 'x'.
                if (hi >= 0 && lo >= 0) {
                    i += 2;
                    put(fromCodePage(codePage, uchar(hi * 16 + lo)));
                }
            } else if (s == QLatin1Char('*')) {
                starGroup = true;
            } else if (s == QLatin1Char('~')) {
                put(0x00a0);
            } else if (s == QLatin1Char('_')) {
                // \_ becomes a plain hyphen.
                put(u'-');
            } else if (s == QLatin1Char('\\') || s == QLatin1Char('{') || s == QLatin1Char('}')) {
                put(s.unicode());
            } else if (s == QLatin1Char('\r') || s == QLatin1Char('\n')) {
                put(u'\n');
            }
            continue;
        }
        const qsizetype wordStart = i;
        // Words are cut at 32 letters; any letters left over are then read as ordinary text.
        while (i < n && isLetter(rtf[i]) && i - wordStart < 32)
            ++i;
        const QStringView word = rtf.mid(wordStart, i - wordStart);
        bool hasParam = false;
        bool negative = false;
        qint64 param = 0;
        // A minus sign is part of the parameter only when a digit follows it.
        if (i < n && rtf[i] == QLatin1Char('-') && i + 1 < n && isDigit(rtf[i + 1])) {
            negative = true;
            ++i;
        }
        const qsizetype digitsStart = i;
        while (i < n && isDigit(rtf[i])) {
            // Only the first 10 digits are added up, which keeps param within qint64; further
            // digits are consumed and ignored.
            if (i - digitsStart < 10)
                param = param * 10 + (rtf[i].unicode() - '0');
            hasParam = true;
            ++i;
        }
        if (negative)
            param = -param;
        // The single space after a control word only ends the word, so it is consumed and not
        // output.
        if (i < n && rtf[i] == QLatin1Char(' '))
            ++i;

        // After \*, whatever control word comes next hides its group, as do the listed
        // destinations; for example, "{\fonttbl ...}" hides everything up to its '}'.
        if (starGroup || isHiddenDestination(word)) {
            stack.back().hidden = true;
            starGroup = false;
            continue;
        }
        if (word == QLatin1String("par") || word == QLatin1String("line") || word == QLatin1String("sect") ||
            word == QLatin1String("row"))
            put(u'\n');
        else if (word == QLatin1String("tab") || word == QLatin1String("cell"))
            put(u'\t');
        else if (word == QLatin1String("emdash"))
            put(0x2014);
        else if (word == QLatin1String("endash"))
            put(0x2013);
        else if (word == QLatin1String("bullet"))
            put(0x2022);
        else if (word == QLatin1String("lquote"))
            put(0x2018);
        else if (word == QLatin1String("rquote"))
            put(0x2019);
        else if (word == QLatin1String("ldblquote"))
            put(0x201c);
        else if (word == QLatin1String("rdblquote"))
            put(0x201d);
        else if (word == QLatin1String("ansicpg") && hasParam)
            codePage = param == 1254 ? 1254 : 1252;
        else if (word == QLatin1String("uc") && hasParam)
            stack.back().unicodeSkip = int(std::clamp<qint64>(param, 0, 16));
        else if (word == QLatin1String("u") && hasParam) {
            const char16_t unit = char16_t(param < 0 ? param + 65536 : param);
            pendingSkip = 0;
            put(unit);
            pendingSkip = stack.back().unicodeSkip;
        }
    }
    // Paragraph marks close paragraphs; the last one adds no empty line.
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

} // namespace kevo::report
