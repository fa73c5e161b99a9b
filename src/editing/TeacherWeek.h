#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QRandomGenerator;

namespace kranvel {

class EditHistory;
struct Session;
class UserPrompts;

// The week grid StringGrid3 of one teacher, read from the weekly template: column d (1..7) is
// weekday d, row q - 1 is lesson q.
struct TeacherWeekGrid {
    static constexpr int LineHeight = 21;
    static constexpr int NumberColumnWidth = 30;
    static constexpr int DayColumnWidth = 85;
    static constexpr int GridWidth = 660;

    QString title; // Label32
    int rows = 0;  // max_ur
    // cells[d][q - 1]: the teacher's lessons at weekday d, lesson q, one line each
    // ("Физика ( 5А )"), separated by "\r"; "✕" where the lesson cannot be moved to.
    std::array<QStringList, 8> cells;
    int rowHeight = LineHeight; // 21 x the most lines of a cell

    QString text(int day, int lesson) const;
};

// The teacher's week of a template lesson, opened from the lesson menu in template mode: mode
// 0 ("Расписание учителя") shows the week; mode 1 ("Перенести") crosses out the slots that
// cannot take the lesson and moves it to the slot chosen.
class TeacherWeek {
public:
    static QString viewTitle() { return QStringLiteral("Расписание уроков на неделю"); }
    static QString choiceTitle() {
        return QStringLiteral("По данному предмету указано два учителя");
    }
    static QString choiceQuestion() {
        return QStringLiteral("Для какого учителя вывести расписание?");
    }
    static QString crossedOut() { return QStringLiteral("✕"); }
    static QString refusal() { return QStringLiteral("Нельзя"); }
    static const QStringList &invitations();

    // A move becomes one step of history, when given.
    explicit TeacherWeek(Session &session, EditHistory *history = nullptr);

    // What opening the week on a lesson leads to.
    struct Opening {
        QString message;    // no teacher: this information, nothing else
        QStringList choice; // two teachers: the choice panel offers both, the first ticked
        QString teacher;    // one teacher: the week opens for him
    };

    // RaspisanieUcitelya: the lesson of cell (y, x); reg 0 shows the week, 1 moves the lesson.
    Opening RaspisanieUcitelya(int y, int x, int reg);

    // RaspUchSetki: fills the week of teacher uch in the mode of the opening.
    const TeacherWeekGrid &RaspUchSetki(const QString &uch);

    // The view was shown: the chosen slot is Monday, lesson 1.
    void shown();

    // StringGrid3CellClick on row i (0-based), column j: in mode 1 the slot becomes the chosen
    // one and the callout text is returned: an invitation, or "Нельзя" when the slot is taken.
    std::optional<QString> StringGrid3CellClick(int i, int j, QRandomGenerator &random);

    // Rectangle44Click ("Выполнить"): moves the lesson to the chosen slot of the template and
    // empties its cell; a refused move is explained. True when the lesson moved.
    bool Rectangle44Click(bool rowSelected, UserPrompts &prompts);

    int reg() const { return m_reg; }
    const TeacherWeekGrid &grid() const { return m_week; }
    int vibr_ur_y_star() const { return m_yStar; }
    int vibr_ur_x() const { return m_x; }
    int vibr_den_nov() const { return m_dayNew; }
    int vibr_ur_y_nov() const { return m_rowNew; }

private:
    // The template lessons of weekday d: the grid for the weekday shown, else Setka.
    QString templateLesson(int d, int q, int j) const;

    Session &m_session;
    EditHistory *m_history;
    TeacherWeekGrid m_week;
    int m_reg = 0;
    int m_yStar = 0;  // vibr_ur_y_star
    int m_x = 0;      // vibr_ur_x
    int m_dayNew = 1; // vibr_den_nov
    int m_rowNew = 1; // vibr_ur_y_nov
};

} // namespace kranvel
