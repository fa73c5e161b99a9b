/*
 * Draws the program's pictures in code rather than loading them from files; only programIcon loads
 * images, from the resource system. Each drawing function starts from blank, or from an opaque
 * fill for lockedCell, and paints with an antialiased QPainter local to that function. Coordinates
 * are fractions of the side s, so one drawing scales to any requested size. The file-scope colours
 * and three helpers (a document sheet, a cloud and a green plus) are shared by several pictures.
 * lockedCell and refresh take a QSize; the others draw on a square of the given side.
 */
#include "app/widgets/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kranvel::pictures {

namespace {

// File-scope colours shared by several pictures, so a change here recolours every picture that
// uses them.
const QColor Blue(0x00, 0x61, 0xB0);
const QColor DarkGrey(0x4A, 0x4A, 0x4A);
const QColor Dark(0x2D, 0x2D, 0x2D);
const QColor Red(0xD3, 0x2F, 0x2F);
const QColor Green(0x2E, 0x9D, 0x4A);

// The transparent fill is needed because a new QPixmap holds undefined content; after it, only
// what is painted afterwards shows.
QPixmap blank(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A document sheet with a coloured band and a letter, for the two export buttons.
void drawDocument(QPainter &p, qreal s, const QColor &band, const QString &letter) {
    // The outline width follows the side, so the stroke keeps its proportion: 1.6 px at s = 32.
    p.setPen(QPen(DarkGrey, s / 20));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.3, s * 0.1, s * 0.6, s * 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The band is drawn after the sheet so it covers the part of the sheet's outline it overlaps.
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.28, s * 0.5, s * 0.44), s * 0.05, s * 0.05);
    QFont font;
    font.setBold(true);
    // The letter's pixel size is 36% of the side, rounded: at s = 32 that is 11.52, giving 12 px.
    font.setPixelSize(qRound(s * 0.36));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(s * 0.08, s * 0.28, s * 0.5, s * 0.44), Qt::AlignCenter, letter);
    p.setPen(QPen(band.lighter(130), s / 20));
    // For k = 0, 1, 2 the lines sit at 0.36, 0.50 and 0.64 of the side, in a lighter shade of the
    // band.
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(s * 0.64, s * (0.36 + 0.14 * k)),
                   QPointF(s * 0.84, s * (0.36 + 0.14 * k)));
}

// The outline is built as three overlapping ellipses plus a rectangle that fills the gap along
// their bottoms.
void drawCloud(QPainter &p, qreal s) {
    QPainterPath cloud;
    cloud.addEllipse(QRectF(s * 0.1, s * 0.35, s * 0.4, s * 0.35));
    cloud.addEllipse(QRectF(s * 0.3, s * 0.15, s * 0.45, s * 0.45));
    cloud.addEllipse(QRectF(s * 0.55, s * 0.35, s * 0.35, s * 0.35));
    cloud.addRect(QRectF(s * 0.28, s * 0.45, s * 0.45, s * 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    // simplified() merges the overlapping subpaths into one outline; without it the path's default
    // odd-even fill would leave the overlaps empty.
    p.drawPath(cloud.simplified());
}

// Two strokes of half-length arm cross at centre. The pen width is arm / 1.6, so at arm = 0.13 ×
// 32 = 4.16 the strokes are 2.6 px wide.
void drawPlus(QPainter &p, QPointF centre, qreal arm) {
    p.setPen(QPen(Green, arm / 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

} // namespace

// A red disc with a white cross whose strokes run from 0.32 to 0.68 of the side.
QPixmap error(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    // The disc is inset by 1 px on each side so its antialiased edge is not cut off by the pixmap
    // border.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // The stroke is at least 2 px wide: at size 16, 16 / 9 ≈ 1.78 gives way to 2; at size 36 it is
    // 4.
    QPen cross(Qt::white, qMax(2.0, size / 9.0), Qt::SolidLine, Qt::RoundCap);
    p.setPen(cross);
    const qreal a = size * 0.32;
    const qreal b = size * 0.68;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
    return pixmap;
}

// Unlike the other pictures, this one is opaque: a grey ground, diagonal hatching, a padlock at
// fixed pixel positions near the left edge and a 1 px frame.
QPixmap lockedCell(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xEC, 0xEC, 0xEC));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD6, 0xD6, 0xD6), 1));
    // Each stroke runs from (x, h) up to (x + h, 0) at 45 degrees. Starting x at −h lets the first
    // strokes enter through the left edge, so the lower-left corner is hatched too. For h = 24 and
    // width 100, x runs −24, −18, … 96.
    for (int x = -size.height(); x < size.width(); x += 6)
        p.drawLine(QPointF(x, size.height()), QPointF(x + size.height(), 0));
    // A small padlock at the left edge.
    const qreal h = size.height();
    p.setPen(QPen(QColor(0x8A, 0x8A, 0x8A), 1.4));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, so 0 to 180 × 16 draws the upper half of the
    // ellipse, forming the shackle above the lock body.
    p.drawArc(QRectF(3.5, h * 0.18, 6, 7), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x8A, 0x8A));
    p.drawRoundedRect(QRectF(2.5, h * 0.42, 8, h * 0.42), 1, 1);
    p.setPen(QPen(QColor(0x7A, 0x7A, 0x7A), 1));
    p.setBrush(Qt::NoBrush);
    // A rectangle at 0.5 that is one pixel smaller centres the 1 px frame on the outermost pixels,
    // so it stays sharp under antialiasing.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pixmap;
}

