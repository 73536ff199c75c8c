/*
 * Paints 32-pixel pictures for the path editor, a magnifier with a minus or plus sign and four
 * arrows from the middle, and wraps them as icons and a magnifier cursor.
 */
#include "dialog/path/PathEditorIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tidepane {

namespace {

constexpr int kPictureSize = 32;

// The handle is drawn first so that the lens covers its inner end, and the lens is filled with
// nearly opaque white.
QPixmap MagnifierPicture(bool plus) {
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(20, 20), QPointF(29, 29));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QPointF(12, 12), 10, 10);
    painter.drawLine(QPointF(7, 12), QPointF(17, 12));
    // The plus adds a vertical bar across the minus.
    if (plus) painter.drawLine(QPointF(12, 7), QPointF(12, 17));
    return picture;
}

// Four arrows from the middle: the picture moves in every direction.
QPixmap HandPicture() {
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Black arrows with a white rim, visible on the light and the black skins alike.
    for (const QPen& pen : {QPen(Qt::white, 4), QPen(Qt::black, 2)}) {
        painter.setPen(pen);
        painter.drawLine(QPointF(16, 4), QPointF(16, 28));
        painter.drawLine(QPointF(4, 16), QPointF(28, 16));
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    // Moving to the centre and turning 90 degrees after each head lets one head path serve all
    // four arrows, each tip 14 pixels from the middle.
    painter.translate(16, 16);
    for (int quarter = 0; quarter < 4; ++quarter) {
        QPainterPath head;
        head.moveTo(0, -14);
        head.lineTo(-5, -8);
        head.lineTo(5, -8);
        head.closeSubpath();
        painter.drawPath(head);
        painter.rotate(90);
    }
    return picture;
}

}  // namespace

QIcon MagnifierIcon(bool plus) { return QIcon(MagnifierPicture(plus)); }

QIcon HandIcon() { return QIcon(HandPicture()); }

// The hotspot is the lens's centre, so the click point is the middle of the lens.
QCursor MagnifierCursor(bool plus) { return QCursor(MagnifierPicture(plus), 12, 12); }

}  // namespace tidepane
