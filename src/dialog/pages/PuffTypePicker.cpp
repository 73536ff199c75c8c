/*
 * Shows a vertical three-step scroll bar beside a picture of the chosen puff type. The constructor
 * takes the bar's range from the PuffType row's page range, lays the bar out beside a stretching
 * picture and shows the picture for the starting value. Each valueChanged replaces the picture
 * through PictureOf and then re-emits the value as TypeChanged. PuffTypePicture only paints what
 * it is given, letterboxed on black.
 */
#include "dialog/pages/PuffTypePicker.h"

#include <QHBoxLayout>
#include <QPainter>

#include "effects/Sprites.h"
#include "platform/QtGraphics.h"
#include "settings/motif/EffectParameters.h"

namespace tidepane {

// The picture of the chosen type, scaled to the space it has, proportions kept.
class PuffTypePicture final : public QWidget {
public:
    explicit PuffTypePicture(QWidget* parent) : QWidget(parent) {
        // paintEvent fills the whole rectangle black before drawing, so Qt need not clear the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(60, 32);
    }
    void SetPicture(QImage picture) {
        picture_ = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (picture_.isNull()) return;
        // For example, a 100×50 picture in a 60×60 widget becomes 60×30 and is drawn at y = 15.
        QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), picture_);
    }

private:
    QImage picture_;
};

QImage PuffTypePicker::PictureOf(int type) {
    // Any value other than 0 or 1 gets the combined picture below.
    if (type == 0 || type == 1) return ImageOfPixels(PuffPicture(type));
    // Either at random: both puffs side by side.
    const QImage wide = ImageOfPixels(PuffPicture(0));
    const QImage tall = ImageOfPixels(PuffPicture(1));
    // For example, puffs of 40×20 and 30×50 give a 70×50 image; the wide one is drawn at y = 15,
    // the tall one at x = 40, y = 0.
    QImage both(wide.width() + tall.width(), std::max(wide.height(), tall.height()), QImage::Format_RGB32);
    both.fill(Qt::black);
    QPainter painter(&both);
    painter.drawImage(0, (both.height() - wide.height()) / 2, wide);
    painter.drawImage(wide.width(), (both.height() - tall.height()) / 2, tall);
    return both;
}

PuffTypePicker::PuffTypePicker(QWidget* parent) : QWidget(parent), picture_(new PuffTypePicture(this)) {
    const ParameterRange range = FieldOf(kSmokeParameters, &clsSmokeSetting::PuffType).page;
    bar_.setRange(range.Min, range.Max);
    bar_.setSingleStep(1);
    // A page step of 1 makes a click in the trough move one type, as the arrows do.
    bar_.setPageStep(1);
    bar_.setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&bar_);
    layout->addWidget(picture_, 1);
    // Set before the connection, so the picture matches the bar's starting value without a signal.
    picture_->SetPicture(PictureOf(Type()));
    connect(&bar_, &QScrollBar::valueChanged, this, [this](int type) {
        picture_->SetPicture(PictureOf(type));
        emit TypeChanged(type);
    });
}

void PuffTypePicker::SetAccessibleTexts(const QString& name, const QString& description) {
    bar_.setAccessibleName(name);
    bar_.setAccessibleDescription(description);
    picture_->setAccessibleName(name);
}

}  // namespace tidepane
