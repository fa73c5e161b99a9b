#pragma once

#include <QString>

namespace kranvel {

struct Session;

// Lessons typed after "максимум уроков" (CBox12, or CBox22 for the second shift in force)
// lie outside the rows the arrangement searches, so their clashes would stay unseen. The
// raise lifts each chooser to the last row a lesson of its shift uses.
struct ChooserRaise {
    int cbox12 = 0; // the chooser's value, raised where needed
    int cbox22 = 0;
    bool first = false;  // CBox12 is raised
    bool second = false; // CBox22 is raised
    int was12 = 0;
    int was22 = 0;

    bool needed() const { return first || second; }
    // The lines that say which chooser goes up to what, each ending in CR LF.
    QString text() const;
    // Puts the raised values into the session's choosers.
    void apply(Session &session) const;
};

// The raise the grid as it stands needs, from the session's choosers and second shift.
ChooserRaise raiseForLessonsAfter(const Session &session);

} // namespace kranvel