// A white six-spoke star on a blue rounded square. At size 24 the spokes reach 8.16 px from the
// centre with a 2 px pen.
QPixmap rowFrozen(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    p.setPen(QPen(Qt::white, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(size / 2.0, size / 2.0);
    const qreal r = size * 0.34;
    for (int k = 0; k < 3; ++k) {
        // k = 0, 1, 2 gives 0, 60 and 120 degrees. Each line runs from c − d to c + d, so the
        // three lines make six spokes 60 degrees apart.
        const qreal a = qDegreesToRadians(60.0 * k);
        const QPointF d(r * qCos(a), r * qSin(a));
        p.drawLine(c - d, c + d);
    }
    return pixmap;
}

// The same star as rowFrozen, drawn grey and shorter (0.26 of the side) on a white square with a
// grey outline.
QPixmap rowNotFrozen(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), 1.2));
    p.setBrush(Qt::white);
    // The 1.5 inset and the size − 3 extent keep the 1.2 px outline inside the pixmap.
    p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 4, 4);
    p.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), size / 14.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(size / 2.0, size / 2.0);
    const qreal r = size * 0.26;
    for (int k = 0; k < 3; ++k) {
        const qreal a = qDegreesToRadians(60.0 * k);
        const QPointF d(r * qCos(a), r * qSin(a));
        p.drawLine(c - d, c + d);
    }
    return pixmap;
}

