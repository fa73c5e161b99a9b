/*
 * Paints the small pictures for the load and settings pages onto transparent square pixmaps. Every
 * coordinate and pen width is a fraction of the requested size `s`, so each picture scales to any
 * pixel size. `canvas` supplies the empty square, and `drawPlus` adds the green cross shared by
 * the teacher and class pictures.
 */
#include "app/PagePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kranvel::pagePictures {

namespace {

const QColor Blue(0x00, 0x61, 0xB0);
const QColor Dark(0x2D, 0x2D, 0x2D);
const QColor Red(0xD3, 0x2F, 0x2F);
const QColor Green(0x2E, 0x9D, 0x4A);

// The pixmap is filled with transparency because a new `QPixmap`'s pixels are undefined, and only
// the painted shapes should show.
QPixmap canvas(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Draws two lines of length 2·arm crossing at centre, with a pen arm/1.6 wide; for size 32 the
// callers pass arm 4.16, giving a pen about 2.6 pixels wide.
void drawPlus(QPainter &p, QPointF centre, qreal arm) {
    p.setPen(QPen(Green, arm / 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

} // namespace

QPixmap addTeacher(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    // The head is a circle 0.32·s across, drawn with the brush only because the pen was cleared.
    p.drawEllipse(QRectF(s * 0.22, s * 0.12, s * 0.32, s * 0.32));
    QPainterPath body;
    body.moveTo(s * 0.08, s * 0.88);
    // The shoulders run from bottom left to bottom right with both control points at 0.52·s
    // height; `closeSubpath` closes the shape along the bottom edge.
    body.cubicTo(s * 0.08, s * 0.52, s * 0.68, s * 0.52, s * 0.68, s * 0.88);
    body.closeSubpath();
    p.drawPath(body);
    drawPlus(p, QPointF(s * 0.78, s * 0.3), s * 0.13);
    return pixmap;
}

QPixmap addClass(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(Dark, s * 0.05));
    p.setBrush(QColor(0x38, 0x56, 0x23));
    p.drawRect(QRectF(s * 0.08, s * 0.22, s * 0.62, s * 0.46));
    p.drawLine(QPointF(s * 0.24, s * 0.68), QPointF(s * 0.16, s * 0.9));
    p.drawLine(QPointF(s * 0.54, s * 0.68), QPointF(s * 0.62, s * 0.9));
    // The white lines drawn across the green board stand for chalk writing.
    p.setPen(QPen(Qt::white, s * 0.04));
    p.drawLine(QPointF(s * 0.18, s * 0.36), QPointF(s * 0.5, s * 0.36));
    p.drawLine(QPointF(s * 0.18, s * 0.5), QPointF(s * 0.4, s * 0.5));
    drawPlus(p, QPointF(s * 0.8, s * 0.26), s * 0.13);
    return pixmap;
}

QPixmap deleteAll(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(Red, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The lid is one long line; the handle above it is three joined segments.
    p.drawLine(QPointF(s * 0.18, s * 0.24), QPointF(s * 0.82, s * 0.24));
    p.drawLine(QPointF(s * 0.4, s * 0.24), QPointF(s * 0.42, s * 0.12));
    p.drawLine(QPointF(s * 0.42, s * 0.12), QPointF(s * 0.58, s * 0.12));
    p.drawLine(QPointF(s * 0.58, s * 0.12), QPointF(s * 0.6, s * 0.24));
    // The path is never closed, and the brush is `NoBrush`, so only the sides and bottom are
    // stroked and the bin's top stays open.
    QPainterPath bin;
    bin.moveTo(s * 0.26, s * 0.32);
    bin.lineTo(s * 0.32, s * 0.88);
    bin.lineTo(s * 0.68, s * 0.88);
    bin.lineTo(s * 0.74, s * 0.32);
    p.drawPath(bin);
    p.setPen(QPen(Red, s * 0.05, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {0.42, 0.5, 0.58})
        p.drawLine(QPointF(s * x, s * 0.42), QPointF(s * x, s * 0.78));
    return pixmap;
}

QPixmap eye(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath lids;
    lids.moveTo(s * 0.06, s * 0.5);
    // Two quadratic curves meet at the left and right corners; their control points at 0.06·s and
    // 0.94·s give the upper and lower lids.
    lids.quadTo(s * 0.5, s * 0.06, s * 0.94, s * 0.5);
    lids.quadTo(s * 0.5, s * 0.94, s * 0.06, s * 0.5);
    p.setPen(QPen(Dark, s * 0.07));
    p.setBrush(Qt::white);
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.17, s * 0.17);
    return pixmap;
}

} // namespace kranvel::pagePictures
