#pragma once

#include "export/DocTable.h"

namespace kranvel {

// A word-processor document: its tables one under the other, each cell with single borders,
// separated by empty paragraphs, and the page set-up.
struct WordLayout {
    static constexpr double SideMargin = 20; // points, left and right
    static constexpr const char *TableFont = "Times New Roman";

    QList<DocTable> tables;
    int paragraphsBetweenTables = 2;
    bool landscape = false;
};

} // namespace kranvel