// Draws the picture chosen by the switch onto a transparent square of side size.
QPixmap tool(ToolPicture picture, int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // s is a qreal so every fraction of the side is computed in floating point, not truncated to
    // whole pixels.
    const qreal s = size;
    switch (picture) {
    // All three bars end at 0.85 of the side (0.5 + 0.35, 0.25 + 0.6, 0.38 + 0.47) and stand on a
    // base line at 0.88.
    case ToolPicture::HoursReport:
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRect(QRectF(s * 0.15, s * 0.5, s * 0.16, s * 0.35));
        p.drawRect(QRectF(s * 0.42, s * 0.25, s * 0.16, s * 0.6));
        p.drawRect(QRectF(s * 0.69, s * 0.38, s * 0.16, s * 0.47));
        p.setPen(QPen(DarkGrey, s / 16));
        p.drawLine(QPointF(s * 0.08, s * 0.88), QPointF(s * 0.92, s * 0.88));
        break;
    case ToolPicture::TeacherHours:
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(QRectF(s * 0.14, s * 0.12, s * 0.26, s * 0.26));
        // The chord keeps the upper half of an ellipse 0.6 of the side tall, so the body's flat
        // edge lies at 0.72.
        p.drawChord(QRectF(s * 0.05, s * 0.42, s * 0.44, s * 0.6), 0, 180 * 16);
        p.setPen(QPen(DarkGrey, s / 14));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(s * 0.5, s * 0.4, s * 0.42, s * 0.42));
        // Both hands start at (0.71, 0.61), the clock face's centre (0.5 + 0.21, 0.4 + 0.21).
        p.drawLine(QPointF(s * 0.71, s * 0.61), QPointF(s * 0.71, s * 0.48));
        p.drawLine(QPointF(s * 0.71, s * 0.61), QPointF(s * 0.8, s * 0.66));
        break;
    case ToolPicture::FromTemplate:
        p.setPen(QPen(DarkGrey, s / 18));
        p.setBrush(Qt::white);
        // A square split by two horizontal lines and one vertical line into a small grid.
        p.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.55, s * 0.55));
        p.drawLine(QPointF(s * 0.1, s * 0.28), QPointF(s * 0.65, s * 0.28));
        p.drawLine(QPointF(s * 0.1, s * 0.46), QPointF(s * 0.65, s * 0.46));
        p.drawLine(QPointF(s * 0.38, s * 0.1), QPointF(s * 0.38, s * 0.65));
        p.setPen(QPen(Blue, s / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(s * 0.76, s * 0.4), QPointF(s * 0.76, s * 0.88));
        // The arrowhead's two strokes meet at (0.76, 0.88), the lower end of the shaft.
        p.drawPolyline(QPolygonF({QPointF(s * 0.6, s * 0.72), QPointF(s * 0.76, s * 0.88),
                                  QPointF(s * 0.92, s * 0.72)}));
        break;
    case ToolPicture::Clear:
        p.setPen(QPen(DarkGrey, s / 16));
        p.setBrush(QColor(0xE5, 0x73, 0x73));
        p.drawPolygon(QPolygonF({QPointF(s * 0.2, s * 0.6), QPointF(s * 0.55, s * 0.2),
                                 QPointF(s * 0.85, s * 0.45), QPointF(s * 0.5, s * 0.85)}));
        p.setBrush(Qt::white);
        // A white quadrilateral shares the first shape's corners (0.2, 0.6) and (0.5, 0.85),
        // whitening its lower end. The dark outline pen is still set from the first shape.
        p.drawPolygon(QPolygonF({QPointF(s * 0.2, s * 0.6), QPointF(s * 0.36, s * 0.42),
                                 QPointF(s * 0.66, s * 0.67), QPointF(s * 0.5, s * 0.85)}));
        p.drawLine(QPointF(s * 0.5, s * 0.88), QPointF(s * 0.92, s * 0.88));
        break;
    case ToolPicture::Save:
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8), s * 0.06, s * 0.06);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.26, s * 0.1, s * 0.44, s * 0.28));
        p.drawRect(QRectF(s * 0.22, s * 0.52, s * 0.56, s * 0.38));
        p.setBrush(Blue);
        // The small blue slot must come after the white top panel, or the panel would cover it.
        p.drawRect(QRectF(s * 0.52, s * 0.14, s * 0.1, s * 0.2));
        break;
    case ToolPicture::WordExport:
        // The two export pictures differ only in band colour and letter.
        drawDocument(p, s, QColor(0x2B, 0x57, 0x9A), QStringLiteral("W"));
        break;
    case ToolPicture::SpreadsheetExport:
        drawDocument(p, s, QColor(0x21, 0x73, 0x46), QStringLiteral("X"));
        break;
    case ToolPicture::Publish:
        drawCloud(p, s);
        p.setPen(QPen(Qt::white, s / 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An upward arrow: the shaft runs from 0.66 up to 0.36, where the head's two strokes meet.
        p.drawLine(QPointF(s * 0.5, s * 0.66), QPointF(s * 0.5, s * 0.36));
        p.drawPolyline(QPolygonF({QPointF(s * 0.38, s * 0.48), QPointF(s * 0.5, s * 0.36),
                                  QPointF(s * 0.62, s * 0.48)}));
        break;
    case ToolPicture::Withdraw:
        drawCloud(p, s);
        p.setPen(QPen(Qt::white, s / 10, Qt::SolidLine, Qt::RoundCap));
        // A white cross on the cloud.
        p.drawLine(QPointF(s * 0.4, s * 0.36), QPointF(s * 0.6, s * 0.6));
        p.drawLine(QPointF(s * 0.6, s * 0.36), QPointF(s * 0.4, s * 0.6));
        break;
    case ToolPicture::OpenFolder:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0xA8, 0x2E));
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.2, s * 0.36, s * 0.2), s * 0.04, s * 0.04);
        // The tab and the back panel share one colour, so together they read as a single shape.
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.3, s * 0.84, s * 0.55), s * 0.05, s * 0.05);
        p.setBrush(QColor(0xF5, 0xC5, 0x5A));
        // The lighter front flap has its top edge shifted right by 0.1 of the side, which makes it
        // look tilted open.
        p.drawPolygon(QPolygonF({QPointF(s * 0.18, s * 0.45), QPointF(s * 0.96, s * 0.45),
                                 QPointF(s * 0.86, s * 0.85), QPointF(s * 0.08, s * 0.85)}));
        break;
    case ToolPicture::Undo:
    case ToolPicture::Redo: {
        // A curved arrow turning back to the left (undo) or on to the right (redo).
        const bool back = picture == ToolPicture::Undo;
        // x mirrors every horizontal offset about mid. Undo (x = 1) puts the arrowhead's tip at
        // mid − 0.42s, which is 2.56 at s = 32. Redo (x = −1) puts it at 29.44.
        const qreal x = back ? 1 : -1;
        const qreal mid = s * 0.5;
        p.setPen(QPen(Blue, s / 10, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(mid - x * s * 0.2, s * 0.38);
        // The curve starts just inside the arrowhead, bulges toward the other side and ends under
        // the centre at 0.8 of the side.
        arc.cubicTo(mid + x * s * 0.35, s * 0.3, mid + x * s * 0.4, s * 0.82, mid, s * 0.8);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        // The head's base lies at mid − x × 0.16s and spans y 0.18–0.58, which centres it on the
        // curve's start height of 0.38.
        p.drawPolygon(
            QPolygonF({QPointF(mid - x * s * 0.42, s * 0.38), QPointF(mid - x * s * 0.16, s * 0.18),
                       QPointF(mid - x * s * 0.16, s * 0.58)}));
        break;
    }
    }
    return pixmap;
}

