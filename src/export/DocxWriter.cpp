/*
 * Writes a WordLayout as a minimal .docx package. DocumentXml turns the tables into
 * word/document.xml. stylesXml gives the default font and one centred paragraph style per table
 * text size, and three fixed parts supply the content types and relationships. writeDocx builds
 * all five parts in memory and stores them in a zip archive with libzip. Each table gets fixed
 * column widths sized to the text width of an A4 page in either orientation, and merged ranges
 * become gridSpan and vMerge cells. Cell paragraphs name their table's size style, so the styles
 * part lists every size the tables use.
 */
#include "export/DocxWriter.h"

#include "export/WordLayout.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamWriter>

#include <zip.h>

namespace kranvel {

namespace {

// The WordprocessingML namespace, bound to the prefix w in both write() and stylesXml(), so every
// element here is written as w:...
const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString R =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// A4 and the margins of a blank document, in twentieths of a point.
constexpr int PageShortSide = 11906;
constexpr int PageLongSide = 16838;
constexpr int TopBottomMargin = 1134;
constexpr int HeaderFooterMargin = 708;
// Left and right padding inside each cell, written into every table's tblCellMar; 57 twentieths is
// 2.85 points.
constexpr int CellSideMargin = 57;
// Lower bound for a shared column's width; when it applies, the table can run wider than the text
// width.
constexpr int NarrowestColumn = 120;

// Points to twentieths of a point, rounded: 24 points become 480.
int twips(double points) {
    return qRound(points * 20);
}

// The text without the characters XML cannot carry.
QString xmlSafe(const QString &text) {
    QString safe;
    safe.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Other C0 control characters and the noncharacters U+FFFE and U+FFFF are dropped, since
        // XML 1.0 does not allow them. Tab and both line-ending characters stay, because
        // paragraph() turns the line endings into breaks.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        safe.append(ch);
    }
    return safe;
}

// The name of the paragraph style of a table's text of the given size.
QString tableStyleId(int pointSize) {
    // A table of size 14 names TableText14, which stylesXml defines because it collects the same
    // tableSize values.
    return QStringLiteral("TableText%1").arg(pointSize);
}

// A pointSize of 0 or less falls back to 11. Both the style name and stylesXml go through this, so
// the two agree.
int tableSize(const DocTable &table) {
    return table.pointSize > 0 ? table.pointSize : 11;
}

// Holds only a reference to the layout, so the WordLayout must outlive it; writeDocx uses a
// temporary and calls write() once.
class DocumentXml {
public:
    explicit DocumentXml(const WordLayout &document)
        : m_document(document)
        , m_xml(&m_bytes) {}

    QByteArray write();

private:
    // Page width between the side margins, in twentieths of a point: A4's long side in landscape,
    // its short side in portrait, less twice WordLayout::SideMargin.
    int textWidth() const {
        return (m_document.landscape ? PageLongSide : PageShortSide) -
               2 * twips(WordLayout::SideMargin);
    }
    QList<int> columnWidths(const DocTable &table) const;
    void table(const DocTable &table);
    void cell(const DocTable &table, int row, int column, const QList<int> &widths);
    void paragraph(const DocCell &cell, const QString &style);
    void emptyParagraph();
    void sectionProperties();
    // Writes an empty element carrying only w:val, the form most properties here take.
    void value(const QString &name, const QString &value) {
        m_xml.writeEmptyElement(W, name);
        m_xml.writeAttribute(W, QStringLiteral("val"), value);
    }

