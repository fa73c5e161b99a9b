/*
 * Reads back .xlsx and .docx packages through libzip and QXmlStreamReader, so tests can check what
 * was written. Both readers first check that the required package parts exist. They then pull each
 * XML entry with zipEntry, which opens the archive again on every call. A worksheet cell takes its
 * text from the shared-strings list and its formatting from the cellXfs list of styles.xml, picked
 * by the cell's "s" index. A Word table is read by readTable, which hands each cell to readCell
 * and places it on the grid by summing the spans of the cells before it.
 */
#include "support/OfficeFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

namespace kranvel::test {

namespace {

// The libzip error code is dropped. A failed open gives nullptr, and callers treat that as an
// archive with no entries.
zip_t *openArchive(const QString &archive) {
    int code = 0;
    return zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
}

// Matching is on the local name, so an attribute such as w:val matches "val". A missing attribute
// gives an empty string, which the callers' toInt turns into 0.
QString attribute(const QXmlStreamReader &xml, const char *name) {
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == QLatin1String(name))
            return a.value().toString();
    }
    return {};
}

// Like endOf, this compares only local names, so the namespace prefix of Office XML elements does
// not matter.
bool startOf(const QXmlStreamReader &xml, const char *name) {
    return xml.isStartElement() && xml.name() == QLatin1String(name);
}

bool endOf(const QXmlStreamReader &xml, const char *name) {
    return xml.isEndElement() && xml.name() == QLatin1String(name);
}

// "_x000D_" and the like back to their characters.
QString decodeEscapes(QString text) {
    // Example: "a_x000D_b" matches at 1, the seven characters become U+000D, giving "a\rb", and
    // the search resumes at 2. Resuming one past the inserted character keeps "_x005F_x000D_" as
    // "_x000D_" instead of decoding it twice.
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QRegularExpressionMatch match;
    qsizetype from = 0;
    while ((match = escape.match(text, from)).hasMatch()) {
        // Four hex digits always fit one UTF-16 unit.
        const QChar ch(static_cast<char16_t>(match.captured(1).toUInt(nullptr, 16)));
        text.replace(match.capturedStart(), match.capturedLength(), ch);
        from = match.capturedStart() + 1;
    }
    return text;
}

// "AB12" -> (12, 28).
QPair<int, int> cellAddress(const QString &ref) {
    // Letters count as base 26 with A=1: "AB" is 1*26+2 = 28. The digits after them are the row.
    // The pair is (row, column), the same order as the keys of ReadSheet::cells. A ref with no
    // letters gives column 0.
    int column = 0;
    qsizetype k = 0;
    while (k < ref.size() && ref.at(k).isLetter()) {
        column = column * 26 + (ref.at(k).toUpper().unicode() - u'A' + 1);
        ++k;
    }
    return {ref.mid(k).toInt(), column};
}

QStringList sharedStrings(const QByteArray &data) {
    QStringList strings;
    QXmlStreamReader xml(data);
    QString current;
    bool inString = false;
    // Every t inside one si is joined, so rich-text runs become a single string. List position
    // equals the shared-string index that cells with t="s" refer to. Empty data, such as a missing
    // sharedStrings.xml, gives an empty list.
    while (!xml.atEnd()) {
        xml.readNext();
        if (startOf(xml, "si")) {
            inString = true;
            current.clear();
        } else if (endOf(xml, "si")) {
            strings.append(decodeEscapes(current));
            inString = false;
        } else if (inString && startOf(xml, "t")) {
            current += xml.readElementText();
        }
    }
    return strings;
}

// The formats of styles.xml as the cells refer to them.
struct Format {
    bool bold = false;
    QString horizontal;
    int rotation = 0;
    bool wrap = false;
    bool thinBorder = false;
};

