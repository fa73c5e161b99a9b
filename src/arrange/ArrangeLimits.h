#pragma once

namespace kranvel {

struct Session;

// The rows one class may use during the arrangement.
struct ClassRange {
    int ur_nach = 1; // first row
    int ur_kon = 0;  // last row
    int perv_ur = 0; // empty leading lessons allowed
    int dop_ur = 0;  // rows before the class's shift
};

// The arrangement choosers and the second shift, turned into the row ranges of the classes.
// The ranges never reach past the rows of the day: a lesson moved there would vanish from
// the grid.
class ArrangeLimits {
public:
    struct Choices {
        bool secondShift = false; // "Вторая смена"
        int vt_sm_x = 0;
        int vt_sm_y = 0;
        int cbox11 = 0;
        int cbox12 = 0;
        int cbox21 = 0;
        int cbox22 = 0;
    };

    ArrangeLimits(int rows, int columns, const Choices &choices);

    // The limits of the grid as it stands, with the session's choosers.
    static ArrangeLimits fromSession(const Session &session);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // The range of class column 1 .. columns().
    const ClassRange &range(int column) const {
        return m_inForce && column > m_firstShiftColumns ? m_second : m_first;
    }

    // BotRigh: the last row the clash scan and the teacher check look at; the last row of
    // the second shift when it is in force, else of the first.
    int botRigh() const { return (m_inForce ? m_second : m_first).ur_kon; }

private:
    int m_rows;
    int m_columns;
    bool m_inForce;
    int m_firstShiftColumns;
    ClassRange m_first;
    ClassRange m_second;
};

} // namespace kranvel