    const WordLayout &m_document;
    QByteArray m_bytes;
    // m_bytes is declared before m_xml, so the buffer is constructed before the stream writer is
    // pointed at it in the constructor.
    QXmlStreamWriter m_xml;
};

QByteArray DocumentXml::write() {
    m_xml.writeStartDocument(QStringLiteral("1.0"), true);
    m_xml.writeNamespace(W, QStringLiteral("w"));
    m_xml.writeNamespace(R, QStringLiteral("r"));
    m_xml.writeStartElement(W, QStringLiteral("document"));
    m_xml.writeStartElement(W, QStringLiteral("body"));
    // Tables are separated by paragraphsBetweenTables empty paragraphs; none come before the
    // first.
    for (qsizetype k = 0; k < m_document.tables.size(); ++k) {
        if (k > 0) {
            for (int p = 0; p < m_document.paragraphsBetweenTables; ++p)
                emptyParagraph();
        }
        table(m_document.tables.at(k));
    }
    // The document ends with a paragraph after its last table.
    emptyParagraph();
    // sectPr is the last child of body, after every table and paragraph, where WordprocessingML
    // expects the final section's properties.
    sectionProperties();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
    return m_bytes;
}

// The given widths, and the rest of the text width shared by the other columns.
QList<int> DocumentXml::columnWidths(const DocTable &table) const {
    const QMap<int, double> &given = table.columnWidths();
    int fixed = 0;
    int shared = 0;
    for (int c = 1; c <= table.columns(); ++c) {
        if (given.contains(c))
            fixed += twips(given.value(c));
        else
            ++shared;
    }
    // With a text width of 10000, column 1 fixed at 24 points (480) and four other columns, each
    // gets (10000 - 480) / 4 = 2380; a quotient under 120 becomes 120, and any remainder of the
    // division is left unused.
    const int each = shared > 0 ? qMax((textWidth() - fixed) / shared, NarrowestColumn) : 0;
    QList<int> widths;
    for (int c = 1; c <= table.columns(); ++c)
        widths.append(given.contains(c) ? twips(given.value(c)) : each);
    return widths;
}

void DocumentXml::table(const DocTable &t) {
    const QList<int> widths = columnWidths(t);
    // tblW is the sum of the grid widths; it can exceed the text width when NarrowestColumn
    // applies.
    int total = 0;
    for (const int w : widths)
        total += w;
    m_xml.writeStartElement(W, QStringLiteral("tbl"));
    m_xml.writeStartElement(W, QStringLiteral("tblPr"));
    m_xml.writeEmptyElement(W, QStringLiteral("tblW"));
    m_xml.writeAttribute(W, QStringLiteral("w"), QString::number(total));
    m_xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    m_xml.writeStartElement(W, QStringLiteral("tblBorders"));
    // Border sz is in eighths of a point, so 4 draws half-point lines on the outside and between
    // all cells.
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        m_xml.writeEmptyElement(W, QLatin1String(side));
        m_xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("single"));
        m_xml.writeAttribute(W, QStringLiteral("sz"), QStringLiteral("4"));
        m_xml.writeAttribute(W, QStringLiteral("space"), QStringLiteral("0"));
        m_xml.writeAttribute(W, QStringLiteral("color"), QStringLiteral("auto"));
    }
    m_xml.writeEndElement();
    // Fixed layout makes the word processor keep the gridCol widths instead of fitting columns to
    // their text.
    m_xml.writeEmptyElement(W, QStringLiteral("tblLayout"));
    m_xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("fixed"));
    m_xml.writeStartElement(W, QStringLiteral("tblCellMar"));
    for (const char *side : {"left", "right"}) {
        m_xml.writeEmptyElement(W, QLatin1String(side));
        m_xml.writeAttribute(W, QStringLiteral("w"), QString::number(CellSideMargin));
        m_xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    }
    m_xml.writeEndElement();
    m_xml.writeEndElement(); // tblPr

    m_xml.writeStartElement(W, QStringLiteral("tblGrid"));
    for (const int w : widths) {
        m_xml.writeEmptyElement(W, QStringLiteral("gridCol"));
        m_xml.writeAttribute(W, QStringLiteral("w"), QString::number(w));
    }
    m_xml.writeEndElement();

    for (int r = 1; r <= t.rows(); ++r) {
        m_xml.writeStartElement(W, QStringLiteral("tr"));
        // Only rows given a height get trPr, and atLeast lets such a row grow taller when its text
        // needs more room.
        if (t.rowHeights().contains(r)) {
            m_xml.writeStartElement(W, QStringLiteral("trPr"));
            value(QStringLiteral("trHeight"), QString::number(twips(t.rowHeights().value(r))));
            m_xml.writeAttribute(W, QStringLiteral("hRule"), QStringLiteral("atLeast"));
            m_xml.writeEndElement();
        }
        for (int c = 1; c <= t.columns(); ++c) {
            // A merged range gets a tc only at its first column, and gridSpan on that tc fills the
            // skipped columns. Rows after a vertical merge's first row still get a tc there,
            // marked as continuing.
            const CellRange *merge = t.mergeAt(r, c);
            if (merge && merge->firstColumn != c)
                continue; // inside a horizontal merge
            cell(t, r, c, widths);
        }
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement(); // tbl
}

