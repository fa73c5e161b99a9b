#pragma once

#include <QIcon>
#include <QPixmap>

namespace kranvel::pictures {

// The red error picture of the information box.
QPixmap error(int size);

// The picture of a locked lesson cell, drawn over the whole cell.
QPixmap lockedCell(QSize size);

// The freeze toggle of a lesson row: frozen (a snowflake on blue) or not (a grey outline).
QPixmap rowFrozen(int size);
QPixmap rowNotFrozen(int size);

// The pictures of the tool buttons.
enum class ToolPicture {
    HoursReport,
    TeacherHours,
    FromTemplate,
    Clear,
    Save,
    WordExport,
    SpreadsheetExport,
    Publish,
    Withdraw,
    OpenFolder,
    Undo,
    Redo,
};
QPixmap tool(ToolPicture picture, int size);

// A blue arrow pointing left, in place of a caption glyph the fonts lack.
QPixmap backArrow(int size);

// The close picture of an in-window panel.
QPixmap close(int size);

// Two overlapping sheets: copy to the clipboard.
QPixmap copy(int size);

// The pictures of the load and settings pages.
QPixmap addTeacher(int size); // a person with a plus
QPixmap addClass(int size);   // a school board with a plus
QPixmap deleteAll(int size);  // a red waste bin
QPixmap eye(int size);        // the password eye

// The program's icon (a timetable grid on blue) in the sizes rendered at build time.
QIcon programIcon();

// The refresh picture of the notes panel: a blue circular arrow.
QPixmap refresh(QSize size);

} // namespace kranvel::pictures
