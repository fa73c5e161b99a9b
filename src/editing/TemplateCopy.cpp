#include "editing/TemplateCopy.h"

#include "model/Session.h"

namespace kranvel {

namespace {

// Stores text at [i][j] of a template table, growing the table when it is smaller.
void store(TMasRecord2 &table, int i, int j, const QString &text) {
    if (table.size() <= i)
        table.resize(i + 1);
    QStringList &row = table[i];
    while (row.size() <= j)
        row.append(QString());
    row[j] = text;
}

bool templateDayShown(const Session &session) {
    return session.mode == Mode::Template && session.vibr_den_set >= 1 && session.vibr_den_set <= 7;
}

} // namespace

void copyLessonToTemplate(Session &session, int i, int j) {
    if (templateDayShown(session))
        store(session.Setka[session.vibr_den_set].SetkaMasUr, i, j, session.grid.cell(i, j).lesson);
}

void copyRoomToTemplate(Session &session, int i, int j) {
    if (templateDayShown(session))
        store(session.Setka[session.vibr_den_set].SetkaMasKab, i, j, session.grid.cell(i, j).room);
}

} // namespace kranvel