void DocumentXml::cell(const DocTable &t, int row, int column, const QList<int> &widths) {
    const CellRange *merge = t.mergeAt(row, column);
    const int span = merge ? merge->lastColumn - merge->firstColumn + 1 : 1;
    const bool vertical = merge && merge->lastRow > merge->firstRow;
    const bool continued = merge && row > merge->firstRow;
    const DocCell &content = t.cell(row, column);
    // The cell's width is the sum of the grid widths it spans: columns 1 to 3 with widths 480,
    // 2380 and 2380 give 5240.
    int width = 0;
    for (int c = column; c < column + span; ++c)
        width += widths.at(c - 1);

    m_xml.writeStartElement(W, QStringLiteral("tc"));
    m_xml.writeStartElement(W, QStringLiteral("tcPr"));
    m_xml.writeEmptyElement(W, QStringLiteral("tcW"));
    m_xml.writeAttribute(W, QStringLiteral("w"), QString::number(width));
    m_xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    if (span > 1)
        value(QStringLiteral("gridSpan"), QString::number(span));
    // The first row of a vertical merge writes vMerge restart, and later rows write a bare vMerge
    // that continues the cell above. A merge of one row writes no vMerge.
    if (vertical) {
        if (continued)
            m_xml.writeEmptyElement(W, QStringLiteral("vMerge"));
        else
            value(QStringLiteral("vMerge"), QStringLiteral("restart"));
    }
    // Rotation and vertical centring are set only on the first cell of a merge.
    if (content.upward && !continued) {
        value(QStringLiteral("textDirection"), QStringLiteral("btLr"));
        value(QStringLiteral("vAlign"), QStringLiteral("center"));
    }
    m_xml.writeEndElement(); // tcPr
    const QString style = tableStyleId(tableSize(t));
    // Continuation cells get an empty paragraph whatever the table holds there: a tc must contain
    // a paragraph, and the merged cell shows the first row's text.
    if (continued)
        paragraph(DocCell(), style);
    else
        paragraph(content, style);
    m_xml.writeEndElement(); // tc
}

