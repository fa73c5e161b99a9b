#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

namespace kranvel {

// The lines of a Windows-1251 text file: a line ends at LF and a CR before it is dropped;
// reading past the end gives empty lines. A file that starts with the UTF-8 byte-order mark
// was saved by an editor as UTF-8: the mark is dropped and the lines are read as UTF-8.
class TextLines {
public:
    TextLines() = default;
    explicit TextLines(const QByteArray &bytes);

    // Reads the whole file; false with the reason when it cannot be read.
    static bool read(const QString &path, TextLines *lines, QString *error);

    int count() const { return int(m_lines.size()); }
    // False when the bytes cannot be a text of the file's encoding: a NUL byte, or 0x98,
    // which Windows-1251 leaves undefined (after a UTF-8 byte-order mark: invalid UTF-8).
    bool isText() const { return m_text; }
    // True when the last line ends with a line break (or there is none).
    bool lastLineEnded() const { return m_lastLineEnded; }
    QString line(int index) const;

    // The next line, or an empty text past the end.
    QString next();
    void skip(int count);

private:
    QByteArrayList m_lines;
    int m_position = 0;
    bool m_utf8 = false;
    bool m_text = true;
    bool m_lastLineEnded = true;
};

// The whole content of a file; false with the reason when it cannot be read.
bool readFile(const QString &path, QByteArray *bytes, QString *error);

// The text before the first terminator of line, which loses that text and the terminator;
// an empty field when the line holds no terminator.
QString takeField(QString &line, QChar terminator);

// Takes count fields of line, each ended by terminator, into columns 1..count of row; fields
// missing from the line are empty.
void takeFields(QString line, QChar terminator, int count, QStringList &row);

// The fields as one line, each followed by terminator.
QString fieldsLine(const QStringList &fields, QChar terminator);

// The lines in Windows-1251, each ending with CR LF: the content writeLines writes.
QByteArray windowsLines(const QStringList &lines);

// Writes the lines in Windows-1251, each ending with CR LF, through a save file: the old
// file stays as it was unless the whole new content was written.
bool writeLines(const QString &path, const QStringList &lines, QString *error);

// Writes the bytes through a save file, as writeLines does.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error);

} // namespace kranvel
