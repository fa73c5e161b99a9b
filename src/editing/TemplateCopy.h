#pragma once

namespace kranvel {

struct Session;

// In template mode, copies the lesson text (room text) of cell (i, j) into SetkaMasUr
// (SetkaMasKab) of the weekday shown; outside template mode does nothing.
void copyLessonToTemplate(Session &session, int i, int j);
void copyRoomToTemplate(Session &session, int i, int j);

} // namespace kranvel
