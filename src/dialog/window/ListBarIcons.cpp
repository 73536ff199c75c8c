/*
 * Supplies list-bar icons that are painted, so they stay sharp at any size. ListBarIcon wraps a
 * ListBarIconEngine that holds only an index. paint picks one of five painting functions by that
 * index, and each function scales every coordinate and pen width from the target rectangle. pixmap
 * renders through paint onto a transparent pixmap.
 */
#include "dialog/window/ListBarIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tidepane {

namespace {

const QColor kInk(40, 52, 120);
const QColor kWater(70, 130, 220);
const QColor kLight(250, 250, 255);

// A framed picture with a hill, a sun and water: the motif.
void PaintMotif(QPainter& p, const QRectF& r) {
    // The pen grows with the icon: at 48 pixels it is 2 pixels wide. The frame is inset 8% at the
    // sides and 16% at the top and bottom.
    p.setPen(QPen(kInk, r.width() / 24));
    p.setBrush(kLight);
    p.drawRoundedRect(r.adjusted(r.width() * 0.08, r.height() * 0.16, -r.width() * 0.08, -r.height() * 0.16), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.34), r.width() * 0.08, r.width() * 0.08);
    QPainterPath hill(QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.62));
    hill.quadTo(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3), QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.62));
    p.setBrush(QColor(90, 160, 90));
    p.drawPath(hill);
    p.setBrush(kWater);
    // The water strip starts at the hill's base line, 62% down, so the hill shows only as a bump
    // above the water.
    p.drawRect(QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.62, r.width() * 0.76, r.height() * 0.2));
}

// A screen on its stand: how the program runs.
void PaintGeneral(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, r.width() / 24));
    p.setBrush(kWater);
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.14, r.width() * 0.8, r.height() * 0.56), 3, 3);
    p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.7), QPointF(r.center().x(), r.top() + r.height() * 0.82));
    p.drawLine(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.84), QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.84));
}

// A picture centred on a coloured border: the background.
void PaintBackground(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, r.width() / 24));
    p.setBrush(QColor(230, 120, 60));
    p.drawRect(r.adjusted(r.width() * 0.08, r.height() * 0.16, -r.width() * 0.08, -r.height() * 0.16));
    p.setBrush(kWater);
    p.drawRect(r.adjusted(r.width() * 0.25, r.height() * 0.3, -r.width() * 0.25, -r.height() * 0.3));
}

// Two arrows chasing each other: the slide show.
void PaintChange(QPainter& p, const QRectF& r) {
    const QRectF ring = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
    p.setPen(QPen(kWater, r.width() / 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so the arcs run from 20 to 160 and from 200 to 340
    // degrees. This leaves gaps at the left and right ends, where the arrowheads sit.
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    const double a = r.width() * 0.12;
    const QPointF left(ring.left(), ring.center().y());
    const QPointF right(ring.right(), ring.center().y());
    // With y growing downwards, the left arrowhead points down and the right one up, so both
    // arrows turn the same way round the ring.
    p.drawPolygon(QPolygonF({left + QPointF(-a, -a * 0.2), left + QPointF(a, -a * 0.2), left + QPointF(0, a)}));
    p.drawPolygon(QPolygonF({right + QPointF(-a, a * 0.2), right + QPointF(a, a * 0.2), right + QPointF(0, -a)}));
}

// A pair of eighth notes: the music.
void PaintMusic(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, r.width() / 16));
    const QPointF stem1(r.left() + r.width() * 0.38, r.top() + r.height() * 0.2);
    const QPointF stem2(r.left() + r.width() * 0.72, r.top() + r.height() * 0.14);
    p.drawLine(stem1, stem1 + QPointF(0, r.height() * 0.52));
    p.drawLine(stem2, stem2 + QPointF(0, r.height() * 0.52));
    // The line between the two stem tops is the beam.
    p.drawLine(stem1, stem2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(stem1 + QPointF(-r.width() * 0.1, r.height() * 0.54), r.width() * 0.11, r.height() * 0.08);
    p.drawEllipse(stem2 + QPointF(-r.width() * 0.1, r.height() * 0.54), r.width() * 0.11, r.height() * 0.08);
}

class ListBarIconEngine final : public QIconEngine {
public:
    explicit ListBarIconEngine(int iconIndex) : index_(iconIndex) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Disabled icons are painted at 40% opacity rather than recoloured.
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        const QRectF area(rect);
        switch (index_) {
        case 0: PaintMusic(*painter, area); break;
        case 1: PaintChange(*painter, area); break;
        case 2: PaintBackground(*painter, area); break;
        case 3: PaintGeneral(*painter, area); break;
        // Index 4, and any index outside 0 to 3, draws the motif.
        default: PaintMotif(*painter, area); break;
        }
        // save and restore keep the hint and opacity set here from leaking into the caller's
        // painter.
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // The pixmap is cleared to transparent first, because the shapes leave most of it
        // uncovered.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    // clone keeps the index, so copies of the QIcon draw the same picture.
    QIconEngine* clone() const override { return new ListBarIconEngine(index_); }

private:
    int index_;
};

}  // namespace

QIcon ListBarIcon(int iconIndex) { return QIcon(new ListBarIconEngine(iconIndex)); }

}  // namespace tidepane
