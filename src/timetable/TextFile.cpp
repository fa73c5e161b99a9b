/*
 * Reads and writes the program's text files. TextLines splits the whole content into lines once,
 * choosing UTF-8 or Windows-1251 from a leading byte-order mark, and keeps a read position for
 * next and skip. The field helpers take apart and build lines of terminator-ended fields. The
 * writers encode lines as Windows-1251 with CR LF and write them through QSaveFile, so a failed
 * write leaves the old file in place.
 */
#include "timetable/TextFile.h"

#include "model/AllowedText.h"

#include <QFile>
#include <QSaveFile>

namespace kranvel {

TextLines::TextLines(const QByteArray &content) {
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    m_utf8 = content.startsWith(utf8Mark);
    const QByteArray bytes = m_utf8 ? content.mid(utf8Mark.size()) : content;
    // The text check runs on the bytes after the mark. An empty content has no lines and keeps
    // lastLineEnded true.
    m_text = !bytes.contains('\0') && (m_utf8 ? bytes.isValidUtf8() : !bytes.contains('\x98'));
    if (bytes.isEmpty())
        return;
    m_lastLineEnded = bytes.endsWith('\n');
    // For example "a\r\nb\n" splits into "a\r", "b" and "", the trailing empty piece is removed
    // and the CR chopped, giving "a" and "b". The content "a\nb" gives the same lines with
    // lastLineEnded false.
    m_lines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        m_lines.removeLast(); // the line break ends the last line, it does not start one
    for (QByteArray &line : m_lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
}

bool readFile(const QString &path, QByteArray *bytes, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool TextLines::read(const QString &path, TextLines *lines, QString *error) {
    QByteArray bytes;
    if (!readFile(path, &bytes, error))
        return false;
    *lines = TextLines(bytes);
    return true;
}

QString TextLines::line(int index) const {
    if (index < 0 || index >= count())
        return QString();
    // Each line is decoded only when it is asked for.
    return m_utf8 ? QString::fromUtf8(m_lines.at(index)) : fromWindows1251(m_lines.at(index));
}

QString TextLines::next() {
    const QString text = line(m_position);
    // The position never moves past count, so every later call also gives an empty text.
    if (m_position < count())
        ++m_position;
    return text;
}

// A count beyond the end (a file may claim any number of rows) stops at the end.
void TextLines::skip(int count) {
    if (count > 0)
        m_position += int(qMin(qsizetype(count), qsizetype(this->count() - m_position)));
}

QString takeField(QString &line, QChar terminator) {
    // For example line "a#b#" gives "a" and leaves "b#". Text after the last terminator is never
    // returned as a field.
    const qsizetype end = line.indexOf(terminator);
    if (end < 0)
        return QString();
    QString field = line.left(end);
    line.remove(0, end + 1);
    return field;
}

void takeFields(QString line, QChar terminator, int count, QStringList &row) {
    // Row must hold at least count + 1 entries, because column 0 is not filled.
    for (int c = 1; c <= count; ++c)
        row[c] = takeField(line, terminator);
}

QString fieldsLine(const QStringList &fields, QChar terminator) {
    // Every field is followed by the terminator, the last one too. For example "x" and "y" give
    // "x#y#", which takeField splits back.
    QString line;
    for (const QString &field : fields)
        line += field + terminator;
    return line;
}

QByteArray windowsLines(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1251(line) + "\r\n";
    return bytes;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error) {
    return writeWhole(path, windowsLines(lines), error);
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A short write (disk full, size limit) is not always reported as an error: compare the
    // size that reached the disk before the new file replaces the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        *error = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : QStringLiteral("записано не все содержимое файла");
        // Cancelling discards the temporary file, so the later commit that would replace the
        // target never happens.
        file.cancelWriting();
        return false;
    }
    // The commit is the step that puts the new content in place of the old file.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kranvel