QPixmap backArrow(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(Blue, s / 10, Qt::SolidLine, Qt::RoundCap));
    // The shaft starts at 0.35, inside the head whose base lies at 0.42, so its round cap is
    // hidden under the triangle.
    p.drawLine(QPointF(s * 0.35, s * 0.5), QPointF(s * 0.9, s * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF(
        {QPointF(s * 0.1, s * 0.5), QPointF(s * 0.42, s * 0.25), QPointF(s * 0.42, s * 0.75)}));
    return pixmap;
}

QPixmap close(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A white cross with strokes from 0.28 to 0.72 of the side and a pen one eighth of the side
    // wide.
    p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.28;
    const qreal b = size * 0.72;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
    return pixmap;
}

QPixmap copy(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(DarkGrey, s / 16));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.08, s * 0.5, s * 0.62), s * 0.06, s * 0.06);
    p.setPen(QPen(Blue, s / 16));
    // The blue-outlined front sheet is drawn second, offset down and right. The white brush is
    // still set, so it covers the back sheet where they overlap.
    p.drawRoundedRect(QRectF(s * 0.38, s * 0.3, s * 0.5, s * 0.62), s * 0.06, s * 0.06);
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(s * 0.48, s * (0.46 + 0.13 * k)),
                   QPointF(s * 0.78, s * (0.46 + 0.13 * k)));
    return pixmap;
}

QPixmap addTeacher(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QRectF(s * 0.22, s * 0.12, s * 0.32, s * 0.32));
    QPainterPath body;
    body.moveTo(s * 0.08, s * 0.88);
    // The cubic runs from (0.08, 0.88) to (0.68, 0.88) with both control points at 0.52, forming a
    // dome. closeSubpath joins the two ends along the bottom.
    body.cubicTo(s * 0.08, s * 0.52, s * 0.68, s * 0.52, s * 0.68, s * 0.88);
    body.closeSubpath();
    p.drawPath(body);
    drawPlus(p, QPointF(s * 0.78, s * 0.3), s * 0.13);
    return pixmap;
}

