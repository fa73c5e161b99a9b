#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kranvel {

// One lesson text of the hours report and how often each class had it.
struct HoursRow {
    QString lesson;
    QList<int> counts; // entry j - 1 for class column j; 0 means none
};

// A stored day the report could not read; it is left out of the counts.
struct SkippedDay {
    QDate date;
    QString reason;
};

// The hours report: one column per class (headed by the class name as the grid shows it), one
// row per distinct lesson text, and the days that could not be read.
class HoursTable {
public:
    HoursTable() = default;
    explicit HoursTable(QStringList classes);

    // The header of column 0.
    static QString lessonHeader() { return QStringLiteral("Предмет"); }

    const QStringList &classes() const { return m_classes; }
    int classCount() const { return int(m_classes.size()); }
    const QList<HoursRow> &rows() const { return m_rows; }
    const QList<SkippedDay> &skipped() const { return m_skipped; }

    // Counts lesson text t once into class column j (1-based): the row of t gains 1, or a row
    // for t is appended. Empty texts and columns outside the table are not counted.
    void count(const QString &t, int j);
    void addSkipped(const QDate &date, const QString &reason);
    // Orders the rows by lesson text, comparing plain code units (a prefix comes first).
    void sortRows();

    // The texts the report grid shows: the header row, and per row the lesson text followed
    // by the counts in decimal (empty for none).
    QStringList headerTexts() const;
    QStringList rowTexts(int row) const;
    // The header row followed by every row's texts.
    QList<QStringList> texts() const;

private:
    QStringList m_classes;
    QList<HoursRow> m_rows;
    QHash<QString, int> m_rowOf;
    QList<SkippedDay> m_skipped;
};

} // namespace kranvel
