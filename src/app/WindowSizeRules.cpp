/*
 * Computes the main window's starting width and height from layout measurements and the screen
 * width.
 */
#include "app/WindowSizeRules.h"

namespace kranvel {

int initialWindowWidth(bool notesPanelVisible, int notesPanelWidth, int widthNeededByGrid,
                       int screenWidth) {
    int base = notesPanelVisible ? 1320 : 1320 - notesPanelWidth;
    if (widthNeededByGrid > base)
        base = widthNeededByGrid;
    if (screenWidth < base)
        base = screenWidth;
    return base;
}

int initialWindowHeight(int maxUr, int memoHeight, int dateBarHeight, bool timetablePageVisible) {
    if (maxUr == 0)
        return 750;
    // Example: 6 rows, memo 100, date bar 30, timetable page shown gives 100 + 252 + 30 + 10 + 170
    // = 562.
    return memoHeight + 42 * maxUr + dateBarHeight + 10 + (timetablePageVisible ? 170 : 250);
}

} // namespace kranvel
