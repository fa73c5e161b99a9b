#pragma once

namespace kranvel {

// Initial window width: 1320 with the notes panel shown, less its width otherwise; wider
// when the timetable grid needs it, never wider than the screen.
int initialWindowWidth(bool notesPanelVisible, int notesPanelWidth, int widthNeededByGrid,
                       int screenWidth);

// Initial window height: 750 without lesson rows; otherwise the note memo, 42 per lesson row,
// the date bar and a margin that depends on whether the timetable page is shown.
int initialWindowHeight(int maxUr, int memoHeight, int dateBarHeight, bool timetablePageVisible);

} // namespace kranvel
