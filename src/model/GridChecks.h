#pragma once

namespace kranvel {

// The checks that derive cell state (teachers, clash colours, locks, idle markers) from
// the texts of the day grid. The loaders call them in their fixed order after every load.
class GridChecks {
public:
    virtual ~GridChecks() = default;

    virtual void resolveTeachersAndMark() = 0; // teacher resolution and clash colours
    virtual void markRoomClashes() = 0;        // rooms given twice in a lesson
    virtual void setSubjectLockTicks() = 0;    // ticks of the subject lock list from the database
    virtual void applySubjectLocks() = 0;      // the subject lock list applied to all rows
    virtual void checkMissingTeachers() = 0;   // lessons without a teacher
    virtual void refreshIdleMarkers() = 0;     // idle-period markers, when they are shown
};

} // namespace kranvel
