#pragma once
// The puff type of the mystic effect (specified as VScrollSmoke with the pictures
// SmokePuffPictureBox 0 ... 2): a vertical bar of three steps beside the picture of the chosen
// type. Type 0 is the wide puff, type 1 the tall one, type 2 either at random (both shown).
// The mystic page and the live toolbox use it.

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <array>

namespace tidepane {

class PuffTypePicture;

class PuffTypePicker final : public QWidget {
    Q_OBJECT
public:
    explicit PuffTypePicker(QWidget* parent = nullptr);

    int Type() const { return bar_.value(); }
    // Raises TypeChanged when the type changes.
    void SetType(int type) { bar_.setValue(type); }
    // Name and description of the bar for screen readers.
    void SetAccessibleTexts(const QString& name, const QString& description);

    QScrollBar& Bar() { return bar_; }
    // The picture shown for a type.
    static QImage PictureOf(int type);

signals:
    void TypeChanged(int type);

private:
    QScrollBar bar_{Qt::Vertical};
    PuffTypePicture* picture_;
};

}  // namespace tidepane
