/*
 * Turns the class and teacher facts of an OptimiseModel into the first user-facing reason a day
 * cannot be arranged. find checks each class in column order, then two locked lessons of one
 * teacher in one row, then teacher overload, and stops at the first non-empty message. The Session
 * overloads build a DaySnapshot and limits from the choosers and collect the column headers as
 * class names.
 */
#include "arrange/ArrangeObstacles.h"

#include "arrange/ArrangeLimits.h"
#include "arrange/DaySnapshot.h"
#include "arrange/OptimiseModel.h"
#include "model/Session.h"

#include <bit>

namespace kranvel {

namespace {

// "1 урок", "3 урока", "11 уроков".
QString lessons(int n) {
    // Russian plural forms: 11–14 take "уроков" whatever their last digit; otherwise the last
    // digit decides, so 1 and 21 give "урок", 3 gives "урока", and 12 and 25 give "уроков".
    const int tens = n % 100;
    const int ones = n % 10;
    const char *word = tens >= 11 && tens <= 14 ? "уроков"
                       : ones == 1              ? "урок"
                       : ones >= 2 && ones <= 4 ? "урока"
                                                : "уроков";
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

// "на 3-м уроке".
QString atRow(int row) {
    return QStringLiteral("на %1-м уроке").arg(row);
}

QString classObstacle(const OptimiseModel &model, int k, const QString &name) {
    const OptimiseModel::Klass &c = model.klass(k);
    const int n = int(c.lessons.size());
    // A class with no lessons, or with starts non-zero, yields no obstacle.
    if (n == 0 || c.starts != 0)
        return QString();
    // range is a row bit mask, so its set-bit count is the number of allowed rows.
    const int allowed = std::popcount(c.range);
    if (n > allowed) {
        return QStringLiteral("В классе %1 %2, а разрешенных уроков всего %3")
            .arg(name, lessons(n))
            .arg(allowed);
    }
    for (const int l : c.lessons) {
        const OptimiseModel::Lesson &lesson = model.lesson(l);
        if (!lesson.locked)
            continue;
        bool included = false;
        // A locked lesson fits when some open start s begins a run of n rows that covers its row.
        // For example, with n = 3 and the lesson at row 4, s may be 2, 3 or 4.
        for (int s = 1; s <= model.rows() && !included; ++s)
            included =
                (c.openStarts & rowBit(s)) && s <= lesson.startRow && lesson.startRow < s + n;
        if (!included) {
            return QStringLiteral(
                       "Заблокированный урок «%1» в классе %2 %3 не может войти в сплошной "
                       "ряд уроков класса")
                .arg(model.start().cell(lesson.startRow, k + 1).lesson, name,
                     atRow(lesson.startRow));
        }
    }
    // This is reached only when each locked lesson fits some open run on its own; if locked
    // lessons exist and open starts remain, the message blames their combination.
    if (c.lockedLessons != 0 && c.openStarts != 0) {
        return QStringLiteral(
                   "Заблокированные уроки класса %1 не могут войти в один сплошной ряд уроков")
            .arg(name);
    }
    // No narrower cause was found, so the general message is used.
    return QStringLiteral("Уроки класса %1 нельзя поставить подряд в разрешенные уроки").arg(name);
}

QString lockedClash(const OptimiseModel &model, const QStringList &classNames) {
    for (int r = 1; r <= model.rows(); ++r) {
        for (int t = 0; t < model.teacherCount(); ++t) {
            // first holds the class of the teacher's first locked lesson in row r; a second lesson
            // in that row is reported against it.
            int first = -1;
            for (const int l : model.lessonsOf(t)) {
                const OptimiseModel::Lesson &lesson = model.lesson(l);
                if (!lesson.locked || lesson.startRow != r)
                    continue;
                if (first < 0) {
                    first = lesson.klass;
                    continue;
                }
                return QStringLiteral(
                           "У учителя %1 два заблокированных урока %2: в классах %3 и %4")
                    .arg(model.teacherName(t), atRow(r), classNames.value(first),
                         classNames.value(lesson.klass));
            }
        }
    }
    return QString();
}

QString teacherOverload(const OptimiseModel &model) {
    for (int t = 0; t < model.teacherCount(); ++t) {
        quint32 rows = 0;
        for (const int l : model.lessonsOf(t))
            rows |= model.klass(model.lesson(l).klass).range;
        const int n = int(model.lessonsOf(t).size());
        if (n > std::popcount(rows)) {
            return QStringLiteral("У учителя %1 %2, а разрешенных уроков в дне всего %3")
                .arg(model.teacherName(t), lessons(n))
                .arg(std::popcount(rows));
        }
    }
    return QString();
}

} // namespace

QString ArrangeObstacles::find(const OptimiseModel &model, const QStringList &classNames) {
    for (int k = 0; k < model.classCount(); ++k) {
        const QString obstacle = classObstacle(model, k, classNames.value(k));
        if (!obstacle.isEmpty())
            return obstacle;
    }
    const QString clash = lockedClash(model, classNames);
    // A locked clash is reported in preference to an overload.
    return clash.isEmpty() ? teacherOverload(model) : clash;
}

QString ArrangeObstacles::find(const Session &session) {
    // Uses the session's own maximum-lesson choosers for both shifts.
    return find(session, session.cbox12, session.cbox22);
}

QString ArrangeObstacles::find(const Session &session, int cbox12, int cbox22) {
    ArrangeLimits::Choices choices;
    choices.secondShift = session.settings.secondShift;
    choices.vt_sm_x = session.vt_sm_x;
    choices.vt_sm_y = session.vt_sm_y;
    choices.cbox11 = session.cbox11;
    choices.cbox12 = cbox12;
    choices.cbox21 = session.cbox21;
    choices.cbox22 = cbox22;
    const DaySnapshot day = DaySnapshot::capture(session.grid);
    const OptimiseModel model(day, ArrangeLimits(day.rows(), day.columns(), choices));
    QStringList classNames;
    for (int j = 1; j <= model.classCount(); ++j)
        classNames << session.grid.header(j);
    return find(model, classNames);
}

QString ArrangeObstacles::clashesLeft(const QStringList &teachers, const QStringList &classes) {
    const QString who =
        teachers.size() == 1 ? QStringLiteral("учителя") : QStringLiteral("учителей");
    const QString where =
        classes.size() == 1 ? QStringLiteral("классе") : QStringLiteral("классах");
    // The words switch between singular and plural by list size, the names are joined with commas,
    // and the message holds a CRLF break.
    return QStringLiteral("Не удалось развести уроки %1 %2 в %3 %4.\r\n"
                          "Сделайте несколько перестановок вручную и повторите автоподбор еще раз")
        .arg(who, teachers.join(QStringLiteral(", ")), where, classes.join(QStringLiteral(", ")));
}

} // namespace kranvel
