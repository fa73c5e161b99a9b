#pragma once

#include "model/Session.h"
#include "model/SubjectIndex.h"
#include "support/ScriptedPrompts.h"

#include <QMap>

namespace kranvel::test {

// A small school built by hand: classes, a teaching load, the subject index built from it
// the way the loader builds it, the subject lock list and a day grid.
class SchoolFixture {
public:
    SchoolFixture(int rows, const QStringList &classes) {
        for (int k = 0; k < classes.size(); ++k)
            session.mas_Klass << QStringList{QString::number(k + 1), classes.at(k)};
        session.max_ur = rows;
        session.grid.resize(rows, int(classes.size()));
        for (int j = 1; j <= classes.size(); ++j)
            session.grid.setHeader(j, classes.at(j - 1));
    }

    // Adds a teacher with a colour number and the subjects taught per class column.
    void teacher(const QString &name, int colour, const QMap<int, QStringList> &subjects) {
        QStringList row{QString::number(session.mas_Nagruzka.size() + 1), name,
                        QString::number(colour)};
        for (int j = 1; j <= session.mas_Klass.size(); ++j) {
            QString cell;
            for (const QString &subject : subjects.value(j))
                cell += subject + QLatin1Char('\r');
            row << cell;
        }
        session.mas_Nagruzka << row;
        session.mas_Ped << QStringList{row.at(0), name};
        buildIndex();
    }

    void lesson(int i, int j, const QString &subject, const QString &room = QString()) {
        session.grid.cell(i, j).lesson = subject;
        session.grid.cell(i, j).room = room;
    }

    GridCell &cell(int i, int j) { return session.grid.cell(i, j); }

    // Ticks the lock item of a subject.
    void tick(const QString &subject, bool ticked = true) {
        for (SubjectLockItem &item : session.subjectLocks) {
            if (item.subject == subject)
                item.ticked = ticked;
        }
    }

    bool ticked(const QString &subject) const {
        for (const SubjectLockItem &item : session.subjectLocks) {
            if (item.subject == subject)
                return item.ticked;
        }
        return false;
    }

    Session session;
    ScriptedPrompts prompts;

private:
    void buildIndex() {
        session.RaspUrPredm = buildSubjectIndex(session.mas_Nagruzka);
        session.subjectLocks = subjectLockItems(session.RaspUrPredm);
    }
};

} // namespace kranvel::test