// fonts and borders build lists whose positions match fontId and borderId. Each xf under cellXfs
// then looks those up, so the formats list lines up with a cell's "s" index. cellStyleXfs is
// tracked as a section of its own so that its xf elements are not taken as cell formats.
QList<Format> cellFormats(const QByteArray &data) {
    QList<bool> boldFonts;
    QList<bool> thinBorders;
    QList<Format> formats;
    QXmlStreamReader xml(data);
    QString section;
    int thinSides = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // The section is set on its own start tag and cleared on the matching end tag, so nested
        // elements are judged by the list they sit in.
        if (xml.isStartElement() &&
            (xml.name() == QLatin1String("fonts") || xml.name() == QLatin1String("borders") ||
             xml.name() == QLatin1String("cellXfs") || xml.name() == QLatin1String("cellStyleXfs")))
            section = xml.name().toString();
        if (section == QLatin1String("fonts")) {
            if (startOf(xml, "font"))
                boldFonts.append(false);
            else if (startOf(xml, "b") && !boldFonts.isEmpty())
                boldFonts.last() = attribute(xml, "val") != QLatin1String("0");
        } else if (section == QLatin1String("borders")) {
            // A border counts as thin only when left, right, top and bottom all have style "thin".
            // Diagonal and other sides are not counted.
            if (startOf(xml, "border"))
                thinSides = 0;
            else if (xml.isStartElement() &&
                     (xml.name() == QLatin1String("left") || xml.name() == QLatin1String("right") ||
                      xml.name() == QLatin1String("top") ||
                      xml.name() == QLatin1String("bottom")) &&
                     attribute(xml, "style") == QLatin1String("thin"))
                ++thinSides;
            else if (endOf(xml, "border"))
                thinBorders.append(thinSides == 4);
        } else if (section == QLatin1String("cellXfs")) {
            if (startOf(xml, "xf")) {
                Format format;
                // value() gives false for a missing or out-of-range id.
                format.bold = boldFonts.value(attribute(xml, "fontId").toInt());
                format.thinBorder = thinBorders.value(attribute(xml, "borderId").toInt());
                formats.append(format);
            } else if (startOf(xml, "alignment") && !formats.isEmpty()) {
                formats.last().horizontal = attribute(xml, "horizontal");
                formats.last().rotation = attribute(xml, "textRotation").toInt();
                formats.last().wrap = attribute(xml, "wrapText") == QLatin1String("1");
            }
        }
        if (xml.isEndElement() && xml.name() == section)
            section.clear();
    }
    return formats;
}

// Example: "A1:C2" gives rows 1..2 and columns 1..3. A single ref such as "B3" becomes a one-cell
// range with both corners equal.
ReadRange rangeOf(const QString &ref) {
    const QStringList corners = ref.split(QLatin1Char(':'));
    const QPair<int, int> first = cellAddress(corners.value(0));
    const QPair<int, int> last = cellAddress(corners.value(1, corners.value(0)));
    return {first.first, first.second, last.first, last.second};
}

} // namespace

// Names are decoded as UTF-8. An unreadable archive gives an empty list, so every required-part
// check in the readers then fails.
QStringList zipEntries(const QString &archive) {
    QStringList names;
    zip_t *za = openArchive(archive);
    if (!za)
        return names;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t k = 0; k < count; ++k)
        names.append(QString::fromUtf8(zip_get_name(za, static_cast<zip_uint64_t>(k), 0)));
    zip_close(za);
    return names;
}

// The buffer is sized from zip_stat and then cut to the bytes zip_fread actually returned; a
// negative read leaves it empty. A missing entry or archive also gives empty data.
QByteArray zipEntry(const QString &archive, const QString &name) {
    QByteArray data;
    zip_t *za = openArchive(archive);
    if (!za)
        return data;
    const QByteArray entry = name.toUtf8();
    zip_stat_t stat;
    if (zip_stat(za, entry.constData(), 0, &stat) == 0) {
        if (zip_file_t *file = zip_fopen(za, entry.constData(), 0)) {
            data.resize(static_cast<qsizetype>(stat.size));
            const zip_int64_t read = zip_fread(file, data.data(), stat.size);
            data.resize(read < 0 ? 0 : static_cast<qsizetype>(read));
            zip_fclose(file);
        }
    }
    zip_close(za);
    return data;
}