// Every paragraph names the table's size style for font, size, centring and spacing; a run is
// written only for non-empty text.
void DocumentXml::paragraph(const DocCell &cell, const QString &style) {
    m_xml.writeStartElement(W, QStringLiteral("p"));
    m_xml.writeStartElement(W, QStringLiteral("pPr"));
    value(QStringLiteral("pStyle"), style);
    m_xml.writeEndElement();
    if (!cell.text.isEmpty()) {
        m_xml.writeStartElement(W, QStringLiteral("r"));
        // Bold and an explicit size go into the run's rPr and override the style. sz is in
        // half-points, so 14 points becomes 28.
        if (cell.bold || cell.pointSize > 0) {
            m_xml.writeStartElement(W, QStringLiteral("rPr"));
            if (cell.bold) {
                m_xml.writeEmptyElement(W, QStringLiteral("b"));
                m_xml.writeEmptyElement(W, QStringLiteral("bCs"));
            }
            if (cell.pointSize > 0) {
                value(QStringLiteral("sz"), QString::number(cell.pointSize * 2));
                value(QStringLiteral("szCs"), QString::number(cell.pointSize * 2));
            }
            m_xml.writeEndElement();
        }
        // Every line ending ("\r\n", "\n" or "\r") is a line break.
        QString text = xmlSafe(cell.text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // A break goes before each line after the first, even an empty one, and empty lines get no
        // w:t. For example "a\r\n\r\nb" gives a, two breaks, then b.
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (k > 0)
                m_xml.writeEmptyElement(W, QStringLiteral("br"));
            if (lines.at(k).isEmpty())
                continue;
            m_xml.writeStartElement(W, QStringLiteral("t"));
            // xml:space preserve keeps a line's leading and trailing spaces, which would otherwise
            // be dropped.
            m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            m_xml.writeCharacters(lines.at(k));
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement(); // r
    }
    m_xml.writeEndElement(); // p
}

void DocumentXml::emptyParagraph() {
    m_xml.writeEmptyElement(W, QStringLiteral("p"));
}

// Landscape swaps the page width and height and adds orient. The side margins use
// WordLayout::SideMargin, the value textWidth subtracts, so the column grid spans the space
// between them.
void DocumentXml::sectionProperties() {
    const bool landscape = m_document.landscape;
    m_xml.writeStartElement(W, QStringLiteral("sectPr"));
    m_xml.writeEmptyElement(W, QStringLiteral("pgSz"));
    m_xml.writeAttribute(W, QStringLiteral("w"),
                         QString::number(landscape ? PageLongSide : PageShortSide));
    m_xml.writeAttribute(W, QStringLiteral("h"),
                         QString::number(landscape ? PageShortSide : PageLongSide));
    if (landscape)
        m_xml.writeAttribute(W, QStringLiteral("orient"), QStringLiteral("landscape"));
    m_xml.writeEmptyElement(W, QStringLiteral("pgMar"));
    const QString side = QString::number(twips(WordLayout::SideMargin));
    m_xml.writeAttribute(W, QStringLiteral("top"), QString::number(TopBottomMargin));
    m_xml.writeAttribute(W, QStringLiteral("right"), side);
    m_xml.writeAttribute(W, QStringLiteral("bottom"), QString::number(TopBottomMargin));
    m_xml.writeAttribute(W, QStringLiteral("left"), side);
    m_xml.writeAttribute(W, QStringLiteral("header"), QString::number(HeaderFooterMargin));
    m_xml.writeAttribute(W, QStringLiteral("footer"), QString::number(HeaderFooterMargin));
    m_xml.writeAttribute(W, QStringLiteral("gutter"), QStringLiteral("0"));
    m_xml.writeEndElement();
}

// The fonts of one run: the table font for every script.
void writeFonts(QXmlStreamWriter &xml) {
    xml.writeEmptyElement(W, QStringLiteral("rFonts"));
    const QString font = QLatin1String(WordLayout::TableFont);
    for (const char *script : {"ascii", "hAnsi", "eastAsia", "cs"})
        xml.writeAttribute(W, QLatin1String(script), font);
}

// sz and szCs are in half-points: writeSize(xml, 12) writes 24 to both.
void writeSize(QXmlStreamWriter &xml, int pointSize) {
    for (const char *name : {"sz", "szCs"}) {
        xml.writeEmptyElement(W, QLatin1String(name));
        xml.writeAttribute(W, QStringLiteral("val"), QString::number(pointSize * 2));
    }
}

void writeSingleSpacing(QXmlStreamWriter &xml) {
    xml.writeEmptyElement(W, QStringLiteral("spacing"));
    xml.writeAttribute(W, QStringLiteral("before"), QStringLiteral("0"));
    xml.writeAttribute(W, QStringLiteral("after"), QStringLiteral("0"));
    xml.writeAttribute(W, QStringLiteral("line"), QStringLiteral("240"));
    xml.writeAttribute(W, QStringLiteral("lineRule"), QStringLiteral("auto"));
}

// The styles: the document's defaults and one centred, single-spaced paragraph style for
// each size of table text.
QByteArray stylesXml(const WordLayout &document) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(W, QStringLiteral("w"));
    xml.writeStartElement(W, QStringLiteral("styles"));
    xml.writeStartElement(W, QStringLiteral("docDefaults"));
    xml.writeStartElement(W, QStringLiteral("rPrDefault"));
    xml.writeStartElement(W, QStringLiteral("rPr"));
    writeFonts(xml);
    // The document default is 12 points in the table font with Russian as the language; table
    // paragraphs override the size through their style.
    writeSize(xml, 12);
    xml.writeEmptyElement(W, QStringLiteral("lang"));
    xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("ru-RU"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(W, QStringLiteral("pPrDefault"));
    xml.writeStartElement(W, QStringLiteral("pPr"));
    writeSingleSpacing(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement(); // docDefaults

    // Opens a w:style with its id and name and leaves it open; the caller writes the style's
    // properties and closes it with writeEndElement.
    const auto styleStart = [&xml](const char *type, const QString &id, const QString &name,
                                   bool isDefault) {
        xml.writeStartElement(W, QStringLiteral("style"));
        xml.writeAttribute(W, QStringLiteral("type"), QLatin1String(type));
        if (isDefault)
            xml.writeAttribute(W, QStringLiteral("default"), QStringLiteral("1"));
        else
            xml.writeAttribute(W, QStringLiteral("customStyle"), QStringLiteral("1"));
        xml.writeAttribute(W, QStringLiteral("styleId"), id);
        xml.writeEmptyElement(W, QStringLiteral("name"));
        xml.writeAttribute(W, QStringLiteral("val"), name);
    };
    // Normal is the default paragraph style, and every TableText style is based on it.
    styleStart("paragraph", QStringLiteral("Normal"), QStringLiteral("Normal"), true);
    xml.writeEmptyElement(W, QStringLiteral("qFormat"));
    xml.writeEndElement();
    // The default table style pads cells 108 twentieths at the sides and 0 at top and bottom; each
    // table overrides the sides with CellSideMargin.
    styleStart("table", QStringLiteral("TableNormal"), QStringLiteral("Normal Table"), true);
    xml.writeEmptyElement(W, QStringLiteral("semiHidden"));
    xml.writeEmptyElement(W, QStringLiteral("unhideWhenUsed"));
    xml.writeStartElement(W, QStringLiteral("tblPr"));
    xml.writeStartElement(W, QStringLiteral("tblCellMar"));
    for (const char *side : {"top", "left", "bottom", "right"}) {
        xml.writeEmptyElement(W, QLatin1String(side));
        // Only the first letter is tested: 'l' and 'r' pick the horizontal sides, 't' and 'b' the
        // vertical ones.
        const bool horizontal = side[0] == 'l' || side[0] == 'r';
        xml.writeAttribute(W, QStringLiteral("w"), QLatin1String(horizontal ? "108" : "0"));
        xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();

    // A set keeps each size once, and sorting fixes the order the styles are written in; two
    // tables of size 11 give one TableText11 style.
    QSet<int> sizes;
    for (const DocTable &table : document.tables)
        sizes.insert(tableSize(table));
    QList<int> ordered(sizes.cbegin(), sizes.cend());
    std::sort(ordered.begin(), ordered.end());
    for (const int size : ordered) {
        styleStart("paragraph", tableStyleId(size), QStringLiteral("Table Text %1").arg(size),
                   false);
        xml.writeEmptyElement(W, QStringLiteral("basedOn"));
        xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("Normal"));
        xml.writeEmptyElement(W, QStringLiteral("qFormat"));
        xml.writeStartElement(W, QStringLiteral("pPr"));
        writeSingleSpacing(xml);
        xml.writeEmptyElement(W, QStringLiteral("jc"));
        xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("center"));
        xml.writeEndElement();
        xml.writeStartElement(W, QStringLiteral("rPr"));
        writeFonts(xml);
        writeSize(xml, size);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement(); // styles
    xml.writeEndDocument();
    return bytes;
}

// Declares the parts' content types: .rels and .xml files by extension, plus overrides for the
// main document and the styles part.
QByteArray contentTypesXml() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/"
        ">"
        "</Types>");
}

