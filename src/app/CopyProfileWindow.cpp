#include "app/CopyProfileWindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace tidepane {

frmCopyProfile::frmCopyProfile() {
    setWindowTitle(QStringLiteral("korvani® tidepane"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(4680 / 15, 1320 / 15);

    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/app/preview.jpg"))
                           .scaled(96, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(QStringLiteral("Bitte warten..."), this));
    auto* message = new QLabel(
        QStringLiteral("korvani® tidepane legt ein Motiv-Verzeichnis in 'Eigene Dateien' an!"), this);
    message->setWordWrap(true);
    texts->addWidget(message);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(texts, 1);
}

CopyProfileWindow MakeCopyProfileWindow() {
    auto window = std::make_shared<std::unique_ptr<frmCopyProfile>>();
    return CopyProfileWindow{
        [window] {
            *window = std::make_unique<frmCopyProfile>();
            frmCopyProfile& frm = **window;
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect place = frm.geometry();
                place.moveCenter(screen->geometry().center());
                frm.move(place.topLeft());
            }
            frm.show();
            // Keep the window painted while the start waits.
            QEventLoop wait;
            QTimer::singleShot(kCopyProfileWaitingTime, &wait, &QEventLoop::quit);
            wait.exec();
        },
        [window] { window->reset(); },
    };
}

}  // namespace tidepane