// Returns false at the first cell that is absent or not thin on all four sides. A range whose
// first corner lies past its last has no cells and yields true.
bool ReadSheet::bordered(const ReadRange &range) const {
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            const SheetCell found = cell(r, c);
            if (!found.present || !found.thinBorder)
                return false;
        }
    }
    return true;
}

// 0 for a sheet with no cells. Entries exist only for cells the file had, since cell() reads
// without inserting.
int ReadSheet::lastRow() const {
    int last = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        last = qMax(last, it.key().first);
    return last;
}

int ReadSheet::lastColumn() const {
    int last = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        last = qMax(last, it.key().second);
    return last;
}

// The six parts listed are required; the first one missing sets error and leaves ok false.
// sharedStrings.xml is optional and yields no strings when absent.
ReadSheet readXlsx(const QString &path) {
    ReadSheet sheet;
    const QStringList entries = zipEntries(path);
    for (const char *part :
         {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
          "xl/styles.xml", "xl/worksheets/sheet1.xml"}) {
        if (!entries.contains(QLatin1String(part))) {
            sheet.error = QStringLiteral("missing part ") + QLatin1String(part);
            return sheet;
        }
    }
    QXmlStreamReader workbook(zipEntry(path, QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd()) {
        workbook.readNext();
        // Only the first sheet element's name is kept.
        if (startOf(workbook, "sheet") && sheet.name.isEmpty())
            sheet.name = attribute(workbook, "name");
        else if (startOf(workbook, "definedName") &&
                 attribute(workbook, "name") == QLatin1String("_xlnm.Print_Area"))
            sheet.printArea = workbook.readElementText();
    }
    const QStringList strings =
        sharedStrings(zipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    const QList<Format> formats = cellFormats(zipEntry(path, QStringLiteral("xl/styles.xml")));

    QXmlStreamReader xml(zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    SheetCell *current = nullptr;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (startOf(xml, "row")) {
            if (attribute(xml, "customHeight") == QLatin1String("1"))
                sheet.rowHeights.insert(attribute(xml, "r").toInt(),
                                        attribute(xml, "ht").toDouble());
        } else if (startOf(xml, "c")) {
            // operator[] creates the entry at the (row, column) parsed from "r".
            current = &sheet.cells[cellAddress(attribute(xml, "r"))];
            current->present = true;
            type = attribute(xml, "t");
            // A missing "s" reads as index 0. An index past the list gives a default Format.
            const Format format = formats.value(attribute(xml, "s").toInt());
            current->bold = format.bold;
            current->horizontal = format.horizontal;
            current->rotation = format.rotation;
            current->wrap = format.wrap;
            current->thinBorder = format.thinBorder;
        } else if (startOf(xml, "v") && current) {
            const QString value = xml.readElementText();
            // For t="s" the value is a shared-string index. Any other type keeps the raw text, and
            // number is set only when there is no type or it is "n".
            if (type == QLatin1String("s")) {
                current->text = strings.value(value.toInt());
            } else {
                current->number = type.isEmpty() || type == QLatin1String("n");
                current->text = value;
            }
        } else if (startOf(xml, "is") && current) {
            QString text;
            while (!xml.atEnd() && !endOf(xml, "is")) {
                xml.readNext();
                if (startOf(xml, "t"))
                    text += xml.readElementText();
            }
            current->text = decodeEscapes(text);
        } else if (endOf(xml, "c")) {
            current = nullptr;
        } else if (startOf(xml, "mergeCell")) {
            sheet.merges.append(rangeOf(attribute(xml, "ref")));
        } else if (startOf(xml, "pageSetUpPr")) {
            sheet.fitToPage = attribute(xml, "fitToPage") == QLatin1String("1");
        } else if (startOf(xml, "pageSetup")) {
            sheet.orientation = attribute(xml, "orientation");
            const QString width = attribute(xml, "fitToWidth");
            const QString height = attribute(xml, "fitToHeight");
            // An absent fit value becomes 1 when pageSetUpPr earlier in the stream set fitToPage,
            // and -1 otherwise. For example, fitToPage="1" with no fitToHeight gives fitToHeight
            // 1.
            sheet.fitToWidth = width.isEmpty() ? (sheet.fitToPage ? 1 : -1) : width.toInt();
            sheet.fitToHeight = height.isEmpty() ? (sheet.fitToPage ? 1 : -1) : height.toInt();
        }
    }
    // A parse error in the worksheet XML leaves ok false and carries the reader's message.
    if (xml.hasError()) {
        sheet.error = xml.errorString();
        return sheet;
    }
    sheet.ok = true;
    return sheet;
}

// Rows count from 1. Only the cell whose first grid column equals column is returned, so a column
// covered by a span further along gives nullptr.
const DocxCell *DocxTable::at(int row, int column) const {
    if (row < 1 || row > rows.size())
        return nullptr;
    for (const DocxCell &cell : rows.at(row - 1)) {
        if (cell.gridColumn == column)
            return &cell;
    }
    return nullptr;
}

// Empty when no cell starts at that position.
QString DocxTable::text(int row, int column) const {
    const DocxCell *cell = at(row, column);
    return cell ? cell->text : QString();
}

namespace {

// Reads up to and including the closing tc, so the caller resumes after the cell. The second and
// later paragraphs, and each br, add "\r\n": two paragraphs "A" and "B" give "A\r\nB". For b, sz,
// pStyle and the rest, the last element seen anywhere in the cell wins.
DocxCell readCell(QXmlStreamReader &xml, int gridColumn) {
    DocxCell cell;
    cell.gridColumn = gridColumn;
    int paragraphs = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (endOf(xml, "tc"))
            break;
        if (startOf(xml, "gridSpan")) {
            cell.span = attribute(xml, "val").toInt();
        } else if (startOf(xml, "vMerge")) {
            const QString val = attribute(xml, "val");
            // vMerge with no val means continue.
            cell.vMerge = val.isEmpty() ? QStringLiteral("continue") : val;
        } else if (startOf(xml, "textDirection")) {
            cell.textDirection = attribute(xml, "val");
        } else if (startOf(xml, "pStyle")) {
            cell.paragraphStyle = attribute(xml, "val");
        } else if (startOf(xml, "p")) {
            if (paragraphs++ > 0)
                cell.text += QStringLiteral("\r\n");
        } else if (startOf(xml, "b")) {
            cell.bold = attribute(xml, "val") != QLatin1String("0");
        } else if (startOf(xml, "sz")) {
            cell.halfPoints = attribute(xml, "val").toInt();
        } else if (startOf(xml, "br")) {
            cell.text += QStringLiteral("\r\n");
        } else if (startOf(xml, "t")) {
            cell.text += xml.readElementText();
        }
    }
    return cell;
}

// Expects the opening tbl to be consumed already. depth lets a nested table's closing tag pass, so
// only this table's own end stops the loop.
DocxTable readTable(QXmlStreamReader &xml) {
    DocxTable table;
    int depth = 0;
    bool inBorders = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (startOf(xml, "tbl"))
            ++depth; // a nested table is not expected; its cells would join this one's
        if (endOf(xml, "tbl") && depth-- == 0)
            break;
        if (startOf(xml, "gridCol")) {
            table.gridWidths.append(attribute(xml, "w").toInt());
        } else if (startOf(xml, "tblBorders")) {
            inBorders = true;
        } else if (endOf(xml, "tblBorders")) {
            inBorders = false;
        } else if (inBorders && xml.isStartElement()) {
            table.borders.insert(xml.name().toString(), attribute(xml, "val"));
        } else if (startOf(xml, "tr")) {
            table.rows.append(QList<DocxCell>());
        } else if (startOf(xml, "tc") && !table.rows.isEmpty()) {
            // The column is 1 plus the spans of the earlier cells in the row. With spans 1 and 3
            // before it, the next cell starts at column 5.
            int column = 1;
            for (const DocxCell &before : table.rows.last())
                column += before.span;
            table.rows.last().append(readCell(xml, column));
            // Takes the paragraph style of the first cell that has one set.
            if (table.paragraphStyle.isEmpty())
                table.paragraphStyle = table.rows.last().last().paragraphStyle;
        }
    }
    return table;
}

// Properties met before any style element are stored under "(defaults)". After that, each property
// goes to the most recent styleId, and a later element of the same kind overwrites an earlier one.
QMap<QString, DocxStyle> readStyles(const QByteArray &data) {
    QMap<QString, DocxStyle> styles;
    QXmlStreamReader xml(data);
    QString id = QStringLiteral("(defaults)");
    while (!xml.atEnd()) {
        xml.readNext();
        if (startOf(xml, "style"))
            id = attribute(xml, "styleId");
        else if (startOf(xml, "rFonts"))
            styles[id].font = attribute(xml, "ascii");
        else if (startOf(xml, "sz"))
            styles[id].halfPoints = attribute(xml, "val").toInt();
        else if (startOf(xml, "jc"))
            styles[id].justification = attribute(xml, "val");
        else if (startOf(xml, "spacing"))
            styles[id].line = attribute(xml, "line");
    }
    return styles;
}

} // namespace

