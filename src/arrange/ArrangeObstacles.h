#pragma once

#include <QString>
#include <QStringList>

namespace kranvel {

class OptimiseModel;
struct Session;

// What makes a day impossible to arrange, in one plain sentence that names the class, the
// teacher or the lesson: a class with more lessons than its allowed rows or no room for
// them in one run, a locked lesson that no run of its class can include, two locked
// lessons of one teacher in one row, a teacher with more lessons than the rows allowed.
class ArrangeObstacles {
public:
    // The first obstacle of the day; empty when none is found. classNames in column order.
    static QString find(const OptimiseModel &model, const QStringList &classNames);
    // The same for the grid of the session with its choosers.
    static QString find(const Session &session);
    // The same with "максимум уроков" of the first and the second shift as given.
    static QString find(const Session &session, int cbox12, int cbox22);

    // The end of an optimising run that found no acceptable day: who still clashes where.
    static QString clashesLeft(const QStringList &teachers, const QStringList &classes);
};

} // namespace kranvel
