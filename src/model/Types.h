#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace kranvel {

// In-memory copy of a database table: rows of texts, both levels indexed from 0.
using TMasRecord2 = QList<QStringList>;

// Subject index: every distinct subject of the teaching load with its teachers.
struct TUchPredm {
    QStringList predmet; // entry k: a subject name, in the order first met
    QStringList uchitel; // entry k: its teachers, each name followed by ","
    int Count = 0;

    void clear() {
        predmet.clear();
        uchitel.clear();
        Count = 0;
    }
};

// One weekday of the weekly template: row 0 empty, row k = lesson k, column 0 = row id.
struct TSetkaMas {
    TMasRecord2 SetkaMasUr;
    TMasRecord2 SetkaMasKab;
};

// The weekly template, index 1 = Monday ... 7 = Sunday; index 0 is unused.
using TSetka = std::array<TSetkaMas, 8>;

} // namespace kranvel