// Names word/document.xml as the package's main document.
QByteArray packageRelsXml() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"word/document.xml\"/>"
        "</Relationships>");
}

QByteArray documentRelsXml() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/>"
        "</Relationships>");
}

} // namespace

bool writeDocx(const WordLayout &document, const QString &path, QString *error) {
    // The parts stay alive until the archive is closed: libzip reads them then.
    const QList<QPair<const char *, QByteArray>> parts{
        {"[Content_Types].xml", contentTypesXml()},
        {"_rels/.rels", packageRelsXml()},
        {"word/document.xml", DocumentXml(document).write()},
        {"word/_rels/document.xml.rels", documentRelsXml()},
        {"word/styles.xml", stylesXml(document)},
    };
    int code = 0;
    const QByteArray fileName = QFile::encodeName(path);
    // ZIP_CREATE with ZIP_TRUNCATE starts an empty archive whether or not a file already exists at
    // path.
    zip_t *archive = zip_open(fileName.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // No archive exists yet, so the message comes from the code zip_open returned, turned into
    // text through a zip_error_t that is released afterwards.
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        if (error)
            *error = QString::fromUtf8(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return false;
    }
    // For every later failure the reason is read from the archive before zip_discard frees it, and
    // the discarded archive is not written to path.
    const auto fail = [archive, error] {
        if (error)
            *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return false;
    };
    for (const auto &[name, bytes] : parts) {
        // The last argument 0 keeps libzip from freeing the buffer, whose data belongs to the
        // QByteArray in parts.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(),
                                                 static_cast<zip_uint64_t>(bytes.size()), 0);
        if (!source)
            return fail();
        // Names are marked UTF-8 and replace any entry of the same name. A source that failed to
        // be added still belongs to this code and is freed here; once added, the archive owns it.
        if (zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return fail();
        }
    }
    // zip_close writes the archive to disk; if it fails the archive stays open, and fail()
    // discards it.
    if (zip_close(archive) != 0)
        return fail();
    return true;
}

} // namespace kranvel