// Requires the five listed parts. body records the top-level p and tbl elements in order. pgSz and
// pgMar are read at any depth, and the last ones seen win.
ReadDocx readDocx(const QString &path) {
    ReadDocx doc;
    const QStringList entries = zipEntries(path);
    for (const char *part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                             "word/_rels/document.xml.rels", "word/styles.xml"}) {
        if (!entries.contains(QLatin1String(part))) {
            doc.error = QStringLiteral("missing part ") + QLatin1String(part);
            return doc;
        }
    }
    doc.styles = readStyles(zipEntry(path, QStringLiteral("word/styles.xml")));
    QXmlStreamReader xml(zipEntry(path, QStringLiteral("word/document.xml")));
    int depth = 0; // element depth below w:body
    bool inBody = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Counting restarts at the body so that depth 0 means a direct child of it.
        if (startOf(xml, "body")) {
            inBody = true;
            depth = 0;
            continue;
        }
        if (!inBody)
            continue;
        if (startOf(xml, "tbl") && depth == 0) {
            doc.body.append(QStringLiteral("tbl"));
            // readTable consumes the table through its closing tag. Skipping the depth increment
            // here keeps depth balanced.
            doc.tables.append(readTable(xml));
            continue;
        }
        if (xml.isStartElement()) {
            if (depth == 0 && xml.name() == QLatin1String("p"))
                doc.body.append(QStringLiteral("p"));
            ++depth;
            if (xml.name() == QLatin1String("pgSz")) {
                doc.pageWidth = attribute(xml, "w").toInt();
                doc.pageHeight = attribute(xml, "h").toInt();
                doc.landscape = attribute(xml, "orient") == QLatin1String("landscape");
            } else if (xml.name() == QLatin1String("pgMar")) {
                doc.leftMargin = attribute(xml, "left").toInt();
                doc.rightMargin = attribute(xml, "right").toInt();
            }
        } else if (xml.isEndElement()) {
            // The body's own end tag is not counted in depth. It stops any further recording.
            if (xml.name() == QLatin1String("body"))
                inBody = false;
            else
                --depth;
        }
    }
    if (xml.hasError()) {
        doc.error = xml.errorString();
        return doc;
    }
    doc.ok = true;
    return doc;
}

} // namespace kranvel::test