QPixmap addClass(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The dark pen both outlines the board and draws its two legs below it.
    p.setPen(QPen(Dark, s * 0.05));
    p.setBrush(QColor(0x38, 0x56, 0x23));
    p.drawRect(QRectF(s * 0.08, s * 0.22, s * 0.62, s * 0.46));
    p.drawLine(QPointF(s * 0.24, s * 0.68), QPointF(s * 0.16, s * 0.9));
    p.drawLine(QPointF(s * 0.54, s * 0.68), QPointF(s * 0.62, s * 0.9));
    p.setPen(QPen(Qt::white, s * 0.04));
    p.drawLine(QPointF(s * 0.18, s * 0.36), QPointF(s * 0.5, s * 0.36));
    p.drawLine(QPointF(s * 0.18, s * 0.5), QPointF(s * 0.4, s * 0.5));
    drawPlus(p, QPointF(s * 0.8, s * 0.26), s * 0.13);
    return pixmap;
}

QPixmap deleteAll(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(Red, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The lid line and a three-segment handle above it, all drawn with the wider red pen.
    p.drawLine(QPointF(s * 0.18, s * 0.24), QPointF(s * 0.82, s * 0.24));
    p.drawLine(QPointF(s * 0.4, s * 0.24), QPointF(s * 0.42, s * 0.12));
    p.drawLine(QPointF(s * 0.42, s * 0.12), QPointF(s * 0.58, s * 0.12));
    p.drawLine(QPointF(s * 0.58, s * 0.12), QPointF(s * 0.6, s * 0.24));
    QPainterPath bin;
    bin.moveTo(s * 0.26, s * 0.32);
    bin.lineTo(s * 0.32, s * 0.88);
    bin.lineTo(s * 0.68, s * 0.88);
    bin.lineTo(s * 0.74, s * 0.32);
    // The path is left open and the brush is empty, so only the sides and bottom of the bin are
    // stroked and the top stays open.
    p.drawPath(bin);
    p.setPen(QPen(Red, s * 0.05, Qt::SolidLine, Qt::RoundCap));
    // Three ribs at 0.42, 0.5 and 0.58 of the width, drawn with a thinner pen.
    for (qreal x : {0.42, 0.5, 0.58})
        p.drawLine(QPointF(s * x, s * 0.42), QPointF(s * x, s * 0.78));
    return pixmap;
}

QPixmap eye(int size) {
    QPixmap pixmap = blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath lids;
    lids.moveTo(s * 0.06, s * 0.5);
    // Two quadratic curves, from the left corner to the right and back, bound the lid shape; its
    // control points at 0.06 and 0.94 set how far it opens.
    lids.quadTo(s * 0.5, s * 0.06, s * 0.94, s * 0.5);
    lids.quadTo(s * 0.5, s * 0.94, s * 0.06, s * 0.5);
    p.setPen(QPen(Dark, s * 0.07));
    p.setBrush(Qt::white);
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    // The iris is a circle of radius 0.17 of the side at the centre.
    p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.17, s * 0.17);
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    // Both %1 are replaced by the same number, so 16 gives ":/icons/16x16/apps/kranvel.png". Each
    // file is registered with its size so QIcon can choose among them.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/kranvel.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap refresh(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The area may be non-square: s is the shorter side and the ring is centred in the full
    // rectangle. For 40 × 24, s = 24 and the ring is 15.36 across, centred at (20, 12).
    const qreal s = qMin(size.width(), size.height());
    const QRectF ring(size.width() / 2.0 - s * 0.32, size.height() / 2.0 - s * 0.32, s * 0.64,
                      s * 0.64);
    p.setPen(QPen(Blue, s * 0.12, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at 60 degrees and runs 290 degrees counter-clockwise to 350, leaving a
    // 70-degree gap at the upper right.
    p.drawArc(ring, 60 * 16, 290 * 16);
    // The tip lies at the arc's 60-degree start: 0.32s × cos 60 = 0.16s to the right of centre,
    // and 0.32s × (1 − sin 60) ≈ 0.04s below the ring's top.
    const QPointF tip(ring.center().x() + s * 0.16, ring.top() + s * 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    // The triangle points right from the tip, 0.2s long and 0.32s across its base.
    p.drawPolygon(QPolygonF({QPointF(tip.x() + s * 0.2, tip.y()),
                             QPointF(tip.x() - s * 0.04, tip.y() - s * 0.16),
                             QPointF(tip.x() - s * 0.04, tip.y() + s * 0.16)}));
    return pixmap;
}

} // namespace kranvel::pictures
