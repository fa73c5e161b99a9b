/*
 * Converts text to and from the Windows-1251 code page and decides whether a text holds only
 * allowed characters. Encoding uses fixed offsets for ASCII and the basic Cyrillic letters, and a
 * table built once from Qt's codec for everything else. ZapretSimv encodes first and then checks
 * every byte against allowedByte.
 */
#include "model/AllowedText.h"

#include <QHash>
#include <QTextCodec>

namespace kranvel {

// The lines of the message are separated by "\r".
const QString soob_zapret_simv =
    QStringLiteral("Можно использовать лишь:\rбуквы русского и латинского алфавита\rцифры\rзнаки "
                   "пробел / \\ - . ( )");

namespace {

QTextCodec *codec1251() {
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1251");
    Q_ASSERT(codec);
    return codec;
}

// Code point -> byte of the code page, built once from the codec's own decoding.
const QHash<char32_t, char> &encodingTable() {
    // Built once on first use; bytes that decode to more than one character or to the replacement
    // character have no entry.
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const QString decoded = codec1251()->toUnicode(QByteArray(1, char(b)));
            if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                t.insert(decoded.at(0).unicode(), char(b));
        }
        return t;
    }();
    return table;
}

bool allowedByte(uchar b) {
    return b == 0x0D || b == 0x20 || b == 0x28 || b == 0x29 || (b >= 0x2D && b <= 0x39) ||
           (b >= 0x41 && b <= 0x5A) || b == 0x5C || (b >= 0x61 && b <= 0x7A) || b >= 0xC0;
}

} // namespace

QByteArray toWindows1251(const QString &s) {
    const QHash<char32_t, char> &table = encodingTable();
    QByteArray bytes;
    bytes.reserve(s.size());
    // toUcs4 joins surrogate pairs, so a character outside the BMP becomes a single "?".
    for (const char32_t codePoint : s.toUcs4()) {
        // ASCII and the basic Cyrillic letters sit at fixed places of the code page.
        if (codePoint < 0x80)
            bytes.append(char(codePoint));
        else if (codePoint >= 0x410 && codePoint <= 0x44F)
            bytes.append(char(0xC0 + (codePoint - 0x410)));
        else
            bytes.append(table.value(codePoint, '?'));
    }
    return bytes;
}

QString fromWindows1251(const QByteArray &bytes) {
    return codec1251()->toUnicode(bytes);
}

bool ZapretSimv(const QString &s) {
    const QByteArray bytes = toWindows1251(s);
    // Any byte outside allowedByte's ranges makes the text forbidden and stops the scan; an empty
    // text is never forbidden.
    for (const char c : bytes) {
        if (!allowedByte(uchar(c)))
            return true;
    }
    return false;
}

} // namespace kranvel
